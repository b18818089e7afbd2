// SPDX-License-Identifier: MIT
// dervolis-convert's name and the texts it shows: the usage and --help.
#pragma once

#include <string_view>

namespace dervolis::cli {

/// The program's name, which begins each of its messages.
inline constexpr std::string_view kProgram = "dervolis-convert";

/// The synopsis of every command, shown with a usage error and at the top of --help.
std::string_view usageText();

/// The rest of --help: what each command and option does, input, output and exit status.
std::string_view helpText();

} // namespace dervolis::cli

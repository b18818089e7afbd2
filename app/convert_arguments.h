// SPDX-License-Identifier: MIT
// dervolis-convert's command line read against the tables of convert_commands.h.
#pragma once

#include "app/charset.h"
#include "app/convert_commands.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dervolis::cli {

/// What the command line asks for.
struct Request {
    enum class Action { Convert, Help, Version } action = Action::Convert;
    const Command* command = nullptr;
    Options options;
    std::vector<std::string_view> operands;
    /// The charset of --encoding that lines are read and written in; null for UTF-8.
    std::shared_ptr<Charset> charset;
    /// The threads that convert the lines (--jobs, 0 resolved to one per core), at least 1.
    unsigned threads = 1;
};

/// Reads the arguments (without the program's name). On a usage error returns nothing
/// and sets `error` to what is wrong, in one line.
std::optional<Request> parseArguments(std::span<const std::string_view> args, std::string& error);

} // namespace dervolis::cli

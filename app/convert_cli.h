// SPDX-License-Identifier: MIT
// dervolis-convert: the command-line converter, a door to the public library
// (<dervolis/dervolis.h>) for scripts and pipes. Its parts: convert_help (the
// texts), convert_commands (the commands and options, as tables),
// convert_arguments (the command line read against them), line_reader and
// line_converter (the standard input and each line's conversion).
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace dervolis::cli {

/// Exit statuses of dervolis-convert.
enum ExitStatus : int {
    kAllConverted = 0, ///< every line (or operand) converted
    kSomeFailed = 1,   ///< a line failed, or input/output failed
    kUsageError = 2,   ///< the command line was wrong
};

/// Runs the converter with its arguments (without the program name), reading
/// lines from `in` when there are no operands. Results go to `out`, messages
/// and usage text to `err`. Returns the exit status. Output is flushed whenever
/// reading `in` would wait, and at the end.
int runConvert(std::span<const std::string_view> args, std::FILE* in, std::FILE* out,
               std::FILE* err);

} // namespace dervolis::cli

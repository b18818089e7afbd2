// SPDX-License-Identifier: MIT
// dervolis-convert's conversion of lines: each operand, or each line of the
// standard input, converted by the command into one output line, failures
// reported on the standard error with the line's number.
#pragma once

#include "app/convert_arguments.h"

#include <cstdio>
#include <string_view>

namespace dervolis::cli {

/// Writes text to a stream as it is.
void writeText(std::FILE* stream, std::string_view text);

/// Writes "dervolis-convert: WHAT: the system's words for `error`" to `err`.
void reportSystemError(std::FILE* err, std::string_view what, int error);

/// Converts the request's operands, one output line each; returns the exit status.
int convertOperands(const Request& request, std::FILE* out, std::FILE* err);

/// Converts the lines of `in`, one output line each, flushing the output whenever the
/// next read would wait; returns the exit status.
int convertStream(const Request& request, std::FILE* in, std::FILE* out, std::FILE* err);

} // namespace dervolis::cli

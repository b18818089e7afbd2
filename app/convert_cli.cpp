// SPDX-License-Identifier: MIT
// dervolis-convert's run: the command line read, then help, the version, or
// the conversion of the operands or of the standard input.
#include "app/convert_cli.h"

#include "app/convert_arguments.h"
#include "app/convert_help.h"
#include "app/line_converter.h"

#include <cerrno>
#include <optional>
#include <string>

#ifndef DERVOLIS_VERSION
#define DERVOLIS_VERSION "unknown"
#endif

namespace dervolis::cli {
namespace {

/// Writes what is wrong with the command line, then the usage.
void usageError(std::FILE* err, std::string_view message)
{
    std::string text(kProgram);
    text += ": ";
    text += message;
    text += '\n';
    text += usageText();
    text += "Try 'dervolis-convert --help' for more information.\n";
    writeText(err, text);
}

/// Writes informational text to standard output and checks that it arrived.
int writeInfo(std::FILE* out, std::FILE* err, std::string_view text)
{
    writeText(out, text);
    if (std::fflush(out) != 0 || std::ferror(out)) {
        reportSystemError(err, "cannot write output", errno);
        return kSomeFailed;
    }
    return kAllConverted;
}

} // namespace

int runConvert(std::span<const std::string_view> args, std::FILE* in, std::FILE* out,
               std::FILE* err)
{
    std::string error;
    const std::optional<Request> request = parseArguments(args, error);
    if (!request) {
        usageError(err, error);
        return kUsageError;
    }
    switch (request->action) {
    case Request::Action::Help:
        return writeInfo(out, err, std::string(usageText()) + std::string(helpText()));
    case Request::Action::Version:
        return writeInfo(out, err, std::string(kProgram) + " " + DERVOLIS_VERSION + "\n");
    case Request::Action::Convert:
        break;
    }
    if (request->operands.empty()) return convertStream(*request, in, out, err);
    return convertOperands(*request, out, err);
}

} // namespace dervolis::cli

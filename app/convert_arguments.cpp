// SPDX-License-Identifier: MIT
#include "app/convert_arguments.h"

#include "text/text.h"

namespace dervolis::cli {
namespace {

/// Whether `arg`, after a command that takes signed operands, is a number like -5 or -,5.
bool isNegativeNumber(std::string_view arg)
{
    // The length is tested first, so a lone "-" is no number and arg[1] is never read past the
    // end. Only the second character is looked at: "-5abc" passes too and is left to the
    // conversion to judge.
    return arg.size() > 1 && arg[0] == '-' &&
           ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == ',' || arg[1] == '.');
}

/// Sets the option `arg` names, taking its value from `arg` or the next argument; on a
/// usage error sets `error`.
void setOption(const Option& option, std::span<const std::string_view> args, std::size_t& i,
               Options& options, std::string& error)
{
    if (option.flag) {
        options.*option.flag = true;
        return;
    }
    const std::string_view arg = args[i];
    const bool separate = arg == option.name;
    // Moving the caller's `i` on keeps the value from being read again as an operand. The next
    // argument is taken whatever it looks like, so "--currency --read" gives the value "--read".
    // In the other form findOption has already matched the '=', which the + 1 skips: "--min=10"
    // has a name of 5 characters, so the value starts at 6.
    const std::string_view value = separate ? (i + 1 < args.size() ? args[++i] : std::string_view())
                                            : arg.substr(option.name.size() + 1);
    // An empty value ("--currency=") would read as no option at all.
    if (value.empty())
        error = std::string(option.name) + " needs " + std::string(option.valueNeeded);
    else
        options.*option.value = value;
}

} // namespace

// `error` must come in empty, since its being non-empty is what marks a failure below. The
// operands and option values are views into `args`, whose text must outlive the Request.
std::optional<Request> parseArguments(std::span<const std::string_view> args, std::string& error)
{
    Request request;
    std::vector<const Option*> given; // in the order given, for the check against the command
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // This holds only once the command is known: "words -5" has an operand, but in "-5 words"
        // the -5 is an unknown option.
        const bool operand =
            request.command && request.command->signedOperands && isNegativeNumber(arg);
        const bool isOption = !optionsEnded && !operand && arg.size() > 1 && arg.front() == '-';
        if (isOption) {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                // Help returns at once, so it needs no command, and nothing after it on the line
                // is checked.
                request.action = Request::Action::Help;
                return request;
            } else if (arg == "--version") {
                request.action = Request::Action::Version;
                return request;
            } else if (const Option* option = findOption(arg)) {
                setOption(*option, args, i, request.options, error);
                if (!error.empty()) return std::nullopt;
                given.push_back(option);
            } else {
                error = "unknown option " + text::quote(arg);
                return std::nullopt;
            }
        } else if (!request.command) {
            request.command = findCommand(arg);
            if (!request.command) {
                error = "unknown command " + text::quote(arg) + " (" + commandNames() + ")";
                return std::nullopt;
            }
        } else {
            request.operands.push_back(arg);
        }
    }
    if (!request.command) {
        error = "missing command (" + commandNames() + ")";
        return std::nullopt;
    }
    // Options may stand before the command, so whether it takes them can be checked only after the
    // whole line is read.
    for (const Option* option : given) {
        if (!(option->commands & request.command->id)) {
            error = "'" + std::string(request.command->name) + "' does not take " +
                    std::string(option->name);
            return std::nullopt;
        }
    }
    // The command's own check comes first, and the operands are tried only while there is no
    // error, so the first problem found is the one reported.
    if (request.command->conflict) error = request.command->conflict(request.options);
    for (std::size_t i = 0; error.empty() && i < request.operands.size(); ++i)
        error = operandConflict(*request.command, request.options, request.operands[i]);
    if (!error.empty()) return std::nullopt;
    if (!request.options.encoding.empty()) {
        try {
            request.charset = std::make_shared<Charset>(request.options.encoding);
        } catch (const std::invalid_argument& problem) {
            error = problem.what();
            return std::nullopt;
        }
    }
    return request;
}

} // namespace dervolis::cli

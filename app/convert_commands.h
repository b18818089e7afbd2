// SPDX-License-Identifier: MIT
// dervolis-convert's commands and their options, as two tables: each option
// names the commands that take it, each command how it converts a line and
// which of its options cannot go together. Adding an option is a row of
// kOptions, a member of Options, its use in the commands' conversions (and
// conflicts), and its line in the help text (convert_help.cpp).
#pragma once

#include <dervolis/dervolis.h>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dervolis::cli {

/// The options of every command, as given on the command line.
struct Options {
    bool fraction = false;
    bool feminine = false;
    bool lowercase = false;
    bool point = false;
    bool read = false;
    bool centsDigits = false;
    bool noZeroCents = false;
    bool lenient = false;
    bool showForms = false; ///< digits --form
    bool ordinalEnding = false;
    std::string_view currency;        ///< the value of --currency; empty when not given
    std::string_view grammaticalCase; ///< the value of --case; empty when not given
    std::string_view encoding;        ///< the value of --encoding; empty for UTF-8
    std::string_view jobs;            ///< the value of --jobs; empty when not given
    bool ordinal = false;
    bool definite = false;
    bool plural = false;
    bool pluralOnly = false;
    bool collective = false;
    bool explain = false;           ///< text commands: each number found instead of the text
    bool all = false;               ///< text-digits --all
    bool noGroups = false;          ///< text-digits --no-groups
    std::string_view minimum;       ///< the value of text-digits --min; empty when not given
    unsigned minimumValue = 0;      ///< --min read by the command's check
    /// The form the options above ask for, completed by the command's check.
    Form form;
    /// Whether any option of the form was given (else the default form is written).
    bool formGiven = false;
};

/// The commands, as bits of a set: the commands that take an option.
enum CommandSet : unsigned {
    kWords = 1u << 0,
    kDigits = 1u << 1,
    kAmount = 1u << 2,
    kTextDigits = 1u << 3,
    kTextWords = 1u << 4,
    kEveryCommand = ~0u, ///< an option of the line road, which every command takes
};

/// An option: a flag (`flag` set) or an option with a value (`value` set), given as
/// "--name VALUE" or "--name=VALUE".
struct Option {
    std::string_view name;
    unsigned commands;                          ///< the CommandSet of those that take it
    bool Options::*flag = nullptr;              ///< set to true when given
    std::string_view Options::*value = nullptr; ///< takes the value
    std::string_view valueNeeded = {};          ///< what a missing value is called in the message
};

/// Converts one line (never empty) into `result`; throws dervolis::NumberError.
using LineConversion = void (*)(const Options&, std::string_view line, std::string& result);

/// The numbers a text command finds in a line, for --explain.
using LineExplanation = std::vector<TextNumber> (*)(const Options&, std::string_view line);

/// A command of the converter: a row of the command table.
struct Command {
    std::string_view name;
    CommandSet id;
    bool signedOperands; ///< "-5" is an operand, not an option
    LineConversion convert;
    /// What is wrong with its options, or ""; completes `form` from the options given.
    std::string (*conflict)(Options&);
    /// A line is running text: taken as it is (no quotes dropped; a blank line stays).
    bool text = false;
    /// With --explain: the numbers found in a line, written one per line by the converter.
    LineExplanation explain = nullptr;
    /// Converts many lines of running text at once (each ending with LF, a CR before it
    /// kept), appending their results with their line ends; null when lines go one by one.
    void (*convertLines)(std::string_view lines, std::string& result) = nullptr;
};

/// What is wrong with an operand beside the options given (an ordinal written with its
/// ending and an option of the form), or "".
std::string operandConflict(const Command& command, const Options& options,
                            std::string_view operand);

/// The command named `name`, or nullptr.
const Command* findCommand(std::string_view name);

/// The option `arg` names ("--name", or "--name=VALUE" for an option with a value), or nullptr.
const Option* findOption(std::string_view arg);

/// The commands' names for a message: "the command is 'words', 'digits' or 'amount'".
std::string commandNames();

} // namespace dervolis::cli

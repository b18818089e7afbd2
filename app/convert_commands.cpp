// SPDX-License-Identifier: MIT
#include "app/convert_commands.h"

#include "text/text.h"

#include <algorithm>
#include <dervolis/dervolis.h>
#include <iterator>

namespace dervolis::cli {
namespace {

constexpr Option kOptions[] = {
    {"--fraction", kWords | kDigits, &Options::fraction},
    {"--feminine", kWords, &Options::feminine},
    {"--lowercase", kWords | kAmount, &Options::lowercase},
    {"--point", kDigits | kAmount, &Options::point},
    {"--read", kAmount, &Options::read},
    {"--cents-digits", kAmount, &Options::centsDigits},
    {"--no-zero-cents", kAmount, &Options::noZeroCents},
    {"--lenient", kDigits, &Options::lenient},
    {"--form", kDigits, &Options::form},
    {"--ordinal-ending", kDigits, &Options::ordinalEnding},
    {"--currency", kAmount, nullptr, &Options::currency, "a currency code, such as EUR"},
};

Separator separatorOf(const Options& options)
{
    return options.point ? Separator::Point : Separator::Comma;
}

void wordsOfLine(const Options& options, std::string_view line, std::string& result)
{
    if (options.fraction) {
        result = fraction_words(line, {.lowercase = options.lowercase});
        // Fraction digits that are all zeros name zero.
        if (result.empty()) result = words("0", {.lowercase = options.lowercase});
        return;
    }
    result = words(line, {.feminine = options.feminine, .lowercase = options.lowercase});
}

std::string wordsConflict(const Options& options)
{
    if (options.fraction && options.feminine)
        return "--feminine does not go with --fraction (fraction words are feminine anyway)";
    return {};
}

void digitsOfLine(const Options& options, std::string_view line, std::string& result)
{
    if (options.ordinalEnding) {
        result = ordinal_digits(line);
    } else if (options.form) {
        const WordsRead read = dervolis::read(line);
        result = read.digits;
        result += '\t';
        for (std::size_t i = 0; i < read.forms.size(); ++i) {
            if (i > 0) result += '|';
            result += read.forms[i];
        }
    } else if (options.lenient)
        result = options.fraction ? fraction_digits(line, Strictness::Lenient)
                                  : integer_digits(line, Strictness::Lenient);
    else if (options.fraction)
        result = fraction_digits(line);
    else
        result = digits(line, separatorOf(options));
}

std::string digitsConflict(const Options& options)
{
    if (options.ordinalEnding &&
        (options.form || options.fraction || options.lenient || options.point))
        return "--ordinal-ending goes with integer words alone";
    if (options.form && (options.fraction || options.lenient || options.point))
        return "--form goes with integer words alone (not with --fraction, --lenient or "
               "--point)";
    if (options.lenient && options.point)
        return "--point does not go with --lenient (lenient words are an integer's or a "
               "fraction's digits alone)";
    return {};
}

void amountOfLine(const Options& options, std::string_view line, std::string& result)
{
    if (!options.read) {
        result = amount(line, {.currency = options.currency.empty() ? "EUR" : options.currency,
                               .cents_digits = options.centsDigits,
                               .omit_zero_cents = options.noZeroCents,
                               .lowercase = options.lowercase});
        return;
    }
    // As for digits, a line of blanks names nothing and is no failure.
    if (text::isBlank(line)) return;
    const ReadAmount read = read_amount(line, separatorOf(options));
    result = read.amount + ' ' + read.currency;
}

/// Whether a currency code, in any letter case, is one of the library's.
bool isCurrency(std::string_view code)
{
    const auto codes = currencies();
    return std::any_of(codes.begin(), codes.end(), [code](const std::string& known) {
        return std::equal(known.begin(), known.end(), code.begin(), code.end(),
                          [](char a, char b) { return a == (b >= 'a' && b <= 'z' ? b - 32 : b); });
    });
}

/// The currencies' codes as "EUR, USD, …".
std::string currencyCodes()
{
    std::string list;
    for (const auto& code : currencies())
        list += (list.empty() ? "" : ", ") + code;
    return list;
}

std::string amountConflict(const Options& options)
{
    if (options.read) {
        for (const auto& [given, name] :
             {std::pair{!options.currency.empty(), "--currency (the words name the currency)"},
              std::pair{options.centsDigits, "--cents-digits"},
              std::pair{options.noZeroCents, "--no-zero-cents"},
              std::pair{options.lowercase, "--lowercase"}}) {
            if (given) return std::string("--read does not go with ") + name;
        }
        return {};
    }
    if (options.point) return "--point goes only with --read";
    if (!options.currency.empty() && !isCurrency(options.currency))
        return "unknown currency " + text::quote(options.currency) + " (the currencies are " +
               currencyCodes() + ")";
    return {};
}

constexpr Command kCommands[] = {
    {"words", kWords, true, false, wordsOfLine, wordsConflict},
    {"digits", kDigits, false, true, digitsOfLine, digitsConflict},
    {"amount", kAmount, true, false, amountOfLine, amountConflict},
};

} // namespace

const Command* findCommand(std::string_view name)
{
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const Command& c) { return c.name == name; });
    return command == std::end(kCommands) ? nullptr : command;
}

const Option* findOption(std::string_view arg)
{
    const auto option =
        std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) {
            return arg == o.name || (o.value && arg.starts_with(o.name) &&
                                     arg.substr(o.name.size()).starts_with('='));
        });
    return option == std::end(kOptions) ? nullptr : option;
}

std::string commandNames()
{
    std::string names;
    for (const Command& command : kCommands) {
        if (!names.empty()) names += &command == std::end(kCommands) - 1 ? " or " : ", ";
        names += "'" + std::string(command.name) + "'";
    }
    return "the command is " + names;
}

} // namespace dervolis::cli

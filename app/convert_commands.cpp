// SPDX-License-Identifier: MIT
#include "app/convert_commands.h"

#include "text/text.h"

#include <algorithm>
#include <dervolis/dervolis.h>
#include <iterator>

namespace dervolis::cli {
namespace {

// A row sets either the flag or, after a nullptr in its place, the value with its description.
// setOption relies on this: without a flag it writes through the value pointer unchecked. The
// order of rows does not matter, because findOption matches whole names and so "--ordinal" never
// catches "--ordinal-ending".
constexpr Option kOptions[] = {
    {"--fraction", kWords | kDigits, &Options::fraction},
    {"--feminine", kWords, &Options::feminine},
    {"--lowercase", kWords | kAmount, &Options::lowercase},
    {"--point", kDigits | kAmount, &Options::point},
    {"--read", kAmount, &Options::read},
    {"--cents-digits", kAmount, &Options::centsDigits},
    {"--no-zero-cents", kAmount, &Options::noZeroCents},
    {"--lenient", kDigits, &Options::lenient},
    {"--form", kDigits, &Options::showForms},
    {"--ordinal-ending", kDigits, &Options::ordinalEnding},
    {"--currency", kAmount, nullptr, &Options::currency, "a currency code, such as EUR"},
    {"--case", kWords | kAmount, nullptr, &Options::grammaticalCase,
     "a case, such as genitive or kilmininkas"},
    {"--ordinal", kWords, &Options::ordinal},
    {"--definite", kWords, &Options::definite},
    {"--plural", kWords, &Options::plural},
    {"--plural-only", kWords, &Options::pluralOnly},
    {"--collective", kWords, &Options::collective},
    {"--encoding", kEveryCommand, nullptr, &Options::encoding,
     "a charset, such as windows-1257"},
    {"--explain", kTextDigits | kTextWords, &Options::explain},
    {"--all", kTextDigits, &Options::all},
    {"--no-groups", kTextDigits, &Options::noGroups},
    {"--min", kTextDigits, nullptr, &Options::minimum, "a whole number, such as 10"},
    {"--jobs", kEveryCommand, nullptr, &Options::jobs,
     "a number of threads, such as 2 (0 for one per core)"},
};

/// Reads --case into the form; what is wrong with its value, or "".
std::string readCase(Options& options)
{
    // Without --case, formGiven stays as the caller set it, so a form asked for by --ordinal alone
    // is kept.
    if (options.grammaticalCase.empty()) return {};
    try {
        options.form.grammatical_case = parse_case(options.grammaticalCase);
    } catch (const NumberError& error) {
        return std::string("--case: ") + error.what();
    }
    options.formGiven = true;
    return {};
}

Separator separatorOf(const Options& options)
{
    return options.point ? Separator::Point : Separator::Comma;
}

void wordsOfLine(const Options& options, std::string_view line, std::string& result)
{
    // Here the form can differ from the default only in its case: wordsConflict refuses the kinds
    // of numeral beside --fraction, and --definite and --plural without --ordinal.
    if (options.fraction) {
        result = fraction_words(line, options.form, {.lowercase = options.lowercase});
        // Fraction digits that are all zeros name zero.
        if (result.empty()) result = words("0", options.form, {.lowercase = options.lowercase});
        return;
    }
    // The namespace is spelled out because plain Options here means the command line's struct, not
    // the library's.
    const dervolis::Options wordOptions{.feminine = options.feminine,
                                        .lowercase = options.lowercase};
    result = options.formGiven ? words(line, options.form, wordOptions) : words(line, wordOptions);
}

std::string wordsConflict(Options& options)
{
    if (options.fraction && options.feminine)
        return "--feminine does not go with --fraction (fraction words are feminine anyway)";
    // The loop remembers the first kind given and refuses a second: --ordinal with --collective
    // gives "--collective does not go with --ordinal". The names keep their dashes for the
    // messages, and name + 2 drops them where the bare word is wanted.
    const std::pair<bool, const char*> kinds[] = {{options.ordinal, "--ordinal"},
                                                  {options.pluralOnly, "--plural-only"},
                                                  {options.collective, "--collective"}};
    const char* kind = nullptr;
    for (const auto& [given, name] : kinds) {
        if (!given) continue;
        if (kind) return std::string(name) + " does not go with " + kind;
        if (options.fraction)
            return std::string(name) + " does not go with --fraction (a fraction is no " +
                   std::string(name + 2) + " numeral)";
        kind = name;
    }
    for (const auto& [given, name] :
         {std::pair{options.definite, "--definite"}, std::pair{options.plural, "--plural"}})
        if (given && !options.ordinal) return std::string(name) + " goes only with --ordinal";
    if (options.collective && options.feminine)
        return "--feminine does not go with --collective (collective numerals have no gender)";
    // The loop above let at most one of the three through, so the order of this chain decides
    // nothing.
    options.form.kind = options.ordinal      ? Kind::Ordinal
                        : options.pluralOnly ? Kind::PluralOnly
                        : options.collective ? Kind::Collective
                                             : Kind::Cardinal;
    options.form.definite = options.definite;
    options.form.plural = options.plural;
    // This must come before readCase, which only ever turns the flag on. The other way round,
    // --case genitive given alone would have its true overwritten with false, and the case would
    // be ignored.
    options.formGiven = kind != nullptr;
    return readCase(options);
}

void digitsOfLine(const Options& options, std::string_view line, std::string& result)
{
    // digitsConflict has already refused the pairs that would make two of the first three branches
    // apply, so their order hides no option. --lenient with --fraction is allowed, and is
    // therefore sorted out inside its own branch.
    if (options.ordinalEnding) {
        result = ordinal_digits(line);
    } else if (options.showForms) {
        // The qualified name is needed: a plain read here would mean the variable being declared,
        // not the library's function.
        const WordsRead read = dervolis::read(line);
        result = read.digits;
        result += '\t';
        // The output is the digits, a tab, then the forms with '|' between them. When there are no
        // forms the tab is still written, so a reader of the output can always split at it.
        for (std::size_t i = 0; i < read.forms.size(); ++i) {
            if (i > 0) result += '|';
            result += describe(read.forms[i]);
        }
    } else if (options.lenient)
        result = options.fraction ? fraction_digits(line, Strictness::Lenient)
                                  : integer_digits(line, Strictness::Lenient);
    else if (options.fraction)
        result = fraction_digits(line);
    else
        result = digits(line, separatorOf(options));
}

std::string digitsConflict(Options& options)
{
    if (options.ordinalEnding &&
        (options.showForms || options.fraction || options.lenient || options.point))
        return "--ordinal-ending goes with integer words alone";
    if (options.showForms && (options.fraction || options.lenient || options.point))
        return "--form goes with integer words alone (not with --fraction, --lenient or "
               "--point)";
    // Only this pair is left to refuse, the two checks above having dealt with --ordinal-ending
    // and --form.
    if (options.lenient && options.point)
        return "--point does not go with --lenient (lenient words are an integer's or a "
               "fraction's digits alone)";
    return {};
}

void amountOfLine(const Options& options, std::string_view line, std::string& result)
{
    // Without --read the form carries at most a case, since amountConflict fills it through
    // readCase alone.
    if (!options.read) {
        const AmountOptions amountOptions{.currency = options.currency,
                                          .cents_digits = options.centsDigits,
                                          .omit_zero_cents = options.noZeroCents,
                                          .lowercase = options.lowercase};
        result = options.formGiven ? amount(line, options.form, amountOptions)
                                   : amount(line, amountOptions);
        return;
    }
    const ReadAmount read = read_amount(line, separatorOf(options));
    result = read.amount + ' ' + read.currency;
}

/// Whether a currency code, in any letter case, is one of the library's.
bool isCurrency(std::string_view code)
{
    // The comparison covers both lengths, so "EU" does not match "EUR". Only the given code is
    // raised to capitals ('e' is 101, less 32 is 69, 'E'), which relies on the library's codes
    // being in capitals. The option itself is not changed: amount() gets the code as it was typed.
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

std::string amountConflict(Options& options)
{
    if (options.read) {
        // The names may carry a remark, as --currency's does, because they end the message as they
        // stand. Returning after this loop without readCase loses nothing, since --case is among
        // the options refused.
        for (const auto& [given, name] :
             {std::pair{!options.currency.empty(), "--currency (the words name the currency)"},
              std::pair{options.centsDigits, "--cents-digits"},
              std::pair{options.noZeroCents, "--no-zero-cents"},
              std::pair{options.lowercase, "--lowercase"},
              std::pair{!options.grammaticalCase.empty(), "--case"}}) {
            if (given) return std::string("--read does not go with ") + name;
        }
        return {};
    }
    if (options.point) return "--point goes only with --read";
    if (!options.currency.empty() && !isCurrency(options.currency))
        return "unknown currency " + text::quote(options.currency) + " (the currencies are " +
               currencyCodes() + ")";
    return readCase(options);
}

// Both the conversion and --explain take their options from here, so they look for numbers under
// the same rules. Without --min, minimumValue is 0.
TextDigitsOptions textDigitsOptions(const Options& options)
{
    return {.all = options.all, .min = options.minimumValue, .group = !options.noGroups};
}

void textDigitsOfLine(const Options& options, std::string_view line, std::string& result)
{
    text_digits(line, textDigitsOptions(options), result); // into the converter's buffer
}

std::vector<TextNumber> explainTextDigits(const Options& options, std::string_view line)
{
    return explain_text_digits(line, textDigitsOptions(options));
}

std::string textDigitsConflict(Options& options)
{
    if (options.minimum.empty()) return {};
    unsigned long long value = 0;
    for (const char c : options.minimum) {
        // The bound is tested before the next digit is added, so value never exceeds 1000000009
        // and cannot overflow, however long the text. "1000000000" passes, as value is exactly
        // 100000000 before its last digit; an eleventh digit is refused here. Signs and blanks are
        // refused as well, while leading zeros are harmless: "0010" is 10.
        if (c < '0' || c > '9' || value > 100000000ULL)
            return "--min: " + text::quote(options.minimum) +
                   " is not a whole number from 0 to 1000000000";
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // The loop still lets 1000000001 to 1000000009 through, and this stops them.
    if (value > 1000000000ULL)
        return "--min: " + text::quote(options.minimum) +
               " is not a whole number from 0 to 1000000000";
    options.minimumValue = static_cast<unsigned>(value);
    return {};
}

void textWordsOfLine(const Options&, std::string_view line, std::string& result)
{
    text_words(line, result); // into the converter's buffer, which has room by now
}

std::vector<TextNumber> explainTextWords(const Options&, std::string_view line)
{
    return explain_text_words(line);
}

// The third column decides how "-5" is read after the command: an operand where it is true,
// otherwise an unknown option unless "--" comes before it. The last column's function gets no
// Options, so it suits only a command whose conversion does not depend on them, as textWordsOfLine
// does not.
constexpr Command kCommands[] = {
    {"words", kWords, true, wordsOfLine, wordsConflict},
    {"digits", kDigits, false, digitsOfLine, digitsConflict},
    {"amount", kAmount, true, amountOfLine, amountConflict},
    {"text-digits", kTextDigits, false, textDigitsOfLine, textDigitsConflict, true,
     explainTextDigits},
    {"text-words", kTextWords, true, textWordsOfLine, nullptr, true, explainTextWords,
     static_cast<void (*)(std::string_view, std::string&)>(dervolis::text_words)},
};

/// Whether `operand` is an ordinal written with digits and its ending ("2026-ųjų"): digits,
/// a hyphen (or the dash that word processors put for it) and something after it.
bool isDigitOrdinal(std::string_view operand)
{
    std::size_t at = 0;
    while (at < operand.size() && text::isBlankByte(operand[at]))
        ++at;
    const std::size_t first = at;
    while (at < operand.size() && operand[at] >= '0' && operand[at] <= '9')
        ++at;
    if (at == first) return false;
    // In "2026-ųjų" the digits end at 4 and the hyphen at 5, with more text after it, so it is an
    // ordinal; "2026-" has nothing left and is not. What follows the dash is not examined. The
    // dash's own size is added because the other two take several bytes in UTF-8.
    for (const std::string_view dash : {"-", "\u2011", "\u2013"})
        if (operand.substr(at, dash.size()) == dash) return at + dash.size() < operand.size();
    return false;
}

} // namespace

std::string operandConflict(const Command& command, const Options& options,
                            std::string_view operand)
{
    // A negative number such as "-5" is not caught: its hyphen comes before any digit.
    if (command.id != kWords || options.fraction || !isDigitOrdinal(operand)) return {};
    // --definite and --plural need no rows, because wordsConflict lets them through only with
    // --ordinal, which is listed.
    const std::pair<bool, const char*> formOptions[] = {
        {!options.grammaticalCase.empty(), "--case"},
        {options.ordinal, "--ordinal"},
        {options.pluralOnly, "--plural-only"},
        {options.collective, "--collective"},
        {options.feminine, "--feminine"}};
    for (const auto& [given, name] : formOptions)
        if (given)
            return std::string(name) + " does not go with " + text::quote(operand) +
                   ": an ordinal's ending already names its form";
    return {};
}

const Command* findCommand(std::string_view name)
{
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const Command& c) { return c.name == name; });
    // The pointer leads into the constant table, so it stays valid for the whole run and nobody
    // frees it.
    return command == std::end(kCommands) ? nullptr : command;
}

const Option* findOption(std::string_view arg)
{
    const auto option =
        std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) {
            // An '=' is accepted only for options with a value, so "--read=1" matches nothing and
            // is reported as unknown. It must follow the name directly: "--cases=x" is not --case.
            return arg == o.name || (o.value && arg.starts_with(o.name) &&
                                     arg.substr(o.name.size()).starts_with('='));
        });
    return option == std::end(kOptions) ? nullptr : option;
}

std::string commandNames()
{
    std::string names;
    for (const Command& command : kCommands) {
        // The element's address tells whether it is the last row, which gets " or " before it
        // instead of a comma, so a command added to the table needs no change here.
        if (!names.empty()) names += &command == std::end(kCommands) - 1 ? " or " : ", ";
        names += "'" + std::string(command.name) + "'";
    }
    return "the command is " + names;
}

} // namespace dervolis::cli

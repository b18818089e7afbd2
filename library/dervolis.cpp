// SPDX-License-Identifier: MIT
// The public functions of libdervolis over the written-number layer. Every
// error of the layers below leaves as dervolis::NumberError with its message.
#include "dervolis/dervolis.h"

#include "convert/conversion_error.h"
#include "inflection/form.h"
#include "numbers/amount.h"
#include "numbers/catalogue.h"
#include "numbers/currencies.h"
#include "numbers/words.h"
#include "numbers/written_number.h"
#include "running_text/write.h"
#include "running_text/say.h"
#include "text/text.h"

#include <utility>

#ifndef DERVOLIS_VERSION
#define DERVOLIS_VERSION "unknown"
#endif

namespace dervolis {
namespace {

/// A NumberError whose refusal the catalogue words in every language.
class CodedNumberError : public NumberError {
public:
    explicit CodedNumberError(numbers::Message message)
        : NumberError(numbers::worded(message, numbers::Language::English)),
          message_(std::move(message))
    {
    }
    const numbers::Message& message() const noexcept { return message_; }

private:
    numbers::Message message_;
};

/// Runs `convert`, turning the errors of the layers below into NumberError.
template <class Function> auto translated(Function convert) -> decltype(convert())
{
    try {
        return convert();
    } catch (const numbers::CodedError& error) {
        throw CodedNumberError(error.message());
    } catch (const numbers::WrittenNumberError& error) {
        throw CodedNumberError(numbers::messageOf(error.refusal()));
    } catch (const numbers::NumberError& error) {
        throw NumberError(error.what());
    } catch (const convert::ConversionError& error) {
        throw NumberError(error.what());
    }
}

/// Empty input, or blanks alone, is refused by every function. The word readers say
/// "no words" for it themselves; for digits it is said here, since the layer below
/// gives "" for empty fraction digits and names a line end among blanks as a stray character.
void refuseBlank(std::string_view digits)
{
    if (text::isBlank(digits))
        throw CodedNumberError(numbers::messageAbout(numbers::Message::Code::NoDigits, digits));
}

numbers::Separator separatorOf(Separator separator)
{
    return separator == Separator::Point ? numbers::Separator::Point : numbers::Separator::Comma;
}

/// The options of the numbers layer for `form`; feminine when the form or `feminine` says so.
numbers::WordOptions wordOptions(const Form& form, bool feminine, bool lowercase)
{
    return {form.gender == Gender::Feminine || feminine ? numbers::Gender::Feminine
                                                        : numbers::Gender::Masculine,
            lowercase,
            static_cast<numbers::Case>(form.grammatical_case),
            static_cast<numbers::Kind>(form.kind),
            form.definite,
            form.plural};
}

/// The inflection layer's form of a public one.
inflection::Form inflectionForm(const Form& form)
{
    return {static_cast<inflection::Case>(form.grammatical_case),
            static_cast<inflection::Gender>(form.gender), static_cast<inflection::Kind>(form.kind),
            form.definite, form.plural};
}

/// Refuses a form other than a cardinal in a case, for what is written with cardinals alone.
void requireCardinal(const Form& form, const char* what)
{
    if (form.kind != Kind::Cardinal || form.definite || form.plural)
        throw NumberError(std::string(what) + " takes only a case, not " +
                          inflection::describe(inflectionForm(form)));
}

/// Every name of a set of names for a message: "nominative, genitive or dative".
template <typename Names> std::string listed(const Names& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

static_assert(static_cast<int>(Case::Vocative) == static_cast<int>(inflection::Case::Vocative));
static_assert(static_cast<int>(Kind::Collective) == static_cast<int>(inflection::Kind::Collective));
static_assert(static_cast<int>(Gender::Feminine) == static_cast<int>(inflection::Gender::Feminine));

NumberError::NumberError(const std::string& message) : std::runtime_error(message) {}

NumberError::~NumberError() = default;

std::string message(const NumberError& error, Language language)
{
    const auto* coded = dynamic_cast<const CodedNumberError*>(&error);
    if (!coded || language == Language::English) return error.what();
    return numbers::worded(coded->message(), numbers::Language::Lithuanian);
}

const char* version() noexcept
{
    return DERVOLIS_VERSION;
}

std::string words(std::string_view written, Options options)
{
    refuseBlank(written);
    return translated([&] {
        return numbers::decimalWords(
            written, {options.feminine ? numbers::Gender::Feminine : numbers::Gender::Masculine,
                      options.lowercase});
    });
}

std::string words(std::string_view written, const Form& form, Options options)
{
    return translated([&] {
        return numbers::decimalWords(written,
                                     wordOptions(form, options.feminine, options.lowercase));
    });
}

std::string fraction_words(std::string_view digits, const Form& form, FractionOptions options)
{
    requireCardinal(form, "a fraction");
    return translated([&] {
        return numbers::fractionWords(digits, options.lowercase,
                                      static_cast<numbers::Case>(form.grammatical_case));
    });
}

std::string fraction_words(std::string_view digits, FractionOptions options)
{
    refuseBlank(digits);
    return translated([&] { return numbers::fractionWords(digits, options.lowercase); });
}

std::string digits(std::string_view text, Separator separator)
{
    return translated([&] { return numbers::readDecimalWords(text, separatorOf(separator)); });
}

std::string integer_digits(std::string_view text)
{
    return translated([&] { return numbers::readIntegerWords(text); });
}

std::string fraction_digits(std::string_view text)
{
    return translated([&] { return numbers::readFractionWords(text); });
}

std::string integer_digits(std::string_view text, Strictness strictness)
{
    if (strictness == Strictness::Strict) return integer_digits(text);
    return translated([&] { return numbers::readWordsLeniently(text, false); });
}

std::string fraction_digits(std::string_view text, Strictness strictness)
{
    if (strictness == Strictness::Strict) return fraction_digits(text);
    return translated([&] { return numbers::readWordsLeniently(text, true); });
}

std::string describe(const Form& form)
{
    return inflection::describe(inflectionForm(form));
}

WordsRead read(std::string_view text)
{
    return translated([&] {
        numbers::FormsRead read = numbers::readNumberForms(text);
        WordsRead result{std::move(read.digits), {}};
        result.forms.reserve(read.forms.size());
        for (const inflection::Form& f : read.forms)
            result.forms.push_back(Form{static_cast<Case>(f.grammaticalCase),
                                        static_cast<Gender>(f.gender), static_cast<Kind>(f.kind),
                                        f.definite, f.plural});
        return result;
    });
}

std::string ordinal_digits(std::string_view text)
{
    return translated([&] { return numbers::readOrdinalWithDigits(text); });
}

std::string amount(std::string_view written, AmountOptions options)
{
    refuseBlank(written);
    return translated([&] {
        return numbers::amountWords(
            written, options.currency,
            {options.cents_digits, options.omit_zero_cents, options.lowercase});
    });
}

std::string amount(std::string_view written, const Form& form, AmountOptions options)
{
    requireCardinal(form, "an amount");
    return translated([&] {
        numbers::AmountOptions amountOptions{options.cents_digits, options.omit_zero_cents,
                                             options.lowercase};
        amountOptions.grammaticalCase = static_cast<numbers::Case>(form.grammatical_case);
        return numbers::amountWords(written, options.currency, amountOptions);
    });
}

ReadAmount read_amount(std::string_view text, Separator separator)
{
    return translated([&] {
        auto read = numbers::readAmountWords(text, separatorOf(separator));
        return ReadAmount{std::move(read.digits), std::move(read.code)};
    });
}

Case parse_case(std::string_view name)
{
    if (const auto c = inflection::parseCase(name)) return static_cast<Case>(*c);
    std::vector<std::string> names;
    for (const inflection::Case c : inflection::kCases)
        names.emplace_back(inflection::caseName(c));
    throw NumberError(text::quote(name) + " is no case; the cases are " + listed(names) +
                      ", or their Lithuanian names (vardininkas, K, …)");
}

Gender parse_gender(std::string_view name)
{
    if (const auto g = inflection::parseGender(name)) return static_cast<Gender>(*g);
    throw NumberError(text::quote(name) + " is no gender; the genders are masculine or feminine");
}

Kind parse_kind(std::string_view name)
{
    if (const auto k = inflection::parseKind(name)) return static_cast<Kind>(*k);
    throw NumberError(text::quote(name) +
                      " is no kind of numeral; the kinds are cardinal, ordinal, plural-only or "
                      "collective");
}

std::vector<std::string> currencies()
{
    std::vector<std::string> codes;
    for (const auto& currency : numbers::currencies())
        codes.emplace_back(currency.code);
    return codes;
}

namespace {

running_text::WriteOptions writeOptions(const TextDigitsOptions& options)
{
    return {options.all, options.min, options.group};
}

/// Calls `each(line, at)` for each line of `text`, without its '\n' and a CR before it, `at`
/// where it begins, and `end(at)` after each line with the bytes that ended it; a text of many
/// lines is read as the converter reads a file, line by line.
template <class Each, class End> void forEachLine(std::string_view text, Each each, End end)
{
    for (std::size_t begin = 0;;) {
        const std::size_t lf = std::min(text.find('\n', begin), text.size());
        const std::size_t stop = lf > begin && text[lf - 1] == '\r' ? lf - 1 : lf;
        each(text.substr(begin, stop - begin), begin);
        end(text.substr(stop, lf + (lf < text.size() ? 1 : 0) - stop));
        if (lf >= text.size()) return;
        begin = lf + 1;
    }
}

} // namespace

// A text of many lines is written line by line, as the converter writes a file: a number
// is never read across a line's end, so the lines stay as they were.
std::string text_digits(std::string_view text, TextDigitsOptions options)
{
    std::string out;
    text_digits(text, options, out);
    return out;
}

void text_digits(std::string_view text, TextDigitsOptions options, std::string& out)
{
    forEachLine(
        text,
        [&](std::string_view line, std::size_t) {
            running_text::writeDigits(line, writeOptions(options), out);
        },
        [&](std::string_view ending) { out += ending; });
}

std::vector<TextNumber> explain_text_digits(std::string_view text, TextDigitsOptions options)
{
    std::vector<TextNumber> numbers;
    forEachLine(
        text,
        [&](std::string_view line, std::size_t at) {
            for (running_text::Found& found :
                 running_text::explainDigits(line, writeOptions(options)))
                numbers.push_back(
                    {at + found.begin, at + found.end,
                     std::string(line.substr(found.begin, found.end - found.begin)),
                     std::move(found.result), std::move(found.why)});
        },
        [](std::string_view) {});
    return numbers;
}

// A text of many lines is said line by line, as the converter says a file: a line ends a
// sentence and an abbreviation's full stop at its end stays, and nothing agrees across it.
std::string text_words(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    running_text::sayLines(text, out);
    return out;
}

void text_words(std::string_view text, std::string& out)
{
    running_text::sayLines(text, out);
}

std::vector<TextNumber> explain_text_words(std::string_view text)
{
    std::vector<running_text::SaidNumber> found;
    std::string ignored;
    std::vector<TextNumber> numbers;
    forEachLine(
        text,
        [&](std::string_view line, std::size_t at) {
            found.clear();
            ignored.clear();
            running_text::sayNumbers(line, ignored, &found);
            for (running_text::SaidNumber& number : found)
                numbers.push_back(
                    {at + number.begin, at + number.end,
                     std::string(line.substr(number.begin, number.end - number.begin)),
                     std::move(number.words), std::move(number.why)});
        },
        [](std::string_view) {});
    return numbers;
}

} // namespace dervolis

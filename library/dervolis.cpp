// SPDX-License-Identifier: MIT
// The public functions of libdervolis over the written-number layer. Every
// error of the layers below leaves as dervolis::NumberError with its message.
#include "dervolis/dervolis.h"

#include "convert/conversion_error.h"
#include "numbers/amount.h"
#include "numbers/currencies.h"
#include "numbers/words.h"
#include "numbers/written_number.h"

#include <utility>

#ifndef DERVOLIS_VERSION
#define DERVOLIS_VERSION "unknown"
#endif

namespace dervolis {
namespace {

/// Runs `convert`, turning the errors of the layers below into NumberError.
template <class Function> auto translated(Function convert) -> decltype(convert())
{
    try {
        return convert();
    } catch (const numbers::NumberError& error) {
        throw NumberError(error.what());
    } catch (const convert::ConversionError& error) {
        throw NumberError(error.what());
    }
}

numbers::Separator separatorOf(Separator separator)
{
    return separator == Separator::Point ? numbers::Separator::Point : numbers::Separator::Comma;
}

} // namespace

NumberError::NumberError(const std::string& message) : std::runtime_error(message) {}

NumberError::~NumberError() = default;

const char* version() noexcept
{
    return DERVOLIS_VERSION;
}

std::string words(std::string_view written, Options options)
{
    return translated([&] {
        return numbers::decimalWords(
            written, {options.feminine ? numbers::Gender::Feminine : numbers::Gender::Masculine,
                      options.lowercase});
    });
}

std::string fraction_words(std::string_view digits, FractionOptions options)
{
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

WordsRead read(std::string_view text)
{
    return translated([&] {
        numbers::FormsRead read = numbers::readIntegerForms(text);
        WordsRead result{std::move(read.digits), {}};
        for (const auto& form : read.forms)
            result.forms.push_back(inflection::describe(form));
        return result;
    });
}

std::string ordinal_digits(std::string_view text)
{
    return translated([&] { return numbers::readOrdinalWithDigits(text); });
}

std::string amount(std::string_view written, AmountOptions options)
{
    return translated([&] {
        return numbers::amountWords(
            written, options.currency,
            {options.cents_digits, options.omit_zero_cents, options.lowercase});
    });
}

ReadAmount read_amount(std::string_view text, Separator separator)
{
    return translated([&] {
        auto read = numbers::readAmountWords(text, separatorOf(separator));
        return ReadAmount{std::move(read.digits), std::move(read.code)};
    });
}

std::vector<std::string> currencies()
{
    std::vector<std::string> codes;
    for (const auto& currency : numbers::currencies())
        codes.emplace_back(currency.code);
    return codes;
}

} // namespace dervolis

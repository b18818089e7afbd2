// SPDX-License-Identifier: MIT
// The core as a WebAssembly module for JavaScript (embind). Each function takes
// UTF-8 text and plain options and returns its result as text. A refusal is
// returned, not thrown, so that no exception has to cross into JavaScript: the
// text then starts with kRefused and the message follows. src/api.js makes the
// JavaScript API of the package and the page from these functions.
#include "dervolis/dervolis.h"

#include <emscripten/bind.h>
#include <new>
#include <string>

namespace {

/// The first character of a returned text that is a refusal's message.
constexpr char kRefused = '\x01';

template <class Function> std::string guarded(Function convert)
{
    try {
        return convert();
    } catch (const dervolis::NumberError& error) {
        return kRefused + std::string(error.what());
    } catch (const std::bad_alloc&) {
        return kRefused + std::string("out of memory");
    }
}

dervolis::Separator separator(bool point)
{
    return point ? dervolis::Separator::Point : dervolis::Separator::Comma;
}

std::string words(const std::string& written, bool feminine, bool lowercase)
{
    return guarded([&] { return dervolis::words(written, {feminine, lowercase}); });
}

std::string fractionWords(const std::string& digits, bool lowercase)
{
    return guarded([&] { return dervolis::fraction_words(digits, {lowercase}); });
}

std::string digits(const std::string& text, bool point)
{
    return guarded([&] { return dervolis::digits(text, separator(point)); });
}

std::string integerDigits(const std::string& text)
{
    return guarded([&] { return dervolis::integer_digits(text); });
}

std::string fractionDigits(const std::string& text)
{
    return guarded([&] { return dervolis::fraction_digits(text); });
}

std::string amount(const std::string& written, const std::string& currency, bool centsDigits,
                   bool omitZeroCents, bool lowercase)
{
    return guarded([&] {
        return dervolis::amount(written, {currency, centsDigits, omitZeroCents, lowercase});
    });
}

/// The amount and the currency's code, separated by a space.
std::string readAmount(const std::string& text, bool point)
{
    return guarded([&] {
        const dervolis::ReadAmount read = dervolis::read_amount(text, separator(point));
        return read.amount + ' ' + read.currency;
    });
}

/// The codes separated by spaces.
std::string currencies()
{
    std::string codes;
    for (const std::string& code : dervolis::currencies())
        codes += (codes.empty() ? "" : " ") + code;
    return codes;
}

std::string version()
{
    return dervolis::version();
}

} // namespace

EMSCRIPTEN_BINDINGS(dervolis)
{
    emscripten::function("words", &words);
    emscripten::function("fractionWords", &fractionWords);
    emscripten::function("digits", &digits);
    emscripten::function("integerDigits", &integerDigits);
    emscripten::function("fractionDigits", &fractionDigits);
    emscripten::function("amount", &amount);
    emscripten::function("readAmount", &readAmount);
    emscripten::function("currencies", &currencies);
    emscripten::function("version", &version);
}

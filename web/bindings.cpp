// SPDX-License-Identifier: MIT
// The core as a WebAssembly module for JavaScript, through plain C functions so
// that a call costs little more than the conversion. src/api.js writes the text
// arguments as UTF-8 one after another into the buffer that dervolis_input()
// gives, calls a conversion with their sizes and its options, and reads the
// result from dervolis_result(): the conversion's text, or the refusal's
// message when the call returned 1. No exception crosses into JavaScript.
#include "dervolis/dervolis.h"

#include <cstddef>
#include <emscripten/emscripten.h>
#include <new>
#include <string>
#include <string_view>

namespace {

std::string input;
std::string result;

/// Runs `convert` and keeps its text, or the refusal's message; 1 for a refusal.
template <class Function> int kept(Function convert)
{
    try {
        result = convert();
        return 0;
    } catch (const dervolis::NumberError& error) {
        result = error.what();
    } catch (const std::bad_alloc&) {
        result = "out of memory";
    }
    return 1;
}

/// The argument of `size` bytes at `offset` of the input buffer.
std::string_view argument(std::size_t offset, std::size_t size)
{
    return std::string_view(input).substr(offset, size);
}

dervolis::Separator separator(bool point)
{
    return point ? dervolis::Separator::Point : dervolis::Separator::Comma;
}

/// The names of a form's case, gender and kind in the input buffer from `offset` on, one
/// after another; a size of -1 is a name left out, which keeps the default.
struct FormNames {
    std::size_t offset;
    int caseSize = -1, genderSize = -1, kindSize = -1;
    bool given() const { return caseSize >= 0 || genderSize >= 0 || kindSize >= 0; }
};

/// The form that the names and flags give, as the Python module reads its keywords.
dervolis::Form formOf(const FormNames& names, bool definite = false, bool plural = false)
{
    dervolis::Form form;
    std::size_t at = names.offset;
    const auto next = [&](int size) {
        const std::string_view name = argument(at, static_cast<std::size_t>(size));
        at += static_cast<std::size_t>(size);
        return name;
    };
    if (names.caseSize >= 0) form.grammatical_case = dervolis::parse_case(next(names.caseSize));
    if (names.genderSize >= 0) form.gender = dervolis::parse_gender(next(names.genderSize));
    if (names.kindSize >= 0) form.kind = dervolis::parse_kind(next(names.kindSize));
    form.definite = definite;
    form.plural = plural;
    return form;
}

} // namespace

extern "C" {

/// A buffer of at least `capacity` bytes for the arguments; valid until the next call.
EMSCRIPTEN_KEEPALIVE char* dervolis_input(std::size_t capacity)
{
    if (input.size() < capacity) input.resize(capacity);
    return input.data();
}

/// The last call's result, and its size in bytes.
EMSCRIPTEN_KEEPALIVE const char* dervolis_result()
{
    return result.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t dervolis_result_size()
{
    return result.size();
}

/// The written number, then the names of the form's case, gender and kind that are given.
EMSCRIPTEN_KEEPALIVE int dervolis_words(std::size_t size, bool feminine, bool lowercase,
                                        int caseSize, int genderSize, int kindSize, bool definite,
                                        bool plural)
{
    return kept([&] {
        const FormNames names{size, caseSize, genderSize, kindSize};
        const dervolis::Options options{feminine, lowercase};
        if (!names.given() && !definite && !plural)
            return dervolis::words(argument(0, size), options);
        return dervolis::words(argument(0, size), formOf(names, definite, plural), options);
    });
}

/// The digits, then the name of the case when it is given.
EMSCRIPTEN_KEEPALIVE int dervolis_fraction_words(std::size_t size, bool lowercase, int caseSize)
{
    return kept([&] {
        const FormNames names{size, caseSize};
        if (!names.given()) return dervolis::fraction_words(argument(0, size), {lowercase});
        return dervolis::fraction_words(argument(0, size), formOf(names), {lowercase});
    });
}

EMSCRIPTEN_KEEPALIVE int dervolis_digits(std::size_t size, bool point)
{
    return kept([&] { return dervolis::digits(argument(0, size), separator(point)); });
}

EMSCRIPTEN_KEEPALIVE int dervolis_integer_digits(std::size_t size)
{
    return kept([&] { return dervolis::integer_digits(argument(0, size)); });
}

EMSCRIPTEN_KEEPALIVE int dervolis_fraction_digits(std::size_t size)
{
    return kept([&] { return dervolis::fraction_digits(argument(0, size)); });
}

/// The written amount, the currency's code, then the name of the case when it is given.
EMSCRIPTEN_KEEPALIVE int dervolis_amount(std::size_t size, std::size_t currencySize,
                                         bool centsDigits, bool omitZeroCents, bool lowercase,
                                         int caseSize)
{
    return kept([&] {
        const dervolis::AmountOptions options{argument(size, currencySize), centsDigits,
                                              omitZeroCents, lowercase};
        const FormNames names{size + currencySize, caseSize};
        if (!names.given()) return dervolis::amount(argument(0, size), options);
        return dervolis::amount(argument(0, size), formOf(names), options);
    });
}

/// The amount and the currency's code, separated by a space.
EMSCRIPTEN_KEEPALIVE int dervolis_read_amount(std::size_t size, bool point)
{
    return kept([&] {
        const dervolis::ReadAmount read =
            dervolis::read_amount(argument(0, size), separator(point));
        return read.amount + ' ' + read.currency;
    });
}

/// The codes separated by spaces.
/// Running text with its numbers said; never refused.
EMSCRIPTEN_KEEPALIVE int dervolis_text_words(std::size_t size)
{
    return kept([&] { return dervolis::text_words(argument(0, size)); });
}

/// The numbers of running text said, a line each: the first and last byte (exclusive) in the
/// text's UTF-8, what was written, what it became and why, separated by tabs.
EMSCRIPTEN_KEEPALIVE int dervolis_explain_text_words(std::size_t size)
{
    return kept([&] {
        std::string rows;
        for (const dervolis::TextNumber& number : dervolis::explain_text_words(argument(0, size))) {
            rows += std::to_string(number.begin);
            rows += '\t';
            rows += std::to_string(number.end);
            rows += '\t';
            rows += number.written;
            rows += '\t';
            rows += number.result;
            rows += '\t';
            rows += number.why;
            rows += '\n';
        }
        return rows;
    });
}

EMSCRIPTEN_KEEPALIVE int dervolis_currencies()
{
    return kept([] {
        std::string codes;
        for (const std::string& code : dervolis::currencies())
            codes += (codes.empty() ? "" : " ") + code;
        return codes;
    });
}

EMSCRIPTEN_KEEPALIVE int dervolis_version()
{
    return kept([] { return std::string(dervolis::version()); });
}

} // extern "C"

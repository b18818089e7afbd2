// SPDX-License-Identifier: MIT
// The core as a WebAssembly module for JavaScript, through plain C functions so
// that a call costs little more than the conversion. src/api.js writes the text
// arguments as UTF-8 one after another into the buffer that dervolis_input()
// gives, calls a conversion with their sizes and its options, and reads the
// result from dervolis_result(): the conversion's text, or the refusal's
// message when the call returned 1, and its Lithuanian wording from
// dervolis_lithuanian(); 2 means options that contradict each other, which
// src/api.js words itself. No exception crosses into JavaScript.
#include "dervolis/dervolis.h"

#include <cstddef>
#include <emscripten/emscripten.h>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string input;
std::string result;
std::string lithuanian; ///< the last refusal worded in Lithuanian

/// Thrown for options that contradict each other (feminine with a masculine gender).
struct Conflict {};

/// Runs `convert` and keeps its text, or the refusal's message; 1 for a refusal, 2 for
/// options in conflict.
template <class Function> int kept(Function convert)
{
    try {
        result = convert();
        return 0;
    } catch (const dervolis::NumberError& error) {
        result = error.what();
        lithuanian = dervolis::message(error, dervolis::Language::Lithuanian);
    } catch (const Conflict&) {
        result.clear();
        return 2;
    } catch (const std::bad_alloc&) {
        result = "out of memory";
        lithuanian = "trūksta atminties";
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

dervolis::Strictness strictness(bool lenient)
{
    return lenient ? dervolis::Strictness::Lenient : dervolis::Strictness::Strict;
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

// The names that words() takes for a form's case, gender and kind, in the enums' order.
constexpr const char* kCases[] = {"nominative",   "genitive", "dative",  "accusative",
                                  "instrumental", "locative", "vocative"};
constexpr const char* kGenders[] = {"masculine", "feminine"};
constexpr const char* kKinds[] = {"cardinal", "ordinal", "plural-only", "collective"};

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

/// The last refusal's message in Lithuanian, and its size in bytes.
EMSCRIPTEN_KEEPALIVE const char* dervolis_lithuanian()
{
    return lithuanian.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t dervolis_lithuanian_size()
{
    return lithuanian.size();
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
        const dervolis::Form form = formOf(names, definite, plural);
        // feminine asks for the feminine: a gender that names the masculine says otherwise.
        if (feminine && genderSize >= 0 && form.gender != dervolis::Gender::Feminine)
            throw Conflict{};
        return dervolis::words(argument(0, size), form, options);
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

EMSCRIPTEN_KEEPALIVE int dervolis_integer_digits(std::size_t size, bool lenient)
{
    return kept([&] { return dervolis::integer_digits(argument(0, size), strictness(lenient)); });
}

EMSCRIPTEN_KEEPALIVE int dervolis_fraction_digits(std::size_t size, bool lenient)
{
    return kept([&] { return dervolis::fraction_digits(argument(0, size), strictness(lenient)); });
}

/// The digits on the first line, then one line per form the words can be in: its case,
/// gender and kind by the names words() takes, then 1 or 0 for definite and for plural.
EMSCRIPTEN_KEEPALIVE int dervolis_read(std::size_t size)
{
    return kept([&] {
        const dervolis::WordsRead read = dervolis::read(argument(0, size));
        std::string lines = read.digits;
        for (const dervolis::Form& form : read.forms) {
            lines += '\n';
            lines += kCases[static_cast<int>(form.grammatical_case)];
            lines += ' ';
            lines += kGenders[static_cast<int>(form.gender)];
            lines += ' ';
            lines += kKinds[static_cast<int>(form.kind)];
            lines += form.definite ? " 1" : " 0";
            lines += form.plural ? " 1" : " 0";
        }
        return lines;
    });
}

EMSCRIPTEN_KEEPALIVE int dervolis_ordinal_digits(std::size_t size)
{
    return kept([&] { return dervolis::ordinal_digits(argument(0, size)); });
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

/// Running text with its number words in digits.
EMSCRIPTEN_KEEPALIVE int dervolis_text_digits(std::size_t size, bool all, unsigned min, bool group)
{
    return kept([&] { return dervolis::text_digits(argument(0, size), {all, min, group}); });
}

/// The numbers found in running text: a line with their count, a line for each ("begin end
/// resultSize whySize", begin and end in bytes of the text), then each one's result and why,
/// one after another.
EMSCRIPTEN_KEEPALIVE int dervolis_explain_text_digits(std::size_t size, bool all, unsigned min,
                                                      bool group)
{
    return kept([&] {
        const std::vector<dervolis::TextNumber> found =
            dervolis::explain_text_digits(argument(0, size), {all, min, group});
        std::string header = std::to_string(found.size()) + '\n';
        std::string texts;
        for (const dervolis::TextNumber& n : found) {
            header += std::to_string(n.begin) + ' ' + std::to_string(n.end) + ' ' +
                      std::to_string(n.result.size()) + ' ' + std::to_string(n.why.size()) + '\n';
            texts += n.result;
            texts += n.why;
        }
        return header + texts;
    });
}

EMSCRIPTEN_KEEPALIVE int dervolis_version()
{
    return kept([] { return std::string(dervolis::version()); });
}

} // extern "C"

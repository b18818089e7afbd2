// SPDX-License-Identifier: MIT
// The words of a number in a form, said as people say them, and the case that
// the preposition before a number governs.
#include "inflection/integer.h"
#include "numbers/words.h"
#include "numbers/written_number.h"
#include "running_text/say_parts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace dervolis::running_text::detail {
namespace {

// The forms of vienas that count one hundred or one thousand.
constexpr std::string_view kOne[] = {"vienas", "vieno", "vienam", "vieną", "vienu", "viename"};

// The cardinal forms of šimtas and tūkstantis (not their ordinals: viena tūkstantoji stays).
constexpr std::string_view kHundredOrThousand[] = {
    "šimtas",      "šimto",      "šimtui",       "šimtą",       "šimtu",        "šimte",
    "šimtai",      "šimtų",      "šimtams",      "šimtus",      "šimtais",      "šimtuose",
    "tūkstantis",  "tūkstančio", "tūkstančiui",  "tūkstantį",   "tūkstančiu",   "tūkstantyje",
    "tūkstančiai", "tūkstančių", "tūkstančiams", "tūkstančius", "tūkstančiais", "tūkstančiuose",
};

bool isScaleWord(std::string_view word)
{
    return word.starts_with("tūkstan") || word.find("lijon") != std::string_view::npos ||
           word.find("lijard") != std::string_view::npos;
}

template <std::size_t N> bool isOneOf(std::string_view word, const std::string_view (&list)[N])
{
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

} // namespace

void dropLeadingOne(std::string& words)
{
    if (words.find("vien") == std::string::npos) return;
    // The words one by one, each with the one before it; nothing is rebuilt unless a vienas
    // is dropped.
    std::string out;
    bool dropped = false;
    std::string_view previous;
    const std::string_view all(words);
    std::size_t kept = 0; // the bytes of `all` already in `out`
    for (std::size_t at = 0; at <= all.size();) {
        const std::size_t end = std::min(all.find(' ', at), all.size());
        const std::string_view word = all.substr(at, end - at);
        if (end < all.size() && isOneOf(word, kOne)) {
            const std::size_t nextEnd = std::min(all.find(' ', end + 1), all.size());
            const std::string_view next = all.substr(end + 1, nextEnd - end - 1);
            if (isOneOf(next, kHundredOrThousand) &&
                (previous.empty() || previous == "minus" || isScaleWord(previous))) {
                // "vienas šimtas": the words before it, then on from "šimtas".
                out.append(all.substr(kept, at - kept));
                kept = end + 1;
                dropped = true;
            }
        }
        previous = word;
        at = end + 1;
    }
    if (!dropped) return;
    out.append(all.substr(kept));
    words = std::move(out);
}

namespace {

// The words of integers of up to four digits in a form, kept for each thread as they are
// written: running text says the same years, days, hours and counts again and again, and a
// copy costs less than writing the words anew. A slot holds one number in one form.
struct Remembered {
    std::uint32_t value = 0;
    std::uint32_t form = kNoForm; // as formKey
    std::string words;
    static constexpr std::uint32_t kNoForm = ~std::uint32_t{0};
};

std::uint32_t formKey(const Form& form, bool negative)
{
    return static_cast<std::uint32_t>(form.grammaticalCase) |
           static_cast<std::uint32_t>(form.gender) << 3 |
           static_cast<std::uint32_t>(form.kind) << 4 |
           static_cast<std::uint32_t>(form.definite) << 7 |
           static_cast<std::uint32_t>(form.plural) << 8 | static_cast<std::uint32_t>(negative) << 9;
}

Remembered& slotFor(std::uint32_t value, std::uint32_t form)
{
    thread_local std::array<Remembered, 2048> slots;
    return slots[(value * 37 + form * 101) % slots.size()];
}

} // namespace

bool appendNumberWords(const Written& number, const Form& form, std::string& out)
{
    if (number.isInteger() && !number.integer.empty() && number.integer.size() <= 4) {
        std::uint32_t value = 0;
        for (const char c : number.integer)
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        const std::uint32_t key = formKey(form, number.negative && value != 0);
        Remembered& slot = slotFor(value, key);
        if (slot.form != key || slot.value != value) {
            std::optional<std::string> words = writtenWords(number, form);
            if (!words) return false;
            slot.value = value;
            slot.form = key;
            slot.words = std::move(*words);
        }
        out += slot.words;
        return true;
    }
    std::optional<std::string> words = writtenWords(number, form);
    if (!words) return false;
    out += *words;
    return true;
}

std::optional<std::string> numberWords(const Written& number, const Form& form)
{
    std::string words;
    if (!appendNumberWords(number, form, words)) return std::nullopt;
    return words;
}

std::optional<std::string> writtenWords(const Written& number, const Form& form)
{
    numbers::WordOptions options;
    options.gender = form.gender;
    options.lowercase = true;
    options.grammaticalCase = form.grammaticalCase;
    options.kind = form.kind;
    options.definite = form.definite;
    options.plural = form.plural;
    std::string words;
    if (number.isInteger()) {
        // An integer straight from the forms writer, in lower case.
        std::string_view digits = number.integer;
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.empty()) digits = "0";
        if (digits.size() > 186 || !inflection::hasForm(digits, form)) return std::nullopt;
        if (number.negative && digits != "0") {
            words = "minus ";
            words += inflection::integerWords(digits, form, false);
        } else {
            words = inflection::integerWords(digits, form, false);
        }
        dropLeadingOne(words);
        return words;
    }
    try {
        if (!number.denominator.empty()) {
            std::string written = number.negative ? "-" : "";
            written += number.integer;
            written += '/';
            written += number.denominator;
            options.kind = Kind::Cardinal;
            options.gender = inflection::Gender::Feminine;
            words = numbers::commonFractionWords(written, options);
        } else {
            numbers::WrittenNumber written{number.negative, number.integer, number.fraction};
            if (!number.fraction.empty()) {
                options.kind = Kind::Cardinal;
                options.gender = inflection::Gender::Masculine;
            }
            words = numbers::decimalWords(written, options);
        }
    } catch (const numbers::NumberError&) {
        return std::nullopt;
    }
    dropLeadingOne(words);
    return words;
}

void capitalise(std::string& words)
{
    if (words.empty()) return;
    const auto first = static_cast<unsigned char>(words[0]);
    if (first >= 'a' && first <= 'z') {
        words[0] = static_cast<char>(first - 32);
        return;
    }
    // ą č ę ė į š ų ū ž: each capital is the code point before its small letter.
    static constexpr std::array<std::pair<unsigned char, unsigned char>, 9> kSmall = {{
        {0xC4, 0x85},
        {0xC4, 0x8D},
        {0xC4, 0x99},
        {0xC4, 0x97},
        {0xC4, 0xAF},
        {0xC5, 0xA1},
        {0xC5, 0xB3},
        {0xC5, 0xAB},
        {0xC5, 0xBE},
    }};
    if (words.size() < 2) return;
    const auto second = static_cast<unsigned char>(words[1]);
    for (const auto& [lead, trail] : kSmall)
        if (first == lead && second == trail) words[1] = static_cast<char>(trail - 1);
}

CaseChoice caseByPreposition(std::string_view text, std::size_t begin, Follows follows)
{
    // The second number of a range (nuo 5–10, iki XIV–XV) takes the case of the preposition
    // before the first.
    // (The byte before rules most numbers out before the dashes are compared.)
    const bool dashBefore = begin > 0 && (text[begin - 1] == '-' || text[begin - 1] == '\x93');
    for (const std::string_view dash : {std::string_view("–"), std::string_view("-")}) {
        if (!dashBefore || begin < dash.size() ||
            text.substr(begin - dash.size(), dash.size()) != dash)
            continue;
        std::size_t first = begin - dash.size();
        while (first > 0 && (std::string_view("0123456789,IVXLCDM").find(text[first - 1]) !=
                             std::string_view::npos))
            --first;
        if (first < begin - dash.size()) begin = first;
        break;
    }
    Word before = wordBefore(text, begin);
    // The second of two numbers joined by ir, ar, arba or bei (tarp 5 ir 10 vaikų) takes
    // the case of the preposition before the first.
    const bool joined = before.found() && before.text.size() <= 4 &&
                        (before.text == "ir" || before.text == "ar" || before.text == "arba" ||
                         before.text == "bei");
    if (joined) {
        std::size_t first = before.begin;
        while (first > 0 && text[first - 1] == ' ')
            --first;
        const std::size_t numberEnd = first;
        while (first > 0 &&
               (std::string_view("0123456789,").find(text[first - 1]) != std::string_view::npos))
            --first;
        before = first < numberEnd ? wordBefore(text, first) : Word{};
    }
    if (before.found())
        if (const std::optional<inflection::Case> c = prepositionCase(before.text, follows)) {
            Why why("preposition ");
            why += before.text;
            if (joined) why += " (before the number this one is joined to)";
            why += ": ";
            why += inflection::caseName(*c);
            return {*c, why, true};
        }
    return {inflection::Case::Nominative, Why("default: nominative"), false};
}

Form ordinalForm(inflection::Case grammaticalCase, inflection::Gender gender, bool plural)
{
    return Form{grammaticalCase, gender, Kind::Ordinal, true, plural};
}

} // namespace dervolis::running_text::detail

// SPDX-License-Identifier: MIT
// The scanner: skips to the next digit or capital letter eight bytes at a time,
// reads the token there with its kind's reader, and copies everything between
// tokens as it is.
#include "running_text/say.h"

#include "running_text/say_parts.h"
#include "text/text.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dervolis::running_text {
namespace detail {
namespace {

constexpr std::uint64_t kOnes = ~std::uint64_t{0} / 255;

// Whether a byte of `x` lies strictly between m and n (m, n < 128); bytes of 128 and more
// never do, so the bytes of non-ASCII characters are skipped.
constexpr std::uint64_t hasBetween(std::uint64_t x, std::uint64_t m, std::uint64_t n)
{
    return ((kOnes * (127 + n) - (x & kOnes * 127)) & ~x &
            ((x & kOnes * 127) + kOnes * (127 - m))) &
           kOnes * 128;
}

bool isDigit(unsigned char b)
{
    return b >= '0' && b <= '9';
}

// A digit or a capital from C to X, where a Roman numeral may begin.
bool isCandidate(unsigned char b)
{
    return isDigit(b) || (b >= 'C' && b <= 'X');
}

bool isRomanLetter(unsigned char b)
{
    return b == 'I' || b == 'V' || b == 'X' || b == 'L' || b == 'C' || b == 'D' || b == 'M';
}

// The end of the run of Roman capitals from `at`.
std::size_t romanRunEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && isRomanLetter(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

std::size_t nextCandidate(std::string_view text, std::size_t at)
{
    const char* bytes = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    // Sixteen bytes at a time: signed compares, so bytes of 128 and more (those of non-ASCII
    // characters) count as below '0' and are skipped.
    const __m128i belowDigits = _mm_set1_epi8('0' - 1);
    const __m128i aboveDigits = _mm_set1_epi8('9' + 1);
    const __m128i belowCapitals = _mm_set1_epi8('C' - 1);
    const __m128i aboveCapitals = _mm_set1_epi8('X' + 1);
    while (at + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const __m128i digits =
            _mm_and_si128(_mm_cmpgt_epi8(block, belowDigits), _mm_cmplt_epi8(block, aboveDigits));
        const __m128i capitals = _mm_and_si128(_mm_cmpgt_epi8(block, belowCapitals),
                                               _mm_cmplt_epi8(block, aboveCapitals));
        const int found = _mm_movemask_epi8(_mm_or_si128(digits, capitals));
        if (found != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
        at += 16;
    }
#endif
    while (at + 8 <= size) {
        std::uint64_t block;
        std::memcpy(&block, bytes + at, 8);
        if (hasBetween(block, '0' - 1, '9' + 1) | hasBetween(block, 'C' - 1, 'X' + 1)) break;
        at += 8;
    }
    while (at < size && !isCandidate(static_cast<unsigned char>(bytes[at])))
        ++at;
    return at;
}

// The end of the word (letters and digits) that goes on at `at`.
std::size_t endOfWord(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        const text::Character c = text::characterAt(text, at);
        if (!isWordCharacter(c.codePoint)) break;
        at += c.size;
    }
    return at;
}

// The digits from `at`: their end.
std::size_t digitsEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

} // namespace

std::optional<Said> sayNumberAt(std::string_view text, std::size_t digit, std::size_t& skip,
                                bool range)
{
    skip = endOfWord(text, digit);
    if (auto date = sayIsoDate(text, digit)) return date;
    if (auto time = sayClock(text, digit)) return time;
    if (auto ordinal = sayDigitOrdinal(text, digit, skip)) return ordinal;
    // 3-jų, 5-eri: an ending that is no ordinal's is left as it is.
    if (const std::size_t hyphen = digitsEnd(text, digit);
        hyphen + 1 < text.size() && text[hyphen] == '-' &&
        isWordCharacter(text::characterAt(text, hyphen + 1).codePoint) &&
        !isDigit(static_cast<unsigned char>(text[hyphen + 1]))) {
        skip = endOfWord(text, hyphen + 1);
        return std::nullopt;
    }

    // A sign right before the digits, itself after no word: -5, −5.
    std::size_t begin = digit;
    Written number;
    if (digit > 0 && text[digit - 1] == '-') {
        begin = digit - 1;
    } else if (digit >= 3 && text.substr(digit - 3, 3) == "\xE2\x88\x92") { // U+2212
        begin = digit - 3;
    }
    if (begin < digit) {
        const Before before = characterBefore(text, begin);
        if (isWordCharacter(before.codePoint)) begin = digit;
    }
    number.negative = begin < digit;

    // The integer, its groups of three after a space, a no-break or a thin space.
    std::size_t end = digitsEnd(text, digit);
    number.integer.assign(text.substr(digit, end - digit));
    if (end - digit <= 3) {
        for (;;) {
            const std::size_t blank = blankAt(text, end);
            if (blank == 0) break;
            const std::size_t group = end + blank;
            const std::size_t groupEnd = digitsEnd(text, group);
            if (groupEnd - group != 3) break;
            if (groupEnd < text.size() &&
                isWordCharacter(text::characterAt(text, groupEnd).codePoint))
                break;
            number.integer.append(text.substr(group, 3));
            end = groupEnd;
        }
    }
    // A decimal comma, or a common fraction's slash, with digits right after it.
    if (end + 1 < text.size() && (text[end] == ',' || text[end] == '/') &&
        isDigit(static_cast<unsigned char>(text[end + 1]))) {
        const std::size_t partEnd = digitsEnd(text, end + 1);
        const std::string_view part = text.substr(end + 1, partEnd - end - 1);
        if (text[end] == ',') {
            number.fraction.assign(part);
        } else {
            // 1/2/3 is no fraction; nor is a zero denominator.
            if (partEnd < text.size() && text[partEnd] == '/') {
                skip = partEnd;
                while (skip < text.size() &&
                       (text[skip] == '/' || isDigit(static_cast<unsigned char>(text[skip]))))
                    ++skip;
                return std::nullopt;
            }
            if (part.find_first_not_of('0') == std::string_view::npos) {
                skip = partEnd;
                return std::nullopt;
            }
            number.denominator.assign(part);
        }
        end = partEnd;
    }
    skip = end;
    // A number glued to letters that are no unit (3D, 5G) is left as it is.
    if (end < text.size()) {
        const text::Character next = text::characterAt(text, end);
        if (isWordCharacter(next.codePoint)) {
            if (auto money = sayMoney(text, begin, end, number)) return money;
            if (auto measure = sayMeasure(text, begin, end, number)) return measure;
            skip = endOfWord(text, end);
            return std::nullopt;
        }
    }
    // A range, 5–10 km: the first number in the form of the second.
    for (const std::string_view dash : {std::string_view("–"), std::string_view("-")}) {
        if (!range || !text.substr(end).starts_with(dash)) continue;
        const std::size_t second = end + dash.size();
        if (second >= text.size() || !isDigit(static_cast<unsigned char>(text[second]))) break;
        std::size_t ignored = 0;
        const std::optional<Said> after = sayNumberAt(text, second, ignored, false);
        if (!after || !after->form || after->begin != second) break;
        std::optional<std::string> words = numberWords(number, *after->form);
        if (!words) break;
        return Said{begin, end, std::move(*words), "range: as the number after it", after->form};
    }
    // Two years joined by a word (nuo 2020 iki 2025 m., tarp 1990 ir 2000 m.): the first is
    // an ordinal as the second is, in the case of its own preposition, else the second's.
    if (const Word joint = wordAfter(text, end);
        range && joint.found() && number.isInteger() && !number.negative &&
        number.integer.size() == 4 &&
        (joint.text == "iki" || joint.text == "ir" || joint.text == "ar" || joint.text == "arba")) {
        const std::size_t second = joint.end + blanksAt(text, joint.end);
        std::size_t ignored = 0;
        const std::optional<Said> after =
            second < text.size() && isDigit(static_cast<unsigned char>(text[second]))
                ? sayNumberAt(text, second, ignored, false)
                : std::nullopt;
        if (after && after->form && after->begin == second && after->form->kind == Kind::Ordinal) {
            CaseChoice choice = caseByPreposition(text, begin, Follows::Time);
            Form form = *after->form;
            if (choice.fromPreposition) form.grammaticalCase = choice.grammaticalCase;
            if (std::optional<std::string> words = numberWords(number, form)) {
                std::string why = choice.fromPreposition ? std::move(choice.why) + "; " : "";
                why += "a year as the ordinal after it";
                return Said{begin, end, std::move(*words), std::move(why), form};
            }
        }
    }
    if (auto date = sayDate(text, begin, end, number)) return date;
    if (auto day = sayDayOfMonth(text, begin, end, number)) return day;
    if (auto money = sayMoney(text, begin, end, number)) return money;
    if (auto measure = sayMeasure(text, begin, end, number)) return measure;
    return sayCardinal(text, begin, end, number);
}

} // namespace detail

using namespace detail;

void sayNumbers(std::string_view text, std::string& out, std::vector<SaidNumber>* found)
{
    std::size_t copied = 0;
    std::size_t at = 0;
    const std::size_t size = text.size();
    for (;;) {
        at = nextCandidate(text, at);
        if (at >= size) break;
        const auto b = static_cast<unsigned char>(text[at]);
        // A capital that begins no Roman numeral is passed at once: the rest of its word holds
        // no candidate, and a digit glued to it is found glued. So is a run of Roman capitals
        // before a small letter (Vilniuje, Mes, Dabar).
        std::size_t skip = at + 1;
        if (!isDigit(b)) {
            if (!isRomanLetter(b)) {
                at = skip;
                continue;
            }
            skip = romanRunEnd(text, at);
            if (skip < size && text[skip] >= 'a' && text[skip] <= 'z') {
                at = skip;
                continue;
            }
        }
        // A candidate glued to the word before it is part of that word.
        if (isWordCharacter(characterBefore(text, at).codePoint)) {
            at = endOfWord(text, at);
            continue;
        }
        std::optional<Said> said;
        if (isDigit(b))
            said = sayNumberAt(text, at, skip);
        else
            said = sayRomanAt(text, at);
        if (!said || said->begin < copied || said->end <= said->begin) {
            at = skip > at ? skip : at + 1;
            continue;
        }
        if (beginsSentence(text, said->begin)) capitalise(said->words);
        out.append(text.substr(copied, said->begin - copied));
        out += said->words;
        if (found)
            found->push_back(
                {said->begin, said->end, std::move(said->words), std::move(said->why)});
        copied = said->end;
        at = said->end;
    }
    out.append(text.substr(copied));
}

std::string sayNumbers(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    sayNumbers(text, out);
    return out;
}

} // namespace dervolis::running_text

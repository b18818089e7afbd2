// SPDX-License-Identifier: MIT
// The scanner: skips to the next digit or Roman capital sixteen bytes at a time,
// reads the token there with its kind's reader, and copies everything between
// tokens as it is.
#include "running_text/say.h"

#include "running_text/say_parts.h"
#include "text/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace dervolis::running_text {
namespace detail {
namespace {

bool isDigit(unsigned char b)
{
    return b >= '0' && b <= '9';
}

bool isRomanLetter(unsigned char b)
{
    return b == 'I' || b == 'V' || b == 'X' || b == 'L' || b == 'C' || b == 'D' || b == 'M';
}

bool isSmallAscii(unsigned char b)
{
    return b >= 'a' && b <= 'z';
}

// The end of the run of Roman capitals from `at`.
std::size_t romanRunEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && isRomanLetter(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// Sixteen bytes at a time in the compiler's vector types where the target has a vector
// unit (no instruction set is named here beyond that test).
#if defined(__SSE2__) || defined(__ARM_NEON) || defined(__wasm_simd128__)
#define DERVOLIS_SAY_VECTORS 1
using Bytes = unsigned char __attribute__((vector_size(16)));
using SignedBytes = signed char __attribute__((vector_size(16)));

Bytes load(const char* bytes)
{
    Bytes block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

// The bytes of `block` in [lo, lo + count) (lo + count <= 128), 0xFF each: adding 128 - lo
// (wrapping) moves the range alone to the lowest signed values, so one signed compare tells
// it; the bytes of characters beyond ASCII never fall there.
Bytes inRange(Bytes block, unsigned char lo, unsigned char count)
{
    const Bytes moved = block + static_cast<unsigned char>(128 - lo);
    const SignedBytes limit = SignedBytes{} + static_cast<signed char>(count - 128);
    return __builtin_convertvector(__builtin_convertvector(moved, SignedBytes) < limit, Bytes);
}

// The bytes of a block that may begin something to say: digits, and the capitals C to X
// (the Roman letters among them) unless a small letter follows (Vilnius, Dabar, Mes), as
// 0xFF. `next` is the block one byte on.
Bytes mayBegin(Bytes block, Bytes next)
{
    return inRange(block, '0', 10) | (inRange(block, 'C', 'X' - 'C' + 1) & ~inRange(next, 'a', 26));
}

// The first byte of `found` (0xFF bytes) from `from` on, past its first `passed` bytes,
// that is a digit or a Roman capital indeed, or npos.
std::size_t firstFound(const char* bytes, std::size_t from, Bytes found, std::size_t passed = 0)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    // Little-endian: the lowest byte of a half comes first.
    halves[0] &= passed >= 8 ? 0 : ~std::uint64_t{0} << (8 * passed);
    halves[1] &= passed <= 8 ? ~std::uint64_t{0} : ~std::uint64_t{0} << (8 * (passed - 8));
    if constexpr (std::endian::native != std::endian::little) {
        for (std::size_t i = 0; i < 16; ++i) {
            const auto b = static_cast<unsigned char>(bytes[from + i]);
            if (i >= passed && found[i] != 0 && (isDigit(b) || isRomanLetter(b))) return from + i;
        }
        return std::string_view::npos;
    }
    for (std::size_t h = 0; h < 2; ++h) {
        for (std::uint64_t bits = halves[h]; bits != 0;) {
            const int shift = __builtin_ctzll(bits) & ~7;
            const std::size_t p = from + 8 * h + static_cast<std::size_t>(shift / 8);
            const auto b = static_cast<unsigned char>(bytes[p]);
            if (isDigit(b) || isRomanLetter(b)) return p;
            bits &= ~(std::uint64_t{0xFF} << shift);
        }
    }
    return std::string_view::npos;
}

bool anyFound(Bytes found)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

#endif

// The first byte from `at` on that may begin something to say, or the end: a digit, or a
// Roman capital that no small ASCII letter follows.
std::size_t nextCandidate(std::string_view text, std::size_t at)
{
    const char* bytes = text.data();
    const std::size_t size = text.size();
#if DERVOLIS_SAY_VECTORS
    // Four blocks at once: in running text most stretches of 64 bytes hold nothing to say.
    const auto foundAt = [&](std::size_t from) {
        return mayBegin(load(bytes + from), load(bytes + from + 1));
    };
    while (at + 65 <= size) {
        if (anyFound(foundAt(at) | foundAt(at + 16) | foundAt(at + 32) | foundAt(at + 48)))
            for (std::size_t from = at; from < at + 64; from += 16)
                if (const Bytes block = foundAt(from); anyFound(block))
                    if (const std::size_t p = firstFound(bytes, from, block);
                        p != std::string_view::npos)
                        return p;
        at += 64;
    }
    while (at + 17 <= size) {
        if (const Bytes block = foundAt(at); anyFound(block))
            if (const std::size_t p = firstFound(bytes, at, block); p != std::string_view::npos)
                return p;
        at += 16;
    }
    // The last bytes of a text of sixteen or more: the block that ends with it, without the
    // bytes already passed, its last byte followed by none.
    if (at < size && size >= 16) {
        const std::size_t from = size - 16;
        const Bytes block = load(bytes + from);
        const Bytes next = __builtin_shufflevector(block, Bytes{}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                   11, 12, 13, 14, 15, 16);
        const std::size_t p = firstFound(bytes, from, mayBegin(block, next), at - from);
        return p == std::string_view::npos ? size : p;
    }
#else
    // Eight bytes at a time where there is no vector unit: a digit or a capital C..X.
    constexpr std::uint64_t kOnes = ~std::uint64_t{0} / 255;
    // Whether a byte of `x` lies strictly between m and n (m, n < 128); bytes of 128 and
    // more never do, so the bytes of non-ASCII characters are skipped.
    const auto hasBetween = [](std::uint64_t x, std::uint64_t m, std::uint64_t n) {
        return ((kOnes * (127 + n) - (x & kOnes * 127)) & ~x &
                ((x & kOnes * 127) + kOnes * (127 - m))) &
               kOnes * 128;
    };
    while (at + 8 <= size) {
        std::uint64_t block;
        std::memcpy(&block, bytes + at, 8);
        if (hasBetween(block, '0' - 1, '9' + 1) | hasBetween(block, 'C' - 1, 'X' + 1)) break;
        at += 8;
    }
#endif
    for (; at < size; ++at) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        if (isDigit(b)) return at;
        if (isRomanLetter(b) &&
            !(at + 1 < size && isSmallAscii(static_cast<unsigned char>(bytes[at + 1]))))
            return at;
    }
    return size;
}

// The end of the word (letters and digits) that goes on at `at`.
std::size_t endOfWord(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        const auto b = static_cast<unsigned char>(text[at]);
        if (b < 0x80) {
            if (!isWordCharacter(b)) break;
            ++at;
            continue;
        }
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
                                std::string& spare, bool range)
{
    skip = endOfWord(text, digit);
    if (auto date = sayIsoDate(text, digit, spare)) return date;
    if (auto time = sayClock(text, digit, spare)) return time;
    if (auto ordinal = sayDigitOrdinal(text, digit, skip, spare)) return ordinal;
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
    } else if (digit >= 3 && text[digit - 1] == '\x92' &&
               text.substr(digit - 3, 3) == "\xE2\x88\x92") { // U+2212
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
            if (auto money = sayMoney(text, begin, end, number, spare)) return money;
            if (auto measure = sayMeasure(text, begin, end, number, spare)) return measure;
            skip = endOfWord(text, end);
            return std::nullopt;
        }
    }
    // A range, 5–10 km: the first number in the form of the second.
    // (Its first byte rules most numbers out before the dashes are compared.)
    const bool dashAfter = range && end < text.size() && (text[end] == '-' || text[end] == '\xE2');
    for (const std::string_view dash : {std::string_view("–"), std::string_view("-")}) {
        if (!dashAfter || !text.substr(end).starts_with(dash)) continue;
        const std::size_t second = end + dash.size();
        if (second >= text.size() || !isDigit(static_cast<unsigned char>(text[second]))) break;
        std::size_t ignored = 0;
        std::string other;
        const std::optional<Said> after = sayNumberAt(text, second, ignored, other, false);
        if (!after || !after->form || after->begin != second) break;
        std::optional<std::string> words = numberWords(number, *after->form);
        if (!words) break;
        return Said{begin, end, std::move(*words), Why("range: as the number after it"),
                    after->form};
    }
    // Two years joined by a word (nuo 2020 iki 2025 m., tarp 1990 ir 2000 m.): the first is
    // an ordinal as the second is, in the case of its own preposition, else the second's.
    if (const Word joint =
            range && number.isInteger() && !number.negative && number.integer.size() == 4
                ? wordAfter(text, end)
                : Word{};
        joint.found() &&
        (joint.text == "iki" || joint.text == "ir" || joint.text == "ar" || joint.text == "arba")) {
        const std::size_t second = joint.end + blanksAt(text, joint.end);
        std::size_t ignored = 0;
        std::string other;
        const std::optional<Said> after =
            second < text.size() && isDigit(static_cast<unsigned char>(text[second]))
                ? sayNumberAt(text, second, ignored, other, false)
                : std::nullopt;
        if (after && after->form && after->begin == second && after->form->kind == Kind::Ordinal) {
            CaseChoice choice = caseByPreposition(text, begin, Follows::Time);
            Form form = *after->form;
            if (choice.fromPreposition) form.grammaticalCase = choice.grammaticalCase;
            if (std::optional<std::string> words = numberWords(number, form)) {
                Why why;
                if (choice.fromPreposition) {
                    why = choice.why;
                    why += "; ";
                }
                why += "a year as the ordinal after it";
                return Said{begin, end, std::move(*words), why, form};
            }
        }
    }
    if (auto date = sayDate(text, begin, end, number, spare)) return date;
    if (auto day = sayDayOfMonth(text, begin, end, number, spare)) return day;
    if (auto money = sayMoney(text, begin, end, number, spare)) return money;
    if (auto measure = sayMeasure(text, begin, end, number, spare)) return measure;
    return sayCardinal(text, begin, end, number, spare);
}

} // namespace detail

using namespace detail;

namespace {

// sayNumbers, its scan begun at `at`: no byte before it may begin a number. `spare` lends
// its room to each token's words and gets it back.
void sayFrom(std::string_view text, std::size_t at, std::string& out,
             std::vector<SaidNumber>* found, std::string& spare)
{
    std::size_t copied = 0;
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
            said = sayNumberAt(text, at, skip, spare);
        else
            said = sayRomanAt(text, at, spare);
        if (!said || said->begin < copied || said->end <= said->begin) {
            at = skip > at ? skip : at + 1;
            continue;
        }
        if (beginsSentence(text, said->begin)) capitalise(said->words);
        out.append(text.substr(copied, said->begin - copied));
        out += said->words;
        if (found)
            found->push_back({said->begin, said->end, std::move(said->words), said->why.text()});
        else
            spare = std::move(said->words);
        copied = said->end;
        at = said->end;
    }
    out.append(text.substr(copied));
}

} // namespace

void sayNumbers(std::string_view text, std::string& out, std::vector<SaidNumber>* found)
{
    std::string spare;
    sayFrom(text, 0, out, found, spare);
}

void sayLines(std::string_view text, std::string& out)
{
    std::string spare;
    std::size_t at = 0; // the first line not written yet
    while (at < text.size()) {
        const std::size_t first = nextCandidate(text, at);
        if (first >= text.size()) break;
        // The line that holds it, without its CR; the lines before it as they are.
        const auto* lf = static_cast<const char*>(memrchr(text.data() + at, '\n', first - at));
        const std::size_t begin = lf ? static_cast<std::size_t>(lf - text.data()) + 1 : at;
        std::size_t end = std::min(text.find('\n', first), text.size());
        const bool cr = end > begin && text[end - 1] == '\r';
        out.append(text.substr(at, begin - at));
        sayFrom(text.substr(begin, end - begin - (cr ? 1 : 0)), first - begin, out, nullptr, spare);
        if (cr) out += '\r';
        if (end < text.size()) out += '\n';
        at = end + 1;
    }
    if (at < text.size()) out.append(text.substr(at));
}

std::string sayNumbers(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    sayNumbers(text, out);
    return out;
}

} // namespace dervolis::running_text

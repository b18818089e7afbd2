// SPDX-License-Identifier: MIT
#include "convert/to_words.h"

#include "convert/piece.h"
#include "lexicon/lexicon.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dervolis::convert {
namespace detail {

using lexicon::Tables;

// Reads text as a decimal number: every character an ASCII digit, nothing else
// (no sign, no space). Only one- and two-character texts are ever read.
int readNumber(std::string_view text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            throw ConversionError(text::quote(text) + " is not a number",
                                  ConversionError::notANumber(text));
        value = value * 10 + (c - '0');
    }
    if (text.empty())
        throw ConversionError("\"\" is not a number", ConversionError::notANumber(text));
    return value;
}

bool isNonZeroDigit(char c)
{
    return c >= '1' && c <= '9';
}

// The walk over the digits, left to right, appending one word at a time.
class Walk {
public:
    Walk(std::string_view digits, Mode mode)
        : n_(digits), mode_(mode), stored_(lexicon::tables()), lower_(lexicon::lowered())
    {
        out_.reserve(digits.size() * 24);
    }

    // The words of the digits; "Nulis" alone when the walk meets the number zero.
    std::string run(bool& zero)
    {
        const std::size_t L = n_.size();
        zero = false;
        for (std::size_t I = 1; I <= L; ++I) {
            const char d = at(I);
            if (I == 1 && d == '0') {
                zero = true;
                return stored_.T2[0];
            }
            switch ((L - I) % 3) {
            case 2:
                hundredsPlace(I, d);
                break;
            case 1:
                I = tensPlace(I, d);
                break;
            default:
                unitsPlace(I, d);
                break;
            }
        }
        return std::move(out_);
    }

private:
    // The character at 1-based position i.
    char at(std::size_t i) const { return n_[i - 1]; }

    // The word at position 1 keeps its stored capital; later words follow a
    // space, lowercased.
    template <typename Table>
    void appendFrom(const Table& stored, const Table& lower, std::size_t index, bool first)
    {
        if (first) {
            out_ += stored[index];
        } else {
            out_ += ' ';
            out_ += lower[index];
        }
    }

    void hundredsPlace(std::size_t I, char d)
    {
        if (I > 1) {
            // The scale word of the group that ended just before this position.
            const std::size_t k = (n_.size() - I + 1) / 3;
            const char u = at(I - 1);
            const char t = I > 2 ? at(I - 2) : '\0';
            if (u == '1') {
                if (I > 2 && t == '1')
                    appendFrom(stored_.T7, lower_.T7, k, false);
                else
                    appendFrom(stored_.T, lower_.T, k, false);
            } else if (u == '0') {
                const char h = I > 3 ? at(I - 3) : '\0';
                if (t != '0' || h != '0') appendFrom(stored_.T7, lower_.T7, k, false);
            } else if (I > 2 && t == '1') {
                appendFrom(stored_.T7, lower_.T7, k, false);
            } else {
                appendFrom(stored_.T6, lower_.T6, k, false);
            }
        }
        if (isNonZeroDigit(d))
            appendFrom(stored_.T2, lower_.T2, static_cast<std::size_t>(d - '0'), I == 1);
    }

    // Returns the position reached: one further when a teen consumed the units digit.
    std::size_t tensPlace(std::size_t I, char d)
    {
        if (I > 1) {
            const char h = at(I - 1);
            if (h == '1')
                appendFrom(stored_.T, lower_.T, 0, false);
            else if (h != '0')
                appendFrom(stored_.T6, lower_.T6, 0, false);
        }
        if (d == '1') {
            const int teen = readNumber(n_.substr(I - 1, 2));
            appendFrom(stored_.T2, lower_.T2, static_cast<std::size_t>(teen), I == 1);
            return I + 1;
        }
        if (d != '0') {
            const int tens = readNumber(n_.substr(I - 1, 1));
            appendFrom(stored_.T3, lower_.T3, static_cast<std::size_t>(tens), I == 1);
        }
        return I;
    }

    void unitsPlace(std::size_t I, char d)
    {
        if (!isNonZeroDigit(d)) return;
        const auto value = static_cast<std::size_t>(d - '0');
        if (mode_ == Mode::Fraction && I == n_.size())
            appendFrom(stored_.T4, lower_.T4, value, I == 1);
        else
            appendFrom(stored_.T2, lower_.T2, value, I == 1);
    }

    std::string_view n_;
    Mode mode_;
    const Tables& stored_;
    const Tables& lower_;
    std::string out_;
};

std::string_view dropLeadingZeros(std::string_view s)
{
    while (s.size() > 1 && s.front() == '0')
        s.remove_prefix(1);
    return s;
}

std::string_view dropTrailingZeros(std::string_view s)
{
    while (s.size() > 1 && s.back() == '0')
        s.remove_suffix(1);
    return s;
}

// The denominator of a fraction of `places` digits whose last two digits are `v`:
// a prefix word for the powers between the scale words, then the ordinal.
struct Denominator {
    std::string_view power;   // " dešimt", " šimtas" or nothing
    std::string_view ordinal; // without its space; empty when there is no denominator
};

Denominator denominator(std::size_t places, int v)
{
    const int last = v % 10;
    if (last == 0) return {};
    // 0: nominative singular, 1: nominative plural, 2: genitive plural.
    const int form = (v >= 11 && v <= 19) ? 2 : (last == 1 ? 0 : 1);
    const lexicon::Tables& lower = lexicon::lowered();
    if (places <= 2) return {{}, lower.T10[3 * places - 2 + static_cast<std::size_t>(form)]};
    const std::size_t k = places / 3;
    const std::string_view power = places % 3 == 1 ? " dešimt" : places % 3 == 2 ? " šimtas" : "";
    return {power, form == 0 ? lower.T5[k] : form == 1 ? lower.T8[k] : lower.T9[k]};
}

void appendDenominator(std::string& out, std::size_t places, int v)
{
    const Denominator d = denominator(places, v);
    if (d.ordinal.empty()) return;
    out += d.power;
    out += ' ';
    out += d.ordinal;
}

std::string tooLong(std::size_t digits, Mode mode)
{
    if (mode == Mode::Integer)
        return "the integer part has " + std::to_string(digits) + " digits; at most " +
               std::to_string(kMaxIntegerDigits) + " digits can be put into words";
    return "the fraction part has " + std::to_string(digits) +
           " digits without its trailing zeros; at most " + std::to_string(kMaxFractionDigits) +
           " digits can be put into words";
}

// The digits that remain once the zeros without value are dropped, and ILGIS,
// the fraction's length before its leading zeros are dropped.
struct Normalised {
    std::string_view NEILUTE;
    std::size_t ILGIS = 0;
};

[[gnu::always_inline]] inline Normalised normalise(std::string_view digits, Mode mode)
{
    Normalised n{digits, 0};
    if (mode == Mode::Fraction) {
        n.NEILUTE = dropTrailingZeros(n.NEILUTE);
        n.ILGIS = n.NEILUTE.size();
        if (n.ILGIS > kMaxFractionDigits)
            throw ConversionError(tooLong(n.ILGIS, mode),
                                  ConversionError::tooManyDigits(n.ILGIS, mode));
    }
    n.NEILUTE = dropLeadingZeros(n.NEILUTE);
    if (mode == Mode::Integer && n.NEILUTE.size() > kMaxIntegerDigits)
        throw ConversionError(tooLong(n.NEILUTE.size(), mode),
                              ConversionError::tooManyDigits(n.NEILUTE.size(), mode));
    return n;
}

void appendFractionDenominator(std::string& words, const Normalised& n)
{
    const std::string_view lastTwo =
        n.NEILUTE.size() >= 2 ? n.NEILUTE.substr(n.NEILUTE.size() - 2) : n.NEILUTE;
    appendDenominator(words, n.ILGIS, readNumber(lastTwo));
}

std::string walkWords(const Normalised& n, Mode mode)
{
    bool zero = false;
    std::string REILUTE = Walk(n.NEILUTE, mode).run(zero);
    if (mode == Mode::Fraction && !zero) appendFractionDenominator(REILUTE, n);
    return REILUTE;
}

// The pieces of words (convert/piece.h) in slots of 32 bytes: the longest piece is
// " aštuoniasdešimt aštuonios" (29 bytes).
using Piece = SlotPiece<32>;
// The room written past the words' end, at most.
constexpr std::size_t kSlack = sizeof(Piece);
// The most that a fraction's denominator adds: " dešimt" or " šimtas", a space and
// an ordinal (checked when the tables are built).
constexpr std::size_t kDenominatorRoom = 64;
constexpr std::size_t kMaxGroups = (kMaxIntegerDigits + 2) / 3;

Piece makePiece(std::string_view text)
{
    return convert::makePiece<Piece>(text);
}

// The words of a group in three pieces, its hundreds, its last two digits and its
// scale word, built once: what the walk writes for a group, so that a string of
// digits needs three lookups per group. Split so, the tables take about 21 KB and
// stay in the core's nearest cache.
struct GroupTexts {
    // [hundreds digit]: " du šimtai" lowercased, empty for 0.
    std::array<Piece, 10> hundreds;
    // [hundreds digit]: the same as the first words of the number, "Du šimtai".
    std::array<Piece, 10> hundredsFirst;
    // [feminine units][last two digits]: " dvidešimt vienas" lowercased, empty for 00.
    std::array<std::array<Piece, 100>, 2> lastTwo;
    // [feminine units][last two digits]: the same as the first words of a number,
    // "Dvidešimt vienas"; "Nulis" for 00, as only the number zero starts so.
    std::array<std::array<Piece, 100>, 2> lastTwoFirst;
    // [k][form]: " " and scale word k; form 0 nominative singular (T), 1 nominative
    // plural (T6), 2 genitive plural (T7), 3 none (after a group of 000).
    std::array<std::array<Piece, 4>, lexicon::TARR + 1> scale;
    // [last two digits of a group]: the form of the scale word after it; nominative
    // singular after ..1 (not 11), genitive plural after ..0 and 11..19, nominative
    // plural otherwise.
    std::array<std::uint8_t, 100> scaleForm{};
    // [groups]: the most that the words of so many groups can take.
    std::array<std::uint16_t, kMaxGroups + 1> room{};
};

// The scale form after a group of 000: none.
constexpr std::size_t kNoScaleWord = 3;

// The words as written after others (" word word") and as the first words of a
// number (capital initial, no leading space).
std::pair<std::string, std::string>
piece(const std::vector<std::pair<const std::string*, const std::string*>>& words)
{
    std::string later;
    std::string first;
    for (std::size_t w = 0; w < words.size(); ++w) {
        later += ' ';
        later += *words[w].second;
        if (w > 0) first += ' ';
        first += w == 0 ? *words[w].first : *words[w].second;
    }
    return {later, first};
}

std::unique_ptr<const GroupTexts> makeGroupTexts()
{
    auto g = std::make_unique<GroupTexts>();
    const Tables& stored = lexicon::tables();
    const Tables& lower = lexicon::lowered();
    for (std::size_t h = 0; h < 10; ++h) {
        std::vector<std::pair<const std::string*, const std::string*>> words;
        if (h) {
            words.emplace_back(&stored.T2[h], &lower.T2[h]);
            words.emplace_back(h == 1 ? &stored.T[0] : &stored.T6[0],
                               h == 1 ? &lower.T[0] : &lower.T6[0]);
        }
        const auto [later, first] = piece(words);
        g->hundreds[h] = makePiece(later);
        g->hundredsFirst[h] = makePiece(first);
    }
    for (int feminine = 0; feminine < 2; ++feminine) {
        for (std::size_t v = 0; v < 100; ++v) {
            const std::size_t t = v / 10, u = v % 10;
            std::vector<std::pair<const std::string*, const std::string*>> words;
            if (t == 1) {
                words.emplace_back(&stored.T2[10 + u], &lower.T2[10 + u]);
            } else {
                if (t) words.emplace_back(&stored.T3[t], &lower.T3[t]);
                if (u && feminine) words.emplace_back(&stored.T4[u], &lower.T4[u]);
                if (u && !feminine) words.emplace_back(&stored.T2[u], &lower.T2[u]);
            }
            const auto [later, first] = piece(words);
            g->lastTwo[feminine][v] = makePiece(later);
            g->lastTwoFirst[feminine][v] = makePiece(v == 0 ? stored.T2[0] : first);
        }
    }
    for (std::size_t k = 1; k <= lexicon::TARR; ++k) {
        g->scale[k][0] = makePiece(" " + lower.T[k]);
        g->scale[k][1] = makePiece(" " + lower.T6[k]);
        g->scale[k][2] = makePiece(" " + lower.T7[k]);
        for (const auto* ordinals : {&lower.T5, &lower.T8, &lower.T9})
            if (8 + 1 + (*ordinals)[k].size() > kDenominatorRoom)
                throw std::logic_error("a denominator does not fit its room");
    }
    for (const std::string& ordinal : lower.T10) {
        if (1 + ordinal.size() > kDenominatorRoom)
            throw std::logic_error("a denominator does not fit its room");
    }
    for (std::size_t v = 0; v < 100; ++v) {
        const bool teen = v >= 11 && v <= 19;
        g->scaleForm[v] = v % 10 == 1 && !teen ? 0 : v % 10 == 0 || teen ? 2 : 1;
    }
    const auto longest = [](const auto& pieces) {
        std::size_t most = 0;
        for (const Piece& p : pieces)
            most = std::max(most, p.size());
        return most;
    };
    const std::size_t group =
        longest(g->hundreds) + std::max(longest(g->lastTwo[0]), longest(g->lastTwo[1]));
    for (std::size_t groups = 1; groups <= kMaxGroups; ++groups)
        g->room[groups] =
            static_cast<std::uint16_t>(g->room[groups - 1] + group + longest(g->scale[groups - 1]));
    return g;
}

// Built on the first conversion of digits, not at start-up.
[[gnu::always_inline]] inline const GroupTexts& groupTexts()
{
    static const std::unique_ptr<const GroupTexts> texts = makeGroupTexts();
    return *texts;
}

// The three bytes from `group` on, each xor-ed with '0', the first in the low byte:
// the digits become 0 to 9, any other byte something else. They are read as one
// 32-bit number starting at the byte before, so `group` must not be the first byte.
[[gnu::always_inline]] inline std::uint32_t groupBits(const char* group)
{
    std::uint32_t w;
    std::memcpy(&w, group - 1, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return (w >> 8) ^ 0x303030u;
}

// Whether a byte of groupBits() is not a digit: a byte above 9 reaches bit 7 when
// 0x76 is added; one with bit 7 set has it already, and only such a byte can carry
// into the next. The digits are checked as they are read, in one pass.
[[gnu::always_inline]] inline bool notDigits(std::uint32_t bits)
{
    return (((bits + 0x767676u) | bits) & 0x808080u) != 0;
}

// The value of an ASCII digit.
[[gnu::always_inline]] inline std::size_t digit(char c)
{
    return static_cast<std::size_t>(static_cast<unsigned char>(c) - unsigned{'0'});
}

// Writes the words of the digits `s`, without leading zeros, into `out`, and the
// denominator's words after them in a fraction of `places` digits; returns the end
// of the words, or nullptr when `s` is not all digits. `out` has room for
// room[groups] + kSlack bytes, and kDenominatorRoom more in a fraction.
[[gnu::always_inline]] inline char* writeGroups(char* out, std::string_view s, std::size_t places,
                                                bool fraction, const GroupTexts& texts)
{
    const std::size_t groups = (s.size() + 2) / 3;
    // The first group has 1 to 3 digits and its words start with a capital. It is
    // read as three digits with '0' in front of a shorter one.
    const std::size_t pad = groups * 3 - s.size();
    const std::array<char, 4> first{'0', pad == 0 ? s[0] : '0', pad < 2 ? s[1 - pad] : '0',
                                    s[2 - pad]};
    std::uint32_t bits = groupBits(first.data() + 1);
    if (notDigits(bits)) return nullptr;
    std::size_t h = digit(first[1]);
    std::size_t lastTwo = digit(first[2]) * 10 + digit(first[3]);
    // With hundreds, they take the capital; without, the empty hundredsFirst[0] is
    // written and the last two digits take it.
    out = put(out, texts.hundredsFirst[h]);
    char* lastTwoAt = out;
    out = put(out, (h ? texts.lastTwo : texts.lastTwoFirst)[0][lastTwo]);
    // Each group's scale word is written before the next group, so that the last
    // group, whose scale word is empty, writes none.
    const char* next = s.data() + 3 - pad;
    for (auto scale = texts.scale.begin() + (groups - 1); scale != texts.scale.begin(); next += 3) {
        out = put(out, (*scale)[bits == 0 ? kNoScaleWord : texts.scaleForm[lastTwo]]);
        --scale;
        bits = groupBits(next);
        if (notDigits(bits)) return nullptr;
        h = digit(next[0]);
        lastTwo = digit(next[1]) * 10 + digit(next[2]);
        out = put(out, texts.hundreds[h]);
        lastTwoAt = out;
        out = put(out, texts.lastTwo[0][lastTwo]);
    }
    if (!fraction) return out;
    // The units of a fraction's last group count its parts, which are feminine.
    out = put(lastTwoAt, (groups == 1 && h == 0 ? texts.lastTwoFirst : texts.lastTwo)[1][lastTwo]);
    const Denominator d = denominator(places, static_cast<int>(lastTwo));
    if (d.ordinal.empty()) return out;
    out = std::copy(d.power.begin(), d.power.end(), out);
    *out++ = ' ';
    return std::copy(d.ordinal.begin(), d.ordinal.end(), out);
}

// Gives `words` a buffer of `room` bytes, lets `write` fill it and keeps as many
// bytes as it returns. Without resize_and_overwrite (C++23) the buffer is cleared
// first, which costs about as much as copying the words.
template <typename Write> void overwrite(std::string& words, std::size_t room, Write write)
{
#if defined(__cpp_lib_string_resize_and_overwrite)
    words.resize_and_overwrite(room, [&](char* buffer, std::size_t) { return write(buffer); });
#else
    words.resize(room);
    words.resize(write(words.data()));
#endif
}

// The words of a number of two or more groups, written straight into the result.
// A function of its own that returns one named string, built where the caller
// wants it, and one lambda called from one place, inlined: a lambda shared with
// the short road was not, and that cost a quarter of the time.
std::string longWords(const Normalised& n, std::size_t groups, bool fraction,
                      const GroupTexts& texts)
{
    std::string words;
    bool allDigits = true;
    overwrite(words, texts.room[groups] + kSlack + (fraction ? kDenominatorRoom : 0),
              [&](char* buffer) -> std::size_t {
                  const char* end = writeGroups(buffer, n.NEILUTE, n.ILGIS, fraction, texts);
                  allDigits = end != nullptr;
                  return allDigits ? static_cast<std::size_t>(end - buffer) : 0;
              });
    if (!allDigits) words = walkWords(n, fraction ? Mode::Fraction : Mode::Integer);
    return words;
}

} // namespace detail

// A string of digits is written a group at a time, straight into the result, made
// beforehand with room for the longest words of so many groups: summing the
// pieces' sizes first, or writing them elsewhere and copying them, cost more than
// the writing. Anything else takes the walk, which reports where it fails.
std::string keistiiteksta(std::string_view digits, Mode mode)
{
    if (digits.empty()) return {};
    const detail::Normalised n = detail::normalise(digits, mode);
    const detail::GroupTexts& texts = detail::groupTexts();
    const bool fraction = mode == Mode::Fraction;
    const std::size_t groups = (n.NEILUTE.size() + 2) / 3;
    if (groups == 1) {
        // A number of one group is written on the stack and copied, so that words of
        // up to 15 bytes take the string's own buffer, unallocated.
        std::array<char, 2 * sizeof(detail::Piece) + detail::kSlack + detail::kDenominatorRoom>
            buffer;
        const char* end = detail::writeGroups(buffer.data(), n.NEILUTE, n.ILGIS, fraction, texts);
        if (!end) return detail::walkWords(n, mode);
        return std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }
    return detail::longWords(n, groups, fraction, texts);
}

std::string detail::keistiiteksta_walk(std::string_view digits, Mode mode)
{
    if (digits.empty()) return {};
    return walkWords(normalise(digits, mode), mode);
}

} // namespace dervolis::convert

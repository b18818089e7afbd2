// SPDX-License-Identifier: MIT
#include "convert/to_words.h"

#include "lexicon/lexicon.h"

#include <algorithm>
#include <array>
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
            throw ConversionError(quoteForMessage(text) + " is not a number",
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
void appendDenominator(std::string& out, std::size_t places, int v)
{
    const int last = v % 10;
    if (last == 0) return;
    // 0: nominative singular, 1: nominative plural, 2: genitive plural.
    const int form = (v >= 11 && v <= 19) ? 2 : (last == 1 ? 0 : 1);
    const lexicon::Tables& lower = lexicon::lowered();
    if (places <= 2) {
        out += ' ';
        out += lower.T10[3 * places - 2 + static_cast<std::size_t>(form)];
        return;
    }
    const std::size_t k = places / 3;
    switch (places % 3) {
    case 1:
        out += " dešimt";
        break;
    case 2:
        out += " šimtas";
        break;
    default:
        break;
    }
    out += ' ';
    out += form == 0 ? lower.T5[k] : form == 1 ? lower.T8[k] : lower.T9[k];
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

// A piece of text kept in a slot of fixed room. Appending it copies the whole
// slot, a copy of constant size that compiles to a few vector moves, and then
// advances by the piece's own size; a call that copies a measured number of bytes
// costs more than the copy itself for pieces this short. The buffer written into
// keeps a slot's room of slack past the last piece.
template <std::size_t Room> struct Slot {
    std::array<char, Room> text{};
    std::size_t size = 0;
};

template <std::size_t Room> Slot<Room> makeSlot(std::string_view piece)
{
    if (piece.size() > Room) throw std::logic_error("a word piece does not fit its slot");
    Slot<Room> slot;
    std::copy(piece.begin(), piece.end(), slot.text.begin());
    slot.size = piece.size();
    return slot;
}

template <std::size_t Room> char* put(char* out, const Slot<Room>& slot)
{
    std::memcpy(out, slot.text.data(), Room);
    return out + slot.size;
}

// The longest piece of a group is " aštuoniasdešimt aštuonios" (29 bytes), the
// longest scale word with its space 27 bytes.
constexpr std::size_t kPieceRoom = 32;
constexpr std::size_t kScaleRoom = 32;

// The words of a group in two pieces, its hundreds and its last two digits, and the
// scale words, built once: what the walk writes for a group, so that a string of
// digits needs two lookups per group. Split so, the tables take a few kilobytes and
// stay in the core's nearest cache.
struct GroupTexts {
    // [hundreds digit]: " du šimtai" lowercased, empty for 0.
    std::array<Slot<kPieceRoom>, 10> hundreds;
    // [hundreds digit]: the same as the first words of the number, "Du šimtai".
    std::array<Slot<kPieceRoom>, 10> hundredsFirst;
    // [feminine units][last two digits]: " dvidešimt vienas" lowercased, empty for 00.
    std::array<std::array<Slot<kPieceRoom>, 100>, 2> lastTwo;
    // [feminine units][last two digits]: the same as the first words, "Dvidešimt vienas".
    std::array<std::array<Slot<kPieceRoom>, 100>, 2> lastTwoFirst;
    // [form][k]: " " and scale word k; form 0 nominative singular (T), 1 nominative
    // plural (T6), 2 genitive plural (T7).
    std::array<std::array<Slot<kScaleRoom>, lexicon::TARR + 1>, 3> scale;
    // [last two digits of a group]: the form of the scale word after it; nominative
    // singular after ..1 (not 11), genitive plural after ..0 and 11..19, nominative
    // plural otherwise.
    std::array<std::uint8_t, 100> scaleForm{};
};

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
        g->hundreds[h] = makeSlot<kPieceRoom>(later);
        g->hundredsFirst[h] = makeSlot<kPieceRoom>(first);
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
            g->lastTwo[feminine][v] = makeSlot<kPieceRoom>(later);
            g->lastTwoFirst[feminine][v] = makeSlot<kPieceRoom>(first);
        }
    }
    for (std::size_t k = 1; k <= lexicon::TARR; ++k) {
        g->scale[0][k] = makeSlot<kScaleRoom>(" " + lower.T[k]);
        g->scale[1][k] = makeSlot<kScaleRoom>(" " + lower.T6[k]);
        g->scale[2][k] = makeSlot<kScaleRoom>(" " + lower.T7[k]);
    }
    for (std::size_t v = 0; v < 100; ++v) {
        const bool teen = v >= 11 && v <= 19;
        g->scaleForm[v] = v % 10 == 1 && !teen ? 0 : v % 10 == 0 || teen ? 2 : 1;
    }
    return g;
}

// Built on the first conversion of digits, not at start-up.
[[gnu::always_inline]] inline const GroupTexts& groupTexts()
{
    static const std::unique_ptr<const GroupTexts> texts = makeGroupTexts();
    return *texts;
}

// Whether every byte is an ASCII digit, eight bytes at a time.
bool allDigits(std::string_view s)
{
    constexpr std::uint64_t kEachByte = 0x0101010101010101u;
    const auto nonDigit = [](std::uint64_t x) {
        const std::uint64_t t = x ^ (0x30 * kEachByte); // digits become 0..9
        // A byte above 9 reaches bit 7 when 0x76 is added; one with bit 7 set has it
        // already, and only such a byte can carry into the next.
        return ((t + 0x76 * kEachByte) | t) & (0x80 * kEachByte);
    };
    if (s.size() < 8)
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::uint64_t x;
    for (std::size_t i = 0; i + 8 < s.size(); i += 8) {
        std::memcpy(&x, s.data() + i, 8);
        if (nonDigit(x)) return false;
    }
    std::memcpy(&x, s.data() + s.size() - 8, 8); // the last eight, overlapping
    return nonDigit(x) == 0;
}

// The value of the digit at `digit`, an ASCII digit.
std::size_t digitAt(const char* digit)
{
    return static_cast<std::size_t>(*digit - '0');
}

// The words of ASCII digits without leading zeros, one group at a time, written
// into a buffer on the stack and copied once into the result.
std::string groupWords(const Normalised& n, Mode mode)
{
    const std::string_view s = n.NEILUTE;
    const GroupTexts& texts = groupTexts();
    const bool fraction = mode == Mode::Fraction;
    const std::size_t groups = (s.size() + 2) / 3;
    // Room for every piece of the longest number copied whole.
    std::array<char, (kMaxIntegerDigits + 2) / 3 * (2 * kPieceRoom + kScaleRoom)> buffer;
    char* out = buffer.data();

    // The first group has 1 to 3 digits and its words start with a capital. It is
    // never 000, as no leading zero is left; "0" alone is the number zero.
    const char* digit = s.data();
    const std::size_t width = s.size() - (groups - 1) * 3;
    std::size_t h = width == 3 ? digitAt(digit++) : 0;
    std::size_t lastTwo = width >= 2 ? digitAt(digit) * 10 + digitAt(digit + 1) : digitAt(digit);
    digit += width >= 2 ? 2 : 1;
    if (h == 0 && lastTwo == 0) return lexicon::tables().T2[0];
    const bool feminineFirst = fraction && groups == 1;
    if (h) {
        out = put(out, texts.hundredsFirst[h]);
        out = put(out, texts.lastTwo[feminineFirst][lastTwo]);
    } else {
        out = put(out, texts.lastTwoFirst[feminineFirst][lastTwo]);
    }

    for (std::size_t k = groups - 1;; --k) {
        if (k > 0 && (h | lastTwo) != 0) out = put(out, texts.scale[texts.scaleForm[lastTwo]][k]);
        if (k == 0) break;
        h = digitAt(digit);
        lastTwo = digitAt(digit + 1) * 10 + digitAt(digit + 2);
        digit += 3;
        out = put(out, texts.hundreds[h]);
        out = put(out, texts.lastTwo[fraction && k == 1][lastTwo]);
    }

    const auto size = static_cast<std::size_t>(out - buffer.data());
    if (!fraction) return std::string(buffer.data(), size);
    std::string words;
    words.reserve(size + 64); // the denominator's words follow
    words.assign(buffer.data(), size);
    appendFractionDenominator(words, n);
    return words;
}

} // namespace detail

std::string keistiiteksta(std::string_view digits, Mode mode)
{
    if (digits.empty()) return {};
    const detail::Normalised n = detail::normalise(digits, mode);
    // A text that is not all digits takes the walk, which reports where it fails.
    if (detail::allDigits(n.NEILUTE)) return detail::groupWords(n, mode);
    return detail::walkWords(n, mode);
}

std::string detail::keistiiteksta_walk(std::string_view digits, Mode mode)
{
    if (digits.empty()) return {};
    return walkWords(normalise(digits, mode), mode);
}

} // namespace dervolis::convert

#include "convert/to_words.h"

#include "lexicon/lexicon.h"

#include <algorithm>
#include <array>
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
        if (c < '0' || c > '9') throw ConversionError(quoteForMessage(text) + " is not a number");
        value = value * 10 + (c - '0');
    }
    if (text.empty()) throw ConversionError("\"\" is not a number");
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

Normalised normalise(std::string_view digits, Mode mode)
{
    Normalised n{digits, 0};
    if (mode == Mode::Fraction) {
        n.NEILUTE = dropTrailingZeros(n.NEILUTE);
        n.ILGIS = n.NEILUTE.size();
        if (n.ILGIS > kMaxFractionDigits) throw ConversionError(tooLong(n.ILGIS, mode));
    }
    n.NEILUTE = dropLeadingZeros(n.NEILUTE);
    if (mode == Mode::Integer && n.NEILUTE.size() > kMaxIntegerDigits)
        throw ConversionError(tooLong(n.NEILUTE.size(), mode));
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

// The words of every three-digit group value, built once: what the walk writes
// for a group, so that a string of digits needs one lookup per group.
struct GroupTexts {
    // [feminine units][value]: " word word ..." lowercased, "" for 000.
    std::array<std::array<std::string, 1000>, 2> later;
    // [feminine units][value]: the same as the first words of the number.
    std::array<std::array<std::string, 1000>, 2> first;
    std::size_t longest = 0;
};

const GroupTexts& groupTexts()
{
    static const GroupTexts texts = [] {
        GroupTexts g;
        const Tables& stored = lexicon::tables();
        const Tables& lower = lexicon::lowered();
        for (int feminine = 0; feminine < 2; ++feminine) {
            for (std::size_t v = 0; v < 1000; ++v) {
                const std::size_t h = v / 100, t = v / 10 % 10, u = v % 10;
                std::vector<std::pair<const std::string*, const std::string*>> words;
                if (h) {
                    words.emplace_back(&stored.T2[h], &lower.T2[h]);
                    words.emplace_back(h == 1 ? &stored.T[0] : &stored.T6[0],
                                       h == 1 ? &lower.T[0] : &lower.T6[0]);
                }
                if (t == 1) {
                    words.emplace_back(&stored.T2[10 + u], &lower.T2[10 + u]);
                } else {
                    if (t) words.emplace_back(&stored.T3[t], &lower.T3[t]);
                    if (u && feminine) words.emplace_back(&stored.T4[u], &lower.T4[u]);
                    if (u && !feminine) words.emplace_back(&stored.T2[u], &lower.T2[u]);
                }
                std::string& later = g.later[feminine][v];
                std::string& first = g.first[feminine][v];
                for (std::size_t w = 0; w < words.size(); ++w) {
                    later += ' ';
                    later += *words[w].second;
                    if (w > 0) first += ' ';
                    first += w == 0 ? *words[w].first : *words[w].second;
                }
                g.longest = std::max(g.longest, later.size());
            }
        }
        return g;
    }();
    return texts;
}

// The words of a string of ASCII digits without leading zeros: one group at a time.
std::string groupWords(const Normalised& n, Mode mode)
{
    const std::string_view s = n.NEILUTE;
    if (s == "0") return lexicon::tables().T2[0];
    const GroupTexts& texts = groupTexts();
    const Tables& lower = lexicon::lowered();
    const std::size_t groups = (s.size() + 2) / 3;
    std::string out;
    out.reserve(groups * (texts.longest + 32) + 48);
    std::size_t pos = 0;
    std::size_t width = s.size() - (groups - 1) * 3; // the leftmost group has 1 to 3 digits
    for (std::size_t k = groups; k-- > 0;) {
        std::size_t v = 0;
        for (std::size_t i = 0; i < width; ++i)
            v = v * 10 + static_cast<std::size_t>(s[pos + i] - '0');
        pos += width;
        width = 3;
        const bool feminine = mode == Mode::Fraction && k == 0;
        out += (out.empty() ? texts.first : texts.later)[feminine][v];
        if (k == 0 || v == 0) continue;
        // Scale word: nominative singular after ..1 (not 11), genitive plural after
        // ..0 and 11..19, nominative plural otherwise.
        const std::size_t lastTwo = v % 100;
        out += ' ';
        if (lastTwo % 10 == 1 && lastTwo != 11)
            out += lower.T[k];
        else if (lastTwo % 10 == 0 || (lastTwo >= 11 && lastTwo <= 19))
            out += lower.T7[k];
        else
            out += lower.T6[k];
    }
    if (mode == Mode::Fraction) appendFractionDenominator(out, n);
    return out;
}

bool allDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace detail

std::string keistiiteksta(std::string_view digits, Mode mode)
{
    if (digits.empty()) return {};
    const detail::Normalised n = detail::normalise(digits, mode);
    return detail::allDigits(n.NEILUTE) ? detail::groupWords(n, mode) : detail::walkWords(n, mode);
}

std::string detail::keistiiteksta_walk(std::string_view digits, Mode mode)
{
    if (digits.empty()) return {};
    return walkWords(normalise(digits, mode), mode);
}

} // namespace dervolis::convert

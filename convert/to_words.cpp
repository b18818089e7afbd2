#include "convert/to_words.h"

#include "lexicon/lexicon.h"

#include <string>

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

} // namespace detail

std::string keistiiteksta(std::string_view digits, Mode mode)
{
    if (digits.empty()) return {};
    std::string_view NEILUTE = digits;
    std::size_t ILGIS = 0;
    if (mode == Mode::Fraction) {
        NEILUTE = detail::dropTrailingZeros(NEILUTE);
        ILGIS = NEILUTE.size();
        if (ILGIS > kMaxFractionDigits) throw ConversionError(detail::tooLong(ILGIS, mode));
    }
    NEILUTE = detail::dropLeadingZeros(NEILUTE);
    if (mode == Mode::Integer && NEILUTE.size() > kMaxIntegerDigits)
        throw ConversionError(detail::tooLong(NEILUTE.size(), mode));

    bool zero = false;
    std::string REILUTE = detail::Walk(NEILUTE, mode).run(zero);
    if (mode == Mode::Fraction && !zero) {
        const std::string_view lastTwo =
            NEILUTE.size() >= 2 ? NEILUTE.substr(NEILUTE.size() - 2) : NEILUTE;
        detail::appendDenominator(REILUTE, ILGIS, detail::readNumber(lastTwo));
    }
    return REILUTE;
}

} // namespace dervolis::convert

// SPDX-License-Identifier: MIT
#include "running_text/write.h"

#include "inflection/digit_ordinal.h"
#include "inflection/form.h"
#include "inflection/reading.h"
#include "lexicon/lexicon.h"
#include "numbers/message.h"
#include "numbers/words.h"
#include "running_text/runs.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>

namespace dervolis::running_text {
namespace detail {
namespace {

using inflection::Form;
using inflection::Kind;

/// The most words read as one number: a number of 186 digits said in full takes fewer.
constexpr std::size_t kMaxNumberWords = 400;
/// The most digits of a number (as the readers take them).
constexpr std::size_t kMaxDigits = 186;

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

/// The numbers of a line that a thread's first allocation makes room for.
constexpr std::size_t kNumbersAtOnce = 8;

/// Appends digits to `out`, grouped by three from the right with a no-break space when
/// `group` is set and they are five or more.
void appendDigits(std::string& out, std::string_view digits, bool group)
{
    if (!group || digits.size() < 5) {
        out.append(digits);
        return;
    }
    const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits.substr(0, head));
    for (std::size_t at = head; at < digits.size(); at += 3) {
        out.append(kNoBreakSpace);
        out.append(digits.substr(at, 3));
    }
}

/// Why words stay words.
constexpr std::string_view kManyWhy =
    "a plural scale word with no number before it means many: it stays a word";
constexpr std::string_view kLoneOneWhy =
    "a lone one is as often a pronoun or an adverb: it stays a word (--all writes it)";

/// Words after which a lone ordinal is an adverb and stays a word: antra vertus (on the
/// other hand), trečia vertus.
constexpr std::string_view kAdverbAfter[] = {"vertus"};
constexpr std::string_view kAdverbWhy =
    "a lone ordinal before \"vertus\" is an adverb (antra vertus): it stays a word";

/// Whether the word after byte `end` of `text` (past blanks) is `word`, in any letter case.
bool wordFollows(std::string_view text, std::size_t end, std::string_view word)
{
    while (end < text.size() && static_cast<unsigned char>(text[end]) <= 0x20)
        ++end;
    if (text.size() - end < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((text[end + i] | 0x20) != word[i]) return false;
    const std::size_t after = end + word.size();
    if (after == text.size()) return true;
    const auto next = static_cast<unsigned char>(text[after]);
    return next < 0x80 && !std::isalnum(next);
}

/// What a number found is.
enum class Shape : std::uint8_t {
    Integer,  ///< a cardinal, plural-only or collective numeral: 20
    Ordinal,  ///< 3-iąją
    Decimal,  ///< trys sveiki keturiolika šimtųjų: 3,14
    Fraction, ///< dvi trečiosios: 2/3
    Halves,   ///< pusantro, du su puse: 1,5, 2,5
    Many,     ///< a plural scale word alone: tūkstančiai žmonių
};

/// A number of a run: its words [first, last), what it is and its digits.
struct Number {
    std::size_t first = 0;
    std::size_t last = 0;
    Shape shape = Shape::Integer;
    std::string digits;         ///< "20", "3,14", "2/3", "1,5"; the integer's alone for an ordinal
    inflection::FormBits forms; ///< an integer's or ordinal's
    std::vector<Form> decimalForms; ///< a decimal's
    numbers::CaseSet cases;         ///< a fraction's
    bool roundApart = false;        ///< a fraction whose words are also a round ordinal apart
};

bool isOrdinal(const inflection::FormBits& forms)
{
    return !forms.empty() && !forms.any([](const Form& f) { return f.kind != Kind::Ordinal; });
}

/// Whether an ordinal's digits are the fraction's numerator times its denominator, a round
/// 100, 1000, ...: the words of both are the same (trys šimtosios: 300th or 3/100).
bool isRoundApart(std::string_view ordinal, const numbers::CommonFraction& fraction)
{
    const std::string& d = fraction.denominator;
    return d.size() >= 3 && d[0] == '1' && d.find_first_not_of('0', 1) == std::string::npos &&
           ordinal.size() == fraction.numerator.size() + d.size() - 1 &&
           ordinal.starts_with(fraction.numerator) &&
           ordinal.find_first_not_of('0', fraction.numerator.size()) == std::string_view::npos;
}

/// Whether the forms hold one a fraction's denominator has: a feminine definite ordinal.
bool mayBeDenominator(const inflection::FormBits& forms)
{
    return forms.any([](const Form& f) {
        return f.kind == Kind::Ordinal && f.gender == inflection::Gender::Feminine && f.definite;
    });
}

/// Whether the number that `digits` begin with ("3,14", "2/3", "1,5", "20") is below `min`,
/// by the whole part of its magnitude.
bool below(std::string_view digits, unsigned min)
{
    if (min == 0) return false;
    const auto valueOf = [](std::string_view d) -> std::uint64_t {
        d.remove_prefix(std::min(d.find_first_not_of('0'), d.size()));
        if (d.size() > 19) return UINT64_MAX;
        std::uint64_t v = 0;
        for (const char c : d) {
            const std::uint64_t next = v * 10 + static_cast<std::uint64_t>(c - '0');
            if (next < v) return UINT64_MAX;
            v = next;
        }
        return v;
    };
    const std::size_t slash = digits.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view top = digits.substr(0, slash);
        const std::string_view bottom = digits.substr(slash + 1);
        const std::uint64_t b = valueOf(bottom);
        if (b == UINT64_MAX) { // a denominator of 20 digits or more: compare by length
            return top.size() < bottom.size() + 9 &&
                   (top.size() <= bottom.size() ||
                    valueOf(top.substr(0, top.size() - bottom.size())) < min);
        }
        const std::uint64_t t = valueOf(top);
        return t != UINT64_MAX && b != 0 && t / b < min;
    }
    return valueOf(digits.substr(0, std::min(digits.find(','), digits.size()))) < min;
}

/// Whether lexicon::lowercase() leaves a word as it is, by a check that most words pass:
/// ASCII without capitals, and the small letters ą č ė ę į š ū ų ž.
bool isLowercase(std::string_view word)
{
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto b = static_cast<unsigned char>(word[i]);
        if (b < 0x80) {
            if (b >= 'A' && b <= 'Z') return false;
            continue;
        }
        if (i + 1 == word.size()) return false;
        const auto c = static_cast<unsigned char>(word[++i]);
        const bool small =
            (b == 0xC4 && (c == 0x85 || c == 0x8D || c == 0x97 || c == 0x99 || c == 0xAF)) ||
            (b == 0xC5 && (c == 0xA1 || c == 0xAB || c == 0xB3 || c == 0xBE));
        if (!small) return false;
    }
    return true;
}

/// The ordinal of `digits` with the ending of the form its last word is typed in: the
/// first of the forms whose last word ends the typed one letter for letter (aštuntu is
/// instrumental, though typed without marks it may be aštuntų), else the first whose last
/// word the typed one spells, else the first ordinal form.
std::string withEnding(const std::string& digits, const inflection::FormBits& forms,
                       std::string_view typedLast)
{
    const Form* chosen = nullptr;
    const Form* spelled = nullptr;
    std::string lowered;
    const std::string_view typed = isLowercase(typedLast)
                                       ? typedLast
                                       : std::string_view(lowered = lexicon::lowercase(typedLast));
    forms.any([&](const Form& f) {
        if (f.kind != Kind::Ordinal) return false;
        if (!chosen) chosen = &f;
        const std::string_view word = inflection::ordinalLastWord(digits, f);
        if (std::string_view(typed).ends_with(word)) { // devyniašimtąja ends with šimtąja
            spelled = &f;
            return true;
        }
        if (!spelled && inflection::spells(typedLast, word)) spelled = &f;
        return false;
    });
    return digits + '-' + inflection::ordinalEnding(digits, spelled ? *spelled : *chosen);
}

/// Where what is found goes: into the text written anew, or into a list.
class Output {
public:
    Output(std::string_view text, std::string* written, std::vector<Found>* found)
        : text_(text), written_(written), found_(found)
    {
    }
    bool explains() const { return found_ != nullptr; }
    void put(std::size_t begin, std::size_t end, std::string_view result, std::string_view why)
    {
        if (found_) {
            found_->push_back({begin, end, std::string(result), std::string(why)});
            return;
        }
        if (result == text_.substr(begin, end - begin)) return;
        written_->append(text_.substr(copied_, begin - copied_));
        written_->append(result);
        copied_ = end;
    }
    void finish()
    {
        if (written_) written_->append(text_.substr(copied_));
    }

private:
    std::string_view text_;
    std::string* written_;
    std::vector<Found>* found_;
    std::size_t copied_ = 0;
};

/// Reads the runs of a text and puts what each number becomes.
class Writer final : public RunSink {
public:
    Writer(std::string_view text, const WriteOptions& options, Output& output)
        : text_(text), options_(options), output_(output)
    {
    }
    ~Writer()
    {
        if (!borrowed_) return;
        numbers_.clear();
        numbers_.swap(tNumbers);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void run(std::span<const RunWord> words) override
    {
        words_ = words;
        if (!borrowed_) { // the room of the thread's last line with numbers
            numbers_.swap(tNumbers);
            borrowed_ = true;
        }
        numbers_.clear();
        numbers_.reserve(kNumbersAtOnce); // once for each thread
        try {
            findNumbers();
            putNumbers();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            // Words that a reader cannot take stay as they are; a reader refuses by
            // throwing, and text is never refused.
        }
    }

private:
    /// The room for numbers that a thread's writers hand on from line to line.
    static thread_local std::vector<Number> tNumbers;

    /// The words [first, last) as the readers take them: one space between words, which
    /// the text may have parted by tabs or several blanks.
    std::string_view span(std::size_t first, std::size_t last)
    {
        // Most text parts its words by one space: the words are read where they stand.
        std::size_t parted = first + 1;
        while (parted < last && words_[parted].begin == words_[parted - 1].end + 1 &&
               text_[words_[parted - 1].end] == ' ')
            ++parted;
        if (parted >= last)
            return text_.substr(words_[first].begin, words_[last - 1].end - words_[first].begin);
        joined_.clear();
        for (std::size_t i = first; i < last; ++i) {
            if (i > first) joined_ += ' ';
            joined_.append(text_.substr(words_[i].begin, words_[i].end - words_[i].begin));
        }
        return joined_;
    }

    /// The word among [first, last) that byte `at` of span(first, last) falls in.
    std::size_t wordAt(std::size_t first, std::size_t last, std::size_t at) const
    {
        std::size_t x = first;
        for (std::size_t end = words_[x].end - words_[x].begin; x + 1 < last && end <= at;) {
            ++x;
            end += 1 + words_[x].end - words_[x].begin;
        }
        return x;
    }

    /// The numbers of the run, left to right: each stretch of numerals split into numbers,
    /// and the halves words.
    void findNumbers()
    {
        const std::size_t n = words_.size();
        for (std::size_t i = 0; i < n;) {
            const std::uint16_t kinds = words_[i].kinds;
            if ((kinds & kHalves) && !(kinds & kNumeral)) {
                numbers_.push_back(
                    {i, i + 1, Shape::Halves, std::to_string(words_[i].whole) + ",5", {}, {}, {}});
                ++i;
                continue;
            }
            if (!(kinds & kNumeral)) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < n && (words_[end].kinds & kNumeral))
                ++end;
            const std::size_t mark = numbers_.size();
            splitStretch(i, end);
            std::reverse(numbers_.begin() + static_cast<std::ptrdiff_t>(mark), numbers_.end());
            i = end;
        }
    }

    /// Splits numerals [a, b) into numbers from the right: the longest run of words that
    /// ends the stretch and reads as one number, then the same to its left. Where the
    /// reader refuses a word, the next try starts after it.
    void splitStretch(std::size_t a, std::size_t b)
    {
        std::size_t j = b;
        while (j > a) {
            std::size_t s = j - a > kMaxNumberWords ? j - kMaxNumberWords : a;
            for (;;) {
                convert::Reading read = inflection::readIntegerForms(span(s, j), forms_);
                const bool read_ = !read.digits.empty() && read.digits.size() <= kMaxDigits;
                // A plural šimtas or scale word with no number before it means many. Its key
                // without marks is also a singular's (šimtų, šimtu): the reader tells them
                // apart, and it refuses a plural one before other number words.
                const bool plural = (words_[s].kinds & kPluralNoun) &&
                                    (!read_ || (s + 1 == j && isOrdinal(forms_)));
                if (read_ && !plural) {
                    const Shape shape = isOrdinal(forms_) ? Shape::Ordinal : Shape::Integer;
                    numbers_.push_back({s, j, shape, std::move(read.digits), forms_, {}, {}});
                    j = s;
                    break;
                }
                if (s + 1 == j) { // one word that is no number, or a plural scale word
                    if (plural) numbers_.push_back({s, j, Shape::Many, {}, {}, {}, {}});
                    --j;
                    break;
                }
                std::size_t next = s + 1;
                if (!read_ && !plural) {
                    const std::size_t x = wordAt(s, j, read.word.begin);
                    if (x + 1 < j && x > s) next = x + 1;
                }
                s = next;
            }
        }
    }

    /// Whether number k + 1 follows number k with no word between them.
    bool adjacent(std::size_t k) const
    {
        return k + 1 < numbers_.size() && numbers_[k + 1].first == numbers_[k].last &&
               (numbers_[k + 1].shape == Shape::Integer || numbers_[k + 1].shape == Shape::Ordinal);
    }

    /// Joins number k with the numbers after it into a decimal, a fraction or a number
    /// and a half where the words make one; returns the numbers it took.
    std::size_t join(std::size_t k)
    {
        Number& number = numbers_[k];
        if (number.shape != Shape::Integer && number.shape != Shape::Ordinal) return 0;
        const std::size_t n = words_.size();
        // A decimal: the integer, sveiki (ir), the fraction of one or two numbers.
        if (number.last < n && (words_[number.last].kinds & kWhole)) {
            std::size_t m = number.last + 1;
            if (m < n && (words_[m].kinds & kAnd)) ++m;
            if (k + 1 < numbers_.size() && numbers_[k + 1].first == m) {
                for (const std::size_t take : {std::size_t{2}, std::size_t{1}}) {
                    if (take == 2 && !adjacent(k + 1)) continue;
                    const std::size_t last = numbers_[k + take].last;
                    try {
                        numbers::FormsRead read =
                            numbers::readNumberForms(span(number.first, last));
                        number = {
                            number.first,          last, Shape::Decimal, std::move(read.digits), {},
                            std::move(read.forms), {}};
                        return take;
                    } catch (const numbers::NumberError&) {
                    }
                }
            }
        }
        // A round ordinal apart from a one-word multiplier (trys šimtosios) is the fraction
        // 3/100: the ordinal 300 is written joined (trišimtosios), and speech says
        // hundredths so. A longer multiplier is written apart (devyni šimtai aštuoniolika
        // tūkstantųjų: 918 000th). Its digits end in two zeros at least, as the words of a
        // denominator of 100 or more do; no others are read again.
        if (number.shape == Shape::Ordinal && number.last - number.first == 2 &&
            number.digits.ends_with("00"))
            if (const auto fraction = numbers::readCommonFraction(span(number.first, number.last));
                fraction && isRoundApart(number.digits, *fraction)) {
                number = {number.first,
                          number.last,
                          Shape::Fraction,
                          fraction->numerator + '/' + fraction->denominator,
                          {},
                          {},
                          fraction->cases,
                          true};
                return 0;
            }
        // A common fraction: a feminine cardinal and an ordinal after it.
        if (adjacent(k) && mayBeDenominator(numbers_[k + 1].forms) &&
            numbers::cardinalCases(number.forms.list(), inflection::Gender::Feminine).any()) {
            const std::size_t last = numbers_[k + 1].last;
            if (const auto fraction = numbers::readCommonFraction(span(number.first, last))) {
                number = {number.first,
                          last,
                          Shape::Fraction,
                          fraction->numerator + '/' + fraction->denominator,
                          {},
                          {},
                          fraction->cases};
                return 1;
            }
        }
        // A number and a half: du su puse.
        if (number.shape == Shape::Integer && number.last + 1 < n &&
            (words_[number.last].kinds & kWith) && (words_[number.last + 1].kinds & kHalf)) {
            number.last += 2;
            number.shape = Shape::Halves;
            number.digits += ",5";
        }
        return 0;
    }

    void putNumbers()
    {
        for (std::size_t k = 0; k < numbers_.size(); ++k) {
            const std::size_t taken = join(k);
            put(numbers_[k]);
            k += taken;
        }
    }

    /// What a number becomes, and why.
    void put(const Number& number)
    {
        const std::size_t end = words_[number.last - 1].end;
        const std::size_t first = words_[number.first].begin;
        if (number.shape == Shape::Many) {
            output_.put(first, end, text_.substr(first, end - first), kManyWhy);
            return;
        }
        // A sign before it: minus penki laipsniai. An ordinal has none.
        const bool negative = number.first > 0 && (words_[number.first - 1].kinds & kMinus) &&
                              number.shape != Shape::Ordinal;
        const std::size_t begin = negative ? words_[number.first - 1].begin : first;
        const std::string_view written = text_.substr(begin, end - begin);
        const bool single = number.last - number.first == 1;
        if (!options_.all && !negative && single && number.digits == "1" &&
            (number.shape == Shape::Integer || number.shape == Shape::Ordinal)) {
            output_.put(begin, end, written, kLoneOneWhy);
            return;
        }
        if (single && number.shape == Shape::Ordinal && !negative &&
            std::any_of(std::begin(kAdverbAfter), std::end(kAdverbAfter),
                        [&](std::string_view w) { return wordFollows(text_, end, w); })) {
            output_.put(begin, end, written, kAdverbWhy);
            return;
        }
        if (below(number.digits, options_.min)) {
            output_.put(begin, end, written,
                        output_.explains()
                            ? "below --min " + std::to_string(options_.min) + ": it stays words"
                            : std::string());
            return;
        }
        std::string result;
        const bool zero = number.digits.find_first_not_of("0,/") == std::string::npos ||
                          number.digits.starts_with("0/");
        if (negative && !zero) result += '-';
        switch (number.shape) {
        case Shape::Integer:
            appendDigits(result, number.digits, options_.group);
            break;
        case Shape::Ordinal:
            result += withEnding(
                number.digits, number.forms,
                text_.substr(words_[number.last - 1].begin, end - words_[number.last - 1].begin));
            break;
        case Shape::Decimal: {
            const std::size_t comma = number.digits.find(',');
            const std::string_view whole = std::string_view(number.digits).substr(0, comma);
            appendDigits(result, whole, options_.group);
            result += std::string_view(number.digits).substr(comma);
            break;
        }
        case Shape::Fraction:
        case Shape::Halves:
        case Shape::Many:
            result += number.digits;
            break;
        }
        output_.put(begin, end, result, output_.explains() ? why(number) : std::string());
    }

    /// The forms the readers saw; of an ordinal that could be a fraction too, that fraction.
    std::string why(const Number& number)
    {
        switch (number.shape) {
        case Shape::Integer:
            return inflection::describeForms(number.forms.list());
        case Shape::Ordinal: {
            std::string forms = inflection::describeForms(number.forms.list());
            if (number.last - number.first > 1)
                if (const auto fraction =
                        numbers::readCommonFraction(span(number.first, number.last)))
                    forms += "; the words can also be the fraction " + fraction->numerator + '/' +
                             fraction->denominator;
            return forms;
        }
        case Shape::Decimal:
            return "decimal: " + inflection::describeForms(number.decimalForms);
        case Shape::Fraction:
            return "common fraction: numerator and denominator agree in the " +
                   numbers::caseNames(number.cases) +
                   (number.roundApart ? "; also a round ordinal apart from its multiplier, "
                                        "which is written joined"
                                      : "");
        case Shape::Halves:
            return "a number and a half";
        case Shape::Many:
            break;
        }
        return std::string(kManyWhy);
    }

    std::string_view text_;
    const WriteOptions& options_;
    Output& output_;
    std::span<const RunWord> words_;
    std::vector<Number> numbers_;
    bool borrowed_ = false;      // numbers_ is the thread's room, to hand back
    inflection::FormBits forms_; // the forms the reader gives
    std::string joined_;         // the words a reader is given
};

thread_local std::vector<Number> Writer::tNumbers;

} // namespace
} // namespace detail

using namespace detail;

std::string groupedDigits(std::string_view digits)
{
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * kNoBreakSpace.size());
    appendDigits(grouped, digits, true);
    return grouped;
}

void writeDigits(std::string_view text, const WriteOptions& options, std::string& out)
{
    Output output(text, &out, nullptr);
    Writer writer(text, options, output);
    findRuns(text, writer);
    output.finish();
}

std::string writeDigits(std::string_view text, const WriteOptions& options)
{
    std::string out;
    writeDigits(text, options, out);
    return out;
}

std::vector<Found> explainDigits(std::string_view text, const WriteOptions& options)
{
    std::vector<Found> found;
    Output output(text, nullptr, &found);
    Writer writer(text, options, output);
    findRuns(text, writer);
    return found;
}

} // namespace dervolis::running_text

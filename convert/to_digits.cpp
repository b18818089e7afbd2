// SPDX-License-Identifier: MIT
#include "convert/to_digits.h"

#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dervolis::convert {
namespace detail {

using lexicon::Entry;
using lexicon::loadLittle;
using lexicon::Table;
using text::isBlankByte;

constexpr std::uint64_t kEachByte = 0x0101010101010101u;

// Bit 7 of each byte that is a space, nothing else.
std::uint64_t spaceBytes(std::uint64_t x)
{
    const std::uint64_t y = x ^ (0x20 * kEachByte);
    return ~(((y & (0x7F * kEachByte)) + 0x7F * kEachByte) | y) & (0x80 * kEachByte);
}

// The bytes from the word's start on: the top `length` bytes of a chunk.
std::uint64_t topBytes(std::uint64_t chunk, std::size_t length)
{
    return length >= 8 ? chunk : chunk & (~std::uint64_t{0} << (8 * (8 - length)));
}

// Takes words off the right end of the text and looks them up. Only the space
// separates words; other blanks at a word's right end are trimmed away. Each
// word is read once, from its end back to the space before it, eight bytes at a
// time; its bytes are folded to lower case on the way and looked up by their
// spelling. Only a word with other letters beyond ASCII is lowercased by ICU.
class WordReader {
public:
    /// `text` with its leading blanks at [0, begin); begin is where the first word starts.
    WordReader(std::string_view text, std::size_t begin)
        : text_(text), begin_(begin), end_(text.size()), spellings_(lexicon::spellingIndex())
    {
        // The first bytes again behind zeros, so that eight-byte reads near the
        // start stay inside memory that is ours.
        const std::size_t n = std::min(text.size(), kHead);
        std::memcpy(head_.data() + kHead, text.data(), n);
    }

    /// The meaning of the next word from the right, or nullptr when it names nothing;
    /// call only while wordsRemain().
    [[gnu::always_inline]] const lexicon::Meaning* next()
    {
        while (isBlankByte(text_[end_ - 1]))
            --end_; // stops at begin_, which is not blank
        const std::size_t end = end_;
        // Bytes [end - 8(i + 1), end - 8i) are chunk i, read from the text or, near
        // its start, from the head copy.
        const char* const base = end >= kHead ? text_.data() + end : head_.data() + kHead + end;
        const std::uint64_t last = loadLittle(base - 8);
        std::uint64_t spaces = spaceBytes(last);
        const std::size_t left = end - begin_;
        if (left < 8) spaces |= std::uint64_t{0x80} << (8 * (7 - left)); // begin_ ends the word too
        if (spaces) { // most words: up to seven bytes, found in one read
            // The word's bytes lie above the highest flag, which is below byte 7.
            const int above = std::countl_zero(spaces);
            const std::uint64_t mask = ~std::uint64_t{0} << (64 - above);
            const auto length = static_cast<std::size_t>(above >> 3);
            const std::size_t start = end - length;
            end_ = start > begin_ ? start - 1 : start; // the space before the word, if any
            if (const lexicon::Meaning* meaning =
                    spellings_.findShort(lexicon::lowerSpelling(last) & mask, length))
                return meaning;
            return (last & mask & (0x80 * kEachByte)) ? slowLookUp(start, end) : nullptr;
        }
        return longerWord(base, end, last);
    }

    /// Whether a word is left: the first byte at begin is never blank.
    bool wordsRemain() const { return end_ > begin_; }

    /// The bytes of a span of the text.
    std::string_view text(Span span) const
    {
        return text_.substr(span.begin, span.end - span.begin);
    }

    /// Where the word that next() took last stands; found again, for a refusal.
    Span lastWord() const
    {
        // next() leaves end_ on the space before the word, or on begin_ when the word
        // starts there (begin_ is never a space).
        return wordFrom(end_ == begin_ ? begin_ : end_ + 1);
    }

    /// The word that stands on the right of `word`, or an empty span.
    Span wordAfter(Span word) const
    {
        std::size_t at = word.end;
        while (at < text_.size()) {
            at = text_.find(' ', at);
            if (at == std::string_view::npos) break;
            while (at < text_.size() && text_[at] == ' ')
                ++at;
            const Span next = wordFrom(at);
            if (next.end > next.begin) return next;
            at = next.begin;
            while (at < text_.size() && text_[at] != ' ')
                ++at;
        }
        return {text_.size(), text_.size()};
    }

    /// From `begin` up to the text's end without its trailing blanks.
    Span toEnd(std::size_t begin) const
    {
        std::size_t end = text_.size();
        while (end > begin && isBlankByte(text_[end - 1]))
            --end;
        return {begin, end};
    }

private:
    static constexpr std::size_t kHead = 4 * 8;

    // The word that starts at `begin`: up to the next space, without blanks at its end.
    Span wordFrom(std::size_t begin) const
    {
        std::size_t end = std::min(text_.find(' ', begin), text_.size());
        while (end > begin && isBlankByte(text_[end - 1]))
            --end;
        return {begin, end};
    }

    // How many of the bytes of `chunk` end the word: those after its last space, and
    // at most `left`, the bytes from begin_ to the chunk's end. 8 when the word
    // goes on into the chunk before.
    static std::size_t bytesInWord(std::uint64_t chunk, std::size_t left)
    {
        const std::uint64_t spaces = spaceBytes(chunk);
        const std::size_t n =
            spaces ? 7 - static_cast<std::size_t>((63 - std::countl_zero(spaces)) >> 3) : 8;
        return std::min(n, left);
    }

    // The top `n` bytes of a chunk, n < 8.
    static std::uint64_t topMask(std::size_t n)
    {
        return n ? ~std::uint64_t{0} << (64 - 8 * n) : 0;
    }

    // A word of eight bytes or more ending at `end`, whose last eight bytes are `last`.
    const lexicon::Meaning* longerWord(const char* base, std::size_t end, std::uint64_t last)
    {
        lexicon::SpellingKey key;
        std::uint64_t high = last; // bit 7 of the word's bytes beyond ASCII
        key.chunk[0] = lexicon::lowerSpelling(last);
        key.length = 8;
        for (std::size_t i = 1; end - 8 * i > begin_ && text_[end - 8 * i - 1] != ' '; ++i) {
            if (i == key.chunk.size()) return longWord(end - 8 * i);
            const std::uint64_t chunk = loadLittle(base - 8 * (i + 1));
            const std::size_t n = bytesInWord(chunk, end - 8 * i - begin_);
            const std::uint64_t mask = n < 8 ? topMask(n) : ~std::uint64_t{0};
            high |= chunk & mask;
            key.chunk[i] = lexicon::lowerSpelling(chunk) & mask;
            key.length += n;
            if (n < 8) break;
        }
        const std::size_t start = end - key.length;
        end_ = start > begin_ ? start - 1 : start;
        if (const lexicon::Meaning* meaning = spellings_.find(key)) return meaning;
        return (high & (0x80 * kEachByte)) ? slowLookUp(start, end) : nullptr;
    }

    // A word longer than any spelling, whose last kLongestSpelling bytes end at
    // `from`: it is taken whole and can only match once ICU lowercases it.
    const lexicon::Meaning* longWord(std::size_t from)
    {
        const std::size_t end = end_;
        while (from > begin_ && text_[from - 1] != ' ')
            --from;
        end_ = from > begin_ ? from - 1 : from;
        return slowLookUp(from, end);
    }

    // A word with letters beyond ASCII other than š, č, ų, ū and their capitals:
    // ICU's lowercase of the word alone equals its part of the whole text's
    // lowercase, since no mapping looks past a space or a control byte.
    const lexicon::Meaning* slowLookUp(std::size_t start, std::size_t end) const
    {
        return lexicon::findByCaseMapping(text_.substr(start, end - start));
    }

    std::string_view text_;
    std::size_t begin_;
    std::size_t end_;
    const lexicon::SpellingIndex& spellings_;
    std::array<char, 2 * kHead> head_{};
};

// Words looked up already, taken from the right as WordReader takes them from a text;
// they have no places in a text, so a refusal names none.
class LookedUpReader {
public:
    explicit LookedUpReader(std::span<const lexicon::Meaning* const> words)
        : words_(words), end_(words.size())
    {
    }

    const lexicon::Meaning* next() { return words_[--end_]; }
    bool wordsRemain() const { return end_ > 0; }
    std::string_view text(Span) const { return {}; }
    Span lastWord() const { return {}; }
    Span wordAfter(Span) const { return {}; }
    Span toEnd(std::size_t) const { return {}; }

private:
    std::span<const lexicon::Meaning* const> words_;
    std::size_t end_;
};

// The digits built so far, kept reversed so that putting digits in front is cheap:
// in a buffer on the stack while they are few, on the heap beyond that. One word
// puts at most kMostPerWord digits in front; room for them is made before each word.
class Digits {
public:
    static constexpr std::size_t kMostPerWord = 3 * lexicon::TARR + 2;

    std::size_t size() const { return size_; }
    char first() const { return size_ ? data_[size_ - 1] : '\0'; }
    void makeRoom()
    {
        if (size_ <= limit_) return;
        const bool onStack = data_ == stack_.data();
        heap_.resize(std::max(2 * capacity_, size_ + kMostPerWord));
        if (onStack) std::memcpy(heap_.data(), data_, size_);
        data_ = heap_.data();
        capacity_ = heap_.size();
        limit_ = capacity_ - kMostPerWord;
    }
    void putInFront(char digit) { data_[size_++] = digit; }
    void putInFront(int number) // 1..19
    {
        if (number < 10) {
            putInFront(static_cast<char>('0' + number));
        } else {
            putInFront(static_cast<char>('0' + number - 10));
            putInFront('1');
        }
    }
    void fillTo(std::size_t length) // within the room made
    {
        if (size_ < length) {
            std::memset(data_ + size_, '0', length - size_);
            size_ = length;
        }
    }
    void addZeros(std::size_t count) // 0..2, within the room made
    {
        data_[size_] = '0';
        data_[size_ + 1] = '0';
        size_ += count;
    }
    void fillToLength(std::size_t length) // any length
    {
        while (size_ < length) {
            makeRoom();
            fillTo(std::min(length, size_ + kMostPerWord));
        }
    }
    std::string take() const
    {
        std::string digits(size_, '\0');
        char* out = digits.data();
        std::size_t n = size_;
        for (; n >= 8; n -= 8, out += 8) { // eight at a time, their order turned round
            std::uint64_t chunk;
            std::memcpy(&chunk, data_ + n - 8, 8);
            chunk = __builtin_bswap64(chunk);
            std::memcpy(out, &chunk, 8);
        }
        std::reverse_copy(data_, data_ + n, out);
        return digits;
    }

private:
    std::array<char, 2 * kMostPerWord> stack_;
    std::vector<char> heap_;
    char* data_ = stack_.data();
    std::size_t size_ = 0;
    std::size_t capacity_ = stack_.size();
    std::size_t limit_ = stack_.size() - kMostPerWord; // the most digits that leave room for a word
};

// šimtas or šimtai, in any spelling.
bool isHundredsWord(const lexicon::Meaning* word)
{
    return word && word->cardinal && word->cardinal->index == 0 &&
           (word->cardinal->table == Table::T || word->cardinal->table == Table::T6);
}

bool isCardinal(const lexicon::Meaning* word, Table table, int index)
{
    return word && word->cardinal && word->cardinal->table == table &&
           word->cardinal->index == index;
}

// Where a strict reading stands in the group of three digits it is reading: what the
// words on the right have put there. The words of a group come, from the right, as
// units or a teen, tens, šimtas, and the hundreds' multiplier.
enum class Slot : std::uint8_t { Empty, Units, Tens, Hundreds, Multiplied };

template <Strictness kStrictness, typename Reader = WordReader> class Parser {
public:
    static constexpr bool kStrict = kStrictness == Strictness::Strict;

    Parser(Reader reader, Mode mode) : reader_(std::move(reader)), mode_(mode) {}

    Reading run()
    {
        Reading reading;
        // The first pass: in the fraction mode the denominator words come first, and
        // the numerator's last word is looked up narrowed.
        const lexicon::Meaning* SKAITMUO = reader_.next();
        if (mode_ == Mode::Fraction && !readDenominator(SKAITMUO, reading)) return reading;
        std::uint8_t LAST = 0;
        bool narrowed = mode_ == Mode::Fraction;
        Outcome outcome = lookUp(SKAITMUO, LAST, narrowed);
        // Every later pass; REILUTE_ is no longer empty, so nothing is narrowed.
        while (outcome == Outcome::Accepted && reader_.wordsRemain()) {
            // SKAITMUO3, the word of the previous pass: was it šimtas or šimtai?
            simtasOnRight_ = hundredsWordRead_;
            hundredsWordRead_ = false;
            SKAITMUO = reader_.next();
            LAST2_ = LAST;
            LAST = 0;
            narrowed = false;
            outcome = lookUp(SKAITMUO, LAST, false);
        }
        reading.places = ILGIS_;
        switch (outcome) {
        case Outcome::Accepted:
            break;
        case Outcome::Refused:
            refuse(reading, SKAITMUO, narrowed);
            return reading;
        case Outcome::Zero:
            if (reader_.wordsRemain()) {
                reading.refusal = Refusal::ZeroNotAlone;
                reading.word = reader_.lastWord();
            } else {
                reading.digits = "0";
            }
            return reading;
        }
        if (mode_ == Mode::Fraction) REILUTE_.fillToLength(ILGIS_);
        reading.digits = REILUTE_.take();
        return reading;
    }

private:
    enum class Outcome { Accepted, Refused, Zero };

    // Why the word just taken was not accepted.
    void refuse(Reading& reading, const lexicon::Meaning* word, bool narrowed) const
    {
        reading.word = reader_.lastWord();
        if (!word || (!word->cardinal && !word->ordinal)) {
            reading.refusal = Refusal::NotANumberWord;
        } else if (!word->cardinal) {
            reading.refusal =
                mode_ == Mode::Integer ? Refusal::FractionWord : Refusal::DenominatorInside;
        } else if (isCardinal(word, Table::T2, 0)) {
            reading.refusal = Refusal::ZeroNotAlone;
        } else if (narrowed) {
            reading.refusal = Refusal::CannotEndNumerator;
        } else {
            reading.refusal = Refusal::CannotStandBefore;
            reading.next = reader_.wordAfter(reading.word);
        }
    }

    // No number before the denominator, which runs from its first word to the end.
    bool noNumerator(Reading& reading) const
    {
        reading.refusal = Refusal::NoNumerator;
        reading.word = reader_.toEnd(reader_.lastWord().begin);
        return false;
    }

    // Reads the ordinal words at the right end, if any, into ILGIS_ and leaves the
    // numerator's last word in `word`. False when nothing is left for a numerator.
    bool readDenominator(const lexicon::Meaning*& word, Reading& reading)
    {
        if (!word || !word->ordinal) {
            if constexpr (kStrict) {
                if (!word) return readJoinedDenominator(word, reading);
            }
            return true;
        }
        const Entry ordinal = *word->ordinal;
        if (ordinal.table == Table::T10) {
            if (!reader_.wordsRemain()) return noNumerator(reading);
            word = reader_.next();
            ILGIS_ += (ordinal.index + 2u) / 3u;
            return true;
        }
        ILGIS_ += 3u * ordinal.index;
        if (!reader_.wordsRemain()) return noNumerator(reading);
        word = reader_.next();
        if (isHundredsWord(word)) {
            ILGIS_ += 2;
            if (!reader_.wordsRemain()) return noNumerator(reading);
            word = reader_.next();
        }
        if (isCardinal(word, Table::T2, 10)) { // dešimt
            ILGIS_ += 1;
            if (!reader_.wordsRemain()) return noNumerator(reading);
            word = reader_.next();
        }
        return true;
    }

    // A denominator written as one word, dešimt or šimta joined to the ordinal of a scale
    // word: dešimttūkstantoji, šimtatūkstantosios, dešimtmilijonųjų.
    bool readJoinedDenominator(const lexicon::Meaning*& word, Reading& reading)
    {
        const Span span = reader_.lastWord();
        const std::string key = lexicon::comparisonKey(reader_.text(span));
        std::string_view rest = key;
        std::size_t extra = 0;
        if (rest.starts_with("desimt")) {
            rest.remove_prefix(6);
            extra = 1;
        } else if (rest.starts_with("simta")) {
            rest.remove_prefix(5);
            extra = 2;
        } else {
            return true;
        }
        const std::optional<Entry> ordinal = lexicon::findOrdinal(rest);
        if (!ordinal || ordinal->table == Table::T10) return true;
        ILGIS_ += 3u * ordinal->index + extra;
        if (!reader_.wordsRemain()) return noNumerator(reading);
        word = reader_.next();
        return true;
    }

    // Strict reading: whether a word of `table` and `II` may stand on the left of what the
    // group holds; moves on to the slot it fills.
    bool placedInGroup(Table table, int II)
    {
        switch (table) {
        case Table::T2:
        case Table::T4:
            if (II >= 10) return fill(slot_ == Slot::Empty, Slot::Tens); // dešimt, a teen
            if (slot_ == Slot::Hundreds) return fill(true, Slot::Multiplied);
            return fill(slot_ == Slot::Empty, Slot::Units);
        case Table::T3:
            return fill(slot_ == Slot::Empty || slot_ == Slot::Units, Slot::Tens);
        default:
            if (II == 0) return fill(slot_ <= Slot::Tens, Slot::Hundreds);
            // A scale word begins a larger group than those on its right.
            if (II <= group_) return false;
            group_ = II;
            slot_ = Slot::Empty;
            return true;
        }
    }

    bool fill(bool may, Slot slot)
    {
        slot_ = slot;
        return may;
    }

    // `narrowed`: the last word of a fraction's numerator, which must end in a
    // non-zero digit (REILUTE_ is still empty).
    [[gnu::always_inline]] Outcome lookUp(const lexicon::Meaning* word, std::uint8_t& LAST,
                                          bool narrowed)
    {
        if (!word || !word->cardinal) return Outcome::Refused;
        REILUTE_.makeRoom();
        const Entry entry = *word->cardinal;
        const std::size_t L = REILUTE_.size();
        const int II = entry.index;
        const std::size_t place = L % 3;
        const bool unitsPlace = place == 0 || (place == 2 && II < 10 && simtasOnRight_);
        if constexpr (kStrict) {
            if (!(entry.table == Table::T2 && II == 0) && !placedInGroup(entry.table, II))
                return Outcome::Refused;
        }

        switch (entry.table) {
        case Table::T2:
            if (!unitsPlace) return Outcome::Refused;
            if (II == 0) return L == 0 ? Outcome::Zero : Outcome::Refused;
            if (narrowed && II == 10) return Outcome::Refused;
            REILUTE_.putInFront(II);
            return Outcome::Accepted;
        case Table::T4:
            if (!unitsPlace) return Outcome::Refused;
            REILUTE_.putInFront(II);
            return Outcome::Accepted;
        case Table::T3:
            if (narrowed || place == 2) return Outcome::Refused;
            if (place == 0) REILUTE_.putInFront('0');
            REILUTE_.putInFront(II);
            return Outcome::Accepted;
        case Table::T:
        case Table::T6:
        case Table::T7:
            if (narrowed) return Outcome::Refused;
            if (II == 0) {
                hundredsWord(L);
                hundredsWordRead_ = true;
            } else {
                if (!fits(II, L)) return Outcome::Refused;
                scaleWord(II);
            }
            LAST = 1;
            return Outcome::Accepted;
        default:
            return Outcome::Refused;
        }
    }

    // The digits already on the right must fit below a scale word of index II.
    bool fits(int II, std::size_t L) const
    {
        const auto places = static_cast<std::size_t>(3 * II);
        return places > L || (places == L && REILUTE_.first() != '0');
    }

    // šimtas, šimtai: the next digit goes to the hundreds place.
    void hundredsWord(std::size_t L)
    {
        static constexpr std::size_t K[3] = {2, 1, 0};
        REILUTE_.addZeros(K[L % 3]);
        if (!reader_.wordsRemain()) REILUTE_.putInFront('1');
    }

    void scaleWord(int II)
    {
        if (LAST2_ == 1) // the word on the right had no multiplier of its own
            REILUTE_.putInFront('1');
        REILUTE_.fillTo(static_cast<std::size_t>(3 * II));
        if (!reader_.wordsRemain()) REILUTE_.putInFront('1');
    }

    Reader reader_;
    Mode mode_;
    Digits REILUTE_;
    bool simtasOnRight_ = false;
    bool hundredsWordRead_ = false;
    std::uint8_t LAST2_ = 0;
    std::size_t ILGIS_ = 0;
    Slot slot_ = Slot::Empty; // strict reading only
    int group_ = 0;           // strict reading only: the scale index of the group being read
};

template <Strictness kStrictness> Reading read(std::string_view words, Mode mode)
{
    const auto begin = std::find_if_not(words.begin(), words.end(), text::isBlankByte);
    if (begin == words.end()) {
        Reading blank;
        blank.refusal = Refusal::Blank;
        return blank;
    }
    return Parser<kStrictness>(WordReader(words, static_cast<std::size_t>(begin - words.begin())),
                               mode)
        .run();
}

} // namespace detail

Reading readWords(std::string_view words, Mode mode, Strictness strictness)
{
    return strictness == Strictness::Strict ? detail::read<Strictness::Strict>(words, mode)
                                            : detail::read<Strictness::Lenient>(words, mode);
}

std::string readLookedUp(std::span<const lexicon::Meaning* const> words)
{
    if (words.empty()) return {};
    Reading reading = detail::Parser<Strictness::Strict, detail::LookedUpReader>(
                          detail::LookedUpReader(words), Mode::Integer)
                          .run();
    return reading.refusal == Refusal::None ? std::move(reading.digits) : std::string();
}

std::string keistiiskaiciu(std::string_view words, Mode mode)
{
    return detail::read<Strictness::Lenient>(words, mode).digits;
}

} // namespace dervolis::convert

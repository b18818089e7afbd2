// SPDX-License-Identifier: MIT
// The reading of number words into digits, one word at a time from the right, for any
// source of looked-up words: the text itself (convert/to_digits.cpp) or a reader that
// looks its words up in another way (inflection/reading.cpp, words in any form).
#pragma once

#include "convert/to_digits.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dervolis::convert::detail {

using lexicon::Entry;
using lexicon::Table;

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
inline bool isHundredsWord(const lexicon::Meaning* word)
{
    return word && word->cardinal && word->cardinal->index == 0 &&
           (word->cardinal->table == Table::T || word->cardinal->table == Table::T6);
}

inline bool isCardinal(const lexicon::Meaning* word, Table table, int index)
{
    return word && word->cardinal && word->cardinal->table == table &&
           word->cardinal->index == index;
}

// Where a strict reading stands in the group of three digits it is reading: what the
// words on the right have put there. The words of a group come, from the right, as
// units or a teen, tens, šimtas, and the hundreds' multiplier.
enum class Slot : std::uint8_t { Empty, Units, Tens, Hundreds, Multiplied };

// A reader that checks the forms of its words itself (a word in any case is given to the
// parser as its nominative singular): the parser does not check the form of a hundreds or
// scale word against the word before it.
template <typename Reader>
concept ChecksItsForms = requires
{
    requires Reader::kChecksItsForms;
};

// The form of a hundreds or scale word that the word before it calls for: the singular
// after vienas, a larger scale word or none; the nominative plural after two to nine; the
// genitive plural after a teen, dešimt, the tens and a hundreds word.
constexpr Table nounFormAfter(Entry left)
{
    switch (left.table) {
    case Table::T2:
    case Table::T4:
        return left.index == 1 ? Table::T : left.index <= 9 ? Table::T6 : Table::T7;
    case Table::T3:
        return Table::T7;
    default:
        return left.index == 0 ? Table::T7 : Table::T;
    }
}

// Reads words from the right into digits, as readWords does, whatever gives it the
// words: a Reader has next() (the meaning of the next word from the right, nullptr for
// none), wordsRemain(), and for a refusal lastWord(), wordAfter(Span), toEnd(begin) and
// text(Span).
template <Strictness kStrictness, typename Reader> class Parser {
public:
    static constexpr bool kStrict = kStrictness == Strictness::Strict;
    // Whether a hundreds or scale word must be in the form the word before it calls for.
    static constexpr bool kAgreement = kStrict && !ChecksItsForms<Reader>;

    Parser(Reader reader, Mode mode) : reader_(std::move(reader)), mode_(mode) {}
    /// The reader made in place from `args`.
    template <typename... Args>
    Parser(std::in_place_t, Mode mode, Args&&... args)
        : reader_(std::forward<Args>(args)...), mode_(mode)
    {
    }

    /// The reader, with what it kept of the words it gave.
    Reader& reader() { return reader_; }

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
        if constexpr (kAgreement) {
            // A hundreds or scale word with no word before it counts one.
            if (outcome == Outcome::Accepted && nounTable_ != kNoNoun && nounTable_ != Table::T) {
                outcome = Outcome::WrongForm;
                wanted_ = Table::T;
                nounFirst_ = true;
            }
        }
        reading.places = ILGIS_;
        switch (outcome) {
        case Outcome::Accepted:
            break;
        case Outcome::Refused:
            refuse(reading, SKAITMUO, narrowed);
            return reading;
        case Outcome::WrongForm:
            wrongForm(reading);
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
    enum class Outcome { Accepted, Refused, Zero, WrongForm };

    // With kAgreement: whether the hundreds or scale word on the right, if any, is in the
    // form `wanted` that the word just taken calls for; the word taken is the next one's
    // word on the right.
    [[gnu::always_inline]] bool agrees(Table wanted, Table taken, int II)
    {
        if (nounTable_ != kNoNoun && nounTable_ != wanted) {
            wanted_ = wanted;
            return false;
        }
        nounTable_ = taken;
        nounIndex_ = static_cast<std::uint8_t>(II);
        return true;
    }

    // The hundreds or scale word on the right is not in the form wanted_: it is the word on
    // the right of the word taken last, or that word itself when the text has none before it.
    [[gnu::cold]] void wrongForm(Reading& reading) const
    {
        reading.refusal = Refusal::WrongForm;
        const Span last = reader_.lastWord();
        if (nounFirst_) {
            reading.word = last;
        } else {
            reading.before = last;
            reading.word = reader_.wordAfter(last);
        }
        const lexicon::Tables& t = lexicon::lowered();
        const auto& table = wanted_ == Table::T ? t.T : wanted_ == Table::T6 ? t.T6 : t.T7;
        reading.expected = table[nounIndex_];
    }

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
            if constexpr (kAgreement)
                if (!agrees(nounFormAfter({Table::T2, entry.index}), kNoNoun, 0))
                    return Outcome::WrongForm;
            REILUTE_.putInFront(II);
            return Outcome::Accepted;
        case Table::T4:
            if (!unitsPlace) return Outcome::Refused;
            if constexpr (kAgreement)
                if (!agrees(nounFormAfter({Table::T4, entry.index}), kNoNoun, 0))
                    return Outcome::WrongForm;
            REILUTE_.putInFront(II);
            return Outcome::Accepted;
        case Table::T3:
            if (narrowed || place == 2) return Outcome::Refused;
            if constexpr (kAgreement)
                if (!agrees(nounFormAfter({Table::T3, entry.index}), kNoNoun, 0))
                    return Outcome::WrongForm;
            if (place == 0) REILUTE_.putInFront('0');
            REILUTE_.putInFront(II);
            return Outcome::Accepted;
        case Table::T:
        case Table::T6:
        case Table::T7:
            if (narrowed) return Outcome::Refused;
            if (II != 0 && !fits(II, L)) return Outcome::Refused;
            if constexpr (kAgreement)
                if (!agrees(nounFormAfter(entry), entry.table, II)) return Outcome::WrongForm;
            if (II == 0) {
                hundredsWord(L);
                hundredsWordRead_ = true;
            } else {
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
    // With kAgreement: the table and index of the word taken last when it is a hundreds or
    // scale word (kNoNoun when it is not), and for a refusal the form that was wanted and
    // whether the word stands first in the text.
    static constexpr Table kNoNoun = Table::T2;
    Table nounTable_ = kNoNoun;
    std::uint8_t nounIndex_ = 0;
    Table wanted_ = Table::T;
    bool nounFirst_ = false;
};

} // namespace dervolis::convert::detail

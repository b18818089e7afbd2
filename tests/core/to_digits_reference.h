// SPDX-License-Identifier: MIT
// The words-to-digits conversion as it was before it read each word straight
// from the text: the comparison key of the whole text, words taken off its right
// end, and a map from the comparison keys of the table entries. Tests compare the
// conversion with it on texts of every kind.
#pragma once

#include "convert/mode.h"
#include "lexicon/lexicon.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dervolis::test::reference {

using convert::Mode;
using lexicon::Entry;
using lexicon::Table;

struct Keys {
    std::map<std::string, Entry, std::less<>> cardinals;
    std::map<std::string, Entry, std::less<>> ordinals;
};

template <std::size_t N>
void addKeys(std::map<std::string, Entry, std::less<>>& map, Table which,
             const std::array<std::string, N>& table)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!table[i].empty()) // the first table wins: T2[3] "trys" over T4[3]
            map.try_emplace(lexicon::comparisonKey(table[i]),
                            Entry{which, static_cast<std::uint8_t>(i)});
}

inline const Keys& keys()
{
    static const Keys k = [] {
        Keys built;
        const lexicon::Tables& t = lexicon::tables();
        addKeys(built.cardinals, Table::T2, t.T2), addKeys(built.cardinals, Table::T4, t.T4);
        addKeys(built.cardinals, Table::T3, t.T3), addKeys(built.cardinals, Table::T, t.T);
        addKeys(built.cardinals, Table::T7, t.T7), addKeys(built.cardinals, Table::T6, t.T6);
        addKeys(built.ordinals, Table::T8, t.T8), addKeys(built.ordinals, Table::T9, t.T9);
        addKeys(built.ordinals, Table::T5, t.T5), addKeys(built.ordinals, Table::T10, t.T10);
        return built;
    }();
    return k;
}

inline std::optional<Entry> findIn(const std::map<std::string, Entry, std::less<>>& map,
                                   std::string_view key)
{
    const auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

inline bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

// Takes words off the right end of the normalised text. Only the space byte
// separates words; other blanks at a word's right end are trimmed away.
class WordReader {
public:
    /// `text` with its leading blanks at [0, begin); begin is where the first word starts.
    WordReader(std::string text, std::size_t begin)
        : text_(std::move(text)), begin_(begin), end_(text_.size())
    {
    }

    /// The next word from the right; call only while wordsRemain().
    std::string_view next()
    {
        while (end_ > begin_ && isBlank(text_[end_ - 1]))
            --end_;
        std::size_t start = end_;
        while (start > begin_ && text_[start - 1] != ' ')
            --start;
        const std::string_view word(text_.data() + start, end_ - start);
        end_ = start;
        return word;
    }

    /// Whether a word is left: the first byte at begin is never blank.
    bool wordsRemain() const { return end_ > begin_; }

private:
    std::string text_;
    std::size_t begin_;
    std::size_t end_;
};

// The digits built so far, kept reversed so that putting digits in front is cheap.
class Digits {
public:
    std::size_t size() const { return reversed_.size(); }
    char first() const { return reversed_.empty() ? '\0' : reversed_.back(); }
    void putInFront(char digit) { reversed_.push_back(digit); }
    void putInFront(int number) // 1..99
    {
        putInFront(static_cast<char>('0' + number % 10));
        if (number >= 10) putInFront(static_cast<char>('0' + number / 10));
    }
    void fillTo(std::size_t length)
    {
        if (reversed_.size() < length) reversed_.append(length - reversed_.size(), '0');
    }
    std::string take()
    {
        std::reverse(reversed_.begin(), reversed_.end());
        return std::move(reversed_);
    }

private:
    std::string reversed_;
};

class Parser {
public:
    Parser(std::string normalised, std::size_t begin, Mode mode)
        : reader_(std::move(normalised), begin), mode_(mode)
    {
    }

    std::string run()
    {
        std::string_view SKAITMUO;
        std::uint8_t LAST = 0;
        bool first = true;
        do {
            SKAITMUO3_ = SKAITMUO;
            SKAITMUO = reader_.next();
            if (mode_ == Mode::Fraction && first && !readDenominator(SKAITMUO)) return {};
            first = false;
            LAST2_ = LAST;
            LAST = 0;
            switch (lookUp(SKAITMUO, LAST)) {
            case Outcome::Accepted:
                break;
            case Outcome::Refused:
                return {};
            case Outcome::Zero:
                return reader_.wordsRemain() ? std::string() : std::string("0");
            }
        } while (reader_.wordsRemain());
        if (mode_ == Mode::Fraction) REILUTE_.fillTo(ILGIS_);
        return REILUTE_.take();
    }

private:
    enum class Outcome { Accepted, Refused, Zero };

    // Reads the ordinal words at the right end, if any, into ILGIS_ and leaves the
    // numerator's last word in `word`. False when nothing is left for a numerator.
    bool readDenominator(std::string_view& word)
    {
        const auto ordinal = findIn(keys().ordinals, word);
        if (!ordinal) return true;
        if (ordinal->table == Table::T10) {
            if (!reader_.wordsRemain()) return false;
            word = reader_.next();
            ILGIS_ += (ordinal->index + 2u) / 3u;
            return true;
        }
        ILGIS_ += 3u * ordinal->index;
        if (!reader_.wordsRemain()) return false;
        word = reader_.next();
        if (word == "simtas" || word == "simtai") {
            ILGIS_ += 2;
            if (!reader_.wordsRemain()) return false;
            word = reader_.next();
        }
        if (word == "desimt") {
            ILGIS_ += 1;
            if (!reader_.wordsRemain()) return false;
            word = reader_.next();
        }
        return true;
    }

    Outcome lookUp(std::string_view word, std::uint8_t& LAST)
    {
        const auto entry = findIn(keys().cardinals, word);
        if (!entry) return Outcome::Refused;
        const std::size_t L = REILUTE_.size();
        const int II = entry->index;
        // The last word of a fraction's numerator must end in a non-zero digit.
        const bool narrowed = mode_ == Mode::Fraction && L == 0;
        const bool simtasOnRight = SKAITMUO3_ == "simtas" || SKAITMUO3_ == "simtai";
        const bool unitsPlace = L % 3 == 0 || (L % 3 == 2 && II < 10 && simtasOnRight);

        switch (entry->table) {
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
            if (narrowed || L % 3 == 2) return Outcome::Refused;
            if (L % 3 == 0) REILUTE_.putInFront('0');
            REILUTE_.putInFront(II);
            return Outcome::Accepted;
        case Table::T:
        case Table::T6:
        case Table::T7:
            if (narrowed) return Outcome::Refused;
            if (II == 0) {
                hundredsWord(L);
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
        REILUTE_.fillTo(L + K[L % 3]);
        if (!reader_.wordsRemain()) REILUTE_.putInFront('1');
    }

    void scaleWord(int II)
    {
        if (LAST2_ == 1) // the word on the right had no multiplier of its own
            REILUTE_.putInFront('1');
        REILUTE_.fillTo(static_cast<std::size_t>(3 * II));
        if (!reader_.wordsRemain()) REILUTE_.putInFront('1');
    }

    WordReader reader_;
    Mode mode_;
    Digits REILUTE_;
    std::string_view SKAITMUO3_;
    std::uint8_t LAST2_ = 0;
    std::size_t ILGIS_ = 0;
};

/// The digits of a word text as the conversion gave them before.
inline std::string keistiiskaiciu(std::string_view words, Mode mode)
{
    if (words.empty()) return {};
    std::string key = lexicon::comparisonKey(words);
    const auto begin = std::find_if_not(key.begin(), key.end(), isBlank);
    if (begin == key.end()) return {};
    const auto offset = static_cast<std::size_t>(begin - key.begin());
    return Parser(std::move(key), offset, mode).run();
}

} // namespace dervolis::test::reference

// SPDX-License-Identifier: MIT
// The words-to-digits conversion reads each word straight from the text, folding
// case and marks on the way, and looks it up by its spelling. It must give what the
// conversion gave when it lowercased the whole text first and looked the keys up
// in a map (to_digits_reference.h), on every text: number words in any case and
// spelling, and everything else a paste can bring.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "lexicon/lexicon.h"
#include "support/same_text.h"
#include "to_digits_reference.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using dervolis::convert::keistiiskaiciu;
using dervolis::convert::keistiiteksta;
using dervolis::convert::Mode;
using dervolis::test::codePoints;
using dervolis::test::sameText;
namespace reference = dervolis::test::reference;

namespace {

// Both modes; on a mismatch the text is shown by its code points.
::testing::AssertionResult readsAsBefore(const std::string& text)
{
    for (const Mode mode : {Mode::Integer, Mode::Fraction}) {
        const std::string now = keistiiskaiciu(text, mode);
        const std::string before = reference::keistiiskaiciu(text, mode);
        if (now != before)
            return ::testing::AssertionFailure() << (mode == Mode::Integer ? "integer" : "fraction")
                                                 << " mode, text " << codePoints(text) << "\n"
                                                 << sameText(now, before).message();
    }
    return ::testing::AssertionSuccess();
}

// Every entry of every table, lowercased.
std::vector<std::string> tableWords()
{
    const dervolis::lexicon::Tables& t = dervolis::lexicon::lowered();
    std::vector<std::string> words;
    const auto add = [&words](const auto& table) {
        for (const std::string& entry : table)
            if (!entry.empty()) words.push_back(entry);
    };
    add(t.T2), add(t.T3), add(t.T4), add(t.T10), add(t.T);
    add(t.T5), add(t.T6), add(t.T7), add(t.T8), add(t.T9);
    return words;
}

// The word with each letter in upper or lower case and each of š, č, ų, ū with or
// without its mark, as the bits of `style` say.
std::string respell(const std::string& word, std::uint64_t style)
{
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i, style = style >> 2 | style << 62) {
        const bool upper = style & 1, plain = style & 2;
        const std::string_view rest(word.data() + i, word.size() - i);
        const auto marked = [&](std::string_view lower, std::string_view capital, char folded) {
            if (!rest.starts_with(lower)) return false;
            out += plain ? std::string(1, upper ? static_cast<char>(folded - 32) : folded)
                         : std::string(upper ? capital : lower);
            ++i;
            return true;
        };
        if (marked("š", "Š", 's') || marked("č", "Č", 'c') || marked("ų", "Ų", 'u') ||
            marked("ū", "Ū", 'u'))
            continue;
        const char c = word[i];
        out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    return out;
}

TEST(ReadingDifferential, EveryTableWordInManySpellings)
{
    std::mt19937_64 rng(1215);
    for (const std::string& word : tableWords()) {
        for (const std::uint64_t style : {std::uint64_t{0}, ~std::uint64_t{0}, std::uint64_t{1},
                                          std::uint64_t{0xAAAAAAAAAAAAAAAA}, rng(), rng(), rng()}) {
            const std::string w = respell(word, style);
            for (const std::string& text : {w, "du " + w, w + " du", "viena " + w + " dešimtoji",
                                            "trys " + w + " tūkstantųjų", " \t" + w + "\r\n"})
                ASSERT_TRUE(readsAsBefore(text));
        }
    }
}

// Pieces that texts are built from: number words and their spellings, blanks,
// bytes and letters that spoil words in different ways.
std::string randomPiece(std::mt19937_64& rng, const std::vector<std::string>& words)
{
    static const std::vector<std::string> odd = {"\xC5",
                                                 "\xA1",
                                                 "\xC4\x8C",
                                                 "\xC5\xA0",
                                                 "\xC5\xBD",
                                                 "\xC4\xA1",
                                                 "\xC4\x85",
                                                 "ą",
                                                 "ž",
                                                 "Ž",
                                                 "\xE2\x84\xAA",
                                                 "İ",
                                                 "Σ",
                                                 "ΣΑΣ",
                                                 "дом",
                                                 "\xFF",
                                                 "\xC0\xA0",
                                                 "\xED\xA0\x80",
                                                 "\x80\x80",
                                                 std::string(1, '\0'),
                                                 "\t",
                                                 "\r\n",
                                                 "\x1B",
                                                 "\x7F",
                                                 "@",
                                                 "[",
                                                 "`",
                                                 "{",
                                                 "0",
                                                 "9",
                                                 "šimtų",
                                                 "kažkas",
                                                 "a",
                                                 "Z",
                                                 std::string(40, 'a'),
                                                 "simtaisimtai",
                                                 "trilijonasss",
                                                 "ŠĘŠ",
                                                 "ⱥ",
                                                 "\xC5\xA1\xC5"};
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(rng);
    if (k <= 5) return respell(words[rng() % words.size()], k <= 2 ? 0 : rng());
    if (k <= 7) return std::string(1 + rng() % 3, ' ');
    return odd[rng() % odd.size()];
}

TEST(ReadingDifferential, RandomTextsOfWordsAndNoise)
{
    const std::vector<std::string> words = tableWords();
    std::mt19937_64 rng(20261215);
    for (int round = 0; round < 40000; ++round) {
        std::string text;
        const std::size_t pieces = 1 + rng() % 12;
        for (std::size_t p = 0; p < pieces; ++p)
            text += randomPiece(rng, words);
        ASSERT_TRUE(readsAsBefore(text));
    }
}

// The words of real numbers, then one change: a byte dropped, doubled or replaced,
// a letter's case flipped, a mark dropped, two words swapped.
TEST(ReadingDifferential, WordsOfNumbersWithOneChange)
{
    std::mt19937_64 rng(186);
    for (int round = 0; round < 20000; ++round) {
        std::string digits(1 + rng() % 40, '0');
        for (char& d : digits)
            d = static_cast<char>('0' + rng() % 10);
        const Mode mode = rng() % 2 ? Mode::Integer : Mode::Fraction;
        std::string text = keistiiteksta(digits, mode);
        ASSERT_TRUE(readsAsBefore(text));
        if (text.empty()) continue;
        const std::size_t at = rng() % text.size();
        switch (rng() % 5) {
        case 0:
            text.erase(at, 1);
            break;
        case 1:
            text.insert(at, 1, text[at]);
            break;
        case 2:
            text[at] = static_cast<char>(rng() % 256);
            break;
        case 3:
            text[at] = static_cast<char>(text[at] ^ 0x20);
            break;
        default: {
            const std::size_t space = text.find(' ', at);
            if (space != std::string::npos)
                text = text.substr(space + 1) + " " + text.substr(0, space);
        }
        }
        ASSERT_TRUE(readsAsBefore(text));
    }
}

// Words read eight bytes at a time: every length around the chunk borders, at
// every distance from the start of the text.
TEST(ReadingDifferential, WordLengthsAndPositionsAroundEightByteChunks)
{
    const std::vector<std::string> samples = {"du",
                                              "šimtai",
                                              "tūkstančių",
                                              "septyniasdešimt",
                                              "kvatuorkvinkvagintilijonųjų",
                                              "KVATUORKVINKVAGINTILIJONOSIOS",
                                              "kvatuorkvinkvagintilijonosiosx",
                                              std::string(33, 'x'),
                                              "\xE2\x84\xAA"
                                              "eturi"};
    for (const std::string& word : samples) {
        for (std::size_t lead = 0; lead < 40; ++lead) {
            for (const char blank : {' ', '\t', '\0'}) {
                const std::string pad(lead, blank);
                ASSERT_TRUE(readsAsBefore(pad + word));
                ASSERT_TRUE(readsAsBefore(pad + "du " + word));
                ASSERT_TRUE(readsAsBefore(word + pad));
                ASSERT_TRUE(readsAsBefore("a" + pad + word));
            }
        }
        for (std::size_t cut = 0; cut <= word.size(); ++cut)
            ASSERT_TRUE(readsAsBefore(word.substr(0, cut) + " " + word.substr(cut)));
    }
}

} // namespace

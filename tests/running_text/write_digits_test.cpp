// SPDX-License-Identifier: MIT
// The text-digits layer beside the shared table: which words may take part in a number,
// the runs found, the grouping, what --explain says of the rules that keep words, that
// a text without numbers costs no allocation, and that any bytes come out whole.
#include "running_text/runs.h"
#include "running_text/write.h"
#include "support/named_rows.h"
#include "support/same_text.h"
#include "support/text_rows.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <random>

namespace {
std::atomic<std::size_t> allocations{0};
} // namespace

// Every allocation of the test program is counted; new and delete are malloc and free
// here, which GCC cannot see where it inlines them. Not under AddressSanitizer, whose
// own new and delete must stay paired.
#ifndef __SANITIZE_ADDRESS__
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif

namespace {

using dervolis::test::PrintTo;
using dervolis::test::sameText;
using dervolis::test::TextRow;
namespace rt = dervolis::running_text;

struct KindRow {
    const char* name;
    const char* word;
    std::uint16_t kinds; // the bits that must be set; 0: the word takes no part
};

class WordKinds : public testing::TestWithParam<KindRow> {};

TEST_P(WordKinds, AreFoundInAnyCaseWithOrWithoutMarks)
{
    const KindRow& row = GetParam();
    std::uint8_t whole = 0;
    const std::uint16_t kinds = rt::kindsOf(row.word, whole);
    if (row.kinds == 0)
        EXPECT_EQ(kinds, 0) << row.word;
    else
        EXPECT_EQ(kinds & row.kinds, row.kinds) << row.word << " has " << kinds;
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordKinds,
    testing::Values(
        KindRow{"cardinal", "dvidešimčia", rt::kNumeral},
        KindRow{"upper_case", "DVIDEŠIMČIA", rt::kNumeral},
        KindRow{"capital", "Trečiąją", rt::kNumeral}, KindRow{"no_marks", "treciaja", rt::kNumeral},
        KindRow{"some_marks", "treciąją", rt::kNumeral},
        KindRow{"decomposed_mark", "s\u030Cimtas", rt::kNumeral},
        KindRow{"joined_round_ordinal", "dutūkstantieji", rt::kNumeral},
        KindRow{"plural_scale", "tūkstančiai", rt::kNumeral | rt::kPluralNoun},
        KindRow{"plural_hundreds_genitive", "šimtų", rt::kNumeral | rt::kPluralNoun},
        KindRow{"whole", "sveikų", rt::kWhole}, KindRow{"minus", "Minus", rt::kMinus},
        KindRow{"with", "su", rt::kWith}, KindRow{"half", "puse", rt::kHalf},
        KindRow{"and", "ir", rt::kAnd}, KindRow{"pusantro", "pusantro", rt::kHalves},
        KindRow{"pusdesimto", "pusdešimto", rt::kHalves}, KindRow{"weekday", "penktadienį", 0},
        KindRow{"noun", "vienatvė", 0}, KindRow{"digit_inside", "penki5", 0},
        KindRow{"other_letter", "pénki", 0}, KindRow{"cyrillic", "пять", 0},
        KindRow{"empty", "", 0}, KindRow{"capitals_with_marks", "ŠIMTĄ", rt::kNumeral},
        KindRow{"long_ordinal", "devyniasdešimtosiose", rt::kNumeral},
        KindRow{"start_of_a_numeral", "dvidešim", 0}, KindRow{"numeral_and_more", "dvidešimtx", 0},
        KindRow{"lead_byte_at_the_end", "du\xC4", 0},
        KindRow{"lead_byte_before_a_mark", "s\xC5\u030Cimtas", 0},
        KindRow{"joined_after_tri", "tritūkstantasis", rt::kNumeral},
        KindRow{"joined_after_trisdesimt", "trisdešimttūkstantasis", rt::kNumeral},
        KindRow{"joined_without_ordinal", "trisdešimttūkstantis", 0},
        KindRow{"two_words", "du trys", 0}, KindRow{"punctuation", "du,", 0}),
    dervolis::test::nameOfRow<KindRow>);

TEST(Halves, NameTheWholeNumberBelowTheHalf)
{
    for (const auto& [word, expected] :
         {std::pair{"pusantros", 1}, std::pair{"pustrečio", 2}, std::pair{"pusketvirtos", 3},
          std::pair{"pusdevinto", 8}}) {
        std::uint8_t whole = 0;
        rt::kindsOf(word, whole);
        EXPECT_EQ(whole, expected) << word;
    }
}

/// The runs that findRuns finds in `text`, each one's words joined by "|".
std::vector<std::string> runsOf(const std::string& text)
{
    struct Collect final : rt::RunSink {
        const std::string* text = nullptr;
        std::vector<std::string> runs;
        void run(std::span<const rt::RunWord> words) override
        {
            std::string joined;
            for (const rt::RunWord& w : words)
                joined += (joined.empty() ? "" : "|") + text->substr(w.begin, w.end - w.begin);
            runs.push_back(joined);
        }
    } collect;
    collect.text = &text;
    rt::findRuns(text, collect);
    return collect.runs;
}

// Runs hold the words that may make a number, with blanks alone between them.
TEST(Runs, EndAtPunctuationAndAtOtherWords)
{
    EXPECT_EQ(runsOf("Su dvidešimt penkiais, šeši\tir septyni „aštuoni“ namai su puse ir minus"),
              (std::vector<std::string>{"Su|dvidešimt|penkiais", "šeši|ir|septyni", "aštuoni"}));
}

// A word that is no numeral parts two runs as punctuation does, whatever blanks stand
// around it; blanks alone do not.
TEST(Runs, ArePartedByAnyWordThatIsNoNumeral)
{
    EXPECT_EQ(runsOf("  penki namai \t šeši  \t septyni x du\xC4 trys pénki keturi šimtąsias"),
              (std::vector<std::string>{"penki", "šeši|septyni", "trys", "keturi|šimtąsias"}));
}

class Grouped : public testing::TestWithParam<TextRow> {};

TEST_P(Grouped, ByThreeWithANoBreakSpaceFromFiveDigits)
{
    EXPECT_TRUE(sameText(rt::groupedDigits(GetParam().input), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Digits, Grouped,
                         testing::Values(TextRow{"one", "7", "7"}, TextRow{"four", "2026", "2026"},
                                         TextRow{"five", "15000", "15\u00A0000"},
                                         TextRow{"six", "150000", "150\u00A0000"},
                                         TextRow{"seven", "1000000", "1\u00A0000\u00A0000"}),
                         dervolis::test::rowName);

struct ExplainRow {
    const char* name;
    std::string text;
    rt::WriteOptions options;
    std::string written; // of the one number found
    std::string result;
    std::string why; // the start of why
};

class Explained : public testing::TestWithParam<ExplainRow> {};

TEST_P(Explained, SaysWhatTheNumberBecameAndWhy)
{
    const ExplainRow& row = GetParam();
    const std::vector<rt::Found> found = rt::explainDigits(row.text, row.options);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(
        sameText(row.text.substr(found[0].begin, found[0].end - found[0].begin), row.written));
    EXPECT_TRUE(sameText(found[0].result, row.result));
    EXPECT_TRUE(sameText(found[0].why.substr(0, row.why.size()), row.why));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Explained,
    testing::Values(
        ExplainRow{"forms_seen",
                   "su dvidešimčia vaikų",
                   {},
                   "dvidešimčia",
                   "20",
                   "cardinal masculine instrumental|"},
        ExplainRow{"ordinal",
                   "trečiąją vietą",
                   {},
                   "trečiąją",
                   "3-iąją",
                   "ordinal feminine definite accusative"},
        ExplainRow{"sign_in_the_span", "minus penki", {}, "minus penki", "-5", "cardinal"},
        ExplainRow{"decimal",
                   "trys sveiki keturiolika šimtųjų",
                   {},
                   "trys sveiki keturiolika šimtųjų",
                   "3,14",
                   "decimal: cardinal masculine"},
        ExplainRow{"fraction",
                   "dvi trečiosios",
                   {},
                   "dvi trečiosios",
                   "2/3",
                   "common fraction: numerator and denominator agree in the nominative"},
        ExplainRow{"ordinal_or_fraction",
                   "dvidešimt trečiųjų",
                   {},
                   "dvidešimt trečiųjų",
                   "23-iųjų",
                   "ordinal masculine definite plural genitive|"},
        ExplainRow{"many",
                   "tūkstančiai žmonių",
                   {},
                   "tūkstančiai",
                   "tūkstančiai",
                   "a plural scale word with no number before it means many"},
        ExplainRow{"lone_one", "vienas iš jų", {}, "vienas", "vienas", "a lone one"},
        ExplainRow{"below_min", "penki vaikai", {.min = 10}, "penki", "penki", "below --min 10"}),
    dervolis::test::nameOfRow<ExplainRow>);

// A text without numbers is copied once into the buffer it is written into, whose room
// is there already: nothing is allocated, whatever words and signs it holds.
TEST(WithoutNumbers, NothingIsAllocated)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are counted only without AddressSanitizer";
#endif
    const std::string text = "Su juo ir su puse miesto ėjome į penktadienio mugę, minus "
                             "vienatvė: „pusė žmonių“ — 5 % ir \xFF\xFE baigta.";
    std::string out;
    out.reserve(4 * text.size());
    rt::writeDigits("du", {}, out); // the word tables are built on first use
    out.clear();
    const std::size_t before = allocations.load();
    rt::writeDigits(text, {}, out);
    EXPECT_EQ(allocations.load(), before);
    EXPECT_TRUE(sameText(out, text));
}

// Any bytes, with and without numbers among them, come out whole around the numbers:
// ill-formed UTF-8 and control bytes pass as they are. Seeded, so every run is the same.
TEST(AnyBytes, PassThroughAroundTheNumbers)
{
    std::mt19937 random(20261218);
    const std::string pieces[] = {
        "\xFF", "\xC5", "\xC5\xA1", "\x80",  "\t",     "\r",           ",", " ",
        "a",    "su",   "puse",     "minus", "sveiki", "\xE2\x80\x9E", "-"};
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int n = static_cast<int>(random() % 12); n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        EXPECT_TRUE(sameText(rt::writeDigits(text), text));
        const std::string sentence = text + ". du ." + text;
        EXPECT_TRUE(sameText(rt::writeDigits(sentence), text + ". 2 ." + text)) << i;
    }
}

// A line of a thousand numeral words in a row is read in pieces that the reader can
// take, each a number: the walk does not grow with the square of the line.
TEST(LongRuns, AreSplitIntoNumbers)
{
    std::string text;
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        text += i ? " du" : "du";
        expected += i ? " 2" : "2";
    }
    EXPECT_TRUE(sameText(rt::writeDigits(text), expected));
}

} // namespace

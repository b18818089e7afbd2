// SPDX-License-Identifier: MIT
#include "lexicon/lexicon.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

namespace lx = dervolis::lexicon;
using dervolis::test::sameText;

// Each scale table holds one grammatical form, and the index counts groups of three zeros: T[4] is
// 10^12 and T[61] is 10^183. One stem therefore has to come out with six different endings, from
// -as in T to -ųjų in T9.
TEST(Lexicon, CompletionAppendsTheRegularEndings)
{
    lx::reiksmes();
    const lx::Tables& t = lx::tables();
    EXPECT_TRUE(sameText(t.T[4], "Trilijonas"));
    EXPECT_TRUE(sameText(t.T[61], "Seksagintilijonas"));
    EXPECT_TRUE(sameText(t.T6[61], "Seksagintilijonai"));
    EXPECT_TRUE(sameText(t.T7[61], "Seksagintilijonų"));
    EXPECT_TRUE(sameText(t.T5[61], "Seksagintilijonoji"));
    EXPECT_TRUE(sameText(t.T8[61], "Seksagintilijonosios"));
    EXPECT_TRUE(sameText(t.T9[61], "Seksagintilijonųjų"));
    EXPECT_TRUE(sameText(t.T9[4], "Trilijonųjų"));
}

TEST(Lexicon, IrregularFormsAndUntouchedEntries)
{
    // reiksmes() is not called here, so when this test runs alone it reaches the entries through
    // tables() only.
    const lx::Tables& t = lx::tables();
    EXPECT_TRUE(sameText(t.T7[1], "Tūkstančių"));
    EXPECT_TRUE(sameText(t.T6[0], "Šimtai"));
    EXPECT_TRUE(sameText(t.T[0], "Šimtas"));
    EXPECT_TRUE(sameText(t.T[3], "Milijardas"));
    EXPECT_TRUE(sameText(t.T8[3], "Milijardosios"));
    // Index 0 is the hundred, which has no entry in these four tables. Code that walks the tables
    // must skip the empty strings.
    EXPECT_EQ(t.T5[0], "");
    EXPECT_EQ(t.T8[0], "");
    EXPECT_EQ(t.T9[0], "");
    EXPECT_EQ(t.T7[0], "");
}

// Endings are appended to the stored text, so a second completion would show up as a doubled
// ending such as "Trilijonasas". Run alone, the four threads can race for the first completion;
// after other tests they show that further calls change nothing.
TEST(Lexicon, CompletionHappensOnceHoweverOftenAndFromWhereverItIsReached)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] { lx::reiksmes(); });
    // All threads must be joined before the tables are read, so that the checks see the state
    // after every concurrent call.
    for (auto& th : threads)
        th.join();
    lx::reiksmes();
    EXPECT_TRUE(sameText(lx::tables().T[4], "Trilijonas"));
    // The lowered copy must be made from completed entries; one made earlier would lack the
    // ending.
    EXPECT_TRUE(sameText(lx::lowered().T[4], "trilijonas"));
}

TEST(Lexicon, LowercaseMapsWholeCharacters)
{
    EXPECT_TRUE(sameText(lx::lowercase("Šimtas"), "šimtas"));
    EXPECT_TRUE(sameText(lx::lowercase("TŪKSTANČIŲ"), "tūkstančių"));
    EXPECT_TRUE(sameText(lx::lowercase("ĄČĘĖĮŠŲŪŽ"), "ąčęėįšųūž"));
    EXPECT_TRUE(sameText(lx::lowercase("ΑΒΓ Дом"), "αβγ дом"));
    EXPECT_TRUE(sameText(lx::lowercase("123 ,.-"), "123 ,.-"));
}

TEST(Lexicon, LowercaseKeepsMalformedBytesAndNul)
{
    using namespace std::string_literals;
    // \xC5 opens a two-byte character, but a space follows. The stray byte stays, and the B after
    // it must still be lowered.
    EXPECT_TRUE(sameText(lx::lowercase("A\xC5 B"s), "a\xC5 b"s));
    // The s suffix keeps the full length; as a plain C string the text would end at the NUL and
    // the second Š would go unchecked.
    EXPECT_TRUE(sameText(lx::lowercase("Š\0Š"s), "š\0š"s));
    EXPECT_TRUE(sameText(lx::lowercase("\xFF\xFEX"s), "\xFF\xFEx"s));
}

TEST(Lexicon, FoldsReplaceOnlyTheFourLowerCaseLetters)
{
    EXPECT_TRUE(sameText(lx::foldMarks("šč ųū"), "sc uu"));
    // Capitals pass through unchanged, so a key needs lowercasing before the folds.
    EXPECT_TRUE(sameText(lx::foldMarks("ŠČŲŪ"), "ŠČŲŪ"));
    EXPECT_TRUE(sameText(lx::foldMarks("ąęėįž"), "ąęėįž"));
    // \xC5 is the first byte of š, ų and ū; without its second byte it must not be folded.
    EXPECT_TRUE(sameText(lx::foldMarks("\xC5"), "\xC5"));
}

TEST(Lexicon, ComparisonKeys)
{
    EXPECT_TRUE(sameText(lx::comparisonKey("Šešiolika"), "sesiolika"));
    EXPECT_TRUE(sameText(lx::comparisonKey("Tūkstančių"), "tukstanciu"));
    EXPECT_TRUE(sameText(lx::comparisonKey("Dešimtųjų"), "desimtuju"));
    EXPECT_TRUE(sameText(lx::comparisonKey("TŪKSTANČIŲ"), lx::comparisonKey(lx::tables().T7[1])));
    // Only š, č, ų and ū lose their marks, so this key keeps non-ASCII letters and cannot equal a
    // table key.
    EXPECT_TRUE(sameText(lx::comparisonKey("Žąsis"), "žąsis"));
}

// Every key in all tables is plain lower-case ASCII and distinct, but for "trys".
TEST(Lexicon, KeysAreAsciiAndDistinctButTrys)
{
    const lx::Tables& t = lx::tables();
    std::map<std::string, int> seen;
    auto add = [&](const auto& table) {
        for (const std::string& entry : table) {
            // Empty entries would all share the empty key and be counted as duplicates.
            if (entry.empty()) continue;
            const std::string key = lx::comparisonKey(entry);
            for (const char c : key)
                EXPECT_TRUE(c >= 'a' && c <= 'z') << key;
            ++seen[key];
        }
    };
    add(t.T2), add(t.T3), add(t.T4), add(t.T10), add(t.T);
    add(t.T5), add(t.T6), add(t.T7), add(t.T8), add(t.T9);
    // "trys" stands in both T2[3] and T4[3], hence the count of 2. Any other repeated key would
    // make a lookup depend on which table is searched first.
    for (const auto& [key, count] : seen)
        EXPECT_EQ(count, key == "trys" ? 2 : 1) << key;
}

TEST(Lexicon, FindsEntriesByKey)
{
    using lx::Entry;
    using lx::Table;
    // T2 must win over T4 for the shared key.
    EXPECT_EQ(lx::findCardinal("trys"), (Entry{Table::T2, 3}));
    EXPECT_EQ(lx::findCardinal("dvi"), (Entry{Table::T4, 2}));
    EXPECT_EQ(lx::findCardinal("simtai"), (Entry{Table::T6, 0}));
    EXPECT_EQ(lx::findCardinal("tukstanciu"), (Entry{Table::T7, 1}));
    EXPECT_EQ(lx::findCardinal("seksagintilijonas"), (Entry{Table::T, 61}));
    // The index is not the number of decimal places: the reference reader takes (index + 2) / 3
    // for T10, so 3 gives one place, tenths.
    EXPECT_EQ(lx::findOrdinal("desimtuju"), (Entry{Table::T10, 3}));
    EXPECT_EQ(lx::findOrdinal("milijonosios"), (Entry{Table::T8, 2}));
    EXPECT_FALSE(lx::findCardinal("tūkstantis")); // keys only: marks must be folded first
    // No entry exists for this form, as T7[0] is empty.
    EXPECT_FALSE(lx::findCardinal("simtu"));
    EXPECT_FALSE(lx::findCardinal(""));
    // Cardinals and ordinals are looked up apart: "simtas" is known, but only to findCardinal.
    EXPECT_FALSE(lx::findOrdinal("simtas"));
    EXPECT_FALSE(lx::findCardinal(std::string(1 << 20, 'a')));
}

// The key is built in one pass; it must equal lowercasing and then the byte folds,
// also around malformed bytes and the letters that ICU maps with context.
TEST(Lexicon, KeyIsLowercaseThenFolds)
{
    using namespace std::string_literals;
    for (const std::string& text : {"ŠIMTAS Tūkstančių"s, "\xC5\xC5\xA1"s, "\xC4Č\x8D"s, "İŠ"s,
                                    "ΣΑΣ ŠΣ"s, "\xE0Ų\xF0\x9FŪ"s, "a\0Š"s, "Ⱥš"s, "\xC5"s, ""s}) {
        EXPECT_TRUE(sameText(lx::comparisonKey(text), lx::foldMarks(lx::lowercase(text))))
            << dervolis::test::codePoints(text);
    }
    // The two-byte İ becomes three bytes, so lowercased text can be longer than its input.
    EXPECT_TRUE(sameText(lx::lowercase("İ"), "i\xCC\x87"));      // two code points
    EXPECT_TRUE(sameText(lx::lowercase("ΟΔΟΣ"), "οδο\xCF\x82")); // final sigma
}

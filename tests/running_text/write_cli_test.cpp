// SPDX-License-Identifier: MIT
// dervolis-convert text-digits end to end: the sentences the issue names, lines in and
// lines out (blank lines, quotes and CRLF), --explain, --encoding and the options.
#include "cli/child_process.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dervolis::test::PrintTo;
using dervolis::test::sameText;

struct LineRun {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
};

class TextDigitsRun : public testing::TestWithParam<LineRun> {};

TEST_P(TextDigitsRun, WritesTheLines)
{
    const LineRun& run = GetParam();
    const auto result = dervolis::test::runProgram(DERVOLIS_CONVERT_PATH, run.args, run.input);
    EXPECT_TRUE(sameText(result.out, run.out));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(sameText(result.err, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextDigitsRun,
    testing::Values(
        LineRun{"issue_sentences",
            {"text-digits"},
            "gimiau tūkstantis devyni šimtai aštuoniasdešimt antraisiais metais\n"
            "su dvidešimčia vaikų\n"
            "trys sveiki keturiolika šimtųjų\n"
            "minus penki laipsniai\n"
            "trečiąją vietą\n"
            "dvylika eurų penkiasdešimt centų\n"
            "tūkstančiai žmonių\n"
            "penktadienį\n",
            "gimiau 1982-aisiais metais\nsu 20 vaikų\n3,14\n-5 laipsniai\n3-iąją vietą\n"
            "12 eurų 50 centų\ntūkstančiai žmonių\npenktadienį\n"},
        LineRun{"operands", {"text-digits", "su dvidešimčia vaikų", "penki"}, "", "su 20 vaikų\n5\n"},
        // A line is text: a blank line and quotes stay; a CR at the end stays as it stays in
        // every command.
        LineRun{"blank_lines_quotes_crlf",
            {"text-digits"},
            "\n   \n\"penki\" ir \"\r\nšeši\r\n",
            "\n   \n\"5\" ir \"\r\n6\r\n"},
        LineRun{"options",
            {"text-digits", "--all", "--min", "2", "--no-groups"},
            "vienas du ir šimtas tūkstančių\n",
            "vienas 2 ir 100000\n"},
        LineRun{"min_with_equals", {"text-digits", "--min=10", "penki ir dvylika"}, "", "penki ir 12\n"},
        LineRun{"all_writes_one", {"text-digits", "--all", "pirma reikia"}, "", "1-a reikia\n"},
        // One line per number found, none for a line without numbers: the line, the
        // column in characters, the words, what they became and why.
        LineRun{"explain",
            {"text-digits", "--explain"},
            "su dvidešimčia vaikų\nnieko\nčia tūkstančiai ir trečiąją\n",
            "1\t4\tdvidešimčia\t20\tcardinal masculine instrumental|plural-only masculine "
            "instrumental|cardinal feminine instrumental|plural-only feminine instrumental\n"
            "3\t5\ttūkstančiai\ttūkstančiai\ta plural scale word with no number before it "
            "means many: it stays a word\n"
            "3\t20\ttrečiąją\t3-iąją\tordinal feminine definite accusative\n"},
        // In windows-1257 š is 0xF0 and ų 0xF8; the no-break space of the groups is 0xA0.
        LineRun{"encoding",
            {"text-digits", "--encoding", "windows-1257"},
            "\xF0imtas t\xFBkstan\xE8i\xF8 \xFEmoni\xF8\n",
            "100\xA0" "000 \xFEmoni\xF8\n"}),
    dervolis::test::nameOfRow<LineRun>);

TEST(TextDigitsUsage, MinMustBeAWholeNumber)
{
    for (const char* value : {"x", "-1", "1e3", "10000000000"}) {
        const auto result =
            dervolis::test::runProgram(DERVOLIS_CONVERT_PATH, {"text-digits", "--min", value});
        EXPECT_EQ(result.status, 2) << value;
        EXPECT_NE(result.err.find("--min"), std::string::npos) << result.err;
    }
    const auto other = dervolis::test::runProgram(DERVOLIS_CONVERT_PATH, {"digits", "--all", "du"});
    EXPECT_EQ(other.status, 2);
}

} // namespace

// SPDX-License-Identifier: MIT
// End-to-end tests of `dervolis-convert text-words`: the built program is run
// with arguments and standard input; its whole output, its messages and its exit
// status are compared. A line is running text: it keeps its quotes and blanks, and
// --explain writes a row per number with the line and the column in characters.
#include "child_process.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dervolis::test::ChildProcess;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::RunResult;
using dervolis::test::sameText;

const std::string kProgram = DERVOLIS_CONVERT_PATH;
constexpr std::chrono::seconds kLimit(20);

struct TextRun {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

class TextWordsCommand : public testing::TestWithParam<TextRun> {};

TEST_P(TextWordsCommand, GivesOutputMessagesAndStatus)
{
    const TextRun& row = GetParam();
    const RunResult result = dervolis::test::runProgram(kProgram, row.args, row.input);
    EXPECT_TRUE(sameText(result.out, row.out));
    EXPECT_TRUE(sameText(result.err, row.err));
    EXPECT_EQ(result.status, row.status);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TextWordsCommand,
    testing::Values(
        TextRun{"DoneWhenLines",
                {"text-words"},
                "Jai 32 metai.\nNusipirkau 2 knygas.\nKalbėjau su 3 mokiniais.\nBe 15 minučių.\n"
                "Atstumas – 3 km.\nKaina – 12,99 €.\n"
                "1918 m. vasario 16 d. paskelbta nepriklausomybė.\nXIX amžiuje\nLabas, Vilniau!\n",
                "Jai trisdešimt dveji metai.\nNusipirkau dvi knygas.\nKalbėjau su trimis "
                "mokiniais.\nBe penkiolikos minučių.\nAtstumas – trys kilometrai.\nKaina – dvylika "
                "eurų devyniasdešimt devyni centai.\nTūkstantis devyni šimtai aštuonioliktųjų metų "
                "vasario šešioliktąją dieną paskelbta nepriklausomybė.\ndevynioliktajame "
                "amžiuje\nLabas, Vilniau!\n",
                "",
                0},
        TextRun{"Operands",
                {"text-words", "Su 4 draugais.", "-5 °C"},
                "",
                "Su keturiais draugais.\nminus penki laipsniai Celsijaus\n",
                "",
                0},
        TextRun{"LinesKeptWhole",
                {"text-words"},
                "\"5 vaikai\"\n\n  \t \nBe skaičių.\r\nA4\n",
                "\"penki vaikai\"\n\n  \t \nBe skaičių.\r\nA4\n",
                "",
                0},
        // Lines without numbers go out many at once, CR and all; a line said loses its CR
        // while it is said (so that it ends a sentence) and gets it back.
        TextRun{"CarriageReturnsAndALastLineWithoutItsEnd",
                {"text-words"},
                "5 vaikai.\r\nBe skaičių.\r\n\r\nXX a.",
                "Penki vaikai.\r\nBe skaičių.\r\n\r\nDvidešimtasis amžius.\n",
                "",
                0},
        TextRun{"OperandLosesItsCarriageReturn",
                {"text-words", "5 vaikai.\r"},
                "",
                "Penki vaikai.\n",
                "",
                0},
        TextRun{"Explain",
                {"text-words", "--explain"},
                "Kalbėjau su 3 mokiniais.\nBe skaičių.\nŠįryt 2 km, ąžuolas – 5 %.\n",
                "1\t13\t3\ttrimis\tnoun mokiniais: instrumental plural masculine\n"
                "3\t7\t2 km\tdu kilometrai\tdefault: nominative; unit km\n"
                "3\t23\t5 %\tpenki procentai\tdefault: nominative; unit %\n",
                "",
                0},
        TextRun{"ExplainOperands",
                {"text-words", "--explain", "iki 2030-06-01"},
                "",
                "1\t5\t2030-06-01\tdu tūkstančiai trisdešimtųjų metų birželio pirmosios\tyear "
                "before a month: genitive; day: preposition iki: genitive\n",
                "",
                0},
        TextRun{"Encoding",
                {"text-words", "--encoding", "windows-1257"},
                "Be 15 minu\xE8i\xF8.\n",
                "Be penkiolikos minu\xE8i\xF8.\n",
                "",
                0}),
    nameOfRow<TextRun>);

TEST(TextWordsCommand, ExplainIsTextWordsAlone)
{
    const RunResult result = dervolis::test::runProgram(kProgram, {"words", "--explain", "5"});
    EXPECT_TRUE(result.err.starts_with("dervolis-convert: 'words' does not take --explain\n"))
        << result.err;
    EXPECT_EQ(result.status, 2);
}

TEST(TextWordsPipe, EachLineIsWrittenBeforeTheNextIsRead)
{
    ChildProcess child(kProgram, {"text-words"});
    ASSERT_TRUE(child.write("Su 3 km.\n", kLimit));
    EXPECT_EQ(child.readLine(kLimit), "Su trimis kilometrais.");
    ASSERT_TRUE(child.write("Labas\n", kLimit));
    EXPECT_EQ(child.readLine(kLimit), "Labas");
    const RunResult result = child.finish(kLimit);
    EXPECT_EQ(result.status, 0);
}

// Lines across many blocks of the converter, most without a number, come out in order as
// each line alone, on one thread and on two.
TEST(TextWordsPipe, ManyLinesComeOutAsEachAlone)
{
    std::string input;
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        if (i % 97 == 0) {
            input += "Kalbėjau su 3 mokiniais.\n";
            expected += "Kalbėjau su trimis mokiniais.\n";
        } else if (i % 89 == 0) {
            input += "XX a.\r\n";
            expected += "Dvidešimtasis amžius.\r\n";
        } else {
            input += i % 2 ? "Vilniuje šiandien saulėta, o Kaune – debesuota.\n" : "Labas, CD!\r\n";
            expected +=
                i % 2 ? "Vilniuje šiandien saulėta, o Kaune – debesuota.\n" : "Labas, CD!\r\n";
        }
    }
    for (const char* jobs : {"1", "2"}) {
        const RunResult result =
            dervolis::test::runProgram(kProgram, {"text-words", "--jobs", jobs}, input);
        EXPECT_TRUE(sameText(result.out, expected)) << "--jobs " << jobs;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
    }
}

} // namespace

// SPDX-License-Identifier: MIT
// End-to-end tests of `dervolis-convert amount`: the built program is run with
// arguments and standard input; its whole output, its messages and its exit
// status are compared.
#include "child_process.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::RunResult;
using dervolis::test::sameText;

// Runs the converter as a child process and checks what a user of its amount command would see:
// standard output, messages and exit status. Two tables drive parameterized tests, one of
// conversions in both directions and one of refused option combinations, and each row goes through
// this helper with its arguments and standard input. Separate tests look at the help text, feed
// random amounts through writing and then reading, and send a line of over a megabyte. The cases
// share no changing state, so they can run in any order.
RunResult run(const std::vector<std::string>& args, std::string_view input = {})
{
    return dervolis::test::runProgram(DERVOLIS_CONVERT_PATH, args, input);
}

/// One run: arguments, standard input, and the whole standard output and error expected.
struct AmountRun {
    // Labels the row in the test's name, so keep it unique within the table and made of letters
    // and digits: GoogleTest refuses duplicate or otherwise spelled parameter names.
    const char* name;
    std::vector<std::string> args;
    // Left empty in the rows that pass amounts as arguments. The rows that fill it give no
    // operands, which makes the program convert standard input line by line.
    std::string input;
    std::string out;
    std::string err;
    // 0 when every amount converts, 1 when at least one fails, even though the others are still
    // written.
    int status;
};

class AmountCommand : public testing::TestWithParam<AmountRun> {};

// All three checks are EXPECTs, so a wrong output still lets the messages and the status be
// reported in the same run.
TEST_P(AmountCommand, GivesOutputMessagesAndStatus)
{
    const AmountRun& row = GetParam();
    const RunResult result = run(row.args, row.input);
    EXPECT_TRUE(sameText(result.out, row.out));
    EXPECT_TRUE(sameText(result.err, row.err));
    EXPECT_EQ(result.status, row.status);
}

// The words for 1234,56, expected when writing and given as input when reading. It is a
// std::string so that the rows can append further literals with +.
const std::string kThousandsInWords =
    "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai";

INSTANTIATE_TEST_SUITE_P(
    Runs, AmountCommand,
    testing::Values(
        AmountRun{"Operands",
                  {"amount", "1234,56", "1", "1000000,10", "-0,99"},
                  "",
                  kThousandsInWords +
                      "\nVienas euras nulis centų\nVienas milijonas eurų dešimt centų\n"
                      "Minus nulis eurų devyniasdešimt devyni centai\n",
                  "",
                  0},
        AmountRun{"Currency",
                  {"amount", "--currency", "sek", "21", "2,02"},
                  "",
                  "Dvidešimt viena Švedijos krona nulis erių\nDvi Švedijos kronos dvi erės\n",
                  "",
                  0},
        AmountRun{"CurrencyWithEquals",
                  {"amount", "--currency=USD", "1"},
                  "",
                  "Vienas JAV doleris nulis centų\n",
                  "",
                  0},
        AmountRun{"CentsDigits",
                  {"amount", "--cents-digits", "1234,56", "12,5"},
                  "",
                  "Vienas tūkstantis du šimtai trisdešimt keturi eurai 56 ct\nDvylika eurų 50 ct\n",
                  "",
                  0},
        AmountRun{"NoZeroCents",
                  {"amount", "--no-zero-cents", "7", "7,05"},
                  "",
                  "Septyni eurai\nSeptyni eurai penki centai\n",
                  "",
                  0},
        AmountRun{"LowercaseNegative",
                  {"amount", "--lowercase", "-5,10"},
                  "",
                  "minus penki eurai dešimt centų\n",
                  "",
                  0},
        AmountRun{"CrlfFileWithByteOrderMark",
                  {"amount"},
                  "\xEF\xBB\xBF"
                  "1234,56\r\n12,345\r\n\r\n1 000,5\r\n12a\r\n",
                  kThousandsInWords +
                      "\r\n\r\n\r\nVienas tūkstantis eurų penkiasdešimt centų\r\n\r\n",
                  "dervolis-convert: line 2: \"12,345\": an amount has at most two digits after "
                  "the decimal separator\n"
                  "dervolis-convert: line 5: \"12a\": 'a' at column 3 is not a digit\n",
                  1},
        AmountRun{"Read",
                  {"amount", "--read", "Penki eurai dešimt centų", "du JAV doleriai 5 ct",
                   "MINUS VIENA SVEDIJOS KRONA"},
                  "",
                  "5,10 EUR\n2,05 USD\n-1,00 SEK\n",
                  "",
                  0},
        // An amount as people write it: the currency's code or sign with the number, and
        // zeros past the cents.
        AmountRun{"CurrencyWrittenWithTheNumber",
                  {"amount", "--no-zero-cents", "12 USD", "€5", "7,50 zł", "12,300"},
                  "",
                  "Dvylika JAV dolerių\nPenki eurai\nSeptyni zlotai penkiasdešimt grašių\n"
                  "Dvylika eurų trisdešimt centų\n",
                  "",
                  0},
        AmountRun{"CurrencyWrittenIsNotTheOneAskedFor",
                  {"amount", "--currency", "GBP", "12 GBP", "12 USD"},
                  "",
                  "Dvylika svarų sterlingų nulis pensų\n\n",
                  "dervolis-convert: line 2: \"12 USD\": \"USD\" is USD, but the currency asked "
                  "for is GBP\n",
                  1},
        AmountRun{"ReadCodeAndCentsJoinedToTheirSign",
                  {"amount", "--read", "penki EUR 5ct", "penki eurai 56ct."},
                  "",
                  "5,05 EUR\n5,56 EUR\n",
                  "",
                  0},
        AmountRun{"ReadPoint",
                  {"amount", "--read", "--point", "trys svarai sterlingų vienas pensas"},
                  "",
                  "3.01 GBP\n",
                  "",
                  0},
        AmountRun{"ReadTwoCurrencies",
                  {"amount", "--read", "du eurai trys doleriai"},
                  "",
                  "\n",
                  "dervolis-convert: line 1: \"du eurai trys doleriai\": a second currency "
                  "\"doleriai\" after \"eurai\"\n",
                  1},
        AmountRun{"ReadLines",
                  {"amount", "--read"},
                  kThousandsInWords +
                      "\r\n  \r\npenki eurai du zlotai\r\npenki eurai šimtas centų\n",
                  "1234,56 EUR\r\n\r\n\r\n\n",
                  "dervolis-convert: line 3: \"penki eurai du zlotai\": a second currency "
                  "\"zlotai\" after \"eurai\"\n"
                  "dervolis-convert: line 4: \"penki eurai šimtas centų\": \"šimtas centų\" are "
                  "100 cents or more\n",
                  1}),
    nameOfRow<AmountRun>);

/// Usage errors: status 2, nothing on standard output, the message then the usage text.
struct UsageRow {
    const char* name;
    std::vector<std::string> args;
    // The message alone; the test adds the program's prefix and the line end.
    std::string message;
};

class AmountUsage : public testing::TestWithParam<UsageRow> {};

// Only the first line of standard error is compared in full, because the usage text follows it.
TEST_P(AmountUsage, IsRefusedWithStatus2)
{
    const UsageRow& row = GetParam();
    // A convertible line waits on standard input, so the empty output expected below shows that
    // the arguments are refused before anything is converted.
    const RunResult result = run(row.args, "1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(sameText(result.out, ""));
    // If standard error held no newline, find() would give npos, npos + 1 wraps to 0, and the
    // empty substring would fail the comparison.
    EXPECT_TRUE(sameText(result.err.substr(0, result.err.find('\n') + 1),
                         "dervolis-convert: " + row.message + "\n"));
    // One indented line of the usage text stands for the whole, so the rest of it can be reworded
    // without touching this test.
    EXPECT_NE(result.err.find("       dervolis-convert amount --read"), std::string::npos);
}

// An empty currency code is refused the same way in both spellings, "--currency=" and a separate
// empty argument, and also together with --read. The last two rows check that the words and amount
// commands each refuse an option they do not take.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AmountUsage,
    testing::Values(
        UsageRow{"UnknownCurrency",
                 {"amount", "--currency", "XYZ", "1"},
                 "unknown currency \"XYZ\" (the currencies are EUR, USD, GBP, PLN, SEK, NOK, DKK)"},
        UsageRow{"CurrencyWithoutCode",
                 {"amount", "--currency"},
                 "--currency needs a currency code, such as EUR"},
        UsageRow{"CurrencyWithEmptyCode",
                 {"amount", "--currency=", "1"},
                 "--currency needs a currency code, such as EUR"},
        UsageRow{"CurrencyWithEmptyCodeArgument",
                 {"amount", "--currency", "", "1"},
                 "--currency needs a currency code, such as EUR"},
        UsageRow{"ReadWithEmptyCurrency",
                 {"amount", "--read", "--currency=", "penki eurai"},
                 "--currency needs a currency code, such as EUR"},
        UsageRow{"ReadWithCurrency",
                 {"amount", "--read", "--currency", "EUR"},
                 "--read does not go with --currency (the words name the currency)"},
        UsageRow{"ReadWithCentsDigits",
                 {"amount", "--read", "--cents-digits"},
                 "--read does not go with --cents-digits"},
        UsageRow{"PointWithoutRead", {"amount", "--point", "1"}, "--point goes only with --read"},
        UsageRow{"WordsWithCurrency",
                 {"words", "--currency", "EUR", "1"},
                 "'words' does not take --currency"},
        UsageRow{"AmountWithFraction",
                 {"amount", "--fraction", "1"},
                 "'amount' does not take --fraction"}),
    nameOfRow<UsageRow>);

TEST(AmountHelp, ShowsTheCommandAndItsOptions)
{
    const RunResult result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    // Each fragment is searched for separately and printed on failure, so the report names the
    // missing one.
    for (const char* text : {"dervolis-convert amount [--currency CODE]", "amount --read",
                             "--cents-digits", "--no-zero-cents", "EUR, USD, GBP, PLN, SEK"})
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
}

// A pipe of the two directions gives every amount back, in every currency.
TEST(AmountPipe, WordsReadBackAreTheAmounts)
{
    // The fixed seed makes a failure repeatable with the same standard library. The generator is
    // declared outside the currency loop, so each currency continues the sequence instead of
    // repeating the amounts.
    std::mt19937 random(12);
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (const std::string code : {"EUR", "USD", "GBP", "PLN", "SEK", "NOK", "DKK"}) {
        std::string amounts;
        std::string expected;
        for (int i = 0; i < 40; ++i) {
            const int length = draw(1, 186);
            // A leading zero is allowed only for a one-digit number. Something like "07" would
            // come back from words as "7" and break the exact comparison.
            std::string units = std::to_string(length == 1 ? draw(0, 9) : draw(1, 9));
            while (static_cast<int>(units.size()) < length)
                units += static_cast<char>('0' + draw(0, 9));
            // Starting at 10 keeps two digits without padding: 5 would become "5", which after the
            // comma means 50 cents. It also rules out a negative zero amount, since the smallest
            // negative is -0,10.
            const std::string cents = std::to_string(draw(10, 99));
            const bool negative = draw(0, 1) == 1;
            amounts += (negative ? "-" : "") + units + "," + cents + "\n";
            // Reading adds the currency code, which the words themselves name, so the second run
            // needs no --currency.
            expected += (negative ? "-" : "") + units + "," + cents + " " + code + "\n";
        }
        const RunResult words = run({"amount", "--currency", code}, amounts);
        // ASSERT ends the whole test here, remaining currencies included, since reading back
        // incomplete words would only add misleading failures.
        ASSERT_EQ(words.status, 0) << words.err;
        const RunResult back = run({"amount", "--read"}, words.out);
        EXPECT_EQ(back.status, 0) << back.err;
        EXPECT_TRUE(sameText(back.out, expected)) << code;
    }
}

// A megabyte line is read whole and refused with a message of one short line.
TEST(AmountPipe, MegabyteLineFailsCleanly)
{
    std::string words;
    // "du šimtai " is 11 bytes in UTF-8, as š takes two, so the loop stops after 95326 rounds at
    // 1048586 bytes, just past 1048576.
    while (words.size() < (1u << 20))
        words += "du šimtai ";
    // The short second line is valid; its 5,00 EUR in the output shows that reading goes on after
    // the huge line is refused.
    const RunResult result = run({"amount", "--read"}, words + "eurai\npenki eurai\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sameText(result.out, "\n5,00 EUR\n"));
    // The bound fails if the message quotes the whole line; the next check still wants the
    // offending word and its column.
    EXPECT_LT(result.err.size(), 300u);
    EXPECT_NE(result.err.find(": \"šimtai\" at column "), std::string::npos) << result.err;
}

} // namespace

// SPDX-License-Identifier: MIT
// End-to-end tests of dervolis-convert: the built program is run with
// arguments and standard input, and its output, messages and exit status are
// checked.
#include "child_process.h"
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "support/same_text.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;
using dervolis::test::ChildProcess;
using dervolis::test::kSanitized;
using dervolis::test::RunResult;
using dervolis::test::sameText;

// Runs the converter as a separate process and holds its output, messages and exit status against
// written expectations. Table rows of Case go through the single body of ConvertRun; the other
// tests cover what a row does not hold, such as timing through the pipe, megabyte lines and round
// trips checked against the core library. The expectations share one scheme: status 0 when the run
// succeeded, 1 when a line or a stream failed, 2 for a usage error. In the tables a failed line
// still gives an empty output line, so output and input stay in step.
const std::string kProgram = DERVOLIS_CONVERT_PATH;
// For tests that drive a ChildProcess themselves; each call gets the full 30 seconds anew. run and
// runShell use runProgram's default of two minutes instead, which is likewise given once to write
// and once more to finish.
constexpr auto kLimit = std::chrono::seconds(30);

RunResult run(const std::vector<std::string>& args, std::string_view input = {})
{
    return dervolis::test::runProgram(kProgram, args, input);
}

// getline drops the LF and keeps a CR. "a" and "a\n" both give one entry, "\n\n" gives two empty
// ones and "" gives none, so whether the last LF is there can be checked only on the whole text.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

/// One run of the program: arguments, standard input, and what must come out.
/// Each expected message is the start of one line of standard error.
struct Case {
    // Becomes part of the test's name through caseName, so it must be unique within its table and
    // consist of ASCII letters, digits and underscores.
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int status;
    // Order and count both matter: an empty list requires that standard error has no lines, and
    // two failing lines need two entries.
    std::vector<std::string> messages;
};

// GoogleTest prints the parameter of a failing test with this operator; for a struct without one
// it falls back to a dump of the bytes.
std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<Case>& row)
{
    return row.param.name;
}

class ConvertRun : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertRun, GivesOutputMessagesAndStatus)
{
    const Case& c = GetParam();
    const RunResult result = run(c.args, c.input);
    EXPECT_TRUE(sameText(result.out, c.out));
    EXPECT_EQ(result.status, c.status) << "stderr: " << result.err;
    const std::vector<std::string> errLines = lines(result.err);
    // Has to end the test on a mismatch, because the loop after it uses one index for both lists.
    ASSERT_EQ(errLines.size(), c.messages.size()) << "stderr: " << result.err;
    for (std::size_t i = 0; i < errLines.size(); ++i)
        EXPECT_TRUE(sameText(errLines[i].substr(0, c.messages[i].size()), c.messages[i]));
}

// A 1 with 185 zeros has 186 digits and is the longest integer the program accepts. It is 10^185,
// or one hundred times 10^183, hence the hundred in the words that words_longest_integer expects.
const std::string k186 = "1" + std::string(185, '0');
// One digit more than k186, the first length that is refused. Leading zeros are not part of that
// length: 300 zeros and a 5 pass as five.
const std::string k187 = "1" + std::string(186, '0');

// Each operand is treated as a line of its own: messages number operands from 1, so in
// words_failure_keeps_going the second and fourth are named while 5 and 7 still convert. In
// fraction mode leading zeros count: "05" is five hundredths, and 184 zeros with a 1 make 185
// digits, the longest accepted, while one zero more is refused. Empty and blank operands give an
// empty line without a failure. After a double dash, --fraction is an operand and fails as text
// that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Operands, ConvertRun,
    ::testing::Values(
        Case{"words_integer", {"words", "21"}, "", "Dvidešimt vienas\n", 0, {}},
        Case{"words_each_operand_one_line",
             {"words", "1", "1000000", "007", "0"},
             "",
             "Vienas\nVienas milijonas\nSeptyni\nNulis\n",
             0,
             {}},
        Case{"words_fraction", {"words", "--fraction", "05"}, "", "Penkios šimtosios\n", 0, {}},
        Case{"words_fraction_option_after_operand",
             {"words", "12", "--fraction"},
             "",
             "Dvylika šimtųjų\n",
             0,
             {}},
        Case{"words_longest_integer",
             {"words", k186},
             "",
             "Vienas šimtas seksagintilijonų\n",
             0,
             {}},
        Case{"words_leading_zeros_do_not_count",
             {"words", std::string(300, '0') + "5"},
             "",
             "Penki\n",
             0,
             {}},
        Case{"words_longest_fraction",
             {"words", "--fraction", std::string(184, '0') + "1"},
             "",
             "Viena šimtaseksagintilijonoji\n",
             0,
             {}},
        Case{"words_operands_not_options_after_double_dash",
             {"words", "--", "--fraction"},
             "",
             "\n",
             1,
             {"dervolis-convert: line 1: "}},
        Case{"digits_integer", {"digits", "du šimtai trys"}, "", "203\n", 0, {}},
        Case{"digits_any_case_marks_optional", {"digits", "DU SIMTAI TRYS"}, "", "203\n", 0, {}},
        Case{"digits_fraction", {"digits", "--fraction", "trys tūkstantosios"}, "", "003\n", 0, {}},
        // Without --fraction the words are an integer in any form: an ordinal here.
        Case{"digits_ordinal_in_any_form", {"digits", "trys tūkstantosios"}, "", "3000\n", 0, {}},
        // A common fraction where the words can be nothing else; words that can be an
        // ordinal as well are the ordinal's number.
        Case{"digits_common_fraction", {"digits", "dvi trečiosios"}, "", "2/3\n", 0, {}},
        Case{"digits_common_fraction_in_a_case",
             {"digits", "trims dvidešimt penktosioms"},
             "",
             "3/25\n",
             0,
             {}},
        Case{"digits_fraction_or_ordinal", {"digits", "dvidešimt trečiųjų"}, "", "23\n", 0, {}},
        Case{"digits_dative", {"digits", "dvidešimt penkiais"}, "", "25\n", 0, {}},
        Case{"digits_ordinal_ending",
             {"digits", "--ordinal-ending", "du tūkstančiai dvidešimt šeštųjų"},
             "",
             "2026-ųjų\n",
             0,
             {}},
        Case{"words_digit_ordinal",
             {"words", "2026-ųjų", "30-tūkstantasis"},
             "",
             "Du tūkstančiai dvidešimt šeštųjų\nTrisdešimttūkstantasis\n",
             0,
             {}},
        Case{"digits_form",
             {"digits", "--form", "dviem", "du tūkstančiai dvidešimt šeštųjų"},
             "",
             "2\tcardinal masculine dative|cardinal feminine dative|cardinal masculine "
             "instrumental|cardinal feminine instrumental\n2026\tordinal masculine definite "
             "plural genitive|ordinal feminine definite plural genitive\n",
             0,
             {}},
        // A collective numeral has no gender: its forms once, as words --collective writes them.
        Case{"digits_form_collective",
             {"digits", "--form", "ketvertui"},
             "",
             "4\tcollective masculine dative\n",
             0,
             {}},
        Case{"digits_preposition_named",
             {"digits", "su dvidešimt penkiais"},
             "",
             "\n",
             1,
             {"dervolis-convert: line 1: \"su dvidešimt penkiais\": \"su\" at column 1 is not a "
              "number word"}},
        Case{"empty_operands_are_no_failure", {"words", "", "1"}, "", "\nVienas\n", 0, {}},
        Case{"empty_word_operand_is_no_failure", {"digits", ""}, "", "\n", 0, {}},
        Case{"words_non_digit_is_an_error",
             {"words", "1a"},
             "",
             "\n",
             1,
             {"dervolis-convert: line 1: "}},
        Case{"words_failure_keeps_going",
             {"words", "5", "1a", "7", "a5"},
             "",
             "Penki\n\nSeptyni\n\n",
             1,
             {"dervolis-convert: line 2: ", "dervolis-convert: line 4: "}},
        Case{"words_text_without_digits_is_an_error",
             {"words", "a"},
             "",
             "\n",
             1,
             {"dervolis-convert: line 1: \"a\": 'a' at column 1 is not a digit"}},
        Case{"words_too_long", {"words", k187}, "", "\n", 1, {"dervolis-convert: line 1: "}},
        Case{"words_fraction_too_long",
             {"words", "--fraction", std::string(185, '0') + "1"},
             "",
             "\n",
             1,
             {"dervolis-convert: line 1: "}},
        Case{"digits_unreadable_text",
             {"digits", "vienas", "kažkas", "du vienas"},
             "",
             "1\n\n\n",
             1,
             {"dervolis-convert: line 2: \"kažkas\": \"kažkas\" at column 1 is not a number word",
              "dervolis-convert: line 3: \"du vienas\": \"du\" at column 1 cannot stand before "
              "\"vienas\""}},
        Case{"digits_blank_text_is_no_failure", {"digits", "  ", "\t\r"}, "", "\n\n", 0, {}},
        Case{"operands_leave_input_alone", {"words", "3"}, "4\n", "Trys\n", 0, {}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    StandardInput, ConvertRun,
    ::testing::Values(
        Case{"line_per_line_last_without_lf",
             {"words"},
             "21\n\n1a\n5",
             "Dvidešimt vienas\n\n\nPenki\n",
             1,
             {"dervolis-convert: line 3: "}},
        Case{"no_input_no_output", {"digits"}, "", "", 0, {}},
        Case{"empty_lines", {"words"}, "\n\n", "\n\n", 0, {}},
        Case{"fraction_mode",
             {"words", "--fraction"},
             "1\n0001\n11\n",
             "Viena dešimtoji\nViena dešimttūkstantoji\nVienuolika šimtųjų\n",
             0,
             {}},
        Case{"blank_crlf_lines_of_words",
             {"digits"},
             "vienas\r\n\r\ndu\r\n",
             "1\r\n\r\n2\r\n",
             0,
             {}},
        Case{"word_text_cr_belongs_to_line_and_is_blank",
             {"digits"},
             "du šimtai trys\r\nvienas\r\n",
             "203\r\n1\r\n",
             0,
             {}},
        // Each line keeps its own end: CR LF gives CR LF, LF gives LF.
        Case{"digit_line_keeps_its_line_end",
             {"words"},
             "21\r\n7\n",
             "Dvidešimt vienas\r\nSeptyni\n",
             0,
             {}},
        Case{"nul_byte_in_digit_line_is_refused",
             {"words"},
             "5\0\n"s,
             "\n",
             1,
             {"dervolis-convert: line 1: \"5\\u0000\": U+0000 at column 2 is not a digit"}},
        Case{"nul_byte_stays_in_word_line", {"digits"}, "\0du šimtai trys\n"s, "203\n", 0, {}},
        Case{"invalid_utf8_is_quoted",
             {"digits"},
             "\xff\xfe\x1b[2J\nvienas\n",
             "\n1\n",
             1,
             {"dervolis-convert: line 1: \"\\xFF\\xFE\\u001B[2J\": \"\\xFF\\xFE\\u001B[2J\" at "
              "column 1 is not a number word"}},
        Case{"invalid_utf8_digits", {"words"}, "1\xc5\n", "\n", 1, {"dervolis-convert: line 1: "}}),
    caseName);

// The digits after the separator fix the denominator, so 12,05 is read in hundredths and 1.5 in
// tenths; 12,00 is plain twelve and -0 loses its sign. Groups need three digits, which 12 34
// lacks. In words_not_numbers_are_refused seven operands give seven lines but five messages, as
// the first converts and the empty last one is no failure. Fraction words read strictly need a
// numerator below the denominator, so 21 over 10 is refused.
INSTANTIATE_TEST_SUITE_P(
    WrittenNumbers, ConvertRun,
    ::testing::Values(
        Case{"words_whole_decimals",
             {"words", "12,05", "1.5", "22,5", "0,25", "-3,50", "1 000 000", "12,00", "-0"},
             "",
             "Dvylika sveikų penkios šimtosios\n"
             "Vienas sveikas penkios dešimtosios\n"
             "Dvidešimt du sveiki penkios dešimtosios\n"
             "Nulis sveikų dvidešimt penkios šimtosios\n"
             "Minus trys sveiki penkios dešimtosios\n"
             "Vienas milijonas\n"
             "Dvylika\n"
             "Nulis\n",
             0,
             {}},
        Case{"words_negative_operand_is_a_number",
             {"words", "-5", "-,5", "\u22121 000"},
             "",
             "Minus penki\nMinus nulis sveikų penkios dešimtosios\nMinus vienas tūkstantis\n",
             0,
             {}},
        Case{
            "words_blanks_around_operand", {"words", "--", " 21"}, "", "Dvidešimt vienas\n", 0, {}},
        Case{"words_not_numbers_are_refused",
             {"words", "1234,56", "12a", "x00", "1,000,000", "12 34", "€1234", ""},
             "",
             "Vienas tūkstantis du šimtai trisdešimt keturi sveiki penkiasdešimt šešios "
             "šimtosios\n\n\n\n\n\n\n",
             1,
             {"dervolis-convert: line 2: \"12a\": 'a' at column 3 is not a digit",
              "dervolis-convert: line 3: \"x00\": 'x' at column 1 is not a digit",
              "dervolis-convert: line 4: \"1,000,000\": a second decimal separator at column 6",
              "dervolis-convert: line 5: \"12 34\": a group after a separator must have three "
              "digits",
              "dervolis-convert: line 6: \"€1234\": '€' at column 1 is not a digit"}},
        Case{"words_feminine",
             {"words", "--feminine", "21", "1002", "2", "12"},
             "",
             "Dvidešimt viena\nVienas tūkstantis dvi\nDvi\nDvylika\n",
             0,
             {}},
        Case{"words_lowercase",
             {"words", "--lowercase", "-3,5", "600"},
             "",
             "minus trys sveiki penkios dešimtosios\nšeši šimtai\n",
             0,
             {}},
        Case{"words_fraction_lowercase_and_zero",
             {"words", "--fraction", "--lowercase", "05", "000"},
             "",
             "penkios šimtosios\nnulis\n",
             0,
             {}},
        Case{"words_fraction_takes_digits_alone",
             {"words", "--fraction", "0,5", "-5"},
             "",
             "\n\n",
             1,
             {"dervolis-convert: line 1: \"0,5\": ',' at column 2 is not a digit",
              "dervolis-convert: line 2: \"-5\": '-' at column 1 is not a digit"}},
        Case{"digits_whole_decimals",
             {"digits", "Dvylika sveikų penkios šimtosios",
              "minus trys sveiki ir penkios dešimtosios", "minus dvylika", "du šimtai trys"},
             "",
             "12,05\n-3,5\n-12\n203\n",
             0,
             {}},
        Case{"digits_point",
             {"digits", "--point", "dvylika sveikų penkios šimtosios"},
             "",
             "12.05\n",
             0,
             {}},
        Case{"digits_words_naming_no_number",
             {"digits", "--fraction", "dvidešimt viena dešimtoji",
              "viena dešimt šimtas "
              "seksagintilijonųjų"},
             "",
             "\n\n",
             1,
             {"dervolis-convert: line 1: \"dvidešimt viena dešimtoji\": the numerator 21 is "
              "not below the denominator 10",
              "dervolis-convert: line 2: \"viena dešimt šimtas seksagintilijonųjų\": the "
              "fraction has 186 digits; at most 185 can be put into words"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    WindowsFiles, ConvertRun,
    ::testing::Values(
        Case{"crlf_file_with_byte_order_mark",
             {"words"},
             "\xEF\xBB\xBF"
             "1 234,56\r\n-5\r\n\r\n12a\r\n0,5",
             "Vienas tūkstantis du šimtai trisdešimt keturi sveiki penkiasdešimt šešios "
             "šimtosios\r\nMinus penki\r\n\r\n\r\nNulis sveikų penkios dešimtosios\n",
             1,
             {"dervolis-convert: line 4: \"12a\": 'a' at column 3 is not a digit"}},
        Case{"byte_order_mark_only_at_the_start",
             {"words"},
             "5\n\xEF\xBB\xBF"
             "5\n",
             "Penki\n\n",
             1,
             {"dervolis-convert: line 2: \"\\uFEFF5\": U+FEFF at column 1 is not a digit"}},
        Case{"crlf_words_with_byte_order_mark",
             {"digits"},
             "\xEF\xBB\xBF"
             "dvylika sveikų penkios šimtosios\r\nkažkas\r\n",
             "12,05\r\n\r\n",
             1,
             {"dervolis-convert: line 2: \"kažkas\": \"kažkas\" at column 1 is not a number word"}},
        Case{"crlf_fraction_digits",
             {"words", "--fraction"},
             "05\r\n",
             "Penkios šimtosios\r\n",
             0,
             {}}),
    caseName);

// Cells of a spreadsheet's CSV: a number in one pair of double quotes is read
// without them in every command; a quote without its partner is refused naming
// it; an empty line, a line of blanks and an empty quoted cell give an empty line.
INSTANTIATE_TEST_SUITE_P(
    Cells, ConvertRun,
    ::testing::Values(
        Case{"quoted_decimal_comma",
             {"words"},
             "\"1 234,56\"\n \"7\" \n",
             "Vienas tūkstantis du šimtai trisdešimt keturi sveiki penkiasdešimt šešios "
             "šimtosios\nSeptyni\n",
             0,
             {}},
        Case{"quoted_amount",
             {"amount", "\"12,5\""},
             "",
             "Dvylika eurų penkiasdešimt centų\n",
             0,
             {}},
        Case{"quoted_words", {"digits", "\"du šimtai\""}, "", "200\n", 0, {}},
        Case{"unbalanced_quotes",
             {"words", "\"12", "12\"", "\"1\"2\"", "\""},
             "",
             "\n\n\n\n",
             1,
             {"dervolis-convert: line 1: \"\\\"12\": '\"' at column 1 has no closing '\"'",
              "dervolis-convert: line 2: \"12\\\"\": '\"' at column 3 has no opening '\"'",
              "dervolis-convert: line 3: \"\\\"1\\\"2\\\"\": '\"' at column 3 stands inside the "
              "quotes",
              "dervolis-convert: line 4: \"\\\"\": '\"' at column 1 has no closing '\"'"}},
        Case{"blank_lines_in_words",
             {"words"},
             "1\n  \n\t\r\n\"\"\n2\n",
             "Vienas\n\n\r\n\nDu\n",
             0,
             {}},
        Case{"blank_lines_in_amount",
             {"amount"},
             " \n\"  \"\n1\n",
             "\n\nVienas euras nulis centų\n",
             0,
             {}},
        Case{"blank_lines_in_every_command", {"digits", "--fraction", "   "}, "", "\n", 0, {}},
        Case{"blank_operands_of_amount_read", {"amount", "--read", " ", "\t"}, "", "\n\n", 0, {}}),
    caseName);

// Files in other charsets: a spreadsheet's CSV from a Lithuanian Windows
// (windows-1257, a no-break space between the groups, quoted decimal-comma
// cells, empty and blank cells, CRLF) goes through in its own charset.
std::string fixture(const char* name)
{
    // A file that cannot be opened yields an empty string and no error of its own; the ASSERT_EQ
    // on the extracted amounts is where that shows.
    std::ifstream file(std::string(DERVOLIS_CLI_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// The second field of each line after the first, as `cut -d';' -f2` gives it.
std::string secondColumn(const std::string& csv)
{
    std::string column;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        const auto first = line.find(';');
        // For "a;b;c" first is 1 and the next ';' is at 3, so one character from index 2 is taken.
        // Without a second ';' the rest of the line is taken. Without any ';' first + 1 wraps to 0
        // and the whole line is kept, which is what cut does too.
        column += line.substr(first + 1, line.find(';', first + 1) - first - 1) + '\n';
    }
    return column;
}

TEST(Charsets, SpreadsheetFileInWindows1257ComesOutInWindows1257)
{
    const std::string amounts = secondColumn(fixture("expenses-windows-1257.csv"));
    // Checks the fixture before the converter is involved, so a changed file is not mistaken for a
    // wrong conversion. The literal is split after \xA0, the no-break space, because the digits
    // 234 would otherwise be taken into the escape.
    ASSERT_EQ(amounts, "\"1\xA0"
                       "234,56\"\n650\n\n \n\"0,99\"\n");
    const RunResult result = run({"amount", "--encoding", "windows-1257"}, amounts);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // š, ų, ū and Š as windows-1257 writes them: F0, F8, FB, D0.
    EXPECT_TRUE(sameText(result.out, "Vienas t\xFBkstantis du \xF0imtai trisde\xF0imt keturi eurai "
                                     "penkiasde\xF0imt \xF0"
                                     "e\xF0"
                                     "i centai\n"
                                     "\xD0"
                                     "e\xF0"
                                     "i \xF0imtai penkiasde\xF0imt eur\xF8 nulis cent\xF8\n"
                                     "\n"
                                     "\n"
                                     "Nulis eur\xF8 devyniasde\xF0imt devyni centai\n"));
    // Back again, read in the same charset.
    const RunResult back = run({"amount", "--read", "--encoding=windows-1257"}, result.out);
    // The way back gives a normal form, not the input: 1 234,56 loses its group separator, 650
    // gains two decimals, and the empty and the blank cell both become empty lines.
    EXPECT_EQ(back.out, "1234,56 EUR\n650,00 EUR\n\n\n0,99 EUR\n");
}

TEST(Charsets, Windows1257ReadAsUtf8GetsAHint)
{
    const std::string amounts = secondColumn(fixture("expenses-windows-1257.csv"));
    const RunResult result = run({"amount"}, amounts);
    EXPECT_EQ(result.status, 1);
    // The whole list is compared, so exactly one message is allowed. The other cells are pure
    // ASCII and read the same in both charsets; only the lone byte A0 is not valid UTF-8.
    EXPECT_EQ(lines(result.err),
              std::vector<std::string>{
                  "dervolis-convert: line 1: \"1\\xA0234,56\": the byte \\xA0 at column 2 is not "
                  "valid UTF-8; is this file in windows-1257? try --encoding windows-1257"});
}

// In this charset too, š is F0 and ų is F8. The second run gives the charset's name in capitals,
// which is accepted as well.
TEST(Charsets, Iso885913BothWays)
{
    EXPECT_EQ(run({"words", "--encoding", "iso-8859-13", "21", "-0,5"}).out,
              "Dvide\xF0imt vienas\nMinus nulis sveik\xF8 penkios de\xF0imtosios\n");
    EXPECT_EQ(run({"digits", "--encoding", "ISO-8859-13"}, "du \xF0imtai\nDVYLIKA\n").out,
              "200\n12\n");
}

TEST(Charsets, WhatCannotPassIsRefused)
{
    // Rows with status 2 fail on the option alone, and their messages name no line. Rows with
    // status 1 accept the charset and fail on a line, either because an input byte has no
    // character or because the result has no bytes: the words for 5 as an amount contain "ų",
    // which iso-8859-1 lacks.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string message;
    } rows[] = {
        {"unknown_charset",
         {"words", "--encoding", "no-such-charset", "1"},
         "",
         2,
         "dervolis-convert: unknown encoding \"no-such-charset\" (a charset that ICU knows, such "
         "as windows-1257 or iso-8859-13)"},
        {"not_ascii_compatible",
         {"words", "--encoding", "UTF-16", "1"},
         "",
         2,
         "dervolis-convert: the encoding \"UTF-16\" does not write digits and line ends as "
         "ASCII does"},
        {"byte_without_a_character",
         {"words", "--encoding", "US-ASCII"},
         "1\xE0\n",
         1,
         "dervolis-convert: line 1: the byte \\xE0 at column 2 is not a character of US-ASCII"},
        {"result_without_bytes",
         {"amount", "--encoding", "iso-8859-1", "5"},
         "",
         1,
         "dervolis-convert: line 1: the result's \"ų\" cannot be written in iso-8859-1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult result = run(row.args, row.input);
        EXPECT_EQ(result.status, row.status);
        // Only the first line is compared; what follows it is left open. at() throws when standard
        // error is empty, which GoogleTest reports as a failure, where operator[] would read past
        // the end.
        EXPECT_TRUE(sameText(lines(result.err).at(0), row.message));
    }
}

// Every form: cases by any of their names, ordinals, plural-only and collective numerals,
// fractions and amounts in a case; a form a number does not have fails its line.
INSTANTIATE_TEST_SUITE_P(
    Forms, ConvertRun,
    ::testing::Values(
        Case{"genitive",
             {"words", "--case", "genitive", "2026"},
             "",
             "Dviejų tūkstančių dvidešimt šešių\n",
             0,
             {}},
        Case{"ordinal_definite_plural_genitive",
             {"words", "--ordinal", "--definite", "--plural", "--case", "genitive", "2026"},
             "",
             "Du tūkstančiai dvidešimt šeštųjų\n",
             0,
             {}},
        Case{"joined_round_ordinal",
             {"words", "--ordinal", "--definite", "2000"},
             "",
             "Dutūkstantasis\n",
             0,
             {}},
        Case{"ordinal_without_vienas",
             {"words", "--ordinal", "--definite", "1990"},
             "",
             "Tūkstantis devyni šimtai devyniasdešimtasis\n",
             0,
             {}},
        Case{"denominator_and_digit_ordinal_without_vienas",
             {"words", "5/159", "1990-ųjų"},
             "",
             "Penkios šimtas penkiasdešimt devintosios\nTūkstantis devyni šimtai "
             "devyniasdešimtųjų\n",
             0,
             {}},
        Case{"plural_only_accusative",
             {"words", "--plural-only", "--case", "accusative", "22"},
             "",
             "Dvidešimt dvejus\n",
             0,
             {}},
        Case{"collective_dative",
             {"words", "--collective", "--case", "dative", "4"},
             "",
             "Ketvertui\n",
             0,
             {}},
        Case{"decimal_dative",
             {"words", "--case", "dative", "0,5"},
             "",
             "Nuliui sveikų penkioms dešimtosioms\n",
             0,
             {}},
        Case{"one_word_denominator",
             {"words", "0,00001"},
             "",
             "Nulis sveikų viena šimtatūkstantoji\n",
             0,
             {}},
        Case{"common_fraction",
             {"words", "2/3", "--case=dative", "2/3"},
             "",
             "Dviem trečiosioms\nDviem trečiosioms\n",
             0,
             {}},
        Case{"lithuanian_and_short_case_names",
             {"words", "--feminine", "--case", "Kilmininkas", "21"},
             "",
             "Dvidešimt vienos\n",
             0,
             {}},
        Case{"short_case_name", {"words", "--case", "Įn", "3"}, "", "Trimis\n", 0, {}},
        Case{"fraction_in_a_case",
             {"words", "--fraction", "--case", "dative"},
             "05\n000\n",
             "Penkioms šimtosioms\nNuliui\n",
             0,
             {}},
        Case{"amount_genitive",
             {"amount", "--case", "genitive", "1234,56"},
             "",
             "Vieno tūkstančio dviejų šimtų trisdešimt keturių eurų penkiasdešimt šešių "
             "centų\n",
             0,
             {}},
        Case{"collective_of_twelve_fails_its_line",
             {"words", "--collective"},
             "12\n4\n",
             "\nKetvertas\n",
             1,
             {"dervolis-convert: line 1: \"12\": only 1 to 9 have a collective numeral"}},
        Case{"ordinal_of_a_fraction_fails_its_line",
             {"words", "--ordinal", "1,5", "2"},
             "",
             "\nAntras\n",
             1,
             {"dervolis-convert: line 1: \"1,5\": a fraction has no ordinal numeral"}},
        Case{"zero_denominator_fails_its_line",
             {"words", "2/0"},
             "",
             "\n",
             1,
             {"dervolis-convert: line 1: \"2/0\": the denominator is zero"}}),
    caseName);

/// Usage errors: status 2, nothing on standard output, the usage text on standard error.
class UsageError : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(UsageError, ShowsUsageAndExitsWith2)
{
    // The input is there to be ignored: a run that carried on past the bad arguments would have a
    // line to convert and could give itself away on standard output.
    const RunResult result = run(GetParam(), "1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(sameText(result.out, ""));
    EXPECT_EQ(result.err.rfind("dervolis-convert: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("Usage: dervolis-convert words"), std::string::npos) << result.err;
}

// The command comes first and in small letters, so "Words" and "-5 words" are refused. "digits -5"
// is a usage error although words takes -5 as a number. Further rows have options that belong to
// another command, exclude each other, or lack what they build on, such as --definite without
// --ordinal. No name function is given, so GoogleTest numbers the rows, and a row put in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageError,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--fraction"},
                      std::vector<std::string>{"sum", "1"}, std::vector<std::string>{"Words", "1"},
                      std::vector<std::string>{""},
                      std::vector<std::string>{"words", "--fractions"},
                      std::vector<std::string>{"digits", "-x", "du"},
                      std::vector<std::string>{"digits", "-5"},
                      std::vector<std::string>{"words", "--point", "1"},
                      std::vector<std::string>{"digits", "--feminine"},
                      std::vector<std::string>{"digits", "--lowercase"},
                      std::vector<std::string>{"digits", "--lenient", "--point", "du"},
                      std::vector<std::string>{"digits", "--form", "--fraction", "du"},
                      std::vector<std::string>{"words", "--lenient", "1"},
                      std::vector<std::string>{"words", "--fraction", "--feminine", "1"},
                      std::vector<std::string>{"words", "--definite", "1"},
                      std::vector<std::string>{"words", "--plural", "1"},
                      std::vector<std::string>{"words", "--ordinal", "--collective", "1"},
                      std::vector<std::string>{"words", "--fraction", "--ordinal", "1"},
                      std::vector<std::string>{"words", "--collective", "--feminine", "1"},
                      std::vector<std::string>{"words", "--case", "ablative", "1"},
                      std::vector<std::string>{"words", "--case"},
                      std::vector<std::string>{"digits", "--case", "K", "du"},
                      std::vector<std::string>{"amount", "--ordinal", "1"},
                      std::vector<std::string>{"amount", "--read", "--case", "K", "penki eurai"},
                      std::vector<std::string>{"-5", "words"}));

// A word typed with its marks is only the forms it spells; typed without them, every form
// it folds to: šimtų is never the instrumental šimtu, simtu may be.
TEST(ConvertForms, MarksTypedNarrowTheForms)
{
    const RunResult result = run({"digits", "--form", "šimtų", "simtu"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> out = lines(result.out);
    ASSERT_EQ(out.size(), 2u) << result.out;
    // One word can have several forms, joined by '|' on its line, so the name of a form is
    // searched for as a part of it.
    EXPECT_EQ(out[0].find("instrumental"), std::string::npos) << out[0];
    EXPECT_NE(out[0].find("ordinal masculine plural genitive"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("cardinal masculine instrumental"), std::string::npos) << out[1];
}

// An ordinal written with its ending names its own form: an option of another form
// beside it is a usage error that says so; on standard input, a failed line that does.
TEST(ConvertUsage, DigitOrdinalWithAnOptionOfTheForm)
{
    // The message names the option without its value, so --case=genitive appears as --case. In
    // that row 5 could be converted by itself, but one conflicting operand makes the whole run a
    // usage error. The last row writes the ordinal with an en dash, U+2013, which counts as its
    // hyphen.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } rows[] = {
        {{"words", "--ordinal", "2026-ųjų"}, "--ordinal does not go with \"2026-ųjų\""},
        {{"words", "--case=genitive", "5", "3-iasis"}, "--case does not go with \"3-iasis\""},
        {{"words", "--feminine", "3\u2013ioji"}, "--feminine does not go with \"3\u2013ioji\""},
    };
    for (const auto& row : rows) {
        const RunResult result = run(row.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(
            sameText(lines(result.err).at(0), "dervolis-convert: " + row.message +
                                                  ": an ordinal's ending already names its form"));
    }
    // Lines are read after the options have been accepted, so the same conflict fails only its own
    // line: 5 still gives Penktas, and the status is 1 instead of 2.
    const RunResult line = run({"words", "--ordinal"}, "5\n2026-ųjų\n");
    EXPECT_EQ(line.status, 1);
    EXPECT_TRUE(sameText(line.out, "Penktas\n\n"));
    EXPECT_TRUE(sameText(line.err, "dervolis-convert: line 2: \"2026-ųjų\": the ending already "
                                   "names the form; no other can be asked for\n"));
}

// Under a Lithuanian locale a line's refusal (a written number, words, a form, forms
// that disagree, an amount) is in Lithuanian, as the window words it; any other locale
// gets English.
TEST(ConvertLanguage, RefusalsFollowTheLocale)
{
    // Some rows differ in which variable decides: LANGUAGE=lt wins over an English LANG, and
    // LC_ALL over LANG=C. Others go through kinds of refusal, each worded in Lithuanian. German
    // and Latvian both end in English; lv shares its first letter with lt, so that row shows that
    // the whole language code counts.
    const struct {
        const char* name;
        std::vector<std::string> environment;
        std::vector<std::string> args;
        std::string err;
    } rows[] = {
        {"lang",
         {"LANG=lt_LT.UTF-8"},
         {"digits", "du kažkas"},
         "dervolis-convert: eilutė 1: „du kažkas“: „kažkas“ (stulpelis 4) nėra skaitvardis\n"},
        {"language_before_lang",
         {"LANGUAGE=lt", "LANG=en_GB.UTF-8"},
         {"words", "1", "12a"},
         "dervolis-convert: eilutė 2: „12a“: „a“ (stulpelis 3) nėra skaitmuo\n"},
        {"lc_all_before_lang",
         {"LC_ALL=lt_LT.UTF-8", "LANG=C"},
         {"amount", "1 0"},
         "dervolis-convert: eilutė 1: „1 0“: grupėje po skyriklio turi būti trys skaitmenys\n"},
        {"form_the_number_has_not",
         {"LANG=lt_LT.UTF-8"},
         {"words", "--ordinal", "0"},
         "dervolis-convert: eilutė 1: „0“: nulis neturi kelintinio skaitvardžio\n"},
        {"forms_that_disagree",
         {"LANG=lt_LT.UTF-8"},
         {"digits", "dviejų tūkstantis"},
         "dervolis-convert: eilutė 1: „dviejų tūkstantis“: „tūkstantis“ po „dviejų“ turėtų būti "
         "„tūkstančių“\n"},
        {"amount_in_digits",
         {"LANG=lt_LT.UTF-8"},
         {"amount", "12,345"},
         "dervolis-convert: eilutė 1: „12,345“: sumoje po dešimtainio skyriklio gali būti ne "
         "daugiau kaip du skaitmenys\n"},
        {"amount_in_words",
         {"LANG=lt_LT.UTF-8"},
         {"amount", "--read", "penki eurai trys doleriai"},
         "dervolis-convert: eilutė 1: „penki eurai trys doleriai“: antra valiuta „doleriai“ po "
         "„eurai“\n"},
        {"other_language",
         {"LANG=de_DE.UTF-8"},
         {"digits", "du kažkas"},
         "dervolis-convert: line 1: \"du kažkas\": \"kažkas\" at column 4 is not a number "
         "word\n"},
        {"latvian_is_not_lithuanian",
         {"LANG=lv_LV.UTF-8"},
         {"words", "-"},
         "dervolis-convert: line 1: \"-\": no digits\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the locale variables that the test run itself inherited; without this an LC_ALL
        // from outside would override the LANG of a row. env expects its options first, then the
        // assignments, then the program with its arguments, which is the order in which args is
        // filled.
        std::vector<std::string> args = {"-u", "LANGUAGE",    "-u", "LC_ALL",
                                         "-u", "LC_MESSAGES", "-u", "LANG"};
        args.insert(args.end(), row.environment.begin(), row.environment.end());
        args.push_back(kProgram);
        args.insert(args.end(), row.args.begin(), row.args.end());
        // posix_spawn does not search PATH, so env is given by its full path. env replaces itself
        // with the converter, so the status and messages collected here are the converter's own.
        const RunResult result = dervolis::test::runProgram("/usr/bin/env", args);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(sameText(result.err, row.err));
    }
}

TEST(ConvertInfo, HelpGoesToStandardOutput)
{
    for (const auto& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"words", "1", "--help"}}) {
        const RunResult result = run(args);
        EXPECT_EQ(result.status, 0);
        // A match at position 0 also shows that no result for the operand 1 was printed ahead of
        // the usage text.
        EXPECT_EQ(result.out.rfind("Usage: dervolis-convert words", 0), 0u) << result.out;
        EXPECT_NE(result.out.find("--fraction"), std::string::npos);
        EXPECT_TRUE(sameText(result.err, ""));
    }
}

TEST(ConvertInfo, VersionIsTheProjectVersion)
{
    const RunResult result = run({"--version"});
    EXPECT_EQ(result.status, 0);
    // DERVOLIS_VERSION has to be a string literal, as the compiler joins it with its neighbours;
    // the expected version is thus the one this test was built with.
    EXPECT_TRUE(sameText(result.out, "dervolis-convert " DERVOLIS_VERSION "\n"));
    EXPECT_TRUE(sameText(result.err, ""));
}

/// Repeats `unit` until the text has at least `bytes` bytes.
std::string repeated(std::string_view unit, std::size_t bytes)
{
    // Only whole units are added, so the text can come out longer than asked: "du šimtai " has 11
    // bytes, and 1,048,576 bytes take 95,326 units or 1,048,586 bytes. The unit must not be empty,
    // or the loop would not end.
    std::string text;
    while (text.size() < bytes)
        text += unit;
    return text;
}

// Megabyte word lines are read whole and refused with a message of one short
// line naming the word that breaks them; read leniently, as the window does, they
// give all their digits.
TEST(ConvertLongLines, MegabyteLinesFailCleanly)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    const std::string words = repeated("du šimtai ", kMegabyte);
    const std::size_t groups = words.size() / std::string_view("du šimtai ").size();
    std::string broken = words;
    // The search starts in the middle and the word goes in right after a space, so it stands
    // between whole words and cannot split the two bytes of a š.
    broken.insert(broken.find(' ', broken.size() / 2) + 1, "kažkas ");
    const std::string garbage(kMegabyte, 'x');
    // Four lines: plain words, words with the foreign one in the middle, a megabyte of x without a
    // blank, and a short line without LF. The last one must still give 3, which shows that the
    // program goes on after failed lines of this size.
    const std::string input = words + "\n" + broken + "\n" + garbage + "\ntrys";

    const RunResult result = run({"digits"}, input);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sameText(result.out, "\n\n\n3\n"));
    const std::vector<std::string> err = lines(result.err);
    ASSERT_EQ(err.size(), 3u) << result.err.substr(0, 300);
    for (const std::string& line : err)
        EXPECT_LT(line.size(), 300u) << line;
    EXPECT_EQ(err[0].rfind("dervolis-convert: line 1: \"du šimtai du šimtai", 0), 0u) << err[0];
    // Read strictly, both lines break at a "šimtai", so even the second message does not name the
    // inserted word; only the lenient run below gets as far as "kažkas".
    for (const std::string& line : {err[0], err[1]})
        EXPECT_NE(line.find(": \"šimtai\" at column "), std::string::npos) << line;
    EXPECT_EQ(err[2].rfind("dervolis-convert: line 3: \"xxx", 0), 0u) << err[2];
    EXPECT_NE(err[2].find("(1048576 characters): \"xxx"), std::string::npos) << err[2];

    const RunResult lenient = run({"digits", "--lenient"}, input);
    EXPECT_EQ(lenient.status, 1);
    // Each "du šimtai" yields its own 200 and the digits are strung together: 95,326 times three
    // digits, or 285,978 in all.
    std::string all;
    for (std::size_t i = 0; i < groups; ++i)
        all += "200";
    EXPECT_TRUE(sameText(lenient.out, all + "\n\n\n3\n"));
    const std::vector<std::string> lenientErr = lines(lenient.err);
    ASSERT_EQ(lenientErr.size(), 2u) << lenient.err.substr(0, 300);
    EXPECT_NE(lenientErr[0].find(": \"kažkas\" at column "), std::string::npos) << lenientErr[0];
}

// --lenient reads as the window does, integer or fraction words, and still says why it
// refuses a line.
TEST(ConvertLenient, ReadsAsTheWindow)
{
    // The empty third line gives an empty line without a message, so status 1 comes from "du
    // vienas" alone, which lenient reading refuses as well.
    const RunResult integer =
        run({"digits", "--lenient"}, "šimtas šimtas\ndu šimtai trys\n\ndu vienas\n");
    EXPECT_EQ(integer.status, 1);
    EXPECT_TRUE(sameText(integer.out, "100\n203\n\n\n"));
    EXPECT_TRUE(sameText(integer.err, "dervolis-convert: line 4: \"du vienas\": \"du\" at column 1 "
                                      "cannot stand before \"vienas\"\n"));

    // Lenient digits do not follow the denominator: twenty-one tenths gives 21 and zero hundredths
    // gives 0. Strict reading refuses the first, as the row digits_words_naming_no_number shows,
    // and writes 00 for the second. The joined denominator of the third operand is refused here
    // but read strictly below.
    const RunResult fraction = run({"digits", "--fraction", "--lenient",
                                    "dvidešimt viena "
                                    "dešimtoji",
                                    "nulis šimtųjų", "viena dešimttūkstantoji"});
    EXPECT_EQ(fraction.status, 1);
    EXPECT_TRUE(sameText(fraction.out, "21\n0\n\n"));
    EXPECT_NE(fraction.err.find("line 3: \"viena dešimttūkstantoji\": \"dešimttūkstantoji\" "
                                "at column 7 is not a number word"),
              std::string::npos)
        << fraction.err;

    // In strict reading the denominator sets the number of digits, so one ten-thousandth fills
    // four places as 0001 and zero hundredths becomes 00.
    const RunResult strict =
        run({"digits", "--fraction", "viena dešimttūkstantoji", "nulis šimtųjų"});
    EXPECT_EQ(strict.status, 0);
    EXPECT_TRUE(sameText(strict.out, "0001\n00\n"));
}

TEST(ConvertLongLines, MegabyteDigitLines)
{
    constexpr std::size_t kMegabyte = 1 << 20;
    const std::string zeros(kMegabyte, '0');
    // Leading zeros of an integer are dropped before its length is judged, so a megabyte of zeros
    // ahead of a 7 is seven, while a megabyte of nines is too long and accounts for the one
    // message.
    const RunResult integer = run({"words"}, zeros + "7\n" + std::string(kMegabyte, '9') + "\n");
    EXPECT_TRUE(sameText(integer.out, "Septyni\n\n"));
    EXPECT_EQ(integer.status, 1);
    EXPECT_EQ(lines(integer.err).size(), 1u);
    EXPECT_LT(integer.err.size(), 1000u);

    // In a fraction it is the trailing zeros that do not count: 1 followed by a megabyte of zeros
    // is still one tenth.
    const RunResult fraction = run({"words", "--fraction"}, "1" + zeros + "\n");
    EXPECT_TRUE(sameText(fraction.out, "Viena dešimtoji\n"));
    EXPECT_EQ(fraction.status, 0) << fraction.err.substr(0, 300);
}

/// A text repeated `count` times.
std::string times(std::string_view unit, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

/// A message whose quoted text is long in bytes: what is wrong comes after it.
struct LongMessage {
    const char* name;
    std::vector<std::string> args;
    std::string reason; ///< the end of the message
};

std::ostream& operator<<(std::ostream& os, const LongMessage& c)
{
    return os << c.name;
}

class ConvertLongMessage : public ::testing::TestWithParam<LongMessage> {};

// Quotes show at most 60 characters, but a character can take up to ten bytes
// there (\U0010FFFF): the message still ends with its reason, in whole characters.
TEST_P(ConvertLongMessage, KeepsTheReasonAndWholeCharacters)
{
    const LongMessage& c = GetParam();
    const RunResult result = run(c.args);
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> err = lines(result.err);
    ASSERT_EQ(err.size(), 1u) << result.err;
    const std::string& line = err[0];
    // Guards the subtraction below: with a line shorter than the reason, the unsigned difference
    // would wrap and substr would throw.
    ASSERT_GE(line.size(), c.reason.size());
    EXPECT_TRUE(sameText(line.substr(line.size() - c.reason.size()), c.reason));
    // A '<' in what codePoints returns is taken as the mark of bytes that are not valid UTF-8,
    // such as a character cut in two where the quote was shortened.
    EXPECT_EQ(dervolis::test::codePoints(line).find('<'), std::string::npos)
        << "not valid UTF-8: " << dervolis::test::codePoints(line);
}

// 70 characters are more than the 60 a quote shows, so each row forces the shortening. Written as
// \U0010FFFF, 60 characters take 600 bytes. The extra "a" moves each four-byte character along by
// one byte, so a cut at a fixed number of bytes would fall at another place within a character.
// The last row sends such a word through the reading of amounts.
INSTANTIATE_TEST_SUITE_P(
    Quotes, ConvertLongMessage,
    ::testing::Values(LongMessage{"unassigned_characters",
                                  {"words", times("\U0010FFFF", 70)},
                                  "U+10FFFF at column 1 is not a digit"},
                      LongMessage{
                          "four_byte_word", {"digits", times("😀", 70)}, "is not a number word"},
                      LongMessage{"four_byte_word_after_one_byte",
                                  {"digits", "a" + times("😀", 70)},
                                  "is not a number word"},
                      LongMessage{"amount_cents",
                                  {"amount", "--read", "penki eurai a" + times("😀", 70) + " centų"},
                                  "is not a number word"}),
    [](const ::testing::TestParamInfo<LongMessage>& row) { return std::string(row.param.name); });

// Each line's result arrives before the next line is written, so the program
// can sit in the middle of a pipe.
TEST(ConvertPipe, AnswersEachLineAtOnce)
{
    // The input stays open until finish, so a program that kept its results until the end of input
    // would make readLine run into its limit and return nullopt, which does not equal the expected
    // text.
    ChildProcess child(kProgram, {"words"});
    ASSERT_TRUE(child.write("21\n", kLimit));
    EXPECT_EQ(child.readLine(kLimit), "Dvidešimt vienas");
    ASSERT_TRUE(child.write("1a\n", kLimit));
    EXPECT_EQ(child.readLine(kLimit), "");
    // Without an LF this line stays unfinished until finish closes the input and thereby ends it.
    ASSERT_TRUE(child.write("7", kLimit));
    const RunResult result = child.finish(kLimit);
    // Holds the lines that readLine already returned as well, because readLine does not take them
    // out of the collected output.
    EXPECT_TRUE(sameText(result.out, "Dvidešimt vienas\n\nSeptyni\n"));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lines(result.err).size(), 1u) << result.err;
}

TEST(ConvertPipe, WriteFailureIsNotSuccess)
{
    // On Linux every write to /dev/full fails with ENOSPC, as on a full disk. With a file as
    // standard output there is no pipe to read, so result.out stays empty and the failure shows
    // only in the status and on standard error.
    ChildProcess child(kProgram, {"words", "21"}, "/dev/full");
    const RunResult result = child.finish(kLimit);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("dervolis-convert: cannot write output"), std::string::npos)
        << result.err;
}

/// Runs a shell command line (for redirections and resource limits) with `input`.
RunResult runShell(const std::string& command, std::string_view input = {})
{
    // The shell parses the command, so callers put the program's path in single quotes, which
    // requires a path without a single quote in it. For a pipeline the status is that of its last
    // command.
    return dervolis::test::runProgram("/bin/sh", {"-c", command}, input);
}

// When memory runs out while reading a long line, the run says so and fails; it
// never ends as if the input had been converted.
TEST(ConvertInputFailure, OutOfMemoryIsAnError)
{
    if (kSanitized) GTEST_SKIP() << "a sanitizer's shadow memory does not fit a memory limit";
    // The limit on address space is in units of 1024 bytes, so 200000 is about 195 MiB. exec turns
    // the shell into the converter, so the process that finish waits for is the one under test.
    // The input goes in block by block, which runShell does not offer.
    ChildProcess child("/bin/sh", {"-c", "ulimit -v 200000 && exec '" + kProgram + "' digits"});
    ASSERT_TRUE(child.write("du\n", kLimit));
    const std::string block(1 << 20, '7');
    // 400 blocks of 1 MiB are about twice the memory limit.
    for (int i = 0; i < 400; ++i) // 400 MB on one line, or until the program stops reading
        if (!child.write(block, kLimit)) break;
    // The result is not checked, because the program may be gone by now. If it took the cut line
    // for a whole one and read on, a 3 from "trys" would appear in the output.
    child.write("\ntrys\n", kLimit);
    const RunResult result = child.finish(kLimit);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_TRUE(sameText(result.out, "2\n"));
    EXPECT_TRUE(sameText(result.err, "dervolis-convert: cannot read line 2 of the standard input: "
                                     "Cannot allocate memory\n"));
}

TEST(ConvertInputFailure, ReadErrorIsAnError)
{
    // The shell can open the directory / for reading, but read on it fails with EISDIR. That must
    // not pass for the end of the input, which would give status 0, as in the row
    // no_input_no_output.
    const RunResult result = runShell("exec '" + kProgram + "' words < /");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sameText(result.out, ""));
    EXPECT_TRUE(sameText(result.err, "dervolis-convert: cannot read line 1 of the standard input: "
                                     "Is a directory\n"));
}

// The accountant's pipe of the manual: a column of amounts with decimal commas
// from a CSV file saved on Windows (cut leaves the CR to the last column).
TEST(ConvertPipe, ColumnOfAmountsFromAWindowsFile)
{
    const std::string csv = "\xEF\xBB\xBF"
                            "data;suma;pastaba\r\n"
                            "2026-01-05;1 234,56;nuoma\r\n"
                            "2026-01-06;650;\r\n"
                            "2026-01-07;-12,05;grąžinta\r\n";
    const RunResult result = runShell("tail -n +2 | cut -d';' -f2 | '" + kProgram + "' words", csv);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(sameText(result.out, "Vienas tūkstantis du šimtai trisdešimt keturi sveiki "
                                     "penkiasdešimt šešios šimtosios\n"
                                     "Šeši šimtai penkiasdešimt\n"
                                     "Minus dvylika sveikų penkios šimtosios\n"));
}

/// Random digit strings of every length the words reach.
std::vector<std::string> randomDigitStrings(std::size_t maxLength, std::mt19937& random)
{
    // The first place can be 0 too, so strings with leading zeros occur. The generator comes in by
    // reference, so a second call continues its sequence instead of repeating it.
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<std::string> strings;
    for (std::size_t length = 1; length <= maxLength; ++length) {
        // Four strings for each length; a maxLength of 186 would make 744 lines.
        for (int copy = 0; copy < 4; ++copy) {
            std::string s;
            for (std::size_t i = 0; i < length; ++i)
                s += static_cast<char>('0' + digit(random));
            strings.push_back(s);
        }
    }
    return strings;
}

/// The converter's words of fraction digits: the core's, with a denominator of 10^4, 10^5,
/// 10^7 … in one word (dešimttūkstantoji, šimtamilijonoji) where the core writes two.
std::string withOneWordDenominator(std::string words, const std::string& digits)
{
    const std::size_t places = digits.find_last_not_of('0') + 1; // 0 when all are zeros
    // Up to thousandths, and whenever places is a multiple of 3, there is nothing to join. "0500"
    // has 2 places, as its trailing zeros do not count, and comes back unchanged; "00005" has 5,
    // leaves a remainder of 2 and goes on.
    if (places < 4 || places % 3 == 0) return words;
    // The last space is the one inside the denominator. For five places, erasing two characters
    // from the "s" before it turns "šimtas tūkstantosios" into "šimtatūkstantosios".
    const std::size_t space = words.rfind(' ');
    // " dešimt tūkstantoji" loses its space, " šimtas tūkstantoji" its "s " too.
    return places % 3 == 1 ? words.erase(space, 1) : words.erase(space - 1, 2);
}

// The program's output is exactly the core's result, line for line, over
// thousands of lines through the pipes in both directions; fractions join their
// denominator into one word.
TEST(ConvertPipe, OutputIsTheCoreResult)
{
    using dervolis::convert::Mode;
    // The fixed seed gives the same strings on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(20261215);
    for (const auto& [mode, maxLength] :
         {std::pair{Mode::Integer, dervolis::convert::kMaxIntegerDigits},
          std::pair{Mode::Fraction, dervolis::convert::kMaxFractionDigits}}) {
        SCOPED_TRACE(mode == Mode::Integer ? "integer" : "fraction");
        const std::vector<std::string> digits = randomDigitStrings(maxLength, random);
        std::vector<std::string> args = {"words"};
        if (mode == Mode::Fraction) args.push_back("--fraction");
        std::string input;
        for (const std::string& d : digits)
            input += d + "\n";
        const RunResult words = run(args, input);
        // A failed run ends the test here, and the cut to 500 bytes keeps what could be hundreds
        // of messages out of the log.
        ASSERT_EQ(words.status, 0) << words.err.substr(0, 500);
        const std::vector<std::string> wordLines = lines(words.out);
        ASSERT_EQ(wordLines.size(), digits.size());
        for (std::size_t i = 0; i < digits.size(); ++i)
            ASSERT_TRUE(
                sameText(wordLines[i],
                         mode == Mode::Integer
                             ? dervolis::convert::keistiiteksta(digits[i], mode)
                             : withOneWordDenominator(
                                   dervolis::convert::keistiiteksta(digits[i], mode), digits[i])))
                << "line " << i + 1 << ": " << digits[i];

        // Only the command changes; in fraction mode --fraction stays in place for the way back.
        args[0] = "digits";
        // Feeds the program's own output back to it. The expected digits below come from the core
        // instead of the original strings, because zeros that do not count are lost on the way:
        // "007" becomes Septyni and then 7.
        const RunResult back = run(args, words.out);
        ASSERT_EQ(back.status, 0) << back.err.substr(0, 500);
        const std::vector<std::string> digitLines = lines(back.out);
        ASSERT_EQ(digitLines.size(), wordLines.size());
        // The core reads the denominator in its own two words.
        for (std::size_t i = 0; i < wordLines.size(); ++i)
            ASSERT_TRUE(sameText(digitLines[i],
                                 dervolis::convert::keistiiskaiciu(
                                     dervolis::convert::keistiiteksta(digits[i], mode), mode)))
                << "line " << i + 1 << ": " << wordLines[i];
    }
}

} // namespace

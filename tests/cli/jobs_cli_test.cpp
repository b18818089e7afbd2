// SPDX-License-Identifier: MIT
// dervolis-convert --jobs: lines converted on several threads come out byte for
// byte as on one, with each failed line's message in order and with its number.
#include "child_process.h"
#include "convert/to_words.h"
#include "support/same_text.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using dervolis::test::ChildProcess;
using dervolis::test::kSanitized;
using dervolis::test::RunResult;
using dervolis::test::sameText;

const std::string kProgram = DERVOLIS_CONVERT_PATH;
constexpr auto kLimit = std::chrono::seconds(30);

RunResult run(std::vector<std::string> args, std::string_view input = {})
{
    return dervolis::test::runProgram(kProgram, args, input);
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

/// Generated input, and the numbers of the lines in it that must fail.
struct Corpus {
    std::string input;
    std::vector<std::size_t> failing;
};

/// Lines enough for many blocks: mostly `good` lines, a few `bad` ones (if any), blank lines,
/// CRLF ends, and a last line (a good one) without its LF.
Corpus generate(std::mt19937& random, const std::function<std::string(std::mt19937&)>& good,
                const std::vector<std::string>& bad, std::size_t count = 40000)
{
    Corpus corpus;
    std::uniform_int_distribution<int> kind(0, 99);
    for (std::size_t number = 1; number <= count; ++number) {
        const int k = number == count ? 99 : kind(random);
        if (k < 2 && !bad.empty()) {
            corpus.input += bad[random() % bad.size()];
            corpus.failing.push_back(number);
        } else if (k < 4) {
            corpus.input += k == 2 ? "" : " \t";
        } else {
            corpus.input += good(random);
        }
        if (number < count) corpus.input += k % 7 == 0 ? "\r\n" : "\n";
    }
    return corpus;
}

std::string digitString(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits(1, static_cast<char>('1' + digit(random) % 9));
    for (int i = length(random); i > 1; --i)
        digits += static_cast<char>('0' + digit(random));
    return digits;
}

std::string numberWords(std::mt19937& random)
{
    return dervolis::convert::keistiiteksta(digitString(random), dervolis::convert::Mode::Integer);
}

std::string amountDigits(std::mt19937& random)
{
    return digitString(random).substr(0, 12) + "," + std::to_string(random() % 100);
}

/// A line of running text with numbers in digits, of the kinds text-words says.
std::string digitSentence(std::mt19937& random)
{
    static const std::vector<std::string> kinds = {
        "Kalbėjau su {} mokiniais.", "{} m. vasario 16 d. paskelbta.", "Kaina – {},99 €.",
        "Nusipirkau {} knygas ir 3-iąją.", "Atstumas – {} km, XX a.", "Jai {} metai, 14:30."};
    std::string line = kinds[random() % kinds.size()];
    line.replace(line.find("{}"), 2, digitString(random).substr(0, 1 + random() % 9));
    return line;
}

/// A line of running text with numbers in words, of the kinds text-digits writes.
std::string wordSentence(std::mt19937& random)
{
    static const std::vector<std::string> kinds = {"gimiau {} metais", "su {} vaikų ir trečiąją",
                                                   "Tai {} – ne daugiau", "tūkstančiai {} eurų"};
    std::string line = kinds[random() % kinds.size()];
    line.replace(line.find("{}"), 2, numberWords(random));
    return line;
}

/// A run's arguments and what it is given.
struct JobsCase {
    const char* name;
    std::vector<std::string> args;
    Corpus corpus;
};

std::ostream& operator<<(std::ostream& os, const JobsCase& c)
{
    return os << c.name;
}

std::vector<JobsCase> jobsCases()
{
    std::mt19937 random(20261218);
    // Bytes that are no UTF-8 but windows-1257 get a hint; bytes that windows-1257 has no
    // character for fail with --encoding.
    const std::vector<std::string> badDigits = {"12a", "1\xA0"
                                                       "234",
                                                "\"5", "--"};
    const std::vector<std::string> badWords = {"du kažkas", "šimtas šimtas", "\"trys"};
    std::vector<JobsCase> cases = {
        {"words", {"words"}, generate(random, digitString, badDigits)},
        {"words_feminine_genitive",
         {"words", "--feminine", "--case", "genitive"},
         generate(random, digitString, badDigits)},
        {"digits", {"digits"}, generate(random, numberWords, badWords, 10000)},
        {"amount", {"amount"}, generate(random, amountDigits, badDigits)},
        {"words_windows_1257",
         {"words", "--encoding", "windows-1257"},
         generate(random, digitString, {"12a", "\x81", "1\xA0"
                                                      "2"})},
    };
    // Running text is never refused: invalid UTF-8 goes through as it came.
    const std::vector<std::string> none;
    struct TextCase {
        const char* name;
        std::vector<std::string> args;
        std::string (*line)(std::mt19937&);
    };
    for (const TextCase& t : {TextCase{"text_words", {"text-words"}, digitSentence},
                              TextCase{"text_words_explain", {"text-words", "--explain"},
                                       digitSentence},
                              TextCase{"text_digits", {"text-digits"}, wordSentence},
                              TextCase{"text_digits_explain", {"text-digits", "--explain"},
                                       wordSentence}})
        cases.push_back({t.name, t.args, generate(random, t.line, none, 20000)});
    cases.back().corpus.input += "\n\xFF 5 \xC5";
    // The first line's byte-order mark is dropped, whichever thread converts it.
    cases.front().corpus.input.insert(0, "\xEF\xBB\xBF");
    return cases;
}

class ConvertJobs : public ::testing::TestWithParam<JobsCase> {};

TEST_P(ConvertJobs, SameBytesAndMessagesOnAnyNumberOfThreads)
{
    const JobsCase& c = GetParam();
    const RunResult one = run(c.args, c.corpus.input);
    EXPECT_EQ(one.status, c.corpus.failing.empty() ? 0 : 1);
    // Each failed line has its message, in the order of the lines.
    std::vector<std::string> expected;
    for (const std::size_t number : c.corpus.failing)
        expected.push_back("dervolis-convert: line " + std::to_string(number) + ": ");
    const std::vector<std::string> messages = lines(one.err);
    ASSERT_EQ(messages.size(), expected.size()) << one.err.substr(0, 500);
    for (std::size_t i = 0; i < messages.size(); ++i)
        ASSERT_EQ(messages[i].substr(0, expected[i].size()), expected[i]);
    // A line out for each line in; --explain writes a line for each number found instead.
    if (std::find(c.args.begin(), c.args.end(), "--explain") == c.args.end()) {
        EXPECT_EQ(lines(one.out).size(),
                  std::count(c.corpus.input.begin(), c.corpus.input.end(), '\n') + 1);
    }

    for (const char* jobs : {"1", "2", "3", "0"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--jobs", jobs});
        const RunResult many = run(args, c.corpus.input);
        EXPECT_EQ(many.status, one.status);
        EXPECT_TRUE(many.out == one.out) << "the output differs from one thread's";
        EXPECT_TRUE(sameText(many.err, one.err));
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, ConvertJobs, ::testing::ValuesIn(jobsCases()),
                         [](const ::testing::TestParamInfo<JobsCase>& row) {
                             return std::string(row.param.name);
                         });

// The windows-1257 words read back through threads, each with its own converter.
TEST(ConvertJobsCharset, Windows1257BothWays)
{
    std::mt19937 random(7);
    std::string digits;
    for (int i = 0; i < 30000; ++i)
        digits += digitString(random) + "\n";
    const RunResult words = run({"words", "--encoding", "windows-1257", "--jobs", "2"}, digits);
    ASSERT_EQ(words.status, 0) << words.err.substr(0, 500);
    EXPECT_NE(words.out.find("\xF0imtai"), std::string::npos); // šimtai in windows-1257
    const RunResult back = run({"digits", "--encoding=windows-1257", "--jobs=2"}, words.out);
    EXPECT_EQ(back.status, 0) << back.err.substr(0, 500);
    EXPECT_TRUE(back.out == digits);
}

TEST(ConvertJobsOperands, EachOperandOneLineInOrder)
{
    const RunResult result = run({"words", "--jobs", "2", "1", "x", "3"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sameText(result.out, "Vienas\n\nTrys\n"));
    EXPECT_EQ(lines(result.err), std::vector<std::string>{"dervolis-convert: line 2: \"x\": 'x' "
                                                          "at column 1 is not a digit"});
}

// On threads too, a line's result is out before the next line is asked for.
TEST(ConvertJobsPipe, AnswersEachLineAtOnce)
{
    ChildProcess child(kProgram, {"words", "--jobs", "2"});
    ASSERT_TRUE(child.write("21\n", kLimit));
    EXPECT_EQ(child.readLine(kLimit), "Dvidešimt vienas");
    ASSERT_TRUE(child.write("1a\n3\n", kLimit));
    EXPECT_EQ(child.readLine(kLimit), "");
    EXPECT_EQ(child.readLine(kLimit), "Trys");
    ASSERT_TRUE(child.write("7", kLimit));
    const RunResult result = child.finish(kLimit);
    EXPECT_TRUE(sameText(result.out, "Dvidešimt vienas\n\nTrys\nSeptyni\n"));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lines(result.err),
              std::vector<std::string>{
                  "dervolis-convert: line 2: \"1a\": 'a' at column 2 is not a digit"});
}

// A line that can be read but not also copied into a block, the memory being short,
// fails alone; the lines around it are converted.
TEST(ConvertJobsMemory, LineTooLongToCopyFailsAlone)
{
    if (kSanitized) GTEST_SKIP() << "a sanitizer's shadow memory does not fit a memory limit";
    // 110 MB: the reader's 128 MB fit under the limit of 250 MB, a copy beside them does not.
    ChildProcess child("/bin/sh", {"-c", "ulimit -v 250000 && exec '" + kProgram + "' digits"});
    ASSERT_TRUE(child.write("du\n", kLimit));
    const std::string block(1 << 20, '7');
    for (int i = 0; i < 110; ++i)
        ASSERT_TRUE(child.write(block, kLimit));
    ASSERT_TRUE(child.write("\ntrys\n", kLimit));
    const RunResult result = child.finish(kLimit);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(sameText(result.out, "2\n\n3\n"));
    EXPECT_TRUE(sameText(result.err,
                         "dervolis-convert: line 2: not enough memory to convert the line\n"));
}

class JobsUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(JobsUsage, IsAUsageError)
{
    const RunResult result = run(GetParam(), "1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(sameText(result.out, ""));
    EXPECT_EQ(result.err.rfind("dervolis-convert: --jobs ", 0), 0u) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Values, JobsUsage,
                         ::testing::Values(std::vector<std::string>{"words", "--jobs"},
                                           std::vector<std::string>{"words", "--jobs="},
                                           std::vector<std::string>{"words", "--jobs", "-1"},
                                           std::vector<std::string>{"words", "--jobs", "+2"},
                                           std::vector<std::string>{"words", "--jobs", "two"},
                                           std::vector<std::string>{"digits", "--jobs=2x"},
                                           std::vector<std::string>{"amount", "--jobs", "1025"},
                                           std::vector<std::string>{
                                               "words", "--jobs", "99999999999999999999"}));

} // namespace

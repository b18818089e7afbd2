// SPDX-License-Identifier: MIT
// The sentences of tests/data/text_words.tsv through the public library: each one
// said as the table says, each number's rule as explain_text_words names it, and
// the explanation's pieces put back together give the same text (and the appending
// text_words gives it after what its buffer held; all of them as lines of one text).
// The Python module's
// and the npm package's tests read the same file.
#include "support/named_rows.h"
#include "support/same_text.h"
#include "support/tsv.h"

#include <dervolis/dervolis.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

struct Row {
    std::string name;
    std::string text;
    std::string said;
    std::string why;
};

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (std::vector<std::string>& cells : dervolis::test::tableRows(DERVOLIS_TEXT_WORDS_TSV)) {
        cells.resize(4);
        out.push_back({cells[0], dervolis::test::unescapedCell(cells[1]),
                       dervolis::test::unescapedCell(cells[2]),
                       dervolis::test::unescapedCell(cells[3])});
    }
    return out;
}

class TextWordsTable : public testing::TestWithParam<Row> {};

TEST_P(TextWordsTable, SaysTheTextAndNamesEachRule)
{
    const Row& row = GetParam();
    const std::string said = dervolis::text_words(row.text);
    EXPECT_TRUE(sameText(said, row.said));
    std::string appended = "before|";
    dervolis::text_words(row.text, appended);
    EXPECT_TRUE(sameText(appended, "before|" + row.said));

    const std::vector<dervolis::TextNumber> numbers = dervolis::explain_text_words(row.text);
    std::string whys;
    std::string rebuilt;
    std::size_t copied = 0;
    for (const dervolis::TextNumber& number : numbers) {
        if (!whys.empty()) whys += " | ";
        whys += number.why;
        ASSERT_LE(copied, number.begin);
        ASSERT_LT(number.begin, number.end);
        ASSERT_LE(number.end, row.text.size());
        EXPECT_EQ(number.written, row.text.substr(number.begin, number.end - number.begin));
        rebuilt += row.text.substr(copied, number.begin - copied);
        rebuilt += number.result;
        copied = number.end;
    }
    rebuilt += row.text.substr(copied);
    EXPECT_TRUE(sameText(whys, row.why));
    EXPECT_TRUE(sameText(rebuilt, said));
}

INSTANTIATE_TEST_SUITE_P(Sentences, TextWordsTable, testing::ValuesIn(rows()), nameOfRow<Row>);

// The table's sentences as the lines of one text, ends of both kinds, said at once as
// each alone, by text_words returning and appending, and explained where they stand.
TEST(TextWordsTable, LinesAreSaidAtOnceAsEachAlone)
{
    std::string text;
    std::string said;
    bool crlf = false;
    for (const Row& row : rows()) {
        if (row.text.find_first_of("\r\n") != std::string::npos) continue;
        const char* end = crlf ? "\r\n" : "\n";
        text += row.text + end;
        said += row.said + end;
        crlf = !crlf;
    }
    std::string out = "before|";
    dervolis::text_words(text, out);
    EXPECT_TRUE(sameText(out, "before|" + said));
    EXPECT_TRUE(sameText(dervolis::text_words(text), said));
    std::string rebuilt;
    std::size_t copied = 0;
    for (const dervolis::TextNumber& number : dervolis::explain_text_words(text)) {
        ASSERT_LE(copied, number.begin);
        EXPECT_EQ(number.written, text.substr(number.begin, number.end - number.begin));
        rebuilt += text.substr(copied, number.begin - copied) + number.result;
        copied = number.end;
    }
    EXPECT_TRUE(sameText(rebuilt + text.substr(copied), said));
}

TEST(TextWordsTable, NamesAreUnique)
{
    std::set<std::string> seen;
    for (const Row& row : rows())
        EXPECT_TRUE(seen.insert(row.name).second) << row.name;
}

} // namespace

// SPDX-License-Identifier: MIT
// The sentences of tests/data/text_words.tsv through the public library: each one
// said as the table says, each number's rule as explain_text_words names it, and
// the explanation's pieces put back together give the same text (and the appending
// text_words gives it after what its buffer held). The Python module's
// and the npm package's tests read the same file.
#include "support/named_rows.h"
#include "support/same_text.h"

#include <dervolis/dervolis.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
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

void appendUtf8(std::string& out, unsigned long c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// A cell's text with \uXXXX, \UXXXXXXXX, \t and \\ replaced.
std::string unescaped(const std::string& cell)
{
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            out += cell[i];
            continue;
        }
        const char kind = cell[++i];
        if (kind == 't') {
            out += '\t';
        } else if (kind == 'u' || kind == 'U') {
            const std::size_t digits = kind == 'u' ? 4 : 8;
            appendUtf8(out, std::stoul(cell.substr(i + 1, digits), nullptr, 16));
            i += digits;
        } else {
            out += kind;
        }
    }
    return out;
}

std::vector<Row> rows()
{
    std::ifstream file(DERVOLIS_TEXT_WORDS_TSV);
    std::vector<Row> out;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, '\t'))
            cells.push_back(cell);
        cells.resize(4);
        out.push_back({cells[0], unescaped(cells[1]), unescaped(cells[2]), unescaped(cells[3])});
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

TEST(TextWordsTable, NamesAreUnique)
{
    std::set<std::string> seen;
    for (const Row& row : rows())
        EXPECT_TRUE(seen.insert(row.name).second) << row.name;
}

} // namespace

// SPDX-License-Identifier: MIT
// The sentences of tests/data/text_digits.tsv through the C++ library, as the Python
// module's and the npm package's tests read them too; and what explain_text_digits says
// of the same sentences agrees with what text_digits writes.
#include "support/named_rows.h"
#include "support/same_text.h"
#include "support/tsv.h"

#include <dervolis/dervolis.h>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using dervolis::test::PrintTo;
using dervolis::test::sameText;
using dervolis::test::unescapedCell;

struct Row {
    std::string name;
    dervolis::TextDigitsOptions options;
    std::string text;
    std::string expected;
};

std::vector<Row> rows()
{
    std::vector<Row> out;
    for (std::vector<std::string>& cells : dervolis::test::tableRows(DERVOLIS_TEXT_DIGITS_TSV)) {
        cells.resize(4);
        Row row{cells[0], {}, unescapedCell(cells[2]), unescapedCell(cells[3])};
        std::stringstream options(cells[1]);
        for (std::string option; std::getline(options, option, ',');) {
            if (option == "all")
                row.options.all = true;
            else if (option == "no-groups")
                row.options.group = false;
            else if (option.starts_with("min="))
                row.options.min = static_cast<unsigned>(std::stoul(option.substr(4)));
            else
                ADD_FAILURE() << row.name << ": unknown option " << option;
        }
        out.push_back(std::move(row));
    }
    return out;
}

class TextDigitsTable : public testing::TestWithParam<Row> {};

TEST_P(TextDigitsTable, WritesTheNumbers)
{
    const Row& row = GetParam();
    EXPECT_TRUE(sameText(dervolis::text_digits(row.text, row.options), row.expected));
    // Appended to a buffer that holds a line already, as the converter writes line by line.
    std::string appended = "before|";
    dervolis::text_digits(row.text, row.options, appended);
    EXPECT_TRUE(sameText(appended, "before|" + row.expected));
}

// The numbers explained, put into the text where they changed it, give text_digits'
// result; each names its own bytes.
TEST_P(TextDigitsTable, ExplainAgreesWithTheText)
{
    const Row& row = GetParam();
    std::string rebuilt;
    std::size_t copied = 0;
    for (const dervolis::TextNumber& n : dervolis::explain_text_digits(row.text, row.options)) {
        ASSERT_LE(copied, n.begin);
        ASSERT_LT(n.begin, n.end);
        ASSERT_LE(n.end, row.text.size());
        EXPECT_EQ(n.written, row.text.substr(n.begin, n.end - n.begin));
        EXPECT_FALSE(n.why.empty()) << n.written;
        rebuilt += row.text.substr(copied, n.begin - copied);
        rebuilt += n.result;
        copied = n.end;
    }
    rebuilt += row.text.substr(copied);
    EXPECT_TRUE(sameText(rebuilt, row.expected));
}

INSTANTIATE_TEST_SUITE_P(Sentences, TextDigitsTable, testing::ValuesIn(rows()),
                         dervolis::test::nameOfRow<Row>);

} // namespace

// SPDX-License-Identifier: MIT
// The conversions of tests/data/conversions.tsv through the C++ library. The npm
// package's tests read the same file, so that both give the same results and the
// same refusals for the same inputs.
#include "support/named_rows.h"
#include "support/same_text.h"
#include "support/tsv.h"

#include <dervolis/dervolis.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using dervolis::test::PrintTo;
using dervolis::test::sameText;
using dervolis::test::unescapedCell;

// One line of the table. A non-empty refusal means that the call must throw; otherwise result is
// what it must return.
struct Row {
    std::string name;
    // The function's name in camel case, such as "fractionWords", which call() maps to the C++
    // function.
    std::string call;
    std::map<std::string, std::string> options; // a flag has the value "true"
    std::string input;
    std::string result;
    std::string refusal;
};

// Reads and parses the table anew on each call: once to create the tests and once in HasRows.
std::vector<Row> rows()
{
    std::vector<Row> out;
    for (std::vector<std::string>& c : dervolis::test::tableRows(DERVOLIS_CONVERSIONS_TSV)) {
        // Pads a line whose last cells are absent, so that c[5] exists; a line without a refusal
        // cell gets an empty one.
        c.resize(6);
        Row row{c[0], c[1], {}, unescapedCell(c[3]), unescapedCell(c[4]), unescapedCell(c[5])};
        std::stringstream options(c[2]);
        std::string option;
        // Splits the options at commas: "case=dative,lowercase" gives case with "dative" and
        // lowercase with "true". An empty cell gives no options.
        while (std::getline(options, option, ',')) {
            const std::size_t equals = option.find('=');
            if (equals == std::string::npos)
                row.options[option] = "true";
            else
                row.options[option.substr(0, equals)] = option.substr(equals + 1);
        }
        out.push_back(std::move(row));
    }
    return out;
}

/// The form that a row's options case=, gender=, kind=, definite and plural name; nothing
/// when they name none, for the calls without a form.
std::optional<dervolis::Form> formOf(const Row& row)
{
    // Only the presence of an option counts here, not its value.
    const auto flag = [&](const char* name) { return row.options.count(name) != 0; };
    // No form is not the same as a default one: it makes call() use the overload without a Form,
    // so the table can test both overloads.
    if (!flag("case") && !flag("gender") && !flag("kind") && !flag("definite") && !flag("plural"))
        return std::nullopt;
    dervolis::Form form;
    // The parsers throw NumberError for an unknown name. This runs inside the test's try block, so
    // a row can expect that refusal too.
    if (flag("case")) form.grammatical_case = dervolis::parse_case(row.options.at("case"));
    if (flag("gender")) form.gender = dervolis::parse_gender(row.options.at("gender"));
    if (flag("kind")) form.kind = dervolis::parse_kind(row.options.at("kind"));
    form.definite = flag("definite");
    form.plural = flag("plural");
    return form;
}

/// The row's call through the library; "amount currency" for readAmount.
std::string call(const Row& row)
{
    const auto flag = [&](const char* name) { return row.options.count(name) != 0; };
    // Used only by digits and readAmount, the calls that write a decimal number.
    const auto separator = flag("point") ? dervolis::Separator::Point : dervolis::Separator::Comma;
    const std::optional<dervolis::Form> form = formOf(row);
    if (row.call == "words") {
        const dervolis::Options options{.feminine = flag("feminine"),
                                        .lowercase = flag("lowercase")};
        return form ? dervolis::words(row.input, *form, options)
                    : dervolis::words(row.input, options);
    }
    if (row.call == "fractionWords") {
        const dervolis::FractionOptions options{.lowercase = flag("lowercase")};
        return form ? dervolis::fraction_words(row.input, *form, options)
                    : dervolis::fraction_words(row.input, options);
    }
    if (row.call == "digits") return dervolis::digits(row.input, separator);
    if (row.call == "integerDigits") return dervolis::integer_digits(row.input);
    if (row.call == "fractionDigits") return dervolis::fraction_digits(row.input);
    if (row.call == "amount") {
        // Held in a local variable that lives until the call has returned, with "EUR" for a row
        // that names no currency.
        const std::string currency = flag("currency") ? row.options.at("currency") : "EUR";
        const dervolis::AmountOptions options{.currency = currency,
                                              .cents_digits = flag("centsDigits"),
                                              .omit_zero_cents = flag("omitZeroCents"),
                                              .lowercase = flag("lowercase")};
        return form ? dervolis::amount(row.input, *form, options)
                    : dervolis::amount(row.input, options);
    }
    if (row.call == "readAmount") {
        const dervolis::ReadAmount read = dervolis::read_amount(row.input, separator);
        // Joined with a blank to fit the single result cell, as in "5.56 USD".
        return read.amount + ' ' + read.currency;
    }
    // A misspelt function name must fail the row; the empty string returned next could otherwise
    // match an empty result cell.
    ADD_FAILURE() << "no function " << row.call;
    return {};
}

class SharedTable : public testing::TestWithParam<Row> {};

// Each row passes in just one way: a result when its refusal cell is empty, a NumberError when it
// is not. Other exceptions are not caught here and fail the test.
TEST_P(SharedTable, GivesTheResultOrTheRefusal)
{
    const Row& row = GetParam();
    try {
        const std::string result = call(row);
        // The result is shown here because a row that expects a refusal has no useful result to
        // compare with.
        EXPECT_TRUE(row.refusal.empty()) << "not refused, gave \"" << result << '"';
        EXPECT_TRUE(sameText(result, row.result));
    } catch (const dervolis::NumberError& error) {
        EXPECT_FALSE(row.refusal.empty()) << "refused: " << error.what();
        // The whole message is compared, not a part of it as in the Refusals tests, so a reworded
        // message needs its row changed.
        EXPECT_TRUE(sameText(error.what(), row.refusal));
    }
}

// The rows are read while the tests are being registered, before any test body runs.
INSTANTIATE_TEST_SUITE_P(Conversions, SharedTable, testing::ValuesIn(rows()),
                         dervolis::test::nameOfRow<Row>);

// A file that could not be read would leave the table empty and pass unseen.
TEST(SharedTableFile, HasRows)
{
    EXPECT_FALSE(rows().empty()) << DERVOLIS_CONVERSIONS_TSV;
}

} // namespace

// SPDX-License-Identifier: MIT
// The public API of libdervolis, called as another program calls it: through
// <dervolis/dervolis.h> and the shared library alone.
#include "support/same_text.h"

#include <dervolis/dervolis.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using dervolis::test::sameText;

namespace {

/// A call of the API with its expected result.
struct Call {
    const char* name;
    std::function<std::string()> call;
    std::string expected;
};

void PrintTo(const Call& call, std::ostream* os)
{
    *os << call.name;
}

std::string callName(const testing::TestParamInfo<Call>& info)
{
    return info.param.name;
}

class Results : public testing::TestWithParam<Call> {};

TEST_P(Results, Match)
{
    EXPECT_TRUE(sameText(GetParam().call(), GetParam().expected));
}

using namespace dervolis;

INSTANTIATE_TEST_SUITE_P(
    Api, Results,
    testing::Values(
        Call{"WordsInteger", [] { return words("21"); }, "Dvidešimt vienas"},
        Call{"WordsDecimal", [] { return words("12,05"); }, "Dvylika sveikų penkios šimtosios"},
        Call{"WordsGrouped", [] { return words("1 000 000"); }, "Vienas milijonas"},
        Call{"WordsNegative", [] { return words("-3,50"); },
             "Minus trys sveiki penkios dešimtosios"},
        Call{"WordsFeminine", [] { return words("1002", {.feminine = true}); },
             "Vienas tūkstantis dvi"},
        Call{"WordsLowercase", [] { return words("1.5", {.lowercase = true}); },
             "vienas sveikas penkios dešimtosios"},
        Call{"FractionWords", [] { return fraction_words("05"); }, "Penkios šimtosios"},
        Call{"FractionWordsLowercase", [] { return fraction_words("05", {.lowercase = true}); },
             "penkios šimtosios"},
        Call{"Digits", [] { return digits("du šimtai trys"); }, "203"},
        Call{"DigitsDecimal", [] { return digits("Dvylika sveikų penkios šimtosios"); }, "12,05"},
        Call{"DigitsPoint",
             [] { return digits("dvylika sveiku penkios simtosios", Separator::Point); }, "12.05"},
        Call{"DigitsNegative", [] { return digits("minus trys sveiki penkios dešimtosios"); },
             "-3,5"},
        Call{"IntegerDigits", [] { return integer_digits("penki tukstanciai dvidesimt"); }, "5020"},
        Call{"FractionDigits", [] { return fraction_digits("trys tūkstantosios"); }, "003"},
        Call{"IntegerDigitsLenient",
             [] { return integer_digits("šimtas šimtas", Strictness::Lenient); }, "100"},
        Call{"IntegerDigitsStrictChoice",
             [] { return integer_digits("du šimtai", Strictness::Strict); }, "200"},
        Call{"FractionDigitsLenient",
             [] { return fraction_digits("dvidešimt viena dešimtoji", Strictness::Lenient); },
             "21"},
        Call{"ReadForms",
             [] {
                 const WordsRead r = read("dviem");
                 std::string shown = r.digits;
                 for (const std::string& form : r.forms)
                     shown += "|" + form;
                 return shown;
             },
             "2|cardinal masculine dative|cardinal feminine dative|cardinal masculine "
             "instrumental|cardinal feminine instrumental"},
        Call{"Amount", [] { return amount("1234,56"); },
             "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai"},
        Call{"AmountZeroCents", [] { return amount("1"); }, "Vienas euras nulis centų"},
        Call{"AmountOptions",
             [] {
                 return amount("2", {.currency = "SEK", .cents_digits = true, .lowercase = true});
             },
             "dvi Švedijos kronos 00 erių"},
        Call{"AmountOmitZeroCents", [] { return amount("1000000", {.omit_zero_cents = true}); },
             "Vienas milijonas eurų"},
        Call{"ReadAmount",
             [] {
                 auto read = read_amount("Penki JAV doleriai 56 ct", Separator::Point);
                 return read.amount + " " + read.currency;
             },
             "5.56 USD"},
        Call{"Currencies", [] { return currencies().front(); }, "EUR"},
        Call{"Version", [] { return std::string(version()); }, DERVOLIS_VERSION}),
    callName);

/// A call that the library refuses, with a part of the reader's message.
struct Refusal {
    const char* name;
    std::function<void()> call;
    std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* os)
{
    *os << refusal.name;
}

std::string refusalName(const testing::TestParamInfo<Refusal>& info)
{
    return info.param.name;
}

class Refusals : public testing::TestWithParam<Refusal> {};

// The exception crosses the library's boundary as dervolis::NumberError, which is
// also a std::runtime_error, with the reader's message.
TEST_P(Refusals, ThrowNumberErrorWithMessage)
{
    try {
        GetParam().call();
        FAIL() << "no NumberError";
    } catch (const NumberError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(GetParam().call(), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Api, Refusals,
    testing::Values(
        Refusal{"WordsNotADigit", [] { words("12a"); }, "\"12a\": 'a' at column 3 is not a digit"},
        Refusal{"WordsEmpty", [] { words(""); }, "\"\": no digits"},
        Refusal{"WordsTwoSeparators", [] { words("1,000,000"); },
                "a second decimal separator at column 6"},
        Refusal{"WordsTooLong", [] { words(std::string(187, '9')); }, "186"},
        Refusal{"FractionWordsNotADigit", [] { fraction_words("5x"); }, "'x'"},
        Refusal{"DigitsUnknownWord", [] { digits("du šimtai kažkas"); }, "kažkas"},
        Refusal{"IntegerDigitsUnknownWord", [] { integer_digits("penki obuoliai"); }, "obuoliai"},
        Refusal{"FractionDigitsUnknownWord", [] { fraction_digits("trys kėdės"); }, "kėdės"},
        Refusal{"IntegerDigitsNotSaidAsWritten", [] { integer_digits("šimtas šimtas"); },
                "\"šimtas\" cannot stand before \"šimtas\""},
        Refusal{"IntegerDigitsLenientUnknownWord",
                [] { integer_digits("du obuoliai", Strictness::Lenient); },
                "\"obuoliai\" is not a number word"},
        Refusal{"FractionDigitsLenientBlank", [] { fraction_digits(" ", Strictness::Lenient); },
                "no words"},
        Refusal{"ReadFormsDisagree", [] { read("dviem šimtų"); },
                "\"dviem\" is dative or instrumental, but \"šimtų\" after it is genitive"},
        Refusal{"AmountThreeFractionDigits", [] { amount("12,345"); },
                "an amount has at most two digits after the decimal separator"},
        Refusal{"AmountUnknownCurrency", [] { amount("1", {.currency = "XYZ"}); }, "XYZ"},
        Refusal{"ReadAmountNoCurrency", [] { read_amount("penki"); }, "no currency"}),
    refusalName);

} // namespace

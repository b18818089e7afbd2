// SPDX-License-Identifier: MIT
// The public API of libdervolis, called as another program calls it: through
// <dervolis/dervolis.h> and the shared library alone.
#include "support/same_text.h"

#include <algorithm>
#include <dervolis/dervolis.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using dervolis::test::sameText;

namespace {

/// A call of the API with its expected result.
struct Call {
    // Test name that callName hands to GoogleTest: ASCII letters, digits and underscores only, and
    // unique within its instantiation.
    const char* name;
    // Kept as a callable so that the library runs inside the test body, not while the parameter
    // list is built; an unexpected throw then fails this one test.
    std::function<std::string()> call;
    std::string expected;
};

// GoogleTest finds this overload through the type of its argument, so it has to stay in the
// namespace of Call. Without it a parameter would be shown as raw bytes.
void PrintTo(const Call& call, std::ostream* os)
{
    *os << call.name;
}

// Name generator for both instantiations of Results. It ignores the parameter's index, so nothing
// tells apart two calls of the same name in one instantiation.
std::string callName(const testing::TestParamInfo<Call>& info)
{
    return info.param.name;
}

// Empty fixture that carries the parameter. The prefixes Api and Forms keep the two instantiations
// apart, as in Api/Results.Match/WordsInteger.
class Results : public testing::TestWithParam<Call> {};

// The single body behind every Call: it makes the stored call and compares the whole text with the
// expected one.
TEST_P(Results, Match)
{
    EXPECT_TRUE(sameText(GetParam().call(), GetParam().expected));
}

using namespace dervolis;

// Calls without a grammatical form, each way and with the options. The number of fraction digits
// picks the denominator: "12,05" has two, so it is said as five hundredths, while "-3,50" loses
// its last zero and becomes five tenths; that is why DigitsNegative reads the same words back as
// "-3,5". Feminine changes only the final unit: in "1002" the thousand keeps "Vienas" and the 2
// becomes "dvi".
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
                 // "dviem" is both dative and instrumental in both genders, so one word yields the
                 // digit 2 and four forms.
                 const WordsRead r = read("dviem");
                 std::string shown = r.digits;
                 // The forms are joined in the order in which read() lists them, so a change of
                 // that order fails the test just as a missing form does.
                 for (const Form& form : r.forms)
                     shown += "|" + describe(form);
                 return shown;
             },
             "2|cardinal masculine dative|cardinal feminine dative|cardinal masculine "
             "instrumental|cardinal feminine instrumental"},
        Call{"Amount", [] { return amount("1234,56"); },
             "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai"},
        Call{"AmountZeroCents", [] { return amount("1"); }, "Vienas euras nulis centų"},
        Call{"AmountOptions",
             [] {
                 // With cents_digits the cents are written in figures, and an amount without a
                 // fraction still shows them as "00". Compare AmountOmitZeroCents, which leaves
                 // the cents out.
                 return amount("2", {.currency = "SEK", .cents_digits = true, .lowercase = true});
             },
             "dvi Švedijos kronos 00 erių"},
        Call{"AmountOmitZeroCents", [] { return amount("1000000", {.omit_zero_cents = true}); },
             "Vienas milijonas eurų"},
        Call{"ReadAmount",
             [] {
                 // The separator sets how the amount read is written, not what the words may hold:
                 // 5 and 56 ct come back as "5.56".
                 auto read = read_amount("Penki JAV doleriai 56 ct", Separator::Point);
                 return read.amount + " " + read.currency;
             },
             "5.56 USD"},
        Call{"Currencies", [] { return currencies().front(); }, "EUR"},
        Call{"Version", [] { return std::string(version()); }, DERVOLIS_VERSION}),
    callName);

// Calls that pass a Form. The first one passes a default Form and expects the same text as
// WordsFeminine above, so adding a default form must not alter a result. The others change one or
// more fields and check which words of the numeral follow.
INSTANTIATE_TEST_SUITE_P(
    Forms, Results,
    testing::Values(
        Call{"DefaultFormIsTodays", [] { return words("1002", Form{}, {.feminine = true}); },
             "Vienas tūkstantis dvi"},
        Call{"Genitive", [] { return words("2026", {.grammatical_case = Case::Genitive}); },
             "Dviejų tūkstančių dvidešimt šešių"},
        Call{"OrdinalDefinitePluralGenitive",
             [] {
                 // Only the last word takes the ordinal form: 2000 and 20 stay nominative
                 // cardinals and 6 becomes "šeštųjų". In the Genitive call above, a cardinal, the
                 // thousands are declined as well.
                 return words("2026", {.grammatical_case = Case::Genitive,
                                       .kind = Kind::Ordinal,
                                       .definite = true,
                                       .plural = true});
             },
             "Du tūkstančiai dvidešimt šeštųjų"},
        Call{"JoinedRoundOrdinal",
             [] { return words("2000", {.kind = Kind::Ordinal, .definite = true}); },
             "Dutūkstantasis"},
        Call{"PluralOnly",
             [] {
                 // The plural-only kind shows in the unit alone: "Dvidešimt" stays and 2 becomes
                 // "dvejus".
                 return words("22",
                              {.grammatical_case = Case::Accusative, .kind = Kind::PluralOnly});
             },
             "Dvidešimt dvejus"},
        Call{
            "Collective",
            [] { return words("4", {.grammatical_case = Case::Dative, .kind = Kind::Collective}); },
            "Ketvertui"},
        Call{"FeminineFromTheForm",
             [] {
                 // The gender comes from the Form here, with no feminine option set.
                 return words("21", {.grammatical_case = Case::Dative, .gender = Gender::Feminine});
             },
             "Dvidešimt vienai"},
        Call{"DecimalDative", [] { return words("0,5", {.grammatical_case = Case::Dative}); },
             "Nuliui sveikų penkioms dešimtosioms"},
        Call{"OneWordDenominator", [] { return words("0,00001"); },
             "Nulis sveikų viena šimtatūkstantoji"},
        Call{"CommonFractionDative",
             [] { return words("2/3", {.grammatical_case = Case::Dative}); }, "Dviem trečiosioms"},
        Call{"FractionWordsInstrumental",
             [] {
                 // The first braces are the Form and the second the options. "05" has two digits,
                 // so it is five hundredths, with both words in the instrumental.
                 return fraction_words("05", {.grammatical_case = Case::Instrumental},
                                       {.lowercase = true});
             },
             "penkiomis šimtosiomis"},
        Call{"AmountGenitive",
             [] { return amount("1234,56", {.grammatical_case = Case::Genitive}); },
             "Vieno tūkstančio dviejų šimtų trisdešimt keturių eurų penkiasdešimt šešių centų"},
        Call{"CaseNames",
             [] {
                 // Five enumerator values written side by side, each a single digit: 1 and 4 and 5
                 // for the cases, 1 for feminine, 2 for plural-only. Reordering the public
                 // enumerations therefore fails this test. The names also cover a Lithuanian name,
                 // a short one with a non-ASCII capital, and English in capitals.
                 return std::to_string(static_cast<int>(parse_case("kilmininkas"))) +
                        std::to_string(static_cast<int>(parse_case("Įn"))) +
                        std::to_string(static_cast<int>(parse_case("LOCATIVE"))) +
                        std::to_string(static_cast<int>(parse_gender("f"))) +
                        std::to_string(static_cast<int>(parse_kind("plural-only")));
             },
             "14512"}),
    callName);

/// A call that the library refuses, with a part of the reader's message.
struct Refusal {
    const char* name;
    // Returns nothing, because only the exception matters; a value that the library gives is
    // dropped.
    std::function<void()> call;
    // Looked for anywhere in what(), so it may be as short as "186". An empty string would match
    // every message.
    std::string message;
};

// A second overload, since GoogleTest picks the printer by the parameter's type.
void PrintTo(const Refusal& refusal, std::ostream* os)
{
    *os << refusal.name;
}

std::string refusalName(const testing::TestParamInfo<Refusal>& info)
{
    return info.param.name;
}

// Separate from Results because its parameter is of another type and its body expects a throw.
class Refusals : public testing::TestWithParam<Refusal> {};

// The exception crosses the library's boundary as dervolis::NumberError, which is
// also a std::runtime_error, with the reader's message.
TEST_P(Refusals, ThrowNumberErrorWithMessage)
{
    // A plain try block instead of EXPECT_THROW, because the message has to be read from the
    // caught exception.
    try {
        GetParam().call();
        // FAIL leaves the test at once, so a call that is not refused is not made a second time
        // below.
        FAIL() << "no NumberError";
    } catch (const NumberError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
    // The call is made again, this time to be caught by its base class. A refusal must therefore
    // also be repeatable.
    EXPECT_THROW(GetParam().call(), std::runtime_error);
}

// Columns in the messages count from 1: in "1,000,000" the second comma is the sixth character,
// and "obuoliai" in "du obuoliai" starts at 4. Lenient reading accepts "šimtas šimtas", as
// IntegerDigitsLenient shows, but still refuses an unknown word or blank text. The 187 nines are
// one digit more than the 186 that the message names.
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
                "\"šimtas\" at column 1 cannot stand before \"šimtas\""},
        Refusal{"IntegerDigitsLenientUnknownWord",
                [] { integer_digits("du obuoliai", Strictness::Lenient); },
                "\"obuoliai\" at column 4 is not a number word"},
        Refusal{"FractionDigitsLenientBlank", [] { fraction_digits(" ", Strictness::Lenient); },
                "no words"},
        Refusal{"ReadFormsDisagree", [] { read("dviem šimtų"); },
                "\"šimtų\" after \"dviem\" should be \"šimtams\" or \"šimtais\""},
        Refusal{"ScaleWordAgrees", [] { digits("penki tūkstantis"); },
                "\"tūkstantis\" after \"penki\" should be \"tūkstančiai\""},
        Refusal{"ScaleWordAgreesStrictly", [] { integer_digits("dvidešimt tūkstantis"); },
                "\"tūkstantis\" after \"dvidešimt\" should be \"tūkstančių\""},
        Refusal{"PluralScaleWordAlone", [] { read("tūkstančiai"); },
                "\"tūkstančiai\" with no number before it should be \"tūkstantis\""},
        Refusal{"CollectiveFeminine",
                [] { words("2", Form{Case::Nominative, Gender::Feminine, Kind::Collective}); },
                "collective numerals have no gender"},
        Refusal{"AmountThreeFractionDigits", [] { amount("12,345"); },
                "an amount has at most two digits after the decimal separator"},
        Refusal{"AmountUnknownCurrency", [] { amount("1", {.currency = "XYZ"}); }, "XYZ"},
        Refusal{"ReadAmountNoCurrency", [] { read_amount("penki"); }, "no currency"},
        Refusal{"CollectiveOfTwelve", [] { words("12", {.kind = Kind::Collective}); },
                "\"12\": only 1 to 9 have a collective numeral"},
        Refusal{"DefiniteCardinal", [] { words("5", {.definite = true}); },
                "only an ordinal is definite"},
        Refusal{"OrdinalFraction", [] { words("1,5", {.kind = Kind::Ordinal}); },
                "a fraction has no ordinal numeral"},
        Refusal{"ZeroDenominator", [] { words("2/0"); }, "the denominator is zero"},
        Refusal{"OrdinalAmount", [] { amount("5", {.kind = Kind::Ordinal}); },
                "an amount takes only a case, not ordinal masculine nominative"},
        Refusal{"UnknownCase", [] { parse_case("ablative"); },
                "\"ablative\" is no case; the cases are nominative, genitive, dative, "
                "accusative, instrumental, locative or vocative"},
        Refusal{"UnknownKind", [] { parse_kind("ordinals"); }, "\"ordinals\" is no kind"}),
    refusalName);

// One rule for empty input across the API: text that is empty or holds only blanks
// is refused by every function that reads text, with a message that says so.
TEST(EmptyInput, IsRefusedByEveryFunction)
{
    // Each function is wrapped in a lambda because the functions differ in their overloads,
    // optional arguments and results, and the loop needs one signature.
    const struct {
        const char* name;
        std::function<void(std::string_view)> call;
        const char* says; ///< after the quoted input
    } functions[] = {
        {"words", [](std::string_view t) { words(t); }, ": no digits"},
        {"fraction_words", [](std::string_view t) { fraction_words(t); }, ": no digits"},
        {"digits", [](std::string_view t) { digits(t); }, ": no words"},
        {"integer_digits", [](std::string_view t) { integer_digits(t); }, ": no words"},
        {"fraction_digits", [](std::string_view t) { fraction_digits(t); }, ": no words"},
        {"amount", [](std::string_view t) { amount(t); }, ": no digits"},
        {"read_amount", [](std::string_view t) { read_amount(t); }, ": no words"},
    };
    for (const auto& function : functions)
        for (const std::string_view input : {"", "  ", "\t \r\n"}) {
            // The checks below are the same lines for all 21 pairs of function and input, so the
            // trace is what tells which pair failed.
            SCOPED_TRACE(std::string(function.name) + " of \"" + std::string(input) + "\"");
            try {
                function.call(input);
                // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining pairs.
                ADD_FAILURE() << "no NumberError";
            } catch (const NumberError& error) {
                const std::string message = error.what();
                // Cuts off the quoted input and keeps the text from the colon on: for "\"\": no
                // digits" the mark is found at 1 and the cut is at 2. If the mark is missing, npos
                // + 1 wraps to 0 and the whole message is compared, which then fails.
                EXPECT_EQ(message.substr(message.find("\": ") + 1), function.says) << message;
            }
        }
}

// The forms read() gives are forms words() takes: written in each, the number reads
// back to itself with that form among its readings.
TEST(ReadForms, EachFormWritesWordsThatReadBackInIt)
{
    // The texts cover an ordinal, a word with several readings, the plural-only and collective
    // kinds, a round number and a decimal fraction.
    for (const char* text :
         {"dviejų tūkstančių dvidešimt šeštųjų", "dviem", "trejiems", "ketvertui",
          "šimtas tūkstančių", "nuliui sveikų penkioms dešimtosioms"}) {
        SCOPED_TRACE(text);
        const WordsRead first = read(text);
        // With no forms the loop below would check nothing and pass.
        ASSERT_FALSE(first.forms.empty());
        for (const Form& form : first.forms) {
            const std::string written = words(first.digits, form);
            const WordsRead back = read(written);
            EXPECT_EQ(back.digits, first.digits) << written;
            // The form has to be among the readings, not the only one: words such as "dviem" fit
            // several forms.
            EXPECT_NE(std::find(back.forms.begin(), back.forms.end(), form), back.forms.end())
                << written << " is not read as " << describe(form);
        }
    }
}

// Digits whose number has no words are not empty input: a fraction of zeros.
TEST(EmptyInput, ZeroFractionDigitsHaveNoWords)
{
    // No exception here: a fraction of zeros gives an empty string, whereas "" as input is
    // refused.
    EXPECT_EQ(fraction_words("000"), "");
    EXPECT_EQ(fraction_words("0"), "");
}

} // namespace

// SPDX-License-Identifier: MIT
// Reading numbers as people write them: the forms accepted and what they give,
// and the forms refused with the message that the user sees.
#include "numbers/written_number.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using dervolis::numbers::NamedCharacter;
using dervolis::numbers::NumberError;
using dervolis::numbers::readWrittenNumber;
using dervolis::numbers::Refusal;
using dervolis::numbers::WrittenNumber;
using dervolis::numbers::WrittenNumberError;
using dervolis::test::sameText;

// The expected number is listed as sign, digits before the separator and digits after it. Either
// string of digits may be empty.
struct Accepted {
    const char* name;
    std::string text;
    WrittenNumber number;
};

// GoogleTest finds this overload through the namespace of the row type, so it has to stay beside
// that type. Without it a failure would print the raw bytes of the structure instead of the row's
// name.
void PrintTo(const Accepted& row, std::ostream* os)
{
    *os << row.name;
}

class AcceptedForm : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedForm, GivesSignAndDigits)
{
    const Accepted& row = GetParam();
    // Declared outside the try block so that the checks after it can use the value. FAIL returns
    // from the test, so they never run on a number that was not read.
    WrittenNumber read;
    try {
        read = readWrittenNumber(row.text);
    } catch (const NumberError& e) {
        FAIL() << "refused: " << e.what();
    }
    // The parts are compared one by one, so a failure shows whether the sign, the whole part or
    // the fraction is wrong.
    EXPECT_EQ(read.negative, row.number.negative);
    EXPECT_TRUE(sameText(read.integer, row.number.integer));
    EXPECT_TRUE(sameText(read.fraction, row.number.fraction));
}

// The result keeps digits as written: "007" is not shortened, and "-0" keeps its sign. ",5" leaves
// the whole part empty rather than "0", and "12," gives the same as "12". Group separators vanish,
// while blanks and a carriage return at the ends are dropped. The fraction of 300 nines shows that
// no machine number limits the length. No name function is passed, so GoogleTest numbers these
// tests by position, and a row inserted in the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedForm,
    testing::Values(
        Accepted{"Integer", "1234", {false, "1234", ""}},
        Accepted{"LeadingZeros", "007", {false, "007", ""}},
        Accepted{"DecimalComma", "1234,56", {false, "1234", "56"}},
        Accepted{"DecimalPoint", "1234.56", {false, "1234", "56"}},
        Accepted{"SeparatorLast", "12,", {false, "12", ""}},
        Accepted{"CommaFirst", ",5", {false, "", "5"}},
        Accepted{"PointFirst", ".5", {false, "", "5"}}, Accepted{"Plus", "+12", {false, "12", ""}},
        Accepted{"HyphenMinus", "-5", {true, "5", ""}},
        Accepted{"MinusSign", "\u22123,50", {true, "3", "50"}},
        Accepted{"MinusZero", "-0", {true, "0", ""}},
        Accepted{"GroupedBySpace", "1 000 000", {false, "1000000", ""}},
        Accepted{"GroupedByNoBreakSpace", "1\u00A0234\u00A0567,5", {false, "1234567", "5"}},
        Accepted{"GroupedByNarrowNoBreakSpace", "12\u202F345", {false, "12345", ""}},
        Accepted{"GroupedByThinSpace", "1\u2009234\u2009567", {false, "1234567", ""}},
        Accepted{"GroupedThreeFirst", "123 456", {false, "123456", ""}},
        Accepted{"BlanksAround", " \t 21 \t", {false, "21", ""}},
        Accepted{"NoBreakSpacesAround", "\u00A021\u202F", {false, "21", ""}},
        Accepted{"TrailingCr", "7\r", {false, "7", ""}},
        Accepted{"BlanksThenCr", "1 000 \r", {false, "1000", ""}},
        Accepted{
            "LongFraction", "0," + std::string(300, '9'), {false, "0", std::string(300, '9')}}));

// The message is compared whole, so a change in its wording, quoting or column count has to be
// made here too.
struct Refused {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const Refused& row, std::ostream* os)
{
    *os << row.name;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within one instantiation. A bad or repeated name stops the program while tests are being
// registered, before one runs.
std::string refusedName(const testing::TestParamInfo<Refused>& row)
{
    return row.param.name;
}

class RefusedForm : public testing::TestWithParam<Refused> {};

TEST_P(RefusedForm, SaysWhatAndWhere)
{
    const Refused& row = GetParam();
    try {
        const WrittenNumber read = readWrittenNumber(row.text);
        // A text accepted by mistake is reported with the number it was read as, which tells more
        // than the missing exception alone.
        ADD_FAILURE() << "accepted as " << (read.negative ? "-" : "") << read.integer << ","
                      << read.fraction;
    } catch (const NumberError& e) {
        EXPECT_TRUE(sameText(e.what(), row.message));
    }
}

// The pattern of a message is the quoted text, a colon and the reason, with columns counted from
// 1. In "1,000,000" the first comma is already the decimal one, so the comma at column 6 is
// refused as a second; commas do not group thousands.
INSTANTIATE_TEST_SUITE_P(
    Examples, RefusedForm,
    testing::Values(Refused{"LetterAfterDigits", "12a", "\"12a\": 'a' at column 3 is not a digit"},
                    Refused{"SecondSeparator", "1,000,000",
                            "\"1,000,000\": a second decimal separator at column 6"},
                    Refused{"ShortGroup", "12 34",
                            "\"12 34\": a group after a separator must have three digits"},
                    Refused{"Empty", "", "\"\": no digits"}),
    refusedName);

// A visible character is named by itself, an invisible one by its code point, and malformed UTF-8
// by its bytes. The first offending character is the one reported, so "ąčę5x" stops at column 1. A
// cut-off euro sign is one fault of two bytes. The NUL row passes a length, since the string would
// otherwise end before the NUL and read as a plain 1. "\xAC" and "5" are separate literals because
// a hex escape swallows following hex digits.
INSTANTIATE_TEST_SUITE_P(
    Characters, RefusedForm,
    testing::Values(
        Refused{"LetterFirst", "x00", "\"x00\": 'x' at column 1 is not a digit"},
        Refused{"EuroSignWhole", "€1234", "\"€1234\": '€' at column 1 is not a digit"},
        Refused{"ColumnsCountCharacters", "ąčę5x", "\"ąčę5x\": 'ą' at column 1 is not a digit"},
        Refused{"AfterMarkedLetters", "5ž", "\"5ž\": 'ž' at column 2 is not a digit"},
        Refused{"InvisibleByCodePoint", "1\u200B2",
                "\"1\\u200B2\": U+200B at column 2 is not a digit"},
        Refused{"ControlByte", std::string("1\0", 2),
                "\"1\\u0000\": U+0000 at column 2 is not a digit"},
        Refused{"CombiningMark", "5\u0301", "\"5\\u0301\": U+0301 at column 2 is not a digit"},
        Refused{"FullwidthDigit", "\uFF11", "\"１\": '１' at column 1 is not a digit"},
        Refused{"QuoteInText", "1\"", "\"1\\\"\": '\"' at column 2 is not a digit"},
        Refused{"InvalidByte", "12\xFF",
                "\"12\\xFF\": the byte \\xFF at column 3 is not valid UTF-8"},
        Refused{"LoneByteOfEuro",
                "\xAC"
                "5",
                "\"\\xAC5\": the byte \\xAC at column 1 is not valid UTF-8"},
        Refused{"TruncatedEuro", "5\xE2\x82",
                "\"5\\xE2\\x82\": the bytes \\xE2\\x82 at column 2 are not valid UTF-8"},
        Refused{"ByteOrderMarkInside",
                "\uFEFF"
                "5",
                "\"\\uFEFF5\": U+FEFF at column 1 is not a digit"},
        Refused{"CrInside", "1\r2", "\"1\\u000D2\": U+000D at column 2 is not a digit"}),
    refusedName);

// One sign may stand directly before the number; a second one, or one after the digits, is just a
// character that is not a digit. A separator needs a digit on at least one side, so "," fails
// where ",5" and "12," pass. The text of blanks alone is quoted as it was given, before trimming,
// with the tab escaped and the space left as it is.
INSTANTIATE_TEST_SUITE_P(
    Signs, RefusedForm,
    testing::Values(Refused{"SignAlone", "-", "\"-\": no digits"},
                    Refused{"TwoSigns", "--5", "\"--5\": '-' at column 2 is not a digit"},
                    Refused{"PlusMinus", "+-5", "\"+-5\": '-' at column 2 is not a digit"},
                    Refused{"SignAfter", "5-", "\"5-\": '-' at column 2 is not a digit"},
                    Refused{"BlankAfterSign", "- 5", "\"- 5\": U+0020 at column 2 is not a digit"},
                    Refused{"SeparatorAlone", ",", "\",\": no digits"},
                    Refused{"OnlyBlanks", " \t", "\" \\u0009\": no digits"}),
    refusedName);

// The first group has one to three digits and the later ones exactly three, also right before a
// comma, so "1 00,5" fails. All separators must be the same character: in the mixed row the
// no-break space at column 2 sets the kind and the space at column 6 breaks it. For two blanks in
// a row the column is that of the first, 3 in "12  345". In "12 a" the letter is reported, not the
// short group it stands in.
INSTANTIATE_TEST_SUITE_P(
    Grouping, RefusedForm,
    testing::Values(
        Refused{"LongFirstGroup", "1234 567",
                "\"1234 567\": the first group must have one to three digits"},
        Refused{"LongLastGroup", "1 0000",
                "\"1 0000\": a group after a separator must have three digits"},
        Refused{"ShortMiddleGroup", "1 00 000",
                "\"1 00 000\": a group after a separator must have three digits"},
        Refused{"ShortGroupBeforeComma", "1 00,5",
                "\"1 00,5\": a group after a separator must have three digits"},
        Refused{
            "MixedSeparators", "1\u00A0000 000",
            "\"1\\u00A0000 000\": U+0020 at column 6 differs from the group separator at column 2"},
        Refused{"TwoSpaces", "12  345", "\"12  345\": more than one separator at column 3"},
        Refused{"TabBetweenGroups", "1\t000",
                "\"1\\u0009000\": U+0009 at column 2 cannot separate groups of digits"},
        Refused{"GroupedFraction", "0,123 456",
                "\"0,123 456\": U+0020 at column 6: the digits after the decimal separator are not "
                "grouped"},
        Refused{"BlankBeforeComma", "12 ,5",
                "\"12 ,5\": U+0020 at column 3 stands before the decimal separator"},
        Refused{"WordAfterBlank", "12 a", "\"12 a\": 'a' at column 4 is not a digit"},
        Refused{"PointThenComma", "1.000,5", "\"1.000,5\": a second decimal separator at column 6"},
        Refused{"ApostropheGroups", "1'000", "\"1'000\": ''' at column 2 is not a digit"}),
    refusedName);

// The reason of a refusal as data: its kind, where, which character and how the
// text is quoted, for a reader that words it in another language.
struct RefusalRow {
    const char* name;
    std::string text;
    // Holds the fields a refusal must carry. Its text is the escaped form that a message would
    // show, not the raw input in the member above.
    Refusal refusal;
};

void PrintTo(const RefusalRow& row, std::ostream* os)
{
    *os << row.name;
}

// Builds the expected refusal. A column left at 0 means that the reason names no place, as with a
// text without digits or a group of the wrong length. The length is not set here, so it keeps the
// default of Refusal.
Refusal refusal(Refusal::Kind kind, std::string shown, std::size_t column = 0,
                NamedCharacter character = {}, std::size_t separatorColumn = 0)
{
    Refusal r;
    r.kind = kind;
    r.text = std::move(shown);
    r.column = column;
    r.character = std::move(character);
    r.separatorColumn = separatorColumn;
    return r;
}

using Kind = Refusal::Kind;
using Form = NamedCharacter::Form;

class RefusalAsData : public testing::TestWithParam<RefusalRow> {};

TEST_P(RefusalAsData, GivesKindPlaceAndCharacter)
{
    const RefusalRow& row = GetParam();
    try {
        // Only the exception matters here, so the number is dropped. The handler takes the derived
        // WrittenNumberError because that is the type whose refusal() the checks read; a plain
        // NumberError would escape it and fail the test.
        readWrittenNumber(row.text);
        ADD_FAILURE() << "accepted";
    } catch (const WrittenNumberError& e) {
        const Refusal& got = e.refusal();
        // The cast lets a mismatch print as two plain numbers.
        EXPECT_EQ(static_cast<int>(got.kind), static_cast<int>(row.refusal.kind));
        EXPECT_EQ(got.column, row.refusal.column);
        EXPECT_EQ(static_cast<int>(got.character.form),
                  static_cast<int>(row.refusal.character.form));
        EXPECT_TRUE(sameText(got.character.name, row.refusal.character.name));
        // Among the rows below only the one with mixed separators expects a value other than 0:
        // column 2, where the first separator stands, beside column 6 for the one that differs.
        EXPECT_EQ(got.separatorColumn, row.refusal.separatorColumn);
        EXPECT_TRUE(sameText(got.text, row.refusal.text));
        // The rows leave the length at its default, so a short text that is quoted whole must not
        // set it. The test of a long text below covers the case where it is set.
        EXPECT_EQ(got.length, row.refusal.length);
    }
}

// A kind that concerns the length of a group or the lack of digits has neither column nor
// character. A second or doubled decimal or group separator has a column but no character. In the
// last row the quoted text holds an escaped quote while the character's name is the bare one, so a
// reader that builds its own message must not escape the text again.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusalAsData,
    testing::Values(
        RefusalRow{"Letter", "12a", refusal(Kind::NotADigit, "12a", 3, {Form::Itself, "a"})},
        RefusalRow{"MarkedLetterCountsOneColumn", "ąčę5x",
                   refusal(Kind::NotADigit, "ąčę5x", 1, {Form::Itself, "ą"})},
        RefusalRow{"Invisible", "1\u200B2",
                   refusal(Kind::NotADigit, "1\\u200B2", 2, {Form::CodePoint, "U+200B"})},
        RefusalRow{"BlankAfterSign", "- 5",
                   refusal(Kind::NotADigit, "- 5", 2, {Form::CodePoint, "U+0020"})},
        RefusalRow{"OneBadByte", "12\xFF",
                   refusal(Kind::NotUtf8, "12\\xFF", 3, {Form::Bytes, "\\xFF"})},
        RefusalRow{"TruncatedEuro", "5\xE2\x82",
                   refusal(Kind::NotUtf8, "5\\xE2\\x82", 2, {Form::Bytes, "\\xE2\\x82"})},
        RefusalRow{"Empty", "", refusal(Kind::NoDigits, "")},
        RefusalRow{"SignAlone", "-", refusal(Kind::NoDigits, "-")},
        RefusalRow{"LongFirstGroup", "1234 567", refusal(Kind::LongFirstGroup, "1234 567")},
        RefusalRow{"ShortGroup", "12 34", refusal(Kind::ShortGroup, "12 34")},
        RefusalRow{"ShortMiddleGroup", "1 00 000", refusal(Kind::ShortGroup, "1 00 000")},
        RefusalRow{
            "MixedSeparators", "1\u00A0000 000",
            refusal(Kind::MixedSeparators, "1\\u00A0000 000", 6, {Form::CodePoint, "U+0020"}, 2)},
        RefusalRow{"SecondDecimalSeparator", "1,000,000",
                   refusal(Kind::SecondDecimalSeparator, "1,000,000", 6)},
        RefusalRow{"TwoSpaces", "12  345", refusal(Kind::DoubledSeparator, "12  345", 3)},
        RefusalRow{
            "TabBetweenGroups", "1\t000",
            refusal(Kind::BlankBetweenGroups, "1\\u0009000", 2, {Form::CodePoint, "U+0009"})},
        RefusalRow{"GroupedFraction", "0,123 456",
                   refusal(Kind::GroupedFraction, "0,123 456", 6, {Form::CodePoint, "U+0020"})},
        RefusalRow{
            "BlankBeforeComma", "12 ,5",
            refusal(Kind::BlankBeforeDecimalSeparator, "12 ,5", 3, {Form::CodePoint, "U+0020"})},
        RefusalRow{"QuoteIsEscaped", "1\"",
                   refusal(Kind::NotADigit, "1\\\"", 2, {Form::Itself, "\""})}),
    [](const testing::TestParamInfo<RefusalRow>& row) { return std::string(row.param.name); });

// A long text is quoted by its start; the refusal keeps the whole length.
TEST(RefusalOfLongText, KeepsTheWholeLength)
{
    try {
        readWrittenNumber(std::string(70, '7') + "x");
        FAIL() << "accepted";
    } catch (const WrittenNumberError& e) {
        // The 70 sevens are cut to 60 and no dots are added here; those belong to the message.
        // Length and column still count the full text, 70 sevens and the "x", so both are 71 and
        // point past the end of the quoted part.
        EXPECT_TRUE(sameText(e.refusal().text, std::string(60, '7')));
        EXPECT_EQ(e.refusal().length, 71u);
        EXPECT_EQ(e.refusal().column, 71u);
    }
}

// A megabyte of text gives a message of one short line that still says where.
TEST(RefusedLongText, MessageIsBoundedAndNamesTheColumn)
{
    // 1 << 20 is 1048576 sevens, which puts the "x" at column 1048577, equal to the number of
    // characters.
    const std::string text = std::string(1 << 20, '7') + "x";
    try {
        readWrittenNumber(text);
        FAIL() << "accepted";
    } catch (const NumberError& e) {
        const std::string message = e.what();
        // The expected message has 124 characters: the 60 quoted digits and the fixed words around
        // two seven-digit numbers. The bound of 200 therefore fails clearly if the input itself
        // ever leaks into the message.
        EXPECT_LT(message.size(), 200u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_TRUE(sameText(message, "\"" + std::string(60, '7') +
                                          "...\" (1048577 characters): 'x' at column 1048577 "
                                          "is not a digit"));
    }
}

} // namespace

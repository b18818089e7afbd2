// SPDX-License-Identifier: MIT
// What the window says in English and in Lithuanian for the same facts: the notes
// of texts pasted into a digit field that are no written number (a few rows for
// each kind of fault that the reader finds, and the three Lithuanian plural forms
// of a length), the notes of words that name no number (a row for each reason),
// and the reports of failures that a handler lets out.
#pragma once

#include "convert/conversion_error.h"
#include "convert/mode.h"
#include "numbers/catalogue.h"

#include <QString>
#include <exception>
#include <stdexcept>
#include <vector>

namespace dervolis::ui::testing {

// A text for a digit field, with the note it must raise in each language. The Lithuanian test
// pastes it into Edit1 and compares the whole tool tip with the row, so a note whose punctuation
// or column number changes needs the same change here.
struct RefusedPaste {
    // Goes to SCOPED_TRACE, so that a failure inside the loop names its row; it takes no part in
    // the comparison.
    const char* name;
    QString pasted;
    // Differs from the Lithuanian in its marks as well as its words: straight quotation marks and
    // three full stops after a shortened text, where the Lithuanian has „ “ and the single
    // character …
    QString english;
    QString lithuanian;
};

// The test pastes the rows one after another into the same field and does not clear it in between,
// so the expected notes quote and count only the pasted text, not what the field holds. A new row
// must be a text that the field refuses, because the test also requires a visible tip.
inline std::vector<RefusedPaste> refusedPastes()
{
    // Serves both as the start of the three long texts and as the part of them that their notes
    // quote. Sevens are digits, so the first fault is the x at the very end: sixty plus x has 61
    // characters and the fault at column 61, though the quotation stops after 60. The lengths 61,
    // 62 and 70 call for simbolis, simboliai and simbolių.
    const QString sixty(60, u'7');
    return {
        {"letter", QStringLiteral("12a"), QStringLiteral("\"12a\": 'a' at column 3 is not a digit"),
         QStringLiteral("„12a“: „a“ (stulpelis 3) nėra skaitmuo")},
        {"marked_letter", QStringLiteral("5ž"),
         QStringLiteral("\"5ž\": 'ž' at column 2 is not a digit"),
         QStringLiteral("„5ž“: „ž“ (stulpelis 2) nėra skaitmuo")},
        {"invisible", QStringLiteral("1\u200B2"),
         QStringLiteral("\"1\\u200B2\": U+200B at column 2 is not a digit"),
         QStringLiteral("„1\\u200B2“: U+200B (stulpelis 2) nėra skaitmuo")},
        {"second_sign", QStringLiteral("--5"),
         QStringLiteral("\"--5\": '-' at column 2 is not a digit"),
         QStringLiteral("„--5“: „-“ (stulpelis 2) nėra skaitmuo")},
        {"blank_after_sign", QStringLiteral("- 5"),
         QStringLiteral("\"- 5\": U+0020 at column 2 is not a digit"),
         QStringLiteral("„- 5“: U+0020 (stulpelis 2) nėra skaitmuo")},
        {"sign_alone", QStringLiteral("-"), QStringLiteral("\"-\": no digits"),
         QStringLiteral("„-“: nėra skaitmenų")},
        {"separator_alone", QStringLiteral(","), QStringLiteral("\",\": no digits"),
         QStringLiteral("„,“: nėra skaitmenų")},
        {"long_first_group", QStringLiteral("1234 567"),
         QStringLiteral("\"1234 567\": the first group must have one to three digits"),
         QStringLiteral("„1234 567“: pirmojoje grupėje turi būti nuo vieno iki trijų skaitmenų")},
        {"short_group", QStringLiteral("12 34"),
         QStringLiteral("\"12 34\": a group after a separator must have three digits"),
         QStringLiteral("„12 34“: grupėje po skyriklio turi būti trys skaitmenys")},
        {"long_last_group", QStringLiteral("1 0000"),
         QStringLiteral("\"1 0000\": a group after a separator must have three digits"),
         QStringLiteral("„1 0000“: grupėje po skyriklio turi būti trys skaitmenys")},
        {"mixed_separators", QStringLiteral("1\u00A0000 000"),
         QStringLiteral("\"1\\u00A0000 000\": U+0020 at column 6 differs from the group "
                        "separator at column 2"),
         QStringLiteral("„1\\u00A0000 000“: U+0020 (stulpelis 6) skiriasi nuo tūkstančių "
                        "skyriklio (stulpelis 2)")},
        {"second_decimal_separator", QStringLiteral("1,2,3"),
         QStringLiteral("\"1,2,3\": a second decimal separator at column 4"),
         QStringLiteral("„1,2,3“: antras dešimtainis skyriklis (stulpelis 4)")},
        {"point_then_comma", QStringLiteral("1.000,5"),
         QStringLiteral("\"1.000,5\": a second decimal separator at column 6"),
         QStringLiteral("„1.000,5“: antras dešimtainis skyriklis (stulpelis 6)")},
        {"two_spaces", QStringLiteral("12  345"),
         QStringLiteral("\"12  345\": more than one separator at column 3"),
         QStringLiteral("„12  345“: daugiau kaip vienas skyriklis (stulpelis 3)")},
        {"tab_between_groups", QStringLiteral("1\t000"),
         QStringLiteral("\"1\\u0009000\": U+0009 at column 2 cannot separate groups of digits"),
         QStringLiteral("„1\\u0009000“: U+0009 (stulpelis 2) negali skirti skaitmenų grupių")},
        {"grouped_fraction", QStringLiteral("0,123 456"),
         QStringLiteral("\"0,123 456\": U+0020 at column 6: the digits after the decimal "
                        "separator are not grouped"),
         QStringLiteral("„0,123 456“: U+0020 (stulpelis 6): skaitmenys po dešimtainio "
                        "skyriklio į grupes neskaidomi")},
        {"blank_before_comma", QStringLiteral("12 ,5"),
         QStringLiteral("\"12 ,5\": U+0020 at column 3 stands before the decimal separator"),
         QStringLiteral("„12 ,5“: U+0020 (stulpelis 3) negali būti prieš dešimtainį skyriklį")},
        {"long_text_61", sixty + u'x',
         QStringLiteral("\"%1...\" (61 characters): 'x' at column 61 is not a digit").arg(sixty),
         QStringLiteral("„%1…“ (61 simbolis): „x“ (stulpelis 61) nėra skaitmuo").arg(sixty)},
        {"long_text_62", sixty + QStringLiteral("7x"),
         QStringLiteral("\"%1...\" (62 characters): 'x' at column 62 is not a digit").arg(sixty),
         QStringLiteral("„%1…“ (62 simboliai): „x“ (stulpelis 62) nėra skaitmuo").arg(sixty)},
        {"long_text_70", sixty + QString(9, u'7') + u'x',
         QStringLiteral("\"%1...\" (70 characters): 'x' at column 70 is not a digit").arg(sixty),
         QStringLiteral("„%1…“ (70 simbolių): „x“ (stulpelis 70) nėra skaitmuo").arg(sixty)},
        {"quote_in_text", QStringLiteral("1\""),
         QStringLiteral("\"1\\\"\": '\"' at column 2 is not a digit"),
         QStringLiteral("„1\\\"“: „\"“ (stulpelis 2) nėra skaitmuo")},
    };
}

// Words with the mode they are read in, since the reason depends on both: "šimtosios" is refused
// as a fraction word in Integer mode, but in Fraction mode for the missing number before it.
struct RefusedWords {
    const char* name;
    // Handed to wordsRefusalNote together with the words; no field is involved in these rows, so
    // nothing else would supply it.
    convert::Mode mode;
    QString words;
    QString english;
    QString lithuanian;
};

// The rows are checked by calling wordsRefusalNote directly. The Lithuanian test also types the
// text of the first row into Memo1 and waits for the same note, which it spells out itself, so a
// new wording of that note has to be changed in both places.
inline std::vector<RefusedWords> refusedWords()
{
    using convert::Mode;
    // The long text is "du " and 70 x, 73 characters in all. Its quotation keeps the first 60, and
    // "du " takes three of them, which leaves 57 x.
    const QString x57(57, u'x');
    // The refused word is shortened separately from the text around it: of its 70 x the note shows
    // 60.
    const QString x60(60, u'x');
    // The notes quote the whole text first and then the word at fault. In "second_line" the
    // carriage return and line feed do not part the words, so the whole text is named as one
    // unknown word instead of "du" standing before "trys".
    return {
        {"unknown_word", Mode::Integer, QStringLiteral("du kažkas"),
         QStringLiteral("\"du kažkas\": \"kažkas\" is not a number word"),
         QStringLiteral("„du kažkas“: „kažkas“ nėra skaitvardis")},
        {"zero_with_others", Mode::Integer, QStringLiteral("nulis penki"),
         QStringLiteral("\"nulis penki\": \"nulis\" stands only alone"),
         QStringLiteral("„nulis penki“: „nulis“ rašomas tik vienas")},
        {"fraction_word_in_integer", Mode::Integer, QStringLiteral("penkios šimtosios"),
         QStringLiteral("\"penkios šimtosios\": \"šimtosios\" is a word of a fraction"),
         QStringLiteral("„penkios šimtosios“: „šimtosios“ yra trupmenos žodis")},
        {"words_out_of_order", Mode::Integer, QStringLiteral("du trys"),
         QStringLiteral("\"du trys\": \"du\" cannot stand before \"trys\""),
         QStringLiteral("„du trys“: „du“ negali būti prieš „trys“")},
        {"denominator_alone", Mode::Fraction, QStringLiteral("šimtosios"),
         QStringLiteral("\"šimtosios\": no number before \"šimtosios\""),
         QStringLiteral("„šimtosios“: prieš „šimtosios“ nėra skaičiaus")},
        {"denominator_first", Mode::Fraction, QStringLiteral("šimtosios penkios"),
         QStringLiteral("\"šimtosios penkios\": \"šimtosios\" can stand only at the end of a "
                        "fraction"),
         QStringLiteral("„šimtosios penkios“: „šimtosios“ gali būti tik trupmenos gale")},
        {"numerator_ends_with_tens", Mode::Fraction, QStringLiteral("penkios dešimt"),
         QStringLiteral("\"penkios dešimt\": \"dešimt\" cannot end the numerator of a fraction"),
         QStringLiteral("„penkios dešimt“: „dešimt“ negali baigti trupmenos skaitiklio")},
        {"second_line", Mode::Integer, QStringLiteral("du\r\ntrys"),
         QStringLiteral("\"du\\u000D\\u000Atrys\": \"du\\u000D\\u000Atrys\" is not a number word"),
         QStringLiteral("„du\\u000D\\u000Atrys“: „du\\u000D\\u000Atrys“ nėra skaitvardis")},
        {"long_text", Mode::Integer, QStringLiteral("du ") + QString(70, u'x'),
         QStringLiteral("\"du %1...\" (73 characters): \"%2...\" (70 characters) is not a number "
                        "word")
             .arg(x57, x60),
         QStringLiteral("„du %1…“ (73 simboliai): „%2…“ (70 simbolių) nėra skaitvardis")
             .arg(x57, x60)},
    };
}

// An exception with the complete report expected for it, opening phrase included; exceptionMessage
// gets the pointer and its result is compared as a whole.
struct FailureReport {
    const char* name;
    // A pointer of this type can hold an exception of any type, which lets the int 42 stand in the
    // same table as the standard exceptions.
    std::exception_ptr error;
    QString english;
    QString lithuanian;
};

/// Failures other than too many digits: digits that are not digits, a conversion
/// error of no known kind, a refusal of the core (in the window's language), any other
/// exception, and one that is none.
inline std::vector<FailureReport> failureReports()
{
    using convert::ConversionError;
    // The first two errors carry their text twice, as an English message and as the value given to
    // notANumber; the Lithuanian report needs the value, since it puts „1a“ into a sentence of its
    // own. The lone byte C5 is not complete UTF-8 and is shown as the four characters \xC5. The
    // messages "broken" and "a word piece does not fit" stay in English after a translated
    // opening, while the coded refusal is translated throughout. The int has no message, so its
    // report ends without a colon.
    return {
        {"not_a_number",
         std::make_exception_ptr(
             ConversionError("\"1a\" is not a number", ConversionError::notANumber("1a"))),
         QStringLiteral("These digits cannot be put into words: \"1a\" is not a number."),
         QStringLiteral("Šių skaitmenų žodžiais užrašyti negalima: „1a“ nėra skaičius.")},
        {"not_a_number_byte",
         std::make_exception_ptr(
             ConversionError("\"\\xC5\" is not a number", ConversionError::notANumber("\xC5"))),
         QStringLiteral("These digits cannot be put into words: \"\\xC5\" is not a number."),
         QStringLiteral("Šių skaitmenų žodžiais užrašyti negalima: „\\xC5“ nėra skaičius.")},
        {"conversion_of_no_kind", std::make_exception_ptr(ConversionError("broken")),
         QStringLiteral("Unexpected error: broken"), QStringLiteral("Netikėta klaida: broken")},
        {"standard", std::make_exception_ptr(std::logic_error("a word piece does not fit")),
         QStringLiteral("Unexpected error: a word piece does not fit"),
         QStringLiteral("Netikėta klaida: a word piece does not fit")},
        {"core_refusal",
         std::make_exception_ptr(
             numbers::CodedError(numbers::messageAbout(numbers::Message::Code::ZeroOrdinal, "0"))),
         QStringLiteral("Unexpected error: \"0\": zero has no ordinal"),
         QStringLiteral("Netikėta klaida: „0“: nulis neturi kelintinio skaitvardžio")},
        {"not_standard", std::make_exception_ptr(42), QStringLiteral("Unknown error"),
         QStringLiteral("Nežinoma klaida")},
    };
}

} // namespace dervolis::ui::testing

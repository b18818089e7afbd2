// SPDX-License-Identifier: MIT
// The catalogue of refusals: each kind of refusal as the readers raise it, worded
// in English (what() of the error) and in Lithuanian, as the window, the library
// and the converter show them.
#include "numbers/catalogue.h"
#include "numbers/words.h"
#include "numbers/written_number.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using dervolis::numbers::CodedError;
using dervolis::numbers::Language;
using dervolis::numbers::messageOf;
using dervolis::numbers::worded;
using dervolis::numbers::WrittenNumberError;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

/// A refusal: what reads the input, and its words in both languages.
struct Row {
    const char* name;
    std::function<void()> read;
    std::string english;
    std::string lithuanian;
};

class Catalogue : public testing::TestWithParam<Row> {};

TEST_P(Catalogue, WordsTheRefusalInEachLanguage)
{
    const Row& row = GetParam();
    std::string english = "(no error)";
    std::string lithuanian = "(no error)";
    try {
        row.read();
    } catch (const CodedError& error) {
        english = error.what();
        lithuanian = worded(error.message(), Language::Lithuanian);
        EXPECT_EQ(worded(error.message(), Language::English), english);
    } catch (const WrittenNumberError& error) {
        english = error.what();
        lithuanian = worded(messageOf(error.refusal()), Language::Lithuanian);
    }
    EXPECT_TRUE(sameText(english, row.english));
    EXPECT_TRUE(sameText(lithuanian, row.lithuanian));
}

void digits(const std::string& words)
{
    dervolis::numbers::readDecimalWords(words);
}

void fraction(const std::string& words)
{
    dervolis::numbers::readFractionWords(words);
}

void written(const std::string& text)
{
    dervolis::numbers::readWrittenNumber(text);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Catalogue,
    testing::Values(
        Row{"NotANumberWord", [] { digits("du kažkas"); },
            "\"du kažkas\": \"kažkas\" at column 4 is not a number word",
            "„du kažkas“: „kažkas“ (stulpelis 4) nėra skaitvardis"},
        Row{"CannotStandBefore", [] { digits("šimtas šimtas"); },
            "\"šimtas šimtas\": \"šimtas\" at column 1 cannot stand before \"šimtas\"",
            "„šimtas šimtas“: „šimtas“ (stulpelis 1) negali būti prieš „šimtas“"},
        Row{"ZeroNotAlone", [] { digits("vienas nulis"); },
            "\"vienas nulis\": \"nulis\" at column 8 stands only alone",
            "„vienas nulis“: „nulis“ (stulpelis 8) rašomas tik vienas"},
        Row{"DenominatorInside", [] { fraction("viena dešimtoji viena"); },
            "\"viena dešimtoji viena\": \"dešimtoji\" at column 7 can stand only at the end of "
            "a fraction",
            "„viena dešimtoji viena“: „dešimtoji“ (stulpelis 7) gali būti tik trupmenos gale"},
        Row{"CannotEndNumerator", [] { fraction("dvidešimt šimtųjų"); },
            "\"dvidešimt šimtųjų\": \"dvidešimt\" at column 1 cannot end the numerator of a "
            "fraction",
            "„dvidešimt šimtųjų“: „dvidešimt“ (stulpelis 1) negali baigti trupmenos skaitiklio"},
        Row{"NoNumerator", [] { fraction("dešimtoji"); },
            "\"dešimtoji\": no number before \"dešimtoji\"",
            "„dešimtoji“: prieš „dešimtoji“ nėra skaičiaus"},
        Row{"NoWords", [] { digits(" "); }, "\" \": no words", "„ “: nėra žodžių"}),
    nameOfRow<Row>);

// The written number's refusals, and a long text's length in the three Lithuanian
// forms of the noun: 61 simbolis, 62 simboliai, 70 simbolių.
INSTANTIATE_TEST_SUITE_P(
    WrittenNumbers, Catalogue,
    testing::Values(
        Row{"NotADigit", [] { written("12a"); }, "\"12a\": 'a' at column 3 is not a digit",
            "„12a“: „a“ (stulpelis 3) nėra skaitmuo"},
        Row{"NotUtf8", [] { written("1\xC5"); },
            "\"1\\xC5\": the byte \\xC5 at column 2 is not valid UTF-8",
            "„1\\xC5“: baitas \\xC5 (stulpelis 2) nėra taisyklingas UTF-8 tekstas"},
        Row{"NoDigits", [] { written("-"); }, "\"-\": no digits", "„-“: nėra skaitmenų"},
        Row{"MixedSeparators", [] { written("1\u00A0000 000"); },
            "\"1\\u00A0000 000\": U+0020 at column 6 differs from the group separator at "
            "column 2",
            "„1\\u00A0000 000“: U+0020 (stulpelis 6) skiriasi nuo tūkstančių skyriklio "
            "(stulpelis 2)"},
        Row{"LengthOfOneAndSixty", [] { written(std::string(60, '1') + "a"); },
            "\"" + std::string(60, '1') + "...\" (61 characters): 'a' at column 61 is not a digit",
            "„" + std::string(60, '1') + "…“ (61 simbolis): „a“ (stulpelis 61) nėra skaitmuo"},
        Row{"LengthOfSixtyTwo", [] { written(std::string(61, '1') + "a"); },
            "\"" + std::string(60, '1') + "...\" (62 characters): 'a' at column 62 is not a digit",
            "„" + std::string(60, '1') + "…“ (62 simboliai): „a“ (stulpelis 62) nėra skaitmuo"},
        Row{"LengthOfSeventy", [] { written(std::string(69, '1') + "a"); },
            "\"" + std::string(60, '1') + "...\" (70 characters): 'a' at column 70 is not a digit",
            "„" + std::string(60, '1') + "…“ (70 simbolių): „a“ (stulpelis 70) nėra skaitmuo"}),
    nameOfRow<Row>);

} // namespace

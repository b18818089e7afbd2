// SPDX-License-Identifier: MIT
// The catalogue of refusals: each kind of refusal as the readers raise it, worded
// in English (what() of the error) and in Lithuanian, as the window, the library
// and the converter show them.
#include "numbers/amount.h"
#include "numbers/catalogue.h"
#include "numbers/words.h"
#include "numbers/written_number.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

using dervolis::numbers::CodedError;
using dervolis::numbers::kCodeCount;
using dervolis::numbers::Language;
using dervolis::numbers::Message;
using dervolis::numbers::messageOf;
using dervolis::numbers::worded;
using dervolis::numbers::WrittenNumberError;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

/// A refusal: what reads the input, and its words in both languages.
struct Row {
    // Label in the test's name: letters, digits and underscores only, unique within one
    // instantiation.
    const char* name;
    // Takes no arguments and returns nothing, so rows for quite different readers fit into one
    // table. Each call is expected to throw.
    std::function<void()> read;
    // The full text of what(), including the quoted input in front.
    std::string english;
    // The same refusal in Lithuanian, with its own quotes „…“ and with "stulpelis" for the column.
    std::string lithuanian;
};

// One fixture for all the readers; the row's function decides which of them is exercised.
class Catalogue : public testing::TestWithParam<Row> {};

// Refusals arrive in two types. CodedError carries its Message with it, while WrittenNumberError
// carries a refusal that messageOf must first turn into one. Both then pass through the same
// wording function.
TEST_P(Catalogue, WordsTheRefusalInEachLanguage)
{
    const Row& row = GetParam();
    // Both texts keep this value when nothing is thrown, so an input that is accepted fails the
    // two comparisons at the end.
    std::string english = "(no error)";
    std::string lithuanian = "(no error)";
    try {
        row.read();
    } catch (const CodedError& error) {
        // The English text is taken from the error itself, as a caller that only knows what()
        // would see it.
        english = error.what();
        lithuanian = worded(error.message(), Language::Lithuanian);
        // Ties what() to the catalogue: the English wording made from the message must be the text
        // the error already carries, so the two cannot drift apart.
        EXPECT_EQ(worded(error.message(), Language::English), english);
    } catch (const WrittenNumberError& error) {
        english = error.what();
        // Only the Lithuanian text needs the conversion, because what() already holds the English
        // one.
        lithuanian = worded(messageOf(error.refusal()), Language::Lithuanian);
    }
    // Compared after the try block, so the check is the same for both types of error and also runs
    // when none was thrown.
    EXPECT_TRUE(sameText(english, row.english));
    EXPECT_TRUE(sameText(lithuanian, row.lithuanian));
}

// This helper and the three after it drop the reader's result, which keeps the lambdas in the
// tables short.
void digits(const std::string& words)
{
    dervolis::numbers::readDecimalWords(words);
}

// Separate from digits because some refusals arise only for fractions, such as a numerator that
// cannot end in "dvidešimt".
void fraction(const std::string& words)
{
    dervolis::numbers::readFractionWords(words);
}

void written(const std::string& text)
{
    dervolis::numbers::readWrittenNumber(text);
}

// Without options the defaults apply, as in the rows where the text alone causes the refusal
// ("1/0", "0-asis").
void words(const std::string& text, dervolis::numbers::WordOptions options = {})
{
    dervolis::numbers::decimalWords(text, options);
}

// Changes the kind alone and leaves the other options at their defaults, so the refusal can be put
// down to the kind.
dervolis::numbers::WordOptions ofKind(dervolis::inflection::Kind kind)
{
    dervolis::numbers::WordOptions options;
    options.kind = kind;
    return options;
}

using dervolis::inflection::Kind;

// Columns start at 1 and count characters: in "viena dešimtoji viena" the five letters and the
// blank put "dešimtoji" at column 7. Both languages must name the same word and the same column.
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

// Forms that a number has not: the number's text before the reason.
INSTANTIATE_TEST_SUITE_P(
    Forms, Catalogue,
    testing::Values(
        Row{"ZeroOrdinal", [] { words("0", ofKind(Kind::Ordinal)); }, "\"0\": zero has no ordinal",
            "„0“: nulis neturi kelintinio skaitvardžio"},
        Row{"ZeroOrdinalInDigits", [] { words("0-asis"); }, "\"0-asis\": zero has no ordinal",
            "„0-asis“: nulis neturi kelintinio skaitvardžio"},
        Row{"CollectiveRange", [] { words("12", ofKind(Kind::Collective)); },
            "\"12\": only 1 to 9 have a collective numeral",
            "„12“: kuopinį skaitvardį turi tik skaičiai nuo 1 iki 9"},
        Row{"DefiniteNotOrdinal",
            [] {
                // Built by hand because ofKind sets only the kind, and this row needs definite
                // with the kind left at its default.
                dervolis::numbers::WordOptions options;
                options.definite = true;
                words("5", options);
            },
            "\"5\": only an ordinal is definite",
            "„5“: įvardžiuotinę formą turi tik kelintinis skaitvardis"},
        Row{"NegativeCollective", [] { words("-3", ofKind(Kind::Collective)); },
            "\"-3\": a number below zero has no collective numeral",
            "„-3“: neigiamas skaičius neturi kuopinio skaitvardžio"},
        Row{"FractionKind", [] { words("1,5", ofKind(Kind::Ordinal)); },
            "\"1,5\": a fraction has no ordinal numeral",
            "„1,5“: trupmena neturi kelintinio skaitvardžio"},
        Row{"EndingNamesForm", [] { words("2026-ųjų", ofKind(Kind::Ordinal)); },
            "\"2026-ųjų\": the ending already names the form; no other can be asked for",
            "„2026-ųjų“: galūnė jau nurodo formą, kitos prašyti negalima"},
        Row{"TooManyDigits", [] { words(std::string(187, '1')); },
            "\"" + std::string(60, '1') +
                "...\" (187 characters): the integer part has 187 digits; at most 186 can be "
                "put into words",
            "„" + std::string(60, '1') +
                "…“ (187 simboliai): sveikoji dalis turi 187 skaitmenis; žodžiais galima "
                "užrašyti ne daugiau kaip 186"},
        Row{"ZeroDenominator", [] { words("1/0"); }, "\"1/0\": the denominator is zero",
            "„1/0“: vardiklis lygus nuliui"},
        Row{"InDenominator", [] { words("1/x"); },
            "\"1/x\": the denominator \"x\": 'x' at column 1 is not a digit",
            "„1/x“: vardiklis: „x“: „x“ (stulpelis 1) nėra skaitmuo"}),
    nameOfRow<Row>);

// Words whose forms disagree: the word, and the form or the case it should agree in.
INSTANTIATE_TEST_SUITE_P(
    Disagreements, Catalogue,
    testing::Values(
        Row{"ShouldBeAfter", [] { digits("dviejų tūkstantis"); },
            "\"dviejų tūkstantis\": \"tūkstantis\" after \"dviejų\" should be \"tūkstančių\"",
            "„dviejų tūkstantis“: „tūkstantis“ po „dviejų“ turėtų būti „tūkstančių“"},
        Row{"CasesDiffer", [] { digits("septyniasdešimties aštuoniasdešimčiai"); },
            "\"septyniasdešimties aštuoniasdešimčiai\": \"septyniasdešimties\" is genitive, "
            "but \"aštuoniasdešimčiai\" after it is dative",
            "„septyniasdešimties aštuoniasdešimčiai“: „septyniasdešimties“ – kilmininkas, o "
            "„aštuoniasdešimčiai“ po jo – naudininkas"},
        Row{"DoesNotAgree", [] { digits("dviem sveikas penkios dešimtosios"); },
            "\"dviem sveikas penkios dešimtosios\": \"sveikas\" does not agree with \"dviem\" "
            "before it (dative or instrumental), which is followed by \"sveikiems\"",
            "„dviem sveikas penkios dešimtosios“: „sveikas“ nederinamas su „dviem“ prieš jį "
            "(naudininkas arba įnagininkas); po „dviem“ rašoma „sveikiems“"},
        Row{"DoesNotAgreeNoCardinal", [] { digits("dveji sveiki penkios dešimtosios"); },
            "\"dveji sveiki penkios dešimtosios\": \"sveiki\" does not agree with \"dveji\" "
            "before it (no masculine cardinal), which is followed by \"sveiki\"",
            "„dveji sveiki penkios dešimtosios“: „sveiki“ nederinamas su „dveji“ prieš jį (ne "
            "vyriškosios giminės kiekinis skaitvardis); po „dveji“ rašoma „sveiki“"},
        Row{"CasesDifferBefore", [] { digits("du sveiki penkiomis dešimtosiomis"); },
            "\"du sveiki penkiomis dešimtosiomis\": \"penkiomis dešimtosiomis\" is "
            "instrumental, but \"du sveiki\" before it is nominative",
            "„du sveiki penkiomis dešimtosiomis“: „penkiomis dešimtosiomis“ – įnagininkas, o "
            "„du sveiki“ prieš jį – vardininkas"},
        Row{"NotAnOrdinal", [] { dervolis::numbers::readOrdinalWithDigits("trys"); },
            "\"trys\": the words are no ordinal (such as \"dvidešimt šeštųjų\")",
            "„trys“: žodžiai nėra kelintinis skaitvardis (pavyzdžiui, „dvidešimt šeštųjų“)"}),
    nameOfRow<Row>);

// Amounts: a wrong currency, too many cents, a noun that does not belong.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Catalogue,
    testing::Values(
        Row{"CentDigits", [] { dervolis::numbers::readAmount("12,345"); },
            "\"12,345\": an amount has at most two digits after the decimal separator",
            "„12,345“: sumoje po dešimtainio skyriklio gali būti ne daugiau kaip du skaitmenys"},
        Row{"UnknownCurrency", [] { dervolis::numbers::readAmount("1", "XYZ"); },
            "unknown currency \"XYZ\" (the currencies are " + dervolis::numbers::currencyCodes() +
                ")",
            "nežinoma valiuta „XYZ“ (valiutos: " + dervolis::numbers::currencyCodes() + ")"},
        Row{"SecondCurrency",
            [] { dervolis::numbers::readAmountWords("penki eurai trys doleriai"); },
            "\"penki eurai trys doleriai\": a second currency \"doleriai\" after \"eurai\"",
            "„penki eurai trys doleriai“: antra valiuta „doleriai“ po „eurai“"},
        Row{"WordInAmount", [] { dervolis::numbers::readAmountWords("penki kažkas eurai"); },
            "\"penki kažkas eurai\": \"kažkas\" at column 7 is not a number word",
            "„penki kažkas eurai“: „kažkas“ (stulpelis 7) nėra skaitvardis"}),
    nameOfRow<Row>);

/// A message with every argument filled in, for any code.
Message sample(std::size_t code)
{
    // Fills every field whatever the code, since different wordings use different ones. A field
    // added for a new placeholder needs a value here too.
    Message message;
    // The number is cast straight to the code, so the caller has to stay below kCodeCount.
    message.code = static_cast<Message::Code>(code);
    message.text = dervolis::text::showText("du kažkas");
    // Fits the text above: "kažkas" begins at column 4 of "du kažkas".
    message.column = 4;
    message.character = {dervolis::numbers::NamedCharacter::Form::Itself, "x"};
    message.separatorColumn = 2;
    message.word = dervolis::text::showText("kažkas");
    message.next = dervolis::text::showText("dviejų");
    message.other = dervolis::text::showText("tūkstančių");
    // Two forms, so that a wording which lists the possible forms has more than one to join.
    message.wanted = {"tūkstančių", "tūkstančiams"};
    // A different bit from the one set in otherCases, so a message about two cases that disagree
    // names two distinct ones.
    message.cases.set(1);
    message.otherCases.set(2);
    // Larger than most below, as in a real refusal of a number with too many digits.
    message.count = 200;
    message.most = 186;
    message.figure = "12";
    message.second = "EUR";
    message.choices = "EUR, USD";
    // The refusal inside a refusal, as in the "1/x" row, where the reason for rejecting the
    // denominator follows the mention of it.
    message.cause = std::make_shared<const Message>(
        dervolis::numbers::messageAbout(Message::Code::NoDigits, "-"));
    return message;
}

/// The words of a wording outside its quotes („…“ and "…"), in lower case.
std::set<std::string> wordsOutsideQuotes(const std::string& text)
{
    std::set<std::string> found;
    std::string word;
    // Stays set across characters until the closing quote, so a quoted phrase of several words is
    // skipped as a whole.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each of these marks takes three bytes in UTF-8, while the loop goes byte by byte, so
        // three bytes are compared at a time. Near the end compare simply uses the bytes that are
        // left.
        if (text.compare(i, 3, "„") == 0 || text.compare(i, 3, "“") == 0) {
            // In Lithuanian the low mark opens and the high one closes, so the state follows from
            // the mark itself.
            quoted = text.compare(i, 3, "„") == 0;
            // Skips two bytes of the mark; the loop's own step skips the third.
            i += 2;
        } else if (text[i] == '"') {
            // The straight quote looks the same at both ends, so it can only toggle the state.
            quoted = !quoted;
        } else if (!quoted && std::isalpha(static_cast<unsigned char>(text[i]))) {
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which the bytes of Lithuanian letters can be. In the default C locale those
            // bytes are not letters and split a word: "skaičius" yields "skai" and "ius".
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            // Passes over the lines below, which end a word. Every byte that gets there closes the
            // word collected so far, whether it is a blank, a quote or part of a quoted text.
            continue;
        }
        if (!word.empty()) found.insert(word);
        word.clear();
    }
    // Needed for a text that ends in a letter, where no later byte closes the last word.
    if (!word.empty()) found.insert(word);
    return found;
}

// Every code is worded in both languages, every placeholder filled, and the Lithuanian
// wording keeps no English word outside the words it quotes.
TEST(CatalogueCodes, EveryCodeIsWordedInBothLanguages)
{
    // Kept in lower case because wordsOutsideQuotes lowers what it finds. A new English wording
    // can add its typical words here; a word that Lithuanian also has, or a fragment left by a
    // split, would raise a false alarm.
    const std::set<std::string> english = {
        "a",      "after",  "an",       "and",   "are",    "at",  "before", "but",   "can",
        "cannot", "column", "currency", "digit", "digits", "is",  "must",   "no",    "not",
        "number", "of",     "only",     "or",    "should", "the", "word",   "words", "which"};
    // Takes the codes as consecutive numbers from 0, so a code added under a higher kCodeCount is
    // covered without a change here.
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        // Adds the number of the code to any failure in this pass, as the texts alone do not
        // always tell which code they belong to.
        SCOPED_TRACE("code " + std::to_string(code));
        const Message message = sample(code);
        const std::string inEnglish = worded(message, Language::English);
        const std::string inLithuanian = worded(message, Language::Lithuanian);
        // None of the sample values contains a brace, so one that is left over comes from a
        // placeholder that was not filled.
        EXPECT_EQ(inEnglish.find_first_of("{}"), std::string::npos) << inEnglish;
        EXPECT_EQ(inLithuanian.find_first_of("{}"), std::string::npos) << inLithuanian;
        // Catches a code whose Lithuanian wording is merely a copy of the English one.
        EXPECT_NE(inLithuanian, inEnglish);
        // Quoted words are exempt because they repeat what the user typed, which may be in any
        // language.
        for (const std::string& word : wordsOutsideQuotes(inLithuanian))
            EXPECT_EQ(english.count(word), 0u) << "\"" << word << "\" in " << inLithuanian;
    }
}

} // namespace

// SPDX-License-Identifier: MIT
#include "numbers/catalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dervolis::numbers {
namespace detail {
namespace {

using Code = Message::Code;

/// One code's wording, after the quoted text and ": " when the message shows it. In the
/// patterns, {word}, {next} and {other} are quoted words, {wanted} the quoted words that
/// would agree ("x" or "y"), {cases} and {otherCases} the names of cases, {char} the
/// character named, {at} where it stands (" at column 3", " (stulpelis 3)"; nothing when
/// the message knows no column), {column} and {separator} bare columns, {is} the verb of
/// {char} ("is" or "are"), {kind}, {gender} and {part} names, {count}, {most}, {figure},
/// {second} and {choices} as they are, {digits} a count of digits in Lithuanian
/// ("186 skaitmenis"), {cause} the refusal of a part.
struct Row {
    // Equals the row's own index in kRows, which is what lets worded pick a row without searching;
    // rowsInOrder checks it at compile time. A new code therefore needs its row at the same
    // position as its enumerator, not at the end of the table by habit.
    Code code;
    std::string_view english;
    std::string_view lithuanian;
};

// Lithuanian as the window words its notes; quoted words in „…“.
constexpr std::array kRows = {
    Row{Code::NotADigit, "{char}{at} is not a digit", "{char}{at} nėra skaitmuo"},
    Row{Code::NotUtf8, "{char}{at} {is} not valid UTF-8",
        "{char}{at} nėra taisyklingas UTF-8 tekstas"},
    Row{Code::NoDigits, "no digits", "nėra skaitmenų"},
    Row{Code::LongFirstGroup, "the first group must have one to three digits",
        "pirmojoje grupėje turi būti nuo vieno iki trijų skaitmenų"},
    Row{Code::ShortGroup, "a group after a separator must have three digits",
        "grupėje po skyriklio turi būti trys skaitmenys"},
    Row{Code::MixedSeparators, "{char}{at} differs from the group separator at column {separator}",
        "{char}{at} skiriasi nuo tūkstančių skyriklio (stulpelis {separator})"},
    Row{Code::SecondDecimalSeparator, "a second decimal separator at column {column}",
        "antras dešimtainis skyriklis (stulpelis {column})"},
    Row{Code::DoubledSeparator, "more than one separator at column {column}",
        "daugiau kaip vienas skyriklis (stulpelis {column})"},
    Row{Code::BlankBetweenGroups, "{char}{at} cannot separate groups of digits",
        "{char}{at} negali skirti skaitmenų grupių"},
    Row{Code::GroupedFraction, "{char}{at}: the digits after the decimal separator are not grouped",
        "{char}{at}: skaitmenys po dešimtainio skyriklio į grupes neskaidomi"},
    Row{Code::BlankBeforeDecimalSeparator, "{char}{at} stands before the decimal separator",
        "{char}{at} negali būti prieš dešimtainį skyriklį"},
    Row{Code::NotANumberWord, "{word}{at} is not a number word", "{word}{at} nėra skaitvardis"},
    Row{Code::FractionWord, "{word}{at} is a word of a fraction", "{word}{at} yra trupmenos žodis"},
    Row{Code::DenominatorInside, "{word}{at} can stand only at the end of a fraction",
        "{word}{at} gali būti tik trupmenos gale"},
    Row{Code::ZeroNotAlone, "{word}{at} stands only alone", "{word}{at} rašomas tik vienas"},
    Row{Code::CannotEndNumerator, "{word}{at} cannot end the numerator of a fraction",
        "{word}{at} negali baigti trupmenos skaitiklio"},
    Row{Code::CannotStandBefore, "{word}{at} cannot stand before {next}",
        "{word}{at} negali būti prieš {next}"},
    Row{Code::NoNumerator, "no number before {word}", "prieš {word} nėra skaičiaus"},
    Row{Code::NoWords, "no words", "nėra žodžių"},
    Row{Code::NoNumberAfterMinus, "no number after \"minus\"", "po „minus“ nėra skaičiaus"},
    Row{Code::SecondWholeWord, "a second {word}", "{word} parašytas antrą kartą"},
    Row{Code::NoFractionAfter, "no fraction after {word}", "po {word} nėra trupmenos"},
    Row{Code::EndsWithoutDenominator,
        "a fraction ends with a denominator word such as \"dešimtosios\"",
        "trupmenos gale turi būti vardiklio žodis, pavyzdžiui, „dešimtosios“"},
    Row{Code::NumeratorNotBelow, "the numerator {figure} is not below the denominator {second}",
        "skaitiklis {figure} nėra mažesnis už vardiklį {second}"},
    Row{Code::LongNumeratorNotBelow,
        "the numerator of {count} digits is not below the denominator {second}",
        "skaitiklis, turintis {digits}, nėra mažesnis už vardiklį {second}"},
    Row{Code::NotAnOrdinal, "the words are no ordinal (such as \"dvidešimt šeštųjų\")",
        "žodžiai nėra kelintinis skaitvardis (pavyzdžiui, „dvidešimt šeštųjų“)"},
    Row{Code::NotFeminineCardinal,
        "{word} is not the feminine cardinal that counts a fraction (viena, dvi)",
        "{word} nėra moteriškosios giminės kiekinis skaitvardis, kuriuo skaičiuojamos trupmenos "
        "(viena, dvi)"},
    Row{Code::CollectiveGender, "collective numerals have no gender",
        "kuopiniai skaitvardžiai neturi giminės"},
    Row{Code::DefiniteNotOrdinal, "only an ordinal is definite",
        "įvardžiuotinę formą turi tik kelintinis skaitvardis"},
    Row{Code::PluralNotOrdinal, "only an ordinal is asked for in the plural",
        "daugiskaitos galima prašyti tik kelintinio skaitvardžio"},
    Row{Code::ZeroOrdinal, "zero has no ordinal", "nulis neturi kelintinio skaitvardžio"},
    Row{Code::CollectiveRange, "only 1 to 9 have a collective numeral",
        "kuopinį skaitvardį turi tik skaičiai nuo 1 iki 9"},
    Row{Code::NegativeCollective, "a number below zero has no collective numeral",
        "neigiamas skaičius neturi kuopinio skaitvardžio"},
    Row{Code::FractionKind, "a fraction has no {kind} numeral",
        "trupmena neturi {kind} skaitvardžio"},
    Row{Code::EndingNamesForm, "the ending already names the form; no other can be asked for",
        "galūnė jau nurodo formą, kitos prašyti negalima"},
    Row{Code::NoSuchEnding,
        "{word} is no ending of the ordinal of {figure}; its endings are such as {choices}",
        "{word} nėra skaičiaus {figure} kelintinio skaitvardžio galūnė; jo galūnės yra, "
        "pavyzdžiui, "
        "{choices}"},
    Row{Code::TooManyDigits, "the {part} has {count} digits; at most {most} can be put into words",
        "{part} turi {digits}; žodžiais galima užrašyti ne daugiau kaip {most}"},
    Row{Code::OnlyAsciiDigits, "a written number holds only ASCII digits",
        "skaičius rašomas tik ASCII skaitmenimis"},
    Row{Code::OneSlash, "a common fraction is two numbers with one '/'",
        "paprastoji trupmena – du skaičiai, atskirti vienu „/“"},
    Row{Code::NoNumeratorBeforeSlash, "no numerator before '/'", "prieš „/“ nėra skaitiklio"},
    Row{Code::NoDenominatorAfterSlash, "no denominator after '/'", "po „/“ nėra vardiklio"},
    Row{Code::WholeNumbersInFraction, "a common fraction is written with whole numbers",
        "paprastoji trupmena rašoma sveikaisiais skaičiais"},
    Row{Code::SignBeforeNumerator, "the sign goes before the numerator",
        "ženklas rašomas prieš skaitiklį"},
    Row{Code::ZeroDenominator, "the denominator is zero", "vardiklis lygus nuliui"},
    Row{Code::ShouldBeAfter, "{word} after {next} should be {wanted}",
        "{word} po {next} turėtų būti {wanted}"},
    Row{Code::ShouldBeAlone, "{word} with no number before it should be {wanted}",
        "{word} be skaičiaus prieš jį turėtų būti {wanted}"},
    Row{Code::MultiplierApart,
        "{word} is the multiplier of {next} written apart, which stays nominative",
        "{word} – atskirai parašytas žodžio {next} daugiklis, jis lieka vardininko linksnio"},
    Row{Code::OrdinalCases,
        "{word} is an ordinal, and the words before it are not all in the nominative nor all in "
        "its case",
        "{word} yra kelintinis skaitvardis, o žodžiai prieš jį nėra nei visi vardininko, nei visi "
        "jo linksnio"},
    Row{Code::HoldsMultiplier,
        "{word} cannot stand before {next}, which holds its whole multiplier",
        "{word} negali būti prieš {next}, kuriame jau yra visas daugiklis"},
    Row{Code::CasesDiffer, "{word} is {cases}, but {next} after it is {otherCases}",
        "{word} – {cases}, o {next} po jo – {otherCases}"},
    Row{Code::CasesDifferAfter, "{word} is {cases}, but the words after it are {otherCases}",
        "{word} – {cases}, o žodžiai po jo – {otherCases}"},
    Row{Code::CasesDifferBefore, "{word} is {cases}, but {next} before it is {otherCases}",
        "{word} – {cases}, o {next} prieš jį – {otherCases}"},
    Row{Code::DoesNotAgree,
        "{word} does not agree with {next} before it ({cases}), which is followed by {other}",
        "{word} nederinamas su {next} prieš jį ({cases}); po {next} rašoma {other}"},
    Row{Code::DoesNotAgreeNoCardinal,
        "{word} does not agree with {next} before it (no masculine cardinal), which is followed "
        "by {other}",
        "{word} nederinamas su {next} prieš jį (ne vyriškosios giminės kiekinis skaitvardis); po "
        "{next} rašoma {other}"},
    Row{Code::DoesNotAgreeGender,
        "{word} does not agree with {next} before it ({gender} wanted), which is followed by "
        "{other}",
        "{word} nederinamas su {next} prieš jį (reikia {gender} giminės); po {next} rašoma "
        "{other}"},
    Row{Code::UnknownCurrency, "unknown currency {word} (the currencies are {choices})",
        "nežinoma valiuta {word} (valiutos: {choices})"},
    Row{Code::OtherCurrency, "{word} is {figure}, but the currency asked for is {second}",
        "{word} yra {figure}, bet prašoma valiuta {second}"},
    Row{Code::CentDigits, "an amount has at most two digits after the decimal separator",
        "sumoje po dešimtainio skyriklio gali būti ne daugiau kaip du skaitmenys"},
    Row{Code::AmountNeedsCurrency, "an amount needs a currency", "sumai reikia valiutos"},
    Row{Code::UnitsNotDigits, "the units of an amount are digits",
        "sumos sveikoji dalis rašoma skaitmenimis"},
    Row{Code::CentsNotTwoDigits, "the cents of an amount are two digits",
        "sumos centai – du skaitmenys"},
    Row{Code::NoCurrencyNamed, "no currency named; the currencies are {choices}",
        "nenurodyta valiuta; valiutos: {choices}"},
    Row{Code::NoCurrencyBefore, "no currency named before {word}",
        "prieš {word} nenurodyta valiuta"},
    Row{Code::CommaPlace, "',' after {word} can stand only between the currency and the cents",
        "„,“ po {word} gali būti tik tarp valiutos ir centų"},
    Row{Code::NoCentsNoun, "no {next} after the cents {word}", "po centų {word} nėra {next}"},
    Row{Code::CurrencyTwice, "{word} names the currency a second time",
        "{word} valiutą nurodo antrą kartą"},
    Row{Code::SecondCurrency, "a second currency {word} after {next}",
        "antra valiuta {word} po {next}"},
    Row{Code::CannotFollow, "{word} cannot follow {next}", "{word} negali būti po {next}"},
    Row{Code::NotInAmount, "{char}{at} cannot stand in the words of an amount",
        "{char}{at} negali būti sumos žodžiuose"},
    Row{Code::CommaFirst, "',' at column {column} cannot begin an amount",
        "„,“ (stulpelis {column}) negali pradėti sumos"},
    Row{Code::CentsInDigits, "cents in digits are one or two digits, not {word}",
        "centai skaitmenimis – vienas ar du skaitmenys, o ne {word}"},
    Row{Code::HundredCents, "{word} are 100 cents or more", "{word} – 100 centų ar daugiau"},
    Row{Code::InNumerator, "the numerator {cause}", "skaitiklis: {cause}"},
    Row{Code::InDenominator, "the denominator {cause}", "vardiklis: {cause}"},
};

// The names that patterns put in, by language: {English, Lithuanian}.
using Names = std::array<std::string_view, 2>;

// Cases in the order of inflection::Case; Lithuanian in the nominative.
constexpr std::array<Names, inflection::kCaseCount> kCaseNames = {{
    {"nominative", "vardininkas"},
    {"genitive", "kilmininkas"},
    {"dative", "naudininkas"},
    {"accusative", "galininkas"},
    {"instrumental", "įnagininkas"},
    {"locative", "vietininkas"},
    {"vocative", "šauksmininkas"},
}};

// Kinds in the order of inflection::Kind; Lithuanian in the genitive (a fraction has no ...).
constexpr std::array<Names, 4> kKindNames = {{
    {"cardinal", "kiekinio"},
    {"ordinal", "kelintinio"},
    {"plural-only", "dauginio"},
    {"collective", "kuopinio"},
}};

// Genders in the order of inflection::Gender; Lithuanian in the genitive (reikia ... giminės).
constexpr std::array<Names, 2> kGenderNames = {{
    {"masculine", "vyriškosios"},
    {"feminine", "moteriškosios"},
}};

// Parts of a number in the order of Message::Part; Lithuanian in the nominative.
constexpr std::array<Names, 6> kPartNames = {{
    {"number", "skaičius"},
    {"integer part", "sveikoji dalis"},
    {"fraction part", "trupmeninė dalis"},
    {"fraction", "trupmena"},
    {"numerator", "skaitiklis"},
    {"denominator", "vardiklis"},
}};

// The array takes its size from its initializers, so a forgotten or extra row changes kRows.size()
// and stops the build here. The count alone would still accept two swapped rows; rowsInOrder
// covers that.
static_assert(kRows.size() == kCodeCount, "every code has one row, in the order of the codes");

/// How many characters in Lithuanian: 1 simbolis, 2 simboliai, 10 simbolių.
std::string lithuanianCharacters(std::size_t n)
{
    // The last digit picks the form, except that 11 to 19 take the genitive plural whatever they
    // end in, which is why the last two digits are needed as well.
    const std::size_t last = n % 10;
    const std::size_t lastTwo = n % 100;
    // The singular is tested first, so the second test sees a last digit of 1 only for numbers
    // ending in 11, and these fall through to the genitive plural. Traced: 21 gives "simbolis", 22
    // "simboliai", 12 and 111 "simbolių", and 0 "simbolių" because its last digit is below 2.
    const char* noun = last == 1 && lastTwo != 11                     ? "simbolis"
                       : last >= 2 && (lastTwo < 10 || lastTwo >= 20) ? "simboliai"
                                                                      : "simbolių";
    return std::to_string(n) + " " + noun;
}

// Puts a shown text in the quotation marks of the language. A length of zero marks a text that is
// shown whole; any other length belongs to a shortened one and is reported after the quotes, so
// that the reader knows how much there was: a length of 120 ends in "…“ (120 simbolių)".
std::string quoted(const text::ShownText& shown, Language language)
{
    // English leaves both the marks and the note on the length to text::quote; the lines below do
    // the same work for Lithuanian.
    if (language == Language::English) return text::quote(shown);
    if (shown.length == 0) return "„" + shown.text + "“";
    return "„" + shown.text + "…“ (" + lithuanianCharacters(shown.length) + ")";
}

// Words the character that a message is about: as bytes, by the name of a code point, or as the
// character itself in quotes. The result carries no position; patterns add that with {at}.
std::string named(const NamedCharacter& character, Language language)
{
    // The name of a byte takes four characters, so "\xC4" is one byte and "\xC4\x85", with eight,
    // is two. The value means something only for the Bytes form, where it chooses between singular
    // and plural.
    const bool oneByte = character.name.size() <= 4; // \xNN for each byte
    switch (character.form) {
    case NamedCharacter::Form::Bytes:
        if (language == Language::English)
            return (oneByte ? "the byte " : "the bytes ") + character.name;
        return (oneByte ? "baitas " : "baitai ") + character.name;
    case NamedCharacter::Form::CodePoint:
        // The name stands without quotes, since quotes would present it as text that was actually
        // written.
        return character.name;
    // Leaves the switch for the quoting below, which differs by language.
    case NamedCharacter::Form::Itself:
        break;
    }
    if (language == Language::English) return "'" + character.name + "'";
    return "„" + character.name + "“";
}

/// The rows in the order of the codes, so that a code finds its row at its own index.
constexpr bool rowsInOrder()
{
    // Compares each code's numeric value with its position, so it can hold only while the
    // enumerators count up from 0 without gaps.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].code) != i) return false;
    return true;
}
// Swapping two rows stops the build here. Without this check worded would still run, but would
// give the wording of a different code.
static_assert(rowsInOrder());

/// How many digits in Lithuanian, as an object: 1 skaitmenį, 2 skaitmenis, 10 skaitmenų.
std::string lithuanianDigits(std::size_t n)
{
    // The same three-way split as in lithuanianCharacters, with the noun in the accusative because
    // the patterns put it after "turi" and "turintis".
    const std::size_t last = n % 10;
    const std::size_t lastTwo = n % 100;
    // Traced: 186 has last digit 6 and last two 86, so it gives "186 skaitmenis"; 21 gives "21
    // skaitmenį"; 112 ends in 12, fails both tests and gives "112 skaitmenų".
    const char* noun = last == 1 && lastTwo != 11                     ? "skaitmenį"
                       : last >= 2 && (lastTwo < 10 || lastTwo >= 20) ? "skaitmenis"
                                                                      : "skaitmenų";
    return std::to_string(n) + " " + noun;
}

// Index 0 is English and index 1 Lithuanian, the order in which every Names pair is written. A
// language other than English reads the Lithuanian name.
std::string_view nameIn(const Names& names, Language language)
{
    return names[language == Language::English ? 0 : 1];
}

/// The names of the cases, the vocative left out beside the nominative: "dative or
/// instrumental", "naudininkas arba įnagininkas".
std::string caseList(Message::Cases cases, Language language)
{
    // The vocative is dropped only when the nominative is in the set too, so a set holding just
    // the vocative still gets a name. The set is a copy, and the message keeps both bits.
    if (cases.test(static_cast<std::size_t>(inflection::Case::Nominative)))
        cases.reset(static_cast<std::size_t>(inflection::Case::Vocative));
    std::string names;
    // The bit number doubles as the index into kCaseNames, so the bits, inflection::Case and that
    // table must share one order. The names come out in that order, and an empty set gives an
    // empty string.
    for (std::size_t c = 0; c < cases.size(); ++c) {
        if (!cases.test(c)) continue;
        // The joining word goes before each name but the first, so three cases read "genitive or
        // dative or accusative", without commas.
        if (!names.empty()) names += language == Language::English ? " or " : " arba ";
        names += nameIn(kCaseNames[c], language);
    }
    return names;
}

/// The words that would agree, each quoted: "x" or "y".
std::string wordList(const std::vector<std::string>& words, Language language)
{
    // Each word passes through text::showText and quoted, so it is shortened and marked by the
    // same rules as any other quoted word. No words give an empty string.
    std::string list;
    for (const std::string& word : words) {
        if (!list.empty()) list += language == Language::English ? " or " : " arba ";
        list += quoted(text::showText(word), language);
    }
    return list;
}

} // namespace
} // namespace detail

// Starts a message that quotes the text it is about. Only the code and the text are set here; a
// caller whose pattern has further placeholders must fill their fields, as messageOf does for a
// disagreement.
Message messageAbout(Message::Code code, std::string_view text)
{
    Message message;
    message.code = code;
    message.text = text::showText(text);
    return message;
}

// Starts a message without the quoted text in front, so that worded begins directly with the
// pattern. CodedError::about can still attach a text later.
Message bareMessage(Message::Code code)
{
    Message message;
    message.code = code;
    message.showsText = false;
    return message;
}

// Translates a problem with the requested form into its code. These messages are bare because the
// request itself is refused, and their patterns hold no placeholders, so there is nothing else to
// fill in.
Message messageOf(inflection::FormProblem problem)
{
    using inflection::FormProblem;
    switch (problem) {
    case FormProblem::CollectiveGender:
        return bareMessage(Message::Code::CollectiveGender);
    case FormProblem::DefiniteNotOrdinal:
        return bareMessage(Message::Code::DefiniteNotOrdinal);
    case FormProblem::PluralNotOrdinal:
        return bareMessage(Message::Code::PluralNotOrdinal);
    case FormProblem::ZeroOrdinal:
        return bareMessage(Message::Code::ZeroOrdinal);
    // None shares the exit of CollectiveRange, so a caller has to check that there is a problem
    // before asking for its message. With no default label, a compiler that warns about unhandled
    // enumerators can point out a new one.
    case FormProblem::None:
    case FormProblem::CollectiveRange:
        break;
    }
    return bareMessage(Message::Code::CollectiveRange);
}

// Turns a disagreement between words into a message with the words themselves quoted. The text
// must be the one in which the spans were measured, because they are cut out of it by position.
Message messageOf(const inflection::Disagreement& disagreement, std::string_view text)
{
    using Kind = inflection::Disagreement::Kind;
    // The end of a span is exclusive: begin 3 and end 8 cut five bytes. A begin beyond the end of
    // the text makes substr throw std::out_of_range.
    const auto shown = [&](convert::Span span) {
        return text::showText(text.substr(span.begin, span.end - span.begin));
    };
    // CasesDiffer is the starting code, so the first branch of the switch below has no code to
    // set.
    Message message = messageAbout(Message::Code::CasesDiffer, text);
    // The word, both sets of cases and the wanted words are copied for each kind alike; a pattern
    // that has no placeholder for one of them simply leaves it out.
    message.word = shown(disagreement.word);
    message.cases = disagreement.cases;
    message.otherCases = disagreement.otherCases;
    // Each wanted word is copied into a string that the message owns, so the message does not
    // depend on the disagreement's lifetime here.
    for (const std::string_view wanted : disagreement.wanted)
        message.wanted.emplace_back(wanted);
    // The branches differ in the code and in whether the other word is quoted. It is set exactly
    // where the code's pattern contains {next}; a pattern changed to use {next} needs the
    // assignment in its branch too, or it would quote an empty word.
    switch (disagreement.kind) {
    case Kind::None:
    case Kind::CasesDiffer:
        message.next = shown(disagreement.other);
        break;
    case Kind::ShouldBeAfter:
        message.code = Message::Code::ShouldBeAfter;
        message.next = shown(disagreement.other);
        break;
    // The pattern speaks of a word with no number before it, so there is no second word to quote.
    case Kind::ShouldBeAlone:
        message.code = Message::Code::ShouldBeAlone;
        break;
    case Kind::MultiplierApart:
        message.code = Message::Code::MultiplierApart;
        message.next = shown(disagreement.other);
        break;
    case Kind::OrdinalCases:
        message.code = Message::Code::OrdinalCases;
        break;
    case Kind::HoldsMultiplier:
        message.code = Message::Code::HoldsMultiplier;
        message.next = shown(disagreement.other);
        break;
    // The pattern speaks of "the words after it" as a group, so no single one is quoted.
    case Kind::CasesDifferAfter:
        message.code = Message::Code::CasesDifferAfter;
        break;
    }
    return message;
}

// Carries a refusal over field by field, so that it can be worded in either language like the
// other messages.
Message messageOf(const Refusal& refusal)
{
    Message message;
    // The cast keeps the number, not the name: each refusal kind must have the same numeric value
    // as its counterpart in Message::Code. Inserting an enumerator into one of the two alone would
    // shift the wording of those after it.
    message.code = static_cast<Message::Code>(refusal.kind);
    // The text and its length are taken as they stand, without another pass through
    // text::showText, which would lose the length already recorded for a shortened text.
    message.text = {refusal.text, refusal.length};
    message.column = refusal.column;
    message.character = refusal.character;
    message.separatorColumn = refusal.separatorColumn;
    return message;
}

// Fills in the pattern of the message's code, copying plain stretches and replacing each {name}
// with a field of the message. With the figure 5 and the second figure 3, NumeratorNotBelow reads
// "the numerator 5 is not below the denominator 3", after the quoted text if the message shows
// one.
std::string worded(const Message& message, Language language)
{
    using namespace detail;
    const auto index = static_cast<std::size_t>(message.code);
    // A code outside the table takes row 0 instead of reading past the end of the array.
    const Row& row = kRows[index < kRows.size() ? index : 0];
    const std::string_view pattern = language == Language::English ? row.english : row.lithuanian;
    const bool english = language == Language::English;
    std::string out;
    if (message.showsText) out = quoted(message.text, language) + ": ";
    // The loop has no step of its own: i moves past a closing brace at the bottom, or the loop
    // ends at the last plain stretch.
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, open - i));
        // Every opening brace in kRows must have a closing one. Without it close would be npos,
        // close + 1 would wrap to 0, and the loop would start the pattern again.
        const std::size_t close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        // A name that matches no branch adds nothing to the result and raises no error, so a new
        // placeholder in kRows needs its own branch in this chain.
        if (name == "word") {
            out += quoted(message.word, language);
        } else if (name == "next") {
            out += quoted(message.next, language);
        } else if (name == "other") {
            out += quoted(message.other, language);
        } else if (name == "wanted") {
            out += wordList(message.wanted, language);
        } else if (name == "cases") {
            out += caseList(message.cases, language);
        } else if (name == "otherCases") {
            out += caseList(message.otherCases, language);
        } else if (name == "char") {
            out += named(message.character, language);
        } else if (name == "at") {
            // Column 0 means that no column is known. The piece brings its own leading space,
            // which is why patterns write {char}{at} unspaced: for "x" at column 3, NotADigit
            // gives "'x' at column 3 is not a digit" and "„x“ (stulpelis 3) nėra skaitmuo".
            if (message.column > 0)
                out += english ? " at column " + std::to_string(message.column)
                               : " (stulpelis " + std::to_string(message.column) + ")";
        } else if (name == "column") {
            // Unlike {at}, this writes the number even when it is 0, so a code whose pattern uses
            // {column} must come with its column set.
            out += std::to_string(message.column);
        } else if (name == "separator") {
            out += std::to_string(message.separatorColumn);
        } else if (name == "is") {
            // Uses the same four-character test as named, so the verb agrees with "the byte" or
            // "the bytes". It suits byte names only, and NotUtf8 is the one pattern that uses it.
            out += message.character.name.size() <= 4 ? "is" : "are";
        } else if (name == "kind") {
            // The remainder keeps the index inside the table for any value: the four kinds map to
            // themselves, and a value of 4 would read the first name. The tables of genders and
            // parts are read the same way.
            out += nameIn(kKindNames[static_cast<std::size_t>(message.kind) % kKindNames.size()],
                          language);
        } else if (name == "gender") {
            out +=
                nameIn(kGenderNames[static_cast<std::size_t>(message.gender) % kGenderNames.size()],
                       language);
        } else if (name == "part") {
            out += nameIn(kPartNames[static_cast<std::size_t>(message.part) % kPartNames.size()],
                          language);
        } else if (name == "count") {
            out += std::to_string(message.count);
        } else if (name == "digits") {
            // The same count as {count}, but with its Lithuanian noun, whose ending depends on the
            // number; the English patterns use {count} and spell out "digits" themselves.
            out += lithuanianDigits(message.count);
        } else if (name == "most") {
            out += std::to_string(message.most);
        } else if (name == "figure") {
            // Figures go in unquoted, as does {second}, while words of the text are quoted.
            out += message.figure;
        } else if (name == "second") {
            out += message.second;
        } else if (name == "choices") {
            out += message.choices;
        } else if (name == "cause") {
            // Words the refusal of the numerator or denominator in the same language, including
            // its own quoted text: a cause about "12a" can give "skaitiklis: „12a“: „a“ (stulpelis
            // 3) nėra skaitmuo". Without a cause the placeholder leaves nothing.
            if (message.cause) out += worded(*message.cause, language);
        }
        i = close + 1;
    }
    return out;
}

// The base class is initialized before the member, so worded reads the message while it is still
// whole and the move happens afterwards. The exception's own text is English; the kept message
// still holds the parts needed to word it in Lithuanian.
CodedError::CodedError(Message message)
    : NumberError(worded(message, Language::English)), message_(std::move(message))
{
}

// Makes an error that quotes the given text, replacing whatever text the message had. The message
// is taken by value, so the caller's copy stays unchanged unless it was moved in.
CodedError CodedError::about(Message message, std::string_view text)
{
    // Must be set because the message may come from bareMessage, which turns the quoted text off.
    // It has to happen before the constructor runs, since that is where the English wording is
    // made.
    message.showsText = true;
    message.text = text::showText(text);
    return CodedError(std::move(message));
}

} // namespace dervolis::numbers

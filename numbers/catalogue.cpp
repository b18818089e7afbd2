// SPDX-License-Identifier: MIT
#include "numbers/catalogue.h"

#include <array>
#include <string_view>

namespace dervolis::numbers {
namespace detail {
namespace {

using Code = Message::Code;

/// One code's wording. In the patterns, {text} is the quoted text, {word} and {next}
/// the quoted words, {char} the character named, {at} where it stands (" at column 3",
/// " (stulpelis 3)"; nothing when the message knows no column), {column} and
/// {separator} bare columns, {is} the verb of {char} ("is" or "are").
struct Row {
    Code code;
    std::string_view english;
    std::string_view lithuanian;
};

// Lithuanian as the window words its notes.
constexpr std::array kRows = {
    Row{Code::NotADigit, "{text}: {char}{at} is not a digit", "{text}: {char}{at} nėra skaitmuo"},
    Row{Code::NotUtf8, "{text}: {char}{at} {is} not valid UTF-8",
        "{text}: {char}{at} nėra taisyklingas UTF-8 tekstas"},
    Row{Code::NoDigits, "{text}: no digits", "{text}: nėra skaitmenų"},
    Row{Code::LongFirstGroup, "{text}: the first group must have one to three digits",
        "{text}: pirmojoje grupėje turi būti nuo vieno iki trijų skaitmenų"},
    Row{Code::ShortGroup, "{text}: a group after a separator must have three digits",
        "{text}: grupėje po skyriklio turi būti trys skaitmenys"},
    Row{Code::MixedSeparators,
        "{text}: {char}{at} differs from the group separator at column {separator}",
        "{text}: {char}{at} skiriasi nuo tūkstančių skyriklio (stulpelis {separator})"},
    Row{Code::SecondDecimalSeparator, "{text}: a second decimal separator at column {column}",
        "{text}: antras dešimtainis skyriklis (stulpelis {column})"},
    Row{Code::DoubledSeparator, "{text}: more than one separator at column {column}",
        "{text}: daugiau kaip vienas skyriklis (stulpelis {column})"},
    Row{Code::BlankBetweenGroups, "{text}: {char}{at} cannot separate groups of digits",
        "{text}: {char}{at} negali skirti skaitmenų grupių"},
    Row{Code::GroupedFraction,
        "{text}: {char}{at}: the digits after the decimal separator are not grouped",
        "{text}: {char}{at}: skaitmenys po dešimtainio skyriklio į grupes neskaidomi"},
    Row{Code::BlankBeforeDecimalSeparator, "{text}: {char}{at} stands before the decimal separator",
        "{text}: {char}{at} negali būti prieš dešimtainį skyriklį"},
    Row{Code::NotANumberWord, "{text}: {word}{at} is not a number word",
        "{text}: {word}{at} nėra skaitvardis"},
    Row{Code::FractionWord, "{text}: {word}{at} is a word of a fraction",
        "{text}: {word}{at} yra trupmenos žodis"},
    Row{Code::DenominatorInside, "{text}: {word}{at} can stand only at the end of a fraction",
        "{text}: {word}{at} gali būti tik trupmenos gale"},
    Row{Code::ZeroNotAlone, "{text}: {word}{at} stands only alone",
        "{text}: {word}{at} rašomas tik vienas"},
    Row{Code::CannotEndNumerator, "{text}: {word}{at} cannot end the numerator of a fraction",
        "{text}: {word}{at} negali baigti trupmenos skaitiklio"},
    Row{Code::CannotStandBefore, "{text}: {word}{at} cannot stand before {next}",
        "{text}: {word}{at} negali būti prieš {next}"},
    Row{Code::NoNumerator, "{text}: no number before {word}",
        "{text}: prieš {word} nėra skaičiaus"},
    Row{Code::NoWords, "{text}: no words", "{text}: nėra žodžių"},
};

/// How many characters in Lithuanian: 1 simbolis, 2 simboliai, 10 simbolių.
std::string lithuanianCharacters(std::size_t n)
{
    const std::size_t last = n % 10;
    const std::size_t lastTwo = n % 100;
    const char* noun = last == 1 && lastTwo != 11                     ? "simbolis"
                       : last >= 2 && (lastTwo < 10 || lastTwo >= 20) ? "simboliai"
                                                                      : "simbolių";
    return std::to_string(n) + " " + noun;
}

std::string quoted(const text::ShownText& shown, Language language)
{
    if (language == Language::English) return text::quote(shown);
    if (shown.length == 0) return "„" + shown.text + "“";
    return "„" + shown.text + "…“ (" + lithuanianCharacters(shown.length) + ")";
}

std::string named(const NamedCharacter& character, Language language)
{
    const bool oneByte = character.name.size() <= 4; // \xNN for each byte
    switch (character.form) {
    case NamedCharacter::Form::Bytes:
        if (language == Language::English)
            return (oneByte ? "the byte " : "the bytes ") + character.name;
        return (oneByte ? "baitas " : "baitai ") + character.name;
    case NamedCharacter::Form::CodePoint:
        return character.name;
    case NamedCharacter::Form::Itself:
        break;
    }
    if (language == Language::English) return "'" + character.name + "'";
    return "„" + character.name + "“";
}

} // namespace
} // namespace detail

Message messageAbout(Message::Code code, std::string_view text)
{
    Message message;
    message.code = code;
    message.text = text::showText(text);
    return message;
}

Message messageOf(const Refusal& refusal)
{
    Message message;
    message.code = static_cast<Message::Code>(refusal.kind);
    message.text = {refusal.text, refusal.length};
    message.column = refusal.column;
    message.character = refusal.character;
    message.separatorColumn = refusal.separatorColumn;
    return message;
}

std::string worded(const Message& message, Language language)
{
    using namespace detail;
    std::string_view pattern;
    for (const Row& row : kRows)
        if (row.code == message.code)
            pattern = language == Language::English ? row.english : row.lithuanian;
    const bool english = language == Language::English;
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, open - i));
        const std::size_t close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        if (name == "text") {
            out += quoted(message.text, language);
        } else if (name == "word") {
            out += quoted(message.word, language);
        } else if (name == "next") {
            out += quoted(message.next, language);
        } else if (name == "char") {
            out += named(message.character, language);
        } else if (name == "at") {
            if (message.column > 0)
                out += english ? " at column " + std::to_string(message.column)
                               : " (stulpelis " + std::to_string(message.column) + ")";
        } else if (name == "column") {
            out += std::to_string(message.column);
        } else if (name == "separator") {
            out += std::to_string(message.separatorColumn);
        } else if (name == "is") {
            out += message.character.name.size() <= 4 ? "is" : "are";
        }
        i = close + 1;
    }
    return out;
}

CodedError::CodedError(Message message)
    : NumberError(worded(message, Language::English)), message_(std::move(message))
{
}

} // namespace dervolis::numbers

// SPDX-License-Identifier: MIT
// The core's refusals in each language that its interfaces speak. A refusal
// is data (a code, the text, the word or character at fault, the column) and
// one table, readable by a translator, words each code in English and in
// Lithuanian; what() of an error is its English row. The converter, the
// library and the web page word a refusal from here.
#pragma once

#include "numbers/written_number.h"
#include "text/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dervolis::numbers {

/// The languages that refusals are worded in.
enum class Language : std::uint8_t { English, Lithuanian };

/// A refusal as data, for an interface that words it in the user's language.
struct Message {
    enum class Code : std::uint8_t {
        // A written number (the kinds of Refusal, in their order).
        NotADigit,
        NotUtf8,
        NoDigits,
        LongFirstGroup,
        ShortGroup,
        MixedSeparators,
        SecondDecimalSeparator,
        DoubledSeparator,
        BlankBetweenGroups,
        GroupedFraction,
        BlankBeforeDecimalSeparator,
        // Words that name no number.
        NotANumberWord,
        FractionWord,
        DenominatorInside,
        ZeroNotAlone,
        CannotEndNumerator,
        CannotStandBefore,
        NoNumerator,
        NoWords,
    };
    Code code = Code::NoDigits;
    text::ShownText text;            ///< the user's text as messages show it
    std::size_t column = 0;          ///< of the character or word at fault; 0 for none
    NamedCharacter character;        ///< the character at fault, for the codes that name one
    std::size_t separatorColumn = 0; ///< MixedSeparators: the first group separator's column
    text::ShownText word;            ///< the word at fault
    text::ShownText next;            ///< CannotStandBefore: the word after it
};

/// A message that names the text alone ("no digits", "no words").
Message messageAbout(Message::Code code, std::string_view text);

/// The message of a written number's refusal.
Message messageOf(const Refusal& refusal);

/// The message worded in `language`: "\"du kažkas\": \"kažkas\" at column 4 is not a number
/// word", "„du kažkas“: „kažkas“ (stulpelis 4) nėra skaitvardis".
std::string worded(const Message& message, Language language);

/// A NumberError whose refusal is in the catalogue; what() is its English wording.
class CodedError : public NumberError {
public:
    explicit CodedError(Message message);
    const Message& message() const noexcept { return message_; }

private:
    Message message_;
};

} // namespace dervolis::numbers

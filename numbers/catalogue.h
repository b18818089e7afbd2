// SPDX-License-Identifier: MIT
// The core's refusals in each language that its interfaces speak. A refusal
// is data (a code, the text, the words, cases, form or numbers it names, the
// column) and one table, readable by a translator, words each code in English
// and in Lithuanian; what() of an error is its English row. The window, the
// converter, the library and the web page word a refusal from here. A message
// is built only when a refusal is thrown, never on the way of a number read.
#pragma once

#include "inflection/form.h"
#include "inflection/reading.h"
#include "numbers/written_number.h"
#include "text/text.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
        NoNumberAfterMinus,
        SecondWholeWord,
        NoFractionAfter,
        EndsWithoutDenominator,
        NumeratorNotBelow,
        LongNumeratorNotBelow,
        NotAnOrdinal,
        NotFeminineCardinal,
        // Forms that a number has not.
        CollectiveGender,
        DefiniteNotOrdinal,
        PluralNotOrdinal,
        ZeroOrdinal,
        CollectiveRange,
        NegativeCollective,
        FractionKind,
        EndingNamesForm,
        NoSuchEnding,
        TooManyDigits,
        OnlyAsciiDigits,
        // Written common fractions.
        OneSlash,
        NoNumeratorBeforeSlash,
        NoDenominatorAfterSlash,
        WholeNumbersInFraction,
        SignBeforeNumerator,
        ZeroDenominator,
        // Words whose forms disagree.
        ShouldBeAfter,
        ShouldBeAlone,
        MultiplierApart,
        OrdinalCases,
        HoldsMultiplier,
        CasesDiffer,
        CasesDifferAfter,
        CasesDifferBefore,
        DoesNotAgree,
        DoesNotAgreeNoCardinal,
        DoesNotAgreeGender,
        // Amounts of money.
        UnknownCurrency,
        OtherCurrency,
        CentDigits,
        AmountNeedsCurrency,
        UnitsNotDigits,
        CentsNotTwoDigits,
        NoCurrencyNamed,
        NoCurrencyBefore,
        CommaPlace,
        NoCentsNoun,
        CurrencyTwice,
        SecondCurrency,
        CannotFollow,
        NotInAmount,
        CommaFirst,
        CentsInDigits,
        HundredCents,
        // A refusal of one side of a written common fraction, its `cause`.
        InNumerator,
        InDenominator,
    };
    /// The parts of a number that may have more digits than can be put into words.
    enum class Part : std::uint8_t {
        Number,
        IntegerPart,
        FractionPart,
        Fraction,
        Numerator,
        Denominator
    };
    using Cases = std::bitset<inflection::kCaseCount>;

    Code code = Code::NoDigits;
    bool showsText = true;           ///< the message begins with the quoted text
    text::ShownText text;            ///< the user's text as messages show it
    std::size_t column = 0;          ///< of the character or word at fault; 0 for none
    NamedCharacter character;        ///< the character at fault, for the codes that name one
    std::size_t separatorColumn = 0; ///< MixedSeparators: the first group separator's column
    text::ShownText word;            ///< the word at fault
    text::ShownText next;            ///< the word or words after it (or before it)
    text::ShownText other;           ///< a third piece of text: the word that agrees
    std::vector<std::string> wanted; ///< the words that would agree, "x" or "y"
    Cases cases;                     ///< the cases of `word`
    Cases otherCases;                ///< the cases of `next`
    inflection::Kind kind = inflection::Kind::Cardinal;        ///< FractionKind: the kind asked for
    inflection::Gender gender = inflection::Gender::Masculine; ///< DoesNotAgreeGender
    Part part = Part::Number;             ///< TooManyDigits: the part with too many digits
    std::size_t count = 0;                ///< how many digits there are
    std::size_t most = 0;                 ///< how many may be put into words
    std::string figure;                   ///< a number as digits, a currency code
    std::string second;                   ///< a second number or currency code
    std::string choices;                  ///< what may be chosen: the currencies, the endings
    std::shared_ptr<const Message> cause; ///< InNumerator, InDenominator: the side's refusal
};

/// How many codes the catalogue words.
inline constexpr std::size_t kCodeCount =
    static_cast<std::size_t>(Message::Code::InDenominator) + 1;

/// A message that names the text alone ("no digits", "no words").
Message messageAbout(Message::Code code, std::string_view text);

/// A message that names no text: the form refusals that an interface puts after the number.
Message bareMessage(Message::Code code);

/// The message of a form that the number has not (the codes of inflection::FormProblem).
Message messageOf(inflection::FormProblem problem);

/// The message of words whose forms disagree; the spans are in `text`, which it quotes.
Message messageOf(const inflection::Disagreement& disagreement, std::string_view text);

/// The message of a written number's refusal.
Message messageOf(const Refusal& refusal);

/// The message worded in `language`: "\"du kažkas\": \"kažkas\" at column 4 is not a number
/// word", "„du kažkas“: „kažkas“ (stulpelis 4) nėra skaitvardis".
std::string worded(const Message& message, Language language);

/// A NumberError whose refusal is in the catalogue; what() is its English wording.
class CodedError : public NumberError {
public:
    explicit CodedError(Message message);
    /// The same refusal about `text`, quoted before it.
    static CodedError about(Message message, std::string_view text);
    const Message& message() const noexcept { return message_; }

private:
    Message message_;
};

} // namespace dervolis::numbers

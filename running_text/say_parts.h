// SPDX-License-Identifier: MIT
// The parts of saying numbers in running text, shared by the files of each kind of
// token: the line a token stands in and what its neighbours say (say_context.cpp),
// the words of a number in a form (say_words.cpp), the choice of a case by the
// preposition before it, and each kind's reader: a plain number and the noun after it
// (cardinal.cpp), a digit ordinal with its ending (ordinal.cpp), a Roman numeral
// (roman.cpp), a date (date.cpp), a time of day (clock.cpp), an amount (money.cpp),
// a number with a unit, a percentage or a scale abbreviation (measure.cpp).
#pragma once

#include "inflection/form.h"
#include "running_text/say_grammar.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dervolis::running_text::detail {

using inflection::Form;
using inflection::Kind;

// ---- Why a form was chosen ---------------------------------------------------------

/// Why a number was said in its form, kept as pieces (the rule's words, static, and the
/// words of the text it names) and joined only when an explanation is asked for: most
/// callers never ask.
class Why {
public:
    Why() = default;
    Why(std::string_view piece) { *this += piece; }

    Why& operator+=(std::string_view piece)
    {
        if (count_ < pieces_.size()) pieces_[count_++] = piece;
        return *this;
    }
    Why& operator+=(const Why& other)
    {
        for (std::size_t i = 0; i < other.count_; ++i)
            *this += other.pieces_[i];
        return *this;
    }
    /// The pieces joined.
    std::string text() const
    {
        std::string out;
        for (std::size_t i = 0; i < count_; ++i)
            out += pieces_[i];
        return out;
    }

private:
    // The longest explanation (a unit after a scale word, after a preposition before the
    // number joined to this one) has nine pieces.
    std::array<std::string_view, 10> pieces_{};
    std::size_t count_ = 0;
};

// ---- The line around a token --------------------------------------------------------

/// Whether a code point beyond ASCII belongs to a word (see isWordCharacter).
bool isWordCharacterBeyondAscii(std::int32_t codePoint);

/// Whether a code point belongs to a word (a letter or a digit of any script), so that a
/// number glued to it is part of the word ("A4", "šv5").
inline bool isWordCharacter(std::int32_t c)
{
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isWordCharacterBeyondAscii(c);
}

/// The character before byte `at` of `text`: its code point (-1 at the start or for
/// malformed bytes) and size.
struct Before {
    std::int32_t codePoint = -1;
    std::size_t size = 0;
};
Before characterBeforeBeyondAscii(std::string_view text, std::size_t at);
inline Before characterBefore(std::string_view text, std::size_t at)
{
    if (at > 0 && static_cast<unsigned char>(text[at - 1]) < 0x80) return {text[at - 1], 1};
    return characterBeforeBeyondAscii(text, at);
}

/// blankAt for a blank beyond ASCII, from its first byte (0xC2 or 0xE2).
std::size_t blankBeyondAscii(std::string_view text, std::size_t at);

/// The bytes of a blank at `at` that may stand between a number and its word: a space, a
/// no-break space (U+00A0), a thin space (U+2009) or a narrow no-break space (U+202F); 0
/// for anything else.
inline std::size_t blankAt(std::string_view text, std::size_t at)
{
    if (at >= text.size()) return 0;
    const auto b = static_cast<unsigned char>(text[at]);
    if (b == ' ') return 1;
    if (b != 0xC2 && b != 0xE2) return 0;
    return blankBeyondAscii(text, at);
}

/// The bytes of the blanks from `at` on (as blankAt).
inline std::size_t blanksAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (const std::size_t n = blankAt(text, end))
        end += n;
    return end - at;
}

/// A word of letters in the text: where it is and its bytes.
struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view text;
    bool found() const { return !text.empty(); }
};

/// The word of letters right after `at` past blanks (nothing when something else comes first).
Word wordAfter(std::string_view text, std::size_t at);

/// The word of letters right before `at` past blanks (nothing when something else comes first).
Word wordBefore(std::string_view text, std::size_t at);

/// Whether a token at `begin` begins a sentence: it comes first after a full stop, "!", "?"
/// or "…" that ends one (and an opening quote or bracket), or first in a text that ends
/// one; a fragment (a heading, a list item) is no sentence.
bool beginsSentence(std::string_view text, std::size_t begin);

/// Whether the token [begin, end) stands alone on its line (punctuation and blanks around
/// it), or after a colon: a date said in the nominative.
bool standsAlone(std::string_view text, std::size_t begin, std::size_t end);

/// Whether the full stop at `dot` ends the sentence as well as an abbreviation: the text
/// ends after it, or a capital letter comes next.
bool fullStopEndsSentence(std::string_view text, std::size_t dot);

// ---- Words of numbers ------------------------------------------------------------------

/// A number as written in the text.
struct Written {
    bool negative = false;
    std::string integer;     ///< digits, the groups' blanks left out
    std::string fraction;    ///< digits after the comma
    std::string denominator; ///< digits after '/' (a common fraction)
    bool isInteger() const { return fraction.empty() && denominator.empty(); }
};

/// The words of a number in a form, in lower case, said as people say it: no vienas before
/// šimtas and tūkstantis ("šimtas eurų"). A number with a fraction takes the case alone.
/// Nothing when the number has no words in that form (the ordinal of 0) or is too long.
std::optional<std::string> numberWords(const Written& number, const Form& form);

/// Appends the words of a number in a form (as numberWords gives them) to `out`; false, and
/// `out` as it was, when there are none.
bool appendNumberWords(const Written& number, const Form& form, std::string& out);

/// An empty string for a token's words, taken from `spare`: a string that the scanner gives
/// back once the words of the token before are written out, so that its room serves again.
inline std::string takeWords(std::string& spare)
{
    std::string words = std::move(spare);
    words.clear();
    return words;
}

/// The words of a number in a form as numberWords gives them, written anew each time.
std::optional<std::string> writtenWords(const Written& number, const Form& form);

/// Drops vienas (in any case) before šimtas and tūkstantis where it counts one of them
/// ("vienas šimtas" → "šimtas", but not "dvidešimt vienas tūkstantis").
void dropLeadingOne(std::string& words);

/// The first letter of `words` in upper case (ASCII and the Lithuanian letters).
void capitalise(std::string& words);

/// The case the preposition before `begin` governs, with the reason; the nominative when
/// there is none.
struct CaseChoice {
    inflection::Case grammaticalCase = inflection::Case::Nominative;
    Why why;
    bool fromPreposition = false;
};
CaseChoice caseByPreposition(std::string_view text, std::size_t begin, Follows follows);

/// The ordinal form for a number said like a noun's agreeing adjective.
Form ordinalForm(inflection::Case grammaticalCase, inflection::Gender gender, bool plural);

// ---- Nouns that numbers count ----------------------------------------------------------

/// A noun in the six cases, singular and plural (the vocative is never needed): the nouns
/// of units, of dates and of times (measure.cpp's table).
struct NounForms {
    std::array<std::string_view, 6> singular;
    std::array<std::string_view, 6> plural;
    inflection::Gender gender = inflection::Gender::Masculine;
};

/// The forms of a noun of the table by its nominative singular ("kilometras", "diena").
const NounForms& nounForms(std::string_view nominative);

/// The form of `noun` after `number` in a case: the singular or plural in the case, the
/// genitive plural in every case after 0, 10..20, 30 …, the genitive singular after a
/// fraction.
std::string_view countedNoun(const NounForms& noun, const Written& number,
                             inflection::Case grammaticalCase);

/// Appends the number and the noun it counts, in a case, to `out`: "trys kilometrai", "su
/// trimis kilometrais"; false, and `out` as it was, when the number has no words.
bool appendCountedWords(const Written& number, const NounForms& noun,
                        inflection::Case grammaticalCase, std::string& out);

// ---- Tokens ----------------------------------------------------------------------------

/// What a token became: its bytes [begin, end) said as `words` (lower case) for `why`.
struct Said {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string words;
    Why why;
    std::optional<Form> form; ///< the numeral's form, for the first number of a range (5–10)
};

/// Reads a number from the digit or sign at `begin` with what it counts: a date, a time of
/// day, an amount, a measure, a digit ordinal or a plain number. Nothing when the text there
/// is no number to say (a digit glued to letters, an unknown ending); then `skip` is where
/// the scan goes on. `range`: a number before a dash and another is said in the other's form.
/// Each reader below takes its words' string from `spare` (see takeWords).
std::optional<Said> sayNumberAt(std::string_view text, std::size_t begin, std::size_t& skip,
                                std::string& spare, bool range = true);

/// A Roman numeral at `begin` before a century, a millennium or another noun counted so
/// (`range` as for sayNumberAt).
std::optional<Said> sayRomanAt(std::string_view text, std::size_t begin, std::string& spare,
                               bool range = true);

/// The integer value of a Roman numeral written canonically (XIX), or 0.
unsigned romanValue(std::string_view letters);

// The kinds, each given the number read at `begin` (sign included) up to `numberEnd`.
std::optional<Said> sayDate(std::string_view text, std::size_t begin, std::size_t numberEnd,
                            const Written& number, std::string& spare);
std::optional<Said> sayIsoDate(std::string_view text, std::size_t begin, std::string& spare);
std::optional<Said> sayDayOfMonth(std::string_view text, std::size_t begin, std::size_t numberEnd,
                                  const Written& number, std::string& spare);
std::optional<Said> sayClock(std::string_view text, std::size_t begin, std::string& spare);
std::optional<Said> sayMoney(std::string_view text, std::size_t begin, std::size_t numberEnd,
                             const Written& number, std::string& spare);
std::optional<Said> sayMeasure(std::string_view text, std::size_t begin, std::size_t numberEnd,
                               const Written& number, std::string& spare);
std::optional<Said> sayDigitOrdinal(std::string_view text, std::size_t begin, std::size_t& skip,
                                    std::string& spare);
std::optional<Said> sayCardinal(std::string_view text, std::size_t begin, std::size_t numberEnd,
                                const Written& number, std::string& spare);

} // namespace dervolis::running_text::detail

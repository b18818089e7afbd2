// SPDX-License-Identifier: MIT
// Integer words in any form on arbitrary bytes, mostly paradigm words of every case
// and kind (the dictionary). Whatever the reader takes names a number that words
// reach, in forms that the number has, and is said in one of them: the writer's
// words up to letter case, marks and spacing, or a variant the reader takes beside
// them (support/said_in_form.h). Written in a form it reports, the number reads
// back to itself with that form among the readings; and every form whose words, as
// the writer writes them, the text spells (in any letter case and spacing, with any
// of their marks left off) is among those reported. A refusal is one readable line.
// Words read as a nominative cardinal are read by the window's lenient reading to the
// same digits: the strict reading takes no nominative words that it reads otherwise.
// The reading without reasons gives the same digits and forms, and names the same word.
#include "convert/to_digits.h"
#include "fuzz_support.h"
#include "inflection/integer.h"
#include "inflection/reading.h"
#include "lexicon/lexicon.h"
#include "numbers/words.h"
#include "support/said_in_form.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace dervolis;
using convert::Mode;

namespace {

using test::splitAtBlanks;

// Whether the text, in any letter case, spacing and with any marks left off, spells
// `written` (lower case, marks).
bool spelledBy(const std::vector<std::string_view>& typed, std::string_view written)
{
    const std::vector<std::string_view> words = splitAtBlanks(written);
    if (words.size() != typed.size()) return false;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!inflection::spells(typed[i], words[i])) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Mode mode = Mode::Integer;
    try {
        numbers::readIntegerForms(text);
    } catch (const numbers::NumberError& e) {
        const std::string_view message = e.what();
        fuzz::require(!message.empty() && fuzz::isValidUtf8(message) && message.size() < 1000 &&
                          message.find('\n') == std::string_view::npos,
                      "a refusal is one readable, bounded line", mode, text, message);
    }
    const inflection::FormsReading read = inflection::readIntegerForms(text);
    const std::string& digits = read.reading.digits;
    // The road that says only where it refuses (running text's) reads the same.
    inflection::FormBits quickForms;
    const convert::Reading quick = inflection::readIntegerForms(text, quickForms);
    fuzz::require(quick.digits == digits && quickForms.list() == read.forms &&
                      (!digits.empty() || (quick.word.begin == read.reading.word.begin &&
                                           quick.word.end == read.reading.word.end)),
                  "the reading that builds no reason gives the same digits, forms and word", mode,
                  text, quick.digits);
    if (digits.empty()) return 0;
    fuzz::require(fuzz::allAsciiDigits(digits) && digits.size() <= fuzz::maxDigits(mode) &&
                      (digits == "0" || digits.front() != '0'),
                  "the digits are a number that words reach", mode, text, digits);
    fuzz::require(!read.forms.empty(), "what is read has a form", mode, text, digits);
    const bool nominativeCardinal =
        std::any_of(read.forms.begin(), read.forms.end(), [](const inflection::Form& form) {
            return form.kind == inflection::Kind::Cardinal &&
                   form.grammaticalCase == inflection::Case::Nominative;
        });
    if (nominativeCardinal)
        fuzz::require(convert::keistiiskaiciu(text, mode) == digits,
                      "what is read as a nominative cardinal the lenient reading reads the same",
                      mode, text, convert::keistiiskaiciu(text, mode));
    fuzz::require(std::any_of(read.forms.begin(), read.forms.end(),
                              [&](const inflection::Form& form) {
                                  return test::saidInForm(text, digits, form);
                              }),
                  "what is read is said in a form reported: the writer's words or a variant "
                  "taken beside them",
                  mode, text, inflection::describeForms(read.forms));
    for (const inflection::Form& form : read.forms) {
        fuzz::require(inflection::hasForm(digits, form), "the number has each form reported", mode,
                      text, inflection::describe(form));
        const std::string words = inflection::integerWords(digits, form);
        const inflection::FormsReading back = inflection::readIntegerForms(words);
        fuzz::require(back.reading.digits == digits &&
                          std::find(back.forms.begin(), back.forms.end(), form) != back.forms.end(),
                      "the words of a reported form read back to the number in that form", mode,
                      text, words);
    }
    // The writer's own words of a form, retyped, are read in that form.
    const std::vector<std::string_view> typed = splitAtBlanks(text);
    for (const inflection::Case c : inflection::kCases)
        for (const auto gender : {inflection::Gender::Masculine, inflection::Gender::Feminine})
            for (const auto kind : {inflection::Kind::Cardinal, inflection::Kind::Ordinal,
                                    inflection::Kind::PluralOnly, inflection::Kind::Collective})
                for (const bool definite : {false, true})
                    for (const bool plural : {false, true}) {
                        const inflection::Form form{c, gender, kind, definite, plural};
                        if (!inflection::hasForm(digits, form) ||
                            !spelledBy(typed, inflection::integerWords(digits, form, false)))
                            continue;
                        fuzz::require(std::find(read.forms.begin(), read.forms.end(), form) !=
                                          read.forms.end(),
                                      "the writer's words of a form are read in it", mode, text,
                                      inflection::describe(form));
                    }
    return 0;
}

// SPDX-License-Identifier: MIT
// Words to digits on arbitrary bytes: malformed UTF-8, NUL and control bytes,
// stray marks and real number words mixed. The result is empty or ASCII digits,
// and a result is already in the form that its own words read back to. Where
// the window reads the words, the readers of the numbers layer give the same
// digits or refuse, with a message; they also read other cases on their own; and
// they refuse whatever is past the limits. What the strict reading of the words as
// they stand (the nominative) takes, the window reads to the same digits, but for a
// denominator of one word (dešimttūkstantoji), which only the strict reading knows.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "fuzz_support.h"
#include "numbers/words.h"
#include "text/text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using namespace dervolis;
using convert::Mode;

namespace {

/// The digits that the numbers layer reads, or nothing when it refuses the text.
std::optional<std::string> readChecked(std::string_view text, Mode mode)
{
    try {
        return mode == Mode::Integer ? numbers::readIntegerWords(text)
                                     : numbers::readFractionWords(text);
    } catch (const numbers::NumberError& e) {
        const std::string_view message = e.what();
        fuzz::require(!message.empty() && fuzz::isValidUtf8(message) && message.size() < 1000 &&
                          message.find('\n') == std::string_view::npos,
                      "a refusal is one readable, bounded line", mode, text, message);
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [mode, text] = fuzz::splitInput(data, size);
    const std::string digits = convert::keistiiskaiciu(text, mode);
    const std::optional<std::string> checked = readChecked(text, mode);
    const convert::Reading strict = convert::readWords(text, mode, convert::Strictness::Strict);
    if (!strict.digits.empty()) {
        const convert::Reading lenient =
            convert::readWords(text, mode, convert::Strictness::Lenient);
        // The window knows no joined denominator: it names the text's last word.
        std::size_t end = text.size();
        while (end > 0 && text::isBlankByte(text[end - 1]))
            --end;
        const bool joinedDenominator = mode == Mode::Fraction &&
                                       lenient.refusal == convert::Refusal::NotANumberWord &&
                                       lenient.word.end == end;
        fuzz::require(joinedDenominator || (lenient.digits == strict.digits &&
                                            lenient.places == strict.places),
                      "what the strict reading takes the lenient one reads the same", mode, text,
                      lenient.digits);
    }
    // Words that the window cannot read may still be number words in another case.
    // Zero over a denominator ("nulis šimtųjų") is "0" in the window, whose fraction
    // field drops the zeros that carry no value; the numbers layer keeps one zero per
    // place of the denominator ("00"), which amounts need for their cents.
    const bool zeroFraction = mode == Mode::Fraction && digits == "0";
    if (checked && !digits.empty() && zeroFraction)
        fuzz::require(!checked->empty() && checked->find_first_not_of('0') == std::string::npos &&
                          checked->size() <= fuzz::maxDigits(mode),
                      "zero over a denominator is zeros within the limit", mode, text, *checked);
    else if (checked && !digits.empty())
        fuzz::require(*checked == digits && digits.size() <= fuzz::maxDigits(mode),
                      "the numbers layer accepts only the digits within the limit", mode, text,
                      *checked);
    if (checked && digits.empty())
        fuzz::require(fuzz::allAsciiDigits(*checked) && !checked->empty() &&
                          checked->size() <= fuzz::maxDigits(mode),
                      "words in another case are digits within the limit", mode, text, *checked);
    if (digits.empty()) return 0;
    fuzz::require(fuzz::allAsciiDigits(digits), "the result is only ASCII digits", mode, text,
                  digits);
    // Within the limit the layer also refuses words that do not say their digits as they
    // are written ("šimtas šimtas"); past it, it refuses all.
    if (digits.size() > fuzz::maxDigits(mode))
        fuzz::require(!checked, "words past the limit are refused", mode, text, digits);
    if (digits == "0") return 0;
    if (mode == Mode::Integer)
        fuzz::require(digits.front() != '0', "an integer has no leading zero", mode, text, digits);
    else
        fuzz::require(digits.back() != '0', "a fraction has no trailing zero", mode, text, digits);

    // Past the length that words reach the digits have no words of their own.
    if (digits.size() > fuzz::maxDigits(mode)) {
        fuzz::require(fuzz::wordsRefused(digits, mode), "digits past the limit get no words", mode,
                      text, digits);
        return 0;
    }
    const std::string words = convert::keistiiteksta(digits, mode);
    fuzz::require(convert::keistiiskaiciu(words, mode) == digits,
                  "the words of the result read back to it", mode, text, words);
    return 0;
}

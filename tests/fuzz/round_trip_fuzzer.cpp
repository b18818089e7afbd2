// SPDX-License-Identifier: MIT
// Any digit string to words and back: within the limits, the same digits without
// the zeros that carry no value (leading zeros of an integer, trailing zeros of a
// fraction; "0" when all are zeros), through the conversions and through the
// numbers layer, masculine and feminine. The words are one line of words
// separated by single spaces. Past the limits there are no words.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "fuzz_support.h"
#include "numbers/words.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace dervolis;
using convert::Mode;

namespace {

/// The numbers layer's words of the digits and the digits read back from them.
void roundTripThroughNumbers(const std::string& digits, Mode mode, std::string_view expected)
{
    try {
        if (mode == Mode::Integer) {
            for (const auto gender : {numbers::Gender::Masculine, numbers::Gender::Feminine}) {
                const std::string words =
                    numbers::integerWords(digits, {gender, gender == numbers::Gender::Feminine});
                fuzz::require(numbers::readIntegerWords(words) == expected,
                              "the numbers layer's words read back", mode, digits, words);
            }
        } else {
            const std::string words = numbers::fractionWords(digits);
            if (expected == "0") {
                fuzz::require(words.empty(), "a zero fraction has no words", mode, digits, words);
                return;
            }
            fuzz::require(numbers::readFractionWords(words) == expected,
                          "the numbers layer's words read back", mode, digits, words);
        }
    } catch (const numbers::NumberError& e) {
        fuzz::require(false, "digits within the limit are never refused", mode, digits, e.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [mode, bytes] = fuzz::splitInput(data, size);
    // Every byte is one digit, so that the fuzzer's mutations stay digit strings:
    // a digit as itself, any other byte by its value modulo 10. A few digits past
    // the limit test that it holds.
    std::string digits(std::min(bytes.size(), fuzz::maxDigits(mode) + 8), '0');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        digits[i] =
            fuzz::allAsciiDigits(bytes.substr(i, 1)) ? bytes[i] : static_cast<char>('0' + b % 10);
    }
    const std::string_view expected = fuzz::significantDigits(digits, mode);

    if (expected.size() > fuzz::maxDigits(mode)) {
        fuzz::require(fuzz::wordsRefused(digits, mode), "digits past the limit get no words", mode,
                      digits, "");
        bool refused = false;
        try {
            if (mode == Mode::Integer)
                numbers::integerWords(digits);
            else
                numbers::fractionWords(digits);
        } catch (const numbers::NumberError&) {
            refused = true;
        }
        fuzz::require(refused, "the numbers layer refuses digits past the limit", mode, digits, "");
        return 0;
    }

    const std::string words = convert::keistiiteksta(digits, mode);
    fuzz::require(fuzz::isValidUtf8(words), "words are well-formed UTF-8", mode, digits, words);
    const bool tidy = words.empty() || (words.front() != ' ' && words.back() != ' ' &&
                                        words.find("  ") == std::string::npos &&
                                        words.find_first_of("\r\n\t") == std::string::npos);
    fuzz::require(tidy, "words are separated by single spaces", mode, digits, words);
    fuzz::require(convert::keistiiskaiciu(words, mode) == expected,
                  "the words read back to the digits", mode, digits, words);
    if (!digits.empty()) roundTripThroughNumbers(digits, mode, expected);
    return 0;
}

// Any digit string within the limits, to words and back: the same digits
// without the zeros that carry no value (leading zeros of an integer, trailing
// zeros of a fraction; "0" when all are zeros). The words are one line of words
// separated by single spaces.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace dervolis;
using convert::Mode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [mode, bytes] = fuzz::splitInput(data, size);
    // Every byte is one digit, so that the fuzzer's mutations stay digit strings:
    // a digit as itself, any other byte by its value modulo 10.
    std::string digits(std::min(bytes.size(), fuzz::maxDigits(mode)), '0');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        digits[i] =
            fuzz::allAsciiDigits(bytes.substr(i, 1)) ? bytes[i] : static_cast<char>('0' + b % 10);
    }

    const std::string words = convert::keistiiteksta(digits, mode);
    fuzz::require(fuzz::isValidUtf8(words), "words are well-formed UTF-8", mode, digits, words);
    const bool tidy = words.empty() || (words.front() != ' ' && words.back() != ' ' &&
                                        words.find("  ") == std::string::npos &&
                                        words.find_first_of("\r\n\t") == std::string::npos);
    fuzz::require(tidy, "words are separated by single spaces", mode, digits, words);
    fuzz::require(convert::keistiiskaiciu(words, mode) == fuzz::significantDigits(digits, mode),
                  "the words read back to the digits", mode, digits, words);
    return 0;
}

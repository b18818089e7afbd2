// Words to digits on arbitrary bytes: malformed UTF-8, NUL and control bytes,
// stray marks and real number words mixed. The result is empty or ASCII digits,
// and a result is already in the form that its own words read back to.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace dervolis;
using convert::Mode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [mode, text] = fuzz::splitInput(data, size);
    const std::string digits = convert::keistiiskaiciu(text, mode);
    if (digits.empty()) return 0;
    fuzz::require(fuzz::allAsciiDigits(digits), "the result is only ASCII digits", mode, text,
                  digits);
    if (digits == "0") return 0;
    if (mode == Mode::Integer)
        fuzz::require(digits.front() != '0', "an integer has no leading zero", mode, text, digits);
    else
        fuzz::require(digits.back() != '0', "a fraction has no trailing zero", mode, text, digits);

    // Within the length that words reach, the digits' own words read back to them.
    if (digits.size() > fuzz::maxDigits(mode)) return 0;
    const std::string words = convert::keistiiteksta(digits, mode);
    fuzz::require(convert::keistiiskaiciu(words, mode) == digits,
                  "the words of the result read back to it", mode, text, words);
    return 0;
}

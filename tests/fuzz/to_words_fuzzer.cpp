// SPDX-License-Identifier: MIT
// Digits to words on arbitrary bytes. Whatever the text, the conversion either
// gives well-formed UTF-8 on one line or raises its conversion error; a text of
// digits raises exactly when it has more digits than the words reach.
#include "convert/to_words.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace dervolis;
using convert::Mode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [mode, text] = fuzz::splitInput(data, size);
    const bool digits = !text.empty() && fuzz::allAsciiDigits(text);
    std::string words;
    try {
        words = convert::keistiiteksta(text, mode);
    } catch (const convert::ConversionError& error) {
        const std::string_view message = error.what();
        fuzz::require(!message.empty() && fuzz::isValidUtf8(message),
                      "the error message is readable text", mode, text, message);
        fuzz::require(!digits || fuzz::significantDigits(text, mode).size() > fuzz::maxDigits(mode),
                      "digits within the limit never raise", mode, text, message);
        return 0;
    }
    fuzz::require(fuzz::isValidUtf8(words), "words are well-formed UTF-8", mode, text, words);
    fuzz::require(words.find_first_of("\r\n") == std::string::npos, "words stay on one line", mode,
                  text, words);
    fuzz::require(!digits || !words.empty(), "digits always give words", mode, text, words);
    fuzz::require(!digits || fuzz::significantDigits(text, mode).size() <= fuzz::maxDigits(mode),
                  "digits past the limit never give words", mode, text, words);
    return 0;
}

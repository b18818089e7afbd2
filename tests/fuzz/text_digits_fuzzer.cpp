// SPDX-License-Identifier: MIT
// Running text on arbitrary bytes, mostly numeral words of every form among other words
// (the dictionary). Nothing is thrown; the numbers explained lie in order inside the
// text, name their own bytes, and put back where they changed it give text_digits'
// result, so every byte outside them is kept; and text in which no word is a numeral (as
// the forms reader reads each word alone) or a number and a half comes out byte for byte.
#include "fuzz_support.h"
#include "inflection/reading.h"
#include "running_text/runs.h"
#include "running_text/write.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace dervolis;

namespace {

// Whether a word of letters alone (ASCII, Latin Extended-A, combining marks) names a number.
bool hasNumeral(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        for (;;) {
            if (end >= text.size()) break;
            const auto b = static_cast<unsigned char>(text[end]);
            const bool letter = (b | 0x20) >= 'a' && (b | 0x20) <= 'z';
            // Latin Extended-A (C4, C5) and the combining marks U+0300 to U+036F (CC 80 to
            // CD AF).
            const auto next = end + 1 < text.size() ? static_cast<unsigned char>(text[end + 1]) : 0;
            const bool twoBytes = (next & 0xC0) == 0x80 &&
                                  (b == 0xC4 || b == 0xC5 || b == 0xCC || (b == 0xCD && next <= 0xAF));
            if (letter) {
                ++end;
            } else if (twoBytes) {
                end += 2;
            } else {
                break;
            }
        }
        if (end > at) {
            const std::string_view word = text.substr(at, end - at);
            std::uint8_t whole = 0;
            if (!inflection::readIntegerForms(word).reading.digits.empty() ||
                (running_text::kindsOf(word, whole) & running_text::kHalves))
                return true;
            at = end;
        } else {
            ++at;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const convert::Mode mode = convert::Mode::Integer;
    running_text::WriteOptions options;
    options.all = size % 2;
    const std::string written = running_text::writeDigits(text, options);
    std::string rebuilt;
    std::size_t copied = 0;
    for (const running_text::Found& found : running_text::explainDigits(text, options)) {
        fuzz::require(copied <= found.begin && found.begin < found.end && found.end <= size,
                      "the numbers lie in order inside the text", mode, text, found.result);
        fuzz::require(!found.why.empty(), "each number says why", mode, text, found.result);
        rebuilt.append(text.substr(copied, found.begin - copied));
        rebuilt.append(found.result);
        copied = found.end;
    }
    rebuilt.append(text.substr(copied));
    fuzz::require(rebuilt == written, "the numbers explained give the text written", mode, text,
                  written);
    if (!hasNumeral(text))
        fuzz::require(written == text, "text without numerals comes out byte for byte", mode, text,
                      written);
    return 0;
}

// SPDX-License-Identifier: MIT
// Any bytes as running text said in words. Text without a number to say comes out
// byte for byte: the input with its digits and Roman capitals taken out must come
// back as it went in. For the whole input, the numbers said lie in order inside it,
// the text between them is copied, and valid UTF-8 stays valid; its lines said at
// once come out as each said alone.
#include "fuzz_support.h"
#include "running_text/say.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace dervolis;

namespace {

void requireText(bool holds, const char* property, std::string_view input, std::string_view output)
{
    fuzz::require(holds, property, convert::Mode::Integer, input, output);
}

bool startsANumber(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '\xE2' ||
           std::string_view("IVXLCDM").find(c) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Without digits and Roman capitals there is nothing to say.
    std::string plain;
    for (const char c : text)
        if (!(c >= '0' && c <= '9') &&
            std::string_view("IVXLCDM").find(c) == std::string_view::npos)
            plain += c;
    const std::string plainSaid = running_text::sayNumbers(plain);
    requireText(plainSaid == plain, "text without numbers comes out byte for byte", plain,
                plainSaid);

    std::vector<running_text::SaidNumber> found;
    std::string said;
    running_text::sayNumbers(text, said, &found);
    std::string rebuilt;
    std::size_t copied = 0;
    for (const running_text::SaidNumber& number : found) {
        requireText(copied <= number.begin && number.begin < number.end && number.end <= size,
                    "numbers lie in order inside the text", text, said);
        requireText(startsANumber(text[number.begin]),
                    "a number begins with a digit, a sign or a Roman capital", text, said);
        requireText(fuzz::isValidUtf8(number.words) && !number.words.empty(),
                    "a number's words are well-formed UTF-8", text, number.words);
        rebuilt += text.substr(copied, number.begin - copied);
        rebuilt += number.words;
        copied = number.end;
    }
    rebuilt += text.substr(copied);
    requireText(rebuilt == said, "the text between numbers is copied", text, said);
    if (fuzz::isValidUtf8(text))
        requireText(fuzz::isValidUtf8(said), "valid UTF-8 stays valid", text, said);

    // Lines said many at once come out as each line said alone, without the CR before its
    // LF, which comes back.
    std::string lines;
    running_text::sayLines(text, lines);
    std::string each;
    for (std::size_t at = 0; at < size;) {
        const std::size_t lf = std::min(text.find('\n', at), size);
        std::string_view line = text.substr(at, lf - at);
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.remove_suffix(1);
        running_text::sayNumbers(line, each);
        if (cr) each += '\r';
        if (lf < size) each += '\n';
        at = lf + 1;
    }
    requireText(lines == each, "lines said at once are said as each alone", text, lines);
    return 0;
}

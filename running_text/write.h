// SPDX-License-Identifier: MIT
// Running text, words → digits (the text-digits road): number words inside Lithuanian
// sentences written as people write numbers. "gimiau tūkstantis devyni šimtai
// aštuoniasdešimt antraisiais metais" → "gimiau 1982-aisiais metais". The runs of
// running_text/runs.h are read by the forms reader (inflection/reading.h) and the
// decimal and fraction readers (numbers/words.h); everything around a number is kept
// byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dervolis::running_text {

/// How numbers found in text are written.
struct WriteOptions {
    bool all = false;  ///< write a lone vienas, viena, pirmas, pirma (any form) too
    unsigned min = 0;  ///< keep numbers below this in words
    bool group = true; ///< group the digits of five or more by three (150 000)
};

/// A number found: its bytes [begin, end) in the text, what they become (the words
/// themselves when they stay words) and why.
struct Found {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string result;
    std::string why;
};

/// The text with every number found written in digits; any bytes are taken (ill-formed
/// UTF-8 passes through), and nothing is thrown for text. Appends to `out`.
void writeDigits(std::string_view text, const WriteOptions& options, std::string& out);

/// writeDigits() into a string of its own.
std::string writeDigits(std::string_view text, const WriteOptions& options = {});

/// Every number found in the text, left to right, those that stay words too.
std::vector<Found> explainDigits(std::string_view text, const WriteOptions& options = {});

/// Digits grouped by three from the right with a no-break space: "150000" → "150 000";
/// fewer than five digits stay as they are (2026).
std::string groupedDigits(std::string_view digits);

} // namespace dervolis::running_text

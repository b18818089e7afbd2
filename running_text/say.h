// SPDX-License-Identifier: MIT
// Running text, numbers said: the road from digits in a sentence to the words a
// voice reads. The scanner skips to the next digit or Roman numeral; each token
// found (a date, a time of day, an amount, a measure, a digit ordinal, a Roman
// numeral, a plain number) is read by its own file, its form chosen by the
// grammar's tables (say_grammar.h): an ending on the number, then the noun after
// it, then the preposition before it, else the nominative; and written by the
// forms writer of numbers/ and inflection/. Everything else is copied byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dervolis::running_text {

/// A number found in text: its bytes [begin, end), the words it became, and the rule
/// that chose their form.
struct SaidNumber {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string words;
    std::string why;
};

/// Appends `text` to `out` with each number in it said in words; the rest, and any bytes
/// that are not UTF-8, byte for byte. `found`, when given, gets each number said.
void sayNumbers(std::string_view text, std::string& out, std::vector<SaidNumber>* found = nullptr);

/// Appends `text`, lines that end with '\n', to `out` with each line's numbers said as
/// sayNumbers says them in the line alone (a CR before its '\n' is left out and put back);
/// lines with nothing to say are copied as they are, many at once.
void sayLines(std::string_view text, std::string& out);

/// `text` with each number in it said in words (as sayNumbers).
std::string sayNumbers(std::string_view text);

} // namespace dervolis::running_text

// SPDX-License-Identifier: MIT
// The state of the automatic demonstration, under the names and with the
// starting values that its tick procedure (form1_demonstration.cpp) uses, and
// the random source that it draws its numbers from.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace dervolis::ui {

struct Demonstration {
    std::uint8_t AUTO = 1;     ///< state of the cycle, 1 to 8
    std::int32_t LAIKAS = -30; ///< pause counter: while negative a tick only counts up
    std::uint8_t PIL = 4;      ///< fewest digits of a drawn number
    std::uint8_t GIL = 18;     ///< most digits of a drawn integer; a fraction has GIL - 1
    std::uint8_t M = 0;        ///< digit count of the number drawn last
    std::uint8_t ILGED = 0;    ///< digits typed so far in the current digit phase
    std::uint8_t W = 0;        ///< position, from 1, of the digit being drawn
    std::uint8_t W2 = 0;       ///< lowest value allowed for that digit
    std::uint8_t M2 = 0;       ///< the digit drawn last
    std::string AUTDERVOLIS;   ///< digits to type, or the words not yet typed
    std::string AUTDERVOLIS2;  ///< the words typed so far

    /// A draw from a to b - 1, uniform; replaces the seeded generator when set.
    std::function<int(int a, int b)> source;

    void seed(std::uint64_t value) { engine_.seed(value); }
    int Draw(int a, int b);

    /// Appends a random integer: PIL to GIL digits, the first not 0.
    void drawInteger();
    /// Appends a random fraction: PIL to GIL - 1 digits, the last not 0.
    void drawFraction();

private:
    void drawDigits(int count, bool integer);

    std::mt19937_64 engine_;
};

/// How many bytes the letter at the front of a word text takes: 2 for "š", "Š",
/// "č", "ų" and "ū" (the only longer letters that number words contain), else 1.
std::size_t letterLength(std::string_view text);

} // namespace dervolis::ui

// SPDX-License-Identifier: MIT
#include "ui/demonstration.h"

#include <array>

namespace dervolis::ui {

// The distribution includes its upper end, hence b - 1: Draw(0, 10) gives 0 to 9. Needs a < b.
int Demonstration::Draw(int a, int b)
{
    if (source) return source(a, b);
    return std::uniform_int_distribution<int>(a, b - 1)(engine_);
}

void Demonstration::drawInteger()
{
    // Draw leaves out its upper bound, so GIL + 1 lets 18 itself come up.
    drawDigits(Draw(PIL, GIL + 1), true);
}

void Demonstration::drawFraction()
{
    drawDigits(Draw(PIL, GIL), false);
}

// Appends without clearing: digits already in AUTDERVOLIS stay in front.
void Demonstration::drawDigits(int count, bool integer)
{
    M = static_cast<std::uint8_t>(count);
    for (W = 1; W <= M; ++W) {
        // An integer has no leading zero, a fraction no trailing one.
        W2 = (integer ? W == 1 : W == M) ? 1 : 0;
        M2 = static_cast<std::uint8_t>(Draw(W2, 10));
        AUTDERVOLIS += static_cast<char>('0' + M2);
    }
}

std::size_t letterLength(std::string_view text)
{
    static constexpr std::array<std::string_view, 5> twoByteLetters{"š", "Š", "č", "ų", "ū"};
    for (const std::string_view letter : twoByteLetters)
        if (text.starts_with(letter)) return 2;
    // Empty text also ends here and gives 1, though it has no byte to take.
    return 1;
}

} // namespace dervolis::ui

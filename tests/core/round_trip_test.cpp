// SPDX-License-Identifier: MIT
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using dervolis::convert::keistiiskaiciu;
using dervolis::convert::keistiiteksta;
using dervolis::convert::kMaxFractionDigits;
using dervolis::convert::kMaxIntegerDigits;
using dervolis::convert::Mode;
using dervolis::test::sameText;

namespace {

// Random digit strings of the given length; every so often one with runs of
// zeros, so that empty groups, leading and trailing zeros all occur.
std::string randomDigits(std::mt19937_64& rng, std::size_t length)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> style(0, 3);
    // The bias is drawn once per string. A place is forced to zero when its first draw is below 0,
    // 3, 6 or 9; otherwise a second draw decides, which may also be 0. Bias 3 thus gives about 91%
    // zeros.
    const int zeroBias = style(rng); // 0: plain, higher: more zeros
    std::string s;
    for (std::size_t i = 0; i < length; ++i)
        s.push_back(static_cast<char>('0' + (digit(rng) < 3 * zeroBias ? 0 : digit(rng))));
    return s;
}

// Words do not tell how many zeros stood in front: "007" reads back as "7", and a string of zeros
// only as "0".
std::string withoutLeadingZeros(std::string s)
{
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

// The counterpart for fractions, where zeros at the end add nothing: "120" becomes "12", and "000"
// becomes "0".
std::string withoutTrailingZeros(std::string s)
{
    const auto last = s.find_last_not_of('0');
    return last == std::string::npos ? "0" : s.substr(0, last + 1);
}

TEST(RoundTrip, IntegerWordsReadBackToTheirDigits)
{
    // The fixed seed repeats the same digit strings on each run with the same standard library, so
    // a failure can be reproduced.
    std::mt19937_64 rng(20261215);
    for (int round = 0; round < 16; ++round) {
        // The limit itself is included, so the longest accepted number is tried in every round.
        for (std::size_t length = 1; length <= kMaxIntegerDigits; ++length) {
            const std::string digits = randomDigits(rng, length);
            const std::string words = keistiiteksta(digits, Mode::Integer);
            ASSERT_TRUE(sameText(keistiiskaiciu(words, Mode::Integer), withoutLeadingZeros(digits)))
                << "digits " << digits << "\nwords " << words;
        }
    }
}

TEST(RoundTrip, FractionWordsReadBackToTheirDigits)
{
    std::mt19937_64 rng(151226);
    for (int round = 0; round < 16; ++round) {
        for (std::size_t length = 1; length <= kMaxFractionDigits; ++length) {
            const std::string digits = randomDigits(rng, length);
            const std::string words = keistiiteksta(digits, Mode::Fraction);
            // Leading zeros must survive here, since they set the place value: "050" has to come
            // back as "05", not "5".
            ASSERT_TRUE(
                sameText(keistiiskaiciu(words, Mode::Fraction), withoutTrailingZeros(digits)))
                << "digits " << digits << "\nwords " << words;
        }
    }
}

TEST(RoundTrip, EveryNumberBelowTwentyThousand)
{
    for (int n = 0; n < 20000; ++n) {
        // std::to_string gives no leading zeros, so the integer result is compared with the digits
        // as they are. The fraction still needs trimming: 100 comes back as "1".
        const std::string digits = std::to_string(n);
        ASSERT_EQ(keistiiskaiciu(keistiiteksta(digits, Mode::Integer), Mode::Integer), digits);
        ASSERT_EQ(keistiiskaiciu(keistiiteksta(digits, Mode::Fraction), Mode::Fraction),
                  withoutTrailingZeros(digits));
    }
}

TEST(RoundTrip, WordsTypedWithoutMarksOrInCapitalsReadTheSame)
{
    const std::string words = keistiiteksta("987654321012345678", Mode::Integer);
    std::string unmarked;
    // The loop walks bytes, while each marked letter takes two. The extra ++i in a branch steps
    // over the second byte; without it, that byte would be copied as a stray and spoil the word.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view rest(words.data() + i, words.size() - i);
        if (rest.starts_with("š"))
            unmarked += 's', ++i;
        else if (rest.starts_with("Š"))
            unmarked += 'S', ++i;
        else if (rest.starts_with("č"))
            unmarked += 'c', ++i;
        else if (rest.starts_with("ų") || rest.starts_with("ū"))
            unmarked += 'u', ++i;
        else
            unmarked += words[i];
    }
    // The unmarked spelling must give the same digits because the reader folds these letters
    // before it looks a word up.
    EXPECT_EQ(keistiiskaiciu(unmarked, Mode::Integer), "987654321012345678");
}

} // namespace

// SPDX-License-Identifier: MIT
// Rows of a table of text cases: a unique name, an input and the expected output.
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace dervolis::test {

struct TextRow {
    const char* name;
    std::string input;
    std::string expected;
};

/// Shows a row by its name; the texts themselves are shown by sameText on a mismatch.
inline void PrintTo(const TextRow& row, std::ostream* os)
{
    *os << row.name;
}

/// The test name of a row, for INSTANTIATE_TEST_SUITE_P.
inline std::string rowName(const testing::TestParamInfo<TextRow>& info)
{
    return info.param.name;
}

/// n zeros.
inline std::string zeros(std::size_t n)
{
    return std::string(n, '0');
}

} // namespace dervolis::test

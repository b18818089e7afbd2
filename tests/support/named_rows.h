// SPDX-License-Identifier: MIT
// Table rows of any shape that carry a unique `name`: shown and named in test
// output by it. In the test's namespace: `using dervolis::test::PrintTo;`.
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace dervolis::test {

/// Shows a row by its name; sameText shows the texts themselves on a mismatch.
template <typename Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

/// The test name of a row, for INSTANTIATE_TEST_SUITE_P.
template <typename Row> std::string nameOfRow(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

} // namespace dervolis::test

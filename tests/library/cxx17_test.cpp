// SPDX-License-Identifier: MIT
// The public header in a C++17 program: it compiles, and a refusal is caught.
#include <dervolis/dervolis.h>
#include <gtest/gtest.h>

TEST(Cxx17, HeaderCompilesAndCalls)
{
    dervolis::Options options;
    options.feminine = true;
    EXPECT_EQ(dervolis::words("2", options), "Dvi");
    EXPECT_THROW(dervolis::words("x"), dervolis::NumberError);
    dervolis::Form form;
    form.grammatical_case = dervolis::Case::Genitive;
    EXPECT_EQ(dervolis::words("2", form, options), "Dviejų");
    EXPECT_EQ(dervolis::amount("2", form), "Dviejų eurų nulio centų");
}

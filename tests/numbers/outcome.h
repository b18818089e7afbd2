// SPDX-License-Identifier: MIT
// The result of a call of the numbers layer as text, for tables of results and refusals.
#pragma once

#include "numbers/written_number.h"

#include <string>

namespace dervolis::test {

/// The text the call returns, or "error: MESSAGE" when it throws NumberError.
template <typename F> std::string outcome(F&& f)
{
    try {
        return f();
    } catch (const numbers::NumberError& e) {
        return std::string("error: ") + e.what();
    }
}

} // namespace dervolis::test

// SPDX-License-Identifier: MIT
// Any text as a written amount and as the words of an amount. What is taken
// must give words (or digits) that read back to the same amount; what is
// refused must be refused with a NumberError whose message is well-formed UTF-8.
#include "fuzz_support.h"
#include "numbers/amount.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace dervolis;

namespace {

void requireAmount(bool holds, const char* property, std::string_view input,
                   std::string_view output)
{
    fuzz::require(holds, property, convert::Mode::Integer, input, output);
}

/// The digits of an amount as readAmountWords writes them.
std::string digitsOf(const numbers::Amount& amount)
{
    return (amount.negative ? "-" : "") + amount.units + "," + amount.cents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte chooses the currency and the options, the rest is the text.
    const auto all = numbers::currencies();
    const numbers::Currency& currency = all[data[0] % all.size()];
    const numbers::AmountOptions options{.centsAsDigits = (data[0] & 0x10) != 0,
                                         .omitZeroCents = (data[0] & 0x20) != 0,
                                         .lowercase = (data[0] & 0x40) != 0};
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The text as a written amount.
    try {
        const numbers::Amount amount = numbers::readAmount(text, currency.code);
        const std::string words = numbers::amountWords(amount, options);
        requireAmount(fuzz::isValidUtf8(words), "amount words are well-formed UTF-8", text, words);
        const numbers::AmountDigits back = numbers::readAmountWords(words);
        requireAmount(back.digits == digitsOf(amount) && back.code == currency.code,
                      "amount words read back to the amount", text, words);
    } catch (const numbers::NumberError& e) {
        requireAmount(fuzz::isValidUtf8(e.what()), "messages are well-formed UTF-8", text,
                      e.what());
    }

    // The text as the words of an amount.
    try {
        const numbers::AmountDigits read = numbers::readAmountWords(text);
        const numbers::Amount amount = numbers::readAmount(read.digits, read.code);
        requireAmount(digitsOf(amount) == read.digits, "read digits are an amount's", text,
                      read.digits);
        const numbers::AmountDigits again =
            numbers::readAmountWords(numbers::amountWords(amount, options));
        requireAmount(again == read, "read amounts put into words read back the same", text,
                      again.digits);
    } catch (const numbers::NumberError& e) {
        requireAmount(fuzz::isValidUtf8(e.what()), "messages are well-formed UTF-8", text,
                      e.what());
    }
    return 0;
}

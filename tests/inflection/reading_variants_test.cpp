// SPDX-License-Identifier: MIT
// The forms reader takes the writer's words of every form and the variants people
// write beside them, and nothing else: each word of the writer's words, swapped for
// every other form of the same numeral, is either refused or said in a form that the
// reader reports (tests/support/said_in_form.h lists the variants).
#include "inflection/integer.h"
#include "inflection/paradigms.h"
#include "inflection/reading.h"
#include "support/said_in_form.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace dervolis::inflection {
namespace {

std::vector<Form> everyForm()
{
    std::vector<Form> forms;
    for (const Case c : kCases)
        for (const Gender g : {Gender::Masculine, Gender::Feminine})
            for (const Kind k : {Kind::Cardinal, Kind::Ordinal, Kind::PluralOnly, Kind::Collective})
                for (const bool definite : {false, true})
                    for (const bool plural : {false, true})
                        forms.push_back({c, g, k, definite, plural});
    return forms;
}

// Digits of 1 to 7 digits, rich in zeros (round numbers, genitive plurals) and in
// the units that change most (1, 2).
std::vector<std::string> someNumbers()
{
    std::mt19937 random(20261217);
    std::vector<std::string> numbers = {"1",    "2",    "11",     "21",    "100",
                                        "1000", "2026", "200003", "46000", "2000000"};
    while (numbers.size() < 40) {
        std::string digits(1, static_cast<char>('1' + random() % 9));
        const std::size_t length = 1 + random() % 7;
        while (digits.size() < length) {
            const auto r = static_cast<unsigned>(random() % 10);
            digits += static_cast<char>('0' + (r < 3 ? 0 : r < 5 ? 1 + r % 2 : r));
        }
        numbers.push_back(digits);
    }
    return numbers;
}

TEST(ReadingVariants, EveryWordSwappedIsRefusedOrSaidInAReportedForm)
{
    // Each word's numeral, and every word of each numeral once.
    std::unordered_map<std::string_view, unsigned> lexeme;
    std::unordered_map<unsigned, std::vector<std::string_view>> wordsOf;
    for (const Word& w : paradigmWords()) {
        const unsigned numeral = static_cast<unsigned>(w.role) << 8 | w.value;
        lexeme.emplace(w.text, numeral);
        auto& list = wordsOf[numeral];
        if (std::find(list.begin(), list.end(), w.text) == list.end()) list.push_back(w.text);
    }
    const std::vector<Form> forms = everyForm();
    for (const std::string& digits : someNumbers()) {
        for (const Form& form : forms) {
            if (!hasForm(digits, form)) continue;
            const std::string written = integerWords(digits, form, false);
            const std::vector<std::string_view> words = test::splitAtBlanks(written);
            for (std::size_t i = 0; i < words.size(); ++i) {
                const auto found = lexeme.find(words[i]);
                if (found == lexeme.end()) continue; // a joined round ordinal
                for (const std::string_view other : wordsOf[found->second]) {
                    if (other == words[i]) continue;
                    std::string text;
                    for (std::size_t j = 0; j < words.size(); ++j)
                        text += (j ? " " : "") + std::string(j == i ? other : words[j]);
                    const FormsReading read = readIntegerForms(text);
                    if (read.reading.digits.empty()) continue;
                    bool said = false;
                    for (const Form& reported : read.forms)
                        said = said || test::saidInForm(text, read.reading.digits, reported);
                    EXPECT_TRUE(said)
                        << '"' << text << "\" read as " << read.reading.digits << ", "
                        << describeForms(read.forms) << " (written in " << describe(form) << ')';
                }
            }
        }
    }
}

} // namespace
} // namespace dervolis::inflection

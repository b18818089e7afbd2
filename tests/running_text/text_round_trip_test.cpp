// SPDX-License-Identifier: MIT
// Both directions of running text together: sentences with numbers in digits, said by
// text-words and written back by text-digits, come back byte for byte wherever the
// words name one number in one way (a noun in full, a digit ordinal's ending, a
// decimal, a fraction, a sign). The sentences are generated from a fixed seed, so
// every run checks the same ones; each kind of number has a template family of its own
// so that a failure names the family.
#include "inflection/digit_ordinal.h"
#include "running_text/say.h"
#include "running_text/write.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using dervolis::test::sameText;
namespace rt = dervolis::running_text;
namespace inf = dervolis::inflection;

// A number below `n`, from the generator.
unsigned below(std::mt19937& random, unsigned n)
{
    return static_cast<unsigned>(random() % n);
}

// Random digits of `length`, the first not 0.
std::string randomDigits(std::mt19937& random, unsigned length)
{
    std::string digits(1, static_cast<char>('1' + below(random, 9)));
    while (digits.size() < length)
        digits += static_cast<char>('0' + below(random, 10));
    return digits;
}

// A cardinal as people write it: from five digits on grouped by three with a no-break
// space, as text-digits writes it.
std::string cardinal(std::mt19937& random)
{
    // 2 to 9 alone (1 alone stays a word: vienas is as often a pronoun), then any length.
    if (below(random, 4) == 0) return std::string(1, static_cast<char>('2' + below(random, 8)));
    return rt::groupedDigits(randomDigits(random, 2 + below(random, 11)));
}

// A decimal with a comma, its fraction not ending in 0.
std::string decimal(std::mt19937& random)
{
    std::string whole = below(random, 5) == 0 ? "0" : randomDigits(random, 1 + below(random, 3));
    std::string fraction;
    for (unsigned i = below(random, 3); i > 0; --i)
        fraction += static_cast<char>('0' + below(random, 10));
    fraction += static_cast<char>('1' + below(random, 9));
    return whole + "," + fraction;
}

std::string fraction(std::mt19937& random)
{
    const unsigned denominator = 3 + below(random, 98);
    const unsigned numerator = 2 + below(random, denominator - 2);
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string negative(std::mt19937& random)
{
    return "-" + std::to_string(2 + below(random, 998));
}

// A digit ordinal with the ending of `form`, as the norms write it: "3-iąją".
std::string ordinal(std::mt19937& random, const inf::Form& form)
{
    std::string digits = below(random, 3) == 0 ? std::to_string(2 + below(random, 8))
                                            : randomDigits(random, 2 + below(random, 3));
    return digits + "-" + inf::ordinalEnding(digits, form);
}

inf::Form ordinalForm(inf::Case grammaticalCase, inf::Gender gender, bool plural)
{
    return {grammaticalCase, gender, inf::Kind::Ordinal, true, plural};
}

struct Template {
    std::string_view before;
    std::string_view after;
};

struct Family {
    const char* name;
    std::vector<Template> templates;
    std::string (*number)(std::mt19937&);
};

std::string accusativeFeminine(std::mt19937& random)
{
    return ordinal(random, ordinalForm(inf::Case::Accusative, inf::Gender::Feminine, false));
}
std::string locativeMasculine(std::mt19937& random)
{
    return ordinal(random, ordinalForm(inf::Case::Locative, inf::Gender::Masculine, false));
}
std::string nominativePlural(std::mt19937& random)
{
    return ordinal(random, ordinalForm(inf::Case::Nominative, inf::Gender::Masculine, true));
}
std::string genitivePlural(std::mt19937& random)
{
    return ordinal(random, ordinalForm(inf::Case::Genitive, inf::Gender::Masculine, true));
}

// A digit ordinal of any length in any form, its ending alone naming the form.
std::string anyOrdinal(std::mt19937& random)
{
    // Not 1 alone: pirmas is as often an adverb, and stays a word.
    const std::string digits = below(random, 4) == 0 ? std::to_string(2 + below(random, 8))
                                                     : randomDigits(random, 2 + below(random, 6));
    // A round ordinal's simple forms are the cardinal's words (šimtas, tūkstančiai
    // šimtu): only its definite ones name an ordinal.
    const bool round = digits.ends_with("00");
    const inf::Form form{inf::kCases[below(random, 6)],
                         below(random, 2) ? inf::Gender::Feminine : inf::Gender::Masculine,
                         inf::Kind::Ordinal, round || below(random, 2) == 0,
                         below(random, 2) == 0};
    return digits + "-" + inf::ordinalEnding(digits, form);
}

// The families: the number's slot between words that decide its form (a noun in full,
// a preposition) or that leave it alone.
const std::vector<Family>& families()
{
    static const std::vector<Family> all = {
        {"cardinal_noun",
         {{"Kalbėjau su ", " mokiniais"},
          {"Nusipirkau ", " knygas"},
          {"Be ", " minučių liko"},
          {"Mieste gyvena ", " žmonių"},
          {"Jai ", " metai"},
          {"iki ", " eurų"},
          {"prie ", " namų"},
          {"Sodininkas turi ", " obelų"},
          {"", " vaikų atėjo"}},
         cardinal},
        {"plural_only_noun",
         {{"Namas turi ", " duris"}, {"Pro ", " vartus"}, {"Nupirko ", " žirkles"},
          {"Su ", " rogėmis"}},
         cardinal},
        {"decimal", {{"Kaina ", " euro"}, {"Svoris buvo ", " kilogramo"}, {"Tik ", " procento"}},
         decimal},
        {"fraction", {{"Suvalgė ", " pyrago"}, {"Liko ", " kelio"}}, fraction},
        {"negative", {{"Lauke ", " laipsnių"}, {"Rezultatas ", " taškų"}}, negative},
        {"ordinal_accusative_feminine", {{"Užėmė ", " vietą"}, {"Skaitau ", " knygą"}},
         accusativeFeminine},
        {"ordinal_locative_masculine", {{"Gyveno ", " amžiuje"}, {"Sėdi ", " aukšte"}},
         locativeMasculine},
        {"ordinal_any_form", {{"Buvo ", ""}, {"Tai ", " ir ne kitaip"}}, anyOrdinal},
        {"range", {{"Nuo 2 iki ", " metų"}, {"Tarp ", " ir 7 namų"}}, cardinal},
        {"ordinal_nominative_plural", {{"Prasidėjo ", " metai"}}, nominativePlural},
        {"ordinal_genitive_plural", {{"Nuo ", " metų"}, {"Iki ", " metų pabaigos"}},
         genitivePlural},
    };
    return all;
}

// A line of one to three sentences from the family, each with its own number.
std::string sentence(std::mt19937& random, const Family& family)
{
    std::string line;
    const unsigned count = 1 + below(random, 3);
    for (unsigned i = 0; i < count; ++i) {
        const Template& t = family.templates[below(random, static_cast<unsigned>(family.templates.size()))];
        if (i > 0) line += ' ';
        line += t.before;
        line += family.number(random);
        line += t.after;
        line += '.';
    }
    return line;
}

class RoundTrip : public testing::TestWithParam<std::size_t> {};

TEST_P(RoundTrip, SaidAndWrittenBackGivesTheSentence)
{
    const Family& family = families()[GetParam()];
    std::mt19937 random(2026 + static_cast<unsigned>(GetParam()));
    std::string said, back;
    for (int i = 0; i < 1000; ++i) {
        const std::string line = sentence(random, family);
        said.clear();
        rt::sayNumbers(line, said);
        back.clear();
        rt::writeDigits(said, {}, back);
        ASSERT_TRUE(sameText(back, line)) << "said: \"" << said << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, RoundTrip, testing::Range<std::size_t>(0, families().size()),
                         [](const testing::TestParamInfo<std::size_t>& row) {
                             return std::string(families()[row.param].name);
                         });

} // namespace

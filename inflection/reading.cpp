// SPDX-License-Identifier: MIT
#include "inflection/reading.h"

#include "inflection/paradigms.h"
#include "lexicon/lexicon.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <unordered_map>

namespace dervolis::inflection {
namespace detail {
namespace {

// Every form a number can be in, as an index: case, gender, kind, definite, plural.
constexpr std::size_t kForms = kCaseCount * 2 * 4 * 2 * 2;
using FormSet = std::bitset<kForms>;

std::size_t indexOf(const Form& f)
{
    return (((static_cast<std::size_t>(f.grammaticalCase) * 2 +
              static_cast<std::size_t>(f.gender)) *
                 4 +
             static_cast<std::size_t>(f.kind)) *
                2 +
            (f.definite ? 1 : 0)) *
               2 +
           (f.plural ? 1 : 0);
}

Form formAt(std::size_t index)
{
    Form f;
    f.plural = index % 2;
    index /= 2;
    f.definite = index % 2;
    index /= 2;
    f.kind = static_cast<Kind>(index % 4);
    index /= 4;
    f.gender = static_cast<Gender>(index % 2);
    f.grammaticalCase = static_cast<Case>(index / 2);
    return f;
}

// The forms that exist at all: definite and plural only for ordinals.
bool exists(const Form& f)
{
    return f.kind == Kind::Ordinal || (!f.definite && !f.plural);
}

struct Masks {
    FormSet all;           // every form that exists
    FormSet notCollective; // a collective numeral stands alone
    FormSet cardinal;      // the forms of a number ending in a noun
    FormSet ordinal;
    std::array<FormSet, kCaseCount> beforeInCase; // forms whose earlier words may be in case c
};

const Masks& masks()
{
    static const Masks m = [] {
        Masks built;
        for (std::size_t i = 0; i < kForms; ++i) {
            const Form f = formAt(i);
            if (!exists(f)) continue;
            built.all.set(i);
            if (f.kind != Kind::Collective) built.notCollective.set(i);
            if (f.kind == Kind::Cardinal) built.cardinal.set(i);
            if (f.kind == Kind::Ordinal) built.ordinal.set(i);
            for (const Case c : kCases) {
                // Earlier words take the number's case; an ordinal's may stay nominative.
                const bool nominative = c == Case::Nominative || c == Case::Vocative;
                if (f.grammaticalCase == c || (f.kind == Kind::Ordinal && nominative))
                    built.beforeInCase[static_cast<std::size_t>(c)].set(i);
            }
        }
        return built;
    }();
    return m;
}

// The key a word is looked up by: lower case, and every Lithuanian mark dropped.
std::string keyOf(std::string_view word)
{
    return lexicon::looseKey(word);
}

using Vocabulary = std::unordered_map<std::string, std::vector<const Word*>>;

// The words of the paradigms by their key, each with every form it is written in.
const Vocabulary& vocabulary()
{
    static const auto map = [] {
        Vocabulary built;
        for (const Word& word : paradigmWords())
            if (word.role != Role::Whole) built[keyOf(word.text)].push_back(&word);
        return built;
    }();
    return map;
}

// The nominative word of convert/'s tables that a paradigm word stands for in the digits.
std::string_view nominativeOf(Role role, unsigned value)
{
    const lexicon::Tables& t = lexicon::lowered();
    switch (role) {
    case Role::Noun:
    case Role::NounOrdinal:
        return t.T[value];
    case Role::Tens:
    case Role::Ordinal:
        if (value >= 20) return t.T3[value / 10];
        return t.T2[value];
    default:
        return t.T2[value];
    }
}

bool isNoun(const Word* w)
{
    return w->role == Role::Noun;
}

bool anyNoun(const std::vector<const Word*>& entries)
{
    return std::any_of(entries.begin(), entries.end(), isNoun);
}

// A unit-like word: it puts a digit in the units place.
bool isUnitLike(const Word* w)
{
    return w->value >= 1 && w->value <= 9 &&
           (w->role == Role::Unit || w->role == Role::Ordinal || w->role == Role::PluralOnly ||
            w->role == Role::Collective);
}

// The cases a word is written in, for a message: "dative or instrumental".
std::string casesOf(const std::vector<const Word*>& entries)
{
    std::array<bool, kCaseCount> seen{};
    for (const Word* w : entries)
        seen[static_cast<std::size_t>(w->form.grammaticalCase)] = true;
    seen[static_cast<std::size_t>(Case::Vocative)] = false; // it is the nominative anyway
    std::string names;
    for (std::size_t c = 0; c < kCaseCount; ++c) {
        if (!seen[c]) continue;
        if (!names.empty()) names += " or ";
        names += caseName(static_cast<Case>(c));
    }
    return names;
}

// A word of the text with what it may be.
struct ReadWord {
    text::WordSpan span;
    std::vector<const Word*> entries;
    std::string multiplier; // a joined round ordinal's multiplier, in nominative words
};

// The entries of a joined round ordinal (dutūkstantasis): a combining form and an ordinal
// of šimtas or a scale word; nothing when the key is not one.
bool readJoined(const std::string& key, ReadWord& word)
{
    const auto& words = vocabulary();
    for (const Combining& c : combiningForms()) {
        const std::string prefix = keyOf(c.text);
        if (!key.starts_with(prefix) || key.size() == prefix.size()) continue;
        const auto rest = words.find(key.substr(prefix.size()));
        if (rest == words.end()) continue;
        word.entries.clear();
        for (const Word* w : rest->second)
            if (w->role == Role::NounOrdinal) word.entries.push_back(w);
        if (word.entries.empty()) continue;
        const unsigned m = c.multiplier;
        const lexicon::Tables& t = lexicon::lowered();
        if (m == 100) {
            word.multiplier = t.T[0];
        } else if (m >= 20 && m % 10 == 0) {
            word.multiplier = t.T3[m / 10];
        } else {
            word.multiplier = t.T2[m];
        }
        return true;
    }
    return false;
}

// The forms a noun (šimtas, a scale word) may agree with, after the word on its left:
// `left` null when there is none or it is a larger scale word (the noun counts one).
FormSet nounAgreement(const std::vector<const Word*>& noun, const Word* left)
{
    Agreement agreement = Agreement::Singular;
    if (left && (left->role == Role::Teen || left->role == Role::Tens ||
                 (left->role == Role::Noun && left->value == 0)))
        agreement = Agreement::GenitivePlural;
    else if (left && isUnitLike(left) && left->value >= 2)
        agreement = Agreement::Plural;
    const Masks& m = masks();
    FormSet allowed;
    for (const Word* w : noun) {
        const Case c = w->form.grammaticalCase;
        const bool nominative = c == Case::Nominative || c == Case::Vocative;
        bool fits = false;
        switch (agreement) {
        case Agreement::Singular:
            fits = !w->plural;
            break;
        case Agreement::Plural:
            fits = w->plural;
            break;
        case Agreement::GenitivePlural:
            if (w->plural && c == Case::Genitive) allowed |= m.all;
            break;
        }
        // In the nominative a scale word was always read in any of its three nominative
        // forms (du tūkstantis, du tūkstančių), whatever the multiplier.
        if (nominative || (w->plural && c == Case::Genitive))
            allowed |= m.beforeInCase[static_cast<std::size_t>(Case::Nominative)] |
                       m.beforeInCase[static_cast<std::size_t>(Case::Vocative)];
        if (fits) allowed |= m.beforeInCase[static_cast<std::size_t>(c)];
    }
    return allowed;
}

} // namespace
} // namespace detail

using namespace detail;

FormsReading readIntegerForms(std::string_view text)
{
    FormsReading result;
    std::vector<ReadWord> words;
    text::forEachWord(text, text::WordEnd::Space, [&](text::WordSpan span) {
        words.push_back({span, {}, {}});
    });
    if (words.empty()) {
        result.reading.refusal = convert::Refusal::Blank;
        return result;
    }
    const auto& vocabulary = detail::vocabulary();
    const Masks& m = masks();
    FormSet forms = m.all;
    const auto disagree = [&](std::size_t i, std::size_t right) {
        result.disagreement = text::quote(text::wordText(text, words[i].span)) + " is " +
                              casesOf(words[i].entries) + ", but " +
                              text::quote(text::wordText(text, words[right].span)) +
                              " after it is " + casesOf(words[right].entries);
        result.reading.word = {words[i].span.begin, words[i].span.end};
    };
    for (std::size_t n = words.size(); n-- > 0;) {
        ReadWord& word = words[n];
        const std::string key = keyOf(text::wordText(text, word.span));
        if (const auto found = vocabulary.find(key); found != vocabulary.end())
            word.entries = found->second;
        else if (!readJoined(key, word)) {
            result.reading.refusal = convert::Refusal::NotANumberWord;
            result.reading.word = {word.span.begin, word.span.end};
            return result;
        }
        const bool head = n + 1 == words.size();
        // A round ordinal's multiplier written apart (du tūkstantasis) stays nominative.
        const bool beforeRoundOrdinal =
            n + 2 == words.size() &&
            std::any_of(words[n + 1].entries.begin(), words[n + 1].entries.end(),
                        [](const Word* w) { return w->role == Role::NounOrdinal; });
        FormSet allowed;
        for (const Word* w : word.entries) {
            if (head) {
                // A noun's form is checked against the word on its left.
                allowed |= isNoun(w) ? m.cardinal : FormSet().set(indexOf(w->form));
                continue;
            }
            if (w->role != Role::Unit && w->role != Role::Teen && w->role != Role::Tens &&
                w->role != Role::Noun)
                continue; // only the last word is ordinal, plural-only or collective
            const bool insideGroup =
                w->role == Role::Tens && isUnitLike(words[n + 1].entries.front());
            if (isNoun(w) || (insideGroup && w->form.grammaticalCase == Case::Nominative))
                allowed |= m.notCollective;
            else {
                FormSet inCase = m.beforeInCase[static_cast<std::size_t>(w->form.grammaticalCase)] &
                                 m.notCollective;
                const bool nominative = w->form.grammaticalCase == Case::Nominative ||
                                        w->form.grammaticalCase == Case::Vocative;
                if (beforeRoundOrdinal && !nominative) inCase &= ~m.ordinal;
                allowed |= inCase;
            }
        }
        if (!head && anyNoun(words[n + 1].entries)) {
            // Not an ordinal reading of the word (šimtą is also the accusative of the
            // ordinal šimta): only the last word is ordinal.
            const auto cardinal =
                std::find_if(word.entries.begin(), word.entries.end(),
                             [](const Word* w) { return w->role != Role::NounOrdinal; });
            const Word* left = cardinal != word.entries.end() ? *cardinal : word.entries.front();
            const bool larger = isNoun(left) && left->value > words[n + 1].entries.front()->value &&
                                words[n + 1].entries.front()->value != 0;
            FormSet agreeing = nounAgreement(words[n + 1].entries, larger ? nullptr : left);
            if (beforeRoundOrdinal) agreeing |= m.ordinal; // no noun to agree with
            if ((forms & agreeing).none()) {
                disagree(n, n + 1);
                return result;
            }
            forms &= agreeing;
        }
        if ((forms & allowed).none()) {
            if (head) { // cannot happen: every word has a form
                result.reading.refusal = convert::Refusal::NotANumberWord;
                return result;
            }
            disagree(n, n + 1);
            return result;
        }
        forms &= allowed;
    }
    if (anyNoun(words.front().entries)) {
        const FormSet agreeing = nounAgreement(words.front().entries, nullptr);
        if ((forms & agreeing).none()) {
            result.disagreement = text::quote(text::wordText(text, words.front().span)) +
                                  " counts one, and one is counted by the singular";
            result.reading.word = {words.front().span.begin, words.front().span.end};
            return result;
        }
        forms &= agreeing;
    }

    // The digits, from the nominative words the forms stand for; a refusal there is mapped
    // back onto the words of the text.
    std::string nominative;
    std::vector<std::pair<std::size_t, std::size_t>> origin; // nominative word → text word
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto put = [&](std::string_view w) {
            if (!nominative.empty()) nominative += ' ';
            origin.emplace_back(nominative.size(), i);
            nominative += w;
        };
        if (!words[i].multiplier.empty()) put(words[i].multiplier);
        const Word* w = words[i].entries.front();
        put(nominativeOf(w->role, w->value));
    }
    convert::Reading reading =
        convert::readWords(nominative, convert::Mode::Integer, convert::Strictness::Strict);
    const auto back = [&](convert::Span& span) {
        if (span.begin == span.end) return;
        std::size_t i = 0;
        while (i + 1 < origin.size() && origin[i + 1].first <= span.begin)
            ++i;
        const text::WordSpan w = words[origin[i].second].span;
        span = {w.begin, w.end};
    };
    back(reading.word);
    back(reading.next);
    result.reading = std::move(reading);
    if (result.reading.digits.empty()) return result;
    // A number that does not end in a unit has no plural-only numeral of its own: it is
    // written with its cardinal (dešimt metų).
    const Word* last = words.back().entries.front();
    const bool endsInUnit = last->role == Role::Unit && last->value >= 1 && last->value <= 9;
    for (std::size_t i = 0; i < kForms; ++i) {
        if (!forms.test(i)) continue;
        Form f = formAt(i);
        if (!endsInUnit && f.kind == Kind::Cardinal) {
            f.kind = Kind::PluralOnly;
            forms.set(indexOf(f));
        }
    }
    for (std::size_t i = 0; i < kForms; ++i)
        if (forms.test(i)) result.forms.push_back(formAt(i));
    return result;
}

std::string describeForms(const std::vector<Form>& forms)
{
    std::string text;
    for (const Form& f : forms) {
        if (!text.empty()) text += '|';
        text += describe(f);
    }
    return text;
}

} // namespace dervolis::inflection

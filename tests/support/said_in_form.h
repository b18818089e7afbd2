// SPDX-License-Identifier: MIT
// Whether a text says a number in a form: the writer's words of that form, up to
// letter case, marks and spacing, or one of the variants that the forms reader
// takes beside them (inflection/reading.h):
//   - an ordinal's earlier words declined in its case (dviejų tūkstančių dvidešimt
//     šeštųjų) or left in the nominative, as the writer leaves them;
//   - a round ordinal's multiplier apart, in the nominative (du tūkstantasis);
//   - a tens word inside its group in the number's case as well as indeclinable;
//   - a multiplier of either gender (dvi tūkstančiai);
//   - vienas before šimtas or a scale word that counts one, written or left out
//     (vienas tūkstantis, šimtui), or apart before a round ordinal of one (vienas
//     tūkstantasis).
// A hundreds or scale word is always the form its multiplier calls for, in every case.
// Tests of the reader hold it to this: whatever it takes is said in a form it reports.
#pragma once

#include "inflection/integer.h"
#include "inflection/paradigms.h"
#include "lexicon/lexicon.h"
#include "text/text.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dervolis::test {

/// The words of a text, split at blanks and control bytes.
inline std::vector<std::string_view> splitAtBlanks(std::string_view text)
{
    std::vector<std::string_view> words;
    text::forEachWord(text, text::WordEnd::Blank,
                      [&](text::WordSpan word) { words.push_back(text::wordText(text, word)); });
    return words;
}

namespace said_detail {

using inflection::Case;
using inflection::Role;
using inflection::Word;

/// The loose key of each word.
inline std::vector<std::string> looseWords(std::string_view text)
{
    std::vector<std::string> keys;
    for (const std::string_view word : splitAtBlanks(text))
        keys.push_back(lexicon::looseKey(word));
    return keys;
}

/// Each word of the paradigms as written, with its entries.
inline const std::unordered_map<std::string_view, std::vector<const Word*>>& entriesByText()
{
    static const auto built = [] {
        std::unordered_map<std::string_view, std::vector<const Word*>> map;
        for (const Word& w : inflection::paradigmWords())
            map[w.text].push_back(&w);
        return map;
    }();
    return built;
}

inline bool earlierRole(Role r)
{
    return r == Role::Unit || r == Role::Teen || r == Role::Tens || r == Role::Noun;
}

/// A place in the words: the keys that may stand there, or be left out when optional.
struct Slot {
    std::vector<std::string> keys;
    bool optional = false;
};

/// The keys of the paradigm words of (role, value) for which `take` holds.
inline void addKeys(Slot& slot, Role role, unsigned value,
                    const std::function<bool(const Word&)>& take)
{
    for (const Word& w : inflection::paradigmWords())
        if (w.role == role && w.value == value && take(w))
            slot.keys.push_back(lexicon::looseKey(w.text));
}

inline bool matches(const std::vector<std::string>& typed, std::size_t t,
                    const std::vector<Slot>& slots, std::size_t s)
{
    if (s == slots.size()) return t == typed.size();
    const Slot& slot = slots[s];
    if (slot.optional && matches(typed, t, slots, s + 1)) return true;
    if (t == typed.size()) return false;
    for (const std::string& key : slot.keys)
        if (key == typed[t]) return matches(typed, t + 1, slots, s + 1);
    return false;
}

/// The slots of the writer's words `said` (lower case, marks), those from `apartFrom` on
/// a round ordinal's multiplier written apart and its noun ordinal.
inline std::vector<Slot> slotsOf(const std::vector<std::string_view>& said, std::size_t apartFrom,
                                 const inflection::Form& form, Case earlier)
{
    const Case c = form.grammaticalCase;
    const auto nominative = [](Case k) { return k == Case::Nominative || k == Case::Vocative; };
    std::vector<Slot> slots;
    const Word* previous = nullptr;
    for (std::size_t i = 0; i < said.size(); ++i) {
        const bool last = i + 1 == said.size();
        const auto found = entriesByText().find(said[i]);
        if (found == entriesByText().end()) { // a joined round ordinal, as written
            slots.push_back(Slot{{lexicon::looseKey(said[i])}});
            continue;
        }
        const auto& entries = found->second;
        const Word* lex = entries.front();
        if (!last)
            for (const Word* w : entries)
                if (earlierRole(w->role)) {
                    lex = w;
                    break;
                }
        // The cases an earlier word may be in.
        const auto caseFits = [&](Case k) {
            if (i >= apartFrom) return nominative(k); // a multiplier apart stays nominative
            if (k == earlier || (nominative(k) && nominative(earlier))) return true;
            return nominative(k) && lex->role == Role::Tens;
        };
        // vienas before a noun that counts one, and apart before a round ordinal of one.
        const auto nounOrdinal = std::find_if(entries.begin(), entries.end(), [](const Word* w) {
            return w->role == Role::NounOrdinal;
        });
        if (last && form.kind == inflection::Kind::Ordinal && nounOrdinal != entries.end() &&
            (!previous ||
             (previous->role == Role::Noun &&
              ((*nounOrdinal)->value == 0 || previous->value > (*nounOrdinal)->value)))) {
            Slot one;
            one.optional = true;
            addKeys(one, Role::Unit, 1,
                    [&](const Word& w) { return nominative(w.form.grammaticalCase); });
            slots.push_back(std::move(one));
        }
        if (lex->role == Role::Noun && !lex->plural &&
            (!previous ||
             (previous->role == Role::Noun && (lex->value == 0 || previous->value > lex->value)))) {
            Slot one;
            one.optional = true;
            addKeys(one, Role::Unit, 1, [&](const Word& w) {
                return last ? w.form.grammaticalCase == c ||
                                  (nominative(c) && nominative(w.form.grammaticalCase))
                            : caseFits(w.form.grammaticalCase);
            });
            slots.push_back(std::move(one));
        }
        Slot slot;
        // An earlier word is taken in the case the earlier words are in, below.
        if (last || !earlierRole(lex->role)) slot.keys.push_back(lexicon::looseKey(said[i]));
        if (last) {
            // The last word is the writer's own.
        } else if (lex->role == Role::Noun) {
            // After 0 or 10..19 a noun stays in the genitive plural in every case.
            const bool genitivePlural = lex->plural && lex->form.grammaticalCase == Case::Genitive;
            addKeys(slot, Role::Noun, lex->value, [&](const Word& w) {
                if (genitivePlural)
                    return w.plural && w.form.grammaticalCase == Case::Genitive;
                return w.plural == lex->plural && caseFits(w.form.grammaticalCase);
            });
        } else if (earlierRole(lex->role)) {
            addKeys(slot, lex->role, lex->value,
                    [&](const Word& w) { return caseFits(w.form.grammaticalCase); });
        }
        // The writer's vienas before a noun may be left out (šimtui for vienam šimtui).
        if (!last && lex->role == Role::Unit && lex->value == 1) {
            const auto next = entriesByText().find(said[i + 1]);
            slot.optional = next != entriesByText().end() &&
                            std::any_of(next->second.begin(), next->second.end(),
                                        [](const Word* w) { return w->role == Role::Noun; });
        }
        slots.push_back(std::move(slot));
        previous = lex;
    }
    return slots;
}

} // namespace said_detail

/// Whether `text` says `digits` in `form`: the writer's words, or a variant the reader
/// takes beside them (see above), up to letter case, marks and spacing.
inline bool saidInForm(std::string_view text, std::string_view digits, const inflection::Form& form)
{
    using namespace said_detail;
    if (!inflection::hasForm(digits, form)) return false;
    const std::vector<std::string> typed = looseWords(text);
    const std::string written = inflection::integerWords(digits, form, false);
    std::vector<std::string_view> said;
    for (std::size_t at = 0; at <= written.size();) {
        const std::size_t end = std::min(written.find(' ', at), written.size());
        said.push_back(std::string_view(written).substr(at, end - at));
        at = end + 1;
    }
    // An ordinal's earlier words all in the nominative or all in its case.
    const auto sayable = [&](const std::vector<std::string_view>& words, std::size_t apartFrom) {
        if (matches(typed, 0, slotsOf(words, apartFrom, form, form.grammaticalCase), 0))
            return true;
        return form.kind == inflection::Kind::Ordinal &&
               matches(typed, 0, slotsOf(words, apartFrom, form, Case::Nominative), 0);
    };
    // A round ordinal that the writer writes with its multiplier apart (keturiasdešimt
    // šeši tūkstantasis): the words after the last scale word, or the one before šimtasis.
    std::size_t apartFrom = said.size();
    if (const auto found = entriesByText().find(said.back());
        form.kind == inflection::Kind::Ordinal && found != entriesByText().end()) {
        const auto ordinal =
            std::find_if(found->second.begin(), found->second.end(),
                         [](const Word* w) { return w->role == Role::NounOrdinal; });
        if (ordinal != found->second.end()) {
            apartFrom = said.size() - 1;
            const auto scaleWord = [](std::string_view word) {
                const auto e = entriesByText().find(word);
                return e != entriesByText().end() &&
                       std::any_of(e->second.begin(), e->second.end(), [](const Word* w) {
                           return w->role == Role::Noun && w->value != 0;
                       });
            };
            // šimtasis has a one-word multiplier.
            const std::size_t most = (*ordinal)->value == 0 ? 1 : said.size();
            while (apartFrom > 0 && said.size() - 1 - apartFrom < most &&
                   !scaleWord(said[apartFrom - 1]))
                --apartFrom;
        }
    }
    if (sayable(said, apartFrom)) return true;
    // A joined round ordinal with its multiplier apart.
    const std::string_view last = said.back();
    if (entriesByText().contains(last)) return false;
    for (const inflection::Combining& prefix : inflection::combiningForms()) {
        if (!last.starts_with(prefix.text) ||
            !entriesByText().contains(last.substr(prefix.text.size())))
            continue;
        const std::string multiplier =
            inflection::integerWords(std::to_string(prefix.multiplier), inflection::Form{}, false);
        std::vector<std::string_view> apart(said.begin(), said.end() - 1);
        const std::size_t from = apart.size();
        for (std::size_t at = 0; at <= multiplier.size();) {
            const std::size_t end = std::min(multiplier.find(' ', at), multiplier.size());
            apart.push_back(std::string_view(multiplier).substr(at, end - at));
            at = end + 1;
        }
        apart.push_back(last.substr(prefix.text.size()));
        if (sayable(apart, from)) return true;
    }
    return false;
}

} // namespace dervolis::test

// SPDX-License-Identifier: MIT
#include "inflection/integer.h"

#include "convert/piece.h"
#include "inflection/paradigms.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace dervolis::inflection {
namespace detail {
namespace {

// ---- Pieces ------------------------------------------------------------------
//
// The words are written as the nominative writer of convert/ writes them: a group of
// three digits at a time, from pieces built once per form, each in a slot of fixed
// size that is copied whole (a copy of constant size is two or four vector moves,
// where a copy of a measured size is a call) and then advanced over by the piece's
// own size. The slot is larger than the nominative's, since declined words are longer
// (" aštuoniasdešimt aštuntuosiuose").

using convert::put;
using Piece = convert::SlotPiece<64>;
constexpr std::size_t kPieceRoom = Piece::kRoom;
constexpr std::size_t kSlack = sizeof(Piece);

Piece makePiece(std::string_view text)
{
    return convert::makePiece<Piece>(text);
}

// The Lithuanian letters outside ASCII, lower case and capital, as UTF-8.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLetters = {{
    {"ą", "Ą"},
    {"č", "Č"},
    {"ę", "Ę"},
    {"ė", "Ė"},
    {"į", "Į"},
    {"š", "Š"},
    {"ų", "Ų"},
    {"ū", "Ū"},
    {"ž", "Ž"},
}};

std::string capitalised(std::string_view text)
{
    std::string out(text);
    if (out.empty()) return out;
    if (out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
        return out;
    }
    for (const auto& [lower, upper] : kLetters)
        if (out.starts_with(lower)) return std::string(upper) + out.substr(lower.size());
    return out;
}

/// The words as written after others, " word word", or as the first words of a number,
/// "Word word".
std::string spaced(std::string_view words, bool first)
{
    return first ? capitalised(words) : " " + std::string(words);
}

std::string joinWords(std::string_view a, std::string_view b)
{
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    return std::string(a) + ' ' + std::string(b);
}

// ---- The tables of a form ----------------------------------------------------

// The pieces of a group's last two digits: a masculine cardinal (kMasculine), a
// feminine one (kMasculine + 1), a plural-only numeral (kPluralOnly + gender).
constexpr std::size_t kMasculine = 0;
constexpr std::size_t kPluralOnly = 2;
constexpr std::size_t kVariants = 4;

// The scale word's form after a group: as Agreement, and kNone after a group of 000.
constexpr std::size_t kNone = 3;

constexpr std::array<std::uint8_t, 100> kScaleForm = [] {
    std::array<std::uint8_t, 100> forms{};
    for (unsigned v = 0; v < 100; ++v)
        forms[v] = static_cast<std::uint8_t>(agreementAfter(v));
    return forms;
}();

/// The cardinal words of a group's last two digits in a case: tens decline only when no
/// unit follows them. `variant`: masculine or feminine cardinal, or plural-only.
std::string lastTwoWords(unsigned v, Case c, std::size_t variant)
{
    const unsigned t = v / 10, u = v % 10;
    if (t == 1) return std::string(v == 10 ? tensWord(10, c) : teenWord(v, c));
    const auto gender = static_cast<Gender>(variant % 2);
    std::string_view unit;
    if (u) unit = variant >= kPluralOnly ? pluralOnlyWord(u, gender, c) : unitWord(u, gender, c);
    if (t == 0) return std::string(unit);
    if (u == 0) return std::string(tensWord(10 * t, c));
    return joinWords(tensWord(10 * t, Case::Nominative), unit);
}

/// The words of h hundreds in a case: "vieno šimto", "dviem šimtams"; "" for 0. `bareOne`:
/// one hundred without vienas, "šimtas".
std::string hundredsWords(unsigned h, Case c, bool bareOne)
{
    if (h == 0) return {};
    if (h == 1 && bareOne) return std::string(nounWord(0, false, c));
    return joinWords(unitWord(h, Gender::Masculine, c), nounWord(0, h > 1, c));
}

/// The pieces of the cardinal words in one case.
struct CaseTexts {
    std::array<Piece, 10> hundreds;      // " du šimtai"; empty for 0
    std::array<Piece, 10> hundredsFirst; // "Du šimtai"
    // [variant][last two digits]: " dvidešimt vienas"; empty for 00.
    std::array<std::array<Piece, 100>, kVariants> lastTwo;
    // [variant][last two digits]: "Dvidešimt vienas"; "Nulis" (in the case) for 00.
    std::array<std::array<Piece, 100>, kVariants> lastTwoFirst;
    // [scale][Agreement or kNone]: " tūkstančiui", " tūkstančiams", " tūkstančių", "".
    std::array<std::array<Piece, 4>, kLastScale + 1> scale;
    std::array<Piece, 10> collectiveFirst; // [1..9]: "Dvejetas"
    std::size_t groupRoom = 0;             // the most that one group's pieces advance
};

std::size_t longest(std::span<const Piece> pieces)
{
    std::size_t most = 0;
    for (const Piece& p : pieces)
        most = std::max(most, p.size());
    return most;
}

std::unique_ptr<const CaseTexts> makeCaseTexts(Case c, bool bareHundred = false)
{
    auto t = std::make_unique<CaseTexts>();
    for (unsigned h = 0; h < 10; ++h) {
        const std::string words = hundredsWords(h, c, bareHundred);
        t->hundreds[h] = makePiece(h ? spaced(words, false) : "");
        t->hundredsFirst[h] = makePiece(spaced(words, true));
    }
    for (std::size_t variant = 0; variant < kVariants; ++variant)
        for (unsigned v = 0; v < 100; ++v) {
            const std::string words = lastTwoWords(v, c, variant);
            t->lastTwo[variant][v] = makePiece(v ? spaced(words, false) : "");
            t->lastTwoFirst[variant][v] = makePiece(
                spaced(v ? std::string_view(words) : unitWord(0, Gender::Masculine, c), true));
        }
    for (unsigned k = 1; k <= kLastScale; ++k) {
        t->scale[k][static_cast<std::size_t>(Agreement::Singular)] =
            makePiece(spaced(nounWord(k, false, c), false));
        t->scale[k][static_cast<std::size_t>(Agreement::Plural)] =
            makePiece(spaced(nounWord(k, true, c), false));
        t->scale[k][static_cast<std::size_t>(Agreement::GenitivePlural)] =
            makePiece(spaced(nounWord(k, true, Case::Genitive), false));
    }
    for (unsigned v = 1; v < 10; ++v)
        t->collectiveFirst[v] = makePiece(spaced(collectiveWord(v, c), true));
    std::size_t lastTwoMost = 0;
    for (const auto& variant : t->lastTwo)
        lastTwoMost = std::max(lastTwoMost, longest(variant));
    std::size_t scaleMost = 0;
    for (const auto& forms : t->scale)
        scaleMost = std::max(scaleMost, longest(forms));
    t->groupRoom = longest(t->hundreds) + lastTwoMost + scaleMost;
    return t;
}

/// The pieces of an ordinal's words before its last group that is not 000, and of a
/// multiplier written apart: nominative cardinals, but one hundred and one thousand are
/// said without vienas, as in every ordinal and denominator ("tūkstantis devyni šimtai
/// devyniasdešimtasis", "šimtas pirmas"); one million and above keep it, as the cardinal.
struct CountingTexts {
    std::unique_ptr<const CaseTexts> cardinal; // the nominative, " šimtas" for one hundred
    Piece thousand;                            // " tūkstantis"
    Piece thousandFirst;                       // "Tūkstantis"
};

std::unique_ptr<const CountingTexts> makeCountingTexts()
{
    auto c = std::make_unique<CountingTexts>();
    c->cardinal = makeCaseTexts(Case::Nominative, true);
    c->thousand = makePiece(spaced(nounWord(1, false, Case::Nominative), false));
    c->thousandFirst = makePiece(spaced(nounWord(1, false, Case::Nominative), true));
    return c;
}

/// The pieces of the ordinal words in one form.
struct OrdinalTexts {
    std::array<Piece, 100> lastTwo;              // " dvidešimt šeštasis"; empty for 00
    std::array<Piece, 100> lastTwoFirst;         // "Dvidešimt šeštasis"
    std::array<Piece, 10> hundreds;              // round hundreds: " šimtasis", " dušimtasis"
    std::array<Piece, 10> hundredsFirst;         // "Šimtasis", "Dušimtasis"
    std::array<Piece, kLastScale + 1> noun;      // " tūkstantasis"
    std::array<Piece, kLastScale + 1> nounFirst; // "Tūkstantasis"
    std::array<Piece, kLastScale + 1> nounBare;  // "tūkstantasis", after a combining form
};

std::string ordinalLastTwo(unsigned v, const Form& form)
{
    const unsigned t = v / 10, u = v % 10;
    if (t >= 2 && u) return joinWords(tensWord(10 * t, Case::Nominative), ordinalWord(u, form));
    return std::string(ordinalWord(v, form));
}

std::unique_ptr<const OrdinalTexts> makeOrdinalTexts(const Form& form)
{
    auto o = std::make_unique<OrdinalTexts>();
    for (unsigned v = 1; v < 100; ++v) {
        const std::string words = ordinalLastTwo(v, form);
        o->lastTwo[v] = makePiece(spaced(words, false));
        o->lastTwoFirst[v] = makePiece(spaced(words, true));
    }
    const std::string_view hundredth = nounOrdinalWord(0, form);
    for (unsigned h = 1; h < 10; ++h) {
        const std::string words = std::string(*combiningForm(h)) + std::string(hundredth);
        o->hundreds[h] = makePiece(spaced(words, false));
        o->hundredsFirst[h] = makePiece(spaced(words, true));
    }
    for (unsigned k = 0; k <= kLastScale; ++k) {
        const std::string_view word = nounOrdinalWord(k, form);
        o->noun[k] = makePiece(spaced(word, false));
        o->nounFirst[k] = makePiece(spaced(word, true));
        o->nounBare[k] = makePiece(word);
    }
    return o;
}

/// The multipliers joined before a noun ordinal: " du", "Du"; empty where none is joined.
struct CombiningTexts {
    std::array<Piece, 101> later;
    std::array<Piece, 101> first;
    std::array<bool, 101> joined{};
};

std::unique_ptr<const CombiningTexts> makeCombiningTexts()
{
    auto c = std::make_unique<CombiningTexts>();
    for (const Combining& form : combiningForms()) {
        c->later[form.multiplier] = makePiece(form.text.empty() ? "" : spaced(form.text, false));
        c->first[form.multiplier] = makePiece(spaced(form.text, true));
        c->joined[form.multiplier] = true;
    }
    return c;
}

// The tables are built on first use, one case or one ordinal form at a time.
constexpr std::size_t kOrdinalForms = 2 * 2 * 2 * kCaseCount;

std::size_t ordinalIndex(const Form& form)
{
    return ((static_cast<std::size_t>(form.gender) * 2 + form.definite) * 2 + form.plural) *
               kCaseCount +
           static_cast<std::size_t>(form.grammaticalCase);
}

// Once built, a table is found by one atomic load, without the call to call_once.
const CaseTexts& caseTexts(Case c)
{
    static std::array<std::once_flag, kCaseCount> once;
    static std::array<std::unique_ptr<const CaseTexts>, kCaseCount> texts;
    static std::array<std::atomic<const CaseTexts*>, kCaseCount> built{};
    const auto i = static_cast<std::size_t>(c);
    if (const CaseTexts* t = built[i].load(std::memory_order_acquire)) return *t;
    std::call_once(once[i], [&] {
        texts[i] = makeCaseTexts(c);
        built[i].store(texts[i].get(), std::memory_order_release);
    });
    return *texts[i];
}

const OrdinalTexts& ordinalTexts(const Form& form)
{
    static std::array<std::once_flag, kOrdinalForms> once;
    static std::array<std::unique_ptr<const OrdinalTexts>, kOrdinalForms> texts;
    static std::array<std::atomic<const OrdinalTexts*>, kOrdinalForms> built{};
    const std::size_t i = ordinalIndex(form);
    if (const OrdinalTexts* t = built[i].load(std::memory_order_acquire)) return *t;
    std::call_once(once[i], [&] {
        texts[i] = makeOrdinalTexts(form);
        built[i].store(texts[i].get(), std::memory_order_release);
    });
    return *texts[i];
}

const CountingTexts& countingTexts()
{
    static const std::unique_ptr<const CountingTexts> texts = makeCountingTexts();
    return *texts;
}

const CombiningTexts& combiningTexts()
{
    static const std::unique_ptr<const CombiningTexts> texts = makeCombiningTexts();
    return *texts;
}

// ---- Writing -----------------------------------------------------------------

[[gnu::always_inline]] inline unsigned digit(char c)
{
    return static_cast<unsigned>(static_cast<unsigned char>(c) - unsigned{'0'});
}

/// The digits of a number read a group of three at a time, the first group padded.
struct Groups {
    std::string_view digits;
    std::size_t count;
    std::size_t pad;

    explicit Groups(std::string_view d)
        : digits(d), count((d.size() + 2) / 3), pad(count * 3 - d.size())
    {
    }
    /// Group i (0 the first, on the left) as hundreds and last two digits.
    [[gnu::always_inline]] void at(std::size_t i, unsigned& h, unsigned& lastTwo) const
    {
        if (i == 0 && pad) {
            h = 0;
            lastTwo = pad == 1 ? digit(digits[0]) * 10 + digit(digits[1]) : digit(digits[0]);
            return;
        }
        const char* p = digits.data() + (i * 3 - pad);
        h = digit(p[0]);
        lastTwo = digit(p[1]) * 10 + digit(p[2]);
    }
};

/// Writes groups [0, end) as cardinals of `t` (inner groups masculine), each group's scale
/// word before the next; `lastVariant` for the units of group end - 1 when it is the last
/// group of the number. Returns the end, and where the last group's last two digits begin.
[[gnu::always_inline]] inline char* writeGroups(char* out, const Groups& g, std::size_t end,
                                                const CaseTexts& t, std::size_t lastVariant)
{
    unsigned h = 0, lastTwo = 0;
    g.at(0, h, lastTwo);
    out = put(out, t.hundredsFirst[h]);
    bool first = h == 0;
    char* lastTwoAt = out;
    out = put(out, (first ? t.lastTwoFirst : t.lastTwo)[kMasculine][lastTwo]);
    bool zeroGroup = h == 0 && lastTwo == 0;
    for (std::size_t i = 1; i < end; ++i) {
        out = put(out, t.scale[g.count - i][zeroGroup ? kNone : kScaleForm[lastTwo]]);
        g.at(i, h, lastTwo);
        out = put(out, t.hundreds[h]);
        lastTwoAt = out;
        first = false;
        out = put(out, t.lastTwo[kMasculine][lastTwo]);
        zeroGroup = h == 0 && lastTwo == 0;
    }
    if (lastVariant != kMasculine && end == g.count)
        out = put(lastTwoAt, (first ? t.lastTwoFirst : t.lastTwo)[lastVariant][lastTwo]);
    return out;
}

bool joinedMultiplier(unsigned v)
{
    return v <= 100 && combiningTexts().joined[v];
}

/// Writes an ordinal: the words before its last group that is not 000 as nominative
/// cardinals (CountingTexts), then that group as the ordinal.
char* writeOrdinal(char* out, const Groups& g, const Form& form)
{
    const CountingTexts& counting = countingTexts();
    const CaseTexts& nominative = *counting.cardinal;
    const OrdinalTexts& o = ordinalTexts(form);
    std::size_t last = g.count - 1; // the last group that is not 000
    unsigned h = 0, lastTwo = 0;
    for (;; --last) {
        g.at(last, h, lastTwo);
        if (h || lastTwo || last == 0) break;
    }
    const bool first = last == 0;
    if (last > 0) {
        unsigned ph = 0, pLastTwo = 0;
        g.at(last - 1, ph, pLastTwo);
        // One thousand before the last group: "tūkstantis", its vienas left out.
        const bool bareThousand = g.count - last == 1 && ph == 0 && pLastTwo == 1;
        const std::size_t cardinalEnd = bareThousand ? last - 1 : last;
        if (cardinalEnd > 0) {
            out = writeGroups(out, g, cardinalEnd, nominative, kMasculine);
            g.at(cardinalEnd - 1, ph, pLastTwo);
            const bool zeroGroup = ph == 0 && pLastTwo == 0;
            out = put(
                out,
                nominative.scale[g.count - cardinalEnd][zeroGroup ? kNone : kScaleForm[pLastTwo]]);
        }
        if (bareThousand)
            out = put(out, cardinalEnd == 0 ? counting.thousandFirst : counting.thousand);
    }
    const std::size_t k = g.count - 1 - last;
    if (k == 0) {
        if (lastTwo == 0) return put(out, (first ? o.hundredsFirst : o.hundreds)[h]);
        out = put(out, (first ? nominative.hundredsFirst : nominative.hundreds)[h]);
        return put(out, (first && h == 0 ? o.lastTwoFirst : o.lastTwo)[lastTwo]);
    }
    const unsigned v = h * 100 + lastTwo;
    if (v == 1) return put(out, (first ? o.nounFirst : o.noun)[k]);
    if (joinedMultiplier(v)) {
        const CombiningTexts& c = combiningTexts();
        out = put(out, (first ? c.first : c.later)[v]);
        return put(out, o.nounBare[k]);
    }
    out = put(out, (first ? nominative.hundredsFirst : nominative.hundreds)[h]);
    out = put(
        out, (first && h == 0 ? nominative.lastTwoFirst : nominative.lastTwo)[kMasculine][lastTwo]);
    return put(out, o.noun[k]);
}

/// The pieces of a cardinal or plural-only numeral's last two digits.
std::size_t variantOf(const Form& form)
{
    return (form.kind == Kind::PluralOnly ? kPluralOnly : kMasculine) +
           static_cast<std::size_t>(form.gender);
}

/// Writes the words with a capital initial.
char* writeAny(char* out, std::string_view digits, const Form& form)
{
    const Groups g(digits);
    switch (form.kind) {
    case Kind::Ordinal:
        return writeOrdinal(out, g, form);
    case Kind::Collective:
        return put(out, caseTexts(form.grammaticalCase).collectiveFirst[digit(digits[0])]);
    case Kind::Cardinal:
    case Kind::PluralOnly:
        break;
    }
    return writeGroups(out, g, g.count, caseTexts(form.grammaticalCase), variantOf(form));
}

// Gives `words` a buffer of `room` bytes more, lets `write` fill it and keeps as many
// bytes as it returns. Without resize_and_overwrite (C++23) the buffer is cleared first.
template <typename Write> void overwrite(std::string& words, std::size_t room, Write write)
{
    const std::size_t kept = words.size();
#if defined(__cpp_lib_string_resize_and_overwrite)
    words.resize_and_overwrite(kept + room, [&](char* buffer, std::size_t) {
        return static_cast<std::size_t>(write(buffer + kept) - buffer);
    });
#else
    words.resize(kept + room);
    words.resize(static_cast<std::size_t>(write(words.data() + kept) - words.data()));
#endif
}

} // namespace
} // namespace detail

using namespace detail;

FormProblem missingForm(std::string_view digits, const Form& form)
{
    if (const FormProblem problem = formProblem(form); problem != FormProblem::None) return problem;
    if (form.kind == Kind::Ordinal && digits == "0") return FormProblem::ZeroOrdinal;
    if (form.kind == Kind::Collective && (digits.size() != 1 || digits[0] == '0'))
        return FormProblem::CollectiveRange;
    return FormProblem::None;
}

std::size_t integerRoom(std::size_t digitCount, const Form& form)
{
    // An ordinal's groups are nominative but for its last, which takes three pieces.
    const Case c = form.kind == Kind::Ordinal ? Case::Nominative : form.grammaticalCase;
    return (digitCount + 2) / 3 * caseTexts(c).groupRoom + 3 * kPieceRoom + kSlack;
}

char* writeInteger(char* out, std::string_view digits, const Form& form, bool capital)
{
    char* end = writeAny(out, digits, form);
    if (!capital) lowercaseInitial(out);
    return end;
}

std::string integerWords(std::string_view digits, const Form& form, bool capital)
{
    if (digits.size() <= 3) {
        // One group is written on the stack and copied, so that short words take the
        // string's own buffer, unallocated.
        std::array<char, 4 * sizeof(Piece) + kSlack> buffer;
        const char* end = writeInteger(buffer.data(), digits, form, capital);
        return std::string(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }
    std::string words;
    if (form.kind == Kind::Ordinal) {
        overwrite(words, integerRoom(digits.size(), form),
                  [&](char* at) { return writeInteger(at, digits, form, capital); });
        return words;
    }
    // A cardinal or plural-only numeral: its tables are looked up once.
    const CaseTexts& t = caseTexts(form.grammaticalCase);
    const Groups g(digits);
    overwrite(words, g.count * t.groupRoom + kSlack, [&](char* at) {
        char* end = writeGroups(at, g, g.count, t, variantOf(form));
        if (!capital) lowercaseInitial(at);
        return end;
    });
    return words;
}

bool hasForm(std::string_view digits, const Form& form)
{
    switch (form.kind) {
    case Kind::Ordinal:
        return digits != "0";
    case Kind::Collective:
        return digits.size() == 1 && digits[0] != '0' && !form.definite && !form.plural &&
               form.gender == Gender::Masculine;
    case Kind::Cardinal:
    case Kind::PluralOnly:
        break;
    }
    return !form.definite && !form.plural;
}

std::string fractionWords(std::string_view digits, Case grammaticalCase, bool capital)
{
    std::string words;
    overwrite(words, fractionRoom(digits.size()),
              [&](char* at) { return writeFraction(at, digits, grammaticalCase, capital); });
    return words;
}

Form denominatorForm(std::string_view digits, Case grammaticalCase)
{
    const std::size_t n = digits.size();
    const unsigned lastTwo = digit(digits[n - 1]) + (n >= 2 ? 10 * digit(digits[n - 2]) : 0);
    Form form{grammaticalCase, Gender::Feminine, Kind::Ordinal, true, true};
    switch (agreementAfter(lastTwo)) {
    case Agreement::Singular:
        form.plural = false;
        break;
    case Agreement::Plural:
        break;
    case Agreement::GenitivePlural:
        form.grammaticalCase = Case::Genitive;
        break;
    }
    return form;
}

std::size_t fractionRoom(std::size_t places)
{
    return integerRoom(places, {}) + 2 * kPieceRoom + kSlack;
}

char* writeFraction(char* out, std::string_view digits, Case grammaticalCase, bool capital)
{
    const std::size_t places = digits.size();
    std::string_view numerator = digits.substr(std::min(digits.find_first_not_of('0'), places - 1));
    out = writeInteger(out, numerator,
                       {grammaticalCase, Gender::Feminine, Kind::Cardinal, false, false}, capital);
    const OrdinalTexts& o = ordinalTexts(denominatorForm(numerator, grammaticalCase));
    if (places == 1) return put(out, o.lastTwo[10]);
    if (places == 2) return put(out, o.hundreds[1]);
    const std::size_t k = places / 3;
    if (places % 3 == 0) return put(out, o.noun[k]);
    out = put(out, combiningTexts().later[places % 3 == 1 ? 10 : 100]);
    return put(out, o.nounBare[k]);
}

std::string decimalWords(std::string_view integer, std::string_view fraction, Case grammaticalCase,
                         bool capital)
{
    const Form cardinal{grammaticalCase, Gender::Masculine, Kind::Cardinal, false, false};
    const std::size_t n = integer.size();
    const unsigned lastTwo = digit(integer[n - 1]) + (n >= 2 ? 10 * digit(integer[n - 2]) : 0);
    const Agreement agreement = agreementAfter(lastTwo);
    const std::string_view whole =
        wholeWord(agreement != Agreement::Singular,
                  agreement == Agreement::GenitivePlural ? Case::Genitive : grammaticalCase);
    std::string words;
    overwrite(words, integerRoom(n, cardinal) + whole.size() + 2 + fractionRoom(fraction.size()),
              [&](char* at) {
                  char* out = writeInteger(at, integer, cardinal, capital);
                  *out++ = ' ';
                  out = std::copy(whole.begin(), whole.end(), out);
                  *out++ = ' ';
                  return writeFraction(out, fraction, grammaticalCase, false);
              });
    return words;
}

std::string commonFractionWords(std::string_view numerator, std::string_view denominator,
                                Case grammaticalCase, bool capital)
{
    const Form cardinal{grammaticalCase, Gender::Feminine, Kind::Cardinal, false, false};
    const Form ordinal = denominatorForm(numerator, grammaticalCase);
    std::string words;
    overwrite(words,
              integerRoom(numerator.size(), cardinal) + 1 +
                  integerRoom(denominator.size(), ordinal),
              [&](char* at) {
                  char* out = writeInteger(at, numerator, cardinal, capital);
                  *out++ = ' ';
                  return writeInteger(out, denominator, ordinal, false);
              });
    return words;
}

void lowercaseInitial(char* text)
{
    if (text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
        return;
    }
    for (const auto& [lower, upper] : kLetters)
        if (std::memcmp(text, upper.data(), upper.size()) == 0) {
            std::memcpy(text, lower.data(), lower.size());
            return;
        }
}

} // namespace dervolis::inflection

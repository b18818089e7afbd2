// SPDX-License-Identifier: MIT
#include "inflection/reading.h"

#include "convert/word_parser.h"
#include "inflection/vocabulary.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dervolis::inflection {
namespace detail {
namespace {

// The cases a word is written in, for a message; before the last word, only those it
// may have there, if it has any.
std::array<bool, kCaseCount> casesSeen(Entries entries, bool last)
{
    std::array<bool, kCaseCount> seen{};
    for (const Word* w : entries)
        if (last || countsBeforeLast(w))
            seen[static_cast<std::size_t>(w->form.grammaticalCase)] = true;
    if (std::none_of(seen.begin(), seen.end(), [](bool s) { return s; }))
        for (const Word* w : entries)
            seen[static_cast<std::size_t>(w->form.grammaticalCase)] = true;
    seen[static_cast<std::size_t>(Case::Vocative)] = false; // it is the nominative anyway
    return seen;
}

// The cases seen as bits, for a message: "dative or instrumental".
std::uint8_t caseBits(const std::array<bool, kCaseCount>& seen)
{
    std::uint8_t bits = 0;
    for (std::size_t c = 0; c < kCaseCount; ++c)
        if (seen[c]) bits = static_cast<std::uint8_t>(bits | 1u << c);
    return bits;
}

// The case bits of the readings of a word, a vocative as its nominative; only the readings
// that may stand before the last word, if any may.
CaseBits casesOf(Entries entries)
{
    CaseBits cases = 0;
    for (const Word* w : entries)
        if (countsBeforeLast(w)) cases |= caseBit(w->form.grammaticalCase);
    if (!cases)
        for (const Word* w : entries)
            cases |= caseBit(w->form.grammaticalCase);
    if (cases & caseBit(Case::Vocative))
        cases =
            static_cast<CaseBits>((cases & ~caseBit(Case::Vocative)) | caseBit(Case::Nominative));
    return cases;
}

// The cases in which the forms still open may have their earlier words, a vocative as its
// nominative.
CaseBits casesBefore(FormSet forms)
{
    CaseBits cases = 0;
    for (const Case c : kCases)
        if (!(forms & masks().beforeInCase[static_cast<std::size_t>(c)]).none())
            cases |= caseBit(c == Case::Vocative ? Case::Nominative : c);
    return cases;
}

// The forms of a noun that the words before it call for, in the cases given: "tūkstančiams"
// or "tūkstančiais". The genitive plural is one word in every case.
std::vector<std::string_view> wantedNoun(unsigned scale, Agreement agreement, CaseBits cases)
{
    std::vector<std::string_view> words;
    for (const Case c : kCases) {
        if (!(cases & caseBit(c))) continue;
        const std::string_view w = agreement == Agreement::GenitivePlural
                                       ? nounWord(scale, true, Case::Genitive)
                                       : nounWord(scale, agreement == Agreement::Plural, c);
        if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    }
    return words;
}

// The scale of a noun's reading: 0 for šimtas, k for scale word k.
unsigned scaleOf(Entries entries)
{
    for (const Word* w : entries)
        if (isNoun(w)) return w->value;
    return entries.front()->value;
}

// The words of the text from the right, each looked up and its forms checked against the
// word on its right, given to convert/'s strict reader as the nominative words they stand
// for: the digits are built in the same pass. A word that names nothing or whose forms
// disagree ends the walk, and the reader is given no word for it.
class FormsWalk {
public:
    // The walk checks each hundreds or scale word against the word before it, in its case.
    static constexpr bool kChecksItsForms = true;

    explicit FormsWalk(std::string_view text)
        : text_(text), forms_(masks().all), vocabulary_(vocabulary()),
          sets_(vocabulary_.sets().sets())
    {
        while (begin_ < text.size() && text::isBlankByte(text[begin_]))
            ++begin_;
        end_ = text.size();
        if (!text.empty())
            std::memcpy(head_.data() + kHead, text.data(), std::min(text.size(), kHead));
    }

    // The reader's side.
    bool wordsRemain() const { return end_ > begin_ || joined_; }
    [[gnu::always_inline]] const lexicon::Meaning* next()
    {
        if (joined_) { // the multiplier of a joined round ordinal, after its noun ordinal
            joined_ = false;
            return multiplier_;
        }
        text::WordSpan span;
        const LookedUp found = takeWord(span);
        if (!found.known) {
            failed_ = true;
            reading_.refusal = convert::Refusal::NotANumberWord;
            reading_.word = {span.begin, span.end};
            return nullptr;
        }
        if (!agrees(found, span)) {
            failed_ = true;
            return nullptr;
        }
        if (found.prefix) {
            joined_ = true;
            multiplier_ = found.prefix->looked;
        }
        right_ = found;
        rightSpan_ = span;
        ++count_;
        return found.known->nominative();
    }
    // A refusal of the digits is read again from the nominative words, which have places.
    std::string_view text(convert::Span) const { return {}; }
    convert::Span lastWord() const { return {}; }
    convert::Span wordAfter(convert::Span) const { return {}; }
    convert::Span toEnd(std::size_t) const { return {}; }

    /// Checks the words the digits did not take, that a noun at the front counts one, and
    /// that an ordinal's earlier words are all in the nominative or all in its case.
    void finish()
    {
        while (!failed_ && wordsRemain())
            next();
        if (failed_) return;
        const Known& front = *right_.known;
        if (front.noun) {
            const std::uint8_t place =
                front.agreeing[static_cast<std::size_t>(Agreement::Singular)][count_ == 1];
            FormSet agreeing = right_.sets[place].forms;
            const CaseBits nounCases = right_.sets[place].cases;
            if (rightApart_ && !(nounCases & caseBit(Case::Nominative)))
                agreeing &= ~masks().ordinal; // a round ordinal's multiplier apart is nominative
            else if (count_ > 1 && !rightApart_)
                earlierCases_ &= nounCases;
            if ((forms_ & agreeing).none()) {
                failed_ = true;
                if (rightApart_) {
                    disagreement_.kind = Disagreement::Kind::MultiplierApart;
                    disagreement_.word = {rightSpan_.begin, rightSpan_.end};
                    disagreement_.other = {lastSpan_.begin, lastSpan_.end};
                } else {
                    // A noun with no number before it counts one, in the case of the words
                    // after it.
                    const Entries entries = aboutOf(front, right_.room).entries;
                    CaseBits cases = casesOf(entries) & casesBefore(forms_);
                    if (!cases) cases = casesBefore(forms_);
                    if (!cases) cases = caseBit(Case::Nominative);
                    disagreement_.kind = Disagreement::Kind::ShouldBeAlone;
                    disagreement_.word = {rightSpan_.begin, rightSpan_.end};
                    disagreement_.wanted = wantedNoun(scaleOf(entries), Agreement::Singular, cases);
                }
                reading_.word = {rightSpan_.begin, rightSpan_.end};
                return;
            }
            forms_ &= agreeing;
        }
        if (!(earlierCases_ & caseBit(Case::Nominative))) {
            for (const Case c : kCases)
                if (!(earlierCases_ & caseBit(c)))
                    forms_ &= ~masks().ordinalInCase[static_cast<std::size_t>(c)];
            if (forms_.none()) {
                failed_ = true;
                disagreement_.kind = Disagreement::Kind::OrdinalCases;
                disagreement_.word = {lastSpan_.begin, lastSpan_.end};
                reading_.word = {lastSpan_.begin, lastSpan_.end};
            }
        }
    }

    bool failed() const { return failed_; }
    // What a failed walk gives.
    void refuse(convert::Reading& reading, Disagreement* reasons)
    {
        reading = std::move(reading_);
        if (reasons) *reasons = std::move(disagreement_);
    }
    // The span of the word given last.
    convert::Span taken() const { return {rightSpan_.begin, rightSpan_.end}; }
    FormSet forms() const { return forms_; }
    const Word* lastFront() const { return lastFront_; }

private:
    // Bit 7 of each byte of x that is a space.
    static std::uint64_t spaceBytes(std::uint64_t x)
    {
        constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
        const std::uint64_t y = x ^ (0x20 * kEachByte);
        return ~(((y & (0x7F * kEachByte)) + 0x7F * kEachByte) | y) & (0x80 * kEachByte);
    }

    // Takes the word before end_ and looks it up. Words are found from the right as
    // text::forEachWord finds them from the left: only a space ends a word, and blanks
    // at its end are not part of it. The same reads of eight bytes from the word's end
    // find the space before it and make its Key; near the text's start they read a copy
    // behind zeros, so that none reads before the text. begin_ is never blank.
    [[gnu::always_inline]] LookedUp takeWord(text::WordSpan& span)
    {
        std::size_t end = end_;
        while (text::isBlankByte(text_[end - 1]))
            --end;
        const char* const base = end >= kHead ? text_.data() + end : head_.data() + kHead + end;
        const std::uint64_t last = lexicon::loadLittle(base - 8);
        std::uint64_t lastSpaces = spaceBytes(last);
        if (end - begin_ < 8) lastSpaces |= std::uint64_t{0x80} << (8 * (7 - (end - begin_)));
        if (lastSpaces) { // most words: up to seven bytes, found in one read
            // The word's bytes lie above the highest flag, which is below byte 7.
            const int above = std::countl_zero(lastSpaces);
            const auto length = static_cast<std::size_t>(above >> 3);
            const std::size_t start = end - length;
            span = {start, end};
            end_ = start > begin_ ? start - 1 : begin_;
            const std::uint64_t chunk =
                lexicon::lowerSpelling(last) & (~std::uint64_t{0} << (64 - above));
            if (const Vocabulary::Found found = vocabulary_.find(chunk, length); found.all)
                return {found.all, nullptr, sets_};
            return folded(span);
        }
        const std::uint64_t first = lexicon::lowerSpelling(last);
        const std::uint64_t second = lexicon::loadLittle(base - 16);
        std::uint64_t secondSpaces = spaceBytes(second);
        if (end - begin_ < 16) secondSpaces |= std::uint64_t{0x80} << (8 * (15 - (end - begin_)));
        if (secondSpaces) { // most other words: up to fifteen bytes, found in two reads
            const int above = std::countl_zero(secondSpaces);
            const auto length = 8 + static_cast<std::size_t>(above >> 3);
            const std::size_t start = end - length;
            span = {start, end};
            end_ = start > begin_ ? start - 1 : begin_;
            const std::uint64_t chunk =
                above ? lexicon::lowerSpelling(second) & (~std::uint64_t{0} << (64 - above)) : 0;
            if (const Vocabulary::Found found = vocabulary_.find(first, chunk, length); found.all)
                return {found.all, nullptr, sets_};
            return folded(span);
        }
        Key key;
        key.chunk[0] = first;
        key.chunk[1] = lexicon::lowerSpelling(second);
        std::size_t length = 16;
        for (std::size_t i = 2;; ++i) {
            if (i == kKeyChunks) { // longer than any key: its start found byte by byte
                std::size_t start = end - length;
                while (start > begin_ && text_[start - 1] != ' ')
                    --start;
                span = {start, end};
                end_ = start > begin_ ? start - 1 : begin_;
                return folded(span);
            }
            const std::uint64_t chunk = lexicon::loadLittle(base - 8 * (i + 1));
            std::uint64_t spaces = spaceBytes(chunk);
            const std::size_t left = end - length - begin_; // the bytes from begin_ on
            if (left < 8) spaces |= std::uint64_t{0x80} << (8 * (7 - left)); // begin_ ends it
            if (!spaces) {
                key.chunk[i] = lexicon::lowerSpelling(chunk);
                length += 8;
                continue;
            }
            // The word's bytes lie above the highest flag.
            const int above = std::countl_zero(spaces);
            if (above) {
                key.chunk[i] = lexicon::lowerSpelling(chunk) & (~std::uint64_t{0} << (64 - above));
                length += static_cast<std::size_t>(above >> 3);
            }
            break;
        }
        key.length = length;
        const std::size_t start = end - length;
        span = {start, end};
        end_ = start > begin_ ? start - 1 : begin_;
        if (const Vocabulary::Found found = vocabulary_.find(key); found.all)
            return {found.all, nullptr, sets_};
        return folded(span);
    }

    // A word not found as typed, folded to its key and maybe narrowed by its marks.
    [[gnu::noinline]] LookedUp folded(text::WordSpan span)
    {
        // Not the room of the word on its right, which its messages may still read.
        if (!rooms_) rooms_ = std::make_unique<std::array<Narrowed, 2>>();
        Narrowed& room = (*rooms_)[right_.room == &(*rooms_)[0] ? 1 : 0];
        LookedUp found = lookUpFolded(text::wordText(text_, span), room);
        const bool narrowed = found.known && found.known->narrowed;
        found.sets = narrowed ? room.sets.sets() : sets_;
        found.room = narrowed ? &room : nullptr;
        return found;
    }

    // Narrows the forms by the text's last word, which has the number's form.
    [[gnu::noinline]] bool agreesAsLast(const LookedUp& found, text::WordSpan span)
    {
        const Known& word = *found.known;
        const FormSet& last = found.sets[word.last].forms;
        if ((forms_ & last).none()) { // cannot happen: every word has a form
            reading_.refusal = convert::Refusal::NotANumberWord;
            return false;
        }
        forms_ &= last;
        // The multiplier of a round ordinal of a scale word may be words; of šimtas,
        // one word.
        inMultiplier_ = !found.prefix && word.nounOrdinal;
        hundredMultiplier_ = inMultiplier_ && word.hundredOrdinal;
        rightApart_ = false;
        lastSpan_ = span;
        lastFront_ = aboutOf(word, found.room).front;
        return true;
    }

    // Narrows the forms by a word and its agreement with the word on its right.
    [[gnu::always_inline]] bool agrees(const LookedUp& found, text::WordSpan span)
    {
        if (!right_.known) return agreesAsLast(found, span);
        const Known& word = *found.known;
        const Allowed* sets = found.sets;
        // A round ordinal's multiplier written apart (du šimtai keturi tūkstantasis) stays
        // nominative: the words after its last scale word.
        bool apart = false;
        if (inMultiplier_) {
            if (word.noun && word.scaleFront) inMultiplier_ = false;
            apart = inMultiplier_;
            if (hundredMultiplier_) inMultiplier_ = false;
        }
        // A joined round ordinal holds its whole multiplier (šimtatūkstantasis): only a
        // larger scale word stands before it.
        if (right_.prefix && !word.scale) return standsBeforeJoined(span);
        const Known& right = *right_.known;
        const std::uint8_t place = word.before[right.unitLike][apart];
        FormSet allowed = sets[place].forms;
        if (right.noun) { // and the noun on its right agrees with it
            const std::uint8_t scale = right.value;
            const bool larger = word.countingScale > scale && scale != 0;
            const std::uint8_t agreement = right.agreeing[static_cast<std::size_t>(
                larger ? Agreement::Singular : word.counting)][count_ == 1];
            FormSet agreeing = right_.sets[agreement].forms;
            // A noun's case is checked against its multiplier; the number's last word has
            // the number's case.
            const CaseBits nounCases = right_.sets[agreement].cases;
            if (rightApart_ && !(nounCases & caseBit(Case::Nominative)))
                agreeing &= ~masks().ordinal;
            else if (count_ > 1 && !rightApart_)
                earlierCases_ &= nounCases;
            if (count_ == 1 && right.nounOrdinal)
                agreeing |= masks().ordinal; // a round ordinal: no noun to agree with
            allowed &= agreeing;
        }
        if ((forms_ & allowed).none()) return disagrees(found, span, sets[place].forms);
        forms_ &= allowed;
        // A noun's cases are those in which it agrees with its multiplier (above); a round
        // ordinal's multiplier apart is nominative anyway.
        if (!word.noun && !apart) earlierCases_ &= sets[place].cases;
        rightApart_ = apart;
        return true;
    }

    // The word read as `found`, whose own forms are `own`, cannot stand before the words
    // on its right. When it agrees with the words after the noun on its right, the noun is
    // not the form it calls for; otherwise their cases differ.
    [[gnu::noinline, gnu::cold]] bool disagrees(const LookedUp& found, text::WordSpan span,
                                                FormSet own)
    {
        const Known& right = *right_.known;
        if (!right.noun || (forms_ & own).none()) return disagree(found, span);
        const Known& word = *found.known;
        const bool larger = word.countingScale > right.value && right.value != 0;
        return nounDisagrees(found, span, larger ? Agreement::Singular : word.counting, own);
    }

    // The noun on the right of `span` is not the form that the word, read as `found`, calls
    // for in the cases it shares with the words after it (`allowed`: the word's own forms).
    [[gnu::noinline, gnu::cold]] bool nounDisagrees(const LookedUp& found, text::WordSpan span,
                                                    Agreement counting, FormSet allowed)
    {
        CaseBits cases = casesOf(aboutOf(*found.known, found.room).entries);
        if (const CaseBits shared = cases & casesBefore(forms_ & allowed)) cases = shared;
        disagreement_.kind = Disagreement::Kind::ShouldBeAfter;
        disagreement_.word = {rightSpan_.begin, rightSpan_.end};
        disagreement_.other = {span.begin, span.end};
        disagreement_.wanted =
            wantedNoun(scaleOf(aboutOf(*right_.known, right_.room).entries), counting, cases);
        reading_.word = {rightSpan_.begin, rightSpan_.end};
        return false;
    }

    [[gnu::noinline, gnu::cold]] bool standsBeforeJoined(text::WordSpan span)
    {
        disagreement_.kind = Disagreement::Kind::HoldsMultiplier;
        disagreement_.word = {span.begin, span.end};
        disagreement_.other = {rightSpan_.begin, rightSpan_.end};
        reading_.word = {span.begin, span.end};
        return false;
    }

    [[gnu::noinline, gnu::cold]] bool disagree(const LookedUp& word, text::WordSpan span)
    {
        const auto left = casesSeen(aboutOf(*word.known, word.room).entries, false);
        const auto right = casesSeen(aboutOf(*right_.known, right_.room).entries, count_ == 1);
        bool shared = false;
        for (std::size_t c = 0; c < kCaseCount; ++c)
            shared = shared || (left[c] && right[c]);
        disagreement_.word = {span.begin, span.end};
        disagreement_.cases = caseBits(left);
        if (shared && count_ > 1) {
            // The word agrees with the next one: what it disagrees with is further right.
            std::array<bool, kCaseCount> after{};
            forms_.forEach(
                [&](const Form& f) { after[static_cast<std::size_t>(f.grammaticalCase)] = true; });
            after[static_cast<std::size_t>(Case::Vocative)] = false;
            if (std::none_of(after.begin(), after.end(), [](bool a) { return a; }))
                after[static_cast<std::size_t>(Case::Nominative)] = true;
            disagreement_.kind = Disagreement::Kind::CasesDifferAfter;
            disagreement_.otherCases = caseBits(after);
        } else {
            disagreement_.kind = Disagreement::Kind::CasesDiffer;
            disagreement_.other = {rightSpan_.begin, rightSpan_.end};
            disagreement_.otherCases = caseBits(right);
        }
        reading_.word = {span.begin, span.end};
        return false;
    }

    static constexpr std::size_t kHead = 8 * kKeyChunks;

    std::string_view text_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    FormSet forms_;
    const Vocabulary& vocabulary_;
    const Allowed* sets_;                // the vocabulary's, by place
    std::array<char, 2 * kHead> head_{}; // the text's first kHead bytes, at kHead
    LookedUp right_;                     // the word taken last, on the right of the next one
    text::WordSpan rightSpan_{0, 0};
    bool rightApart_ = false;       // it is a word of a round ordinal's multiplier written apart
    text::WordSpan lastSpan_{0, 0}; // the text's last word
    const Word* lastFront_ = nullptr;
    std::size_t count_ = 0;          // the words taken
    bool inMultiplier_ = false;      // the words being read are a round ordinal's multiplier apart
    bool hundredMultiplier_ = false; // the multiplier of šimtasis, one word
    // The cases that all earlier words may be in: an ordinal's are all in the nominative
    // or all in its case, not some in each.
    CaseBits earlierCases_ = kAllCases;
    std::unique_ptr<std::array<Narrowed, 2>> rooms_; // made when a word is first narrowed
    bool joined_ = false; // the multiplier of a joined word is still to give
    const lexicon::Meaning* multiplier_ = nullptr;
    bool failed_ = false;
    convert::Reading reading_;
    Disagreement disagreement_;
};

// The refusal of digits that the walk's words give, read again from their nominative
// words for the refusal's words, which are mapped back onto the words of the text.
convert::Reading refusalOf(std::string_view text)
{
    std::string nominative;
    std::vector<std::pair<std::size_t, text::WordSpan>> origin; // nominative word → text word
    Narrowed room;
    // A hundreds or scale word is put in the form the word before it calls for, as the walk
    // checked it in its own case.
    std::optional<lexicon::Entry> left;
    const lexicon::Tables& tables = lexicon::lowered();
    text::forEachWord(text, text::WordEnd::Space, [&](text::WordSpan span) {
        const LookedUp found = lookUp(text::wordText(text, span), room);
        const auto put = [&](std::string_view w) {
            const lexicon::Meaning* meaning = lexicon::findWord(w);
            if (meaning && meaning->cardinal && (meaning->cardinal->table == lexicon::Table::T)) {
                const lexicon::Table wanted =
                    left ? convert::detail::nounFormAfter(*left) : lexicon::Table::T;
                const std::size_t k = meaning->cardinal->index;
                if (wanted == lexicon::Table::T6 && !tables.T6[k].empty()) w = tables.T6[k];
                if (wanted == lexicon::Table::T7 && !tables.T7[k].empty()) w = tables.T7[k];
                meaning = lexicon::findWord(w);
            }
            left = meaning && meaning->cardinal ? meaning->cardinal : std::nullopt;
            if (!nominative.empty()) nominative += ' ';
            origin.emplace_back(nominative.size(), span);
            nominative += w;
        };
        if (found.prefix) put(found.prefix->multiplier);
        put(aboutOf(*found.known, &room).nominativeText);
    });
    convert::Reading reading =
        convert::readWords(nominative, convert::Mode::Integer, convert::Strictness::Strict);
    const auto back = [&](convert::Span& span) {
        if (span.begin == span.end) return;
        std::size_t i = 0;
        while (i + 1 < origin.size() && origin[i + 1].first <= span.begin)
            ++i;
        span = {origin[i].second.begin, origin[i].second.end};
    };
    back(reading.word);
    back(reading.next);
    return reading;
}

// The set bits of x: a table-free count, as std::popcount calls a library function on
// processors it may not assume have the instruction.
int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// The forms of a number read, with the plural-only forms of a number not ending in a unit.
FormSet formsOf(FormSet forms, const Word* w)
{
    // A number that does not end in a unit has no plural-only numeral of its own: it is
    // written with its cardinal (dešimt metų).
    const bool endsInUnit = w->role == Role::Unit && w->value >= 1 && w->value <= 9;
    if (!endsInUnit) {
        // A plural-only form set on the way comes later, and is no cardinal.
        FormSet pluralOnly;
        (forms & masks().cardinal).forEach([&](Form f) {
            f.kind = Kind::PluralOnly;
            pluralOnly.add(f);
        });
        forms |= pluralOnly;
    }
    return forms;
}

// The forms as a list, in the order of their numbers.
void listOf(FormSet forms, std::vector<Form>& list)
{
    list.clear();
    list.reserve(static_cast<std::size_t>(bitCount(forms.bits[0]) + bitCount(forms.bits[1])));
    forms.forEach([&](const Form& f) { list.push_back(f); });
}

} // namespace
} // namespace detail

using namespace detail;

namespace {

// Reads `text` by the walk: the digits, and the forms into `forms` (none on a refusal). On
// a refusal, the word it names; with `reasons`, also why (the data of its message), which
// costs a second reading when the digits refuse.
convert::Reading readByWalk(std::string_view text, FormSet& forms, Disagreement* reasons)
{
    forms = {};
    convert::detail::Parser<convert::Strictness::Strict, FormsWalk> parser(
        std::in_place, convert::Mode::Integer, text);
    FormsWalk& walk = parser.reader();
    convert::Reading reading;
    if (!walk.wordsRemain()) {
        reading.refusal = convert::Refusal::Blank;
        return reading;
    }
    reading = parser.run();
    const convert::Span taken = walk.taken(); // the word the digits refuse when they refuse
    walk.finish();
    if (walk.failed()) {
        walk.refuse(reading, reasons);
        return reading;
    }
    if (reading.refusal != convert::Refusal::None) {
        if (reasons) {
            reading = refusalOf(text);
            if (reading.digits.empty()) return reading;
        } else {
            reading.digits.clear();
            reading.word = taken;
            return reading;
        }
    }
    forms = formsOf(walk.forms(), walk.lastFront());
    return reading;
}

} // namespace

FormsReading readIntegerForms(std::string_view text)
{
    FormsReading result;
    FormSet forms;
    result.reading = readByWalk(text, forms, &result.disagreement);
    listOf(forms, result.forms);
    return result;
}

convert::Reading readIntegerForms(std::string_view text, FormBits& forms)
{
    FormSet set;
    convert::Reading reading = readByWalk(text, set, nullptr);
    forms.bits = set.bits;
    return reading;
}

const Form& formOfBit(std::size_t n)
{
    return kFormNumbers.form[n];
}

std::vector<Form> FormBits::list() const
{
    std::vector<Form> forms;
    listOf(FormSet{bits}, forms);
    return forms;
}

bool spells(std::string_view typed, std::string_view word)
{
    return spellsWord(typed, word);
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

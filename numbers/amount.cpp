// SPDX-License-Identifier: MIT
#include "numbers/amount.h"

#include "convert/mode.h"
#include "lexicon/lexicon.h"
#include "numbers/catalogue.h"
#include "numbers/message.h"
#include "text/text.h"
#include "text/unicode.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace dervolis::numbers {
namespace detail {

// The most digits of units that words reach, and the digits of the cents.
constexpr std::size_t kMaxUnitDigits = convert::kMaxIntegerDigits;
constexpr std::size_t kCentDigits = 2;

using text::allDigits;

/// The key a noun's word is matched by: the lexicon's comparison key, with the marks of
/// ą, ę, ė, į and ž also dropped, since currency nouns use letters that number words do not.
std::string nounKey(std::string_view word)
{
    return lexicon::looseKey(word);
}

/// A word of the text: as written, and the key it is matched by.
struct Word {
    std::string_view text;
    std::string key;
    bool commaAfter = false; ///< a comma ends it or stands alone after it, as "eurai, 56 ct"
};

/// The first character of `text` from `at` on that is punctuation, or npos.
std::size_t findPunctuation(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        const Character c = characterAt(text, at);
        if (c.codePoint >= 0 && text::unicode::isPunctuation(c.codePoint)) return at;
        at += c.size;
    }
    return std::string_view::npos;
}

/// The column, counted in characters from 1, of byte `at` of `text`.
std::size_t columnOf(std::string_view text, std::size_t at)
{
    std::size_t column = 1;
    for (std::size_t i = 0; i < at; ++column)
        i += characterAt(text, i).size;
    return column;
}

/// How many digits begin `word` when a currency's short subunit noun follows them
/// without a space ("5ct"); 0 otherwise.
std::size_t digitsBeforeShortNoun(std::string_view word)
{
    std::size_t digits = 0;
    while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9')
        ++digits;
    if (digits == 0 || digits == word.size()) return 0;
    const std::string key = nounKey(word.substr(digits));
    for (const Currency& currency : currencies())
        if (!currency.subunitShort.empty() && nounKey(currency.subunitShort) == key) return digits;
    return 0;
}

/// The words of an amount: any blank ends a word, so that tabs and line breaks
/// separate words as spaces do.
std::vector<Word> splitWords(std::string_view text)
{
    std::vector<Word> words;
    text::forEachWord(text, text::WordEnd::Blank, [&](text::WordSpan span) {
        const std::string_view word = text::wordText(text, span);
        words.push_back({word, nounKey(word)});
    });
    return words;
}

/// The words [begin, end) joined by single spaces, as written.
std::string joined(const std::vector<Word>& words, std::size_t begin, std::size_t end)
{
    std::string text;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) text += ' ';
        text += words[i].text;
    }
    return text;
}

/// What a currency noun names.
enum class NounKind : std::uint8_t { Unit, Subunit, Short };

// The forms of a noun by number and case: index plural * 7 + case.
using NounFormSet = std::bitset<2 * inflection::kCaseCount>;

std::size_t formIndex(bool plural, Case grammaticalCase)
{
    return (plural ? inflection::kCaseCount : 0) + static_cast<std::size_t>(grammaticalCase);
}

/// One form of a currency noun, split into word keys.
struct NounPattern {
    std::vector<std::string> keys;
    NounKind kind;
    const Currency* currency;
    NounFormSet forms;    ///< the number and case of this form (none for a short sign)
    bool afterNominative; ///< one of the three forms that follow a nominative cardinal
};

std::vector<std::string> wordKeys(std::string_view noun)
{
    std::vector<std::string> keys;
    for (Word& word : splitWords(noun))
        keys.push_back(std::move(word.key));
    return keys;
}

/// Every form of every currency's nouns, built once.
const std::vector<NounPattern>& nounPatterns()
{
    static const std::vector<NounPattern> patterns = [] {
        std::vector<NounPattern> all;
        for (const Currency& currency : currencies()) {
            for (const NounCases* cases : {&currency.unitCases, &currency.subunitCases}) {
                const NounKind kind =
                    cases == &currency.unitCases ? NounKind::Unit : NounKind::Subunit;
                for (const bool plural : {false, true})
                    for (const Case c : inflection::kCases) {
                        const bool afterNominative =
                            c == Case::Nominative || (plural && c == Case::Genitive);
                        all.push_back({wordKeys(cases->forms[plural][static_cast<std::size_t>(c)]),
                                       kind, &currency, NounFormSet().set(formIndex(plural, c)),
                                       afterNominative});
                    }
            }
            if (!currency.subunitShort.empty())
                all.push_back(
                    {wordKeys(currency.subunitShort), NounKind::Short, &currency, {}, false});
            // The code or sign in place of the noun ("penki EUR"): it agrees with any number.
            for (const std::string_view mark : {currency.code, currency.sign})
                if (!mark.empty())
                    all.push_back(
                        {wordKeys(mark), NounKind::Unit, &currency, NounFormSet().set(), true});
        }
        return all;
    }();
    return patterns;
}

/// The currency nouns that begin at a word: the longest form that matches there, with
/// every currency it may name (the same noun can serve several: centas, erė).
struct NounMatch {
    std::size_t length = 0;
    NounKind kind = NounKind::Unit;
    std::vector<const Currency*> currencies;
    NounFormSet forms;            ///< every number and case the words can be in
    bool afterNominative = false; ///< may follow a nominative cardinal

    bool names(const Currency* currency) const
    {
        return std::find(currencies.begin(), currencies.end(), currency) != currencies.end();
    }
};

std::optional<NounMatch> matchNoun(const std::vector<Word>& words, std::size_t at)
{
    std::optional<NounMatch> best;
    for (const NounPattern& pattern : nounPatterns()) {
        const std::size_t n = pattern.keys.size();
        if (at + n > words.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < n && same; ++i)
            same = words[at + i].key == pattern.keys[i];
        if (!same || (best && n < best->length)) continue;
        if (!best || n > best->length) best = NounMatch{n, pattern.kind, {}, {}, false};
        if (!best->names(pattern.currency)) best->currencies.push_back(pattern.currency);
        best->forms |= pattern.forms;
        best->afterNominative = best->afterNominative || pattern.afterNominative;
    }
    return best;
}

/// The head word of every currency's noun in each form ("doleriai" of "JAV doleriai",
/// "svarai" of "svarai sterlingų"), by its key: the word that the forms decline.
const std::vector<std::pair<std::string, const Currency*>>& headKeys()
{
    static const std::vector<std::pair<std::string, const Currency*>> heads = [] {
        std::vector<std::pair<std::string, const Currency*>> all;
        for (const Currency& currency : currencies()) {
            const NounForms& noun = currency.unit;
            const std::vector<std::string> singular = wordKeys(noun.singular);
            const std::vector<std::string> plural = wordKeys(noun.plural);
            std::size_t head = 0;
            while (head + 1 < singular.size() && head < plural.size() &&
                   singular[head] == plural[head])
                ++head;
            for (const std::string_view form : {noun.singular, noun.plural, noun.genitivePlural}) {
                const std::vector<std::string> keys = wordKeys(form);
                if (head < keys.size()) all.emplace_back(keys[head], &currency);
            }
        }
        return all;
    }();
    return heads;
}

/// The first word in [from, to) that is the head of a currency's noun, with every
/// currency it may name (krona: three of them).
std::optional<std::pair<std::size_t, NounMatch>> nextHead(const std::vector<Word>& words,
                                                          std::size_t from, std::size_t to)
{
    for (std::size_t at = from; at < to && at < words.size(); ++at) {
        NounMatch match{1, NounKind::Unit, {}, {}, false};
        for (const auto& [key, currency] : headKeys())
            if (words[at].key == key && !match.names(currency))
                match.currencies.push_back(currency);
        if (!match.currencies.empty()) return std::pair{at, std::move(match)};
    }
    return std::nullopt;
}

/// The first currency noun at or after `from`, and where it begins.
std::optional<std::pair<std::size_t, NounMatch>> nextNoun(const std::vector<Word>& words,
                                                          std::size_t from)
{
    for (std::size_t at = from; at < words.size(); ++at) {
        if (auto match = matchNoun(words, at)) return std::pair{at, std::move(*match)};
    }
    return std::nullopt;
}

using Code = Message::Code;

[[noreturn]] void refuse(Message message)
{
    throw CodedError(std::move(message));
}

/// A refusal about `text` that names a word of it.
Message wordMessage(Code code, std::string_view text, std::string_view word)
{
    Message message = messageAbout(code, text);
    message.word = showText(word);
    return message;
}

/// Reads the words of one amount; every message quotes the whole text first.
class AmountReader {
public:
    explicit AmountReader(std::string_view text) : text_(text) {}

    AmountDigits read(Separator separator)
    {
        splitPunctuated();
        if (words_.empty()) refuse(messageAbout(Code::NoWords, text_));
        std::size_t begin = 0;
        const bool negative = words_.front().key == "minus";
        if (negative) ++begin;

        // The units and the currency's noun.
        const auto unit = nextNoun(words_, begin);
        if (!unit) {
            Message message = messageAbout(Code::NoCurrencyNamed, text_);
            message.choices = unitNouns();
            refuse(std::move(message));
        }
        const auto& [unitAt, unitNoun] = *unit;
        const std::string unitText = joined(words_, unitAt, unitAt + unitNoun.length);
        if (unitNoun.kind != NounKind::Unit)
            refuse(wordMessage(Code::NoCurrencyBefore, text_, unitText));
        if (unitAt == begin) refuse(wordMessage(Code::NoNumerator, text_, unitText));
        const Currency* const currency = unitNoun.currencies.front();
        const std::size_t unitEnd = unitAt + unitNoun.length;
        // A comma may part the units' noun from the cents, and stands nowhere else.
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (words_[i].commaAfter && (i + 1 != unitEnd || unitEnd == words_.size()))
                refuse(wordMessage(Code::CommaPlace, text_, words_[i].text));
        }
        const std::string units = readNumber(begin, unitAt);
        const CaseSet unitCases = agreeing(begin, unitAt, units, unitNoun, unitText,
                                           currency->unitCases, currency->unitGender);

        // The cents, if any, and the subunit's noun; an "ir" may join them to the units.
        std::string cents = "00";
        std::size_t centsAt = unitAt + unitNoun.length;
        if (centsAt + 1 < words_.size() && words_[centsAt].key == "ir") ++centsAt;
        if (centsAt < words_.size()) {
            const auto subunit = nextNoun(words_, centsAt);
            // A currency's head noun where the cents' noun belongs: "du eurai trys doleriai".
            if (const auto head =
                    nextHead(words_, centsAt, subunit ? subunit->first : words_.size()))
                failNamed(head->second, words_[head->first].text, currency, unitText);
            if (!subunit) {
                Message message =
                    wordMessage(Code::NoCentsNoun, text_, joined(words_, centsAt, words_.size()));
                message.next = showText(currency->subunit.genitivePlural);
                refuse(std::move(message));
            }
            const auto& [subunitAt, subunitNoun] = *subunit;
            const std::string subunitText =
                joined(words_, subunitAt, subunitAt + subunitNoun.length);
            if (subunitNoun.kind == NounKind::Unit && subunitNoun.names(currency))
                refuse(wordMessage(Code::CurrencyTwice, text_, subunitText));
            if (subunitNoun.kind == NounKind::Unit || !subunitNoun.names(currency))
                refuse(secondCurrency(subunitText, unitText));
            if (subunitAt == centsAt) refuse(wordMessage(Code::NoNumerator, text_, subunitText));
            const std::size_t after = subunitAt + subunitNoun.length;
            if (after < words_.size()) {
                const auto other = nextNoun(words_, after);
                if (other && !other->second.names(currency))
                    refuse(secondCurrency(
                        joined(words_, other->first, other->first + other->second.length),
                        unitText));
                if (const auto head = nextHead(words_, after, words_.size()))
                    failNamed(head->second, words_[head->first].text, currency, unitText);
                Message message = wordMessage(Code::CannotFollow, text_, words_[after].text);
                message.next = showText(subunitText);
                refuse(std::move(message));
            }
            cents = readCents(centsAt, subunitAt, subunitText);
            if (subunitNoun.kind != NounKind::Short) {
                const CaseSet centCases =
                    agreeing(centsAt, subunitAt, cents, subunitNoun, subunitText,
                             currency->subunitCases, currency->subunitGender);
                if ((unitCases & centCases).none()) {
                    Message message =
                        wordMessage(Code::CasesDifferBefore, text_,
                                    joined(words_, centsAt, subunitAt + subunitNoun.length));
                    message.cases = centCases;
                    message.next = showText(joined(words_, begin, unitEnd));
                    message.otherCases = unitCases;
                    refuse(std::move(message));
                }
            }
        }

        AmountDigits result;
        if (negative && (units != "0" || cents != "00")) result.digits = "-";
        result.digits += units;
        result.digits += separator == Separator::Point ? '.' : ',';
        result.digits += cents;
        result.code = currency->code;
        return result;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const
    {
        throw NumberError(quote(text_) + ": " + problem);
    }

    /// Splits the text into words as invoices write them: a full stop may end the text
    /// ("Penki eurai.", "… 56 ct.") and a comma may end a word; other punctuation is refused
    /// naming the character.
    void splitPunctuated()
    {
        std::string_view body = text_;
        while (!body.empty() && text::isBlankByte(body.back()))
            body.remove_suffix(1);
        if (body.ends_with('.')) body.remove_suffix(1);
        text::forEachWord(body, text::WordEnd::Blank, [&](text::WordSpan span) {
            const std::size_t at = span.begin;
            std::string_view word = text::wordText(body, span);
            const bool comma = word.ends_with(',');
            if (comma) word.remove_suffix(1);
            if (const std::size_t p = findPunctuation(word, 0); p != std::string_view::npos) {
                const std::size_t where = at + p;
                Message message = messageAbout(Code::NotInAmount, text_);
                message.character = namedCharacter(text_, characterAt(text_, where), where);
                message.column = columnOf(text_, where);
                refuse(std::move(message));
            }
            if (const std::size_t digits = digitsBeforeShortNoun(word); digits > 0) {
                // "5ct" as "5 ct": the cents in digits with their short noun joined on.
                words_.push_back({word.substr(0, digits), std::string(word.substr(0, digits))});
                word.remove_prefix(digits);
            }
            if (!word.empty()) {
                words_.push_back({word, nounKey(word), comma});
            } else if (!words_.empty()) { // a comma standing alone
                words_.back().commaAfter = true;
            } else {
                Message message = messageAbout(Code::CommaFirst, text_);
                message.column = columnOf(text_, at);
                refuse(std::move(message));
            }
        });
    }

    /// The currencies by their nouns: "euras, JAV doleris, …".
    static std::string unitNouns()
    {
        std::string nouns;
        for (const Currency& currency : currencies()) {
            if (!nouns.empty()) nouns += ", ";
            nouns += currency.unit.singular;
        }
        return nouns;
    }

    Message secondCurrency(std::string_view second, std::string_view first) const
    {
        Message message = wordMessage(Code::SecondCurrency, text_, second);
        message.next = showText(first);
        return message;
    }

    /// Refuses `noun`, which names a currency after the amount's `currency` (`unitText`).
    [[noreturn]] void failNamed(const NounMatch& match, std::string_view noun,
                                const Currency* currency, std::string_view unitText) const
    {
        if (match.names(currency)) refuse(wordMessage(Code::CurrencyTwice, text_, noun));
        refuse(secondCurrency(noun, unitText));
    }

    /// The digits that the words [begin, end) name; the number reader's message about
    /// them quotes the whole text instead of the piece.
    std::string readNumber(std::size_t begin, std::size_t end) const
    {
        const std::string piece = joined(words_, begin, end);
        try {
            return readIntegerWords(piece);
        } catch (const CodedError& e) {
            Message message = e.message();
            message.text = showText(text_);
            message.column = columnInPiece(message.column, begin, end);
            refuse(std::move(message));
        } catch (const NumberError& e) {
            std::string_view message = e.what();
            const std::string prefix = quote(piece) + ": ";
            if (message.starts_with(prefix)) message.remove_prefix(prefix.size());
            fail(columnInText(message, begin, end));
        }
    }

    /// A column in the words [begin, end) joined by single spaces counted in the whole text
    /// instead; 0 stays 0.
    std::size_t columnInPiece(std::size_t inPiece, std::size_t begin, std::size_t end) const
    {
        if (inPiece == 0) return 0;
        std::size_t column = 1; // of the word's first character in the piece
        for (std::size_t i = begin; i < end; ++i) {
            const std::string_view word = words_[i].text;
            const std::size_t length = columnOf(word, word.size()) - 1;
            if (inPiece < column + length)
                return columnOf(text_, static_cast<std::size_t>(word.data() - text_.data())) +
                       (inPiece - column);
            column += length + 1;
        }
        return inPiece;
    }

    /// `message` about the words [begin, end) joined by single spaces, with the column it
    /// names counted in the whole text instead.
    std::string columnInText(std::string_view message, std::size_t begin, std::size_t end) const
    {
        constexpr std::string_view kMarker = " at column ";
        const std::size_t marker = message.find(kMarker);
        if (marker == std::string_view::npos) return std::string(message);
        std::size_t digitsEnd = marker + kMarker.size();
        std::size_t inPiece = 0;
        for (; digitsEnd < message.size() && allDigits(message.substr(digitsEnd, 1)); ++digitsEnd)
            inPiece = inPiece * 10 + static_cast<std::size_t>(message[digitsEnd] - '0');
        std::size_t column = 1; // of the word's first character in the piece
        for (std::size_t i = begin; i < end; ++i) {
            const std::string_view word = words_[i].text;
            const std::size_t length = columnOf(word, word.size()) - 1;
            if (inPiece < column + length) {
                const std::size_t inText =
                    columnOf(text_, static_cast<std::size_t>(word.data() - text_.data())) +
                    (inPiece - column);
                return std::string(message.substr(0, marker + kMarker.size())) +
                       std::to_string(inText) + std::string(message.substr(digitsEnd));
            }
            column += length + 1;
        }
        return std::string(message);
    }

    /// The cases in which the number [begin, end) of `digits` and the noun after it
    /// agree. Words of the nominative are read as they always were, the noun in any of
    /// the three forms that follow a nominative cardinal; other forms must agree.
    CaseSet agreeing(std::size_t begin, std::size_t end, const std::string& digits,
                     const NounMatch& noun, std::string_view nounText, const NounCases& cases,
                     Gender gender) const
    {
        const CaseSet all = CaseSet().set();
        CaseSet numberCases = all; // cents in digits
        bool nominative = true;
        if (end - begin != 1 || !allDigits(words_[begin].text)) {
            const FormsRead read = readIntegerForms(joined(words_, begin, end));
            numberCases = cardinalCases(read.forms, gender);
            nominative = std::any_of(read.forms.begin(), read.forms.end(), [](const Form& f) {
                return f.grammaticalCase == Case::Nominative;
            });
        }
        if (nominative && noun.afterNominative) return all;
        const Agreement agreement = agreementOf(digits);
        CaseSet nounCases;
        for (const Case c : inflection::kCases) {
            const auto at = static_cast<std::size_t>(c);
            switch (agreement) {
            case Agreement::Singular:
                if (noun.forms.test(formIndex(false, c))) nounCases.set(at);
                break;
            case Agreement::NominativePlural:
                if (noun.forms.test(formIndex(true, c))) nounCases.set(at);
                break;
            case Agreement::GenitivePlural:
                if (noun.forms.test(formIndex(true, Case::Genitive))) nounCases = all;
                break;
            }
        }
        const CaseSet both = numberCases & nounCases;
        if (both.none()) {
            // The noun the writer puts after this number in its first case.
            Case first = Case::Nominative;
            while (numberCases.any() && !numberCases.test(static_cast<std::size_t>(first)))
                first = static_cast<Case>(static_cast<std::size_t>(first) + 1);
            Message message = wordMessage(
                numberCases.any() ? Code::DoesNotAgree : Code::DoesNotAgreeGender, text_, nounText);
            message.next = showText(joined(words_, begin, end));
            message.cases = numberCases;
            message.gender = gender;
            message.other = showText(cases.form(agreement, first));
            refuse(std::move(message));
        }
        return both;
    }

    /// The cents that the words [begin, end) name before the subunit's noun: words of a
    /// number below 100, or one or two digits.
    std::string readCents(std::size_t begin, std::size_t end, std::string_view noun) const
    {
        std::string digits;
        if (end - begin == 1 && allDigits(words_[begin].text)) {
            digits = words_[begin].text;
            if (digits.size() > kCentDigits)
                refuse(wordMessage(Code::CentsInDigits, text_, digits));
        } else {
            digits = readNumber(begin, end);
            if (digits.size() > kCentDigits)
                refuse(wordMessage(Code::HundredCents, text_,
                                   joined(words_, begin, end) + ' ' + std::string(noun)));
        }
        return std::string(kCentDigits - digits.size(), '0') + digits;
    }

    std::string_view text_;
    std::vector<Word> words_;
};

/// Whether the character that begins `text` is a letter of ASCII.
bool startsWithLetter(std::string_view text)
{
    return !text.empty() &&
           ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'));
}

/// The blanks that may part a currency's code or sign from the digits: a space, a tab, and
/// the spaces that group thousands.
std::size_t blankAt(std::string_view text, std::size_t at)
{
    if (at < text.size() && (text[at] == ' ' || text[at] == '\t')) return 1;
    for (const std::string_view blank : {"\u00A0", "\u202F", "\u2009"})
        if (text.substr(at, blank.size()) == blank) return blank.size();
    return 0;
}

/// A currency's code or sign written with the digits of an amount.
struct CurrencyMark {
    const Currency* currency = nullptr;
    std::string_view mark;   ///< as written: "EUR", "€"
    std::string_view number; ///< the written number without the mark and the blanks beside it
};

/// The code or sign before the digits ("€12", "EUR 12") or after them ("12 EUR", "12,50 €");
/// no currency when there is none.
CurrencyMark currencyMark(std::string_view written)
{
    std::string_view text = written;
    while (!text.empty() && text::isBlankByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && text::isBlankByte(text.back()))
        text.remove_suffix(1);
    const auto markOf = [](std::string_view candidate) {
        return candidate.empty() ? nullptr : findCurrencyMark(candidate);
    };
    // Before the digits: a sign, or three letters that are no longer word.
    for (const Currency& currency : currencies()) {
        std::string_view mark = currency.sign;
        if (mark.empty() || !text.starts_with(mark)) mark = text.substr(0, 3);
        if (mark.size() == 3 && startsWithLetter(mark) && startsWithLetter(text.substr(3)))
            continue;
        if (const Currency* found = markOf(mark); found && found == &currency) {
            std::size_t at = mark.size();
            while (const std::size_t blank = blankAt(text, at))
                at += blank;
            return {found, mark, text.substr(at)};
        }
    }
    // After the digits.
    for (const Currency& currency : currencies()) {
        std::string_view mark = currency.sign;
        if (mark.empty() || !text.ends_with(mark))
            mark = text.size() >= 3 ? text.substr(text.size() - 3) : std::string_view();
        const std::string_view before = text.substr(0, text.size() - mark.size());
        if (mark.size() == 3 && startsWithLetter(mark) && !before.empty() &&
            startsWithLetter(before.substr(before.size() - 1)))
            continue;
        if (const Currency* found = markOf(mark); found && found == &currency) {
            std::size_t end = before.size();
            while (end > 0) {
                std::size_t blank = 0;
                for (std::size_t size = 1; size <= 3 && size <= end && blank == 0; ++size)
                    if (blankAt(before, end - size) == size) blank = size;
                if (blank == 0) break;
                end -= blank;
            }
            return {found, mark, before.substr(0, end)};
        }
    }
    return {nullptr, {}, written};
}

/// readWrittenNumber() of `number`, a part of `written`: a refusal names the column in
/// `written` and quotes all of it.
WrittenNumber readNumberIn(std::string_view written, std::string_view number)
{
    if (number.data() == written.data() && number.size() == written.size())
        return readWrittenNumber(written);
    try {
        return readWrittenNumber(number);
    } catch (const WrittenNumberError& error) {
        Refusal refusal = error.refusal();
        const std::size_t before =
            columnOf(written, static_cast<std::size_t>(number.data() - written.data())) - 1;
        if (refusal.column > 0) refusal.column += before;
        if (refusal.separatorColumn > 0) refusal.separatorColumn += before;
        std::string_view shown = written;
        if (shown.ends_with('\r')) shown.remove_suffix(1);
        text::ShownText quoted = showText(shown);
        refusal.text = std::move(quoted.text);
        refusal.length = quoted.length;
        throw WrittenNumberError(std::move(refusal));
    }
}

} // namespace detail

Amount readAmount(std::string_view written, std::string_view code)
{
    using namespace detail;
    Amount amount;
    amount.currency = findCurrency(code.empty() ? std::string_view("EUR") : code);
    if (!amount.currency) {
        Message message = bareMessage(Code::UnknownCurrency);
        message.word = showText(code);
        message.choices = currencyCodes();
        refuse(std::move(message));
    }
    std::string_view shown = written;
    if (shown.ends_with('\r')) shown.remove_suffix(1);
    const CurrencyMark marked = currencyMark(written);
    if (marked.currency) {
        if (!code.empty() && marked.currency != amount.currency) {
            Message message = wordMessage(Code::OtherCurrency, shown, marked.mark);
            message.figure = marked.currency->code;
            message.second = amount.currency->code;
            refuse(std::move(message));
        }
        amount.currency = marked.currency;
    }
    const WrittenNumber number = readNumberIn(written, marked.number);
    // Zeros past the cents carry no value: 12,300 is 12,30.
    std::string_view fraction = number.fraction;
    while (fraction.size() > kCentDigits && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (fraction.size() > kCentDigits) refuse(messageAbout(Code::CentDigits, shown));
    const std::size_t firstDigit = number.integer.find_first_not_of('0');
    amount.units = firstDigit == std::string::npos ? "0" : number.integer.substr(firstDigit);
    if (amount.units.size() > kMaxUnitDigits) {
        Message message = messageAbout(Code::TooManyDigits, shown);
        message.part = Message::Part::IntegerPart;
        message.count = amount.units.size();
        message.most = kMaxUnitDigits;
        refuse(std::move(message));
    }
    amount.cents = std::string(fraction) + std::string(kCentDigits - fraction.size(), '0');
    amount.negative = number.negative && (amount.units != "0" || amount.cents != "00");
    return amount;
}

std::string amountWords(const Amount& amount, AmountOptions options)
{
    using namespace detail;
    if (!amount.currency) refuse(bareMessage(Code::AmountNeedsCurrency));
    if (amount.units.empty() || !allDigits(amount.units))
        refuse(messageAbout(Code::UnitsNotDigits, amount.units));
    if (amount.cents.size() != kCentDigits || !allDigits(amount.cents))
        refuse(messageAbout(Code::CentsNotTwoDigits, amount.cents));
    const Currency& currency = *amount.currency;

    // Minus zero is zero.
    const bool zero =
        amount.units.find_first_not_of('0') == std::string::npos && amount.cents == "00";
    const bool negative = amount.negative && !zero;
    std::string words;
    if (negative) words = options.lowercase ? "minus " : "Minus ";
    const Case inCase = options.grammaticalCase;
    words +=
        integerWords(amount.units, {currency.unitGender, options.lowercase || negative, inCase});
    words += ' ';
    words += currency.unitCases.form(agreementOf(amount.units), inCase);
    if (options.omitZeroCents && amount.cents == "00") return words;

    const std::string_view noun = currency.subunitCases.form(agreementOf(amount.cents), inCase);
    words += ' ';
    if (options.centsAsDigits) {
        words += amount.cents;
        words += ' ';
        words += currency.subunitShort.empty() ? noun : currency.subunitShort;
    } else {
        words += integerWords(amount.cents, {currency.subunitGender, true, inCase});
        words += ' ';
        words += noun;
    }
    return words;
}

std::string amountWords(std::string_view written, std::string_view code, AmountOptions options)
{
    return amountWords(readAmount(written, code), options);
}

AmountDigits readAmountWords(std::string_view text, Separator separator)
{
    return detail::AmountReader(text).read(separator);
}

} // namespace dervolis::numbers

// SPDX-License-Identifier: MIT
#include "numbers/written_number.h"

#include "numbers/catalogue.h"
#include "numbers/message.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace dervolis::numbers {
namespace detail {
namespace {

constexpr std::int32_t kNoBreakSpace = 0xA0;
constexpr std::int32_t kNarrowNoBreakSpace = 0x202F;
constexpr std::int32_t kThinSpace = 0x2009;
constexpr std::int32_t kMinusSign = 0x2212;

bool isDigit(std::int32_t c)
{
    return c >= '0' && c <= '9';
}

/// The characters that may separate groups of thousands.
bool isGroupSeparator(std::int32_t c)
{
    return c == ' ' || c == kNoBreakSpace || c == kNarrowNoBreakSpace || c == kThinSpace;
}

/// The blanks allowed around a number: the group separators and the tab (a character
/// class of written numbers, unlike text::isBlankByte, the bytes that separate words).
bool isBlankAroundNumber(std::int32_t c)
{
    return isGroupSeparator(c) || c == '\t';
}

bool isDecimalSeparator(std::int32_t c)
{
    return c == ',' || c == '.';
}

Refusal refusal(Refusal::Kind kind, std::size_t column = 0, NamedCharacter character = {},
                std::size_t separatorColumn = 0)
{
    Refusal r;
    r.kind = kind;
    r.column = column;
    r.character = std::move(character);
    r.separatorColumn = separatorColumn;
    return r;
}

/// Walks the text character by character, counting columns from 1. Bytes that are
/// not valid UTF-8 stop the reading at once with a message.
class Scanner {
public:
    Scanner(std::string_view whole, std::string_view body) : whole_(whole), body_(body) {}

    bool atEnd() const { return at_ >= body_.size(); }
    std::size_t column() const { return column_; }
    std::size_t offset() const { return at_; }

    /// The current character's code point; -1 at the end.
    std::int32_t peek() const { return atEnd() ? -1 : current().codePoint; }

    /// The code point after the current character; -1 at the end.
    std::int32_t peekNext() const
    {
        if (atEnd()) return -1;
        const std::size_t next = at_ + current().size;
        if (next >= body_.size()) return -1;
        const Character c = characterAt(body_, next);
        return c.codePoint;
    }

    void advance()
    {
        at_ += current().size;
        ++column_;
    }

    /// Refuses the text for `why`.
    [[noreturn]] void fail(Refusal why) const
    {
        ShownText shown = showText(whole_);
        why.text = std::move(shown.text);
        why.length = shown.length;
        throw WrittenNumberError(std::move(why));
    }

    /// Refuses the text for the current character.
    [[noreturn]] void failHere(Refusal::Kind kind, std::size_t separatorColumn = 0) const
    {
        fail(refusal(kind, column_, named(), separatorColumn));
    }

    /// The current character as a message names it.
    NamedCharacter named() const { return namedCharacter(body_, current(), at_); }

private:
    Character current() const
    {
        const Character c = characterAt(body_, at_);
        if (c.codePoint < 0)
            fail(refusal(Refusal::Kind::NotUtf8, column_, namedCharacter(body_, c, at_)));
        return c;
    }

    std::string_view whole_;
    std::string_view body_;
    std::size_t at_ = 0;
    std::size_t column_ = 1;
};

} // namespace
} // namespace detail

WrittenNumber readWrittenNumber(std::string_view text)
{
    using namespace detail;
    std::string_view body = text;
    if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    Scanner s(text, body);
    WrittenNumber number;

    while (isBlankAroundNumber(s.peek()))
        s.advance();
    if (s.peek() == '+' || s.peek() == '-' || s.peek() == kMinusSign) {
        number.negative = s.peek() != '+';
        s.advance();
    }

    // Integer digits, in groups of three after the first when grouped.
    std::size_t group = 0; // digits in the current group
    std::int32_t separator = 0;
    std::size_t separatorColumn = 0;
    for (;;) {
        const std::int32_t c = s.peek();
        if (isDigit(c)) {
            number.integer += static_cast<char>(c);
            ++group;
            s.advance();
        } else if (isGroupSeparator(c) && !number.integer.empty() && isDigit(s.peekNext())) {
            if (separator == 0) {
                if (group > 3) s.fail(refusal(Refusal::Kind::LongFirstGroup));
                separator = c;
                separatorColumn = s.column();
            } else if (c != separator) {
                s.failHere(Refusal::Kind::MixedSeparators, separatorColumn);
            } else if (group != 3) {
                s.fail(refusal(Refusal::Kind::ShortGroup));
            }
            group = 0;
            s.advance();
        } else {
            break;
        }
    }
    if (separator != 0 && group != 3) s.fail(refusal(Refusal::Kind::ShortGroup));

    const bool hasDecimalSeparator = isDecimalSeparator(s.peek());
    if (hasDecimalSeparator) {
        s.advance();
        while (isDigit(s.peek())) {
            number.fraction += static_cast<char>(s.peek());
            s.advance();
        }
        if (isDecimalSeparator(s.peek()))
            s.fail(refusal(Refusal::Kind::SecondDecimalSeparator, s.column()));
    }

    // Blanks may follow; anything after them is an error that names the blank
    // when it splits digits.
    if (s.atEnd() || !isBlankAroundNumber(s.peek())) {
        if (!s.atEnd()) s.failHere(Refusal::Kind::NotADigit);
    } else {
        const std::int32_t blank = s.peek();
        const std::size_t blankColumn = s.column();
        const NamedCharacter blankNamed = s.named();
        s.advance();
        const std::int32_t second = s.peek();
        while (isBlankAroundNumber(s.peek()))
            s.advance();
        if (!s.atEnd()) {
            const std::int32_t c = s.peek();
            const auto atBlank = [&](Refusal::Kind kind) -> Refusal {
                return refusal(kind, blankColumn, blankNamed);
            };
            if (isDigit(c) && hasDecimalSeparator) s.fail(atBlank(Refusal::Kind::GroupedFraction));
            if (isDigit(c) && !number.integer.empty() && isGroupSeparator(blank) &&
                isBlankAroundNumber(second))
                s.fail(refusal(Refusal::Kind::DoubledSeparator, blankColumn));
            if (isDigit(c) && !number.integer.empty())
                s.fail(atBlank(Refusal::Kind::BlankBetweenGroups));
            if (isDigit(c)) s.fail(atBlank(Refusal::Kind::NotADigit));
            if (isDecimalSeparator(c)) s.fail(atBlank(Refusal::Kind::BlankBeforeDecimalSeparator));
            s.failHere(Refusal::Kind::NotADigit);
        }
    }
    if (number.integer.empty() && number.fraction.empty()) s.fail(refusal(Refusal::Kind::NoDigits));
    return number;
}

WrittenNumberError::WrittenNumberError(Refusal refusal)
    : NumberError(worded(messageOf(refusal), Language::English)), refusal_(std::move(refusal))
{
}

} // namespace dervolis::numbers

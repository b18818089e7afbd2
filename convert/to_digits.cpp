// SPDX-License-Identifier: MIT
#include "convert/to_digits.h"

#include "convert/word_parser.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace dervolis::convert {
namespace detail {

using lexicon::Entry;
using lexicon::loadLittle;
using lexicon::Table;
using text::isBlankByte;

constexpr std::uint64_t kEachByte = 0x0101010101010101u;

// Bit 7 of each byte that is a space, nothing else.
std::uint64_t spaceBytes(std::uint64_t x)
{
    const std::uint64_t y = x ^ (0x20 * kEachByte);
    return ~(((y & (0x7F * kEachByte)) + 0x7F * kEachByte) | y) & (0x80 * kEachByte);
}

// The bytes from the word's start on: the top `length` bytes of a chunk.
std::uint64_t topBytes(std::uint64_t chunk, std::size_t length)
{
    return length >= 8 ? chunk : chunk & (~std::uint64_t{0} << (8 * (8 - length)));
}

// Takes words off the right end of the text and looks them up. Only the space
// separates words; other blanks at a word's right end are trimmed away. Each
// word is read once, from its end back to the space before it, eight bytes at a
// time; its bytes are folded to lower case on the way and looked up by their
// spelling. Only a word with other letters beyond ASCII is lowercased by ICU.
class WordReader {
public:
    /// `text` with its leading blanks at [0, begin); begin is where the first word starts.
    WordReader(std::string_view text, std::size_t begin)
        : text_(text), begin_(begin), end_(text.size()), spellings_(lexicon::spellingIndex())
    {
        // The first bytes again behind zeros, so that eight-byte reads near the
        // start stay inside memory that is ours.
        const std::size_t n = std::min(text.size(), kHead);
        std::memcpy(head_.data() + kHead, text.data(), n);
    }

    /// The meaning of the next word from the right, or nullptr when it names nothing;
    /// call only while wordsRemain().
    [[gnu::always_inline]] const lexicon::Meaning* next()
    {
        while (isBlankByte(text_[end_ - 1]))
            --end_; // stops at begin_, which is not blank
        const std::size_t end = end_;
        // Bytes [end - 8(i + 1), end - 8i) are chunk i, read from the text or, near
        // its start, from the head copy.
        const char* const base = end >= kHead ? text_.data() + end : head_.data() + kHead + end;
        const std::uint64_t last = loadLittle(base - 8);
        std::uint64_t spaces = spaceBytes(last);
        const std::size_t left = end - begin_;
        if (left < 8) spaces |= std::uint64_t{0x80} << (8 * (7 - left)); // begin_ ends the word too
        if (spaces) { // most words: up to seven bytes, found in one read
            // The word's bytes lie above the highest flag, which is below byte 7.
            const int above = std::countl_zero(spaces);
            const std::uint64_t mask = ~std::uint64_t{0} << (64 - above);
            const auto length = static_cast<std::size_t>(above >> 3);
            const std::size_t start = end - length;
            end_ = start > begin_ ? start - 1 : start; // the space before the word, if any
            if (const lexicon::Meaning* meaning =
                    spellings_.findShort(lexicon::lowerSpelling(last) & mask, length))
                return meaning;
            return (last & mask & (0x80 * kEachByte)) ? slowLookUp(start, end) : nullptr;
        }
        return longerWord(base, end, last);
    }

    /// Whether a word is left: the first byte at begin is never blank.
    bool wordsRemain() const { return end_ > begin_; }

    /// The bytes of a span of the text.
    std::string_view text(Span span) const
    {
        return text_.substr(span.begin, span.end - span.begin);
    }

    /// Where the word that next() took last stands; found again, for a refusal.
    Span lastWord() const
    {
        // next() leaves end_ on the space before the word, or on begin_ when the word
        // starts there (begin_ is never a space).
        return wordFrom(end_ == begin_ ? begin_ : end_ + 1);
    }

    /// The word that stands on the right of `word`, or an empty span.
    Span wordAfter(Span word) const
    {
        std::size_t at = word.end;
        while (at < text_.size()) {
            at = text_.find(' ', at);
            if (at == std::string_view::npos) break;
            while (at < text_.size() && text_[at] == ' ')
                ++at;
            const Span next = wordFrom(at);
            if (next.end > next.begin) return next;
            at = next.begin;
            while (at < text_.size() && text_[at] != ' ')
                ++at;
        }
        return {text_.size(), text_.size()};
    }

    /// From `begin` up to the text's end without its trailing blanks.
    Span toEnd(std::size_t begin) const
    {
        std::size_t end = text_.size();
        while (end > begin && isBlankByte(text_[end - 1]))
            --end;
        return {begin, end};
    }

private:
    static constexpr std::size_t kHead = 4 * 8;

    // The word that starts at `begin`: up to the next space, without blanks at its end.
    Span wordFrom(std::size_t begin) const
    {
        std::size_t end = std::min(text_.find(' ', begin), text_.size());
        while (end > begin && isBlankByte(text_[end - 1]))
            --end;
        return {begin, end};
    }

    // How many of the bytes of `chunk` end the word: those after its last space, and
    // at most `left`, the bytes from begin_ to the chunk's end. 8 when the word
    // goes on into the chunk before.
    static std::size_t bytesInWord(std::uint64_t chunk, std::size_t left)
    {
        const std::uint64_t spaces = spaceBytes(chunk);
        const std::size_t n =
            spaces ? 7 - static_cast<std::size_t>((63 - std::countl_zero(spaces)) >> 3) : 8;
        return std::min(n, left);
    }

    // The top `n` bytes of a chunk, n < 8.
    static std::uint64_t topMask(std::size_t n)
    {
        return n ? ~std::uint64_t{0} << (64 - 8 * n) : 0;
    }

    // A word of eight bytes or more ending at `end`, whose last eight bytes are `last`.
    const lexicon::Meaning* longerWord(const char* base, std::size_t end, std::uint64_t last)
    {
        lexicon::SpellingKey key;
        std::uint64_t high = last; // bit 7 of the word's bytes beyond ASCII
        key.chunk[0] = lexicon::lowerSpelling(last);
        key.length = 8;
        for (std::size_t i = 1; end - 8 * i > begin_ && text_[end - 8 * i - 1] != ' '; ++i) {
            if (i == key.chunk.size()) return longWord(end - 8 * i);
            const std::uint64_t chunk = loadLittle(base - 8 * (i + 1));
            const std::size_t n = bytesInWord(chunk, end - 8 * i - begin_);
            const std::uint64_t mask = n < 8 ? topMask(n) : ~std::uint64_t{0};
            high |= chunk & mask;
            key.chunk[i] = lexicon::lowerSpelling(chunk) & mask;
            key.length += n;
            if (n < 8) break;
        }
        const std::size_t start = end - key.length;
        end_ = start > begin_ ? start - 1 : start;
        if (const lexicon::Meaning* meaning = spellings_.find(key)) return meaning;
        return (high & (0x80 * kEachByte)) ? slowLookUp(start, end) : nullptr;
    }

    // A word longer than any spelling, whose last kLongestSpelling bytes end at
    // `from`: it is taken whole and can only match once ICU lowercases it.
    const lexicon::Meaning* longWord(std::size_t from)
    {
        const std::size_t end = end_;
        while (from > begin_ && text_[from - 1] != ' ')
            --from;
        end_ = from > begin_ ? from - 1 : from;
        return slowLookUp(from, end);
    }

    // A word with letters beyond ASCII other than š, č, ų, ū and their capitals:
    // ICU's lowercase of the word alone equals its part of the whole text's
    // lowercase, since no mapping looks past a space or a control byte.
    const lexicon::Meaning* slowLookUp(std::size_t start, std::size_t end) const
    {
        return lexicon::findByCaseMapping(text_.substr(start, end - start));
    }

    std::string_view text_;
    std::size_t begin_;
    std::size_t end_;
    const lexicon::SpellingIndex& spellings_;
    std::array<char, 2 * kHead> head_{};
};

template <Strictness kStrictness> Reading read(std::string_view words, Mode mode)
{
    const auto begin = std::find_if_not(words.begin(), words.end(), text::isBlankByte);
    if (begin == words.end()) {
        Reading blank;
        blank.refusal = Refusal::Blank;
        return blank;
    }
    return Parser<kStrictness, WordReader>(
               WordReader(words, static_cast<std::size_t>(begin - words.begin())), mode)
        .run();
}

} // namespace detail

Reading readWords(std::string_view words, Mode mode, Strictness strictness)
{
    return strictness == Strictness::Strict ? detail::read<Strictness::Strict>(words, mode)
                                            : detail::read<Strictness::Lenient>(words, mode);
}

std::string keistiiskaiciu(std::string_view words, Mode mode)
{
    return detail::read<Strictness::Lenient>(words, mode).digits;
}

} // namespace dervolis::convert

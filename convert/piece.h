// SPDX-License-Identifier: MIT
// Pieces of words in slots of fixed size, for writers that put words together from
// pieces built once: the text from the first byte, its size in the last. Writing a
// piece copies the whole slot, a copy of constant size that compiles to a few vector
// moves, and then advances by the piece's size: a call that copies a measured number
// of bytes costs more than the copy itself for pieces this short. Whatever the slot
// writes past the piece is overwritten by the next piece or lies in the room kept
// past the end of the words. Aligned, a slot never straddles two cache lines.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace dervolis::convert {

/// A piece of at most Size - 1 bytes in a slot of Size bytes.
template <std::size_t Size> struct alignas(Size) SlotPiece {
    static_assert(Size <= 256, "the size is kept in one byte");
    /// The most bytes a piece holds.
    static constexpr std::size_t kRoom = Size - 1;
    std::array<char, Size> bytes{};
    std::size_t size() const { return static_cast<unsigned char>(bytes.back()); }
};

/// The piece of `text`; throws std::logic_error when it does not fit.
template <typename Piece> Piece makePiece(std::string_view text)
{
    if (text.size() > Piece::kRoom) throw std::logic_error("a word piece does not fit its slot");
    Piece piece;
    std::copy(text.begin(), text.end(), piece.bytes.begin());
    piece.bytes.back() = static_cast<char>(text.size());
    return piece;
}

/// Copies the whole slot to `out` and returns the end of the piece's text.
template <std::size_t Size>
[[gnu::always_inline]] inline char* put(char* out, const SlotPiece<Size>& piece)
{
    std::memcpy(out, piece.bytes.data(), Size);
    return out + piece.size();
}

} // namespace dervolis::convert

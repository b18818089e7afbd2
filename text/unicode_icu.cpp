// SPDX-License-Identifier: MIT
// The Unicode facts of the desktop build, from ICU.
#include "text/unicode.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>

namespace dervolis::text::unicode {

std::optional<std::string> fullLowercase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // The sink keeps a pointer to `out` and appends the lowered bytes there.
    icu::StringByteSink<std::string> sink(&out);
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8ToLower("", 0,
                              icu::StringPiece(text.data(), static_cast<int32_t>(text.size())),
                              sink, nullptr, status);
    if (U_FAILURE(status)) return std::nullopt; // only on allocation failure
    return out;
}

// ICU tests general category P only, so unlike C's ispunct it turns down symbols such as + and $.
bool isPunctuation(std::int32_t c)
{
    return u_ispunct(c) != 0;
}

bool isInvisible(std::int32_t c)
{
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_UNASSIGNED:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
        return true;
    default:
        // The category alone misses some: the Hangul filler U+3164 counts as a letter, and its
        // default-ignorable property gives it away.
        return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
               u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
    }
}

} // namespace dervolis::text::unicode

// SPDX-License-Identifier: MIT
#include "app/charset.h"

#include "text/text.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

namespace dervolis::cli {
namespace {

/// Converts `source` with ICU between `converter`'s charset and UTF-8 (`toUtf8` gives
/// the direction); on a byte or character that cannot pass, the error and no text.
std::string convert(UConverter* converter, bool toUtf8, std::string_view source, UErrorCode& error)
{
    const auto length = static_cast<int32_t>(source.size());
    // Enough for every charset's character as UTF-8 (at most 4 bytes), and for any
    // UTF-8 character in a charset (at most ucnv_getMaxCharSize bytes).
    std::string target(source.size() * (toUtf8 ? 4 : ucnv_getMaxCharSize(converter)) + 4, '\0');
    ucnv_reset(converter);
    const int32_t written = toUtf8 ? ucnv_toAlgorithmic(UCNV_UTF8, converter, target.data(),
                                                        static_cast<int32_t>(target.size()),
                                                        source.data(), length, &error)
                                   : ucnv_fromAlgorithmic(converter, UCNV_UTF8, target.data(),
                                                          static_cast<int32_t>(target.size()),
                                                          source.data(), length, &error);
    if (U_FAILURE(error)) return {};
    target.resize(static_cast<std::size_t>(written));
    return target;
}

/// The first bytes of `bytes` (read with ICU's UTF-8 rules, or one by one) that `converter`
/// cannot take in the direction given, as \xNN for a message; the column counts characters.
std::string firstRefused(UConverter* converter, bool toUtf8, std::string_view bytes,
                         std::size_t& column)
{
    column = 1;
    for (std::size_t at = 0; at < bytes.size(); ++column) {
        const std::size_t size = toUtf8 ? 1 : text::characterAt(bytes, at).size;
        UErrorCode error = U_ZERO_ERROR;
        convert(converter, toUtf8, bytes.substr(at, size), error);
        if (U_FAILURE(error)) return std::string(bytes.substr(at, size));
        at += size;
    }
    return {};
}

std::string escaped(std::string_view bytes)
{
    std::string shown;
    for (const char c : bytes)
        shown += text::escapedByte(static_cast<unsigned char>(c));
    return shown;
}

UConverter* open(std::string_view name)
{
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(std::string(name).c_str(), &error);
    if (U_FAILURE(error)) return nullptr;
    error = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    return converter;
}

} // namespace

Charset::Charset(std::string_view name) : name_(name), converter_(open(name))
{
    const std::string problem = "unknown encoding " + text::quote(name) +
                                " (a charset that ICU knows, such as windows-1257 or iso-8859-13)";
    if (converter_ == nullptr) throw std::invalid_argument(problem);
    // Lines are split at the byte LF, and numbers are read in ASCII.
    const std::string_view ascii = "\n\r 0123456789,.+-\"";
    UErrorCode error = U_ZERO_ERROR;
    if (convert(converter_, false, ascii, error) != ascii || U_FAILURE(error)) {
        ucnv_close(converter_);
        throw std::invalid_argument("the encoding " + text::quote(name) +
                                    " does not write digits and line ends as ASCII does");
    }
}

Charset::~Charset()
{
    ucnv_close(converter_);
}

std::string Charset::toUtf8(std::string_view bytes)
{
    UErrorCode error = U_ZERO_ERROR;
    std::string text = convert(converter_, true, bytes, error);
    if (U_SUCCESS(error)) return text;
    if (ucnv_getMaxCharSize(converter_) > 1) // bytes cannot be tried one by one
        throw CharsetError("the line holds bytes that are not characters of " + name_);
    std::size_t column = 0;
    const std::string refused = firstRefused(converter_, true, bytes, column);
    throw CharsetError("the byte " + escaped(refused) + " at column " + std::to_string(column) +
                       " is not a character of " + name_);
}

std::string Charset::fromUtf8(std::string_view utf8)
{
    UErrorCode error = U_ZERO_ERROR;
    std::string bytes = convert(converter_, false, utf8, error);
    if (U_SUCCESS(error)) return bytes;
    std::size_t column = 0;
    const std::string refused = firstRefused(converter_, false, utf8, column);
    throw CharsetError("the result's " + text::quote(refused) + " cannot be written in " + name_);
}

std::string charsetHint(std::string_view line)
try {
    for (std::size_t at = 0; at < line.size();) {
        const text::Character c = text::characterAt(line, at);
        if (c.codePoint < 0) {
            // A converter keeps state: one for each thread that converts lines.
            thread_local Charset windows1257("windows-1257");
            try {
                windows1257.toUtf8(line);
            } catch (const CharsetError&) {
                return {};
            }
            return "is this file in windows-1257? try --encoding windows-1257";
        }
        at += c.size;
    }
    return {};
} catch (const std::exception&) {
    return {}; // no hint is better than none at all
}

} // namespace dervolis::cli

// SPDX-License-Identifier: MIT
// dervolis-convert's other charsets: input read and output written in any
// charset that ICU's converters know (--encoding windows-1257), the program
// itself working in UTF-8 between them.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct UConverter;

namespace dervolis::cli {

/// Text that cannot pass between a charset and UTF-8; what() says why, for a line's message.
class CharsetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A charset of ICU's, in which ASCII is written as itself, byte for byte.
class Charset {
public:
    /// ICU's converter for the charset `name` (any name or alias ICU knows); throws
    /// std::invalid_argument with the usage message when there is none, or when the
    /// charset does not write digits, signs and line ends as ASCII does.
    explicit Charset(std::string_view name);
    ~Charset();
    Charset(const Charset&) = delete;
    Charset& operator=(const Charset&) = delete;

    /// `bytes` of the charset as UTF-8; throws CharsetError naming bytes that it has no
    /// character for.
    std::string toUtf8(std::string_view bytes);
    /// UTF-8 `text` in the charset; throws CharsetError naming a character it cannot write.
    std::string fromUtf8(std::string_view text);

    const std::string& name() const { return name_; }

private:
    std::string name_;
    UConverter* converter_;
};

/// The hint for a line that is not UTF-8 but reads as windows-1257, the charset of
/// Excel's plain CSV on a Lithuanian Windows; "" for any other line.
std::string charsetHint(std::string_view line);

} // namespace dervolis::cli

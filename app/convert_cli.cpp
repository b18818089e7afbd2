#include "app/convert_cli.h"

#include "convert/to_digits.h"
#include "convert/to_words.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#ifndef DERVOLIS_VERSION
#define DERVOLIS_VERSION "unknown"
#endif

namespace dervolis::cli {
namespace {

using convert::Mode;

constexpr std::string_view kProgram = "dervolis-convert";

constexpr std::string_view kUsage = "Usage: dervolis-convert words [--fraction] [DIGITS...]\n"
                                    "       dervolis-convert digits [--fraction] [TEXT...]\n"
                                    "       dervolis-convert --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Converts decimal numbers between digits and Lithuanian number words.\n"
    "\n"
    "  words       digit strings to words: 21 gives \"Dvidešimt vienas\"\n"
    "  digits      word texts to digit strings: \"du šimtai trys\" gives 203\n"
    "  --fraction  the digits after the decimal comma, written as a fraction:\n"
    "              05 gives \"Penkios šimtosios\" and back\n"
    "  --          ends the options; later arguments are operands even when\n"
    "              they begin with '-'\n"
    "  --help      shows this text\n"
    "  --version   shows the version\n"
    "\n"
    "Each operand is converted on its own output line. Without operands the\n"
    "standard input is read line by line (lines end at LF; a CR before the LF\n"
    "belongs to the line) and one line is written per input line, at once.\n"
    "An empty line gives an empty line. A line that cannot be converted gives an\n"
    "empty output line and the message \"dervolis-convert: line N: ...\" on the\n"
    "standard error, and the run goes on.\n"
    "\n"
    "Exit status: 0 when every line converted, 1 when any failed, 2 for a\n"
    "usage error.\n";

/// What the command line asks for.
struct Request {
    enum class Action { Convert, Help, Version } action = Action::Convert;
    bool toWords = true;
    Mode mode = Mode::Integer;
    std::vector<std::string_view> operands;
};

/// A message shown in place of a result; empty when the line converted.
using Failure = std::optional<std::string>;

void writeText(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

void usageError(std::FILE* err, std::string_view message)
{
    std::string text(kProgram);
    text += ": ";
    text += message;
    text += '\n';
    text += kUsage;
    text += "Try 'dervolis-convert --help' for more information.\n";
    writeText(err, text);
}

/// Parses the arguments; on a usage error reports it and returns nothing.
std::optional<Request> parseArguments(std::span<const std::string_view> args, std::FILE* err)
{
    Request request;
    bool haveCommand = false;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (isOption) {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                request.action = Request::Action::Help;
                return request;
            } else if (arg == "--version") {
                request.action = Request::Action::Version;
                return request;
            } else if (arg == "--fraction") {
                request.mode = Mode::Fraction;
            } else {
                usageError(err, "unknown option " + quoteText(arg));
                return std::nullopt;
            }
        } else if (!haveCommand) {
            if (arg == "words") {
                request.toWords = true;
            } else if (arg == "digits") {
                request.toWords = false;
            } else {
                usageError(err, "unknown command " + quoteText(arg) +
                                    " (the command is 'words' or 'digits')");
                return std::nullopt;
            }
            haveCommand = true;
        } else {
            request.operands.push_back(arg);
        }
    }
    if (!haveCommand) {
        usageError(err, "missing command (the command is 'words' or 'digits')");
        return std::nullopt;
    }
    return request;
}

/// Appends a byte as the escape \xNN.
void appendEscaped(std::string& text, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    text += "\\x";
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
}

/// A core message made safe for one line: control bytes escaped, length bounded.
std::string oneLine(std::string_view message)
{
    constexpr std::size_t kMaxMessage = 400;
    std::string line;
    for (const char c : message.substr(0, kMaxMessage)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            appendEscaped(line, b);
        else
            line += c;
    }
    if (message.size() > kMaxMessage) line += "...";
    return line;
}

/// Converts one line; the result goes into `result`, or a failure is returned.
Failure convertLine(const Request& request, std::string_view line, std::string& result)
{
    result.clear();
    if (line.empty()) return std::nullopt;
    try {
        if (request.toWords) {
            result = convert::keistiiteksta(line, request.mode);
            // Text without a digit where one is read gives no words and no
            // error from the core; it is still not a number.
            if (result.empty()) return "cannot put " + quoteText(line) + " into words";
        } else {
            result = convert::keistiiskaiciu(line, request.mode);
            // A blank word text names no number and is no failure, like an empty
            // line: a CRLF file's empty lines arrive as a lone CR.
            const bool blank = std::all_of(line.begin(), line.end(), [](char c) {
                return static_cast<unsigned char>(c) <= 0x20;
            });
            if (result.empty() && !blank) return "cannot read " + quoteText(line) + " as a number";
        }
    } catch (const convert::ConversionError& e) {
        result.clear();
        return oneLine(e.what());
    } catch (const std::exception& e) {
        result.clear();
        return "cannot convert " + quoteText(line) + ": " + oneLine(e.what());
    }
    return std::nullopt;
}

void reportSystemError(std::FILE* err, std::string_view what, int error)
{
    std::string message(kProgram);
    message += ": ";
    message += what;
    message += ": ";
    message += std::strerror(error);
    message += '\n';
    writeText(err, message);
}

/// Converts lines one by one, numbering them from 1, and writes each result
/// (or its failure) at once, so that a reader at the other end of a pipe gets
/// every line as soon as it is done.
class LineConverter {
public:
    LineConverter(const Request& request, std::FILE* out, std::FILE* err)
        : request_(request), out_(out), err_(err)
    {
    }

    /// Returns false when the output cannot be written (already reported).
    bool handle(std::string_view line)
    {
        ++number_;
        const Failure failure = convertLine(request_, line, result_);
        if (failure) {
            status_ = kSomeFailed;
            std::string message(kProgram);
            message += ": line " + std::to_string(number_) + ": " + *failure + '\n';
            writeText(err_, message);
            std::fflush(err_);
        }
        writeText(out_, result_);
        std::fputc('\n', out_);
        if (std::fflush(out_) == 0 && !std::ferror(out_)) return true;
        reportSystemError(err_, "cannot write output", errno);
        status_ = kSomeFailed;
        return false;
    }

    int status() const { return status_; }

private:
    const Request& request_;
    std::FILE* out_;
    std::FILE* err_;
    std::uintmax_t number_ = 0;
    int status_ = kAllConverted;
    std::string result_;
};

/// Reads `in` line by line, bytes as they are (NUL bytes included), and
/// converts each line.
int convertStream(const Request& request, std::FILE* in, std::FILE* out, std::FILE* err)
{
    LineConverter converter(request, out, err);
    char* buffer = nullptr;
    std::size_t capacity = 0;
    bool writeFailed = false;
    for (;;) {
        errno = 0;
        const ssize_t length = getdelim(&buffer, &capacity, '\n', in);
        if (length < 0) break;
        std::string_view line(buffer, static_cast<std::size_t>(length));
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        if (!converter.handle(line)) {
            writeFailed = true;
            break;
        }
    }
    const int readError = errno;
    std::free(buffer);
    if (!writeFailed && std::ferror(in)) {
        reportSystemError(err, "cannot read standard input", readError ? readError : EIO);
        return kSomeFailed;
    }
    return converter.status();
}

int convertOperands(const Request& request, std::FILE* out, std::FILE* err)
{
    LineConverter converter(request, out, err);
    for (const std::string_view operand : request.operands) {
        if (!converter.handle(operand)) break;
    }
    return converter.status();
}

/// Writes informational text to standard output and checks that it arrived.
int writeInfo(std::FILE* out, std::FILE* err, std::string_view text)
{
    writeText(out, text);
    if (std::fflush(out) != 0 || std::ferror(out)) {
        reportSystemError(err, "cannot write output", errno);
        return kSomeFailed;
    }
    return kAllConverted;
}

/// The length of the valid UTF-8 sequence at the start of `text` and its code
/// point, or 0 when the bytes there are not valid UTF-8.
std::size_t utf8Sequence(std::string_view text, char32_t& codePoint)
{
    const auto b0 = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = b0 & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

} // namespace

std::string quoteText(std::string_view text, std::size_t maxBytes)
{
    std::string quoted = "\"";
    std::size_t pos = 0;
    while (pos < text.size() && pos < maxBytes) {
        char32_t codePoint = 0;
        const std::size_t length = utf8Sequence(text.substr(pos), codePoint);
        // Control characters (C0, DEL and C1) could steer a terminal; invalid
        // bytes would garble it. Both are shown as escapes.
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
        if (length == 0 || control) {
            appendEscaped(quoted, static_cast<unsigned char>(text[pos]));
            ++pos;
        } else {
            if (codePoint == '"' || codePoint == '\\') quoted += '\\';
            quoted.append(text.substr(pos, length));
            pos += length;
        }
    }
    quoted += '"';
    if (pos < text.size()) quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

int runConvert(std::span<const std::string_view> args, std::FILE* in, std::FILE* out,
               std::FILE* err)
{
    const std::optional<Request> request = parseArguments(args, err);
    if (!request) return kUsageError;
    switch (request->action) {
    case Request::Action::Help:
        return writeInfo(out, err, std::string(kUsage) + std::string(kHelp));
    case Request::Action::Version:
        return writeInfo(out, err, std::string(kProgram) + " " + DERVOLIS_VERSION + "\n");
    case Request::Action::Convert:
        break;
    }
    if (request->operands.empty()) return convertStream(*request, in, out, err);
    return convertOperands(*request, out, err);
}

} // namespace dervolis::cli

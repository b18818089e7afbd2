// SPDX-License-Identifier: MIT
#include "app/line_converter.h"

#include "app/charset.h"
#include "app/convert_cli.h"
#include "app/convert_help.h"
#include "app/line_reader.h"
#include "text/text.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dervolis/dervolis.h>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <string>

namespace dervolis::cli {
namespace {

/// The most bytes shown of a message that does not come from the library.
constexpr std::size_t kMaxOtherMessage = 400;

/// A message made safe for one line: control bytes escaped, and at most `maxBytes` of it
/// kept, cut between characters. The library's messages are bounded already and are kept
/// whole, since what is wrong comes after the quoted text.
std::string oneLine(std::string_view message,
                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max())
{
    std::string_view kept = message;
    if (kept.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
            --cut;
        kept = kept.substr(0, cut);
    }
    std::string line;
    for (const char c : kept) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            line += text::escapedByte(b);
        else
            line += c;
    }
    if (kept.size() < message.size()) line += "...";
    return line;
}

/// The column, counted in characters from 1, of the byte at `at` of UTF-8 `line`.
std::size_t columnOf(std::string_view line, std::size_t at)
{
    std::size_t column = 1;
    for (std::size_t i = 0; i < at; ++i)
        column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return column;
}

/// A cell of a spreadsheet's CSV in one pair of double quotes ("1 234,56", as a
/// comma-separated export quotes a decimal comma) is read without them. A quote at
/// either end that has no partner, or one inside the quotes, is refused: `refusal`
/// says which. Other text is returned as it is.
std::string_view unquoted(std::string_view line, std::string& refusal)
{
    std::size_t first = 0;
    while (first < line.size() && text::isBlankByte(line[first]))
        ++first;
    std::size_t last = line.size();
    while (last > first && text::isBlankByte(line[last - 1]))
        --last;
    const std::string_view cell = line.substr(first, last - first);
    const bool opens = !cell.empty() && cell.front() == '"';
    const bool closes = cell.size() > 1 && cell.back() == '"';
    if (!opens && !closes) return line;
    const auto refuse = [&](std::size_t at, const char* why) {
        refusal =
            text::quote(line) + ": '\"' at column " + std::to_string(columnOf(line, at)) + why;
        return std::string_view();
    };
    if (!closes) return refuse(first, " has no closing '\"'");
    if (!opens) return refuse(last - 1, " has no opening '\"'");
    const std::string_view inside = cell.substr(1, cell.size() - 2);
    if (const auto stray = inside.find('"'); stray != std::string_view::npos)
        return refuse(first + 1 + stray, " stands inside the quotes");
    return inside;
}

/// Converts lines one by one, numbering them from 1, into the buffered output.
class LineConverter {
public:
    LineConverter(const Request& request, std::FILE* out, std::FILE* err)
        : request_(request), out_(out), err_(err)
    {
    }

    /// Converts a line without its LF; a CR at its end is dropped. Returns false when the
    /// output cannot be written (already reported).
    bool handle(std::string_view line)
    {
        ++number_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        result_.clear();
        std::optional<std::string> failure;
        try {
            convertLine(line);
        } catch (const NumberError& e) {
            failure = oneLine(e.what());
            // A file from a spreadsheet on a Lithuanian Windows, read as UTF-8.
            if (!request_.charset) {
                const std::string hint = charsetHint(line);
                if (!hint.empty()) *failure += "; " + hint;
            }
        } catch (const CharsetError& e) {
            failure = oneLine(e.what());
        } catch (const std::bad_alloc&) {
            failure = "not enough memory to convert the line";
        } catch (const std::exception& e) {
            failure = "cannot convert the line: " + oneLine(e.what(), kMaxOtherMessage);
        }
        if (failure) {
            result_.clear();
            status_ = kSomeFailed;
            // Results written before the message stay before it where both streams meet.
            if (!flush()) return false;
            report("line " + std::to_string(number_) + ": " + *failure);
        }
        if (request_.command->wholeLine && request_.options.explain) {
            writeRows();
            return checkOutput();
        }
        writeText(out_, result_);
        putc_unlocked('\n', out_);
        return checkOutput();
    }

    /// Writes out what is buffered; false when that fails (reported).
    bool flush()
    {
        std::fflush(out_);
        return checkOutput();
    }

    void report(std::string_view message)
    {
        std::string line(kProgram);
        line += ": ";
        line += message;
        line += '\n';
        writeText(err_, line);
        std::fflush(err_);
    }

    void fail() { status_ = kSomeFailed; }
    std::uintmax_t lines() const { return number_; }
    int status() const { return status_; }

private:
    /// Writes the rows of result_ (each ended by a line feed), each after the line's number.
    void writeRows()
    {
        const std::string number = std::to_string(number_) + '\t';
        std::string_view rows = result_;
        while (!rows.empty()) {
            const std::size_t end = std::min(rows.find('\n'), rows.size() - 1) + 1;
            writeText(out_, number);
            writeText(out_, rows.substr(0, end));
            rows.remove_prefix(end);
        }
    }

    /// Converts one line (without its line end) into result_, in the charset of the output.
    void convertLine(std::string_view line)
    {
        std::string decoded;
        if (request_.charset) {
            decoded = request_.charset->toUtf8(line);
            line = decoded;
        }
        // Running text is converted whole, quotes, blanks and all.
        if (request_.command->wholeLine) {
            request_.command->convert(request_.options, line, result_);
            if (request_.charset) result_ = request_.charset->fromUtf8(result_);
            return;
        }
        std::string refusal;
        const std::string_view cell = unquoted(line, refusal);
        if (!refusal.empty()) throw NumberError(refusal);
        // An empty line, a line of blanks and an empty quoted cell give an empty line.
        if (text::isBlank(cell)) return;
        request_.command->convert(request_.options, cell, result_);
        if (request_.charset) result_ = request_.charset->fromUtf8(result_);
    }

    bool checkOutput()
    {
        if (!std::ferror(out_)) return true;
        if (!outputFailed_) reportSystemError(err_, "cannot write output", errno ? errno : EIO);
        outputFailed_ = true;
        status_ = kSomeFailed;
        return false;
    }

    const Request& request_;
    std::FILE* out_;
    std::FILE* err_;
    std::uintmax_t number_ = 0;
    int status_ = kAllConverted;
    bool outputFailed_ = false;
    std::string result_;
};

} // namespace

void writeText(std::FILE* stream, std::string_view text)
{
    fwrite_unlocked(text.data(), 1, text.size(), stream);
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

int convertStream(const Request& request, std::FILE* in, std::FILE* out, std::FILE* err)
{
    LineConverter converter(request, out, err);
    bool outputOk = true;
    LineReader reader(in, [&] { outputOk = converter.flush() && outputOk; });
    std::string_view line;
    for (;;) {
        const LineReader::Status status = reader.next(line);
        if (!outputOk) return converter.status();
        if (status == LineReader::Status::End) break;
        if (status == LineReader::Status::Error) {
            converter.flush();
            reportSystemError(err,
                              "cannot read line " + std::to_string(converter.lines() + 1) +
                                  " of the standard input",
                              reader.error());
            converter.fail();
            return converter.status();
        }
        if (converter.lines() == 0) line = text::dropByteOrderMark(line);
        if (!converter.handle(line)) return converter.status();
    }
    converter.flush();
    return converter.status();
}

int convertOperands(const Request& request, std::FILE* out, std::FILE* err)
{
    LineConverter converter(request, out, err);
    for (const std::string_view operand : request.operands) {
        if (!converter.handle(operand)) return converter.status();
    }
    converter.flush();
    return converter.status();
}

} // namespace dervolis::cli

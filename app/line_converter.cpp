// SPDX-License-Identifier: MIT
#include "app/line_converter.h"

#include "app/charset.h"
#include "app/convert_cli.h"
#include "app/convert_help.h"
#include "app/line_blocks.h"
#include "app/line_reader.h"
#include "text/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dervolis/dervolis.h>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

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

/// The language of the user's locale, as gettext finds it: LANGUAGE, LC_ALL, LC_MESSAGES,
/// then LANG; Lithuanian for "lt" or "lt_LT.UTF-8", English otherwise.
Language userLanguage()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale(value);
        return locale.starts_with("lt") && (locale.size() == 2 || locale[2] == '_' ||
                                            locale[2] == '.' || locale[2] == ':')
                   ? Language::Lithuanian
                   : Language::English;
    }
    return Language::English;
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

/// Converts the lines of blocks, one result each; one for each thread that converts, since
/// a charset's converter keeps state between calls.
class LineConverter {
public:
    /// With `keepCr`, a line's CR is given back at the end of its output line (a line of a
    /// file saved on Windows).
    LineConverter(const Request& request, std::shared_ptr<Charset> charset, Language language,
                  bool keepCr)
        : request_(request), charset_(std::move(charset)), language_(language), keepCr_(keepCr)
    {
    }

    /// Converts the block's lines into its output and failures; never throws.
    void convert(LineBlock& block)
    {
        // --explain writes whole lines, none for a line without numbers.
        const bool explaining = request_.command->text && request_.options.explain;
        // Running text in UTF-8 is said straight into the block's output: no copy per line.
        const bool direct = request_.command->text && !explaining && !charset_;
        std::string& target = direct ? block.output : result_;
        // Lines of running text that keep their CR go to the command all at once when it
        // takes them so; should that fail (memory), line by line, each failure its own.
        if (direct && keepCr_ && request_.command->convertLines) {
            try {
                request_.command->convertLines(block.text, block.output);
                return;
            } catch (const std::exception&) {
                block.output.clear();
            }
        }
        try {
            for (std::size_t i = 0; i < block.lines(); ++i) {
                std::string_view line = block.line(i);
                const bool cr = !line.empty() && line.back() == '\r';
                if (cr) line.remove_suffix(1);
                const std::size_t mark = direct ? block.output.size() : 0;
                if (!direct) result_.clear();
                if (std::optional<std::string> failure =
                        convert(line, block.firstLine + i, target)) {
                    target.resize(mark);
                    block.failures.push_back(
                        {block.firstLine + i, block.output.size(), std::move(*failure)});
                } else if (!direct) {
                    block.output += result_;
                }
                if (explaining) continue;
                if (cr && keepCr_) block.output += '\r';
                block.output += '\n';
            }
        } catch (const std::bad_alloc&) {
            block.error = ENOMEM;
        } catch (const std::length_error&) {
            block.error = ENOMEM;
        }
    }

private:
    /// Converts line `number` without its line end, appending to `target`; the message when
    /// it fails.
    std::optional<std::string> convert(std::string_view line, std::size_t number,
                                       std::string& target)
    {
        std::optional<std::string> failure;
        try {
            convertLine(line, number, target);
            return std::nullopt;
        } catch (const NumberError& e) {
            failure = oneLine(message(e, language_));
            // A file from a spreadsheet on a Lithuanian Windows, read as UTF-8.
            if (!charset_) {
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
        return failure;
    }

    /// Converts one line (without its line end), appending to `target` in the charset of the
    /// output; `target` is result_ wherever a charset or an explanation is at work.
    void convertLine(std::string_view line, std::size_t number, std::string& target)
    {
        std::string decoded;
        if (charset_) {
            decoded = charset_->toUtf8(line);
            line = decoded;
        }
        if (request_.command->text) {
            // Running text is taken as it is: its quotes and blanks are the text's own.
            if (request_.options.explain && request_.command->explain)
                explainLine(line, number);
            else
                request_.command->convert(request_.options, line, target);
            if (charset_) result_ = charset_->fromUtf8(result_);
            return;
        }
        std::string refusal;
        const std::string_view cell = unquoted(line, refusal);
        if (!refusal.empty()) throw NumberError(refusal);
        // An empty line, a line of blanks and an empty quoted cell give an empty line.
        if (text::isBlank(cell)) return;
        request_.command->convert(request_.options, cell, result_);
        if (charset_) result_ = charset_->fromUtf8(result_);
    }

    /// One line per number found in line `number`: the line's number, the column (in
    /// characters, from 1), the words, what they became and why, tab-separated.
    void explainLine(std::string_view line, std::size_t number)
    {
        for (const TextNumber& found : request_.command->explain(request_.options, line)) {
            result_ += std::to_string(number);
            result_ += '\t';
            result_ += std::to_string(columnOf(line, found.begin));
            for (const std::string* field : {&found.written, &found.result, &found.why}) {
                result_ += '\t';
                result_ += oneLine(*field);
            }
            result_ += '\n';
        }
    }

    const Request& request_;
    std::shared_ptr<Charset> charset_; ///< the charset of --encoding, this thread's own
    const Language language_;
    const bool keepCr_;
    std::string result_;
};

/// The line road: lines numbered from 1 gathered into blocks, the blocks converted on the
/// request's threads, and their results and messages written in the order of the lines.
class LineRoad {
public:
    /// With `keepCr`, a CR at the end of a line is written back at the end of its result.
    LineRoad(const Request& request, std::FILE* out, std::FILE* err, bool keepCr)
        : pool_(converters(request, language_, keepCr)), out_(out), err_(err),
          block_(pool_.emptyBlock())
    {
    }

    /// Adds a line without its LF. Returns false when the output cannot be written
    /// (already reported).
    bool add(std::string_view line)
    {
        if (block_->lines() == 0) block_->firstLine = number_ + 1;
        ++number_;
        try {
            block_->add(line);
        } catch (const std::bad_alloc&) {
            // A line as long as the memory left: the lines before it out first, then its
            // message and its empty line.
            if (!finish()) return false;
            status_ = kSomeFailed;
            report(lineName(number_) + "not enough memory to convert the line");
            putc_unlocked('\n', out_);
            return checkOutput();
        }
        if (block_->text.size() < kBlockBytes) return true;
        return send();
    }

    /// Adds whole lines, each with its LF, many at once. Returns false when the output
    /// cannot be written (already reported).
    bool addLines(std::string_view lines)
    {
        while (!lines.empty()) {
            // Up to the block's room in whole lines (at least one).
            const std::size_t room =
                kBlockBytes > block_->text.size() ? kBlockBytes - block_->text.size() : 0;
            std::size_t take = lines.size();
            if (take > room) {
                const std::size_t lf = lines.rfind('\n', room == 0 ? 0 : room - 1);
                take = lf != std::string_view::npos ? lf + 1 : lines.find('\n') + 1;
            }
            const std::string_view piece = lines.substr(0, take);
            lines.remove_prefix(take);
            if (block_->lines() == 0) block_->firstLine = number_ + 1;
            try {
                number_ += block_->addLines(piece);
            } catch (const std::bad_alloc&) {
                // Line by line, each with what add does when memory runs out.
                for (std::string_view rest = piece; !rest.empty();) {
                    const std::size_t lf = rest.find('\n');
                    if (!add(rest.substr(0, lf))) return false;
                    rest.remove_prefix(lf + 1);
                }
                continue;
            }
            if (block_->text.size() >= kBlockBytes && !send()) return false;
        }
        return true;
    }

    /// Converts and writes every line added so far and flushes the output; false when the
    /// output cannot be written (reported). Run before a read that would wait, so that a
    /// line's result is out before the next line is asked for, and at the end.
    bool finish()
    {
        if (!send()) return false;
        while (std::unique_ptr<LineBlock> block = pool_.take(true))
            if (!write(std::move(block))) return false;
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
    /// The input bytes of a block; with a few blocks on their way for each thread, this
    /// bounds the memory a run holds (a longer line is a block of its own).
    static constexpr std::size_t kBlockBytes = 1 << 17;

    /// Results of at least this many bytes are written past the output stream's buffer.
    static constexpr std::size_t kStraightBytes = 1 << 16;

    static std::vector<BlockPool::Converter> converters(const Request& request,
                                                        Language language, bool keepCr)
    {
        std::vector<BlockPool::Converter> list;
        for (unsigned i = 0; i < std::max(request.threads, 1u); ++i) {
            std::shared_ptr<Charset> charset = request.charset;
            if (charset && i > 0) {
                try {
                    charset = std::make_shared<Charset>(charset->name());
                } catch (const std::exception&) {
                    break; // fewer threads
                }
            }
            list.emplace_back(
                [converter = std::make_shared<LineConverter>(request, std::move(charset),
                                                             language, keepCr)](
                    LineBlock& block) { converter->convert(block); });
        }
        return list;
    }

    /// Hands the block being filled to the pool and writes the blocks converted by now,
    /// waiting for the oldest while as many are on their way as the threads keep busy.
    bool send()
    {
        if (block_->lines() > 0) {
            pool_.submit(std::move(block_));
            block_ = pool_.emptyBlock();
        }
        const std::size_t onTheirWay = 2 * pool_.threads();
        while (std::unique_ptr<LineBlock> block = pool_.take(pool_.pending() > onTheirWay))
            if (!write(std::move(block))) return false;
        return true;
    }

    /// Writes a converted block's results, each message on the standard error after the
    /// results of the lines before it; false when the output cannot be written.
    bool write(std::unique_ptr<LineBlock> block)
    {
        std::size_t written = 0;
        for (const LineFailure& failure : block->failures) {
            status_ = kSomeFailed;
            if (!writeOutput(std::string_view(block->output).substr(written, failure.at - written)))
                return false;
            written = failure.at;
            // Results written before the message stay before it where both streams meet.
            std::fflush(out_);
            if (!checkOutput()) return false;
            report(lineName(failure.line) + failure.message);
        }
        if (!writeOutput(std::string_view(block->output).substr(written)) || !checkOutput())
            return false;
        if (block->error != 0) {
            std::fflush(out_);
            reportSystemError(err_,
                              "cannot convert lines " + std::to_string(block->firstLine) +
                                  " to " + std::to_string(block->firstLine + block->lines() - 1),
                              block->error);
            status_ = kSomeFailed;
            return false;
        }
        pool_.recycle(std::move(block));
        return true;
    }

    /// "line N: " in the user's language, before a line's message.
    std::string lineName(std::uintmax_t number) const
    {
        return (language_ == Language::Lithuanian ? "eilutė " : "line ") +
               std::to_string(number) + ": ";
    }

    /// Writes results to the output: a large piece, to a stream with a descriptor, goes
    /// straight to the descriptor once the stream's buffer is out, which spares a copy of it.
    /// False when it cannot be written (reported).
    bool writeOutput(std::string_view text)
    {
        const int fd = text.size() >= kStraightBytes ? fileno(out_) : -1;
        if (fd < 0) {
            writeText(out_, text);
            return true; // checked by checkOutput
        }
        if (std::fflush(out_) != 0) return checkOutput();
        while (!text.empty()) {
            const ssize_t wrote = ::write(fd, text.data(), text.size());
            if (wrote < 0) {
                if (errno == EINTR) continue;
                const int error = errno;
                if (!outputFailed_) reportSystemError(err_, "cannot write output", error);
                outputFailed_ = true;
                status_ = kSomeFailed;
                return false;
            }
            text.remove_prefix(static_cast<std::size_t>(wrote));
        }
        return true;
    }

    bool checkOutput()
    {
        if (!std::ferror(out_)) return true;
        if (!outputFailed_) reportSystemError(err_, "cannot write output", errno ? errno : EIO);
        outputFailed_ = true;
        status_ = kSomeFailed;
        return false;
    }

    const Language language_ = userLanguage();
    BlockPool pool_;
    std::FILE* out_;
    std::FILE* err_;
    std::unique_ptr<LineBlock> block_; ///< the block being filled
    std::uintmax_t number_ = 0;
    int status_ = kAllConverted;
    bool outputFailed_ = false;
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
    LineRoad road(request, out, err, true);
    bool outputOk = true;
    LineReader reader(in, [&] { outputOk = road.finish() && outputOk; });
    std::string_view line;
    bool withEnds = false;
    for (;;) {
        // Whole lines waiting in the reader's block go into the road many at once.
        const LineReader::Status status = reader.nextLines(line, withEnds);
        if (!outputOk) return road.status();
        if (status == LineReader::Status::End) break;
        if (status == LineReader::Status::Error) {
            if (!road.finish()) return road.status();
            reportSystemError(err,
                              "cannot read line " + std::to_string(road.lines() + 1) +
                                  " of the standard input",
                              reader.error());
            road.fail();
            return road.status();
        }
        if (road.lines() == 0) line = text::dropByteOrderMark(line);
        if (!(withEnds ? road.addLines(line) : road.add(line))) return road.status();
    }
    road.finish();
    return road.status();
}

int convertOperands(const Request& request, std::FILE* out, std::FILE* err)
{
    LineRoad road(request, out, err, false);
    for (const std::string_view operand : request.operands) {
        if (!road.add(operand)) return road.status();
    }
    road.finish();
    return road.status();
}

} // namespace dervolis::cli

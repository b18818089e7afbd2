// SPDX-License-Identifier: MIT
#include "app/convert_cli.h"

#include "text/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dervolis/dervolis.h>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <poll.h>
#include <unistd.h>
#include <vector>

#ifndef DERVOLIS_VERSION
#define DERVOLIS_VERSION "unknown"
#endif

namespace dervolis::cli {
namespace {

constexpr std::string_view kProgram = "dervolis-convert";

/// The most bytes shown of a message that does not come from the library.
constexpr std::size_t kMaxOtherMessage = 400;

constexpr std::string_view kUsage =
    "Usage: dervolis-convert words [--feminine] [--lowercase] [NUMBER...]\n"
    "       dervolis-convert words --fraction [--lowercase] [DIGITS...]\n"
    "       dervolis-convert digits [--fraction] [--point] [WORDS...]\n"
    "       dervolis-convert amount [--currency CODE] [--cents-digits] [--no-zero-cents]\n"
    "                               [--lowercase] [AMOUNT...]\n"
    "       dervolis-convert amount --read [--point] [WORDS...]\n"
    "       dervolis-convert --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Converts numbers between digits and Lithuanian number words.\n"
    "\n"
    "  words        written numbers to words: 21 gives \"Dvidešimt vienas\",\n"
    "               12,05 gives \"Dvylika sveikų penkios šimtosios\". A number may\n"
    "               have a sign (+, - or −), groups of three digits separated by\n"
    "               spaces (1 000 000), and a decimal comma or point.\n"
    "  digits       words to digits: \"du šimtai trys\" gives 203, \"minus dvylika\n"
    "               sveikų penkios šimtosios\" gives -12,05\n"
    "  amount       amounts of money to words: 1234,56 gives \"Vienas tūkstantis du\n"
    "               šimtai trisdešimt keturi eurai penkiasdešimt šeši centai\"; at\n"
    "               most two digits after the decimal separator (12,5 is 12,50)\n"
    "  amount --read  the words of an amount to digits and the currency's code:\n"
    "               \"penki JAV doleriai 5 ct\" gives \"5,05 USD\"\n"
    "  --fraction   only the digits after the decimal separator, as a fraction:\n"
    "               05 gives \"Penkios šimtosios\" and back\n"
    "  --feminine   words: whole numbers for feminine nouns: 21 gives\n"
    "               \"Dvidešimt viena\", 2 gives \"Dvi\"\n"
    "  --lowercase  words, amount: no capital initial, for words inside a sentence\n"
    "  --point      digits, amount --read: write a decimal point instead of a\n"
    "               decimal comma\n"
    "  --currency CODE  amount: the currency, EUR by default; CODE is one of\n"
    "               EUR, USD, GBP, PLN, SEK, NOK, DKK (any case)\n"
    "  --cents-digits   amount: cents in digits: \"... eurai 56 ct\"\n"
    "  --no-zero-cents  amount: no \"nulis centų\" when the cents are zero\n"
    "  --           ends the options; later arguments are operands even when\n"
    "               they begin with '-' (after 'words' or 'amount',\n"
    "               -5 is a number anyway)\n"
    "  --help       shows this text\n"
    "  --version    shows the version\n"
    "\n"
    "Each operand is converted on its own output line. Without operands the\n"
    "standard input is read line by line, one output line per input line. A\n"
    "byte-order mark at the start and a CR at the end of each line (files saved\n"
    "on Windows) are dropped. An empty line gives an empty line. A line that is\n"
    "not a number gives an empty output line and the message\n"
    "\"dervolis-convert: line N: ...\" on the standard error, and the run goes on.\n"
    "Output is written whenever the converter waits for more input, so it can\n"
    "sit in the middle of a pipe.\n"
    "\n"
    "Example: the amounts in the second column of a CSV file with decimal commas\n"
    "  tail -n +2 expenses.csv | cut -d';' -f2 | dervolis-convert words\n"
    "\n"
    "Exit status: 0 when every line converted, 1 when any failed or the input\n"
    "or output failed, 2 for a usage error.\n";

/// The options of every command; each command names those it takes.
struct Options {
    bool fraction = false;
    bool feminine = false;
    bool lowercase = false;
    bool point = false;
    bool read = false;
    bool centsDigits = false;
    bool noZeroCents = false;
    std::string_view currency; ///< the value of --currency; empty when not given
};

struct Flag {
    std::string_view name;
    bool Options::*member;
};

constexpr Flag kFlags[] = {
    {"--fraction", &Options::fraction},
    {"--feminine", &Options::feminine},
    {"--lowercase", &Options::lowercase},
    {"--point", &Options::point},
    {"--read", &Options::read},
    {"--cents-digits", &Options::centsDigits},
    {"--no-zero-cents", &Options::noZeroCents},
};

/// The one option that takes a value: --currency CODE or --currency=CODE.
constexpr std::string_view kCurrencyFlag = "--currency";

/// Converts one line (never empty) into `result`; throws dervolis::NumberError.
using LineConversion = void (*)(const Options&, std::string_view line, std::string& result);

/// A command of the converter. Adding one is adding a row to kCommands.
struct Command {
    std::string_view name;
    std::string_view flags;  ///< the options it takes, separated by spaces
    bool signedOperands;     ///< "-5" is an operand, not an option
    bool blankLinesAreEmpty; ///< a line of blanks gives an empty line, not a failure
    LineConversion convert;
    std::string (*conflict)(const Options&); ///< what is wrong with its options, or ""
};

void wordsOfLine(const Options& options, std::string_view line, std::string& result)
{
    if (options.fraction) {
        result = fraction_words(line, {.lowercase = options.lowercase});
        // Fraction digits that are all zeros name zero.
        if (result.empty()) result = words("0", {.lowercase = options.lowercase});
        return;
    }
    result = words(line, {.feminine = options.feminine, .lowercase = options.lowercase});
}

void digitsOfLine(const Options& options, std::string_view line, std::string& result)
{
    if (options.fraction)
        result = fraction_digits(line);
    else
        result = digits(line, options.point ? Separator::Point : Separator::Comma);
}

std::string wordsConflict(const Options& options)
{
    if (options.fraction && options.feminine)
        return "--feminine does not go with --fraction (fraction words are feminine anyway)";
    return {};
}

void amountOfLine(const Options& options, std::string_view line, std::string& result)
{
    if (!options.read) {
        result = amount(line, {.currency = options.currency.empty() ? "EUR" : options.currency,
                               .cents_digits = options.centsDigits,
                               .omit_zero_cents = options.noZeroCents,
                               .lowercase = options.lowercase});
        return;
    }
    // As for digits, a line of blanks names nothing and is no failure.
    if (text::isBlank(line)) return;
    const ReadAmount read = read_amount(line, options.point ? Separator::Point : Separator::Comma);
    result = read.amount + ' ' + read.currency;
}

/// Whether a currency code, in any letter case, is one of the library's.
bool isCurrency(std::string_view code)
{
    const auto codes = currencies();
    return std::any_of(codes.begin(), codes.end(), [code](const std::string& known) {
        return std::equal(known.begin(), known.end(), code.begin(), code.end(),
                          [](char a, char b) { return a == (b >= 'a' && b <= 'z' ? b - 32 : b); });
    });
}

/// The currencies' codes as "EUR, USD, …".
std::string currencyCodes()
{
    std::string list;
    for (const auto& code : currencies())
        list += (list.empty() ? "" : ", ") + code;
    return list;
}

std::string amountConflict(const Options& options)
{
    if (options.read) {
        for (const auto& [given, name] :
             {std::pair{!options.currency.empty(), "--currency (the words name the currency)"},
              std::pair{options.centsDigits, "--cents-digits"},
              std::pair{options.noZeroCents, "--no-zero-cents"},
              std::pair{options.lowercase, "--lowercase"}}) {
            if (given) return std::string("--read does not go with ") + name;
        }
        return {};
    }
    if (options.point) return "--point goes only with --read";
    if (!options.currency.empty() && !isCurrency(options.currency))
        return "unknown currency " + text::quote(options.currency) + " (the currencies are " +
               currencyCodes() + ")";
    return {};
}

constexpr Command kCommands[] = {
    {"words", "--fraction --feminine --lowercase", true, false, wordsOfLine, wordsConflict},
    {"digits", "--fraction --point", false, true, digitsOfLine, nullptr},
    {"amount", "--currency --cents-digits --no-zero-cents --lowercase --read --point", true, false,
     amountOfLine, amountConflict},
};

/// What the command line asks for.
struct Request {
    enum class Action { Convert, Help, Version } action = Action::Convert;
    const Command* command = nullptr;
    Options options;
    std::vector<std::string> givenFlags; // in the order given, for the usage check
    std::vector<std::string_view> operands;
};

void writeText(std::FILE* stream, std::string_view text)
{
    fwrite_unlocked(text.data(), 1, text.size(), stream);
}

std::string commandNames()
{
    std::string names;
    for (const Command& command : kCommands) {
        if (!names.empty()) names += &command == std::end(kCommands) - 1 ? " or " : ", ";
        names += "'" + std::string(command.name) + "'";
    }
    return "the command is " + names;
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

/// Whether `arg`, after a command that takes signed operands, is a number like -5 or -,5.
bool isNegativeNumber(std::string_view arg)
{
    return arg.size() > 1 && arg[0] == '-' &&
           ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == ',' || arg[1] == '.');
}

bool takesFlag(const Command& command, std::string_view flag)
{
    std::string_view flags = command.flags;
    while (!flags.empty()) {
        const std::size_t end = std::min(flags.find(' '), flags.size());
        if (flags.substr(0, end) == flag) return true;
        flags.remove_prefix(std::min(end + 1, flags.size()));
    }
    return false;
}

/// Parses the arguments; on a usage error reports it and returns nothing.
std::optional<Request> parseArguments(std::span<const std::string_view> args, std::FILE* err)
{
    Request request;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool operand =
            request.command && request.command->signedOperands && isNegativeNumber(arg);
        const bool isOption = !optionsEnded && !operand && arg.size() > 1 && arg.front() == '-';
        if (isOption) {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--help" || arg == "-h") {
                request.action = Request::Action::Help;
                return request;
            } else if (arg == "--version") {
                request.action = Request::Action::Version;
                return request;
            } else if (arg == kCurrencyFlag || arg.starts_with(std::string(kCurrencyFlag) + "=")) {
                const bool separate = arg == kCurrencyFlag;
                const std::string_view code =
                    separate ? (i + 1 < args.size() ? args[++i] : std::string_view())
                             : arg.substr(kCurrencyFlag.size() + 1);
                // An empty code ("--currency=") would read as no option at all.
                if (code.empty()) {
                    usageError(err, "--currency needs a currency code, such as EUR");
                    return std::nullopt;
                }
                request.options.currency = code;
                request.givenFlags.emplace_back(kCurrencyFlag);
            } else {
                const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags),
                                               [&](const Flag& f) { return f.name == arg; });
                if (flag == std::end(kFlags)) {
                    usageError(err, "unknown option " + text::quote(arg));
                    return std::nullopt;
                }
                request.options.*(flag->member) = true;
                request.givenFlags.emplace_back(arg);
            }
        } else if (!request.command) {
            const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                              [&](const Command& c) { return c.name == arg; });
            if (command == std::end(kCommands)) {
                usageError(err,
                           "unknown command " + text::quote(arg) + " (" + commandNames() + ")");
                return std::nullopt;
            }
            request.command = command;
        } else {
            request.operands.push_back(arg);
        }
    }
    if (!request.command) {
        usageError(err, "missing command (" + commandNames() + ")");
        return std::nullopt;
    }
    for (const std::string& flag : request.givenFlags) {
        if (!takesFlag(*request.command, flag)) {
            usageError(err, "'" + std::string(request.command->name) + "' does not take " + flag);
            return std::nullopt;
        }
    }
    if (request.command->conflict) {
        if (const std::string conflict = request.command->conflict(request.options);
            !conflict.empty()) {
            usageError(err, conflict);
            return std::nullopt;
        }
    }
    return request;
}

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
        const bool empty =
            line.empty() || (request_.command->blankLinesAreEmpty && text::isBlank(line));
        if (!empty) {
            try {
                request_.command->convert(request_.options, line, result_);
            } catch (const NumberError& e) {
                failure = oneLine(e.what());
            } catch (const std::bad_alloc&) {
                failure = "not enough memory to convert the line";
            } catch (const std::exception& e) {
                failure = "cannot convert the line: " + oneLine(e.what(), kMaxOtherMessage);
            }
        }
        if (failure) {
            result_.clear();
            status_ = kSomeFailed;
            // Results written before the message stay before it where both streams meet.
            if (!flush()) return false;
            report("line " + std::to_string(number_) + ": " + *failure);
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

/// Reads lines from a stream in large blocks, straight from its file descriptor when it
/// has one, so that it knows when the next read would wait.
class LineReader {
public:
    enum class Status { Line, End, Error };

    explicit LineReader(std::FILE* in) : in_(in), fd_(fileno(in)), block_(1 << 16) {}

    /// The next line without its LF, valid until the next call. `beforeWait` runs when
    /// the next read would wait for more input. On Error, error() says why.
    template <typename BeforeWait> Status next(std::string_view& line, BeforeWait&& beforeWait)
    {
        longLine_.clear();
        try {
            for (;;) {
                const char* const begin = block_.data() + begin_;
                const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', end_ - begin_));
                if (lf) {
                    const auto length = static_cast<std::size_t>(lf - begin);
                    begin_ += length + 1;
                    if (longLine_.empty()) {
                        line = std::string_view(begin, length);
                    } else {
                        longLine_.append(begin, length);
                        line = longLine_;
                    }
                    return Status::Line;
                }
                // A line longer than the block is gathered piece by piece.
                longLine_.append(begin, end_ - begin_);
                begin_ = end_ = 0;
                const long got = ended_ ? 0 : read(beforeWait);
                if (got < 0) return Status::Error;
                if (got == 0) {
                    // The last line may lack its LF.
                    ended_ = true;
                    if (longLine_.empty()) return Status::End;
                    line = longLine_;
                    return Status::Line;
                }
                end_ = static_cast<std::size_t>(got);
            }
        } catch (const std::bad_alloc&) {
            error_ = ENOMEM;
            return Status::Error;
        } catch (const std::length_error&) {
            error_ = ENOMEM;
            return Status::Error;
        }
    }

    int error() const { return error_; }

private:
    /// Fills the block; the byte count, 0 at the end, -1 on an error.
    template <typename BeforeWait> long read(BeforeWait&& beforeWait)
    {
        if (fd_ < 0) { // a stream without a descriptor, such as one in memory
            const std::size_t got = std::fread(block_.data(), 1, block_.size(), in_);
            if (got == 0 && std::ferror(in_)) {
                error_ = errno ? errno : EIO;
                return -1;
            }
            return static_cast<long>(got);
        }
        for (;;) {
            pollfd ready{fd_, POLLIN, 0};
            if (poll(&ready, 1, 0) == 0) beforeWait();
            const ssize_t got = ::read(fd_, block_.data(), block_.size());
            if (got >= 0) return static_cast<long>(got);
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                beforeWait();
                poll(&ready, 1, -1);
                continue;
            }
            error_ = errno;
            return -1;
        }
    }

    std::FILE* in_;
    int fd_;
    std::vector<char> block_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string longLine_;
    bool ended_ = false;
    int error_ = 0;
};

int convertStream(const Request& request, std::FILE* in, std::FILE* out, std::FILE* err)
{
    LineConverter converter(request, out, err);
    LineReader reader(in);
    bool outputOk = true;
    const auto flushBeforeWait = [&] { outputOk = converter.flush() && outputOk; };
    std::string_view line;
    for (;;) {
        const LineReader::Status status = reader.next(line, flushBeforeWait);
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

} // namespace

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

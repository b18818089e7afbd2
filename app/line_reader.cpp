// SPDX-License-Identifier: MIT
#include "app/line_reader.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace dervolis::cli {

// Splits input into lines inside one reused 64 KiB block, where begin_ and end_ bound the bytes
// not yet handed out. Lines are returned as views into that block, and only a line cut by the end
// of a read is copied into longLine_. Both kinds of view are overwritten by later calls, so a
// caller must finish with one before asking for the next.
LineReader::LineReader(std::FILE* in, std::function<void()> beforeWait)
    : in_(in), fd_(fileno(in)), beforeWait_(std::move(beforeWait)), block_(1 << 16)
{
}

LineReader::Status LineReader::next(std::string_view& line)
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
                    // With "ab" ending one read and "c\n" starting the next, longLine_ holds "ab"
                    // and becomes "abc" here.
                    longLine_.append(begin, length);
                    line = longLine_;
                }
                return Status::Line;
            }
            // A line longer than the block is gathered piece by piece.
            longLine_.append(begin, end_ - begin_);
            begin_ = end_ = 0;
            // Once the end has been seen the source is not read again, so later calls keep
            // returning End, even on a terminal that could deliver more.
            const long got = ended_ ? 0 : read();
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

LineReader::Status LineReader::nextLines(std::string_view& lines, bool& withEnds)
{
    withEnds = false;
    if (begin_ < end_) {
        const char* const begin = block_.data() + begin_;
        // With "a\nb\nc" waiting, this hands out "a\nb\n" and leaves "c" for next(), which joins
        // it to what the following read brings.
        if (const auto* last = static_cast<const char*>(memrchr(begin, '\n', end_ - begin_))) {
            const auto length = static_cast<std::size_t>(last - begin) + 1;
            begin_ += length;
            lines = std::string_view(begin, length);
            withEnds = true;
            return Status::Line;
        }
    }
    return next(lines);
}

/// Fills the block; the byte count, 0 at the end, -1 on an error.
long LineReader::read()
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
        // A zero timeout only asks: 0 means nothing is ready, while end of file or a hangup counts
        // as ready and skips the callback.
        if (poll(&ready, 1, 0) == 0) beforeWait_();
        const ssize_t got = ::read(fd_, block_.data(), block_.size());
        if (got >= 0) return static_cast<long>(got);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            beforeWait_();
            // A non-blocking descriptor would otherwise spin here, so this sleeps until something
            // arrives.
            poll(&ready, 1, -1);
            continue;
        }
        error_ = errno;
        return -1;
    }
}

} // namespace dervolis::cli

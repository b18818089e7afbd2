// SPDX-License-Identifier: MIT
// dervolis-convert's reader of its standard input: lines in large blocks, and
// a call before each read that would wait, so that output can be flushed then.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dervolis::cli {

/// Reads lines from a stream in large blocks, straight from its file descriptor when it
/// has one, so that it knows when the next read would wait.
class LineReader {
public:
    enum class Status { Line, End, Error };

    /// A reader of `in`; `beforeWait` runs whenever the next read would wait for input.
    LineReader(std::FILE* in, std::function<void()> beforeWait);

    /// The next line without its LF, valid until the next call. On Error, error() says why.
    Status next(std::string_view& line);

    /// The next lines: every whole line waiting in the block read, with their LFs, as one
    /// piece (`withEnds` set), or else the next line as next() gives it (`withEnds` clear).
    Status nextLines(std::string_view& lines, bool& withEnds);

    /// The errno of the failure that next() returned Error for.
    int error() const { return error_; }

private:
    long read();

    std::FILE* in_;
    int fd_;
    std::function<void()> beforeWait_;
    std::vector<char> block_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string longLine_;
    bool ended_ = false;
    int error_ = 0;
};

} // namespace dervolis::cli

// SPDX-License-Identifier: MIT
// dervolis-convert's blocks of lines: the lines read are gathered into blocks,
// each block is converted on one of N threads, and the blocks come back in the
// order they were read, so that the output is the same on any number of threads.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dervolis::cli {

/// A line that failed: its number and the message for it, without "line N: ".
struct LineFailure {
    std::uintmax_t line;
    std::size_t at; ///< where its (empty) result starts in the block's output
    std::string message;
};

/// Lines in the order read, and once converted their results and failures.
struct LineBlock {
    std::uintmax_t firstLine = 1; ///< the number of the block's first line
    std::string text;              ///< the lines one after the other, each with an LF
    std::vector<std::size_t> ends; ///< where each line ends in `text` (its LF)
    std::string output;            ///< the results, each with its line end
    std::vector<LineFailure> failures;
    int error = 0; ///< the errno of a failure of the whole block, such as ENOMEM

    /// Adds a line (without its LF); when memory runs out, throws std::bad_alloc and
    /// leaves the block as it was.
    void add(std::string_view line)
    {
        const std::size_t size = text.size();
        ends.push_back(size + line.size());
        try {
            text.append(line);
            text += '\n';
        } catch (...) {
            ends.pop_back();
            text.resize(size);
            throw;
        }
    }

    /// Adds whole lines, each with its LF; how many. When memory runs out, throws
    /// std::bad_alloc and leaves the block as it was.
    std::size_t addLines(std::string_view lines)
    {
        const std::size_t size = text.size();
        const std::size_t count = ends.size();
        try {
            text.append(lines);
            for (std::size_t at = 0; at < lines.size();) {
                const auto* lf = static_cast<const char*>(
                    std::memchr(lines.data() + at, '\n', lines.size() - at));
                const auto end = static_cast<std::size_t>(lf - lines.data());
                ends.push_back(size + end);
                at = end + 1;
            }
        } catch (...) {
            text.resize(size);
            ends.resize(count);
            throw;
        }
        return ends.size() - count;
    }

    std::size_t lines() const { return ends.size(); }

    /// Where line `i` (from 0) begins in `text`.
    std::size_t begin(std::size_t i) const { return i == 0 ? 0 : ends[i - 1] + 1; }

    /// Line `i` of the block, from 0, without its LF.
    std::string_view line(std::size_t i) const
    {
        return std::string_view(text).substr(begin(i), ends[i] - begin(i));
    }

    /// Empties the block for reuse, keeping its memory.
    void clear()
    {
        text.clear();
        ends.clear();
        output.clear();
        failures.clear();
        error = 0;
    }
};

/// Converts blocks on worker threads and hands them back in the order they were given.
/// With no worker threads each block is converted as it is given, in the caller's thread.
class BlockPool {
public:
    /// Converts a block's lines into its output and failures; never throws.
    using Converter = std::function<void(LineBlock&)>;

    /// A pool of one thread for each converter (none when there is one converter, which
    /// then runs in the caller's thread). Threads that cannot be started leave their work
    /// to the others.
    explicit BlockPool(std::vector<Converter> converters);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    /// Hands a block over for conversion.
    void submit(std::unique_ptr<LineBlock> block);

    /// The oldest block given and not yet taken back, once converted; with `wait` it waits
    /// for its conversion, else it returns null when it is not converted yet. Null when
    /// every block has been taken back.
    std::unique_ptr<LineBlock> take(bool wait);

    /// How many blocks are given and not taken back.
    std::size_t pending() const { return order_.size(); }

    /// How many threads convert (1 when the caller's thread does).
    std::size_t threads() const { return workers_.empty() ? 1 : workers_.size(); }

    /// An empty block to fill, reusing the memory of blocks given back through recycle().
    std::unique_ptr<LineBlock> emptyBlock();
    void recycle(std::unique_ptr<LineBlock> block);

private:
    struct Entry {
        std::unique_ptr<LineBlock> block;
        bool converted = false;
    };

    void work(std::size_t worker);

    std::vector<Converter> converters_;
    std::vector<std::thread> workers_;
    std::deque<std::shared_ptr<Entry>> order_; ///< the caller's: blocks in the order given
    std::vector<std::unique_ptr<LineBlock>> spare_;

    std::mutex mutex_; ///< guards queue_, stopping_ and every Entry::converted
    std::condition_variable workToDo_;
    std::condition_variable converted_;
    std::deque<std::shared_ptr<Entry>> queue_; ///< blocks no worker has taken yet
    bool stopping_ = false;
};

} // namespace dervolis::cli

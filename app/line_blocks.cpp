// SPDX-License-Identifier: MIT
#include "app/line_blocks.h"

#include <system_error>
#include <utility>

namespace dervolis::cli {

BlockPool::BlockPool(std::vector<Converter> converters) : converters_(std::move(converters))
{
    if (converters_.size() < 2) return;
    for (std::size_t i = 0; i < converters_.size(); ++i) {
        try {
            workers_.emplace_back([this, i] { work(i); });
        } catch (const std::system_error&) {
            break; // the threads started so far do the work
        }
    }
    // Not one thread could start: the caller's thread converts.
    if (workers_.empty()) converters_.resize(1);
}

BlockPool::~BlockPool()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workToDo_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void BlockPool::submit(std::unique_ptr<LineBlock> block)
{
    auto entry = std::make_shared<Entry>();
    entry->block = std::move(block);
    order_.push_back(entry);
    if (workers_.empty()) {
        converters_.front()(*entry->block);
        entry->converted = true;
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(entry));
    }
    workToDo_.notify_one();
}

std::unique_ptr<LineBlock> BlockPool::take(bool wait)
{
    if (order_.empty()) return nullptr;
    Entry& oldest = *order_.front();
    if (!workers_.empty()) {
        std::unique_lock lock(mutex_);
        if (!wait && !oldest.converted) return nullptr;
        converted_.wait(lock, [&] { return oldest.converted; });
    }
    std::unique_ptr<LineBlock> block = std::move(oldest.block);
    order_.pop_front();
    return block;
}

std::unique_ptr<LineBlock> BlockPool::emptyBlock()
{
    if (spare_.empty()) return std::make_unique<LineBlock>();
    std::unique_ptr<LineBlock> block = std::move(spare_.back());
    spare_.pop_back();
    block->clear();
    return block;
}

void BlockPool::recycle(std::unique_ptr<LineBlock> block)
{
    // As many spares as blocks can be on their way at once; more would only hold memory.
    if (spare_.size() < 2 * threads() + 2) spare_.push_back(std::move(block));
}

void BlockPool::work(std::size_t worker)
{
    const Converter& convert = converters_[worker];
    for (;;) {
        std::shared_ptr<Entry> entry;
        {
            std::unique_lock lock(mutex_);
            workToDo_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            entry = std::move(queue_.front());
            queue_.pop_front();
        }
        convert(*entry->block);
        {
            const std::lock_guard lock(mutex_);
            entry->converted = true;
        }
        // Only the caller waits, for the oldest block; any block may be the one it waits for.
        converted_.notify_all();
    }
}

} // namespace dervolis::cli

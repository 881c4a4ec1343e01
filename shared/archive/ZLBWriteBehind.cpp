/*
 * Hands chunks from a producing thread to one worker thread through a bounded queue, so the
 * producer waits only when the queue is full. One mutex guards the queue, the spare buffers and
 * the flags, and one condition variable wakes both sides. The worker writes to the device and sums
 * the CRC outside the lock, so both are settled only once Finish has returned.
 */
#include "shared/archive/ZLBWriteBehind.h"

#include "shared/archive/ZLBStreams.h"

namespace {

// Enough chunks queued to ride out a slow write, few enough to keep memory small.
constexpr size_t ZLBQueuedChunkLimit = 8;

}  // namespace

TZLBWriteBehind::TZLBWriteBehind(QIODevice& dest, bool sumCrc) : dest_(dest), sumCrc_(sumCrc)
{
    // Started in the constructor body, when the members run() uses are already built.
    thread_ = std::thread([this] { run(); });
}

TZLBWriteBehind::~TZLBWriteBehind()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

bool TZLBWriteBehind::Write(const char* data, qint64 length)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return failed_ || queued_.size() < ZLBQueuedChunkLimit; });
    if (failed_)
        return false;
    std::vector<char> chunk;
    if (!spare_.empty()) {
        chunk = std::move(spare_.back());
        spare_.pop_back();
    }
    chunk.assign(data, data + length);
    queued_.push_back(std::move(chunk));
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool TZLBWriteBehind::Finish()
{
    std::unique_lock lock(mutex_);
    // writing_ is needed because the queue is already empty while its last chunk is still being
    // written.
    changed_.wait(lock, [this] { return failed_ || (queued_.empty() && !writing_); });
    return !failed_;
}

void TZLBWriteBehind::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !queued_.empty(); });
        if (closing_)
            return;
        std::vector<char> chunk = std::move(queued_.front());
        queued_.pop_front();
        writing_ = true;
        // Unlocked during the write, so Write can go on queueing.
        lock.unlock();
        const qint64 length = qint64(chunk.size());
        const bool written = dest_.write(chunk.data(), length) == length;
        if (written && sumCrc_)
            crc_ = ZLBCrc32(crc_, chunk.data(), length);
        lock.lock();
        writing_ = false;
        if (!written) {
            failed_ = true;
            error_ = dest_.errorString();
            queued_.clear();
        }
        spare_.push_back(std::move(chunk));
        changed_.notify_all();
    }
}

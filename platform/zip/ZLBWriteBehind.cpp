#include "platform/zip/ZLBStreams.h"
#include "platform/zip/ZLBWriteBehind.h"

#include <cstring>

namespace {

// Enough chunks queued to ride out a slow write, few enough to keep memory small.
constexpr size_t ZLBQueuedChunkLimit = 8;

}  // namespace

TZLBWriteBehind::TZLBWriteBehind(QIODevice& dest, bool sumCrc) : dest_(dest), sumCrc_(sumCrc)
{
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

TZLBWriteBehind::Chunk TZLBWriteBehind::spareChunk(qint64 size)
{
    while (!spare_.empty()) {
        Chunk chunk = std::move(spare_.back());
        spare_.pop_back();
        if (chunk.capacity >= size)
            return chunk;
    }
    Chunk chunk;
    chunk.bytes = std::make_unique_for_overwrite<char[]>(size_t(size));
    chunk.capacity = size;
    return chunk;
}

char* TZLBWriteBehind::Room(qint64 size)
{
    if (room_.capacity < size) {
        std::lock_guard lock(mutex_);
        room_ = spareChunk(size);
    }
    return room_.bytes.get();
}

bool TZLBWriteBehind::Write(const char* data, qint64 length)
{
    std::unique_lock lock(mutex_);
    while (!failed_ && queued_.size() >= ZLBQueuedChunkLimit)
        helpOrWait(lock);
    if (failed_)
        return false;
    Chunk chunk;
    if (room_.bytes && data == room_.bytes.get() && length <= room_.capacity) {
        chunk = std::move(room_);
        room_ = Chunk();
    } else {
        chunk = spareChunk(length);
        std::memcpy(chunk.bytes.get(), data, size_t(length));
    }
    chunk.length = length;
    queued_.push_back(std::move(chunk));
    lock.unlock();
    changed_.notify_all();
    return true;
}

bool TZLBWriteBehind::Finish()
{
    std::unique_lock lock(mutex_);
    while (!failed_ && (writing_ || !queued_.empty()))
        helpOrWait(lock);
    return !failed_;
}

// The caller writes the next chunk itself when the thread is not writing one: on a busy machine the
// thread may wait long for a processor, and the caller would wait with it.
void TZLBWriteBehind::helpOrWait(std::unique_lock<std::mutex>& lock)
{
    if (!writing_ && !queued_.empty())
        writeFront(lock);
    else
        changed_.wait(lock);
}

// Writes and sums the chunk at the front of the queue, one chunk at a time whichever thread writes,
// so the chunks reach the device in order; the lock is released while writing.
void TZLBWriteBehind::writeFront(std::unique_lock<std::mutex>& lock)
{
    Chunk chunk = std::move(queued_.front());
    queued_.pop_front();
    writing_ = true;
    lock.unlock();
    const bool written = dest_.write(chunk.bytes.get(), chunk.length) == chunk.length;
    if (written && sumCrc_)
        crc_ = ZLBCrc32(crc_, chunk.bytes.get(), chunk.length);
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

void TZLBWriteBehind::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || (!writing_ && !queued_.empty()); });
        if (closing_)
            return;
        writeFront(lock);
    }
}

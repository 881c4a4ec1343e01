#pragma once
// Writes chunks to a device and sums their CRC-32 on a thread of its own, so that inflating the next
// chunk and writing the last one overlap; a caller that would wait for the thread writes the next
// chunk itself. Nothing else may use the device until Finish returns.

#include <QIODevice>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TZLBWriteBehind
{
public:
    TZLBWriteBehind(QIODevice& dest, bool sumCrc);
    ~TZLBWriteBehind();   // stops the thread; chunks not yet written are dropped
    TZLBWriteBehind(const TZLBWriteBehind&) = delete;
    TZLBWriteBehind& operator=(const TZLBWriteBehind&) = delete;

    // Room for the next chunk, of at least size bytes: a Write of bytes placed at its start queues
    // them without copying. The room stays valid until that Write or the next call.
    char* Room(qint64 size);
    // Queues the bytes (a copy, unless they lie in the room); false once a write has failed (see
    // ErrorString).
    bool Write(const char* data, qint64 length);
    // Waits until every queued chunk is written; false when a write failed.
    bool Finish();
    quint32 Crc() const { return crc_; }
    QString ErrorString() const { return error_; }

private:
    struct Chunk
    {
        std::unique_ptr<char[]> bytes;
        qint64 capacity = 0;
        qint64 length = 0;
    };

    Chunk spareChunk(qint64 size);   // with the lock held
    void helpOrWait(std::unique_lock<std::mutex>& lock);
    void writeFront(std::unique_lock<std::mutex>& lock);
    void run();

    QIODevice& dest_;
    const bool sumCrc_;
    quint32 crc_ = 0;
    QString error_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Chunk> queued_;
    std::vector<Chunk> spare_;
    Chunk room_;   // the caller's only
    bool writing_ = false;
    bool closing_ = false;
    bool failed_ = false;
    std::thread thread_;
};

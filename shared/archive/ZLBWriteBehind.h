#pragma once
// Writes chunks to a device and sums their CRC-32 on a thread of its own, so that inflating the next
// chunk and writing the last one overlap. Nothing else may use the device until Finish returns.

#include <QIODevice>
#include <QString>

#include <condition_variable>
#include <deque>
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

    // Queues a copy of the bytes; false once a write has failed (see ErrorString).
    bool Write(const char* data, qint64 length);
    // Waits until every queued chunk is written; false when a write failed.
    bool Finish();
    quint32 Crc() const { return crc_; }
    QString ErrorString() const { return error_; }

private:
    void run();

    QIODevice& dest_;
    const bool sumCrc_;
    quint32 crc_ = 0;
    QString error_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<char>> queued_;
    std::vector<std::vector<char>> spare_;
    bool writing_ = false;
    bool closing_ = false;
    bool failed_ = false;
    std::thread thread_;
};

#pragma once
// The records of TkvMemoryData and the store that holds them. Every record of an open data set has
// the same layout, so the store carves them from large pages: no allocation per record, and a
// sorted list can be laid out in memory in its own order, which keeps scans over it fast.

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

// One record: its identifier, then its blob values, then its data block.
class alignas(8) TkvMemoryRecord
{
public:
    std::int32_t ID;
    int BlobCount() const { return blobCount_; }
    QByteArray* Blobs() { return reinterpret_cast<QByteArray*>(this + 1); }
    const QByteArray* Blobs() const { return reinterpret_cast<const QByteArray*>(this + 1); }
    char* Data() { return reinterpret_cast<char*>(Blobs() + blobCount_); }
    const char* Data() const { return reinterpret_cast<const char*>(Blobs() + blobCount_); }

private:
    friend class TkvRecordStore;
    TkvMemoryRecord(std::int32_t id, int blobCount) : ID(id), blobCount_(blobCount) {}

    std::int32_t blobCount_;
};

class TkvRecordStore
{
public:
    TkvRecordStore() = default;
    TkvRecordStore(const TkvRecordStore&) = delete;
    TkvRecordStore& operator=(const TkvRecordStore&) = delete;

    // The layout of the records to come; the store must be empty.
    void SetLayout(int dataSize, int blobCount);
    // A record with empty blobs and a zeroed data block.
    TkvMemoryRecord* Create(std::int32_t id);
    void Destroy(TkvMemoryRecord* record);
    // Destroys the listed records (every live one), empties the list and frees the pages.
    void Clear(std::vector<TkvMemoryRecord*>& records);
    // Moves the records into fresh pages in the order of the list (whose pointers it updates).
    void Compact(std::vector<TkvMemoryRecord*>& records);

private:
    void* allocate(std::vector<std::unique_ptr<char[]>>& pages, qsizetype& used);

    int dataSize_ = 0;
    int blobCount_ = 0;
    qsizetype blockSize_ = 0;
    qsizetype blocksPerPage_ = 0;
    std::vector<std::unique_ptr<char[]>> pages_;
    qsizetype usedInLastPage_ = 0;
    std::vector<TkvMemoryRecord*> free_;
};

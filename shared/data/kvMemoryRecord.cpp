#include "shared/data/kvMemoryRecord.h"

#include <QTypeInfo>
#include <algorithm>
#include <cstring>
#include <new>

// Records move between pages by copying their bytes.
static_assert(QTypeInfo<QByteArray>::isRelocatable);

namespace {
constexpr qsizetype PageBytes = 256 * 1024;
}

void TkvRecordStore::SetLayout(int dataSize, int blobCount)
{
    dataSize_ = dataSize;
    blobCount_ = blobCount;
    const qsizetype bytes = qsizetype(sizeof(TkvMemoryRecord)) + blobCount * qsizetype(sizeof(QByteArray)) + dataSize;
    blockSize_ = (bytes + 7) / 8 * 8;
    blocksPerPage_ = std::max<qsizetype>(1, PageBytes / blockSize_);
}

void TkvRecordStore::Clear(std::vector<TkvMemoryRecord*>& records)
{
    for (TkvMemoryRecord* record : records)
        for (int i = 0; i < blobCount_; ++i)
            record->Blobs()[i].~QByteArray();
    records.clear();
    pages_.clear();
    free_.clear();
    usedInLastPage_ = 0;
}

void* TkvRecordStore::allocate(std::vector<std::unique_ptr<char[]>>& pages, qsizetype& used)
{
    if (pages.empty() || used == blocksPerPage_) {
        pages.push_back(std::make_unique_for_overwrite<char[]>(size_t(blocksPerPage_ * blockSize_)));
        used = 0;
    }
    return pages.back().get() + used++ * blockSize_;
}

TkvMemoryRecord* TkvRecordStore::Create(std::int32_t id)
{
    void* block = nullptr;
    if (!free_.empty()) {
        block = free_.back();
        free_.pop_back();
    } else {
        block = allocate(pages_, usedInLastPage_);
    }
    auto* record = new (block) TkvMemoryRecord(id, blobCount_);
    for (int i = 0; i < blobCount_; ++i)
        new (record->Blobs() + i) QByteArray();
    std::memset(record->Data(), 0, size_t(dataSize_));
    return record;
}

void TkvRecordStore::Destroy(TkvMemoryRecord* record)
{
    for (int i = 0; i < blobCount_; ++i)
        record->Blobs()[i].~QByteArray();
    free_.push_back(record);
}

void TkvRecordStore::Compact(std::vector<TkvMemoryRecord*>& records)
{
    std::vector<std::unique_ptr<char[]>> pages;
    qsizetype used = 0;
    for (TkvMemoryRecord*& record : records) {
        void* block = allocate(pages, used);
        std::memcpy(block, record, size_t(blockSize_));
        record = static_cast<TkvMemoryRecord*>(block);
    }
    pages_ = std::move(pages);
    usedInLastPage_ = used;
    free_.clear();
}

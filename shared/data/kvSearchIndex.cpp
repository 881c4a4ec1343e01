#include "shared/data/kvSearchIndex.h"

#include <algorithm>
#include <bit>

void TkvSearchIndex::Build(int count, const std::function<std::uint64_t(int)>& hashOf)
{
    const size_t size = std::bit_ceil(size_t(std::max(count, 1)) * 2);
    mask_ = size - 1;
    buckets_.assign(size, -1);
    next_.assign(size_t(count), -1);
    hashes_.resize(size_t(count));
    // From the last record back, so every bucket lists its records in ascending order.
    for (int i = count - 1; i >= 0; --i) {
        const std::uint64_t hash = hashOf(i);
        hashes_[size_t(i)] = hash;
        int& head = buckets_[size_t(hash & mask_)];
        next_[size_t(i)] = head;
        head = i;
    }
}

void TkvSearchIndex::Clear()
{
    buckets_.clear();
    next_.clear();
    hashes_.clear();
}

int TkvSearchIndex::Find(std::uint64_t hash, const std::function<bool(int)>& matches) const
{
    if (buckets_.empty())
        return -1;
    for (int i = buckets_[size_t(hash & mask_)]; i >= 0; i = next_[size_t(i)])
        if (hashes_[size_t(i)] == hash && matches(i))
            return i;
    return -1;
}

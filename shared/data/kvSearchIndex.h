#pragma once
// A hash index over the records of an in-memory table, by position in the current order. It only
// narrows a search down: records whose key hashes equal are candidates, which the caller still
// tests, so a collision costs a test and never a wrong answer.

#include <cstdint>
#include <functional>
#include <vector>

class TkvSearchIndex
{
public:
    // Indexes records 0..count-1; hashOf gives the hash of a record's key.
    void Build(int count, const std::function<std::uint64_t(int)>& hashOf);
    void Clear();
    bool Empty() const { return buckets_.empty(); }
    // The first record (lowest position) with that key hash that matches, or -1.
    int Find(std::uint64_t hash, const std::function<bool(int)>& matches) const;

private:
    std::vector<int> buckets_;          // first record of each bucket, or -1
    std::vector<int> next_;             // the next record of the same bucket, or -1
    std::vector<std::uint64_t> hashes_; // each record's key hash
    std::uint64_t mask_ = 0;
};

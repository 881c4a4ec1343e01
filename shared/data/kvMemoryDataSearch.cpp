// TkvMemoryData: sorting, Locate and Lookup. Both searches scan the record blocks directly; they
// keep the matching rules of LocateRecord, which serves keys the blocks do not hold.

#include "shared/data/ObFunc.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/FieldValue.h"
#include "platform/text/Case.h"
#include "platform/text/Encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

template <class T> int compareNumbers(const char* a, const char* b)
{
    T x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Each Windows-1251 byte to the byte of its lower-case letter, for case-insensitive matching.
const std::array<char, 256>& lowerCaseBytes()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> bytes{};
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QByteArray lower = ToWin1251(FromWin1251(QByteArrayView(&c, 1)).toLower());
            bytes[size_t(b)] = lower.size() == 1 && lower[0] != '?' ? lower[0] : c;
        }
        return bytes;
    }();
    return table;
}

bool sameBytesIgnoringCase(const char* a, const char* b, size_t length)
{
    const std::array<char, 256>& lower = lowerCaseBytes();
    for (size_t i = 0; i < length; ++i)
        if (lower[uchar(a[i])] != lower[uchar(b[i])])
            return false;
    return true;
}

}   // namespace

// ---- sorting ----

void TkvMemoryData::SortOnFields(const QString& fields, bool caseInsensitive, bool descending)
{
    sortSlots_.clear();
    try {
        std::vector<int> chosen;
        for (const TField* field : GetFieldList(fields)) {
            const Slot* slot = slotOf(field);
            if (field->FieldKind != fkData || field->IsBlob() || (Active() && (!slot || slot->offset < 0)))
                DatabaseError(QStringLiteral("Type mismatch for field '%1', expecting: %2 actual: %3")
                                  .arg(field->DisplayName(), QStringLiteral("Data"), FieldTypeName(field->DataType())),
                              this);
            chosen.push_back(field->FieldNo() - 1);
        }
        if (!Active())
            return;
        sortSlots_ = std::move(chosen);
        sortCaseInsensitive_ = caseInsensitive;
        sortDescending_ = descending;
        if (records_.empty())
            return;
        CheckBrowseMode();
        const TBookmark position = GetBookmark();
        // CompareRecords is a total order (the identifiers decide ties), so any correct sort gives
        // the one result; the merge sort also stays in bounds whatever an override answers.
        std::stable_sort(records_.begin(), records_.end(),
                         [this](const TkvMemoryRecord* a, const TkvMemoryRecord* b) {
                             return CompareRecords(*a, *b) < 0;
                         });
        ++recordChanges_;
        store_.Compact(records_);
        CursorPosChanged();
        InternalGotoBookmark(position);
        Resync(rmExact | rmCenter);
    } catch (...) {
        sortSlots_.clear();
        throw;
    }
}

bool TkvMemoryData::GetIsIndexField(const TField* field) const
{
    const int slot = field->FieldNo() - 1;
    return slot >= 0 && std::find(sortSlots_.begin(), sortSlots_.end(), slot) != sortSlots_.end();
}

int TkvMemoryData::compareSlot(const char* a, const char* b, const Slot& slot) const
{
    if (IsStringFieldType(slot.type)) {
        QVariant x, y;
        readSlot(a, slot, x);
        readSlot(b, slot, y);
        return sortCaseInsensitive_ ? AnsiCompareText(x.toString(), y.toString())
                                    : AnsiCompareStr(x.toString(), y.toString());
    }
    a += slot.offset + 1;
    b += slot.offset + 1;
    switch (slot.type) {
    case ftSmallint:
    case ftBoolean: return compareNumbers<std::int16_t>(a, b);
    case ftWord: return compareNumbers<std::uint16_t>(a, b);
    case ftInteger:
    case ftDate:
    case ftTime:
    case ftAutoInc: return compareNumbers<std::int32_t>(a, b);
    case ftLargeint:
    case ftBCD: return compareNumbers<std::int64_t>(a, b);
    case ftFloat:
    case ftCurrency:
    case ftDateTime: return compareNumbers<double>(a, b);
    default: return 0;
    }
}

// Both values present: compared by type; only one present: that one is greater.
int TkvMemoryData::CompareRecords(const TkvMemoryRecord& a, const TkvMemoryRecord& b) const
{
    const int sign = sortDescending_ ? -1 : 1;
    for (const int index : sortSlots_) {
        const Slot& slot = slots_[size_t(index)];
        const bool x = a.Data()[slot.offset] != 0;
        const bool y = b.Data()[slot.offset] != 0;
        const int result = x && y ? compareSlot(a.Data(), b.Data(), slot) : x ? 1 : y ? -1 : 0;
        if (result != 0)
            return sign * (result < 0 ? -1 : 1);
    }
    return sign * (a.ID < b.ID ? -1 : a.ID > b.ID ? 1 : 0);
}

// ---- searching ----

namespace {

// A key prepared for the record blocks: texts of Windows-1251 fields as bytes.
struct TBlockKey
{
    const TLocateKey* key;
    QByteArray bytes;         // the text key in Windows-1251
    bool representable = true;
};

bool indexableType(TFieldType type)
{
    switch (type) {
    case ftString:
    case ftFixedChar:
    case ftSmallint:
    case ftWord:
    case ftInteger:
    case ftAutoInc:
    case ftLargeint:
    case ftBoolean:
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftCurrency:
    case ftBCD: return true;
    default: return false;
    }
}

bool isBlockText(TFieldType type)
{
    return type == ftString || type == ftFixedChar;
}

// Texts hash by their lower-case bytes, so one index serves searches with and without case; a
// missing text hashes as an empty one, as both match a NULL key.
std::uint64_t textHash(const char* text, size_t length)
{
    const std::array<char, 256>& lower = lowerCaseBytes();
    std::uint64_t hash = 14695981039346656037ull;   // FNV-1a
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ uchar(lower[uchar(text[i])])) * 1099511628211ull;
    return hash;
}

constexpr std::uint64_t AbsentValueHash = 0x9e3779b97f4a7c15ull;

// Any other value in the form SameNativeValue compares it in.
std::uint64_t valueHash(TFieldType type, const QVariant& native)
{
    switch (type) {
    case ftBoolean: return native.toBool() ? 1 : 0;
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime: {
        const double value = native.toDouble();
        return std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);   // -0 equals 0
    }
    case ftCurrency:
    case ftBCD: return std::uint64_t(native.value<Currency>().raw);
    default: return std::uint64_t(native.toLongLong());
    }
}

// Folds the hash of the next key field into those of the previous ones (the finaliser of
// splitmix64, so that close numbers spread over the buckets).
std::uint64_t combined(std::uint64_t hash, std::uint64_t value)
{
    std::uint64_t x = hash * 31 + value + 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}   // namespace

std::uint64_t TkvMemoryData::slotHash(const char* data, const Slot& slot) const
{
    const char* p = data + slot.offset;
    if (isBlockText(slot.type))
        return textHash(p + 1, p[0] ? strnlen(p + 1, size_t(slot.size)) : 0);
    QVariant value;
    return readSlot(data, slot, value) ? valueHash(slot.type, value) : AbsentValueHash;
}

// The index serves exact searches from the second one on the same fields, all held in the record
// block and of a type whose equality the hash follows.
bool TkvMemoryData::searchIndexReady(const std::vector<TLocateKey>& keys)
{
    std::vector<int> keySlots;
    for (const TLocateKey& key : keys) {
        const Slot* slot = slotOf(key.Field);
        if (!slot || slot->offset < 0 || !indexableType(slot->type))
            return false;
        keySlots.push_back(key.Field->FieldNo() - 1);
    }
    if (keySlots != searchSlots_) {
        searchSlots_ = std::move(keySlots);
        searchIndex_.Clear();
        return false;
    }
    if (searchIndex_.Empty() || indexedChanges_ != recordChanges_) {
        searchIndex_.Build(RecordCount(), [this](int index) {
            std::uint64_t hash = 0;
            for (const int slot : searchSlots_)
                hash = combined(hash, slotHash(records_[size_t(index)]->Data(), slots_[size_t(slot)]));
            return hash;
        });
        indexedChanges_ = recordChanges_;
    }
    return true;
}

bool TkvMemoryData::recordMatches(const TkvMemoryRecord& record, const TLocateKey& key,
                                  TLocateOptions options) const
{
    const Slot& slot = *slotOf(key.Field);
    QVariant value;
    const bool present = readSlot(record.Data(), slot, value);
    if (key.Text)
        return key.Null ? !present : LocateTextMatches(present ? value.toString() : QString(), key, options);
    if (key.Null || !present)
        return key.Null && !present;
    return key.Convertible && SameNativeValue(slot.type, value, key.Native);
}

int TkvMemoryData::locateIndex(const std::vector<TLocateKey>& keys, TLocateOptions options, bool currentFirst)
{
    std::vector<TBlockKey> blockKeys;
    for (const TLocateKey& key : keys) {
        TBlockKey blockKey{&key, {}, true};
        const TFieldType type = key.Field->DataType();
        if (key.Text && !key.Null && (type == ftString || type == ftFixedChar)) {
            blockKey.representable = IsWin1251Representable(key.TextKey);
            blockKey.bytes = ToWin1251(key.TextKey);
        }
        blockKeys.push_back(std::move(blockKey));
    }
    const bool caseInsensitive = options.testFlag(loCaseInsensitive);
    const bool partial = options.testFlag(loPartialKey);
    const auto keyMatches = [&](const TkvMemoryRecord& record, const TBlockKey& blockKey) {
        const TLocateKey& key = *blockKey.key;
        const Slot& slot = *slotOf(key.Field);
        if (blockKey.bytes.isNull())
            return recordMatches(record, key, options);
        // A Windows-1251 text compared in place, without decoding it.
        const char* p = record.Data() + slot.offset;
        const size_t stored = p[0] ? strnlen(p + 1, size_t(slot.size)) : 0;
        const size_t keyLength = size_t(blockKey.bytes.size());
        const size_t length = partial ? std::min(stored, keyLength) : stored;
        if (!blockKey.representable || length != keyLength)
            return false;
        return caseInsensitive ? sameBytesIgnoringCase(p + 1, blockKey.bytes.constData(), length)
                               : std::memcmp(p + 1, blockKey.bytes.constData(), length) == 0;
    };
    const auto matches = [&](int index) {
        const TkvMemoryRecord& record = *records_[size_t(index)];
        for (const TBlockKey& blockKey : blockKeys)
            if (!keyMatches(record, blockKey))
                return false;
        return recordPasses(index);
    };
    if (currentFirst) {
        UpdateCursorPos();
        if (index_ >= 0 && index_ < RecordCount() && matches(index_))
            return index_;
    }
    if (!partial && searchIndexReady(keys)) {
        std::uint64_t hash = 0;
        for (const TBlockKey& blockKey : blockKeys) {
            const TLocateKey& key = *blockKey.key;
            const TFieldType type = slotOf(key.Field)->type;
            hash = combined(hash, isBlockText(type) ? textHash(blockKey.bytes.constData(), size_t(blockKey.bytes.size()))
                                  : key.Null        ? AbsentValueHash
                                                    : valueHash(type, key.Native));
        }
        return searchIndex_.Find(hash, matches);
    }
    for (int i = 0; i < RecordCount(); ++i)
        if (matches(i))
            return i;
    return -1;
}

namespace {

// Whether every field lives in the record block or beside it, so a scan can read it directly.
bool heldInRecords(const std::vector<TField*>& fields)
{
    for (const TField* field : fields)
        if (field->FieldKind != fkData || field->FieldNo() <= 0)
            return false;
    return true;
}

}   // namespace

bool TkvMemoryData::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckActive();
    DoBeforeScroll();
    const std::vector<TField*> fields = GetFieldList(keyFields);
    if (!heldInRecords(fields) || std::any_of(fields.begin(), fields.end(), [](const TField* f) { return f->IsBlob(); })) {
        if (!::LocateRecord(this, keyFields, keyValues, options))
            return false;
        DataEvent(deDataSetChange);
        DoAfterScroll();
        return true;
    }
    CheckBrowseMode();
    if (IsEmpty())
        return false;
    const int index = locateIndex(PrepareLocateKeys(this, keyFields, keyValues, options), options, true);
    if (index < 0)
        return false;
    index_ = index;
    Resync(rmExact | rmCenter);
    DoAfterScroll();
    return true;
}

QVariant TkvMemoryData::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    CheckBrowseMode();
    const std::vector<TField*> keyList = GetFieldList(keyFields);
    const std::vector<TField*> results = GetFieldList(resultFields);
    const bool blobKey = std::any_of(keyList.begin(), keyList.end(), [](const TField* f) { return f->IsBlob(); });
    if (heldInRecords(keyList) && !blobKey && heldInRecords(results)) {
        const int index = IsEmpty() ? -1 : locateIndex(PrepareLocateKeys(this, keyFields, keyValues, {}), {}, false);
        if (index < 0 || results.empty())
            return QVariant();
        const TkvMemoryRecord& record = *records_[size_t(index)];
        QVariantList values;
        for (const TField* field : results) {
            const Slot& slot = *slotOf(field);
            QVariant native;
            if (slot.blob >= 0)
                native = record.Blobs()[slot.blob].isEmpty() ? QVariant() : record.Blobs()[slot.blob];
            else if (slot.offset < 0 || !readSlot(record.Data(), slot, native))
                native = QVariant();
            values.append(NativeToVariant(field->DataType(), native));
        }
        return values.size() == 1 ? values.first() : QVariant(values);
    }
    // Calculated or lookup fields are read on the record itself.
    QVariant result;
    DisableControls();
    const TBookmark position = GetBookmark();
    try {
        First();
        if (::LocateRecord(this, keyFields, keyValues, {}) && !results.empty()) {
            QVariantList values;
            for (const TField* field : results)
                values.append(field->AsVariant());
            result = values.size() == 1 ? values.first() : QVariant(values);
        }
        GotoBookmark(position);
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
    return result;
}

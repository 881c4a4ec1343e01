// TkvMemoryData: the record store, field values, bookmarks, navigation, posting and deleting.

#include "shared/data/kvMemoryData.h"

#include "shared/data/DSToXML.h"

#include "platform/data/FieldValue.h"
#include "platform/text/Currency.h"
#include "platform/text/Encoding.h"

#include <cstring>

// Keeps a data set's rows as separately allocated records and moves them through record buffers
// like this one. computeLayout fixes where every value sits, so it must run before a buffer or
// record is made. GetRecord moves index_ and copies a record into a buffer, field reads and writes
// work on the active buffer, and InternalPost copies that buffer back into a record. ID ties a
// buffer to its record and serves as the bookmark, while index_ is a position in records_. Changes
// to rows raise recordChanges_, which tells the search index that it is out of date.
struct TkvMemoryData::Buffer : TRecordBuffer
{
    std::int32_t ID = NoRecordID;
    std::vector<char> Data;
    std::vector<QByteArray> Blobs;
};

namespace {

// Bytes of a value in the record block; -1 for types kept beside it (blobs) or not held.
int valueBytes(TFieldType type, int size)
{
    switch (type) {
    case ftString:
    // One byte beyond the text keeps a closing zero: a text of size 20 takes 21 bytes here, and 22
    // in the block once computeLayout adds the presence byte.
    case ftFixedChar: return size + 1;
    case ftWideString: return 2 * size + 2;
    case ftSmallint:
    case ftWord:
    case ftBoolean: return 2;
    case ftInteger:
    case ftDate:
    case ftTime:
    case ftAutoInc: return 4;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftDateTime:
    case ftLargeint: return 8;
    case ftBytes: return size;
    default: return -1;
    }
}

// Values follow a one-byte presence mark, so they are usually not aligned for their type; memcpy
// reads them where a cast pointer could not be relied on.
template <class T> T loadValue(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <class T> void saveValue(char* p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

// Turns a stored ftTime, whole milliseconds, into the native fraction of a day and back: 43200000
// reads as 0.5.
constexpr double MsecsPerDay = 86400000.0;

TBookmark bookmarkOf(std::int32_t id)
{
    return TBookmark(reinterpret_cast<const char*>(&id), sizeof id);
}

// A bookmark of another length, the empty one included, becomes NoRecordID, which no record
// carries, so a search for it finds nothing.
std::int32_t idOf(const TBookmark& bookmark)
{
    return bookmark.size() == sizeof(std::int32_t) ? loadValue<std::int32_t>(bookmark.constData())
                                                    : TkvMemoryData::NoRecordID;
}

}   // namespace

// ---- life ----

TkvMemoryData::TkvMemoryData() = default;

// Closing has to happen here: once the base destructor runs, virtual calls no longer reach this
// class's InternalClose.
TkvMemoryData::~TkvMemoryData()
{
    Close();
}

// A negative value counts as 0, and a value below the present capacity changes nothing, since
// reserve does not shrink.
void TkvMemoryData::SetCapacity(int value)
{
    records_.reserve(static_cast<size_t>(std::max(value, 0)));
}

// ---- layout and values ----

void TkvMemoryData::computeLayout()
{
    // Offsets run on without padding. An ftInteger followed by an ftString of size 10 gives
    // offsets 0 and 5 (1 + 4 bytes) and a dataSize_ of 17 (5 + 1 + 11).
    slots_.clear();
    dataSize_ = 0;
    blobCount_ = 0;
    for (int i = 0; i < FieldDefs().Count(); ++i) {
        const TFieldDef& def = FieldDefs()[i];
        Slot slot;
        slot.type = def.DataType;
        slot.size = def.Size;
        if (IsBlobFieldType(def.DataType)) {
            slot.blob = blobCount_++;
        } else if (const int bytes = valueBytes(def.DataType, def.Size); bytes >= 0) {
            slot.offset = dataSize_;
            dataSize_ += 1 + bytes;
        }
        // A definition with neither offset nor blob index still gets its slot, because slotOf
        // finds slots by definition number and a gap would shift all later ones.
        slots_.push_back(slot);
    }
    // The store must use the same sizes as the buffers, as storeRecord and loadRecord copy
    // dataSize_ bytes between the two.
    store_.SetLayout(dataSize_, blobCount_);
}

const TkvMemoryData::Slot* TkvMemoryData::slotOf(const TField* field) const
{
    // Field numbers start at 1, slots at 0. A number outside the definitions gives nullptr, which
    // callers must check.
    const int number = field->FieldNo();
    return number >= 1 && number <= static_cast<int>(slots_.size()) ? &slots_[number - 1] : nullptr;
}

// A presence byte of 0 is NULL; an empty text reads as NULL too.
bool TkvMemoryData::readSlot(const char* data, const Slot& slot, QVariant& native) const
{
    const char* p = data + slot.offset;
    if (!p[0])
        return false;
    ++p;
    switch (slot.type) {
    case ftString:
    case ftFixedChar: {
        const size_t length = strnlen(p, size_t(slot.size));
        if (length == 0)
            return false;
        native = FromWin1251(QByteArrayView(p, qsizetype(length)));
        return true;
    }
    case ftWideString: {
        qsizetype length = 0;
        // Counts UTF-16 units up to the first zero or the declared size, whichever comes first.
        while (length < slot.size && loadValue<char16_t>(p + 2 * length) != 0)
            ++length;
        if (length == 0)
            return false;
        QString text(length, Qt::Uninitialized);
        std::memcpy(text.data(), p, size_t(2 * length));
        native = text;
        return true;
    }
    case ftSmallint: native = int(loadValue<std::int16_t>(p)); return true;
    case ftWord: native = int(loadValue<std::uint16_t>(p)); return true;
    case ftBoolean: native = loadValue<std::int16_t>(p) != 0; return true;
    case ftInteger:
    case ftAutoInc: native = int(loadValue<std::int32_t>(p)); return true;
    case ftDate: native = double(loadValue<std::int32_t>(p)); return true;
    case ftTime: native = loadValue<std::int32_t>(p) / MsecsPerDay; return true;
    case ftFloat:
    case ftCurrency:
    case ftDateTime: native = loadValue<double>(p); return true;
    case ftBCD: native = QVariant::fromValue(Currency::FromRaw(loadValue<std::int64_t>(p))); return true;
    case ftLargeint: native = qint64(loadValue<std::int64_t>(p)); return true;
    case ftBytes: native = QByteArray(p, slot.size); return true;
    default: return false;
    }
}

void TkvMemoryData::writeSlot(char* data, const Slot& slot, const QVariant& native) const
{
    // Counted even when the target is an edit buffer rather than a stored record; at worst the
    // search index is rebuilt once more than needed.
    ++recordChanges_;
    char* p = data + slot.offset;
    p[0] = native.isValid() ? 1 : 0;
    ++p;
    // Clearing the whole value first leaves no tail of a longer old text and supplies the closing
    // zero. The size must not be -1 here, so callers check slot.offset before calling.
    std::memset(p, 0, size_t(valueBytes(slot.type, slot.size)));
    if (!native.isValid())
        return;
    switch (slot.type) {
    case ftString:
    case ftFixedChar: {
        // The cut comes after the conversion, so the limit counts the bytes that are stored.
        const QByteArray text = ToWin1251(native.toString()).left(slot.size);
        std::memcpy(p, text.constData(), size_t(text.size()));
        break;
    }
    case ftWideString: {
        const QString text = native.toString().left(slot.size);
        std::memcpy(p, text.utf16(), size_t(2 * text.size()));
        break;
    }
    case ftSmallint: saveValue(p, std::int16_t(native.toInt())); break;
    case ftWord: saveValue(p, std::uint16_t(native.toInt())); break;
    case ftBoolean: saveValue(p, std::int16_t(native.toBool() ? 1 : 0)); break;
    case ftInteger:
    case ftAutoInc: saveValue(p, std::int32_t(native.toInt())); break;
    // The conversion drops the time of day: 45000.75 is stored as 45000.
    case ftDate: saveValue(p, std::int32_t(native.toDouble())); break;
    // Rounding to the nearest millisecond keeps a fraction that falls just short of a whole one
    // from losing it.
    case ftTime: saveValue(p, std::int32_t(std::llround(native.toDouble() * MsecsPerDay))); break;
    case ftFloat:
    case ftCurrency:
    case ftDateTime: saveValue(p, native.toDouble()); break;
    case ftBCD: saveValue(p, std::int64_t(native.value<Currency>().raw)); break;
    case ftLargeint: saveValue(p, std::int64_t(native.toLongLong())); break;
    case ftBytes: {
        // Shorter input stays padded with zeros, and readSlot returns the full declared size: 3
        // bytes written to a size of 8 read back as 8.
        const QByteArray bytes = native.toByteArray().left(slot.size);
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        break;
    }
    default: break;
    }
}

bool TkvMemoryData::GetFieldData(TField* field, QVariant& value)
{
    // These kinds have no place in the record block, so the base class answers for them.
    if (field->FieldKind == fkCalculated || field->FieldKind == fkLookup)
        return TDataSet::GetFieldData(field, value);
    const Slot* slot = slotOf(field);
    const auto* buffer = static_cast<const Buffer*>(ActiveRecordBuffer());
    if (!slot || !buffer)
        return false;
    const char* data = buffer->Data.data();
    const QByteArray* blobs = buffer->Blobs.data();
    // The stored record still holds the values from before the edit, because InternalPost is what
    // overwrites it. It is found by ID; a new row has NoRecordID and so no old value.
    if (State() == dsOldValue) {
        const int index = findRecord(buffer->ID);
        if (index < 0)
            return false;
        data = records_[size_t(index)]->Data();
        blobs = records_[size_t(index)]->Blobs();
    }
    if (slot->blob >= 0) {
        value = blobs[slot->blob];
        // Blobs have no presence byte, so an empty one reads as NULL.
        return !blobs[slot->blob].isEmpty();
    }
    return slot->offset >= 0 && readSlot(data, *slot, value);
}

QString TkvMemoryData::NotEditingMessage() const
{
    return QStringLiteral("Таблица не в режиме редактирования");
}

QString TkvMemoryData::ReadOnlyFieldMessage(const TField* field) const
{
    return QStringLiteral("Поле '%1' не может изменяться").arg(field->DisplayName());
}

// Changes the active buffer alone; the record in records_ stays as it was until the row is posted.
void TkvMemoryData::InternalSetFieldData(TField* field, const QVariant& value)
{
    const Slot* slot = slotOf(field);
    auto* buffer = static_cast<Buffer*>(ActiveRecordBuffer());
    if (!slot || !buffer)
        return;
    if (slot->blob >= 0)
        buffer->Blobs[size_t(slot->blob)] = value.toByteArray();
    else if (slot->offset >= 0)
        writeSlot(buffer->Data.data(), *slot, value);
}

// ---- records and buffers ----

std::unique_ptr<TRecordBuffer> TkvMemoryData::AllocRecordBuffer()
{
    auto buffer = std::make_unique<Buffer>();
    buffer->Data.assign(size_t(dataSize_), 0);
    buffer->Blobs.resize(size_t(blobCount_));
    return buffer;
}

void TkvMemoryData::InternalInitRecord(TRecordBuffer* buffer)
{
    auto* own = static_cast<Buffer*>(buffer);
    // Zeroed presence bytes make all values NULL, and NoRecordID marks the buffer as belonging to
    // no stored record yet.
    std::fill(own->Data.begin(), own->Data.end(), 0);
    std::fill(own->Blobs.begin(), own->Blobs.end(), QByteArray());
    own->ID = NoRecordID;
}

TkvMemoryRecord* TkvMemoryData::newRecord()
{
    // Raising lastID_ before use keeps NoRecordID itself from being given to a record.
    return store_.Create(++lastID_);
}

void TkvMemoryData::storeRecord(const Buffer& buffer, TkvMemoryRecord& record) const
{
    // Refuses to store while a filter is being evaluated, before anything has been changed.
    if (State() == dsFilter)
        DatabaseError(NotEditingMessage(), this);
    ++recordChanges_;
    // copy_n: a layout of blobs alone has no block, and memcpy takes no null pointer even for nothing.
    std::copy_n(buffer.Data.data(), dataSize_, record.Data());
    std::copy(buffer.Blobs.begin(), buffer.Blobs.end(), record.Blobs());
}

void TkvMemoryData::loadRecord(const TkvMemoryRecord& record, Buffer& buffer) const
{
    std::copy_n(record.Data(), dataSize_, buffer.Data.data());
    std::copy(record.Blobs(), record.Blobs() + record.BlobCount(), buffer.Blobs.begin());
    buffer.ID = record.ID;
}

// A plain scan, since sorting and inserting in the middle leave records_ in no order of ID. Its
// cost grows with the number of rows.
int TkvMemoryData::findRecord(std::int32_t id) const
{
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->ID == id)
            return int(i);
    return -1;
}

void TkvMemoryData::assignAutoIncrement(Buffer& buffer)
{
    bool assigned = false;
    for (const Slot& slot : slots_)
        if (slot.type == ftAutoInc && slot.offset >= 0) {
            // Replaces whatever the buffer held. Several ftAutoInc fields in one row get the same
            // number, and the counter then moves on once for the row.
            writeSlot(buffer.Data.data(), slot, autoIncrement_);
            assigned = true;
        }
    if (assigned)
        ++autoIncrement_;
}

// ---- navigation ----

int TkvMemoryData::RecordCount() const
{
    // Counts the stored rows, including those that a filter hides.
    return static_cast<int>(records_.size());
}

int TkvMemoryData::RecNo() const
{
    if (!Active())
        return -1;
    const_cast<TkvMemoryData*>(this)->UpdateCursorPos();
    // Before the first row, a filled table reports 1 and an empty one 0; otherwise the number is
    // the position plus one.
    return index_ == -1 && !records_.empty() ? 1 : index_ + 1;
}

void TkvMemoryData::SetRecNo(int value)
{
    if (value < 1 || value > RecordCount())
        return;
    // A pending edit has to be settled before index_ moves, because InternalPost stores an edited
    // row at index_.
    CheckBrowseMode();
    DoBeforeScroll();
    index_ = value - 1;
    Resync({});
    DoAfterScroll();
}

// Steps over stored rows without testing the filter. InternalFirst leaves index_ at -1 and
// InternalLast at the row count, so the next gmNext or gmPrior lands on the first or last row.
TGetResult TkvMemoryData::GetRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck)
{
    const int count = RecordCount();
    TGetResult result = grOK;
    switch (mode) {
    case gmCurrent:
        if (index_ < 0 || index_ >= count)
            result = grError;
        break;
    case gmNext:
        if (index_ < count - 1)
            ++index_;
        else
            result = grEOF;
        break;
    case gmPrior:
        if (index_ > 0) {
            --index_;
        } else {
            // Falls back to the position before the first row, so a following gmNext returns row
            // 0.
            index_ = -1;
            result = grBOF;
        }
        break;
    }
    if (result == grOK)
        loadRecord(*records_[size_t(index_)], *static_cast<Buffer*>(buffer));
    else if (result == grError && doCheck)
        DatabaseError(QStringLiteral("No data found"), this);
    return result;
}

bool TkvMemoryData::filtering() const
{
    return MasterFilterActive() || (Filtered() && OnFilterRecord());
}

bool TkvMemoryData::recordPasses(int index)
{
    if (!filtering())
        return true;
    if (index < 0 || index >= RecordCount())
        return false;
    // Uses a buffer of its own, so testing a row does not disturb the buffers in use. Calculated
    // fields are cleared first, as the buffer may still hold those of the row tested before.
    loadRecord(*records_[size_t(index)], *filterBuffer_);
    ClearCalcFields(filterBuffer_.get());
    return AcceptRecord(filterBuffer_.get());
}

bool TkvMemoryData::AcceptRecord(TRecordBuffer* buffer)
{
    // Loading appends the packet's rows whatever the master shows.
    return loading_ || TDataSet::AcceptRecord(buffer);
}

// ---- bookmarks ----

TBookmark TkvMemoryData::GetBookmarkData(const TRecordBuffer* buffer) const
{
    return bookmarkOf(static_cast<const Buffer*>(buffer)->ID);
}

void TkvMemoryData::SetBookmarkData(TRecordBuffer* buffer, const TBookmark& bookmark)
{
    static_cast<Buffer*>(buffer)->ID = idOf(bookmark);
}

void TkvMemoryData::InternalGotoBookmark(const TBookmark& bookmark)
{
    const int index = findRecord(idOf(bookmark));
    // An unknown bookmark leaves the cursor in place, and so does a row that the active filter
    // rejects.
    if (index < 0)
        return;
    const int previous = index_;
    index_ = index;
    if (filtering() && !recordPasses(index))
        index_ = previous;
}

bool TkvMemoryData::BookmarkValid(const TBookmark& bookmark) const
{
    const std::int32_t id = idOf(bookmark);
    // Tests the number against the range handed out since opening and does not look the record up.
    return cursorOpen_ && id != NoRecordID && id <= lastID_;
}

// Orders by ID, that is by creation and not by the present position in the table; an empty
// bookmark comes before any other.
int TkvMemoryData::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
    const std::int32_t x = idOf(a);
    const std::int32_t y = idOf(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

// ---- opening, posting, deleting ----

void TkvMemoryData::rebuildFieldDefsFromFields()
{
    FieldDefs().Clear();
    for (int i = 0; i < FieldCount(); ++i) {
        const TField* field = Fields()[i];
        // Calculated and lookup fields get no definition and therefore no slot; fkInternalCalc
        // fields are stored like data.
        if (field->FieldKind != fkData && field->FieldKind != fkInternalCalc)
            continue;
        TFieldDef& def = FieldDefs().Add(field->FieldName, field->DataType(), field->Size, field->Required);
        def.Precision = field->Precision;
        def.ReadOnly = field->ReadOnly;
    }
}

void TkvMemoryData::InternalOpen()
{
    // The steps build on each other: definitions first, then the layout computed from them, then
    // the filter buffer sized by that layout.
    if (!DefaultFields())
        rebuildFieldDefsFromFields();
    if (FieldsFromXML) {
        // The reader is kept in packet_ so that LoadFromFile can take it over for the rows.
        if (!packet_)
            packet_ = std::make_unique<TDataPacket>(FileName);
        packet_->Open();
        packet_->FillFieldDefs(this);
    }
    computeLayout();
    OpenFields();
    filterBuffer_.reset(static_cast<Buffer*>(AllocRecordBuffer().release()));
    index_ = -1;
    cursorOpen_ = true;
    installPostAfterEdit();
}

void TkvMemoryData::InternalClose()
{
    store_.Clear(records_);
    // The counter is raised, not reset, so an index built before closing cannot pass for a current
    // one later.
    ++recordChanges_;
    lastID_ = NoRecordID;
    autoIncrement_ = 1;
    index_ = -1;
    sortSlots_.clear();
    packet_.reset();
    filterBuffer_.reset();
    cursorOpen_ = false;
}

void TkvMemoryData::InternalPost()
{
    // With controls disabled, as during loading, the base class check is skipped.
    if (!ControlsDisabled())
        TDataSet::InternalPost();   // the required fields
    auto& buffer = *static_cast<Buffer*>(ActiveBuffer());
    if (State() == dsEdit) {
        // An edit overwrites the record in place, so its ID, bookmark and position stay the same.
        if (index_ >= 0 && index_ < RecordCount())
            storeRecord(buffer, *records_[size_t(index_)]);
        return;
    }
    assignAutoIncrement(buffer);
    TkvMemoryRecord* record = newRecord();
    storeRecord(buffer, *record);
    // A new row goes in front of the current one: with index_ 2 of 5 rows it takes position 2 and
    // the old row moves to 3. From -1 it becomes the first row; with index_ at the row count it is
    // appended.
    if (index_ < RecordCount()) {
        const int at = std::max(index_, 0);
        records_.insert(records_.begin() + at, record);
        index_ = at;
    } else {
        records_.push_back(record);
        index_ = RecordCount() - 1;
    }
}

void TkvMemoryData::InternalDelete()
{
    if (index_ < 0 || index_ >= RecordCount())
        return;
    // The record is freed through the store while its pointer is still in the list; erase then
    // drops just the pointer.
    store_.Destroy(records_[size_t(index_)]);
    records_.erase(records_.begin() + index_);
    ++recordChanges_;
    // After the last row is deleted, the cursor steps back to the new last row, or to -1 if none
    // is left.
    if (index_ == RecordCount())
        --index_;
    // Goes on backwards to a row that the filter accepts and ends at -1 if there is none.
    while (index_ >= 0 && filtering() && !recordPasses(index_))
        --index_;
    if (records_.empty())
        lastID_ = NoRecordID;
}

void TkvMemoryData::EmptyTable()
{
    if (!Active())
        return;
    CheckBrowseMode();
    store_.Clear(records_);
    ++recordChanges_;
    // Record numbers start again, while autoIncrement_ keeps counting; InternalClose is what sets
    // it back to 1.
    lastID_ = NoRecordID;
    index_ = -1;
    Resync({});
}

void TkvMemoryData::CopyStructure(TDataSet* source)
{
    CheckInactive();
    Fields().Clear();
    if (!source)
        return;
    // Brings the source's definitions up to date before they are copied.
    source->FieldDefs().Update();
    FieldDefs().Clear();
    for (int i = 0; i < source->FieldDefs().Count(); ++i) {
        const TFieldDef& from = source->FieldDefs()[i];
        if (from.DataType == ftUnknown)
            continue;   // a type the record cannot hold
        TFieldDef& def = FieldDefs().Add(from.Name, from.DataType, from.Size, from.Required);
        def.Precision = from.Precision;
        def.ReadOnly = from.ReadOnly;
        def.Hidden = from.Hidden;
    }
    CreateFields();
}

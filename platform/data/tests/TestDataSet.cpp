/*
 * Implements a data set over rows in memory. Opening selects the ids of the accepted rows into a
 * visible list, and a cursor walks that list while GetRecord copies the row under it into a record
 * buffer. Edits change only the buffer until InternalPost writes it back to the table. Rows are
 * identified by an id, which is also the content of a bookmark, so positions in the list may shift
 * without breaking a bookmark.
 */
#include "TestDataSet.h"

#include <algorithm>
#include <cstring>

namespace {

TBookmark bookmarkOf(int id)
{
    return TBookmark(reinterpret_cast<const char*>(&id), sizeof id);
}

// A bookmark of another size gives 0. Row ids start at 1, so 0 finds no row.
int idOf(const TBookmark& bookmark)
{
    int id = 0;
    if (bookmark.size() == sizeof id)
        std::memcpy(&id, bookmark.constData(), sizeof id);
    return id;
}

}   // namespace

TTestDataSet::TTestDataSet(std::vector<Column> columns, const std::vector<QVariantList>& rows)
    : columns_(std::move(columns))
{
    for (const QVariantList& row : rows)
        AddRow(row);
}

void TTestDataSet::AddRow(const QVariantList& values)
{
    // Ids only count up and are not reused after a delete, so an old bookmark cannot come to mean
    // a newer row.
    table_.push_back({nextId_++, values});
}

// The row is a position in the table, not in the view, and must exist. The column name is compared
// with case; an unknown one gives an invalid value.
QVariant TTestDataSet::Stored(int row, const QString& column) const
{
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].name == column)
            return table_[row].values.value(static_cast<int>(c));
    return QVariant();
}

// The pointer holds only until the table grows or shrinks.
TTestDataSet::Row* TTestDataSet::rowById(int id)
{
    for (Row& row : table_)
        if (row.id == id)
            return &row;
    return nullptr;
}

int TTestDataSet::visibleIndexOf(int id) const
{
    const auto it = std::find(visible_.begin(), visible_.end(), id);
    return it == visible_.end() ? -1 : static_cast<int>(it - visible_.begin());
}

void TTestDataSet::InternalInitFieldDefs()
{
    // InternalOpen runs this at every opening, so without the clearing a reopened data set would
    // collect its columns twice.
    FieldDefs().Clear();
    for (const Column& column : columns_)
        FieldDefs().Add(column.name, column.type, column.size, column.required);
}

void TTestDataSet::InternalOpen()
{
    // The definitions must be there before OpenFields, which matches the fields to them.
    InternalInitFieldDefs();
    OpenFields();
    visible_.clear();
    for (const Row& row : table_)
        if (!Where || Where(row.values, Params))
            visible_.push_back(row.id);
    // The cursor starts before the first row, so the first gmNext lands on index 0.
    cursor_ = -1;
    open_ = true;
    ++OpenCount;
}

std::unique_ptr<TRecordBuffer> TTestDataSet::AllocRecordBuffer()
{
    return std::make_unique<Buffer>();
}

void TTestDataSet::InternalInitRecord(TRecordBuffer* buffer)
{
    auto* b = static_cast<Buffer*>(buffer);
    b->id = 0;
    // One slot per column, all null, so that field numbers can index the list of a new record.
    b->values = QVariantList(static_cast<int>(columns_.size()));
}

// The cursor runs from -1, before the first row, to count, after the last. With three rows, gmNext
// at 2 moves to 3 and reports grEOF; gmPrior from there returns to 2, the last row. The buffer is
// left alone unless the result is grOK.
TGetResult TTestDataSet::GetRecord(TRecordBuffer* buffer, TGetMode mode, bool)
{
    const int count = static_cast<int>(visible_.size());
    switch (mode) {
    case gmCurrent:
        if (cursor_ < 0 || cursor_ >= count)
            return grError;
        break;
    case gmNext:
        if (cursor_ >= count - 1) {
            cursor_ = count;
            return grEOF;
        }
        ++cursor_;
        break;
    case gmPrior:
        if (cursor_ <= 0) {
            cursor_ = -1;
            return grBOF;
        }
        --cursor_;
        break;
    }
    auto* b = static_cast<Buffer*>(buffer);
    const Row* row = rowById(visible_[cursor_]);
    b->id = row->id;
    b->values = row->values;
    return grOK;
}

TBookmark TTestDataSet::GetBookmarkData(const TRecordBuffer* buffer) const
{
    return bookmarkOf(static_cast<const Buffer*>(buffer)->id);
}

void TTestDataSet::SetBookmarkData(TRecordBuffer* buffer, const TBookmark& bookmark)
{
    static_cast<Buffer*>(buffer)->id = idOf(bookmark);
}

void TTestDataSet::InternalGotoBookmark(const TBookmark& bookmark)
{
    // A row that is not in view leaves the cursor where it was.
    const int index = visibleIndexOf(idOf(bookmark));
    if (index >= 0)
        cursor_ = index;
}

bool TTestDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return open_ && visibleIndexOf(idOf(bookmark)) >= 0;
}

int TTestDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    const int x = idOf(a);
    const int y = idOf(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

bool TTestDataSet::GetFieldData(TField* field, QVariant& value)
{
    // Calculated and lookup fields have no column here, so the base class supplies their values.
    if (field->FieldNo() <= 0)
        return TDataSet::GetFieldData(field, value);
    const auto* buffer = static_cast<const Buffer*>(ActiveRecordBuffer());
    if (!buffer)
        return false;
    // For old values the table is read, as it still holds the row from before the edit. A record
    // being inserted has no stored row and gives null.
    if (State() == dsOldValue) {
        const Row* row = rowById(buffer->id);
        const bool stored = row && GetBookmarkFlag(buffer) == bfCurrent;
        value = stored ? row->values[field->FieldNo() - 1] : QVariant();
    } else {
        value = buffer->values[field->FieldNo() - 1];
    }
    return value.isValid();
}

void TTestDataSet::InternalSetFieldData(TField* field, const QVariant& value)
{
    // Field numbers start at 1, list positions at 0.
    static_cast<Buffer*>(ActiveRecordBuffer())->values[field->FieldNo() - 1] = value;
}

void TTestDataSet::InternalPost()
{
    // The hook runs before anything is written, so an exception from it leaves the table
    // unchanged.
    if (OnInternalPost)
        OnInternalPost();
    TDataSet::InternalPost();
    auto* buffer = static_cast<Buffer*>(ActiveBuffer());
    if (State() == dsEdit) {
        rowById(buffer->id)->values = buffer->values;
        return;
    }
    const TBookmarkFlag flag = GetBookmarkFlag(buffer);
    // For an insert the buffer carries the id of the row it goes in front of. With ids 1, 2, 3 in
    // view and an insert before 2, the position is 1 and the view becomes 1, 4, 2, 3. bfBOF puts
    // the row first; -1 puts it at the end.
    const int before = flag == bfInserted ? visibleIndexOf(buffer->id) : flag == bfBOF ? 0 : -1;
    const int id = nextId_++;
    table_.push_back({id, buffer->values});
    cursor_ = before < 0 ? static_cast<int>(visible_.size()) : before;
    visible_.insert(visible_.begin() + cursor_, id);
}

void TTestDataSet::InternalDelete()
{
    // The id is taken first, because erasing from the view shifts what the cursor points at.
    const int id = visible_[cursor_];
    visible_.erase(visible_.begin() + cursor_);
    table_.erase(std::find_if(table_.begin(), table_.end(), [id](const Row& r) { return r.id == id; }));
    // Deleting the last of three rows moves the cursor from 2 to 1; deleting the only row leaves
    // it at -1.
    cursor_ = std::min(cursor_, static_cast<int>(visible_.size()) - 1);
}

int TTestDataSet::RecordCount() const
{
    return static_cast<int>(visible_.size());
}

int TTestDataSet::RecNo() const
{
    if (IsEmpty())
        return -1;
    // Numbers count from 1, and an id that is not in view gives 0.
    return visibleIndexOf(static_cast<const Buffer*>(ActiveBuffer())->id) + 1;
}

void TTestDataSet::SetRecNo(int value)
{
    if (value < 1 || value > RecordCount())
        return;
    // A pending edit is settled before the cursor is set, because posting an insert moves the
    // cursor itself. Resync then reloads the buffers around the new position.
    CheckBrowseMode();
    DoBeforeScroll();
    cursor_ = value - 1;
    Resync(rmCenter);
    DoAfterScroll();
}

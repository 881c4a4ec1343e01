/*
 * Shows the records of a concrete data set's cursor through a window of buffers and runs opening,
 * moving and editing over it. The first recordCount_ buffers hold neighbouring records,
 * activeRecord_ is the user's row and currentRecord_ the row where the cursor stands, -1 if none.
 * One buffer beyond the window is spare and takes the next record read. Moves settle a pending
 * edit first; Post, Cancel and Delete end in Resync, which rebuilds the window around the cursor.
 * DataEvent then passes each change to the data sources.
 */
#include "platform/data/DataSet.h"

#include "platform/data/DataSource.h"
#include "platform/data/MasterDataLink.h"

#include <algorithm>

namespace {

// Runs cleanup after body, also when body raises (the exception then passes on).
template <class Body, class Cleanup> void tryFinally(Body body, Cleanup cleanup)
{
    try {
        body();
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

}   // namespace

TDataSet::TDataSet() : fieldDefs_(this), fields_(this) {}

TDataSet::~TDataSet()
{
    // The concrete data set has closed itself; what is left must not reach back into it.
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) {
        // Cleared before UpdateState, so the source no longer finds this half-destroyed object
        // when it works out its state.
        source->dataSet_ = nullptr;
        source->UpdateState();
    }
    dataSources_.clear();
    masterLink_.reset();
    paramsLink_.reset();
}

// ---- state, opening and closing ----

void TDataSet::SetActive(bool value)
{
    if (value == Active())
        return;
    if (value) {
        DoBeforeOpen();
        // A failed opening is undone here, and a second error from the closing is dropped so that
        // the caller sees the first. The state has not left dsInactive yet.
        try {
            OpenCursor(false);
        } catch (...) {
            try {
                CloseCursor();
            } catch (...) {
            }
            throw;
        }
        SetState(dsBrowse);
        DoAfterOpen();
        if (!IsEmpty())
            DoAfterScroll();
    } else {
        DoBeforeClose();
        // The sources hear of the closing while the buffers still exist; CloseCursor frees them
        // afterwards.
        SetState(dsInactive);
        CloseCursor();
        DoAfterClose();
    }
}

void TDataSet::OpenCursor(bool infoQuery)
{
    if (infoQuery)
        InternalInitFieldDefs();
    else
        DoInternalOpen();
}

void TDataSet::DoInternalOpen()
{
    // The master's values have to be in the parameters before InternalOpen uses them.
    SetParamsFromMaster();
    // Noted before InternalOpen can add fields. CloseCursor destroys the fields if there were none
    // before opening, and keeps those the caller had set up.
    defaultFields_ = fields_.Count() == 0;
    InternalOpen();
    InternalFirst();
    scanBuffer_ = allocBuffer();
    ClearBuffers();
    // UpdateBufferCount does nothing while there are no buffers, so the window is made for one
    // record first and then widened to what the links ask for.
    SetBufferCount(1);
    UpdateBufferCount();
    // Reading the first record cleared both flags in ActivateBuffers, so the start is marked
    // again. With no records both are still true.
    bof_ = true;
}

void TDataSet::CloseCursor()
{
    buffers_.clear();
    bufferCount_ = 0;
    scanBuffer_.reset();
    // These may point at buffers just freed.
    calcBuffer_ = filterBuffer_ = nullptr;
    ClearBuffers();
    InternalClose();
    BindFields(false);
    if (defaultFields_)
        DestroyFields();
}

void TDataSet::SetState(TDataSetState value)
{
    // Setting the same state again sends no event and keeps modified_. A real change clears it, so
    // each edit starts as unmodified.
    if (state_ != value) {
        state_ = value;
        modified_ = false;
        DataEvent(deUpdateState);
    }
}

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"), this);
}

void TDataSet::CheckInactive() const
{
    if (Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"), this);
}

// ---- the window of record buffers ----

std::unique_ptr<TRecordBuffer> TDataSet::allocBuffer()
{
    std::unique_ptr<TRecordBuffer> buffer = AllocRecordBuffer();
    buffer->CalcValues.resize(calcFieldCount_);
    return buffer;
}

// Reads a record and keeps it only when it is shown; calculated fields are computed for it.
TGetResult TDataSet::fetchRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck)
{
    // With gmNext and gmPrior a hidden record is stepped over by reading on. With gmCurrent the
    // same record would come back for ever, so it ends in grError.
    for (;;) {
        const TGetResult result = GetRecord(buffer, mode, doCheck);
        if (result != grOK)
            return result;
        SetBookmarkFlag(buffer, bfCurrent);
        ClearCalcFields(buffer);
        if (AcceptRecord(buffer)) {
            GetCalcFields(buffer);
            return grOK;
        }
        if (mode == gmCurrent)
            return grError;
    }
}

void TDataSet::ClearBuffers()
{
    recordCount_ = 0;
    activeRecord_ = 0;
    currentRecord_ = -1;
    bof_ = eof_ = true;
}

void TDataSet::ActivateBuffers()
{
    recordCount_ = 1;
    activeRecord_ = 0;
    currentRecord_ = 0;
    bof_ = eof_ = false;
}

void TDataSet::MoveBuffer(int from, int to)
{
    // Moves one buffer and shifts those between, without copying records. From 0 to 3, A B C D
    // becomes B C D A; from 3 to 0 it becomes D A B C.
    if (from < to)
        std::rotate(buffers_.begin() + from, buffers_.begin() + from + 1, buffers_.begin() + to + 1);
    else if (from > to)
        std::rotate(buffers_.begin() + to, buffers_.begin() + from, buffers_.begin() + from + 1);
}

void TDataSet::SetCurrentRecord(int index)
{
    if (currentRecord_ == index)
        return;
    TRecordBuffer* buffer = buffers_[index].get();
    // A record put into an empty data set or appended at the end has no bookmark to go to; its
    // flag sends the cursor to the first or last position instead.
    switch (GetBookmarkFlag(buffer)) {
    case bfCurrent:
    case bfInserted: InternalSetToRecord(buffer); break;
    case bfBOF: InternalFirst(); break;
    case bfEOF: InternalLast(); break;
    }
    currentRecord_ = index;
}

void TDataSet::UpdateCursorPos()
{
    if (recordCount_ > 0)
        SetCurrentRecord(activeRecord_);
}

void TDataSet::InternalSetToRecord(TRecordBuffer* buffer)
{
    InternalGotoBookmark(GetBookmarkData(buffer));
}

// Appends the record after the window; a full window drops its first record.
bool TDataSet::GetNextRecord()
{
    TGetMode mode = gmNext;
    if (recordCount_ > 0) {
        SetCurrentRecord(recordCount_ - 1);
        // A new record stands before the record of its bookmark, where the cursor then is.
        if (state_ == dsInsert && GetBookmarkFlag(buffers_[recordCount_ - 1].get()) == bfInserted)
            mode = gmCurrent;
    }
    // Read into the spare buffer, so a failure leaves the window as it was. The cursor may have
    // moved all the same, hence CursorPosChanged.
    if (fetchRecord(buffers_[recordCount_].get(), mode, true) != grOK) {
        CursorPosChanged();
        return false;
    }
    // In a window with room the spare simply becomes its last row. In a full one of three, A B C
    // and the new D turn into B C D, and A is the next spare. activeRecord_ is left to the caller.
    if (recordCount_ == 0)
        ActivateBuffers();
    else if (recordCount_ < bufferCount_)
        ++recordCount_;
    else
        MoveBuffer(0, recordCount_);
    currentRecord_ = recordCount_ - 1;
    return true;
}

// Prepends the record before the window; a full window drops its last record.
bool TDataSet::GetPriorRecord()
{
    if (recordCount_ > 0)
        SetCurrentRecord(0);
    if (fetchRecord(buffers_[recordCount_].get(), gmPrior, true) != grOK) {
        CursorPosChanged();
        return false;
    }
    if (recordCount_ == 0) {
        ActivateBuffers();
    } else {
        MoveBuffer(recordCount_, 0);
        // All rows have moved down by one. In a growing window activeRecord_ moves along and keeps
        // its record; in a full one it keeps its row, which now shows the record before.
        if (recordCount_ < bufferCount_) {
            ++recordCount_;
            ++activeRecord_;
        }
    }
    currentRecord_ = 0;
    return true;
}

int TDataSet::GetNextRecords()
{
    int count = 0;
    while (recordCount_ < bufferCount_ && GetNextRecord())
        ++count;
    return count;
}

int TDataSet::GetPriorRecords()
{
    int count = 0;
    while (recordCount_ < bufferCount_ && GetPriorRecord())
        ++count;
    return count;
}

void TDataSet::SetBufferCount(int value)
{
    if (value == bufferCount_)
        return;
    if (value < bufferCount_ && recordCount_ > 0) {
        // Keep the records around the current one that still fit.
        const int first = std::max(0, activeRecord_ - (value - 1));
        // With 8 records, the active one at 5 and a new size of 3, first is 3: records 3, 4 and 5
        // stay and the active row becomes 2.
        std::rotate(buffers_.begin(), buffers_.begin() + first, buffers_.begin() + recordCount_);
        activeRecord_ -= first;
        recordCount_ = std::min(recordCount_ - first, value);
        CursorPosChanged();
    }
    // One buffer more than the window holds, for the spare.
    if (static_cast<int>(buffers_.size()) > value + 1)
        buffers_.resize(value + 1);
    while (static_cast<int>(buffers_.size()) < value + 1)
        buffers_.push_back(allocBuffer());
    bufferCount_ = value;
    // Fills new rows with the records that follow, and at the end of the data with those before.
    GetNextRecords();
    GetPriorRecords();
}

void TDataSet::UpdateBufferCount()
{
    if (buffers_.empty())
        return;
    // At least one row, even without links; otherwise as many as the most demanding link wants.
    int count = 1;
    for (const TDataSource* source : dataSources_)
        for (const TDataLink* link : source->links_)
            count = std::max(count, link->BufferCount());
    SetBufferCount(count);
}

void TDataSet::Resync(TResyncMode mode)
{
    // Needs an open data set, since the spare buffer must exist. Without rmExact the nearest
    // record will do: the current one, else the next, else the one before, as after deleting the
    // last record. If none is left the window becomes empty.
    TRecordBuffer* spare = buffers_[recordCount_].get();
    if (mode & rmExact) {
        CursorPosChanged();
        if (fetchRecord(spare, gmCurrent, true) != grOK)
            DatabaseError(QStringLiteral("Record not found"), this);
    } else if (fetchRecord(spare, gmCurrent, false) != grOK &&
               fetchRecord(spare, gmNext, false) != grOK &&
               fetchRecord(spare, gmPrior, false) != grOK) {
        ClearBuffers();
        DataEvent(deDataSetChange);
        return;
    }
    // The number of records to put above the current one: as many as stood there before, or half
    // the window to centre it, such as 4 of 9 rows.
    int count = (mode & rmCenter) ? (bufferCount_ - 1) / 2 : activeRecord_;
    MoveBuffer(recordCount_, 0);
    ActivateBuffers();
    tryFinally(
        [&] {
            // The records above come first, so that the current one gets its row back. The rest is
            // then filled from below and, near the end of the data, from above.
            while (count > 0 && GetPriorRecord())
                --count;
            GetNextRecords();
            GetPriorRecords();
        },
        [&] { DataEvent(deDataSetChange); });
}

// ---- navigation ----

void TDataSet::First()
{
    moveToEnd(false);
}

void TDataSet::Last()
{
    moveToEnd(true);
}

// Fills the window from the first record onwards, or from the last one backwards.
void TDataSet::moveToEnd(bool last)
{
    CheckBrowseMode();
    DoBeforeScroll();
    ClearBuffers();
    // The flag is set in the cleanup because ActivateBuffers clears both, and so that the sources
    // are told even when reading fails.
    tryFinally(
        [&] {
            if (last) {
                InternalLast();
                GetPriorRecord();
                GetPriorRecords();
            } else {
                InternalFirst();
                GetNextRecord();
                GetNextRecords();
            }
        },
        [&] {
            (last ? eof_ : bof_) = true;
            DataEvent(deDataSetChange);
        });
    DoAfterScroll();
}

// Returns the rows really moved, negative towards the top and fewer than asked at either end. In a
// full window of three with the last row active, MoveBy(2) reads two records: activeRecord_ stays
// 2, scrolled is -2 and the result 2.
int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    DoBeforeScroll();
    int moved = 0;
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        bof_ = eof_ = false;
        const int oldRecordCount = recordCount_;
        int scrolled = 0;   // rows the records moved in the window (negative: towards the top)
        tryFinally(
            [&] {
                while (moved < distance) {
                    if (activeRecord_ < recordCount_ - 1) {
                        ++activeRecord_;
                    } else {
                        const bool full = recordCount_ == bufferCount_;
                        if (!GetNextRecord()) {
                            eof_ = true;
                            break;
                        }
                        if (full)
                            --scrolled;
                        activeRecord_ = recordCount_ - 1;
                    }
                    ++moved;
                }
                while (moved > distance) {
                    if (activeRecord_ > 0) {
                        --activeRecord_;
                    } else {
                        const bool full = recordCount_ == bufferCount_;
                        if (!GetPriorRecord()) {
                            bof_ = true;
                            break;
                        }
                        if (full)
                            ++scrolled;
                        activeRecord_ = 0;
                    }
                    --moved;
                }
            },
            [&] {
                // A window that has grown is announced as a whole change; otherwise the sources
                // learn by how many rows the picture shifted.
                if (recordCount_ != oldRecordCount)
                    DataEvent(deDataSetChange);
                else
                    DataEvent(deDataSetScroll, nullptr, scrolled);
            });
        DoAfterScroll();
    }
    return moved;
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    // The cursor may stand on another row of the window; Resync rereads from where it is.
    UpdateCursorPos();
    InternalRefresh();
    Resync({});
}

// ---- editing ----

void TDataSet::CheckCanModify() const
{
    if (!CanModify())
        DatabaseError(QStringLiteral("Cannot modify a read-only dataset"), this);
}

// Runs the operation again for as long as the handler answers with something other than daFail or
// daAbort, putting the cursor back on the active record each time. Without a handler the error
// passes on.
void TDataSet::CheckOperation(void (TDataSet::*operation)(), const TDataSetErrorEvent& onError)
{
    for (;;) {
        try {
            UpdateCursorPos();
            (this->*operation)();
            return;
        } catch (EDatabaseError& error) {
            TDataAction action = daFail;
            if (onError)
                onError(this, error, action);
            if (action == daFail)
                throw;
            if (action == daAbort)
                throw EAbort();
        }
    }
}

void TDataSet::Edit()
{
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    if (recordCount_ == 0) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeEdit();
    // The state changes after this has succeeded, so an error leaves the data set browsing.
    CheckOperation(&TDataSet::InternalEdit, OnEditError);
    GetCalcFields(ActiveBuffer());
    SetState(dsEdit);
    DataEvent(deRecordChange);
    DoAfterEdit();
}

void TDataSet::BeginInsertAppend()
{
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeInsert();
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend()
{
    SetState(dsInsert);
    // When the handler for new records raises, the unfinished record is given up: back to
    // browsing, with the window read again from the cursor.
    try {
        DoOnNewRecord();
    } catch (...) {
        UpdateCursorPos();
        SetState(dsBrowse);
        Resync({});
        throw;
    }
    // Defaults set by the handler don't count as changes, so CheckBrowseMode cancels a new record
    // nobody has touched and doesn't post it.
    modified_ = false;
    DataEvent(deDataSetChange);
    DoAfterInsert();
    DoAfterScroll();
}

// The new record takes the current record's row; it carries that record's bookmark.
void TDataSet::Insert()
{
    BeginInsertAppend();
    // Taken before the buffers move, since afterwards the active row is the new record. In a full
    // window A B C with B active, the rows become A, new, B, and C is the spare.
    const TBookmark current = GetBookmark();
    MoveBuffer(recordCount_, activeRecord_);
    TRecordBuffer* buffer = ActiveBuffer();
    InitRecord(buffer);
    if (recordCount_ == 0)
        SetBookmarkFlag(buffer, bfBOF);
    else
        SetBookmarkData(buffer, current);
    if (recordCount_ < bufferCount_)
        ++recordCount_;
    InternalInsert();
    EndInsertAppend();
}

// The new record follows the last one; the window shows the records before it.
void TDataSet::Append()
{
    BeginInsertAppend();
    ClearBuffers();
    TRecordBuffer* buffer = buffers_[0].get();
    InitRecord(buffer);
    SetBookmarkFlag(buffer, bfEOF);
    recordCount_ = 1;
    // ClearBuffers set both flags; the new record stands at the end, so eof_ stays.
    bof_ = false;
    GetPriorRecords();
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::InitRecord(TRecordBuffer* buffer)
{
    InternalInitRecord(buffer);
    ClearCalcFields(buffer);
    SetBookmarkFlag(buffer, bfInserted);
}

void TDataSet::UpdateRecord()
{
    if (state_ != dsEdit && state_ != dsInsert && state_ != dsSetKey)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"), this);
    DataEvent(deUpdateRecord);
}

void TDataSet::Post()
{
    // Lets the controls write what was typed into the fields before anything is checked or stored.
    // It raises when no edit is under way.
    UpdateRecord();
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    DataEvent(deCheckBrowseMode);
    DoBeforePost();
    // An error here leaves the edit or insert state and the entered values in place, so the user
    // can correct them.
    CheckOperation(&TDataSet::InternalPost, OnPostError);
    SetState(dsBrowse);
    Resync({});
    DoAfterPost();
}

void TDataSet::InternalPost()
{
    CheckRequiredFields();
}

void TDataSet::CheckRequiredFields()
{
    for (int i = 0; i < fields_.Count(); ++i) {
        TField* field = fields_[i];
        // Fields the user can't fill are passed over. The first empty one gets the focus and stops
        // the posting.
        if (field->Required && !field->ReadOnly && field->FieldKind == fkData && field->IsNull()) {
            field->FocusControl();
            DatabaseError(QStringLiteral("Не заполнено поле «%1»").arg(field->DisplayName()), this);
        }
    }
}

void TDataSet::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    DataEvent(deCheckBrowseMode);
    DoBeforeCancel();
    UpdateCursorPos();
    InternalCancel();
    SetState(dsBrowse);
    Resync({});
    DoAfterCancel();
}

void TDataSet::Delete()
{
    CheckActive();
    // A record not yet stored has nothing to delete, so it is dropped by cancelling.
    if (state_ == dsInsert || state_ == dsSetKey) {
        Cancel();
        return;
    }
    if (recordCount_ == 0)
        DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"), this);
    DataEvent(deCheckBrowseMode);
    DoBeforeDelete();
    DoBeforeScroll();
    CheckOperation(&TDataSet::InternalDelete, OnDeleteError);
    // Deleting in dsEdit throws the pending changes away; they are not posted first.
    SetState(dsBrowse);
    Resync({});
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(deCheckBrowseMode);
    switch (state_) {
    case dsEdit:
    case dsInsert:
        // Called before modified_ is looked at, since a control may set a field only now. If Post
        // raises, the caller's move or edit doesn't take place.
        UpdateRecord();
        if (modified_)
            Post();
        else
            Cancel();
        break;
    case dsSetKey: Post(); break;
    default: break;
    }
}

// ---- bookmarks ----

bool TDataSet::BookmarkAvailable() const
{
    // A new record carries the bookmark of its neighbour or none, so it is not offered as its own.
    return (state_ == dsBrowse || state_ == dsEdit || state_ == dsInsert) && !IsEmpty() &&
           GetBookmarkFlag(ActiveBuffer()) == bfCurrent;
}

TBookmark TDataSet::GetBookmark() const
{
    return BookmarkAvailable() ? GetBookmarkData(ActiveBuffer()) : TBookmark();
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    if (bookmark.isEmpty())
        return;
    CheckBrowseMode();
    DoBeforeScroll();
    InternalGotoBookmark(bookmark);
    // Exact, so a record that is gone or hidden by the filter raises an error and is not replaced
    // by a neighbour.
    Resync(rmExact | rmCenter);
    DoAfterScroll();
}

int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    // Two empty bookmarks are equal and an empty one comes before any other. The rest compare by
    // their bytes.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
    return a == b ? 0 : (a < b ? -1 : 1);
}

// ---- controls and notifications ----

void TDataSet::DisableControls()
{
    // Calls nest; the outermost one notes the state, against which EnableControls later decides
    // what the sources have missed.
    if (disableCount_ == 0) {
        disableState_ = state_;
        enableEvent_ = deDataSetChange;
    }
    ++disableCount_;
}

void TDataSet::EnableControls()
{
    // Surplus calls are ignored. The last matching one sends a single event in place of all those
    // held back, or none if the data set was or is closed.
    if (disableCount_ == 0 || --disableCount_ > 0)
        return;
    if (disableState_ != state_)
        DataEvent(deUpdateState);
    if (disableState_ != dsInactive && state_ != dsInactive)
        DataEvent(enableEvent_);
}

void TDataSet::DataEvent(TDataEvent event, TField* field, int distance)
{
    // This part runs even while controls are disabled, so modified_, calculated fields and
    // OnChange don't depend on anyone watching.
    if (event == deFieldChange && field) {
        if (field->FieldKind == fkData || field->FieldKind == fkInternalCalc) {
            modified_ = true;
            if (state_ != dsSetKey && AutoCalcFields && field->FieldKind == fkData)
                GetCalcFields(ActiveBuffer());
        }
        if (field->OnChange)
            field->OnChange(field);
    }
    if (tempStateDepth_ > 0)
        return;
    if (disableCount_ == 0) {
        // Works on a copy because a source may add or remove sources while it is being told; one
        // removed meanwhile is skipped.
        const std::vector<TDataSource*> sources = dataSources_;
        for (TDataSource* source : sources)
            if (std::find(dataSources_.begin(), dataSources_.end(), source) != dataSources_.end())
                source->DataEvent(event, field, distance);
    } else if ((event == deUpdateState && state_ == dsInactive) || event == deLayoutChange) {
        // A closing or a new layout while disabled means that a plain data change won't be enough
        // later.
        enableEvent_ = deLayoutChange;
    }
}

void TDataSet::AddDataSource(TDataSource* source)
{
    dataSources_.push_back(source);
    // The links of the new source may need more rows than the window has; removing a source can
    // shrink it again.
    UpdateBufferCount();
}

void TDataSet::RemoveDataSource(TDataSource* source)
{
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), source),
                       dataSources_.end());
    UpdateBufferCount();
}

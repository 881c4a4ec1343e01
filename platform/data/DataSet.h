#pragma once
// The abstract data set: the state machine, navigation over a window of record buffers, editing,
// bookmarks, events, calculated and lookup fields, filters, searching and master-detail links.
// A concrete data set (a database query, an in-memory table) keeps the records and implements the
// protected Internal* operations and the record buffer operations below.
//
// Contract for a concrete data set:
// - Record buffers derive from TRecordBuffer; AllocRecordBuffer makes them. GetRecord fills a
//   buffer from the record at, after or before the cursor and moves the cursor there; the base
//   applies OnFilterRecord and the master filter (AcceptRecord) and computes calculated fields.
// - Bookmarks identify records: GetBookmarkData/SetBookmarkData on buffers, InternalGotoBookmark
//   moves the cursor; a buffer flagged bfInserted carries the bookmark of the record it was
//   inserted before (none when appended).
// - GetFieldData reads data fields from ActiveRecordBuffer() (which follows the state: the current
//   record, the record being calculated or filtered); in dsOldValue state it reads the record as
//   stored before the current edit. InternalSetFieldData writes a data field into
//   ActiveRecordBuffer(). Values are in their native form (FieldValue.h), invalid = NULL.
// - InternalPost stores the active buffer (dsEdit: over the current record; dsInsert: before the
//   record of its bookmark, or at the end) and leaves the cursor on the stored record;
//   InternalDelete removes the current record and leaves the cursor on the next one (the previous
//   when it was the last).
// - InternalOpen sets up the cursor and the field definitions and calls OpenFields();
//   InternalClose releases the cursor (the base then unbinds and, for default fields, frees them).
// - A concrete data set closes itself in its destructor (Close()), while it is still whole.

#include "platform/data/DataSetTypes.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDefs.h"
#include "platform/data/Fields.h"

#include <QIODevice>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TDataSource;
class TMasterDataLink;
class TParams;
class TParamsDataLink;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;
using TDataSetErrorEvent =
    std::function<void(TDataSet* dataSet, EDatabaseError& error, TDataAction& action)>;
using TFilterRecordEvent = std::function<void(TDataSet* dataSet, bool& accept)>;
using TFieldClass = std::unique_ptr<TField> (*)();

// One record held by the data set; concrete data sets derive and add the record's data.
struct TRecordBuffer
{
    virtual ~TRecordBuffer() = default;
    TBookmarkFlag BookmarkFlag = bfCurrent;
    std::vector<QVariant> CalcValues;   // calculated and lookup fields (native form)
};

class TDataSet
{
public:
    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    QString Name;   // names the data set in error messages
    int Tag = 0;
    bool AutoCalcFields = true;   // recalculate while a record is edited

    // Before* handlers refuse the operation by throwing EAbort: the data set stays as it was.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent OnNewRecord, OnCalcFields;
    // Called when the operation raises EDatabaseError: daFail passes the error on, daAbort ends
    // silently, daRetry runs the operation again.
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;

    // ---- state, opening and closing ----
    TDataSetState State() const { return state_; }
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    // ---- navigation ----
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return activeRecord_ >= recordCount_; }
    virtual int RecordCount() const { return -1; }
    virtual int RecNo() const { return -1; }      // 1-based; -1 when unknown
    virtual void SetRecNo(int value) {}
    // Whether RecNo and RecordCount give exact positions (grids size their scroll bars by them).
    virtual bool IsSequenced() const { return true; }
    void Refresh();   // re-reads the records from the source, staying on the current one
    // Reads the window of records again around the record the cursor stands on (rmExact: that
    // record must exist; rmCenter: it goes to the middle of the window, else it keeps its row).
    void Resync(TResyncMode mode);
    void CursorPosChanged() { currentRecord_ = -1; }   // the concrete cursor was moved
    void UpdateCursorPos();   // puts the concrete cursor back on the current record

    // ---- editing ----
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();   // posts a modified record, cancels an unmodified one
    void UpdateRecord();      // controls write their pending edits
    bool Modified() const { return modified_; }
    bool CanModify() const { return GetCanModify(); }

    // ---- bookmarks ----
    TBookmark GetBookmark() const;   // empty when there is no current record
    void GotoBookmark(const TBookmark& bookmark);
    virtual bool BookmarkValid(const TBookmark& bookmark) const { return false; }
    // -1, 0 or 1; an empty bookmark comes before any other.
    virtual int CompareBookmarks(const TBookmark& a, const TBookmark& b) const;

    // ---- controls ----
    void DisableControls();   // nested; controls hear nothing until the last EnableControls
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // ---- searching and filtering ----
    // KeyFields "A;B"; KeyValues one value, or a QVariantList with one value per field.
    virtual bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options);
    // The ResultFields value(s) of the first matching record (a QVariantList for several fields),
    // NULL when none matches; the cursor does not move.
    virtual QVariant Lookup(const QString& keyFields, const QVariant& keyValues,
                            const QString& resultFields);
    virtual bool Filtered() const { return filtered_; }
    virtual void SetFiltered(bool value);
    const TFilterRecordEvent& OnFilterRecord() const { return onFilterRecord_; }
    virtual void SetOnFilterRecord(const TFilterRecordEvent& handler);

    // ---- fields ----
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FindField(const QString& name) const { return fields_.FindField(name); }
    TField* FieldByName(const QString& name) const { return fields_.FieldByName(name); }
    // The fields named in a ";"-separated list; EDatabaseError for a name that is no field.
    std::vector<TField*> GetFieldList(const QString& fieldNames) const;
    // A persistent field declared before opening (a window's own field, calculated or lookup).
    template <class F> F* AddField(const QString& name, TFieldKind kind = fkData)
    {
        auto field = std::make_unique<F>();
        field->FieldName = name;
        field->FieldKind = kind;
        return static_cast<F*>(fields_.Add(std::move(field)));
    }
    // True while the fields were made from the definitions at open (no persistent fields).
    bool DefaultFields() const { return defaultFields_; }
    void InitFieldDefs();   // reads the field definitions without opening
    virtual TFieldClass GetFieldClass(TFieldType type) const;

    // ---- master-detail ----
    // The record filter: only records whose fields named like the master's MasterFields equal the
    // master's current values are shown; the detail follows the master's moves.
    TDataSource* MasterSource() const;
    void SetMasterSource(TDataSource* source);
    QString MasterFields() const;
    void SetMasterFields(const QString& fieldNames);
    // The parameter master: before opening, each parameter takes the value of the master's field
    // of the same name, and the data set re-opens whenever the master moves to another record.
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    virtual TParams* GetParams() { return nullptr; }   // data sets with parameters give them

    // ---- blobs ----
    // A stream over the field's value; writing needs edit or insert state and stores the value
    // when the stream closes.
    virtual std::unique_ptr<QIODevice> CreateBlobStream(TField* field, TBlobStreamMode mode);

protected:
    // ---- implemented by concrete data sets ----
    virtual std::unique_ptr<TRecordBuffer> AllocRecordBuffer() = 0;
    virtual void InternalInitRecord(TRecordBuffer* buffer) = 0;   // an empty new record
    virtual TGetResult GetRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck) = 0;
    virtual void InternalFirst() = 0;   // cursor before the first record
    virtual void InternalLast() = 0;    // cursor after the last record
    virtual TBookmark GetBookmarkData(const TRecordBuffer* buffer) const = 0;
    virtual void SetBookmarkData(TRecordBuffer* buffer, const TBookmark& bookmark) = 0;
    virtual void InternalGotoBookmark(const TBookmark& bookmark) = 0;
    virtual void InternalSetToRecord(TRecordBuffer* buffer);   // default: its bookmark
    virtual bool GetFieldData(TField* field, QVariant& value);   // base: calculated and lookup
    virtual void InternalSetFieldData(TField* field, const QVariant& value) = 0;
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    virtual bool IsCursorOpen() const = 0;
    virtual void InternalInitFieldDefs() = 0;
    virtual void InternalPost();   // base: the required-fields check
    virtual void InternalDelete() = 0;
    virtual void InternalEdit() {}
    virtual void InternalInsert() {}
    virtual void InternalCancel() {}
    virtual void InternalRefresh() {}
    virtual bool GetCanModify() const { return true; }

    // ---- overridable base behaviour ----
    virtual TBookmarkFlag GetBookmarkFlag(const TRecordBuffer* buffer) const
    {
        return buffer->BookmarkFlag;
    }
    virtual void SetBookmarkFlag(TRecordBuffer* buffer, TBookmarkFlag flag) { buffer->BookmarkFlag = flag; }
    virtual void InitRecord(TRecordBuffer* buffer);
    virtual TRecordBuffer* ActiveRecordBuffer() const;
    // Checks the state and the field, stores calculated values itself, validates and stores data
    // fields through InternalSetFieldData, and tells the controls.
    virtual void SetFieldData(TField* field, const QVariant& value);
    // The texts of the two refusals of SetFieldData; a data set may give its own wording.
    virtual QString NotEditingMessage() const;
    virtual QString ReadOnlyFieldMessage(const TField* field) const;
    // Whether a record just read is shown: the master filter, then OnFilterRecord when Filtered.
    virtual bool AcceptRecord(TRecordBuffer* buffer);
    virtual void CreateFields();
    virtual void BindFields(bool binding);
    virtual void ClearCalcFields(TRecordBuffer* buffer);
    virtual void CalculateFields(TRecordBuffer* buffer);   // lookup fields, then OnCalcFields
    virtual void MasterChanged();     // the master moved or its key fields changed
    virtual void MasterDisabled();    // the master closed or was detached
    virtual void MasterFieldChanged(TField* masterField) { MasterChanged(); }
    virtual QVariant GetStateFieldValue(TDataSetState state, const TField* field);

    virtual void DoBeforeOpen() { fire(BeforeOpen); }
    virtual void DoAfterOpen() { fire(AfterOpen); }
    virtual void DoBeforeClose() { fire(BeforeClose); }
    virtual void DoAfterClose() { fire(AfterClose); }
    virtual void DoBeforeInsert() { fire(BeforeInsert); }
    virtual void DoAfterInsert() { fire(AfterInsert); }
    virtual void DoBeforeEdit() { fire(BeforeEdit); }
    virtual void DoAfterEdit() { fire(AfterEdit); }
    virtual void DoBeforePost();   // base: a detail record takes its master's values first
    virtual void DoAfterPost() { fire(AfterPost); }
    virtual void DoBeforeCancel() { fire(BeforeCancel); }
    virtual void DoAfterCancel() { fire(AfterCancel); }
    virtual void DoBeforeDelete() { fire(BeforeDelete); }
    virtual void DoAfterDelete() { fire(AfterDelete); }
    virtual void DoBeforeScroll() { fire(BeforeScroll); }
    virtual void DoAfterScroll() { fire(AfterScroll); }
    virtual void DoOnNewRecord() { fire(OnNewRecord); }
    virtual void DoOnCalcFields() { fire(OnCalcFields); }

    // ---- helpers for concrete data sets ----
    void OpenFields();   // in InternalOpen: default fields when there are no fields, then binding
    void DestroyFields();
    void SetDefaultFields(bool value) { defaultFields_ = value; }
    TRecordBuffer* ActiveBuffer() const { return buffers_[activeRecord_].get(); }
    TRecordBuffer* CalcBuffer() const { return calcBuffer_; }
    TRecordBuffer* FilterBuffer() const { return filterBuffer_; }
    void SetState(TDataSetState value);
    void GetCalcFields(TRecordBuffer* buffer);
    void CheckActive() const;
    void CheckInactive() const;
    void CheckRequiredFields();
    void DataEvent(TDataEvent event, TField* field = nullptr, int distance = 0);
    // Scans the records from the first, each read into a spare buffer, until one matches; the
    // cursor then stands on it. onFound runs with that record readable.
    bool LocateRecord(const QString& keyFields, const QVariant& keyValues, TLocateOptions options,
                      const std::function<void()>& onFound = {});
    virtual bool MasterFilterActive() const;   // base: MasterSource and MasterFields set and active
    TMasterDataLink* MasterLink() const { return masterLink_.get(); }

private:
    friend class TField;
    friend class TFields;
    friend class TDataSource;
    friend class TDataLink;
    friend class TMasterDataLink;
    friend class TParamsDataLink;

    // A passing state for reading fields of another buffer (calculating, filtering, old values);
    // restores the state, the modified flag and the buffers in use, and tells no controls.
    class TempState
    {
    public:
        TempState(TDataSet& dataSet, TDataSetState state)
            : dataSet_(dataSet), state_(dataSet.state_), modified_(dataSet.modified_),
              calcBuffer_(dataSet.calcBuffer_), filterBuffer_(dataSet.filterBuffer_)
        {
            dataSet.state_ = state;
            ++dataSet.tempStateDepth_;
        }
        ~TempState()
        {
            dataSet_.state_ = state_;
            dataSet_.modified_ = modified_;
            dataSet_.calcBuffer_ = calcBuffer_;
            dataSet_.filterBuffer_ = filterBuffer_;
            --dataSet_.tempStateDepth_;
        }
        TempState(const TempState&) = delete;
        TempState& operator=(const TempState&) = delete;

    private:
        TDataSet& dataSet_;
        TDataSetState state_;
        bool modified_;
        TRecordBuffer* calcBuffer_;
        TRecordBuffer* filterBuffer_;
    };

    void fire(const TDataSetNotifyEvent& event) { if (event) event(this); }
    std::unique_ptr<TRecordBuffer> allocBuffer();
    TGetResult fetchRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck);
    void moveToEnd(bool last);
    bool GetNextRecord();
    bool GetPriorRecord();
    int GetNextRecords();
    int GetPriorRecords();
    void SetCurrentRecord(int index);
    void MoveBuffer(int from, int to);
    void ClearBuffers();
    void ActivateBuffers();
    void SetBufferCount(int value);
    void UpdateBufferCount();
    void OpenCursor(bool infoQuery);
    void CloseCursor();
    void DoInternalOpen();
    void BeginInsertAppend();
    void EndInsertAppend();
    void CheckCanModify() const;
    void CheckOperation(void (TDataSet::*operation)(), const TDataSetErrorEvent& onError);
    bool BookmarkAvailable() const;
    bool matchesMaster();
    void assignMasterValues();
    void RefreshParams();
    void SetParamsFromMaster();
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    bool DependsOn(const TDataSource* source) const;
    bool DependsOnDataSet(const TDataSet* dataSet) const;
    void checkNotLinkedBack(const TDataSource* source) const;
    TMasterDataLink& masterLink();
    TParamsDataLink& paramsLink();

    TDataSetState state_ = dsInactive;
    bool modified_ = false;
    bool bof_ = true;
    bool eof_ = true;
    bool defaultFields_ = false;
    bool filtered_ = false;
    TFilterRecordEvent onFilterRecord_;

    // The window of records: buffers_[0 .. recordCount_) hold consecutive records, activeRecord_
    // is the current one, currentRecord_ the one the concrete cursor stands on (-1: unknown);
    // the buffer after the window is spare.
    std::vector<std::unique_ptr<TRecordBuffer>> buffers_;
    int bufferCount_ = 0;
    int recordCount_ = 0;
    int activeRecord_ = 0;
    int currentRecord_ = -1;
    std::unique_ptr<TRecordBuffer> scanBuffer_;
    TRecordBuffer* calcBuffer_ = nullptr;
    TRecordBuffer* filterBuffer_ = nullptr;
    int calcFieldCount_ = 0;

    int disableCount_ = 0;
    int tempStateDepth_ = 0;
    TDataSetState disableState_ = dsInactive;
    TDataEvent enableEvent_ = deDataSetChange;

    TFieldDefs fieldDefs_;
    TFields fields_;
    std::vector<TDataSource*> dataSources_;
    std::unique_ptr<TMasterDataLink> masterLink_;
    std::unique_ptr<TParamsDataLink> paramsLink_;
};

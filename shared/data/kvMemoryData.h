#pragma once
// A data set whose rows live in memory: result tables, pick lists, report sources and tables
// shipped as XML data packets (a FileName is loaded on opening). Records keep their values in a
// fixed block (a presence byte and the value for each field definition: texts as Windows-1251,
// size + 1 bytes) and blob values beside it. Records are numbered from -2147483647 on creation;
// a bookmark is that number. Sorting, searching, the edit permissions, the post-after-edit mode
// and loading from packets and other data sets complete it.

#include "shared/data/kvMemoryRecord.h"
#include "shared/data/kvSearchIndex.h"

#include "platform/data/DataSet.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TDataPacket;
struct TLocateKey;

class TkvMemoryData : public TDataSet
{
public:
    static constexpr std::int32_t NoRecordID = INT32_MIN;

    TkvMemoryData();
    ~TkvMemoryData() override;

    QString SortFields;           // sorted on after a packet file is loaded (ignoring case)
    QString FileName;             // packet loaded on opening when the file exists
    bool SaveAllFields = false;   // kept for the callers; the data set does not read it
    bool CanDelete = true;        // refused edits, inserts and deletes end in EAbort
    bool CanInsert = true;
    bool CanEdit = true;
    bool FieldsFromXML = false;   // take the field definitions from FileName's packet
    bool PostAfterEdit = false;   // every accepted text is posted at once, the record stays in edit

    int Capacity() const { return static_cast<int>(records_.capacity()); }
    void SetCapacity(int value);

    // Frees every record of an open data set.
    void EmptyTable();
    // Takes the source's field definitions (none: only drops the fields) and creates the fields;
    // the data set must be closed.
    void CopyStructure(TDataSet* source);

    // Fields separated by ";": data fields held in the record block, not blobs. Records with equal
    // keys keep the order of their creation; nulls come first (last when Descending). Records
    // added later are not kept in order.
    void SortOnFields(const QString& fields, bool caseInsensitive = false, bool descending = false);
    bool GetIsIndexField(const TField* field) const;

    // Appends the rows of a packet file (Name empty: FileName) to the data set.
    void LoadFromFile(const QString& name = QString());
    // Takes the field definitions and rows of packet bytes.
    void LoadFromText(const QByteArray& text);
    // Copies records of another data set by field name: all from its first record (RecordCount 0
    // or less), or RecordCount from its current one. Without KeepStructure the fields are the
    // source's. Returns the number of records copied.
    int LoadFromDataSet(TDataSet* source, int recordCount, bool keepStructure);

    int RecordCount() const override;
    int RecNo() const override;
    void SetRecNo(int value) override;
    bool BookmarkValid(const TBookmark& bookmark) const override;
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const override;
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) override;
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) override;

protected:
    std::unique_ptr<TRecordBuffer> AllocRecordBuffer() override;
    void InternalInitRecord(TRecordBuffer* buffer) override;
    TGetResult GetRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck) override;
    void InternalFirst() override { index_ = -1; }
    void InternalLast() override { index_ = RecordCount(); }
    TBookmark GetBookmarkData(const TRecordBuffer* buffer) const override;
    void SetBookmarkData(TRecordBuffer* buffer, const TBookmark& bookmark) override;
    void InternalGotoBookmark(const TBookmark& bookmark) override;
    bool GetFieldData(TField* field, QVariant& value) override;
    QString NotEditingMessage() const override;
    QString ReadOnlyFieldMessage(const TField* field) const override;
    void InternalSetFieldData(TField* field, const QVariant& value) override;
    void InternalOpen() override;
    void InternalClose() override;
    bool IsCursorOpen() const override { return cursorOpen_; }
    void InternalInitFieldDefs() override {}
    void InternalPost() override;
    void InternalDelete() override;
    bool AcceptRecord(TRecordBuffer* buffer) override;
    void MasterFieldChanged(TField* masterField) override;
    void MasterDisabled() override;
    bool MasterFilterActive() const override;
    void DoAfterOpen() override;
    void DoBeforeDelete() override;
    void DoBeforeEdit() override;
    void DoBeforeInsert() override;
    void DoBeforePost() override;

    // The order of two records under the current sort list; the identifiers decide ties.
    virtual int CompareRecords(const TkvMemoryRecord& a, const TkvMemoryRecord& b) const;

private:
    // Where a field definition's value lives: in the block (offset of its presence byte) or in
    // the blob part (blob index); a definition of the unknown type has neither.
    struct Slot
    {
        TFieldType type = ftUnknown;
        int size = 0;
        int offset = -1;
        int blob = -1;
    };
    struct Buffer;

    void computeLayout();
    void rebuildFieldDefsFromFields();
    void installPostAfterEdit();
    const Slot* slotOf(const TField* field) const;
    bool readSlot(const char* data, const Slot& slot, QVariant& native) const;
    void writeSlot(char* data, const Slot& slot, const QVariant& native) const;
    int compareSlot(const char* a, const char* b, const Slot& slot) const;
    void storeRecord(const Buffer& buffer, TkvMemoryRecord& record) const;
    void loadRecord(const TkvMemoryRecord& record, Buffer& buffer) const;
    TkvMemoryRecord* newRecord();
    void assignAutoIncrement(Buffer& buffer);
    bool filtering() const;
    bool recordPasses(int index);
    int findRecord(std::int32_t id) const;
    int locateIndex(const std::vector<TLocateKey>& keys, TLocateOptions options, bool currentFirst);
    bool recordMatches(const TkvMemoryRecord& record, const TLocateKey& key, TLocateOptions options) const;
    bool searchIndexReady(const std::vector<TLocateKey>& keys);
    std::uint64_t slotHash(const char* data, const Slot& slot) const;
    void setTextPostingAfterEdit(TField* field, const QString& text);
    void activateMasterFilter();

    TkvRecordStore store_;
    std::vector<TkvMemoryRecord*> records_;   // in the store
    int index_ = -1;
    std::int32_t lastID_ = NoRecordID;
    std::int32_t autoIncrement_ = 1;
    bool cursorOpen_ = false;
    std::vector<Slot> slots_;   // one per field definition
    int dataSize_ = 0;
    int blobCount_ = 0;
    std::unique_ptr<Buffer> filterBuffer_;
    std::vector<int> sortSlots_;   // definition indexes of the sort list
    bool sortCaseInsensitive_ = false;
    bool sortDescending_ = false;
    bool loading_ = false;
    bool detailFilter_ = false;   // the master filters the records: only after a packet file loaded on open
    std::unique_ptr<TDataPacket> packet_;   // the reader that gave the field definitions
    // A search repeated on one field list goes through an index of those fields, rebuilt after
    // any change to the records or their order (each one counts in recordChanges_).
    mutable std::uint64_t recordChanges_ = 0;
    std::vector<int> searchSlots_;
    TkvSearchIndex searchIndex_;
    std::uint64_t indexedChanges_ = 0;
};

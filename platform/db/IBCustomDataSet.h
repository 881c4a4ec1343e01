#pragma once
// The Firebird data set: a select whose rows are fetched on demand into a client-side row buffer
// (so the data set moves both ways; a few rows are read ahead and counted only when reached),
// edited through hand-written or generated insert, update, delete and refresh statements. In those
// statements :NAME takes the field NAME of the record being posted and :OLD_NAME its value as read
// before the edit. TIBDataSet publishes the statements; TIBQuery is the read-only form with one SQL
// text.

#include "platform/data/DataSet.h"
#include "platform/data/Params.h"
#include "platform/db/IBFieldValues.h"
#include "platform/db/IBLink.h"
#include "platform/db/IBSQL.h"
#include "platform/db/SQLStrings.h"

#include <exception>
#include <vector>

class TIBDatabase;
class TIBTransaction;

class TIBCustomDataSet : public TDataSet, public TIBLink
{
public:
    // The transaction defaults to the database's default transaction.
    explicit TIBCustomDataSet(TIBDatabase* database = nullptr, TIBTransaction* transaction = nullptr);
    ~TIBCustomDataSet() override;

    TIBDatabase* Database() const { return database_; }
    void SetDatabase(TIBDatabase* database);
    TIBTransaction* Transaction() const { return transaction_; }
    void SetTransaction(TIBTransaction* transaction);

    bool ForcedRefresh = false;   // re-read a posted record through the refresh statement
    int BufferChunks = 1000;      // rows the row buffer grows by

    // The select's parameters, one per name, known once the select is prepared (asking prepares
    // it; an empty select has none); their values are bound at every execution.
    TParams& Params();
    TParams* GetParams() override { return &Params(); }
    void Prepare();
    bool Prepared() const { return select_.Prepared(); }
    void Unprepare();

    void FetchAll();
    // Runs the select again with the current parameters, keeping the data set open: the rows are
    // read afresh and the first becomes current; no open, close or scroll events fire.
    void ReQuery();

    int RecordCount() const override;   // rows fetched so far
    int RecNo() const override;
    void SetRecNo(int value) override;
    bool BookmarkValid(const TBookmark& bookmark) const override;
    int CompareBookmarks(const TBookmark& a, const TBookmark& b) const override;

    void DatabaseClosing(TIBDatabase& database) override;
    void TransactionEnding(TIBTransaction& transaction) override;
    void DatabaseDestroyed(TIBDatabase& database) override;
    void TransactionDestroyed(TIBTransaction& transaction) override;

protected:
    TSQLStrings& SelectSQL() { return selectText_; }
    TSQLStrings& InsertSQL() { return insertText_; }
    TSQLStrings& ModifySQL() { return modifyText_; }
    TSQLStrings& DeleteSQL() { return deleteText_; }
    TSQLStrings& RefreshSQL() { return refreshText_; }
    const TSQLStrings& SelectSQL() const { return selectText_; }
    const TSQLStrings& InsertSQL() const { return insertText_; }
    const TSQLStrings& ModifySQL() const { return modifyText_; }
    const TSQLStrings& DeleteSQL() const { return deleteText_; }
    const TSQLStrings& RefreshSQL() const { return refreshText_; }
    // The statements themselves, with the text of their lists (for preparing ahead).
    TIBSQL& QSelect() { return select_; }
    TIBSQL& QInsert() { return statement(insert_, insertText_); }
    TIBSQL& QModify() { return statement(modify_, modifyText_); }
    TIBSQL& QDelete() { return statement(delete_, deleteText_); }
    TIBSQL& QRefresh() { return statement(refresh_, refreshText_); }

    std::unique_ptr<TRecordBuffer> AllocRecordBuffer() override;
    void InternalInitRecord(TRecordBuffer* buffer) override;
    TGetResult GetRecord(TRecordBuffer* buffer, TGetMode mode, bool doCheck) override;
    void InternalFirst() override { cursor_ = -1; }
    void InternalLast() override;
    TBookmark GetBookmarkData(const TRecordBuffer* buffer) const override;
    void SetBookmarkData(TRecordBuffer* buffer, const TBookmark& bookmark) override;
    void InternalGotoBookmark(const TBookmark& bookmark) override;
    void InternalSetToRecord(TRecordBuffer* buffer) override;
    bool GetFieldData(TField* field, QVariant& value) override;
    void InternalSetFieldData(TField* field, const QVariant& value) override;
    void InternalOpen() override;
    void InternalClose() override;
    bool IsCursorOpen() const override { return open_; }
    void InternalInitFieldDefs() override;
    void InternalEdit() override;
    void InternalPost() override;
    void InternalDelete() override;
    void InternalRefresh() override;
    bool GetCanModify() const override;

    // Runs the select text as a statement that returns no rows, with the parameters.
    void ExecSQL();
    int RowsAffected() const { return select_.RowsAffected(); }

private:
    struct Record
    {
        const char* row = nullptr;   // the fetched row in the row buffer, or none
        int posted = -1;             // the values posted from here, or -1
        bool deleted = false;
    };
    struct Buffer;

    TIBSQL& statement(TIBSQL& sql, const TSQLStrings& text);
    void prepareSelect();
    void bindSelectParams();
    void executeSelect();
    void clearRows();
    const char* copyCurrentRow();   // the select's current row into the row buffer
    void appendRow(const char* row);
    bool fetchRow();
    void readAhead();
    int positionOf(int record) const;
    QVariant storedValue(int record, int column);
    bool readStoredValue(int record, int column, QVariant& value);
    QVariantList storedValues(int record);
    void storePosted(int record, const QVariantList& values);
    void bindParams(TIBSQL& sql, const QVariantList& values, int oldRecord);
    void execute(TIBSQL& sql, const TSQLStrings& text, const char* what, const QVariantList& values,
                 int oldRecord);
    void refreshRecord(QVariantList& values);

    TIBDatabase* database_ = nullptr;
    TIBTransaction* transaction_ = nullptr;
    TSQLStrings selectText_, insertText_, modifyText_, deleteText_, refreshText_;
    TIBSQL select_, insert_, modify_, delete_, refresh_;
    TParams params_;

    std::vector<TIBRowColumn> columns_;
    int slotsSize_ = 0;   // bytes of a row copy before the texts of its VARCHARs
    int maxRowSize_ = 0;
    // The fetched rows, one after the other in blocks that never move: the first with room for
    // about BufferChunks rows, each next one twice as large up to RowBlockLimit.
    struct BlockDeleter
    {
        void operator()(char* block) const;
    };
    std::vector<std::unique_ptr<char, BlockDeleter>> blocks_;
    size_t blockSize_ = 0;
    size_t blockUsed_ = 0;
    std::vector<Record> records_;   // a bookmark is an index here
    std::vector<QVariantList> posted_;
    std::vector<int> order_;        // the records in the order shown
    static constexpr size_t ReadAheadRows = 32;
    std::vector<const char*> ahead_;   // rows read ahead of the last record, not shown yet
    size_t aheadNext_ = 0;
    std::exception_ptr aheadError_;    // what reading the row after them raised
    int cursor_ = -1;               // position in order_; -1 before the first
    bool fetchedAll_ = true;
    bool open_ = false;
};

class TIBDataSet : public TIBCustomDataSet
{
public:
    using TIBCustomDataSet::TIBCustomDataSet;

    using TIBCustomDataSet::DeleteSQL;
    using TIBCustomDataSet::InsertSQL;
    using TIBCustomDataSet::ModifySQL;
    using TIBCustomDataSet::RefreshSQL;
    using TIBCustomDataSet::SelectSQL;
};

#pragma once
// One SQL statement on a connection and transaction: prepare, execute, walk the rows of a select.
// With ParamCheck on (the default) :NAME marks outside literals and comments are parameters; a text
// holding colons that are no parameters (PSQL bodies, DDL) needs ParamCheck off. The transaction is
// started when the statement needs it and is not active.

#include "platform/db/IBError.h"
#include "platform/db/IBHandle.h"
#include "platform/db/IBLink.h"
#include "platform/db/IBSQLParam.h"
#include "platform/db/IBXSQLVAR.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class TIBDatabase;
class TIBTransaction;

enum class TIBSQLTypes {
    SQLUnknown, SQLSelect, SQLInsert, SQLUpdate, SQLDelete, SQLDDL, SQLGetSegment, SQLPutSegment,
    SQLExecProcedure, SQLStartTransaction, SQLCommit, SQLRollback, SQLSelectForUpdate,
    SQLSetGenerator, SQLSavePoint
};

class TIBSQL final : public TIBLink
{
public:
    // The transaction defaults to the database's default transaction.
    explicit TIBSQL(TIBDatabase* database = nullptr, TIBTransaction* transaction = nullptr);
    ~TIBSQL();
    TIBSQL(const TIBSQL&) = delete;
    TIBSQL& operator=(const TIBSQL&) = delete;

    TIBDatabase* Database() const { return database_; }
    void SetDatabase(TIBDatabase* database);
    TIBTransaction* Transaction() const { return transaction_; }
    void SetTransaction(TIBTransaction* transaction);

    const QString& SQL() const { return sql_; }
    void SetSQL(const QString& text);   // a changed text closes and unprepares the statement
    bool ParamCheck = true;

    void Prepare();
    bool Prepared() const { return handle_ != 0; }
    void Unprepare();
    TIBSQLTypes SQLType() const { return type_; }

    // Executes with the current parameter values. A select opens its cursor and stands on the first
    // row (Eof when there is none); an executed procedure's output is the one row.
    void ExecQuery();
    bool Next();                  // the next row; false at the end
    bool Eof() const { return eof_; }
    bool Open() const { return open_; }
    void Close();                 // closes the cursor; the statement stays prepared
    // Rows inserted, updated or deleted by the last execution (for a procedure or block: all of
    // them); -1 for a select.
    int RowsAffected() const;

    // Result columns; valid until the statement is prepared again. At Eof every value is NULL.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    const TIBXSQLVAR& Fields(int index) const;
    const TIBXSQLVAR& FieldByName(const QString& name) const;   // EIBError when missing
    int FieldIndex(const QString& name) const;                  // -1 when missing

    // Parameters, one per distinct name (an unnamed '?' counts alone), in order of first use.
    // Asking for them prepares the statement.
    int ParamCount();
    TIBSQLParam& Params(int index);
    TIBSQLParam& ParamByName(const QString& name);              // EIBError when missing
    TIBSQLParam* FindParam(const QString& name);                // none when missing

    // The blob an 8-byte id of a result row names (also of a row copied earlier, while the
    // transaction lasts).
    QByteArray ReadBlob(const char* blobId) const { return readBlob(blobId); }

    void DatabaseClosing(TIBDatabase& database) override;
    void TransactionEnding(TIBTransaction& transaction) override;
    void DatabaseDestroyed(TIBDatabase& database) override;
    void TransactionDestroyed(TIBTransaction& transaction) override;

private:
    friend class TIBXSQLVAR;
    struct Descriptors;
    // The blob the 8-byte id names, read through this statement's connection and transaction.
    QByteArray readBlob(const char* blobId) const;
    void writeBlob(const QByteArray& bytes, void* blobId);
    void checkReady();
    void describe();
    void bindParams();
    void setEofValues();

    TIBDatabase* database_ = nullptr;
    TIBTransaction* transaction_ = nullptr;
    QString sql_;
    TIBHandle handle_ = 0;
    TIBSQLTypes type_ = TIBSQLTypes::SQLUnknown;
    bool open_ = false;
    bool eof_ = true;
    std::unique_ptr<Descriptors> descriptors_;
    std::vector<TIBXSQLVAR> fields_;
    std::vector<std::unique_ptr<TIBSQLParam>> params_;
    QHash<QString, int> fieldIndex_;   // upper-case name -> index
};

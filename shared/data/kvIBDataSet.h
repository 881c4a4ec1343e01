#pragma once
// The data set every window reads and edits through. Given a table name it reads the server's
// system tables when it opens and writes its own select, insert, update, delete and refresh
// statements (a text written by hand always wins), formats numeric and date fields from the
// column definitions, refuses edits it has no statement or no right for, and keeps persistent
// fields in line with the select. It also searches rows by value and by edit text, turns typed
// text into field values (optionally posting at once), and offers its select's parameters to
// reports through IDataSetParams.

#include "platform/data/FieldClasses.h"
#include "platform/db/IBCustomDataSet.h"
#include "platform/db/IBDatabase.h"
#include "shared/data/DataSetParams.h"

#include <QString>
#include <QStringList>
#include <vector>

class TParam;

class TkvIBDataSet : public TIBDataSet, public IDataSetParams
{
public:
    explicit TkvIBDataSet(TIBDatabase* database = nullptr, TIBTransaction* transaction = nullptr);
    ~TkvIBDataSet() override;

    // Table the statements are generated for; kept trimmed and upper-case.
    QString Tablename() const { return tablename_; }
    void SetTablename(const QString& name);

    bool AutoGen = false;         // generate insert, update, delete and refresh on open
    bool PostAfterEdit = false;   // post as soon as a field's text is set, then edit again
    bool CanEdit = true;
    bool CanInsert = true;
    bool CanDelete = true;
    bool VerRequired = false;     // keep the server's Required flags; else no field is required
    bool OnlyDataField = false;   // only stored columns: no "*", computed columns left out

    // Closes and empties all five statements, so that a new select gets its statements generated
    // again on the next open.
    void CloseAndClearSql();

    // Replaces a statement's text without its change notice (the data set is neither closed nor
    // unprepared); returns the old text.
    static QString SetSqlTextSilently(TSQLStrings& statement, const QString& newText);

    // ---- searching ----
    // KeyFields "A;B"; KeyValues one value or a QVariantList. Scans from the first row; stays put
    // when nothing matches.
    bool Locate(const QString& keyFields, const QVariant& keyValues,
                TLocateOptions options) override;
    // Steps from the current row (after it with SkipCurrent) in the direction until the field's
    // edit text equals the text (or begins with it for loPartialKey); the after-scroll handler
    // runs once, after a match only.
    bool LocateByText(TField* field, const QString& text, bool skipCurrent, bool forward,
                      TLocateOptions options);
    // Runs the select again, then finds the row whose field KeyFieldName has the text it had.
    void ReQueryAndRelocate(const QString& keyFieldName);

    // ---- field text handlers (OnSetText of fields) ----
    // Numeric fields with an edit mask: blanks of the mask dropped, unreadable text becomes NULL.
    void SetNumericFieldText(TField* sender, const QString& text);
    // Date and time fields, and every field when PostAfterEdit: an untouched date mask is NULL,
    // unreadable numbers raise EConvertError.
    void SetFieldTextAndPost(TField* sender, const QString& text);

    // 64-bit integer columns get TInt64Field.
    TFieldClass GetFieldClass(TFieldType type) const override;

    // ---- IDataSetParams ----
    int ParamCount() override;
    QString ParamName(int index) override;
    QString ParamValue(int index) override;
    QString ParamValueByName(const QString& name) override;
    void SetParamValue(const QString& name, const QString& value) override;
    // Runs the select again without closing: fields and events stay, the first row is current.
    void ReQuery() override;

protected:
    void InternalOpen() override;
    void CreateFields() override;
    void DoBeforeDelete() override;
    void DoBeforeEdit() override;
    void DoBeforeInsert() override;
    bool GetCanModify() const override;

private:
    // A column of Tablename as the system tables describe it.
    struct TableColumn
    {
        QString name;   // trimmed
        int precision = 0;
        int scale = 0;
        bool computed = false;   // read, never written
    };

    void openColumnList();
    bool hasColumn(const QString& name) const;
    // A stored column of the table, one the generated insert and update may write.
    bool isWritableColumn(const QString& name) const;
    void generateSelect();
    QStringList readPrimaryKey();
    void generateUpdateStatements();
    void prepareUpdateStatements();
    void applyColumnFormats();

    QString tablename_;
    std::vector<TableColumn> columns_;
    bool columnListOpen_ = false;
};

// The field of 64-bit integer columns: a NULL variant stores 0.
class TInt64Field : public TLargeintField
{
public:
    void SetAsVariant(const QVariant& value) override;
};

// The connection of every module's data module: a connection stored as connected that cannot
// connect does not stop the data module from loading.
class TkvIBDataBase : public TIBDatabase
{
public:
    bool StreamedConnected = false;   // connect when the data module has been set up
    // Runs after the data module has set the connection's properties; swallows every failure.
    void Loaded();
};

// The text without blanks for a numeric field with an edit mask; otherwise unchanged.
QString RemoveMaskBlanks(const TField* field, const QString& text);
// The same under the name the modules' windows call it by.
inline QString StripMaskBlanks(const TField* field, const QString& text)
{
    return RemoveMaskBlanks(field, text);
}
// The select's parameter named exactly Name (case matters), preparing the select when needed;
// none when there is no such parameter.
TParam* FindQueryParam(TIBCustomDataSet* dataSet, const QString& name);
// Writes all rows into an XML data-packet file (UTF-8 or windows-1251; packet version 3.0 or 2.0).
void SaveDataSetToXmlFile(TDataSet* dataSet, const QString& fileName, bool utf8, bool version3);

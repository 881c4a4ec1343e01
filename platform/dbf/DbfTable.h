#pragma once
// DBF tables (dBase III, dBase IV and FoxPro 2 headers) in place of the DBF engine the exports and
// loaders drove: creating a table, opening one, walking, appending, editing, deleting and emptying
// records, fields read and set by name as text, integer, float, date or truth value, memo fields in
// their .dbt or .fpt file. Texts are kept in the table's code page, Windows-1251 or CP866 (DOS),
// which the code page mark of the header tells unless the caller chooses.
//
// A record reaches the file on Post; the header (record count, date of the last change) is kept up
// to date with every record written, so what was posted stays in the file whatever happens later.

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// Raised on a file that cannot be read or written, a damaged header, an unknown field, a value that
// does not fit its field. The message is Russian and names the file.
class EDbfError : public Exception
{
public:
    using Exception::Exception;
};

enum class TDbfFormat { DBase3, DBase4, FoxPro };
enum class TDbfCodePage { Windows1251, Cp866 };

struct TDbfFieldDef
{
    QString name;      // up to 10 Latin letters, digits and '_', starting with a letter
    char type = 'C';   // C text, N and F numbers, D date, L truth value, M memo
    int length = 0;    // C 1 to 254, N and F 1 to 20; D, L and M take 8, 1 and 10 whatever is given
    int decimals = 0;  // N and F

    friend bool operator==(const TDbfFieldDef&, const TDbfFieldDef&) = default;
};

class TDbfMemoFile;

class TDbfTable
{
public:
    // Creates an empty table, and its memo file when a field is a memo, replacing files of that name.
    static void Create(const QString& fileName, const QList<TDbfFieldDef>& fields, TDbfFormat format,
                       TDbfCodePage codePage);

    TDbfTable();
    ~TDbfTable();
    TDbfTable(const TDbfTable&) = delete;
    TDbfTable& operator=(const TDbfTable&) = delete;

    void Open(const QString& fileName, bool readOnly = false);
    // A record being appended or edited is dropped.
    void Close();
    bool Active() const { return file_.isOpen(); }
    QString FileName() const { return file_.fileName(); }

    TDbfFormat Format() const { return format_; }
    TDbfCodePage CodePage() const { return codePage_; }
    // Reads and writes texts in this code page from now on (the file's mark is left as it is).
    void SetCodePage(TDbfCodePage codePage) { codePage_ = codePage; }

    const QList<TDbfFieldDef>& Fields() const { return fields_; }
    // The field's number, from 0, found without regard to case; -1 when the table has none.
    int FieldIndex(const QString& name) const;

    // Records in the file, deleted ones included.
    int RecordCount() const { return recordCount_; }
    // True when no record can be reached (deleted ones are passed over unless ShowDeleted).
    bool IsEmpty();
    bool ShowDeleted = false;

    void First();
    void Next();
    bool Eof() const { return recNo_ > recordCount_; }
    // The current record's number, from 1.
    int RecNo() const { return recNo_; }
    void Go(int recNo);
    bool Deleted() const;

    // Values of the current record, or of the one being appended or edited. Texts lose their trailing
    // blanks; a blank field reads as an empty text, 0, an invalid date or false.
    QString AsString(const QString& field) const;
    qint64 AsInteger(const QString& field) const;
    double AsFloat(const QString& field) const;
    QDate AsDate(const QString& field) const;
    bool AsBoolean(const QString& field) const;
    bool IsNull(const QString& field) const;

    // Setting needs Append or Edit first. A text longer than a character field is cut; a number that
    // does not fit a numeric field raises.
    void SetString(const QString& field, const QString& value);
    void SetInteger(const QString& field, qint64 value);
    void SetFloat(const QString& field, double value);
    void SetDate(const QString& field, const QDate& value);
    void SetBoolean(const QString& field, bool value);
    void Clear(const QString& field);

    // A blank record to fill, written at the end of the table by Post.
    void Append();
    void Edit();
    void Post();
    void Cancel();
    // Marks the current record deleted, at once.
    void Delete();
    // Removes every record (and every memo).
    void Zap();

private:
    enum class State { Browse, Edit, Insert };

    [[noreturn]] void Fail(const QString& reason) const;
    [[noreturn]] void WriteFailed() const;
    void RequireWritable() const;
    void ReadHeader();
    void WriteHeader();
    void ReadRecord();
    void Skip();
    int Field(const QString& name) const;
    QByteArray Raw(int field) const;
    void PutRaw(int field, const QByteArray& bytes);
    void RequireEditing() const;
    QString Decode(QByteArrayView bytes) const;
    QByteArray Encode(QStringView text) const;
    void PutNumber(int field, double value);
    qint64 RecordOffset(int recNo) const { return headerLength_ + qint64(recNo - 1) * recordLength_; }

    QFile file_;
    std::unique_ptr<TDbfMemoFile> memo_;
    TDbfFormat format_ = TDbfFormat::DBase3;
    TDbfCodePage codePage_ = TDbfCodePage::Windows1251;
    QList<TDbfFieldDef> fields_;
    QList<int> offsets_;           // of every field in a record, after the deletion flag
    quint8 version_ = 0x03;
    int headerLength_ = 0;
    int recordLength_ = 0;
    int recordCount_ = 0;
    int recNo_ = 1;
    QByteArray record_;            // the current record, flag first
    QHash<int, QString> memos_;    // memo texts set since Append or Edit, written by Post
    State state_ = State::Browse;
    bool readOnly_ = false;
};

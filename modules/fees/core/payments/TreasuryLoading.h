#pragma once
// What every loader of treasury files into the payment ledger shares: the loading switches and the
// window's data set the loaders insert through, the duplicate tests, the record read from a line
// with its field errors, the load history file, the result text of one file and the journal rows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class TDataSet;

namespace feecalc {

// The conditions of one loading run and the means the loaders write with.
struct TTreasuryLoad
{
    // The window's data set over PAYMENT_ARRIVAL: its new-record and before-post events give new
    // rows their identifier, region and defaults. The loaders that insert through it need one.
    TDataSet* Rows = nullptr;
    bool LoadEmptyKbk = false;   // "Загружать платежные поручения с "пустым" КБК"
    bool LoadKbk180 = false;     // "Загружать платежные поручения с КБК 180 (невыясненные платежи)"
    bool SaveLog = true;         // "Вести историю загрузок"
    bool NoSetStatus02 = false;  // notices leave RETREC 0 in place of "to be clarified"
    QString Region;              // REG of the rows inserted by statement
    QString SelectorOkato;       // the payment selection's OKATO (2019 sub-records without one)
    QString LogPath;             // payments_load_error.log
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    // Line index and number of lines of the file being read.
    std::function<void(int line, int lines)> Progress;
    // Rows the refund and revision loaders added or changed in the current file.
    int LoadedCount = 0;

    void Advance(int line, int lines) const
    {
        if (Progress)
            Progress(line, lines);
    }
};

// True when the ledger has no row with the identifier (and the KBK, when given) dated in the date's
// calendar year; an identifier that trims to "0" is always new.
bool CheckID(const QString& inqId, const QString& kbk, const QDate& date);
// The same over the unidentified payments' notice identifiers (PAYMENT_NONIDENT.INQ_VT).
bool CheckID_NI(const QString& inqId, const QString& kbk, const QDate& date);
// The same over the payment orders of the treasury's requests (PAYMENT_NONIDENT.INQ_ID).
bool CheckRequestID(const QString& inqId, const QString& kbk, const QDate& date);

// One ledger row as a loader reads it from a record: the columns in their order and the error
// texts of fields that could not be read (", ошибка в дате - " and the reason).
struct TArrivalRecord
{
    std::vector<std::pair<QString, QVariant>> Columns;
    QStringList Errors;

    void Set(const QString& column, const QVariant& value);
    QVariant Value(const QString& column) const;
    QString Text(const QString& column) const { return Value(column).toString(); }
};

// Appends the record to the window's data set and posts it; a failure cancels the pending row and
// travels on.
void PostThroughRows(TDataSet* rows, const TArrivalRecord& record);
// Inserts the record with a new identifier and the region, and commits retaining; the identifier.
QString InsertArrivalRecord(const TArrivalRecord& record, const QString& region);
// The same into the table (a fixed name of the caller's), under the identifier when given.
QString InsertTableRecord(const QString& table, const TArrivalRecord& record, const QString& region,
                          const QString& id = {});

// An OKATO/OKTMO that names no territory: empty, a blank, "0" or beginning with "00".
bool IsBadOkato(const QString& code);
// "П/п № <number> <name> <label> <okato> ИНН <inn> КПП <kpp>", the start of every error and OKATO line;
// label is "ОКАТО" or "ОКАТО/ОКТМО".
QString PaymentOrderLine(const QString& number, const QString& name, const QString& label, const QString& okato,
                         const QString& inn, const QString& kpp);

// The lines of a file as the platform's string list reads them (CR LF, LF or CR ending a line);
// Oem for the DOS code page, else Windows-1251. A file that cannot be read raises.
QStringList ReadTreasuryLines(const QString& path, bool oem = false);
// The names of the folder's files that match the mask, in name order.
QStringList FolderFiles(const QString& folder, const QString& mask);
// The file's name without its folder.
QString LoadedFromName(const QString& path);

// The load history "payments_load_error.log": its earlier text, a line of forty "=", the date and
// time with the kind text and the path, then what the loader adds; written back by Save when the
// history is kept.
class TArrivalLoadLog
{
public:
    TArrivalLoadLog(const TTreasuryLoad& load, const QString& kindText, const QString& path);
    void Add(const QString& line) { lines_ << line; }
    void Save() const;

private:
    const TTreasuryLoad& load_;
    QStringList lines_;
};

// One journal row of loading: task 5004, PAYMENT_ARRIVAL, action type 4, no row.
void JournalLoading(const QString& note);

// The result text of one file of the loaders of 2009 and later: the file line, the count line,
// the rows with a bad OKATO under their heading, then the error lines or the closing line.
struct TLoadResult
{
    QString FileLine;
    int Count = 0;
    double Sum = 0;
    QStringList OkatoLines;
    QStringList Errors;

    // "загружено документов <count> на сумму <sum>"
    QString DocumentsLine() const;
    // OkatoHeading "из них с ошибками в ОКАТО: " or "... ОКАТО/ОКТМО: "; Closing, when not empty,
    // stands where no error line is.
    QString Text(const QString& countLine, const QString& okatoHeading, const QString& closing) const;
};

inline const QString LoadFinished = QStringLiteral("Загрузка окончена");
inline const QString OkatoHeading = QStringLiteral("из них с ошибками в ОКАТО: ");
inline const QString OktmoHeading = QStringLiteral("из них с ошибками в ОКАТО/ОКТМО: ");
// The error of a tax period whose quarter or year is no number above zero.
inline const QString Field107Error =
    QStringLiteral(", ошибка в поле \"Показатель налогового периода/ кода таможенного органа (поле 107 плат. пор.)\"");

// PQ and PYEAR of a tax period (field 107) as the loaders of 2010 and later read it: PQ 5 and the
// current year unless it begins with "КВ"; else characters 4-5 and 7-10, each only when a whole
// number above zero, with Field107Error once for each that is not.
void ReadTaxPeriod(const QString& period, int currentYear, TArrivalRecord& record);

// A date in the system's short date form; invalid when it does not read.
QDate ReadShortDate(const QString& text);

// The items of a delimited record, item n (from 1) at n - 1; only items a delimiter follows count.
class TRecordItems
{
public:
    TRecordItems(const QString& line, QChar delimiter);
    QString operator()(int n) const { return n >= 1 && n <= items_.size() ? items_[n - 1] : QString(); }

private:
    QStringList items_;
};

}   // namespace feecalc

/*
 * Shared groundwork of the treasury file loaders: reading and splitting lines, checking for known
 * documents, storing records, and collecting log and result texts. A loader gathers the columns of
 * a row in a TArrivalRecord, which is then either posted through a data set or turned into an
 * insert statement. Problems with single fields are kept as texts in the record's Errors, while a
 * file that cannot be opened raises an exception.
 */
#include "modules/fees/core/payments/TreasuryLoading.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/ArrivalWriter.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/files/FileMask.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace feecalc {

namespace {

// Document numbers are compared within one calendar year: for 15.03.2019 the search runs from
// 01.01.2019 to 31.12.2019, so the same number in 2018 does not count. The number "0" identifies
// nothing and is always reported as unknown, so such documents can be loaded repeatedly. An empty
// KBK drops that condition.
bool KnownInYear(const QString& table, const QString& idColumn, const QString& inqId, const QString& kbk,
                 const QDate& date)
{
    if (inqId.trimmed() == QLatin1String("0"))
        return false;
    const QDate first(date.year(), 1, 1);
    const QDate last(date.year(), 12, 31);
    QString sql = QStringLiteral("select count(*) from ") + table + QStringLiteral(" where ") + idColumn +
                  QStringLiteral(" = :pID and PDATE between :pBD and :pED");
    QVariantList values{inqId, first, last};
    if (!kbk.isEmpty()) {
        sql += QStringLiteral(" and KBK = :pKBK");
        values << kbk;
    }
    return DM->QueryFirstValue(sql, values).toInt() > 0;
}

}   // namespace

// True means the document is not there yet and may be loaded, the reverse of KnownInYear.
bool CheckID(const QString& inqId, const QString& kbk, const QDate& date)
{
    return !KnownInYear(QStringLiteral("PAYMENT_ARRIVAL"), QStringLiteral("INQ_ID"), inqId, kbk, date);
}

// Searches the same table as CheckRequestID but by INQ_VT instead of INQ_ID; the two numbers are
// not interchangeable.
bool CheckID_NI(const QString& inqId, const QString& kbk, const QDate& date)
{
    return !KnownInYear(QStringLiteral("PAYMENT_NONIDENT"), QStringLiteral("INQ_VT"), inqId, kbk, date);
}

bool CheckRequestID(const QString& inqId, const QString& kbk, const QDate& date)
{
    return !KnownInYear(QStringLiteral("PAYMENT_NONIDENT"), QStringLiteral("INQ_ID"), inqId, kbk, date);
}

// Overwrites an existing column in place, so each name occurs once; a repeated name would make the
// insert built from the record invalid.
void TArrivalRecord::Set(const QString& column, const QVariant& value)
{
    for (auto& [name, stored] : Columns)
        if (name == column) {
            stored = value;
            return;
        }
    Columns.emplace_back(column, value);
}

// A missing column gives an invalid variant, for which isNull is true; callers use this to see
// whether a value was set.
QVariant TArrivalRecord::Value(const QString& column) const
{
    for (const auto& [name, stored] : Columns)
        if (name == column)
            return stored;
    return {};
}

void PostThroughRows(TDataSet* rows, const TArrivalRecord& record)
{
    rows->Append();
    try {
        for (const auto& [name, value] : record.Columns)
            rows->FieldByName(name)->SetAsVariant(value);
        rows->Post();
    } catch (...) {
        // Cancel takes the data set out of the unfinished insert before the error travels on;
        // otherwise the half-filled row would stay pending in the window.
        rows->Cancel();
        throw;
    }
}

QString InsertArrivalRecord(const TArrivalRecord& record, const QString& region)
{
    return InsertTableRecord(QStringLiteral("PAYMENT_ARRIVAL"), record, region);
}

// Columns INN and KPP give (ID,REG,INN,KPP) with :pID,:pREG,:pINN,:pKPP. The record must not hold
// ID or REG itself, as both are already listed. Table and column names go into the text unquoted
// and must come from code, not from file contents; the values are bound.
QString InsertTableRecord(const QString& table, const TArrivalRecord& record, const QString& region, const QString& given)
{
    const QString id = given.isEmpty() ? DM->NewId() : given;
    QStringList columns{QStringLiteral("ID"), QStringLiteral("REG")};
    QStringList marks{QStringLiteral(":pID"), QStringLiteral(":pREG")};
    QVariantList values{id, region};
    for (const auto& [name, value] : record.Columns) {
        columns << name;
        marks << QStringLiteral(":p") + name;
        values << value;
    }
    DM->ExecSqlText(QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
                        QStringLiteral(") values (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                    values);
    return id;
}

// Any code beginning with "00" is bad, so "00123" is reported while "01234" passes.
bool IsBadOkato(const QString& code)
{
    return code.isEmpty() || code == QLatin1String(" ") || code == QLatin1String("0") ||
           code.startsWith(QLatin1String("00"));
}

QString PaymentOrderLine(const QString& number, const QString& name, const QString& label, const QString& okato,
                         const QString& inn, const QString& kpp)
{
    return QStringLiteral("П/п № ") + number + QLatin1Char(' ') + name + QLatin1Char(' ') + label + QLatin1Char(' ') +
           okato + QStringLiteral(" ИНН ") + inn + QStringLiteral(" КПП ") + kpp;
}

QStringList ReadTreasuryLines(const QString& path, bool oem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Не удается открыть файл ") + path);
    const QByteArray bytes = file.readAll();
    QString text = oem ? FromCp866(bytes) : FromWin1251(bytes);
    // The pair must come first in the pattern: with a single character first, each Windows line
    // end would split twice and add a blank line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // A final line end leaves one empty element, which is dropped; an empty file thus gives no
    // lines. Blank lines elsewhere stay, so line numbers match the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList FolderFiles(const QString& folder, const QString& mask)
{
    QStringList names;
    // The mask is applied by MatchesMask rather than by entryList, and hidden and system files are
    // included. Sorting by name gives a stable loading order.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (MatchesMask(name, mask))
            names << name;
    return names;
}

QString LoadedFromName(const QString& path)
{
    return QFileInfo(path).fileName();
}

TArrivalLoadLog::TArrivalLoadLog(const TTreasuryLoad& load, const QString& kindText, const QString& path)
    : load_(load)
{
    // The old log is read in first because Save truncates the file and writes everything back, old
    // lines before new ones. A log changed by someone else between the two steps would lose that
    // change.
    if (QFile::exists(load.LogPath))
        lines_ = ReadTreasuryLines(load.LogPath);
    lines_ << QString(40, QLatin1Char('='));
    lines_ << DateTimeToStr(Now()) + kindText + path;
}

void TArrivalLoadLog::Save() const
{
    if (!load_.SaveLog || load_.LogPath.isEmpty())
        return;
    QFile file(load_.LogPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Не удается записать файл ") + load_.LogPath);
    for (const QString& line : lines_)
        file.write(ToWin1251(line) + "\r\n");
}

void JournalLoading(const QString& note)
{
    DM->WriteJournalRecord(note, ArrivalTask, QStringLiteral("PAYMENT_ARRIVAL"), QString(), 4);
}

QString TLoadResult::DocumentsLine() const
{
    return QStringLiteral("загружено документов ") + QString::number(Count) + QStringLiteral(" на сумму ") +
           QString::number(Sum, 'f', 2);
}

QString TLoadResult::Text(const QString& countLine, const QString& okatoHeading, const QString& closing) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = FileLine + crlf + countLine + crlf;
    if (!OkatoLines.isEmpty()) {
        text += okatoHeading + crlf;
        for (const QString& line : OkatoLines)
            text += line + crlf;
    }
    for (const QString& error : Errors)
        text += error + crlf;
    // The closing text appears only when no record had an error; bad territory codes alone do not
    // hold it back.
    if (Errors.isEmpty() && !closing.isEmpty())
        text += closing + crlf;
    return text;
}

// "КВ.03.2018" gives PQ 3 and PYEAR 2018; any other kind of period counts as the whole current
// year with PQ 5. Quarter and year are checked apart, so a blank, unreadable or non-positive part
// adds its own Field107Error while the other is still stored.
void ReadTaxPeriod(const QString& period, int currentYear, TArrivalRecord& record)
{
    if (period.left(2) != QStringLiteral("КВ")) {
        record.Set(QStringLiteral("PQ"), 5);
        record.Set(QStringLiteral("PYEAR"), currentYear);
        return;
    }
    const std::pair<const char*, QString> parts[] = {{"PQ", period.mid(3, 2).trimmed()},
                                                      {"PYEAR", period.mid(6, 4).trimmed()}};
    for (const auto& [column, text] : parts) {
        int value = 0;
        if (TryStrToInt(text, value) && value > 0)
            record.Set(QString::fromLatin1(column), value);
        else
            record.Errors << Field107Error;
    }
}

// Returns an invalid date instead of raising, so callers must test isValid before using it.
QDate ReadShortDate(const QString& text)
{
    TDateTime value = 0;
    return TryStrToDate(text.trimmed(), value) ? DateToQt(value) : QDate();
}

TRecordItems::TRecordItems(const QString& line, QChar delimiter) : items_(line.split(delimiter))
{
    // Drops whatever follows the last delimiter, as records are expected to end with one: "BD|5|"
    // splits into BD, 5 and an empty text, and the empty one goes. Without a closing delimiter the
    // last real item would be lost. The split yields at least one element, so there is one to
    // remove.
    items_.removeLast();
}

}   // namespace feecalc

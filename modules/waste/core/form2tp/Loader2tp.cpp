/*
 * Reads report packages and writes their XML packets into database tables. ReadPackageReport only
 * gathers what a list needs, while LoadOne2tp takes the members out of the archive and sends each
 * through WritePacketRows. That function reads row by row into TPacketRows, which builds and runs
 * the delete, insert and update statements. The writing goes through the data module's one
 * connection and transaction, and LoadFromXMLFile and LoadOne2tp decide there between commit and
 * rollback.
 */
#include "modules/waste/core/form2tp/Loader2tp.h"

#include "modules/waste/core/DM.h"

#include "shared/data/DSToXML.h"
#include "shared/data/TabUtil.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/zip/ZLIBArchive.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>

#include <vector>

namespace waste {

namespace {

// How a column's values are bound.
enum class TColumnKind { Text, Integer, Number, Date, Time, DateTime };

// Firebird keeps NUMERIC and DECIMAL in the integer types 7, 8 and 16 with a negative scale. A
// scale of -3 therefore gives Number, since binding as Integer would lose the three decimals.
// Types not listed, such as characters and blobs, are bound as text.
TColumnKind KindOfType(int type, int scale)
{
    switch (type) {
    case 7: case 8: case 16: return scale < 0 ? TColumnKind::Number : TColumnKind::Integer;
    case 10: case 27: return TColumnKind::Number;
    case 12: return TColumnKind::Date;
    case 13: return TColumnKind::Time;
    case 35: return TColumnKind::DateTime;
    default: return TColumnKind::Text;
    }
}

// The data columns of the table (computed ones left out), by upper-case name; raises for a table
// the database does not have.
QHash<QString, TColumnKind> TableColumns(const QString& table)
{
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral(
        "select trim(r.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, coalesce(f.RDB$FIELD_SCALE, 0) from RDB$RELATION_FIELDS r "
        "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
        "where r.RDB$RELATION_NAME = ? and f.RDB$COMPUTED_SOURCE is null"));
    // System tables hold unquoted names in upper case, so the name must be raised before it is
    // compared.
    BindStatementParams(query, {table.toUpper()});
    QHash<QString, TColumnKind> columns;
    for (query.ExecQuery(); !query.Eof(); query.Next())
        columns.insert(query.Fields(0).AsString().trimmed().toUpper(),
                       KindOfType(query.Fields(1).AsInteger(), query.Fields(2).AsInteger()));
    // The system query does not fail for an unknown table, it just returns no rows. Raising here
    // gives a clear message before any statement is built on the name.
    if (columns.isEmpty())
        throw Exception(QStringLiteral("В базе данных нет таблицы ") + table);
    return columns;
}

QVariant BoundValue(const QString& text, TColumnKind kind)
{
    switch (kind) {
    // Goes through a floating number so that a text with a fraction is accepted too; the cast then
    // cuts it towards zero, 12.7 to 12.
    case TColumnKind::Integer: return QVariant(static_cast<qlonglong>(StrToFloat(text)));
    case TColumnKind::Number: return QVariant(StrToFloat(text));
    case TColumnKind::Date: return QVariant(DateToQt(StrToDate(text)));
    case TColumnKind::Time: return QVariant(TimeToQt(StrToDateTime(text)));
    case TColumnKind::DateTime: return QVariant(DateTimeToQt(StrToDateTime(text)));
    case TColumnKind::Text: break;
    }
    return QVariant(text);
}

// "NAME=value" lines by upper-case name.
QHash<QString, QString> NamedValues(const QStringList& lines)
{
    QHash<QString, QString> values;
    // Splits at the first "=", so a value may contain further ones, and the value is not trimmed.
    // Lines without a name are skipped, and of two lines for one column the later wins.
    for (const QString& line : lines)
        if (const int equals = line.indexOf(QLatin1Char('=')); equals > 0)
            values.insert(line.left(equals).trimmed().toUpper(), line.mid(equals + 1));
    return values;
}

// Writes one packet row at a time into one table. ReadRow must run before the statements for that
// row, because they take their columns and values from what it left behind. Column names go into
// the SQL as text, so names from the packet and the keys are first matched against the table's own
// columns; values are bound as parameters.
class TPacketRows
{
public:
    TPacketRows(const QStringList& keys, const QString& table, const QStringList& replacements)
        : table_(table.toUpper()), columns_(TableColumns(table)), replacements_(NamedValues(replacements)),
          statement_(&DM->MainDB, &DM->MainTR)
    {
        for (const QString& line : keys) {
            const int equals = line.indexOf(QLatin1Char('='));
            const QString column = (equals < 0 ? line : line.left(equals)).trimmed().toUpper();
            if (!columns_.contains(column))
                throw Exception(QStringLiteral("В таблице ") + table_ + QStringLiteral(" нет поля ") + column);
            // "KOD=" counts as a key with an empty value, whereas "KOD" alone takes its value from
            // each row. HasValue keeps the two apart.
            keys_.push_back({column, equals >= 0, equals < 0 ? QString() : line.mid(equals + 1)});
        }
    }

    // The row's writable columns with their values.
    void ReadRow(const TDataPacket& packet)
    {
        names_.clear();
        values_.clear();
        for (int i = 0; i < packet.FieldCount(); ++i) {
            const QString name = packet.FieldName(i).toUpper();
            // Skipping happens before replacements are looked up. A replacement therefore reaches
            // only a column the packet carries with a value; it does not add a column that is
            // absent or null in the row.
            if (!columns_.contains(name) || packet.IsFieldNull(name))
                continue;
            names_ << name;
            values_ << BoundValue(replacements_.value(name, packet.GetFieldValue(name)), columns_.value(name));
        }
    }

    // The key condition of the row read last, with its values.
    QString Condition(QVariantList& params) const
    {
        // Appends to params without clearing them, which Update relies on. Without keys the answer
        // is an empty text.
        QStringList terms;
        for (const TKey& key : keys_) {
            // With "=" a null key would match nothing; this form lets null match null.
            terms << key.Column + QStringLiteral(" is not distinct from ?");
            if (key.HasValue) {
                params << BoundValue(key.Value, columns_.value(key.Column));
            } else {
                // A key column that ReadRow skipped has no entry in names_, so a null is bound and
                // rows with null there are matched.
                const int at = names_.indexOf(key.Column);
                params << (at < 0 ? QVariant() : values_[at]);
            }
        }
        return terms.join(QStringLiteral(" and "));
    }

    bool HasKeys() const { return !keys_.empty(); }

    int DeleteMatching()
    {
        // With no keys there is no where clause, and the whole table is emptied.
        QVariantList params;
        const QString condition = Condition(params);
        return run(QStringLiteral("delete from ") + table_ + (condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition),
                   params);
    }

    // Needs at least one key, because it selects the last key's column; WritePacketRows asks
    // HasKeys first. That column also decides the answer: a found row holding nothing, a blank or
    // "0" there counts as absent. The order of the keys therefore matters.
    bool Exists()
    {
        QVariantList params;
        const QString condition = Condition(params);
        statement_.SetSQL(QStringLiteral("select ") + keys_.back().Column + QStringLiteral(" from ") + table_ +
                          QStringLiteral(" where ") + condition);
        BindStatementParams(statement_, params);
        statement_.ExecQuery();
        const QString value = statement_.Eof() ? QString() : statement_.Fields(0).AsString();
        statement_.Close();
        return !value.isEmpty() && value != QLatin1String(" ") && value != QLatin1String("0");
    }

    int Insert()
    {
        if (names_.isEmpty())
            return 0;
        return run(QStringLiteral("insert into ") + table_ + QStringLiteral(" (") + names_.join(QStringLiteral(", ")) +
                       QStringLiteral(") values (") + QStringList(names_.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                       QLatin1Char(')'),
                   values_);
    }

    int Update()
    {
        if (names_.isEmpty())
            return 0;
        // The order of the parameters must follow the question marks: first the values of the set
        // list, then the key values that Condition adds behind them.
        QVariantList params = values_;
        const QString condition = Condition(params);
        return run(QStringLiteral("update ") + table_ + QStringLiteral(" set ") + names_.join(QStringLiteral(" = ?, ")) +
                       QStringLiteral(" = ? where ") + condition,
                   params);
    }

private:
    struct TKey
    {
        QString Column;
        bool HasValue;
        QString Value;
    };

    // Answers 1 or 0 however many rows were touched, so sums of it count statements: a delete of
    // 40 rows and three inserts add up to 4.
    int run(const QString& sql, const QVariantList& params)
    {
        statement_.SetSQL(sql);
        BindStatementParams(statement_, params);
        statement_.ExecQuery();
        const int changed = statement_.RowsAffected() > 0 ? 1 : 0;
        statement_.Close();
        return changed;
    }

    QString table_;
    QHash<QString, TColumnKind> columns_;
    QHash<QString, QString> replacements_;
    std::vector<TKey> keys_;
    // These two run in parallel: values_[i] belongs to names_[i], and both are refilled by each
    // ReadRow.
    QStringList names_;
    QVariantList values_;
    TIBSQL statement_;
};

// The member of the archive, found without regard to letter case; raises when it is missing.
QByteArray ArchiveMember(TZLBArchive& archive, const QString& packageName, const QString& member)
{
    for (int i = 0; i < archive.FileCount(); ++i) {
        TZLBArchiveEntry entry;
        archive.GetEntry(i, entry);
        if (entry.Name().compare(member, Qt::CaseInsensitive) != 0)
            continue;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // A member that is present but cannot be extracted ends the search and raises the same
        // message as a missing one.
        if (!archive.ExtractToStream(i, buffer))
            break;
        return buffer.data();
    }
    throw Exception(QStringLiteral("В пакете ") + packageName + QStringLiteral(" нет файла ") + member);
}

void OpenPackage(TZLBArchive& archive, const QString& fileName)
{
    if (!QFile::exists(fileName) || !archive.OpenArchive(fileName))
        throw Exception(QStringLiteral("Ошибка открытия файла - ") + fileName);
}

}   // namespace

std::optional<TPackageReport> ReadPackageReport(const QString& fileName)
{
    TZLBArchive archive;
    OpenPackage(archive, fileName);
    const QByteArray card = ArchiveMember(archive, fileName, QStringLiteral("b0002.xml"));
    const QByteArray lines = ArchiveMember(archive, fileName, QStringLiteral("o2tpr1.xml"));
    // Both members are in memory by now, so the archive need not stay open while they are parsed.
    archive.CloseArchive();

    TPackageReport report;
    report.FileName = fileName;
    TDataPacket packet;
    try {
        packet.OpenText(card);
        int rows = 0;
        while (packet.NextRow()) {
            // A second row is counted but not read. It is enough to make rows differ from 1 and
            // the answer none.
            if (++rows > 1)
                break;
            report.Kodp = packet.GetFieldValue(QStringLiteral("KOD"));
            report.Inn = packet.GetFieldValue(QStringLiteral("INN"));
            report.Snaz = packet.GetFieldValue(QStringLiteral("PNAZ"));
            report.Okcm = packet.GetFieldValue(QStringLiteral("OKCM"));
            report.Adr = packet.GetFieldValue(QStringLiteral("ADR"));
        }
        if (rows != 1)
            return std::nullopt;
        packet.OpenText(lines);
        while (packet.NextRow()) {
            const QString region = packet.GetFieldValue(QStringLiteral("REG"));
            const QString year = packet.GetFieldValue(QStringLiteral("YEAR_"));
            // The increment counts every line, while the comparison sees the old value and so is
            // true for the first line only.
            if (report.Kolotx++ == 0) {
                report.Reg = region;
                report.Year = year.toInt();
            }
            report.Years = AppendListItem(report.Years, year);
            report.Regs = AppendListItem(report.Regs, region);
            // An empty or unreadable amount adds 0, so it does not end the reading through an
            // exception.
            report.Endotx += StrToFloatDef(packet.GetFieldValue(QStringLiteral("FACTOB")), 0);
        }
    } catch (const Exception&) {
        // a damaged packet gives what was read of it
    }
    return report;
}

QStringList PackageFiles(const QString& folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.vestra")});
    dir.setFilter(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList files;
    // The listing may also hold directories named like packages; isFile leaves them out. Name
    // filters of QDir ignore letter case unless told otherwise.
    for (const QFileInfo& entry : dir.entryInfoList())
        if (entry.isFile())
            files << entry.absoluteFilePath();
    return files;
}

QString AppendListItem(const QString& list, const QString& item)
{
    // Compares whole items, so "1" is not taken as present in "10;". Splitting always yields an
    // empty part here, from "" as well as from "2019;", so an empty item is never appended.
    if (list.split(QLatin1Char(';')).contains(item))
        return list;
    return list + item + QLatin1Char(';');
}

QString NextCounter(const QString& counter)
{
    // Padding never shortens: "999" becomes "1000". A text that is not a number counts as 0, so an
    // empty one gives "1".
    return QString::number(counter.toInt() + 1).rightJustified(counter.size(), QLatin1Char('0'));
}

int WritePacketRows(const QByteArray& packetText, const QStringList& keys, bool deleteFirst, bool updateExisting,
                    const QString& tableName, const QStringList& replacements)
{
    TPacketRows rows(keys, tableName, replacements);
    TDataPacket packet;
    packet.OpenText(packetText);
    int result = 0;
    bool first = true;
    while (packet.NextRow()) {
        rows.ReadRow(packet);
        if (deleteFirst) {
            // The delete runs once, after the first row is read and before anything is inserted;
            // repeating it could remove rows just written. Later rows with other key values clear
            // nothing, and a packet without rows deletes nothing.
            if (first)
                result += rows.DeleteMatching();
            result += rows.Insert();
        } else if (!rows.HasKeys() || !rows.Exists()) {
            result += rows.Insert();
        } else if (updateExisting) {
            result += rows.Update();
        } else {
            // Rows left standing are not added up: three of them alone give 1. It tells the caller
            // that the data is there, so that 0 keeps meaning nothing was found or written.
            result = std::max(result, 1);
        }
        first = false;
    }
    return result;
}

int LoadFromXMLFile(const QString& fileName, const QStringList& keys, bool deleteFirst, bool updateExisting,
                    const QString& tableName, const QStringList& replacements)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    try {
        const int result = WritePacketRows(file.readAll(), keys, deleteFirst, updateExisting, tableName, replacements);
        DM->MainTR.CommitRetaining();
        return result;
    } catch (...) {
        // The transaction is shared, so this also takes back earlier uncommitted work on it. The
        // retaining forms leave it open for the statements that follow.
        DM->MainTR.RollbackRetaining();
        throw;
    }
}

bool LoadOne2tp(const TReportToLoad& report, int mode, const TLoadRules& rules)
{
    if (report.FileName.isEmpty() || !QFile::exists(report.FileName))
        return false;
    TZLBArchive archive;
    OpenPackage(archive, report.FileName);
    const auto member = [&](const char* name) { return ArchiveMember(archive, report.FileName, QString::fromLatin1(name)); };
    // All four members are taken out before the first statement, so an incomplete package raises
    // while the tables are still untouched.
    const QByteArray card = member("b0002.xml");
    const QByteArray regions = member("spisokkr.xml");
    const QByteArray lines = member("o2tpr1.xml");
    const QByteArray part = member(mode == 2 ? "o2tpr4.xml" : "o2tpr2.xml");
    archive.CloseArchive();

    const QString region = rules.SetRegion ? rules.Region : report.Reg;
    const QString year = QString::number(rules.SetYear ? rules.Year : report.Year);
    // Serves as keys and as replacements at once, so the rows deleted and the rows inserted agree.
    // With the year set to 2020, a packet of 2019 clears the old lines of 2020 and its YEAR_
    // values are written as 2020.
    const QStringList reportKeys{QStringLiteral("KODP=") + report.Kodp, QStringLiteral("YEAR_=") + year,
                                 QStringLiteral("REG=") + region};
    try {
        const QStringList cardKeys{QStringLiteral("KOD=") + report.Kodp};
        const QStringList cardValues{cardKeys[0], QStringLiteral("OKCM=") + (rules.SetOkato ? rules.Okato : report.Okcm)};
        // With KeepCards an existing card is not updated but still counts as 1, so loading goes
        // on. Zero or less means the packet brought no card, and the report is given up.
        if (WritePacketRows(card, cardKeys, false, !rules.KeepCards, QStringLiteral("B0002"), cardValues) <= 0) {
            DM->MainTR.RollbackRetaining();
            return false;
        }
        const QStringList regionKeys{QStringLiteral("KODP=") + report.Kodp, QStringLiteral("NGDU=") + region};
        // The result is not looked at: a report without region rows is still loaded. The same
        // holds for the last packet below, whereas the card and the lines are required.
        WritePacketRows(regions, regionKeys, false, true, QStringLiteral("SPISOKKR"), regionKeys);
        if (WritePacketRows(lines, reportKeys, true, false, QStringLiteral("O2TPR1"), reportKeys) <= 0) {
            DM->MainTR.RollbackRetaining();
            return false;
        }
        WritePacketRows(part, reportKeys, true, false, mode == 2 ? QStringLiteral("O2TPR4") : QStringLiteral("O2TPR2"),
                        reportKeys);
        DM->MainTR.CommitRetaining();
        return true;
    } catch (...) {
        // Takes back the steps already done, such as the card and the region list, when a later
        // packet fails.
        DM->MainTR.RollbackRetaining();
        throw;
    }
}

void WriteFactoryNames(const QString& kodp, const QString& snaz, const QString& ownerKodp)
{
    // The query also answers empty when the card does not exist; the update then simply matches no
    // row. The name is cut to 60 characters.
    if (DM->GetSqlValue(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {kodp}).trimmed().isEmpty())
        DM->ExecSql(QStringLiteral("update B0002 set SNAZ = ? where KOD = ?"), {snaz.left(60), kodp});
    // A card is not entered as its own owner.
    if (!ownerKodp.isEmpty() && ownerKodp != kodp)
        DM->ExecSql(QStringLiteral("update B0002 set OWNERID = ? where KOD = ?"), {ownerKodp, kodp});
}

}   // namespace waste

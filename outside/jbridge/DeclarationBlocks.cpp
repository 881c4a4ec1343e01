/*
 * Answers a text request with XML built from the host's tables. The request is split into a
 * TRequest, checked for a nature user and a year, and then its task picks one query. Each row
 * found becomes one element followed by the request's suffix, and no rows give an empty text. The
 * queries are made on the caller's database alone, so it must already be open with a default
 * transaction.
 */
#include "outside/jbridge/DeclarationBlocks.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/text/DateTime.h"

#include <QHash>
#include <QStringList>

namespace {

struct TRequest
{
    QString Kodp;
    QString Task;
    int Year = 0;
    QString Suffix;
};

// Firebird keeps unquoted table names in upper case, so the name has to be passed in upper case to
// be found.
bool HasTable(TIBDatabase& database, const QString& table)
{
    TIBSQL sql(&database);
    sql.SetSQL(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :NAME"));
    sql.ParamByName(QStringLiteral("NAME")).SetAsString(table);
    sql.ExecQuery();
    return !sql.Eof();
}

// Only the value is escaped; the name goes into both tags as it is and must be a valid XML name.
QString Element(const QString& name, const QString& value)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + value.toHtmlEscaped() + QStringLiteral("</") + name +
           QLatin1Char('>');
}

// A date as dd.mm.yyyy; empty for none.
QString DateText(TIBSQL& sql, int column)
{
    if (sql.Fields(column).IsNull())
        return {};
    return DateToQt(sql.Fields(column).AsDateTime()).toString(QStringLiteral("dd.MM.yyyy"));
}

QString Permits(TIBDatabase& database, const TRequest& request)
{
    if (!HasTable(database, QStringLiteral("RAZRVBR")))
        return {};
    TIBSQL sql(&database);
    // A permit counts when its term overlaps the year, and a null date leaves that end open. For
    // 2024, a term from 15.03.2023 to 10.01.2024 is taken, while one that ended on 31.12.2023 is
    // not.
    sql.SetSQL(QStringLiteral(
        "select NUMREG, DATEV, DATEBEGIN, DATEEND from RAZRVBR where KODP = :KODP "
        "and (DATEBEGIN is null or DATEBEGIN <= :LAST) and (DATEEND is null or DATEEND >= :FIRST) order by DATEBEGIN, ID"));
    sql.ParamByName(QStringLiteral("KODP")).SetAsString(request.Kodp);
    sql.ParamByName(QStringLiteral("FIRST")).SetAsDate(EncodeDate(request.Year, 1, 1));
    sql.ParamByName(QStringLiteral("LAST")).SetAsDate(EncodeDate(request.Year, 12, 31));
    QString text;
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        text += QStringLiteral("<EMISSION_DOC>") + Element(QStringLiteral("DOC_NUM"), sql.Fields(0).AsString()) +
                Element(QStringLiteral("DOC_DATE"), DateText(sql, 1)) +
                Element(QStringLiteral("DATE_BEGIN"), DateText(sql, 2)) +
                Element(QStringLiteral("DATE_END"), DateText(sql, 3)) + QStringLiteral("</EMISSION_DOC>") +
                request.Suffix;
    return text;
}

QString ImpactObjects(TIBDatabase& database, const TRequest& request)
{
    TIBSQL sql(&database);
    // In SQL a comparison with null is never true, so rows with a null REGN drop out here too.
    sql.SetSQL(QStringLiteral("select REGN from EREN16 where KODP = :KODP and REGN <> '' order by REGN"));
    sql.ParamByName(QStringLiteral("KODP")).SetAsString(request.Kodp);
    QString text;
    for (sql.ExecQuery(); !sql.Eof(); sql.Next())
        text += QStringLiteral("<EMISS_OBJECT>") + Element(QStringLiteral("ONV_CODE"), sql.Fields(0).AsString()) +
                QStringLiteral("</EMISS_OBJECT>") + request.Suffix;
    return text;
}

}   // namespace

QString DeclarationBlock(TIBDatabase& database, const QString& request)
{
    // Names are trimmed and put in upper case, so "kodp" and "KODP" are one item and the later one
    // wins. The value is all that follows the first "=": "SUFFICS=a=b" gives "a=b".
    QHash<QString, QString> items;
    for (const QString& item : request.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        items.insert(item.section(QLatin1Char('='), 0, 0).trimmed().toUpper(), item.section(QLatin1Char('='), 1));
    TRequest parsed;
    parsed.Kodp = items.value(QStringLiteral("KODP")).trimmed();
    parsed.Task = items.value(QStringLiteral("TASK")).trimmed().toUpper();
    // The suffix is not trimmed, because its spaces are part of the output. It arrives with a
    // backslash and the letter n as two characters, which become one line break here.
    parsed.Suffix = QString(items.value(QStringLiteral("SUFFICS"))).replace(QLatin1String("\\n"), QLatin1String("\n"));
    bool yearRead = false;
    parsed.Year = items.value(QStringLiteral("YEAR")).trimmed().toInt(&yearRead);

    // These checks come before the choice of task, so a missing code or year is reported even when
    // the task is unknown. A block is either empty or begins with a tag, so it cannot be taken for
    // an error text.
    if (parsed.Kodp.isEmpty())
        return QStringLiteral("EНе указан природопользователь");
    if (!yearRead || parsed.Year < 1)
        return QStringLiteral("EНе указан год отчета");
    if (parsed.Task == QLatin1String("PERMISSION"))
        return Permits(database, parsed);
    if (parsed.Task == QLatin1String("EMISS"))
        return ImpactObjects(database, parsed);
    if (parsed.Task == QLatin1String("AIRCALC") || parsed.Task == QLatin1String("PNGCALC"))
        return {};
    return QStringLiteral("EЗапрос \"") + parsed.Task + QStringLiteral("\" оболочке неизвестен");
}

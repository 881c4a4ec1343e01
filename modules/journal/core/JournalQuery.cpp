/*
 * Composes the journal's select and runs the smaller statements around it: list values, the next
 * action code and the clearing of a period. JournalSelect touches no database; it returns text and
 * named values. A calling module's text goes through ReadCallerCondition first, which gives its
 * parameters a prefix of their own so that they can share one statement with the period's.
 */
#include "modules/journal/core/JournalQuery.h"

#include "modules/journal/core/DM.h"

#include "platform/db/FilterCondition.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/text/DateTime.h"

#include <QRegularExpression>

namespace tattler {

namespace {

const QString JournalTable = QStringLiteral("RIZOZUR_UVURE");

}   // namespace

const QStringList JournalSortFields = {QStringLiteral("PDATE"),     QStringLiteral("PTIME"),
                                       QStringLiteral("PUSER"),     QStringLiteral("PCOMPUTER"),
                                       QStringLiteral("KODP"),      QStringLiteral("SNAZ")};

TJournalQuery JournalSelect(const QDate& start, const QDate& end, const TJournalFilter& filter,
                            const std::optional<TFilterCondition>& condition, const QString& sortField,
                            bool descending)
{
    TJournalQuery query;
    query.Sql = QStringLiteral("select * from RIZOZUR_UVURE where PDATE between :BDATE and :EDATE");
    query.Values = {{QStringLiteral("BDATE"), start}, {QStringLiteral("EDATE"), end}};
    // Adds a test and its value together, so that no placeholder is left without one: "TASK = %1"
    // with PTASK becomes "and TASK = :PTASK".
    const auto add = [&](const QString& test, const QString& name, const QVariant& value) {
        query.Sql += QStringLiteral("\nand ") + test.arg(QLatin1Char(':') + name);
        query.Values.append({name, value});
    };
    // A condition that is given but empty still switches the filter off; the period alone then
    // limits the rows.
    if (condition) {
        if (!condition->IsEmpty()) {
            // The brackets keep an "or" inside the condition from reaching past the period test.
            query.Sql += QStringLiteral("\nand (") + condition->Sql + QLatin1Char(')');
            query.Values += condition->Values;
        }
    } else {
        if (filter.AppType > 0)
            add(QStringLiteral("APPTYPE = %1"), QStringLiteral("PAPPTYPE"), filter.AppType);
        if (!filter.Task.isEmpty())
            add(QStringLiteral("TASK = %1"), QStringLiteral("PTASK"), filter.Task);
        if (!filter.User.isEmpty())
            add(QStringLiteral("PUSER = %1"), QStringLiteral("PPUSER"), filter.User);
        if (!filter.Computer.isEmpty())
            add(QStringLiteral("PCOMPUTER = %1"), QStringLiteral("PPCOMPUTER"), filter.Computer);
        if (!filter.Table.trimmed().isEmpty())
            add(QStringLiteral("TABLE_NAME starting with %1"), QStringLiteral("PTABLE"), filter.Table.trimmed());
        if (!filter.Kodp.trimmed().isEmpty())
            add(QStringLiteral("KODP starting with %1"), QStringLiteral("PKODP"), filter.Kodp.trimmed());
        // Unlike with AppType, 0 is a real code here (NextJournalActionCode starts at 0), so a
        // negative value stands for no choice.
        if (filter.Action >= 0)
            add(QStringLiteral("ACTION_TYPE = %1"), QStringLiteral("PACTION"), filter.Action);
    }
    // The field name goes into the SQL text itself, so it must be one of the known columns.
    if (JournalSortFields.contains(sortField))
        query.Sql += QStringLiteral("\norder by ") + sortField + (descending ? QStringLiteral(" desc") : QString());
    return query;
}

// The pattern is anchored and needs a blank after the word, so one leading "and" goes and a later
// one stays.
TFilterCondition ReadCallerCondition(TIBDatabase& database, const QString& text)
{
    static const QRegularExpression leadingAnd(QStringLiteral("^\\s*and\\s+"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString condition = text;
    condition.remove(leadingAnd);
    TFilterNames names = TableFilterNames(database, JournalTable);
    names.ParamPrefix = QStringLiteral("CND");
    return ParseFilterCondition(condition, names);
}

QStringList JournalListValues(TDM& dm, TJournalList list, const QDate& start, const QDate& end)
{
    QString value;
    QString order;
    switch (list) {
    case TJournalList::Users: value = order = QStringLiteral("PUSER"); break;
    case TJournalList::Computers: value = order = QStringLiteral("PCOMPUTER"); break;
    case TJournalList::Tables: value = order = QStringLiteral("TABLE_NAME"); break;
    // Sorting goes by the code, while the text joins code and name. The coalesce matters: joining
    // a null name would make the whole value null.
    case TJournalList::Tasks:
        order = QStringLiteral("TASK");
        value = QStringLiteral("TASK || ' ' || coalesce(TASK_NAME, '')");
        break;
    case TJournalList::Kodps:
        order = QStringLiteral("KODP");
        value = QStringLiteral("KODP || ' ' || coalesce(SNAZ, '')");
        break;
    case TJournalList::Actions:
        order = QStringLiteral("ACTION_TYPE");
        value = QStringLiteral("ACTION_TYPE || ' ' || coalesce(ACTION_NAME, '')");
        break;
    }
    QStringList values;
    // A select distinct can sort only by what it selects, so the order column joins the list when
    // the value differs from it; the loop reads the first column alone.
    const QString columns = value == order ? value : value + QStringLiteral(", ") + order;
    for (const QVariantList& row : dm.GetRows(QStringLiteral("select distinct %1 from RIZOZUR_UVURE "
                                                             "where PDATE between ? and ? and %2 is not null "
                                                             "order by %2")
                                                  .arg(columns, order),
                                              {start, end}))
        values.append(row.value(0).toString());
    return values;
}

int NextJournalActionCode(TDM& dm)
{
    // Over an empty table max gives null and null + 1 stays null, so coalesce gives 0; codes 0, 1
    // and 5 give 6. Nothing is reserved until the caller inserts.
    return dm.GetSqlValue(QStringLiteral("select coalesce(max(ID) + 1, 0) from ZARODAD_ACTIONS")).toInt();
}

void ClearJournalPeriod(TDM& dm, const QDate& start, const QDate& end)
{
    // The delete runs first: a record written before it and dated inside the period would be
    // deleted too.
    dm.ExecSql(QStringLiteral("delete from RIZOZUR_UVURE where PDATE between ? and ?"), {start, end});
    dm.WriteJournalRecord(QStringLiteral("Очищен журнал регистрации за") +
                              DescribePeriodInWords(DateFromQt(start), DateFromQt(end)),
                          QStringLiteral("6001"), JournalTable, QString(), 1);
}

}   // namespace tattler

/*
 * Writes rows of old and new names to DOCS_HISTORY and turns codes and case IDs into the texts
 * shown beside them. Each function runs its SQL through the TDM it is given and keeps nothing
 * between calls. A missing name comes back as NotAssigned.
 */
#include "modules/docflow/core/DocumentHistory.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"

namespace paperflow {

const QString HistorySelectSql =
    QStringLiteral("select * from DOCS_HISTORY where IDM=:pIDM and PDATE>=:pBD and PDATE<=:pED order by PDATE");

namespace {

QString NameOrNotAssigned(const QString& name)
{
    return name.isEmpty() ? NotAssigned : name;
}

}   // namespace

void WriteHistory(TDM& dm, const QString& id, const QString& oldValue, const QString& newValue)
{
    dm.ExecSql(QStringLiteral("insert into DOCS_HISTORY (ID, IDM, LAST_VALUE, CURRENT_VALUE, PDATE, PUSER, PCOMPUTER) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               {dm.NewId(), id, oldValue, newValue, QDate::currentDate(), Paperflow.WinUser, Paperflow.Computer});
}

QString HistoryTitle(TDM& dm, const QString& id)
{
    // The title is composed only after the ID is found in DOCS_MAIN, so a material ends here with
    // an empty title.
    const QString found = dm.GetSqlValue(QStringLiteral("select ID from DOCS_MAIN where ID = ?"), {id});
    if (found.isEmpty() || found == QStringLiteral("0"))
        return QString();
    return QStringLiteral("История действий с документом № ") +
           dm.GetSqlValue(QStringLiteral("select INNMB || ' от ' || lpad(extract(day from BDATE), 2, '0') || '.' || "
                                         "lpad(extract(month from BDATE), 2, '0') || '.' || extract(year from BDATE) "
                                         "from DOCS_MAIN where ID = ?"),
                          {id});
}

QString ActionName(TDM& dm, const QString& code)
{
    if (code.isEmpty())
        return NotAssigned;
    // The column is cast to text and compared as text: code "7" finds row 7, while "07" finds none
    // and gives NotAssigned.
    return NameOrNotAssigned(
        dm.GetSqlValue(QStringLiteral("select NAME from DOCS_KLWORK where cast(CODE as varchar(20)) = ?"), {code}));
}

QString StatusName(TDM& dm, const QString& code)
{
    if (code.isEmpty())
        return NotAssigned;
    return NameOrNotAssigned(
        dm.GetSqlValue(QStringLiteral("select NAME from DOCS_ACTIONS where cast(ID as varchar(20)) = ?"), {code}));
}

int NextStatusCode(TDM& dm)
{
    // Codes 0, 1 and 5 give 6. The max of an empty table is null, which coalesce turns into 0.
    return dm.GetSqlValue(QStringLiteral("select coalesce(max(ID) + 1, 0) from DOCS_ACTIONS")).toInt();
}

}   // namespace paperflow

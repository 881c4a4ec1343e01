/*
 * Supplies the journal insert and the values for it, which match by position: a column added to
 * the statement needs its value at the same place in the list.
 */
#include "shared/data/Journal.h"

#include <QDateTime>

const QString JournalInsertSql =
    QStringLiteral("insert into RIZOZUR_UVURE (PDATE, PTIME, PUSER, PCOMPUTER, NOTE, TASK, TABLE_NAME, WID, APPTYPE, "
                   "ACTION_TYPE, KODP, SNAZ) values (:PDATE, :PTIME, :PUSER, :PCOMPUTER, :NOTE, :TASK, :TABLE_NAME, "
                   ":WID, :APPTYPE, :ACTION_TYPE, :KODP, :SNAZ)");

QVariantList JournalRowValues(const TJournalRow& row)
{
    // One clock reading gives both date and time, so the pair stays consistent across midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time(), row.User,    row.Computer,   row.Note, row.Task,
            row.TableName, row.RowId, row.AppType, row.ActionType, row.Kodp, row.FactoryName};
}

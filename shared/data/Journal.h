#pragma once
// The journal of user actions (RIZOZUR_UVURE): one row per change, deletion or export a user makes.

#include <QString>
#include <QVariantList>

struct TJournalRow
{
    QString User, Computer;       // PUSER, PCOMPUTER
    int AppType = 0;              // APPTYPE, the product variant
    QString Kodp, FactoryName;    // KODP, SNAZ: the enterprise being worked on
    QString Note, Task, TableName, RowId;
    int ActionType = 0;           // 0 changed, 1 deleted, 4 bulk, 5 export
};

// The insert of a journal row; its parameters are JournalRowValues in order.
extern const QString JournalInsertSql;
// The row's values stamped with the current date and time.
QVariantList JournalRowValues(const TJournalRow& row);

#pragma once
// The history of the actions and statuses assigned to cases and materials (DOCS_HISTORY), and the
// numbering of new statuses.

#include <QDate>
#include <QString>

namespace paperflow {

class TDM;

// The name of an unassigned action or status.
inline const QString NotAssigned = QStringLiteral("не назначено");

// One row for the case or material Id: the old and new names, today, the module's user and
// computer; commits retaining.
void WriteHistory(TDM& dm, const QString& id, const QString& oldValue, const QString& newValue);
// The history list of the case or material pIDM from pBD to pED, by date.
extern const QString HistorySelectSql;
// "История действий с документом № " with the case's INNMB, " от " and BDATE (the database's
// concatenation, nothing after the words when either is empty); empty for a material.
QString HistoryTitle(TDM& dm, const QString& id);
// The name of a regulated action or a status by its code; "не назначено" without one.
QString ActionName(TDM& dm, const QString& code);
QString StatusName(TDM& dm, const QString& code);
// The code a new status proposes: the highest plus 1, 0 for an empty table (a count would repeat a
// code after a delete).
int NextStatusCode(TDM& dm);

}   // namespace paperflow

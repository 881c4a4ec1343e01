#pragma once
// The rows of an issued limit: a new limit of the enterprise, the wastes added from the waste
// directory, the filling from a draft standards project and the journal rows of these changes. The
// limit's wastes are LIMIT_PHSV rows of YEAR_ 3 and WKIND 1 under the limit's ID. Values are bound.

#include <QDate>
#include <QString>
#include <QStringList>

namespace waste {

// The task of the limit windows' journal rows.
inline const QString LimitJournalTask = QStringLiteral("5440");

// The day the enterprise's latest limit in the region ends (of the disposal object when one is
// given); invalid without one.
QDate LatestLimitEnd(const QString& kodp, const QString& region, const QString& objectId = QString());
// A new limit of the enterprise (NOLIMIT 0, LIMN one blank, the dates of NewLimitDates and its
// year; issued for the disposal object when one is given), posted with its journal row; answers its ID.
QString CreateLimit(const QString& kodp, const QString& region, const QDate& today, const QString& objectId = QString());

// One limit row per chosen directory id (trimmed; those missing from the directory are skipped), in
// one statement, and one journal row for the limit numbered Limn. Answers the rows inserted.
int AddLimitWastes(const QString& limitId, const QString& kodp, const QString& region, const QStringList& wasteIds,
                   const QString& limn);

// WASTE_MAKELIMIT for the limit and the project, then the limit keeps the project as its ID_LIMIT.
void FillLimitFromProject(const QString& limitId, const QString& projectId);

}   // namespace waste

#pragma once
// The permit periods of a nature user in a region as the permits window keeps them: a new permit's
// dates, the checks before a period is stored, the fee rows a shortened period loses, and the
// periods without a permit that fill the gaps between permits.

#include <QDate>
#include <QList>
#include <QString>

namespace feecalc {

struct TPermitScope
{
    QString Kodp;
    QString Region;
    int Year = 0;
};

// The day after the latest end of the scope's periods (after today without one) and 1825 days on.
std::pair<QDate, QDate> NewPermitDates(const TPermitScope& scope, const QDate& today);

// Why the period cannot be stored, empty when it can; a missing end becomes the start + 1825 days.
QString PermitPeriodRefusal(const TPermitScope& scope, const QString& id, const QDate& start, QDate& end);

// The years of the stored period that the new one leaves out (from the stored start's year to the
// year before the new start, after the new end's year to the stored end's year); Changed tells
// whether a stored date differs at all.
QList<int> YearsLeftOut(const QString& id, const QDate& start, const QDate& end, bool& changed);
// Deletes the permit's fee rows of these years, one statement a year.
void DeleteFeeYears(const QString& id, const QList<int>& years);

// Inserts a period without a permit ("без лимита") into every gap of more than a day between the
// scope's periods; the number inserted.
int InsertNoLimit(const TPermitScope& scope);

}   // namespace feecalc

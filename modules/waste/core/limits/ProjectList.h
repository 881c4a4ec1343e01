#pragma once
// The list of draft standards projects (LIM_TIT) of an enterprise, or of the enterprises a user has
// checked, in a region: each project's validity for a period of years, the selections of the list
// and the titles they give it, and the limits issued for a project. Values are bound.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QList>
#include <QString>

namespace waste {

// The validity of a project (YEAR_ to GOD_END) for a period of years.
enum class TProjectValidity { Valid, Expired, NotYetValid };
TProjectValidity ProjectValidity(int year, int godEnd, int periodStartYear, int periodEndYear);

// The selections: 1 every project, 2 those valid in the period, 3 those expired at its start,
// 4 those of enterprises without an issued limit.
enum TProjectSelection { psAll = 1, psValid = 2, psExpired = 3, psWithoutLimits = 4 };
// ", все предприятия" and the others.
QString ProjectSelectionSuffix(int selection);

struct TProjectListScope
{
    QString Kodp;         // empty: the enterprises checked for the user
    QString User;
    QString Region;       // empty or "0": every region
    int Selection = psAll;
    int StartYear = 0;
    int EndYear = 0;
};
// Every column of LIM_TIT for the scope, by YEAR_ and LREGN.
TNamedSql ProjectListSelect(const TProjectListScope& scope);

// A limit issued for a project, as an item of the "Лимит" menu.
struct TIssuedLimit
{
    QString Id;
    QString Caption;
};
// "Регистрационный № " LIMN ", выдан: " LIMD1 ", дата окончания: " LIMD2, or "Выдан: " ... without LIMN.
QString IssuedLimitCaption(const QString& limn, const QDate& start, const QDate& end);
QList<TIssuedLimit> IssuedLimits(const QString& projectId);

}   // namespace waste

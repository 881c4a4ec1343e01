#pragma once
// The placement rows a limit card adds after the capacity window: which of the limit's wastes the
// chosen objects are placed for, on objects of others (WASTE_SUPPLIERS) or as own objects
// (WASTE_ACCOMODATION, PLACE 2). The rows carry no amounts; the user types them afterwards. Values
// are bound.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace waste {

// The message before a placement of a waste without a unit, and its caption.
inline const QString NoUnitMessage = QStringLiteral("Необходимо выбрать единицу измерения!");
inline const QString NoUnitCaption = QStringLiteral("Внимание...");
bool HasUnit(const QVariant& kei);

// The wastes handed to the capacity window: the marked ones, each followed by ";", else the
// current one alone.
QString StoreSelectorWasteIds(const QStringList& markedWastes, const QString& currentWaste);

// What the capacity window's answer asks of the card (LIMIT_PHSV identifiers of the wastes).
struct TPlacementPlan
{
    bool Own = false;        // own objects
    bool Repoint = false;    // the current placement row takes the first chosen object
    QStringList Wastes;
};
TPlacementPlan PlanPlacement(int result, int mode, const QStringList& markedWastes, const QStringList& allWastes,
                             const QString& currentWaste);

// One row per planned waste and chosen object, under the limit; own rows of the work year.
// Answers the rows added. Commits.
int AddPlacementRows(const QString& limitId, const TPlacementPlan& plan, const QStringList& objects, int workYear);
// The placement row of others on the object, with the object's type, name and owner. Commits.
void RepointPlacement(const QString& placementId, const QString& objectId);

}   // namespace waste

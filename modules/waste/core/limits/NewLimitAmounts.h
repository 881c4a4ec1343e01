#pragma once
// The figures the second-generation limit card computes for its placement rows: what the limit's
// draft standards project declared for the same waste and object (own objects) or contract
// (objects of others), and the titles of the placement grids by the waste's unit. Values are bound.

#include <QString>
#include <QVariant>

namespace waste {

// The project's tonnes (FACT) and quantities in the waste's unit; unknown without a project or
// without the object (contract).
struct TProjectPlacement
{
    bool Known = false;
    double Tonnes = 0;
    double Quantity = 0;
};
// Own objects: the project's WASTE_ACCOMODATION rows (PLACE 2, no year) of the waste and object,
// FACT and KOLS.
TProjectPlacement ProjectOwnPlacement(const QString& projectId, const QString& wasteId, const QString& objectId);
// Objects of others: the project's purposes 3 and 4 of the waste's placement rows under the
// contract, FACT and KOLOTX.
TProjectPlacement ProjectContractPlacement(const QString& projectId, const QString& wasteId, const QString& contractId);

// The titles of the declared and the limit quantity columns of the placement grids by the unit:
// "Заявлено, м3"/"Лимит, м3" (113), ", т." (168), ", шт" (796), none for any other unit.
struct TPlacementTitles
{
    QString Declared;
    QString Limit;
    bool Tonnes = false;   // 168: the quantity in the waste's unit is the tonnes
};
TPlacementTitles PlacementTitles(const QVariant& kei);

}   // namespace waste

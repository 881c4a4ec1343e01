#pragma once
// The capacity balance of the region's disposal objects (WASTE_CALCLIMIT) as the capacity windows
// read it: the row of the capacity table a waste falls in, the free room the limit card shows for a
// placement row, the declared amounts of a limit's waste and the selects of the capacity list and
// of the limits placed on one object. Values are bound; an order comes from a fixed list of columns.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace waste {

// The scale WASTE_CALCLIMIT divides by for thousands of tonnes and of cubic metres.
constexpr int CapacityScale = 1000;

// The row of the capacity table for a waste: its hazard class 1 to 5, a class 4 or 5 waste whose
// regional code begins with "99" (domestic) 6 or 7; 0 for no class.
int CapacityRow(const QVariant& hazardClass, const QString& ktv);
// The free room after the issued limits of the row: FL<row>_1 (thousands of tonnes) and _2 (thousands
// of cubic metres); empty for row 0.
QStringList FreeRoomColumns(int row);

// The year the balance is computed for: the work year, the current year for 0.
int CapacityYear(int workYear, const QDate& today);

// WASTE_CALCLIMIT's rows for the region, owner and object (empty: no restriction), of the object
// type when one is given, in the order (a column of CapacityOrderColumns, with or without " desc"),
// else by type and name.
TNamedSql CapacitySelect(const QString& region, const QString& owner, const QString& objectId, int year,
                         const QString& objectType, const QString& order);
const QStringList& CapacityOrderColumns();

// The items of the "Отбор:" box of the capacity list: 0 all, 1 room left, 2 exceeded, 3 not stated,
// 4 the owner has a project, 5 it has none. F1 null counts as 0.
bool CapacityListShows(int item, const QVariant& totalFree, const QVariant& isLimit);

// The free room of a placement row in tonnes and cubic metres: unknown without an object or a hazard
// class, else FL of the waste's row for the object in the region and the year, times the scale.
struct TFreeRoom
{
    bool Known = false;
    double Tonnes = 0;
    double CubicMetres = 0;
};
TFreeRoom ObjectFreeRoom(const QString& region, const QString& objectId, const QVariant& hazardClass, const QString& ktv,
                         int year);

// The declared amounts of a limit's waste: the project's transfers of the waste to objects of others
// (purposes 3 and 4) and its placements on own objects (PLACE 2, no year). Unknown without a project;
// cubic metres only for unit 113, pieces only for unit 796.
struct TDeclaredAmounts
{
    bool Known = false;
    double Tonnes = 0;
    QVariant CubicMetres;
    QVariant Pieces;
};
TDeclaredAmounts DeclaredAmounts(const QString& projectId, const QString& wasteId, const QVariant& kei);

// The identifiers of the wastes passed to the capacity window: without ";" the whole text, else
// one item before each ";".
QStringList SplitWasteIds(const QString& wasteIds);

// The limits (WASTE_PMAIN) that place waste on the object on an object of others or, with PLACE 2,
// as an own object; each once, in the order (a column of LimitsOnObjectColumns), else by holder.
TNamedSql LimitsOnObjectSelect(const QString& objectId, const QString& order);
const QStringList& LimitsOnObjectColumns();

// The order after a click on a column's title: the field ascending, descending when it was ascending.
QString ToggledOrder(const QString& current, const QString& field);

}   // namespace waste

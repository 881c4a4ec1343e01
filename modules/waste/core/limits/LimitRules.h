#pragma once
// The small rules every disposal limit window applies to a limit's rows: the dates of a new limit,
// the year a limit row is kept under, the registered number of an object typed in parts, the view of
// a waste's unit, the conformity text of an object and the "Организация:" line. Pure functions.

#include "modules/waste/core/WasteUnits.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace waste {

// The dates of a new limit: it starts the day after the latest end of the enterprise's limits in the
// region (after today without one) and ends 365 days later.
struct TLimitDates
{
    QDate Start;
    QDate End;
};
TLimitDates NewLimitDates(const QDate& latestEnd, const QDate& today);

// Year_ of a limit row: the year of its end date, of today without one.
int LimitYear(const QDate& end, const QDate& today);

// ID_POLIG of an object typed by its number's parts: region (2), district (2), settlement (5) and
// object (5), each left-padded with "0" or cut to its last digits; empty unless the settlement and
// the object part are both non-zero.
QString RegisteredObjectId(qint64 region, qint64 district, qint64 settlement, qint64 object);

// How the waste panel and the placement grids show a waste of a unit.
struct TLimitUnitView
{
    bool TonnesShown = true;      // the tonnes column, the density editor and the coefficient button
    bool DensityChanged = false;  // false: the density label, editor and unit text stay as they are
    bool DensityShown = false;
    QString DensityLabel;         // "Плотность\r\nотхода:" or "Вес одной\r\nштуки:"
    QString DensityField;         // WP or WW
    QString DensityUnit;          // "т/м3" or "т"
    QString QuantityTitle;        // the quantity column of both placement grids
    bool PlacementTonnesShown = true;   // FACT of the objects of others, KOLS of the own objects
};
// Kei: the unit code, null or empty for none.
TLimitUnitView LimitUnitView(const QVariant& kei);

// isEco of an own object by POLIGONS.SPT: none "Не указано", 0 "Нет", 1 "Да", any other empty.
QString EcoConformityText(const QVariant& spt);

// "Организация:": the short name, ", " and the region's full name, or ", Российская федерация" for
// the region "0" or none.
QString LimitOrganizationText(const QString& shortName, const QString& region, const QString& regionFullName);

}   // namespace waste

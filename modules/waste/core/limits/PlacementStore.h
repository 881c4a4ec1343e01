#pragma once
// The placement of an issued limit's wastes on the disposal objects of the region by their free
// capacity: the quantity a waste has to place (from the limit's draft standards project), the
// objects with their capacity for the waste's hazard class, what other limits already placed there
// and what remains free, the statements a typed placement row is written with, and the end of a
// placement session. Rows typed in a session carry KS 999 until it is confirmed; confirming removes
// the mark, so a later session that is discarded deletes only its own rows. Values are bound.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QString>
#include <QVariant>

namespace waste {

// The mark of a placement row typed in the open session.
inline const QString SessionPlacementMark = QStringLiteral("999");

// The limit's draft standards project (WASTE_PMAIN.ID_LIMIT) when exactly one LIM_TIT row has that
// id; empty otherwise (the quantities to place are then unknown).
QString LimitProjectId(const QString& limitId);

// What a waste of the limit has to be placed: the tonnes and cubic metres of the project's purposes 3
// and 4 of the waste's placement rows; unknown without a project, cubic metres only for unit 113.
struct TQuantityToPlace
{
    bool Known = false;
    double Tonnes = 0;
    bool CubicKnown = false;
    double CubicMetres = 0;
};
TQuantityToPlace QuantityToPlace(const QString& projectId, const QString& wasteId, const QVariant& kei);

// Which objects the session lists and for which waste.
struct TPlacementScope
{
    QString LimitId;
    QString WasteId;          // the current waste's ID_WASTE
    QVariant HazardClass;     // its KL_OP; null for none
    QString Region;           // objects whose REG starts with it
    QString Owner;            // empty, or objects whose KODP starts with it
    QString ObjectId;         // empty, or this object only
    int FilterItem = 0;       // 0 all, else the TCapacityState of the free tonnes
};
// POLIGONS joined with the waste's placement row of the limit (its ID as IDS), with VT and VM the
// capacity, LT and LM the tonnes and cubic metres other limits placed there for the same class, and
// OT, OM what remains free; ordered by kind and name.
TNamedSql PlacementObjectsSelect(const TPlacementScope& scope);
// The statements of a placement row of that select: a first post inserts it under IDS, later ones
// update it, a delete removes only the placement row.
QString PlacementInsertSql();
QString PlacementUpdateSql();
QString PlacementDeleteSql();

// "Выбор" Yes: every other placement row of the limit goes and the session's rows lose their mark.
void ConfirmPlacement(const QString& limitId);
// "Назад" and "Выбор" No: the session's rows go.
void DiscardPlacement(const QString& limitId);
// "Очистить": every placement row of the limit goes.
void ClearPlacement(const QString& limitId);

}   // namespace waste

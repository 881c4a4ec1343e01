#pragma once
// The composition window's selects: the distinct wastes of a project, a period or a year, the
// production steps and the suppliers of the current waste over all of its rows in the same scope, and
// which conversion value of the waste's card the window offers for its unit.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <optional>

namespace waste {

TNamedSql CompositionWasteList(const TInventoryScope& scope);
// Rows of the table (WASTE_TECHNO or WASTE_SUPPLIERS) hanging below any waste row of the current
// waste (:ID_WASTE) in the scope, in the order given.
TNamedSql CompositionDetails(const TInventoryScope& scope, const QString& table, const QString& order);

struct TConversionView
{
    QString Caption;   // "Плотность отхода:"
    QString Field;     // the card's column: WP or WW
    QString Unit;      // "т/м3"
};
// Density for cubic metres (113), the weight of one piece for pieces (796); nothing for tonnes (168);
// for any other unit the view keeps its labels (an empty caption and field).
std::optional<TConversionView> CompositionConversion(int kei);

}   // namespace waste

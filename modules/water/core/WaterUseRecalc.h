#pragma once
// The recalculation of a consumer row of the water-use window: the items its menu offers on each
// consumer page, the derivations of each item (the specific rate, the daily and the annual volumes
// of consumption and discharge, the working time and drains), and the fill of the actual columns
// from the permitted ones.

#include "modules/water/core/StructureRecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace hydrouse {

// The consumer pages of the water-use window, in the order of its page control.
enum TWaterUsePage { WaterUseEquipment = 0, WaterUseBaths, WaterUseConsumers, WaterUseProducts, WaterUseOrganisations,
                     WaterUsePopulation };

// A row's figures by their lower-case WP_POTR column; a missing key or nullopt is an empty value.
using TWaterUseRow = QHash<QString, std::optional<double>>;

// Applies the derivations of the tag (TWaterUseRecalc) for the page, in order, each reading what
// the previous wrote; an empty operand or a zero divisor leaves the target empty. A tag the page
// does not offer changes nothing.
void RecalculateWaterUse(TWaterUsePage page, int tag, TWaterUseRow& row);

// The menu of the norm and fact grids on a page: the consumption submenu's items (tag and caption),
// whether the single "Пересчет водопотребления" item and the discharge submenu show;
// "Заполнить фактические из разрешенных" shows on every page.
struct TRecalcMenuItem
{
    int Tag;
    QString Caption;
};
struct TRecalcMenu
{
    QList<TRecalcMenuItem> Consumption;
    bool SingleConsumption = false;
    bool Discharge = false;
};
TRecalcMenu RecalcMenuFor(TWaterUsePage page);

// The permitted column and the actual column "Заполнить фактические из разрешенных" copies it to.
extern const std::pair<const char*, const char*> FactFromNormColumns[7];

}   // namespace hydrouse

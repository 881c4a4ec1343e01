#pragma once
// The menus the gas-pipeline flame windows share beside their inputs: the archived outflow
// calculations for a gas flow, the ways to the lower heat of combustion and those to the emissive
// power Ef. Each item is its caption and the tag its handler reads.

#include <QList>
#include <QString>
#include <utility>

namespace heldra {

using TMenuItems = QList<std::pair<QString, int>>;

TMenuItems GasOutflowMenu();
TMenuItems CombustionHeatMenu();
TMenuItems EmissivePowerMenu();

}   // namespace heldra

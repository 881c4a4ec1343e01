#pragma once
// The tank and vessel methods of the library.

#include "modules/methods/core/TankMethod.h"

namespace methodbook {

const TTankMethod& RefineryTankMethod();    // process tanks of refineries
const TTankMethod& DepotTankMethod();       // tanks of fuel depots
const TTankMethod& StationTankMethod();     // tanks of filling stations
const TTankMethod& TransportTankMethod();   // transport tanks with oil products
const TTankMethod& SeparatorMethod();       // gas separators
const TTankMethod& DrainTankMethod();       // drain tanks

// Numbers of a row or reference column; 0 for an empty one.
double RowNumber(const QVariantMap& row, const QString& column);
TTankField EditField(const char* column, const QString& label, int page = -1);
TTankField ChoiceField(const char* column, const QString& label, const QStringList& items, int page = -1);
// A whole number above 0.
bool WholePositive(double value);

}   // namespace methodbook

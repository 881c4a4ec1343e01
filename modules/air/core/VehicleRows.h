#pragma once
// A vehicle row of a data set over B0401 read as its classification codes and written back, and
// the columns a copy of a row takes.

#include "modules/air/core/VehicleRules.h"

#include <QString>

class TDataSet;

// The codes of the data set's current row; an empty column reads 0.
VehicleCodes VehicleCodesOf(const TDataSet* dataSet);
// Writes the codes that differ from the current row's into it (the row must be in edit or insert
// state); an unchanged column keeps its empty value.
void StoreVehicleCodes(TDataSet* dataSet, const VehicleCodes& codes);
// Whether two rows differ in a column their pollutant list depends on.
bool VehiclePollutantColumnsDiffer(const VehicleCodes& a, const VehicleCodes& b);
// The columns "Повтор" copies: every classification of the row but its count and mileage; the kind
// of carriage only for a route bus.
QString VehicleCopyFields(const VehicleCodes& row);

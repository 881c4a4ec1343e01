#pragma once
// The colours of the inventory grids by the kind of waste record (codes 2 other, 3 secondary, 4 solid
// household wastes), kept in the module's colour list and the CONST row 800.

#include "shared/data/ColorSettings.h"

namespace waste {

constexpr int ColorSettingsId = 800;

// The divisions the colour set-up offers in the mode: in mode 1 the wastes' belonging, else none.
QList<TColorDivision> WasteColorDivisions(int mode);

// The colour list from and to the CONST row through the data module; saving names the mode in TEXT
// ("Color settings for waste, mode=" and the mode).
int LoadColorSettings(int constId);
int SaveColorSettings(int constId, int mode);

}   // namespace waste

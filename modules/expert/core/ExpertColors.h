#pragma once
// The register's colours by the state of a case's materials, kept in the module's colour list and
// the CONST row 9200.

#include "shared/data/ColorSettings.h"

namespace expert {

constexpr int ColorSettingsId = 9200;

// The categories of the colouring mode 1 (the only one): returned, complete, incomplete materials.
QList<TColorDivision> ExpertColorDivisions();

// The colour list from and to the CONST row through the data module; the stored TEXT names the mode.
int LoadColorSettings(int constId);
void SaveColorSettings(int constId, int mode);
// Removes the stored row and empties the list ("Очистить цветовое выделение").
void ClearColorSettings(int constId);

}   // namespace expert

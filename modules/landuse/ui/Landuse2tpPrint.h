#pragma once
// The print of the statistical form 2-TP (reclamation), from the land-use window's "Печать" and
// from the 2-TP window's: the figures of the open 2-TP window while it shows the whole
// enterprise's typed totals, otherwise computed from the scope's reclamation plots.

#include "modules/landuse/core/Landuse2tpStore.h"

class QWidget;

namespace landuse {

T2tpFigures ComputeReclamation2tpFigures(TDM& dm, const T2tpScope& scope);
void PrintReclamation2tp(QWidget& parent, const T2tpScope& scope);

}   // namespace landuse

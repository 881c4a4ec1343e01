#pragma once
// The ground projection of a flame inclined by α to the horizon, as the pipeline fire windows draw it
// around the accident point: B across, A along the flame's axis; an upright flame (α 90) is a circle
// of B, and a projection shorter than it is drawn twice as long as B.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

namespace heldra {

// Across and Along in picture pixels (Along already shortened by cos α).
TMapZone InclinedFlameZone(int across, int along, double alphaDeg, const QColor& colour, bool filled);

}   // namespace heldra

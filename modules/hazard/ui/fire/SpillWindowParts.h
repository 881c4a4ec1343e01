#pragma once
// What the two spill windows share: the zones of their distance tables on the map, one ellipse per
// table row, largest first, reaching along the map bearing as far as a flame leaning at the angle to
// the ground; and the measures of the accident's pipeline object for a new method row.

#include "modules/hazard/ui/mapwindow/MapCalcWnd.h"

class TDataSet;

namespace heldra {

// D the pipeline's diameter and P its operating pressure (0 for a text that is not a number).
void TakePipelineMeasures(TDataSet& row, const QString& pipelineId);

// Metres as picture pixels at MapStep km per cm, unrounded.
double MapPixels(double metres, double mapStep, int pixelsPerCm);
// A row of distance r is AcrossShare·r wide across and reaches r leaning along the bearing.
QList<TMapZone> TiltedTableZones(const QString& methodRowId, double angleToGround, bool filled, double acrossShare,
                                 double mapStep, int pixelsPerCm);

}   // namespace heldra

#pragma once
// The jet fire on the map picture: the flame zone (and the 10 kW/m² zone of a horizontal torch of
// codes 12 and 1012) composed on a white picture and ANDed onto the map, the radiation isolines, and
// the picture of the flame sectors of a horizontal torch the headless risk run reads by pixel colour
// (pure red inside the flame, pure yellow in the 10 kW/m² zone). Pictures are RGB32 and drawn
// without antialiasing so that those colours stay exact.

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QColor>
#include <QImage>
#include <vector>

namespace heldra {

// The flame zone of the row on the map at Ppcm pixels per centimetre: nothing at a map scale of 0.
void DrowJetZones(QImage& map, const TMethodRow& row, int ppcm, const QColor& fireColour,
                  const QColor& heatZoneColour = Qt::yellow);
// The isolines of the table's distances (largest first, so nearer circles lie on top) around the
// fire seat, the fill moving by the colour step CL03 from n·step + the isoline colour; nothing for
// an empty table or a map scale of 0.
void DrowJetLines(QImage& map, const TMethodRow& row, const std::vector<double>& distances, int ppcm,
                  const QColor& fireColour, const QColor& isolineColour);
// A white picture of X2 + 10 by Y2 + 10 with the flame's 30° sector in red and, for codes 12 and
// 1012, the 45° sector of the 10 kW/m² zone in yellow beneath it, around (XA, YA); blank when
// StepX is 0.
QImage GetTorchlightImg(const TMethodRow& row, int x2, int y2, int xa, int ya, int stepX, int ppcm);

}   // namespace heldra

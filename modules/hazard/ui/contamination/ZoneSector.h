#pragma once
// The drawing of the contamination zone over a map: the wind line 80 pixels downwind and the sector
// of the zone's radius with a red cross hatch (the full circle in calm air).

class QPainter;
class QPoint;

namespace heldra {

// Direction in degrees clockwise from the top; no sector for a radius of 0, no line without wind.
void DrawZoneSector(QPainter& painter, const QPoint& point, int radius, double direction, double windSpeed);

}   // namespace heldra

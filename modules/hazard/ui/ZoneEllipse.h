#pragma once
// A zone outline on a map picture: an ellipse with the semi-axis A along its axis and B across it,
// its rear end B behind the pivot, turned by Angle (radians, y downward) around the pivot.

#include <QColor>
#include <QPolygon>

class QImage;

namespace heldra {

// The outline's points, two per column from the pivot's column minus A to plus A.
QPolygon ZoneEllipsePoints(int a, int b, int cx, int cy, float angle);
// Draws the marker at the pivot and the outline in Color, pen width 2. Filled asks for the surface
// fill of the original from (CX + 2, CY + 2) in Color, which changes only pixels already of that
// colour and so leaves the picture as drawn.
void DrawZoneEllipse(QImage& bitmap, int a, int b, int cx, int cy, float angle, const QColor& color, bool filled);
// Combines zones drawn on a white picture of the map's size into the map, pixel by pixel with a
// bitwise AND: white leaves the map as it is, a colour tints it.
void AndOverlay(QImage& map, const QImage& overlay);

}   // namespace heldra

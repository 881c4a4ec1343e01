// TkvMapCore: what the mouse does to the map: dragging, the readout corner, clicks on points.

#include "shared/maps/kvMapCore.h"

#include <cstdlib>

void TkvMapCore::MouseDownAt(int x, int y)
{
    // The centre and the pointer are both kept from the press, because MouseMoveTo works from them
    // and not from the previous move.
    mouseDownCenter_ = QPoint(CenterMapX, CenterMapY);
    mouseDownAt_ = QPoint(x, y);
    // The sum is the distance from the bottom left corner. With a height of 400, (1, 398) gives 3
    // and switches the readout, while (2, 398) gives 4 and does not.
    if (x + (ClientHeight() - y) < 4) {
        ShowKoord = (ShowKoord + 1) % 3;
        DrawMap();
    }
}

void TkvMapCore::MouseMoveTo(bool leftButtonHeld, int x, int y)
{
    dragMode_ = leftButtonHeld;
    if (!dragMode_)
        return;
    // The map follows the pointer: pressed at x 100 and moved to 130, the centre goes 30 pixels to
    // the left of where it was.
    CenterMapX = mouseDownCenter_.x() + (mouseDownAt_.x() - x);
    CenterMapY = mouseDownCenter_.y() + (mouseDownAt_.y() - y);
    DrawMap();
}

void TkvMapCore::ClickDotsAt(int x, int y)
{
    if (!onObjClick)
        return;
    for (int index = 0; index < DotCount(); ++index) {
        const TGeoDot& dot = dots_[static_cast<size_t>(index)];
        const QPoint at = GeoToScreen(dot, zoom_);
        const int radius = dot.Diameter / 2;
        // The hit area is a square around the point, and each point under the click is reported,
        // not just the first.
        if (std::abs(at.x() - x) <= radius && std::abs(at.y() - y) <= radius)
            onObjClick(0, index);
    }
}

void TkvMapCore::EndDrag()
{
    if (!dragMode_)
        return;
    dragMode_ = false;
    DrawMap();
}

QString TkvMapCore::ReadoutText(int x, int y) const
{
    if (ShowKoord == 1) {
        const TGeoDot point = ScreenToGeo(x, y, zoom_);
        return FormatGeoCoords(point.Lat, point.Lon);
    }
    return QStringLiteral("X = %1 Y = %2").arg(x).arg(y);
}

#include "shared/maps/TileBuffer.h"

#include "shared/maps/GeoMath.h"

QPoint TTileBuffer::FirstTile() const
{
    return QPoint(Origin.x() / TileSize, Origin.y() / TileSize);
}

bool TTileBuffer::Place(QPoint panelTopLeft, QSize panel)
{
    bool moved = false;
    // The remainder keeps the sign of the corner, so a corner left of or above the world puts
    // the origin at the tile boundary toward zero and the panel starts before the buffer.
    const auto alignAxis = [&](int corner, int& origin) {
        const int offset = corner - origin;
        if (offset >= TileSize || offset < 0) {
            origin = corner - corner % TileSize;
            moved = true;
        }
    };
    int originX = Origin.x();
    int originY = Origin.y();
    alignAxis(panelTopLeft.x(), originX);
    alignAxis(panelTopLeft.y(), originY);
    Origin = QPoint(originX, originY);

    const QPoint offset = panelTopLeft - Origin;
    const QSize counts((offset.x() + panel.width()) / TileSize + 2, (offset.y() + panel.height()) / TileSize + 2);
    if (counts != Counts) {
        Counts = counts;
        moved = true;
    }
    return moved;
}

void ClampCenterPixel(int& x, int& y, QSize panel, int worldSize)
{
    const auto clampAxis = [worldSize](int& centre, int half) {
        if (centre < half)
            centre = half;
        if (centre > worldSize - half)
            centre = worldSize - half;
    };
    clampAxis(x, panel.width() / 2);
    clampAxis(y, panel.height() / 2);
}

#pragma once
// The off-screen buffer of whole tiles behind the map panel: where it lies in the world and when
// its tiles must be drawn again. It starts at the tile that holds the panel's top-left corner and
// reaches at least one whole tile beyond the panel's right and bottom edges, so a pan within that
// margin only shows the same buffer at another offset.

#include <QImage>
#include <QPoint>
#include <QSize>

struct TTileBuffer
{
    QImage Image;
    QPoint Origin;          // world pixel of the top-left corner, a multiple of 256 in each axis
    QSize Counts{0, 0};     // tiles across and down, as the last placement left them

    // The tile that column 0, row 0 holds.
    QPoint FirstTile() const;
    // Moves the origin to the tile of the panel's top-left corner when that corner has left the
    // buffer's first tile, and counts the tiles the panel needs; true when either changed, so the
    // tiles must be drawn again.
    bool Place(QPoint panelTopLeft, QSize panel);
};

// Keeps the panel inside the world: the centre pixel at least half the panel from each edge. When
// the world is narrower than the panel the far edge wins and the centre may be negative.
void ClampCenterPixel(int& x, int& y, QSize panel, int worldSize);

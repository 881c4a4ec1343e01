#pragma once
// The tiles that make up the picture of a map area at one level, and where each lands in it: the
// tile of the area's top-left corner is drawn shifted by that corner's offset inside it, so the
// corner's pixel becomes the picture's (0, 0). An area wider (or taller) than the world starts at
// the world's first column (row) without offset.

#include "shared/maps/GeoMath.h"

#include <QPoint>

struct TAreaTiling
{
    QPoint FirstTile;      // tile of column 0, row 0
    QPoint Offset;         // pixels of that tile left of and above the picture
    int Columns = 0;
    int Rows = 0;
    int WorldTiles = 1;    // tiles per side of the world

    QPoint Tile(int column, int row) const { return FirstTile + QPoint(column, row); }
    bool InWorld(QPoint tile) const;
    // The picture pixel of the tile's top-left corner.
    QPoint TileCorner(int column, int row) const;
};

TAreaTiling PlanAreaTiles(const TTilePosition& topLeft, const TTilePosition& bottomRight, int zoom);

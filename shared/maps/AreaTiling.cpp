/*
 * Works out which tiles cover an area from its two corner positions, then tells whether a tile
 * exists in the world and where it is drawn.
 */
#include "shared/maps/AreaTiling.h"

bool TAreaTiling::InWorld(QPoint tile) const
{
    return tile.x() >= 0 && tile.x() < WorldTiles && tile.y() >= 0 && tile.y() < WorldTiles;
}

QPoint TAreaTiling::TileCorner(int column, int row) const
{
    // With an offset of 10, column 0 starts at -10 and column 1 at 246.
    return QPoint(-Offset.x() + TileSize * column, -Offset.y() + TileSize * row);
}

TAreaTiling PlanAreaTiles(const TTilePosition& topLeft, const TTilePosition& bottomRight, int zoom)
{
    TAreaTiling tiling;
    tiling.WorldTiles = WorldSize(zoom) / TileSize;
    // Both end tiles count: tiles 3 to 5 make 3 columns.
    tiling.Columns = bottomRight.Tile.x() - topLeft.Tile.x() + 1;
    tiling.Rows = bottomRight.Tile.y() - topLeft.Tile.y() + 1;
    if (tiling.Columns <= tiling.WorldTiles) {
        tiling.FirstTile.setX(topLeft.Tile.x());
        tiling.Offset.setX(topLeft.Offset.x());
    }
    if (tiling.Rows <= tiling.WorldTiles) {
        tiling.FirstTile.setY(topLeft.Tile.y());
        tiling.Offset.setY(topLeft.Offset.y());
    }
    return tiling;
}

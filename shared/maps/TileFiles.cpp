/*
 * Joins the cache path of a tile step by step, level folder, column folder, then file name, and
 * decides from a tile's date whether it may still be used.
 */
#include "shared/maps/TileFiles.h"

#include <cmath>

QString TileLevelFolder(const QString& cachePath, int zoom)
{
    return cachePath + QString::number(zoom);
}

QString TileColumnFolder(const QString& cachePath, int zoom, int x)
{
    return TileLevelFolder(cachePath, zoom) + QLatin1Char('/') + QString::number(x);
}

QString TileFileName(const QString& cachePath, int zoom, int x, int y, TTileFormat format)
{
    return TileColumnFolder(cachePath, zoom, x) + QLatin1Char('/') + QString::number(y) +
           TileFileExtension(format);
}

bool IsFreshTile(TDateTime tileDate, TDateTime now)
{
    // The distance counts in both directions, so a date ahead of now ages too. 29.9 days truncate
    // to 29 and are fresh; exactly 30 are not.
    return std::trunc(std::abs(now - tileDate)) < TileFreshDays;
}

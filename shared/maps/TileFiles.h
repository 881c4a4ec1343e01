#pragma once
// The folder cache of tiles: one folder per level below the cache path, one per tile column in it,
// and a file per tile named by its row. Names are made from the numbers alone; the cache path is
// joined as written, without a separator added after it.

#include "shared/maps/TileImage.h"

#include "platform/text/DateTime.h"

#include <QString>

QString TileLevelFolder(const QString& cachePath, int zoom);             // <path><zoom>
QString TileColumnFolder(const QString& cachePath, int zoom, int x);     // <path><zoom>/<x>
QString TileFileName(const QString& cachePath, int zoom, int x, int y, TTileFormat format);

// A cached tile is used while fewer than 30 whole days lie between its date and now.
inline constexpr int TileFreshDays = 30;
bool IsFreshTile(TDateTime tileDate, TDateTime now);

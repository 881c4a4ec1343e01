#pragma once
// The map pictures of treatment plants (WATER_MAP: MAPTYPE 1 bitmap, 2 JPEG) and the places of the
// installations' control points on them, in the picture's own pixels.

#include <QByteArray>
#include <QList>
#include <QString>

namespace hydrouse {

// A new map of the enterprise from a file's bytes (JPEG by a .jpg or .jpeg name, else a bitmap),
// numbered one above the greatest; its ID.
int StoreMapFile(const QString& kodp, const QString& fileName, const QByteArray& bytes, const QString& name);
struct TMapPicture
{
    int Type = 0;   // 0 none
    QByteArray Bytes;
};
TMapPicture ReadMapPicture(const QString& kodp, int mapId);
// The enterprise's maps: ID and name.
QList<QPair<int, QString>> EnterpriseMaps(const QString& kodp);

struct TMapPoint
{
    QString Id, Installation;
    int Number = 0, X = 0, Y = 0;
    int Color = -1;   // -1: the installation has none
};
// The placed control points of the plant's installations on the map.
QList<TMapPoint> MapPoints(const QString& plantId, int mapId);
// The point within 4 pixels of (x, y); an empty Id when none.
TMapPoint PointNear(const QList<TMapPoint>& points, int x, int y);
// A light colour: one of red, green, blue at 4 x random32 with the other two at 255 (as RGB).
int RandomPointColor(int random32, int random3);

}   // namespace hydrouse

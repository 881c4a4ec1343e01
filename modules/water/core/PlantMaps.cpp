/*
 * Stores and reads the map pictures of enterprises in WATER_MAP and finds the control points drawn
 * on them. A picture is saved with a type taken from its file name, and that type is returned with
 * the bytes so the reader knows how to decode them. MapPoints gives the list that PointNear
 * searches when a place on the picture is picked.
 */
#include "modules/water/core/PlantMaps.h"

#include "shared/data/MDM.h"

#include <QFileInfo>
#include <QRgb>
#include <cstdlib>

namespace hydrouse {

int StoreMapFile(const QString& kodp, const QString& fileName, const QByteArray& bytes, const QString& name)
{
    // Numbered over the whole table, not per enterprise; an empty table gives 1.
    const int id = mdm::DM->GetIntSQL(QStringLiteral("select coalesce(max(ID), 0) + 1 from WATER_MAP"), 1);
    // The suffix is the part after the last dot, in lower case: "plan.v2.JPG" gives "jpg" and so
    // type 2.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const int type = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? 2 : 1;
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_MAP (ID, KODP, NAME, MAPTYPE, MAP) "
                                    "values (:ID, :KODP, :NAME, :MAPTYPE, :MAP)"),
                     {id, kodp, name, type, bytes});
    return id;
}

TMapPicture ReadMapPicture(const QString& kodp, int mapId)
{
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select MAPTYPE, MAP from WATER_MAP where KODP = :KODP and ID = :ID"), {kodp, mapId});
    // A map ID of another enterprise also ends here, with Type 0 and no bytes.
    if (rows.empty())
        return {};
    return {rows.front().value(0).toInt(), rows.front().value(1).toByteArray()};
}

QList<QPair<int, QString>> EnterpriseMaps(const QString& kodp)
{
    QList<QPair<int, QString>> maps;
    for (const QVariantList& row :
         mdm::DM->QueryRows(QStringLiteral("select ID, NAME from WATER_MAP where KODP = :KODP order by ID"), {kodp}))
        maps.append({row.value(0).toInt(), row.value(1).toString()});
    return maps;
}

QList<TMapPoint> MapPoints(const QString& plantId, int mapId)
{
    // The map is set on the installation, so its points share it. Points without X are left out as
    // not placed, and a null colour becomes -1 because toInt would turn it into 0, which is black.
    QList<TMapPoint> points;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select k.ID, k.ID1, k.NUM, k.X, k.Y, i.COLOR from WP_SYS11_KT k "
                            "join WP_SYS11 i on i.ID = k.ID1 where i.ID1 = :PLANT and i.MAP = :MAP and k.X is not null "
                            "order by k.ID"),
             {plantId, mapId}))
        points.append({row.value(0).toString(), row.value(1).toString(), row.value(2).toInt(), row.value(3).toInt(),
                       row.value(4).toInt(), row.value(5).isNull() ? -1 : row.value(5).toInt()});
    return points;
}

TMapPoint PointNear(const QList<TMapPoint>& points, int x, int y)
{
    // The area is a square, and the first match in the list wins, not the nearest. For a click at
    // (100, 50) a point at (104, 46) matches and one at (105, 50) does not.
    for (const TMapPoint& point : points)
        if (std::abs(point.X - x) <= 4 && std::abs(point.Y - y) <= 4)
            return point;
    return {};
}

int RandomPointColor(int random32, int random3)
{
    // With random32 from 0 to 31, v runs from 0 to 124. The mask drops the alpha byte that qRgb
    // sets, so the result cannot be -1, the mark for no colour. Example: 10 and 0 give v = 40 and
    // the colour 0x28FFFF.
    const int v = 4 * random32;
    switch (random3) {
    case 0: return int(qRgb(v, 255, 255) & 0xFFFFFF);
    case 1: return int(qRgb(255, v, 255) & 0xFFFFFF);
    default: return int(qRgb(255, 255, v) & 0xFFFFFF);
    }
}

}   // namespace hydrouse

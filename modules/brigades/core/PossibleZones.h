#pragma once
// The possible zones of the planned depots: for each depot every combination of its zones (its own
// zone and the zones built for it of buildings not yet under it) that still has a common part,
// grouped by the number of objects protected; storing chosen ones on the plan (kind 33), and making
// one the depot's zone.

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace brigadeplan {

struct TDepotCalcContext;

struct TZoneCombination
{
    QString Name;        // "Зона N.k"
    QString Ids;         // the member objects, each followed by ";"
    QVector<QPoint> Points;
    QStringList Members() const { return Ids.split(QLatin1Char(';'), Qt::SkipEmptyParts); }
};

struct TZoneLevel
{
    int Count = 0;    // members of its combinations
    int Counter = 0;  // combinations recorded, known ones included
    QString Text;     // "1 объект", "2 объекта", "5 объектов"
    std::vector<TZoneCombination> Zones;
};

struct TDepotZones
{
    QString Depot;   // the depot object
    QString Name;
    std::vector<TZoneLevel> Levels;   // in order of discovery

    int LargestLevel() const;
    // The levels shown at a depth: those of LargestLevel − depth + 1 members and more.
    std::vector<const TZoneLevel*> ShownLevels(int depth) const;
};

// A row of the objects table: an object and, per depot, the number of combinations it belongs to.
struct TZoneObject
{
    QString ID;
    QString Name;
    QMap<QString, int> Depots;
};

struct TPossibleZones
{
    std::vector<TDepotZones> Depots;
    std::vector<TZoneObject> Objects;
    int LargestLevel = 0;   // that of the depot searched last

    // The objects of a combination, as the objects table shows them.
    std::vector<const TZoneObject*> ObjectsOf(const TZoneCombination& zone) const;
};

// 0 when two zones have no common part, 2 when it covers more than 0.99 of each, else 1.
int ZoneOverlap(const QVector<QPoint>& a, const QVector<QPoint>& b);

// " объект", " объекта" or " объектов" after the number.
QString LevelText(int members);

// The search over the planned depots of the task; deletes the possible zones stored before. Bar 0
// counts the depots when there are more than one; the last bar steps with the combinations tried.
TPossibleZones SearchPossibleZones(const TDepotCalcContext& context);
// Stores a combination of the depot as a possible zone on the plan; its ID.
QString StorePossibleZone(const TDepotCalcContext& context, const QString& depot, const TZoneCombination& zone);
// "Выбор зоны для расположения депо": the members other than the depot are bound to it, the
// possible zone becomes the depot zone (under a new ID, which is returned) and the depot's other
// possible zones are deleted.
QString ChoosePossibleZone(const TDepotCalcContext& context, const QString& zone);

}   // namespace brigadeplan

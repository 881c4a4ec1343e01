#pragma once
// The potential risk along the sections of a pipeline without any window: for each section the
// methods of its declared scenarios run over the 0-1000 m profile, their probabilities combine per
// scenario group into the risk at each distance from the pipe axis (FAILURE_FIELDS of the section),
// the objects on the section's map get their values (FAILURE_PROBABILITY) with the coefficient of the
// near object they stand in, and the distance profile is split into ten bands for the legend.

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <map>
#include <vector>

namespace heldra {

// One entry of a section's zone list: the section itself first (K 1), then its near objects.
struct TSectionZone
{
    QString ObjectId;
    double K = 0;          // 999: a coefficient of exactly 1
    std::vector<QPointF> Outline;   // map pixels
};

struct TSectionPoint
{
    QString Id;
    QPointF Pixel;
    QString ZoneId = QStringLiteral("0");
    double K = 1;
};

// The ten band colours from the pipe outwards ($00BBGGRR).
inline constexpr int SectionBandColours[10] = {0x0000FF, 0x8A8AFF, 0xCCCCFF, 0x4080FF, 0x76D1EF,
                                               0x00FFFF, 0x80E6E0, 0x7EE7CD, 0x34F8B8, 0x07E49F};

class TPipelineSectionRisk
{
public:
    // Runs the method of a calculation's kind over the profile for the section; false when no run
    // exists for the kind.
    using TMethodRun = std::function<bool(int kind, const QString& calculationId, const QString& sectionId)>;

    TPipelineSectionRisk(const QString& pipelineId, const QString& kodp, TMethodRun run);

    // The sections of KR 2 under the pipeline, or the pipeline itself when it has none.
    QStringList Sections() const;
    // Every section in turn until the risk window's stop flag; Drawn is asked for each after its values.
    void StartCount(const std::function<void(const QString& sectionId)>& drawn = {});
    // The profile and point values of one section.
    void CalcRisk(const QString& sectionId);
    // The largest distance of the section's profile; 0 when it has none.
    double MaxDistance(const QString& sectionId) const;
    // The legend of the bands under the map row MapId; nothing for a distance of 0.
    void SetLevels(const QString& sectionId, const QString& mapId, double maxDistance) const;

    // The ends of the section last computed, in map pixels, and its length in metres.
    QPointF Start() const { return start_; }
    QPointF End() const { return end_; }
    double LengthMetres() const { return length_; }
    QString MapId() const { return mapId_; }
    QString SectionName() const { return name_; }

    std::function<void(const QString&)> Progress;
    std::vector<TSectionZone> Zones;
    std::vector<TSectionPoint> Points;

private:
    struct TCombined
    {
        double Total = 0;
        double P = 0;
    };
    // The section's probabilities at one distance of its profile: the scenario groups in the order of
    // the database and the probabilities of each group.
    struct TDistanceGroups
    {
        QVariantList Groups;
        QHash<QString, std::vector<double>> Q;
    };
    void readZones(const QString& sectionId);
    void readPoints(const QString& mapId);
    std::map<int, TDistanceGroups> readGroups(const QString& sectionId) const;
    // The distance in metres from a point to its foot on the section; -1 beside it.
    double footDistance(const TSectionPoint& point) const;
    // A group's probability P from its probabilities Q, and the distance's total grown by it.
    static TCombined calcForKY(const std::vector<double>& q, double total, double ver, double k, double factor);

    QString pipelineId_, kodp_;
    TMethodRun run_;
    QPointF start_, end_;
    double length_ = 0;
    double metresPerPixel_ = 1;
    QString mapId_, name_;
};

// The zone a pixel lies in: the index of the last entry whose outline holds it; -1 in none.
int ZoneAt(const std::vector<TSectionZone>& zones, QPointF pixel);

}   // namespace heldra

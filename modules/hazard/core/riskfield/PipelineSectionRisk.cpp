#include "modules/hazard/core/riskfield/PipelineSectionRisk.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace heldra {

namespace {

constexpr int ProfileLength = 1000;
constexpr double UnitK = 999;   // a near object whose coefficient is exactly 1
constexpr double NegligibleP = 0.01;

void ProcessEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

double Number(const QString& sql, const QVariantList& params)
{
    const auto rows = DM->GetRows(sql, params);
    return rows.empty() ? 0 : rows.front().value(0).toDouble();
}

// The value of the first of the (distance, value) rows whose distance lies from D to D + 1 m; 0 when
// none does.
double FirstAtDistance(const std::vector<QVariantList>& rows, double d)
{
    for (const QVariantList& row : rows) {
        const double over = row.value(0).toDouble() - d;
        if (over >= 0 && over <= 1)
            return row.value(1).toDouble();
    }
    return 0;
}

bool Inside(const std::vector<QPointF>& outline, QPointF p)
{
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const QPointF& a = outline[i];
        const QPointF& b = outline[j];
        if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

}   // namespace

int ZoneAt(const std::vector<TSectionZone>& zones, QPointF pixel)
{
    for (int i = int(zones.size()) - 1; i >= 0; --i)
        if (zones[i].Outline.size() > 2 && Inside(zones[i].Outline, pixel))
            return i;
    return -1;
}

TPipelineSectionRisk::TPipelineSectionRisk(const QString& pipelineId, const QString& kodp, TMethodRun run)
    : pipelineId_(pipelineId), kodp_(kodp), run_(std::move(run))
{
}

QStringList TPipelineSectionRisk::Sections() const
{
    QStringList sections;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID from B3009 where KR=2 and ID in "
                                                              "(select ID from GETCHILDS('B3009', 'IDM', 'ID', ?)) order by ID"),
                                               {pipelineId_}))
        sections << row.value(0).toString();
    return sections.isEmpty() ? QStringList{pipelineId_} : sections;
}

void TPipelineSectionRisk::StartCount(const std::function<void(const QString&)>& drawn)
{
    DM->ExecSql(QStringLiteral("delete from FAILURE_PROBABILITY where IDS=?"), {pipelineId_});
    for (const QString& section : Sections()) {
        if (Heldra.Risk.RiskCalcStopped)
            break;
        ProcessEvents();
        CalcRisk(section);
        if (drawn)
            drawn(section);
        DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS where X>=9000 and IDM=?"), {section});
    }
}

void TPipelineSectionRisk::readZones(const QString& sectionId)
{
    Zones.clear();
    Zones.push_back({QStringLiteral("1"), 1, {}});
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, TYP from B3009NEAR where ID1=? order by ID"), {sectionId})) {
        const auto k = DM->GetRows(QStringLiteral("select X from OBJPARF where NUM=15 and ID=? and TYP=?"),
                                   {row.value(0), row.value(1).toInt() + 500});
        const double value = k.empty() ? 0 : k.front().value(0).toDouble();
        Zones.push_back({row.value(0).toString(), value == 1 ? UnitK : value, {}});
    }
    for (TSectionZone& zone : Zones)
        for (const QVariantList& point : DM->GetRows(QStringLiteral("select X, Y from OBJKOOR where ID=? order by NUM"), {zone.ObjectId}))
            zone.Outline.emplace_back(point.value(0).toDouble(), point.value(1).toDouble());
}

void TPipelineSectionRisk::readPoints(const QString& mapId)
{
    Points.clear();
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select O.ID, (select first 1 K.X from OBJKOOR K where K.ID=O.ID order by K.NUM), "
                                                              "(select first 1 K.Y from OBJKOOR K where K.ID=O.ID order by K.NUM) "
                                                              "from OBJSTR O where O.ID1=? order by O.NUM, O.ID"),
                                               {mapId})) {
        if (row.value(0).toString().isEmpty())
            break;
        TSectionPoint point;
        point.Id = row.value(0).toString();
        point.Pixel = QPointF(row.value(1).toInt(), row.value(2).toInt());
        Points.push_back(point);
        DM->ExecSql(QStringLiteral("delete from FAILURE_PROBABILITY where IDM=?"), {point.Id});
    }
}

double TPipelineSectionRisk::footDistance(const TSectionPoint& point) const
{
    const auto foot = GetPointOnLine(start_.x(), start_.y(), end_.x(), end_.y(), point.Pixel.x(), point.Pixel.y());
    return foot ? CountDistance(point.Pixel.x(), point.Pixel.y(), foot->x(), foot->y()) * metresPerPixel_ : -1;
}

void TPipelineSectionRisk::CalcRisk(const QString& sectionId)
{
    // The section's map and its ends: its own first two points, or the binding's N and K.
    const auto map = DM->GetRows(QStringLiteral("select ID, NX, NY, KX, KY, MX from OBJSTR where TYP=0 and ID1=?"), {sectionId});
    mapId_ = map.empty() ? QString() : map.front().value(0).toString();
    const QString& mapId = mapId_;
    int preg = DM->GetSqlValue(QStringLiteral("select PREG from B3009 where ID=?"), {sectionId}).toInt();
    if (preg == 0)
        preg = DM->GetSqlValue(QStringLiteral("select P.PREG from B3009 S join B3009 P on P.ID=S.IDM where S.ID=?"), {sectionId}).toInt();
    double length = 0;
    const auto ends = DM->GetRows(QStringLiteral("select first 2 X, Y, XM, YM from OBJKOOR where ID=? order by NUM"), {sectionId});
    if (preg == 1 && ends.size() == 2) {
        start_ = QPointF(ends[0].value(0).toDouble(), ends[0].value(1).toDouble());
        end_ = QPointF(ends[1].value(0).toDouble(), ends[1].value(1).toDouble());
        length = std::nearbyint(std::abs(ends[0].value(2).toDouble() - ends[1].value(2).toDouble()));
        if (length == 0)
            length = std::nearbyint(std::abs(ends[0].value(3).toDouble() - ends[1].value(3).toDouble()));
    } else if (!map.empty()) {
        start_ = QPointF(map[0].value(1).toDouble(), map[0].value(2).toDouble());
        end_ = QPointF(map[0].value(3).toDouble(), map[0].value(4).toDouble());
        length = map[0].value(5).toDouble() / 1000;
    }
    length_ = length;
    const double pixels = CountDistance(start_.x(), start_.y(), end_.x(), end_.y());
    metresPerPixel_ = pixels > 0 && length > 0 ? length / pixels : 1;

    DM->ExecSql(QStringLiteral("delete from HELDRA_QPOINT where OS_ID=?"), {sectionId});
    const double ver = Number(QStringLiteral("select VER from B3009_AV where ID=?"), {sectionId});
    name_ = DM->GetSqlValue(QStringLiteral("select FDIRECT from B3009 where ID=?"), {sectionId});
    const QString& name = name_;
    readZones(sectionId);
    readPoints(mapId);
    const double f1 = Number(QStringLiteral("select first 1 R.UCHASTS from GETLARNTRDAN(?) D join RISKDO_DAT R on R.IDDAT=D.ID "
                                            "where exists (select 1 from LARNDATR L where L.ID1=D.ID)"),
                             {sectionId});
    const double f2 = Number(QStringLiteral("select UCHAST from B3009_DS where ID=?"), {sectionId});
    const double clc = ver * f1 * f2;

    for (const QVariantList& declaration : DM->GetRows(QStringLiteral("select ID from GETLARNTR(?, null)"), {sectionId})) {
        if (Heldra.Risk.RiskCalcStopped)
            break;
        for (const QVariantList& link : DM->GetRows(QStringLiteral("select ID, ID1, IDRASC from LARNDATR where ID1=? order by ID"),
                                                    {declaration.value(0)})) {
            const QString scenario = link.value(0).toString();
            const QString calculation = link.value(2).toString();
            DM->ExecSql(QStringLiteral("delete from FAILURE_PROBABILITY where IDS=?"), {scenario});
            DM->ExecSql(QStringLiteral("delete from HELDRA_CHANGE where (TI_ID=? or TI_ID=?) and OS_ID=?"), {scenario, calculation, sectionId});
            const QString kindText = DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {calculation});
            const bool ran = run_ && run_(kindText.isEmpty() ? -1 : kindText.toInt(), calculation, sectionId);
            DM->ExecSql(QStringLiteral("update HELDRA_QPOINT set TI_ID=?, ID_LD=? where OS_ID=? and TI_ID=?"),
                        {scenario, link.value(1), sectionId, calculation});
            if (!ran)
                continue;
            // The scenario's probabilities along the profile, read once for all the points.
            const auto profile = DM->GetRows(QStringLiteral("select GNV(Y), Q from HELDRA_QPOINT where TI_ID=? order by Y"), {scenario});
            TBatchInsert insert(QStringLiteral("insert into FAILURE_PROBABILITY (ID, IDM, QDJ, QJ, IDS, IDSC, CLC_CHAST) "
                                               "values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?)"));
            for (TSectionPoint& point : Points) {
                const double d = footDistance(point);
                const double qdj = d == -1 ? 1 : FirstAtDistance(profile, std::nearbyint(d));
                const int zone = ZoneAt(Zones, point.Pixel);
                point.ZoneId = zone < 0 ? QStringLiteral("0") : Zones[zone].ObjectId;
                point.K = zone < 0 || Zones[zone].K == UnitK ? 1 : Zones[zone].K;
                insert.Add({point.Id, float(qdj), float(point.K), point.ZoneId, scenario, float(clc)});
            }
            insert.Commit();
        }
    }

    // The profile: the groups at each distance combined into the risk there, from the section's
    // probabilities read once and stored in one transaction.
    DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS where IDM=?"), {sectionId});
    const bool nearObjects = !Zones.back().Outline.empty();
    const double factor = nearObjects ? f1 : f1 * f2;
    const std::map<int, TDistanceGroups> groups = readGroups(sectionId);
    TBatchInsert fields(QStringLiteral("insert into FAILURE_FIELDS (ID, IDM, ID_LD, XM, YM, X, Y, PA, QDJ) "
                                       "values (next value for GEN_GENID, ?, ?, 0, ?, 0, ?, ?, ?)"));
    std::vector<QVariantList> totals;   // distance and risk of each distance stored
    for (int distance = 1; distance <= ProfileLength && !Heldra.Risk.RiskCalcStopped; ++distance) {
        ProcessEvents();
        if (Progress)
            Progress(QStringLiteral("Суперпозиция вероятностей %1 из %2 для отрезка %3").arg(distance).arg(ProfileLength).arg(name));
        TCombined combined;
        if (const auto at = groups.find(distance); at != groups.end()) {
            for (const QVariant& group : at->second.Groups) {
                combined = calcForKY(at->second.Q.value(group.toString()), combined.Total, ver, 1, factor);
                if (!(std::abs(combined.P) < NegligibleP && distance != 1))
                    fields.Add({sectionId, group.toString(), distance, distance, float(combined.P * factor), float(combined.P)});
            }
        }
        if (std::abs(combined.P) < NegligibleP && distance > 1)
            continue;
        const float total = float(std::min(combined.Total, 1.0));
        fields.Add({sectionId, QVariant(), distance, distance, total, float(combined.P)});
        totals.push_back({double(distance), double(total)});
    }
    fields.Commit();
    // The objects' values from the profile at their distance.
    TBatchInsert values(QStringLiteral("insert into FAILURE_PROBABILITY (ID, IDM, IDS, QDJ, CLC_CHAST, QJ, IDSC) "
                                       "values (next value for GEN_GENID, ?, ?, ?, ?, ?, '0')"));
    for (const TSectionPoint& point : Points) {
        const double d = footDistance(point);
        const double v = d > 0 ? FirstAtDistance(totals, std::nearbyint(d)) : 1;
        values.Add({point.Id, point.ZoneId, float(v), float(clc), float(point.K)});
    }
    values.Commit();
    if (Progress)
        Progress(QStringLiteral("Расчет для отрезка %1 завершен").arg(name));
}

std::map<int, TPipelineSectionRisk::TDistanceGroups> TPipelineSectionRisk::readGroups(const QString& sectionId) const
{
    std::map<int, TDistanceGroups> groups;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select Y, ID_LD, Q from HELDRA_QPOINT where OS_ID=? and X=0 "
                                                              "order by Y, ID_LD"),
                                               {sectionId})) {
        TDistanceGroups& at = groups[row.value(0).toInt()];
        const QVariant group = row.value(1);
        // Each distinct group once, in the order of the database; NULL apart from an empty text.
        if (at.Groups.isEmpty() || at.Groups.back().isNull() != group.isNull() || at.Groups.back().toString() != group.toString())
            at.Groups << group;
        if (!group.isNull())
            at.Q[group.toString()].push_back(row.value(2).toDouble());
    }
    return groups;
}

TPipelineSectionRisk::TCombined TPipelineSectionRisk::calcForKY(const std::vector<double>& q, double total, double ver, double k,
                                                              double factor)
{
    double survival = 1;
    for (double value : q)
        survival *= 1 - value * k;
    const double p = 1 - survival;
    // The distance's total sums the groups.
    return {std::min(total + p * ver * factor, 1.0), p};
}

double TPipelineSectionRisk::MaxDistance(const QString& sectionId) const
{
    return Number(QStringLiteral("select max(YM) from FAILURE_FIELDS where IDM=? and XM=0 and ID_LD is null"), {sectionId});
}

void TPipelineSectionRisk::SetLevels(const QString& sectionId, const QString& mapId, double maxDistance) const
{
    DM->ExecSql(QStringLiteral("delete from FAILURE_CLCPARAMS where IDM=?"), {mapId});
    if (maxDistance == 0)
        return;
    const int step = int(std::nearbyint(maxDistance / 10));
    double previous = 1;
    for (int band = 1; band <= 10; ++band) {
        const auto found = DM->GetRows(QStringLiteral("select first 1 PA from FAILURE_FIELDS where IDM=? and XM=0 and ID_LD is not null "
                                                      "and YM=? order by YM"),
                                       {sectionId, band * step});
        if (found.empty())
            continue;
        const double pa = found.front().value(0).toDouble();
        DM->ExecSql(QStringLiteral("insert into FAILURE_CLCPARAMS (ID, IDM, KODP, KOD, COLOR, VAL06, VAL07) "
                                   "values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?)"),
                    {mapId, kodp_, QString::number(band), SectionBandColours[band - 1], previous, band == 10 ? 0.0 : pa});
        previous = pa;
    }
}

}   // namespace heldra

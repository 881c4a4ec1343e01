/*
 * Computes the spill volumes V1, V2 and V3 of holes in a pipeline, either for a whole accident
 * scenario with the results stored, or for a single hole code with its intermediate figures
 * returned. The stored run descends from the pipeline to its sections, segments and holes;
 * sections and segments are taken by FBEGIN, because each segment hands its end pressure to the
 * next. A segment's pressures are written to USLUDGE before its holes are computed, and
 * SegmentOutflow reads its pressures from there, so it depends on them being filled in. Both ways
 * share the same flow, head and drain functions.
 */
#include "modules/pipes/core/ScenarioSpill.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/HoleKernels.h"
#include "modules/pipes/core/OilOutflow.h"
#include "modules/pipes/core/PipesRoutines.h"

#include <cmath>
#include <map>
#include <tuple>

namespace pipes {

namespace {

// Gravity in m/s² for turning a pressure into a head; the outflow roots take TwoG instead.
constexpr double G = 9.81;

// std::sqrt would return NaN for a negative argument and the NaN would spread into the volumes;
// throwing ends the calculation before they are stored.
double CheckedRoot(double value)
{
    if (value < 0)
        throw EScenarioRootError();
    return std::sqrt(value);
}

// The bounds are tested before the character is read, because the last index of an empty code is
// -1.
int DigitAt(const QString& code, qsizetype index)
{
    return index >= 0 && index < code.size() && code.at(index).isDigit() ? code.at(index).digitValue() : 0;
}

double Number(const QVariant& value)
{
    return value.isNull() ? 0 : value.toDouble();
}

// The hole areas (cm²) and durations (minutes) of a section by (M, J, K).
using TScenarioTable = std::map<std::tuple<int, int, int>, double>;

// An absent entry reads 0. For an area or a first duration this makes the flow or volume zero, but
// a second duration of 0 makes LaterSegmentsDrain count whole pipe contents.
double TableValue(const TScenarioTable& table, int m, int j, int k)
{
    const auto found = table.find({m, j, k});
    return found == table.end() ? 0 : found->second;
}

// Zeros in the key tell the kinds of value apart: (M, 0, 0) is a hole area, (M, J, 0) a first
// duration and (M, J, K) a second duration. A null J or K converts to 0 and so falls into those
// places; of rows with the same key the last one read stands.
TScenarioTable ReadScenarioTable(TDM& dm, const QString& scenarioId, const QString& id)
{
    TScenarioTable table;
    for (const QVariantList& p : dm.GetRows(QStringLiteral("select M, J, K, P from USLUDGEP where IDAV = ? and ID = ?"), {scenarioId, id}))
        table[{p.value(0).toInt(), p.value(1).toInt(), p.value(2).toInt()}] = Number(p.value(3));
    return table;
}

// One run over the scenario of an accident.
class TScenarioRun
{
public:
    TScenarioRun(TDM& dm, QString accidentId, const TScenarioRunHooks& hooks)
        : dm_(dm), accident_(std::move(accidentId)), hooks_(hooks)
    {
    }

    bool Run();

private:
    // Both methods return false only when the Proceed hook stops the run; the callers pass it up
    // at once, without visiting further rows.
    bool section(const QVariantList& row, const QString& pipelineText, int number, int count);
    // Carried enters as the pressure at the segment's start and leaves as the pressure at its end.
    bool segment(const QVariantList& row, const QString& sectionId, double sectionDiameter,
                 const std::vector<TScenarioSegment>& segments, double& carried);
    // The column name is put into the SQL text itself, so it must be a fixed name from the code;
    // only the id is bound.
    double registerNumber(const QString& id, const char* column)
    {
        return ParseNumberText(dm_.GetSqlValue(QStringLiteral("select %1 from B3009 where ID = ?").arg(QLatin1String(column)), {id}));
    }
    void info(const QString& text) const
    {
        if (hooks_.Info)
            hooks_.Info(text);
    }

    // The database and the hooks are held by reference and must outlive the run.
    TDM& dm_;
    QString accident_;
    const TScenarioRunHooks& hooks_;
    // Set from each pipeline row before its sections are computed: density in t/m³, viscosity in
    // m²/s.
    double density_ = 0, viscosity_ = 0;
};

bool TScenarioRun::Run()
{
    const QString pipeline = dm_.GetSqlValue(QStringLiteral("select ADD_ID from HELDRA_FAILURE where ID = ?"), {accident_});
    const auto pipelines = dm_.GetRows(QStringLiteral("select RO, NU from USLUDGE where IDAV = ? and ID = ? and KR = 0"),
                                       {accident_, pipeline});
    int i = 0;
    for (const QVariantList& row : pipelines) {
        density_ = Number(row.value(0));
        // The stored viscosity is divided down to m²/s: 20 becomes 0.00002.
        viscosity_ = Number(row.value(1)) / 1000000;
        const QString pipelineText = QStringLiteral("Расчет по трубопроводу %1 из %2").arg(++i).arg(pipelines.size());
        info(pipelineText);
        const auto sections = dm_.GetRows(QStringLiteral("select ID, P1, P2 from USLUDGE where IDAV = ? and IDM = ? and KR = 1 "
                                                         "order by FBEGIN"),
                                          {accident_, pipeline});
        int j = 0;
        for (const QVariantList& s : sections)
            if (!section(s, pipelineText, ++j, int(sections.size())))
                return false;
    }
    return true;
}

bool TScenarioRun::section(const QVariantList& row, const QString& pipelineText, int number, int count)
{
    const QString id = row.value(0).toString();
    const double p1 = Number(row.value(1));
    double p2 = Number(row.value(2));
    const double length = registerNumber(id, "FLENGTH");
    // Millimetres to metres, 530 giving 0.53. A diameter of 0 leaves the end pressure equal to the
    // start pressure, as the drop formula would divide by zero.
    const double diameter = registerNumber(id, "GL_FDIAMETER") / 1000;
    const double pumping = registerNumber(id, "VPR");
    // a stored end pressure stands, so a second run stores what the first did
    if (p2 == 0)
        p2 = diameter == 0 ? p1 : PressureAfterDrop(p1, viscosity_, density_, length, diameter, pumping);
    dm_.ExecSql(QStringLiteral("update USLUDGE set P2 = ? where IDAV = ? and ID = ?"), {p2, accident_, id});
    const QString sectionText = pipelineText + QStringLiteral(", участок %1 из %2").arg(number).arg(count);
    info(sectionText);

    const auto rows = dm_.GetRows(QStringLiteral("select ID, FBEGIN, FEND, Z1, Z2, HT, FLENGTH, P1, P2 from USLUDGE "
                                                 "where IDAV = ? and IDM = ? and KR = 2 order by FBEGIN"),
                                  {accident_, id});
    // The whole section is collected before the first segment is computed, since the drain into a
    // hole looks ahead at the segments after it.
    std::vector<TScenarioSegment> segments;
    for (const QVariantList& r : rows)
        segments.push_back({r.value(0).toString(), Number(r.value(1)), Number(r.value(2)), Number(r.value(3)),
                            Number(r.value(4)), Number(r.value(5)), Number(r.value(6))});
    if (hooks_.Progress)
        hooks_.Progress(1, int(rows.size()));
    // The first segment starts from the section's start pressure; from then on each call replaces
    // it with that segment's end pressure.
    double carried = p1;
    int q = 0;
    for (const QVariantList& r : rows) {
        ++q;
        info(sectionText + QStringLiteral(", отрезок %1 из %2").arg(q).arg(rows.size()));
        if (hooks_.Progress)
            hooks_.Progress(q, int(rows.size()));
        if (!segment(r, id, diameter, segments, carried))
            return false;
    }
    return true;
}

// Completes one segment's pressures and higher end, then computes and stores the volumes of its
// holes. Heights, depth and diameter come from the register, the length stored as X from the
// scenario row.
bool TScenarioRun::segment(const QVariantList& row, const QString& sectionId, double sectionDiameter,
                           const std::vector<TScenarioSegment>& segments, double& carried)
{
    const QString id = row.value(0).toString();
    const double storedP1 = Number(row.value(7)), storedP2 = Number(row.value(8));
    const auto reg = dm_.GetRows(QStringLiteral("select Z1, Z2, HT, FLENGTH, GL_FDIAMETER, VPR from B3009 where ID = ?"), {id});
    const bool registered = !reg.empty();
    const QVariantList none;
    // Without a register row this refers to an empty list, whose values read as 0, so the
    // pressures can still be completed.
    const QVariantList& b = registered ? reg.front() : none;
    const double zA = Number(b.value(0)), zB = Number(b.value(1)), depth = Number(b.value(2)), length = Number(b.value(3));
    const double diameter = ParseNumberText(b.value(4).toString()) / 1000;

    // A stored start pressure takes precedence over the one handed on by the previous segment.
    const double pa = storedP1 != 0 ? storedP1 : carried;
    double pb = storedP2;
    if (pb == 0) {
        pb = diameter == 0 || pa == 0 ? pa : PressureAfterDrop(pa, viscosity_, density_, length, diameter, Number(b.value(5)));
        // A drop larger than the start pressure would give a negative pressure; the segment then
        // counts as having no loss.
        if (pb < 0)
            pb = pa;
    }
    // Handed on before the exit for an unregistered segment, so the chain of pressures is not
    // broken there.
    carried = pb;
    const bool rising = zB >= zA;
    // X is the distance of the higher end from the segment's start and Y its height. With heights
    // 100 and 112 X is the length and Y is 112; with 112 and 100 X is 0 and Y is again 112. Equal
    // heights count as rising.
    dm_.ExecSql(QStringLiteral("update USLUDGE set P1 = ?, P2 = ?, X = ?, Y = ? where IDAV = ? and ID = ?"),
                {storedP1 != 0 ? storedP1 : pa, storedP2 != 0 ? storedP2 : pb, rising ? Number(row.value(6)) : 0.0,
                 rising ? zB : zA, accident_, id});
    if (!registered)
        return true;
    const double higherEndPressure = rising ? pb : pa;

    const auto holes = dm_.GetRows(QStringLiteral("select NPP from USLUDGE12 where ID = ? and IDAV = ? and KR = 2 order by NPP"),
                                   {id, accident_});
    for (const QVariantList& hole : holes) {
        if (hooks_.Proceed && !hooks_.Proceed())
            return false;
        const QString npp = hole.value(0).toString();
        const THoleCode code = ParseHoleCode(npp);
        const TScenarioTable table = ReadScenarioTable(dm_, accident_, sectionId);
        // Square centimetres to square metres: 25 becomes 0.0025.
        const double area = TableValue(table, code.M, 0, 0) / 10000;
        const double mu = ScenarioHoleMu(area, higherEndPressure, density_, viscosity_);
        // Durations are stored in minutes and used in seconds.
        const double t1 = 60 * TableValue(table, code.M, code.J, 0);
        const double t2 = 60 * TableValue(table, code.M, code.J, code.K);
        const double v1 = PressureFlow(mu, area, higherEndPressure, density_) * t1;
        const double hp = PressureHead(pb, density_);
        const double fall = std::abs(zB - zA);
        // The head is the height difference plus the end pressure as a column of liquid, less the
        // depth: 12 + 40 - 1 = 51 metres.
        double v2 = HeadFlow(mu, area, fall + hp - depth) * t2;
        // The diameter is asked for only when the second duration is 0, so the register is not
        // queried for later segments otherwise. A later segment without a diameter takes the
        // section's.
        v2 += LaterSegmentsDrain(segments, id, zB, hp, mu * area, t2, [&](const QString& later) {
                  const double d = ParseNumberText(
                                       dm_.GetSqlValue(QStringLiteral("select GL_FDIAMETER from B3009 where ID = ?"), {later}))
                                   / 1000;
                  return d != 0 ? d : sectionDiameter;
              }).Volume;
        // The same head without the pressure part; when the depth reaches the height difference,
        // the volume is 0.
        const double v3 = HeadFlow(mu, area, fall - depth) * t2;
        dm_.ExecSql(QStringLiteral("update USLUDGE12 set V1 = ?, V2 = ?, V3 = ? where ID = ? and IDAV = ? and NPP = ?"),
                    {v1, v2, v3, id, accident_, npp});
    }
    return true;
}

}   // namespace

EScenarioRootError::EScenarioRootError()
    : Exception(QStringLiteral("Расчет невозможен: давление или плотность жидкости отрицательны"))
{
}

// "213" gives M 2, J 1, K 3. The last character is taken whatever the length, so in "21" the 1
// serves as both J and K, and in "2" the 2 is both M and K.
THoleCode ParseHoleCode(const QString& code)
{
    return {DigitAt(code, 0), DigitAt(code, 1), DigitAt(code, code.size() - 1)};
}

double PressureAfterDrop(double startPressure, double viscosity, double density, double length, double diameter,
                         double pumpingVolume)
{
    // Cubic metres per hour to m/s over the pipe's cross-section: 900 through 0.5 m gives about
    // 1.27. The diameter must not be 0; the callers check it.
    const double velocity = pumpingVolume / 3600 / (M_PI * diameter * diameter / 4);
    // The factor 1000 turns t/m³ into kg/m³ and the last divisor Pa into MPa. With that velocity,
    // viscosity 0.00002, density 0.85 and 10000 m of pipe the drop is about 0.028 MPa. The result
    // can be negative.
    return startPressure - 32 * viscosity * density * 1000 * length * velocity / (diameter * diameter) / 1000000;
}

double ScenarioHoleMu(double area, double pressure, double density, double viscosity)
{
    // The velocity is the ideal one, without a discharge coefficient, since that coefficient is
    // what is being derived from it.
    const double velocity = density != 0 ? CheckedRoot(2 * pressure * 1000000 / (density * 1000)) : 0;
    return DischargeCoefficient(ReynoldsNumber(velocity, CheckedRoot(4 * area / M_PI), viscosity));
}

double PressureFlow(double mu, double area, double pressure, double density)
{
    // For 1 MPa and density 0.8 the root is 50 m/s; with µ 0.6 and 0.0025 m² the flow is 0.075
    // m³/s. A negative quotient of pressure and density throws.
    return density != 0 ? mu * area * CheckedRoot(2 * pressure * 1000000 / (density * 1000)) : 0;
}

double HeadFlow(double mu, double area, double head)
{
    // A head of 0 or less is an ordinary case here and means no outflow, so it does not throw as
    // CheckedRoot would.
    return head > 0 ? mu * area * std::sqrt(TwoG * head) : 0;
}

double PressureHead(double pressure, double density)
{
    // At density 0.8 one MPa corresponds to about 127.4 metres.
    return density != 0 ? pressure * 1000000 / (density * 1000 * G) : 0;
}

TLaterDrain LaterSegmentsDrain(const std::vector<TScenarioSegment>& segments, const QString& damagedId,
                               double startMark, double pressureHead, double muArea, double secondDuration,
                               const std::function<double(const QString&)>& diameterOf)
{
    TLaterDrain drain;
    size_t at = 0;
    // Only segments behind the damaged one in the list can drain, so the list must be in route
    // order. An unknown id gives a zero result.
    while (at < segments.size() && segments[at].Id != damagedId)
        ++at;
    if (at == segments.size())
        return drain;
    const TScenarioSegment& damaged = segments[at];
    double highest = startMark;
    for (size_t i = at + 1; i < segments.size(); ++i) {
        const TScenarioSegment& r = segments[i];
        // The mark only rises. From a mark of 100, end heights of 110, 105 and 112 let the first
        // and third segment count, while the second is skipped.
        if (r.Z2 <= highest)
            continue;
        if (secondDuration != 0) {
            // The column reaches down to the higher of the damaged segment's end and this
            // segment's start. With an end at 112, those two at 100 and 105, a pressure head of 20
            // and a depth of 1, the head is 112 + 20 - 105 - 1 = 26.
            const double head = r.Z2 + pressureHead - std::max(damaged.Z2, r.Z1) - r.Depth;
            if (head > 0)
                drain.Volume += muArea * std::sqrt(TwoG * head) * secondDuration;
        } else {
            const double d = diameterOf(r.Id);
            // The content of a full cylinder: 1000 m at a diameter of 0.5 m hold about 196 m³.
            drain.Volume += r.Length * M_PI * d * d / 4;
        }
        // The mark and the length advance even when the head was not positive and no volume was
        // added.
        highest = r.Z2;
        drain.Length += r.Length;
    }
    return drain;
}

// Works from stored values and writes nothing; a segment missing from the scenario is computed
// with zero heights, length and pressures.
TSegmentOutflow SegmentOutflow(TDM& dm, const QString& scenarioId, const QString& segmentId, const THoleCode& code)
{
    TSegmentOutflow out;
    const auto liquid = dm.GetRows(QStringLiteral("select RO, NU from USLUDGE where KR = 0 and IDAV = ?"), {scenarioId});
    if (!liquid.empty()) {
        out.Density = Number(liquid.front().value(0));
        out.Viscosity = Number(liquid.front().value(1)) / 1000000;
    }
    const TScenarioTable table = ReadScenarioTable(dm, scenarioId, segmentId);
    out.Area = TableValue(table, code.M, 0, 0) / 10000;
    out.FirstDuration = 60 * TableValue(table, code.M, code.J, 0);
    out.SecondDuration = 60 * TableValue(table, code.M, code.J, code.K);

    // Takes the segments of the whole scenario, so the drain can continue past the end of the
    // section, whereas the stored run gathers one section at a time.
    const auto rows = dm.GetRows(QStringLiteral("select ID, FBEGIN, FEND, Z1, Z2, HT, FLENGTH, P1, P2 from USLUDGE "
                                                "where IDAV = ? and KR = 2 order by FBEGIN"),
                                 {scenarioId});
    std::vector<TScenarioSegment> segments;
    // Points into rows, which must stay unchanged while it is in use.
    const QVariantList* own = nullptr;
    for (const QVariantList& r : rows) {
        segments.push_back({r.value(0).toString(), Number(r.value(1)), Number(r.value(2)), Number(r.value(3)),
                            Number(r.value(4)), Number(r.value(5)), Number(r.value(6))});
        if (segments.back().Id == segmentId)
            own = &r;
    }
    const double z1 = own ? Number(own->value(3)) : 0, z2 = own ? Number(own->value(4)) : 0;
    const double length = own ? Number(own->value(6)) : 0;
    out.StartPressure = own ? Number(own->value(7)) : 0;
    out.EndPressure = own ? Number(own->value(8)) : 0;
    const bool rising = z2 >= z1;
    const double pressure = rising ? out.EndPressure : out.StartPressure;
    // The damage sits at the lower end, the start of a rising segment or the end of a falling one,
    // while the pressure taken for Q0 is that of the higher end.
    out.DamageMark = rising ? z1 : z2;
    out.DamagePoint = rising ? 0 : length;
    const auto reg = dm.GetRows(QStringLiteral("select HT, GL_FDIAMETER, IDM from B3009 where ID = ?"), {segmentId});
    const double depth = reg.empty() ? 0 : Number(reg.front().value(0));
    // May be negative when the depth exceeds the height difference; HeadFlow then returns 0 for
    // V3.
    out.Head = std::abs(z2 - z1) - depth;

    out.Dekv = CheckedRoot(4 * out.Area / M_PI);
    const double velocity = out.Density != 0 ? CheckedRoot(2 * pressure * 1000000 / (out.Density * 1000)) : 0;
    out.Re = ReynoldsNumber(velocity, out.Dekv, out.Viscosity);
    out.Mu = DischargeCoefficient(out.Re);
    out.Q0 = PressureFlow(out.Mu, out.Area, pressure, out.Density);

    const auto diameterOf = [&dm](const QString& id) {
        return ParseNumberText(dm.GetSqlValue(QStringLiteral("select GL_FDIAMETER from B3009 where ID = ?"), {id})) / 1000;
    };
    const QString parent = reg.empty() ? QString() : reg.front().value(2).toString();
    // The diameter of the parent row in the register, for this segment or a later one that has
    // none of its own.
    const double fallback = diameterOf(parent);
    double diameter = reg.empty() ? 0 : ParseNumberText(reg.front().value(1).toString()) / 1000;
    if (diameter == 0)
        diameter = fallback;
    // Hole length as a share of the pipe diameter, indexed by M; the leading 0 only fills the
    // unused index. M 2 on a 0.5 m pipe gives A 0.375 m and B 0.046875 m. Another M gives no
    // dimensions.
    const double lengths[] = {0, 0.3, 0.75, 1.5};
    out.HoleA = code.M >= 1 && code.M <= 3 ? lengths[code.M] * diameter : 0;
    out.HoleB = out.HoleA / 8;

    out.V1 = out.Q0 * out.FirstDuration;
    // Taken from the end pressure whichever end is higher, as in the stored run.
    const double pressureHead = PressureHead(out.EndPressure, out.Density);
    out.Q2 = HeadFlow(out.Mu, out.Area, out.Head + pressureHead);
    out.V3 = HeadFlow(out.Mu, out.Area, out.Head) * out.SecondDuration;
    const TLaterDrain drain = LaterSegmentsDrain(segments, segmentId, z2, pressureHead, out.Mu * out.Area, out.SecondDuration,
                                                 [&](const QString& id) {
                                                     const double d = diameterOf(id);
                                                     return d != 0 ? d : fallback;
                                                 });
    // Q2 covers only the damaged segment; the drain of the later ones is already a volume and is
    // added as it is.
    out.V2 = out.Q2 * out.SecondDuration + drain.Volume;
    out.DrainedLength = drain.Length;
    return out;
}

bool CalcScenarioSpill(TDM& dm, const QString& accidentId, const TScenarioRunHooks& hooks)
{
    if (accidentId.isEmpty())
        return false;
    return TScenarioRun(dm, accidentId, hooks).Run();
}

}   // namespace pipes

#include "modules/pipes/core/OilOutflow.h"

#include "modules/pipes/core/HoleKernels.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pipes {

THead OutflowHead(double pressure, double density, double depth)
{
    const double divisor = density * 1000 * 9.81 - depth;
    if (divisor < 0)
        return {0, true};
    return {divisor != 0 ? pressure * 1000000 / divisor : 0, false};
}

QString LowDensityText(double density)
{
    return QStringLiteral("Расчет перепада давления для жидкостей столь малой плотности (")
           + FloatToStrF(density, TFloatFormat::ffFixed, 6, 2) + QStringLiteral(") не выполним.");
}

TDamage CalcHoles(std::vector<TOutflowHole>& holes, double head, double viscosity)
{
    const double velocity = std::sqrt(TwoG * head);
    TDamage damage;
    double diameters = 0;
    for (TOutflowHole& hole : holes) {
        hole.S = HoleArea(hole.Kind, hole.A, hole.B, hole.C);
        hole.Dekv = EquivalentDiameter(hole.Kind, hole.A, hole.S);
        hole.Re = ReynoldsNumber(velocity, hole.Dekv, viscosity);
        hole.Mu = DischargeCoefficient(hole.Re);
        diameters += hole.Dekv;
        damage.Area += hole.S;
    }
    damage.Re = ReynoldsNumber(velocity, diameters, viscosity);
    damage.Mu = DischargeCoefficient(damage.Re);
    return damage;
}

int PumpFlowRegime(const TPumpFlow& p)
{
    if (p.DamagedFlow - p.IntactFlow < 0)
        return 1;
    return p.EndPressure == 0 || p.DamageMark - p.EndMark > p.EndPressure ? 2 : 3;
}

QString PumpFlowNote(const TPumpFlow& p, double flow)
{
    if (flow < p.IntactFlow || p.IntactFlow <= 0)
        return {};
    switch (PumpFlowRegime(p)) {
    case 1:
        return QStringLiteral("Q1 через место повреждения больше расхода Qo в исправном трубопроводе: при Q' < Qo методика "
                              "считает Q1 = μo·ωo·√(2gh*) по отверстиям и перепаду напора, не ограничивая его подачей насосов; "
                              "проверьте размеры аварийных отверстий и рабочее давление участка.");
    case 2:
        return QStringLiteral("Q' не меньше Qo, а давление в конце участка P'' равно 0 или меньше Zм - Z2: по методике "
                              "Q1 = Q' (весь расход поврежденного трубопровода выходит через место повреждения).");
    default:
        return {};
    }
}

// With the pumps working (regime 3), from the head balance of the two parts of the section. The
// head loss over a length x at a flow Q is io·x·(Q/Qo)^1.75 (io the hydraulic slope at the intact
// flow Qo). Before the damage the flow is Q', after it Q'' = Q' − Q1; with the heads
// H1 = Z1 + P'/(ρg) at the start and H2 = Z2 + P''/(ρg) at the end:
//   H1 − Hм = io·X*·(Q'/Qo)^1.75   and   Hм − H2 = io·(L − X*)·(Q''/Qo)^1.75,
// so Q'' = Qo·[(Z1 − Z2 + (P' − P'')/(ρg) − io·X*·(Q'/Qo)^1.75) / (io·(L − X*))]^(1/1.75) and
// Q1 = Q' − Q''. Pressures in MPa, ρ in t/m³, marks and lengths in m, flows in m³/h. When the head
// left at the damage does not reach the end, nothing flows on: Q1 = Q'.
double PumpFlow(const TPumpFlow& p, const TDamage& damage, double head)
{
    switch (PumpFlowRegime(p)) {
    case 1: return damage.Mu * 3600 * damage.Area * std::sqrt(TwoG * head);
    case 2: return p.DamagedFlow;
    default: break;
    }
    const double rest = p.Length - p.DamagePoint;
    const double weight = p.Density * 1000 * 9.81;   // ρg, N/m³
    if (rest <= 0 || weight == 0 || p.Slope == 0 || p.IntactFlow == 0)
        return p.DamagedFlow - p.IntactFlow;
    const double lossBefore = p.Slope * p.DamagePoint * std::pow(p.DamagedFlow / p.IntactFlow, 1.75);
    const double headAfter =
        p.StartMark - p.EndMark + (p.StartPressure - p.EndPressure) * 1000000 / weight - lossBefore;
    const double flowAfter = headAfter > 0 ? p.IntactFlow * std::pow(headAfter / (p.Slope * rest), 1 / 1.75) : 0;
    return std::max(0.0, p.DamagedFlow - flowAfter);
}

TSegmentFlow SegmentFlow(std::optional<double> mark, double damageMark, double depth, double atmosphericHead, double mu,
                         double area, double interval, double diameter)
{
    TSegmentFlow segment;
    if (!mark)
        return segment;
    segment.Head = *mark - damageMark - depth - atmosphericHead;
    segment.Flow = segment.Head > 0 ? std::sqrt(TwoG * segment.Head) * mu * area * 3600 : 0;
    segment.Volume = segment.Flow * interval;
    segment.Length = diameter != 0 ? 4 * segment.Volume / (M_PI * diameter * diameter) : 0;
    return segment;
}

double MainDrainVolume(double diameter, double length)
{
    return M_PI * diameter * diameter * length / 4;
}

double InverseSlope(const TProfileMarks& m, int selector)
{
    switch (selector) {
    case 0: return m.XI != 0 ? m.ZI / m.XI : 0;
    case 3: return m.XT != m.XI && m.ZI1 != m.ZI ? std::abs(m.XT - m.XI) / std::abs(m.ZI1 - m.ZI) : 0;
    case 4: return m.XT1 != m.XJ && m.ZJ1 != m.ZJ ? std::abs(m.XT1 - m.XJ) / std::abs(m.ZJ1 - m.ZJ) : 0;
    case 5: return m.XJ != 0 ? m.ZJ / m.XJ : 0;
    default: return 0;
    }
}

// Profile 6's middle term takes D³ like the others: only D³ gives a volume.
double AdditionalDrain(int profile, double a, double b, double c, double d, const TProfileMarks& m)
{
    const double d3 = d * d * d;
    const double top = c * d * d * (m.XT1 - m.XT);
    const auto k = [&m](int selector) { return InverseSlope(m, selector); };
    switch (profile) {
    case 1: return a * d3 * k(0);
    case 2: return a * d3 * (k(0) + k(5));
    case 3: return b * d3 * (k(0) + k(5));
    case 4: return a * d3 * (k(3) + k(4)) + top;
    case 5: return b * d3 * (k(4) + k(5)) + top;
    case 6: return a * d3 * k(4) + b * d3 * k(5) + top;
    default: return 0;
    }
}

std::optional<TPositionFactors> HolePositionFactors(int position)
{
    static const std::array<TPositionFactors, 9> factors{{{0.513, 0, 0},
                                                          {0.521, 0.001, 0.01},
                                                          {0.582, 0.003, 0.071},
                                                          {0.652, 0.021, 0.206},
                                                          {0.72, 0.065, 0.392},
                                                          {0.764, 0.133, 0.579},
                                                          {0.781, 0.203, 0.714},
                                                          {0.784, 0.264, 0.775},
                                                          {0.785, 0.272, 0.785}}};
    if (position < 1 || position > int(factors.size()))
        return std::nullopt;
    return factors[size_t(position - 1)];
}

TOutflowTotals OutflowTotals(double v1, double v2, double v3, double liquidDensity, double waterCut, double oilDensity)
{
    TOutflowTotals totals;
    totals.Volume = v1 + v2 + v3;
    totals.Mass = totals.Volume * liquidDensity;
    totals.OilVolume = totals.Volume * (100 - waterCut) / 100;
    totals.OilMass = totals.OilVolume * oilDensity;
    return totals;
}

}   // namespace pipes

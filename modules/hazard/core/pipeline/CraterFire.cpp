/*
 * Models a gas fire as an upright cylinder and derives from it the heat flux at a distance, a
 * table over distances and the harm at a map node. CraterFlame sizes the cylinder, CraterFluxAt
 * gives the flux, and CraterTable and HarmAt pass that flux on to CraterProbit. The method class
 * moves values between these functions and the row: CalculateFlame fills G, G1 and G2, which
 * CalculateAtX, WriteTable and HarmAt read. Those three also need the emissive power in V, which
 * RecomputeForRisk derives from the flame just computed.
 */
#include "modules/hazard/core/pipeline/CraterFire.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/core/kernels/ViewFactors.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

constexpr int Red = 255;
constexpr int Green = 65280;

}   // namespace

TCraterFlame CraterFlame(double massFlow, double heatOfCombustion)
{
    TCraterFlame flame;
    // The division by 1000 turns W into kW. For 100 kg/s at 50 MJ/kg this is 5,000,000 kW, which
    // gives a flame about 72.7 m long and 36.3 m across.
    flame.HeatRelease = massFlow * heatOfCombustion / 1000;
    // L_ф = 0.23 Q^0.4 - 1.02 D_эф with D_эф = 0.5 L_ф, solved for L_ф.
    flame.Length = 0.152 * std::pow(flame.HeatRelease, 0.4);
    flame.Diameter = 0.5 * flame.Length;
    return flame;
}

TCraterFlux CraterFluxAt(double length, double diameter, double emissivePower, double x)
{
    TCraterFlux flux;
    // Height and distance are measured in flame radii. A flame from CraterFlame has h = 4 whatever
    // its size, as its diameter is half its length. With a length of 60, a diameter of 30 and x =
    // 60, h = 4, S = 4, A = 33/8 = 4.125 and B = 17/8 = 2.125.
    flux.h = 2 * length / diameter;
    flux.S = 2 * x / diameter;
    flux.A = (flux.h * flux.h + flux.S * flux.S + 1) / (2 * flux.S);
    flux.B = (1 + flux.S * flux.S) / (2 * flux.S);
    // At x = 0, S is 0 and A and B are infinite; the view factors are then skipped and stay 0.
    if (flux.A != 0 && flux.B != 0 && flux.S != 0) {
        const TViewFactor factor = UprightCylinderViewFactor(flux.S, flux.h);
        flux.Fv = factor.Vertical;
        flux.Fh = factor.Horizontal;
    }
    // The root of the squares is the factor for a surface turned to receive the most radiation,
    // not just an upright or a flat one.
    flux.Fq = std::sqrt(flux.Fv * flux.Fv + flux.Fh * flux.Fh);
    flux.Tau = FlameTransmittance(x, diameter);
    // Within the flame radius the flux is a fixed 100, whatever the view factors gave; exactly at
    // the radius it is already computed.
    flux.Q = x < diameter / 2 ? 100 : emissivePower * flux.Fq * flux.Tau;
    return flux;
}

double CraterProbit(double x, double q)
{
    return HeatExposureProbit(EscapeExposure(x), q);
}

TCraterTable CraterTable(double first, double last, double step, double length, double diameter, double emissivePower,
                         const std::function<double(double probit)>& percent)
{
    TCraterTable table;
    // Tested before the other limits, so a negative step is reported even when the last distance
    // is missing.
    if (step < 0) {
        table.Outcome = TCraterTableOutcome::NegativeStep;
        return table;
    }
    if (last == 0 || step == 0 || first >= last)
        return table;
    const double n = (last - step) / step;
    // When Last equals Step there are no steps to spread the colours over, and the next line would
    // divide by zero.
    if (n == 0)
        return table;
    // For Last = 100 and Step = 10, n is 9 and the colour grows by 7225 per row. Starting at 10,
    // the rows are 255, then 7480 and so on up to 80; 90 and 100 are green, as no more than one
    // step is left.
    const int colourStep = static_cast<int>(std::lround(65025 / n));
    table.Outcome = TCraterTableOutcome::Built;
    int colour = Red;
    for (double x = first; x <= last; x += step) {
        TCraterTableRow row;
        row.X = x;
        const TCraterFlux flux = CraterFluxAt(length, diameter, emissivePower, x);
        row.Tau = flux.Tau;
        if (IsNumberInWorkingRange(flux.Q))
            row.Q = flux.Q;
        row.Colour = x <= first ? Red : (last - x > step ? colour : Green);
        // Repeats the exposure time to keep a zero time (x = -25) out of the probit. The test on Q
        // asks whether a flux is present, so a flux of 0 still goes to CraterProbit.
        const double t = x / 5 + 5;
        row.Probit = t != 0 && row.Q ? CraterProbit(x, *row.Q) : 0;
        row.Percent = percent ? percent(row.Probit) : 0;
        table.Rows.push_back(row);
        // The mask keeps the running value within 24 bits, so it wraps round instead of leaving
        // the colour range.
        colour = (colour + colourStep) & 0xFFFFFF;
    }
    return table;
}

QStringList TCraterFireMethod::Columns() const
{
    return {QStringLiteral("G1_1"), QStringLiteral("G1_2"), QStringLiteral("G"),  QStringLiteral("G1"),
            QStringLiteral("G2"),   QStringLiteral("X"),    QStringLiteral("V"),  QStringLiteral("K2"),
            QStringLiteral("K3"),   QStringLiteral("K4"),   QStringLiteral("K5"), QStringLiteral("K6"),
            QStringLiteral("K7"),   QStringLiteral("K8"),   QStringLiteral("K16"), QStringLiteral("QE1"),
            QStringLiteral("WIND_TEMP"), QStringLiteral("WIND_SPEED"), QStringLiteral("T"),
            QStringLiteral("WIND_DEGREE")};
}

QStringList TCraterFireMethod::CheckAllParam(const TMethodRow& row) const
{
    QStringList lines;
    if (row.Value(QStringLiteral("G1_1")) == 0)
        lines << QStringLiteral("- не указан суммарный массовый расход газа");
    if (row.Value(QStringLiteral("G1_2")) == 0)
        lines << QStringLiteral("- не указана низшая теплота сгорания газа");
    // Compares with the stored G2, so the flame has to be calculated before this check means
    // anything.
    if (row.Value(QStringLiteral("G2")) / 2 >= row.Value(QStringLiteral("WIND_TEMP")))
        lines << QStringLiteral("- расчет должен начинаться с расстояния не меньше 1/2 Dэф, т.е. вне зоны горения");
    return lines;
}

void TCraterFireMethod::CalculateFlame(TMethodRow& row) const
{
    const TCraterFlame flame = CraterFlame(row.Value(QStringLiteral("G1_1")), row.Value(QStringLiteral("G1_2")));
    row.Set(QStringLiteral("G"), flame.HeatRelease);
    row.Set(QStringLiteral("G1"), flame.Length);
    row.Set(QStringLiteral("G2"), flame.Diameter);
    if (row.Value(QStringLiteral("X")) == 0)
        row.Set(QStringLiteral("X"), 100);
}

void TCraterFireMethod::CalculateAtX(TMethodRow& row) const
{
    const double x = row.Value(QStringLiteral("X"));
    const double diameter = row.Value(QStringLiteral("G2"));
    const TCraterFlux flux = CraterFluxAt(row.Value(QStringLiteral("G1")), diameter, row.Value(QStringLiteral("V")), x);
    const std::pair<const char*, double> values[] = {{"K2", flux.h},  {"K3", flux.S},  {"K4", flux.A},
                                                     {"K5", flux.B},  {"K6", flux.Fv}, {"K7", flux.Fh},
                                                     {"K8", flux.Fq}, {"QE1", flux.Q}};
    for (const auto& [column, value] : values) {
        // A value out of range, such as the infinite A and B at X = 0, empties its column, so that
        // no number from an earlier calculation stays beside the new ones.
        if (IsNumberInWorkingRange(value))
            row.Set(QLatin1String(column), value);
        else
            row.Clear(QLatin1String(column));
    }
    row.Set(QStringLiteral("K16"), flux.Tau);
    // Zero means no first distance; the table then starts at the flame radius, where CraterFluxAt
    // stops returning the fixed 100.
    if (row.Value(QStringLiteral("WIND_TEMP")) == 0)
        row.Set(QStringLiteral("WIND_TEMP"), diameter / 2);
}

TCraterTableOutcome TCraterFireMethod::WriteTable(const TMethodRow& row) const
{
    const TCraterTable table =
        CraterTable(row.Value(QStringLiteral("WIND_TEMP")), row.Value(QStringLiteral("T")),
                    row.Value(QStringLiteral("WIND_SPEED")), row.Value(QStringLiteral("G1")),
                    row.Value(QStringLiteral("G2")), row.Value(QStringLiteral("V")),
                    [](double probit) { return ProbitToPercent(1, probit); });
    if (table.Outcome != TCraterTableOutcome::Built)
        return table.Outcome;
    // The old rows are deleted only once a new table has been built, so a refused range leaves the
    // stored table as it was.
    DM->ExecSql(QStringLiteral("delete from HELDRA_ADDONS where IDM=?"), {row.Id});
    for (const TCraterTableRow& line : table.Rows)
        DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR2, VAR3, VAR4, VAR5, VAR8) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), row.Id, line.X, line.Colour, line.Percent, line.Tau,
                     line.Q ? QVariant(*line.Q) : QVariant(), line.Probit});
    return table.Outcome;
}

void TCraterFireMethod::RecomputeForRisk(TMethodRow& row) const
{
    CalculateFlame(row);
    const double length = row.Value(QStringLiteral("G1"));
    const double diameter = row.Value(QStringLiteral("G2"));
    // The flame radiates through its side and both ends. A flame 20 m long and 10 m across has
    // about 785 m2, so 198,600 kW gives about 253 kW/m2. Without a flame the surface is 0 and V
    // keeps its value.
    const double surface = 2 * std::numbers::pi * std::pow(diameter / 2, 2) + std::numbers::pi * diameter * length;
    if (surface != 0)
        row.Set(QStringLiteral("V"), row.Value(QStringLiteral("G")) / surface);
}

TNodeHarm TCraterFireMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    const double diameter = row.Value(QStringLiteral("G2"));
    const bool inside = metres < diameter / 2;
    // Inside the flame the node takes the whole frequency without going through the probit, and
    // its value is 1, not the 100 of CraterFluxAt. Outside, a 40 % probability at a frequency of
    // 1e-4 gives 4e-5.
    const double q = inside ? 1
                            : CraterFluxAt(row.Value(QStringLiteral("G1")), diameter, row.Value(QStringLiteral("V")), metres).Q;
    TNodeHarm node;
    const double probit = CraterProbit(metres, q);
    node.Value = q;
    node.Q = inside ? frequency : ProbitToPercent(1, probit) * frequency / 100;
    // No flux (at the flame's edge) gives no probit to store.
    node.Probit = std::isfinite(probit) ? probit : 0;
    return node;
}

QList<TDescriptorLine> TCraterFireMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Длина (высота) цилиндра пламени"), QStringLiteral("м"), Red, row.Value(QStringLiteral("G1"))},
            {2, QStringLiteral("Эффективный диаметр очага пожара"), QStringLiteral("м"), Red, row.Value(QStringLiteral("G2"))}};
}

}   // namespace heldra

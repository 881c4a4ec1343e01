#include "modules/hazard/core/shockwave/RuptureWave.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

// The TNT heat of explosion, MJ/kg.
constexpr double TntHeat = 4.24;

// The checks both kinds share, around the kind's own lines for the pressure and the size.
QStringList sharedCheck(const TMethodRow& row, const QStringList& ownLines)
{
    QStringList lines;
    CheckLine(lines, Input(row, "G2_1") == 0, QStringLiteral("- не указана постоянная адиабаты"));
    CheckLine(lines, Input(row, "G2_1") == 1, QStringLiteral("- постоянная адиабаты не может быть равна 1"));
    CheckLine(lines, Input(row, "METEO_PPA") == 0, QStringLiteral("- не указано атмосферное давление"));
    lines += ownLines;
    CheckLine(lines, Input(row, "V") == 0, QStringLiteral("- не указана удельная энергия, затрачиваемая на образование ВУВ"));
    CheckLine(lines, Input(row, "T") == 0, QStringLiteral("- не указано предельное расстояние для расчета"));
    CheckLine(lines, Input(row, "WIND_DEGREE") == 0, QStringLiteral("- не указан шаг расчета"));
    return lines;
}

const QStringList sharedColumns{QStringLiteral("G2_1"), QStringLiteral("METEO_PPA"), QStringLiteral("P"), QStringLiteral("D"),
                                QStringLiteral("V"), QStringLiteral("T"), QStringLiteral("WIND_DEGREE"), QStringLiteral("QE1"),
                                QStringLiteral("QE2"), QStringLiteral("K1")};

}   // namespace

QString TGasPipelineRupture::Caption() const
{
    return QStringLiteral("Аналитическая методика для расчета параметров воздушной ударной волны при разрыве газопроводов");
}

QStringList TGasPipelineRupture::Columns() const
{
    return {QStringLiteral("C0"), QStringLiteral("CL02")};
}

QStringList TGasPipelineRupture::Check(const TMethodRow& row) const
{
    QStringList own;
    CheckLine(own, Input(row, "P") == 0, QStringLiteral("- не указано давление в газопроводе до аварии"));
    CheckLine(own, Input(row, "D") == 0, QStringLiteral("- не указан внутренний диаметр трубопровода"));
    CheckLine(own, Input(row, "C0") > 100, QStringLiteral("- затраты энергии на выброс грунта не могут превышать 100%"));
    return sharedCheck(row, own);
}

TRuptureEnergy TGasPipelineRupture::EnergyOf(const TMethodRow& row) const
{
    const double d = Input(row, "D");
    const double ambient = Input(row, "METEO_PPA");
    TRuptureEnergy out;
    out.Energy = Input(row, "P") * std::numbers::pi * d * d / (4 * (Input(row, "G2_1") - 1));
    out.Mass = 1.9 * Input(row, "V") * (1 - Input(row, "C0") / 100) * out.Energy / TntHeat;
    const double factor = Input(row, "CL02") == 1 ? 1 : 2;
    out.InitialRadius = d / std::sqrt(factor * out.Energy / ambient);
    return out;
}

double TGasPipelineRupture::ScaledDistance(const TRuptureEnergy& energy, double ambientPressure, double distance) const
{
    return distance / std::sqrt(energy.Energy / ambientPressure);
}

QString TPressureVesselRupture::Caption() const
{
    return QStringLiteral("Аналитическая методика для расчета параметров воздушной ударной волны при разрыве емкости под давлением");
}

QStringList TPressureVesselRupture::Columns() const
{
    return {};
}

QStringList TPressureVesselRupture::Check(const TMethodRow& row) const
{
    QStringList own;
    CheckLine(own, Input(row, "P") == 0, QStringLiteral("- не указано давление в емкости до аварии"));
    CheckLine(own, Input(row, "D") == 0, QStringLiteral("- не указан объем емкости"));
    return sharedCheck(row, own);
}

TRuptureEnergy TPressureVesselRupture::EnergyOf(const TMethodRow& row) const
{
    const double volume = Input(row, "D");
    TRuptureEnergy out;
    out.Energy = Input(row, "P") * volume / (Input(row, "G2_1") - 1);
    out.Mass = 1.9 * Input(row, "V") * out.Energy / TntHeat;
    out.InitialRadius = volume / std::sqrt(out.Energy / Input(row, "METEO_PPA"));
    return out;
}

double TPressureVesselRupture::ScaledDistance(const TRuptureEnergy& energy, double, double distance) const
{
    return distance / std::cbrt(energy.Mass);
}

double SphericalWaveOverpressure(double scaled)
{
    if (scaled <= 0.25)
        return 0;
    return 0.084 / scaled + 0.27 / (scaled * scaled) + 0.7 / (scaled * scaled * scaled);
}

double DimensionlessOverpressure(double p1, double r1, double scaled)
{
    if (p1 == 0 || r1 == 0)
        return 0;
    const double r2 = 0.3779 * std::pow(p1, -0.482);
    const double p2 = 5e-7 * p1 * p1 * p1 - 6.15e-4 * p1 * p1 + 0.3072 * p1 - 0.0277;
    constexpr double r3 = 2;
    constexpr double p3 = 0.3635;
    // The power laws through (r1, p1), (r2, p2) and (r3, p3) need positive values and distinct radii.
    if (p2 <= 0 || r2 <= 0 || r1 <= 0 || p1 <= 0 || r2 == r1 || r2 == r3)
        return 0;
    if (r1 <= scaled && scaled < r2) {
        const double b1 = std::log(p2 / p1) / std::log(r2 / r1);
        return p1 / std::pow(r1, b1) * std::pow(scaled, b1);
    }
    if (r2 <= scaled && scaled < r3) {
        const double b2 = std::log(p3 / p2) / std::log(r3 / r2);
        return p2 / std::pow(r2, b2) * std::pow(scaled, b2);
    }
    if (r3 <= scaled && scaled <= 200) {
        const double l = std::log(scaled);
        return -0.0003 * std::pow(l, 5) + 0.0064 * std::pow(l, 4) - 0.055 * std::pow(l, 3) + 0.2445 * l * l - 0.5946 * l + 0.672;
    }
    return 0;
}

TRupturePoint RupturePointAt(const TRuptureKind& kind, const TRuptureEnergy& energy, double ambientPressure, double distance)
{
    TRupturePoint point;
    point.Scaled = kind.ScaledDistance(energy, ambientPressure, distance);
    point.Overpressure = SphericalWaveOverpressure(point.Scaled);
    point.Impulse = 0.4 * std::pow(energy.Mass, 2.0 / 3) / distance;
    point.Duration = 0.0015 * std::pow(energy.Mass, 1.0 / 6) * std::sqrt(distance);
    return point;
}

TRuptureTable RuptureTable(const TRuptureKind& kind, const TMethodRow& row)
{
    const TRuptureEnergy energy = kind.EnergyOf(row);
    const double ambient = Input(row, "METEO_PPA");
    const double limit = Input(row, "T");
    const double step = Input(row, "WIND_DEGREE");
    const int colourStep = static_cast<int>(std::trunc(32513 / (limit / step)));
    int colour = 255;
    TRuptureTable table;
    for (double r = step; r <= limit && energy.Mass != 0; r += step, colour += colourStep) {
        const TRupturePoint point = RupturePointAt(kind, energy, ambient, r);
        table.Isolines << TIsoline{point.Overpressure, r, colour};
        TWaveRow out;
        out.Distance = r;
        out.Values = {{QStringLiteral("VAR8"), point.Overpressure},
                      {QStringLiteral("VAR9"), point.Impulse},
                      {QStringLiteral("VAR3"), point.Duration},
                      {QStringLiteral("VAR4"),
                       DimensionlessOverpressure(1000 * point.Overpressure / ambient, energy.InitialRadius, point.Scaled)}};
        out.Values += DamagePercents(1e6 * point.Overpressure, 1000 * point.Impulse, ambient);
        table.Rows << out;
    }
    return table;
}

double RadiusForOverpressure(const TRuptureKind& kind, const TRuptureEnergy& energy, double ambientPressure,
                             const QList<TWaveRow>& rows, double overpressure)
{
    // lo: the farthest row still at or above the overpressure; hi: the nearest row at or below it.
    double lo = 0, hi = 0;
    bool hiFound = false;
    for (const TWaveRow& row : rows) {
        const double p = row.ValueOf(QStringLiteral("VAR8")).toDouble();
        if (p >= overpressure)
            lo = std::max(lo, row.Distance);
        if (p <= overpressure && (!hiFound || row.Distance < hi)) {
            hi = row.Distance;
            hiFound = true;
        }
    }
    double radius = lo + (hi - lo) / 2;
    for (int steps = 0; hi - lo > 1 && steps < 50; ++steps) {
        radius = lo + (hi - lo) / 2;
        if (SphericalWaveOverpressure(kind.ScaledDistance(energy, ambientPressure, radius)) < overpressure)
            hi = radius;
        else
            lo = radius;
    }
    return radius;
}

QStringList TRuptureMethod::Columns() const
{
    return sharedColumns + kind_->Columns();
}

void TRuptureMethod::RecomputeForRisk(TMethodRow& row) const
{
    const TRuptureEnergy energy = kind_->EnergyOf(row);
    row.Set(QStringLiteral("QE1"), energy.Energy);
    row.Set(QStringLiteral("QE2"), energy.Mass);
    row.Set(QStringLiteral("K1"), energy.InitialRadius);
}

TNodeHarm TRuptureMethod::HarmAt(const TMethodRow& row, double metres, double) const
{
    if (metres <= 0)
        return {};
    const TRuptureEnergy energy = kind_->EnergyOf(row);
    const TRupturePoint point = RupturePointAt(*kind_, energy, Input(row, "METEO_PPA"), metres);
    if (point.Overpressure <= 0 || point.Impulse <= 0)
        return {0, 0, point.Overpressure};
    const double probit = WallDamageProbit(1e6 * point.Overpressure, 1000 * point.Impulse);
    return {ProbitToPercent(1, probit) / 100, probit, point.Overpressure};
}

QList<TDescriptorLine> TRuptureMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Удельная внутренняя энергия сжатого газа"), QStringLiteral("кДж/м"), 255, Input(row, "QE1"), 2},
            {2, QStringLiteral("Масса тротилового эквивалента"), QStringLiteral("кг"), 255, Input(row, "QE2"), 2}};
}

int RunRuptureRiskField(std::unique_ptr<TRuptureKind> kind, int methodCode, const QString& accidentId,
                        const QString& objectId, double frequency, QString* checkMessage)
{
    TRiskRunOptions options;
    options.MethodCode = methodCode;
    options.SourceNode = TSourceNode::Write;
    return RunRiskField(TRuptureMethod(std::move(kind)), accidentId, objectId, frequency, checkMessage, options);
}

}   // namespace heldra

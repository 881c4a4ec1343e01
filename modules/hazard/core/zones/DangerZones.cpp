/*
 * Computes the zone sizes of a method row and applies them to the risk grid. CalculateDangerZones
 * chooses the gas or vapour formulas by CL01, and these write their results back into the same
 * row. TDangerZonesMethod binds this to one kind, while CalcDangerZonesRiskField loads the row,
 * checks it, recomputes, saves and walks the grid. The check has to come before the calculation,
 * because the formulas divide by the inputs it tests for zero.
 */
#include "modules/hazard/core/zones/DangerZones.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

#include <cmath>

namespace heldra {

namespace {

// Column names of the row: the inputs from here to Height, then the results from Radius on.
const QString Mass = QStringLiteral("G1_1");
const QString Density = QStringLiteral("G1_2");
const QString LowerLimit = QStringLiteral("G2_1");
const QString VapourPressure = QStringLiteral("G2_2");
const QString Duration = QStringLiteral("G1");
const QString Height = QStringLiteral("H");
const QString Radius = QStringLiteral("QE1");
const QString ZoneHeight = QStringLiteral("QE2");
const QString FlashRadius = QStringLiteral("Q0");
const QString CylinderHeight = QStringLiteral("K8");

// Coefficients are chosen by the base kind, while loading and inserting rows use the full kind, so
// the two must not be mixed up.
int BaseKind(int kind)
{
    return kind > 1000 ? kind - 1000 : kind;
}

// a^b as exp(b ln a): the method's exponents are not roots; a base of 0 or less gives 0.
double Power(double a, double b)
{
    // A mass of 0 therefore gives a zone of 0 instead of a logarithm of zero.
    return a > 0 ? std::exp(b * std::log(a)) : 0;
}

// Kinds that compute vapours with the gas coefficients and read neither P_н nor T.
bool UsesGasFormulaForVapours(int base)
{
    return base == 79 || base == 105 || base == 217;
}

void CalculateGas(TMethodRow& row, int base, const QDate& accidentDate)
{
    // Needs a non-zero limit and density. With a mass of 100, a limit of 5 and a density of 2, x
    // is 10.
    const double x = row.Value(Mass) / (row.Value(LowerLimit) * row.Value(Density));
    switch (base) {
    case 26:
        row.Set(Radius, Kind26GasCoefficient(accidentDate) * Power(x, 0.333));
        row.Set(ZoneHeight, 0);
        break;
    case 27: {
        row.Set(Radius, 14.6 * Power(x, 0.33));
        row.Set(ZoneHeight, 0.33 * Power(x, 0.33));
        const double r = row.Value(Radius);
        const double h = row.Value(Height);
        row.Set(FlashRadius, r);
        // With r = 10 a source at h = 4 gives 20, and one at h = 15 gives 25. Both forms give 2r
        // at r = h, so the height does not jump there.
        row.Set(CylinderHeight, r >= h ? 2 * r : r + h);
        break;
    }
    // For x = 10 the power is about 2.138, which gives a radius of 16.68, a height of 0.56 and a
    // flash-fire radius of 20.01.
    case 8: case 11: case 79: case 105: case 217:
        row.Set(Radius, 7.8 * Power(x, 0.33));
        row.Set(ZoneHeight, 0.26 * Power(x, 0.33));
        row.Set(FlashRadius, 1.2 * row.Value(Radius));
        break;
    default:
        break;
    }
}

void CalculateVapour(TMethodRow& row, int base)
{
    if (UsesGasFormulaForVapours(base)) {
        // The empty date has no effect, since CalculateGas uses it for kind 26 alone and that kind
        // does not get here.
        CalculateGas(row, base, {});
        return;
    }
    const double m = row.Value(Mass);
    const double rho = row.Value(Density);
    const double c = row.Value(LowerLimit);
    const double p = row.Value(VapourPressure);
    // Seconds to hours: 900 becomes 0.25, whose root is 0.5. A duration of 0 passes CheckAllParam
    // and makes the radius and height 0.
    const double k = row.Value(Duration) / 3600;
    switch (base) {
    case 26:
        row.Set(Radius, 3.1501 * std::sqrt(k) * Power(p / c, 0.813) * Power(m / (p * rho), 0.333));
        row.Set(ZoneHeight, 0);
        break;
    case 8: case 11: case 27: {
        const double f = Power(k, 0.5) * Power(p / c, 0.8) * Power(m / (p * rho), 0.33);
        row.Set(Radius, 3.2 * f);
        row.Set(ZoneHeight, 0.12 * f);
        if (base == 27) {
            const double z = row.Value(ZoneHeight);
            const double h = row.Value(Height);
            row.Set(FlashRadius, row.Value(Radius));
            row.Set(CylinderHeight, z >= h ? z : z + h);
        } else {
            row.Set(FlashRadius, 1.2 * row.Value(Radius));
        }
        break;
    }
    default:
        break;
    }
}

}   // namespace

bool DangerZoneDrawsSecondCircle(int kind)
{
    const int base = BaseKind(kind);
    return base == 11 || base == 27;
}

double Kind26GasCoefficient(const QDate& accidentDate)
{
    // The validity test is needed because an invalid QDate sorts before real dates and would
    // otherwise select 14.5632. An accident without a date gets 7.8.
    return accidentDate.isValid() && accidentDate < QDate(2011, 2, 1) ? 14.5632 : 7.8;
}

void CalculateDangerZones(TMethodRow& row, int kind, const QDate& accidentDate)
{
    switch (static_cast<int>(row.Value(QStringLiteral("CL01")))) {
    case CombustibleGas:
        CalculateGas(row, BaseKind(kind), accidentDate);
        break;
    case LiquidVapour:
        CalculateVapour(row, BaseKind(kind));
        break;
    default:
        break;
    }
}

// This list is what LoadMethodRow is asked for, so a column newly used by the formulas has to be
// added here.
QStringList TDangerZonesMethod::Columns() const
{
    return {QStringLiteral("CL01"), Mass, Density, LowerLimit, VapourPressure, Duration, Height,
            Radius, ZoneHeight, FlashRadius, CylinderHeight};
}

// Tests the divisors of the formulas, not mass, duration or height, which may be 0. An unset
// substance type also returns an empty list, and the calculation then leaves the row unchanged.
QStringList TDangerZonesMethod::CheckAllParam(const TMethodRow& row) const
{
    QStringList lines;
    switch (static_cast<int>(row.Value(QStringLiteral("CL01")))) {
    case CombustibleGas:
        if (row.Value(Density) == 0)
            lines << QStringLiteral("- плотность горючего газа при расчетной температуре и атмосферном давлении");
        if (row.Value(LowerLimit) == 0)
            lines << QStringLiteral("- нижний концентрационный предел распространения пламени горючего газа");
        break;
    case LiquidVapour:
        if (row.Value(Density) == 0)
            lines << QStringLiteral("- плотность паров ЛВЖ при расчетной температуре");
        if (row.Value(LowerLimit) == 0)
            lines << QStringLiteral("- нижний концентрационный предел распространения пламени паров");
        // Pressure is required just where the formula divides by it; kind 1079 reduces to 79 and
        // skips the test.
        if (row.Value(VapourPressure) == 0 && !UsesGasFormulaForVapours(BaseKind(Kind)))
            lines << QStringLiteral("- давление насыщенных паров при расчетной температуре");
        break;
    default:
        break;
    }
    return lines;
}

void TDangerZonesMethod::RecomputeForRisk(TMethodRow& row) const
{
    CalculateDangerZones(row, Kind, AccidentDate(row.AccidentId));
}

TNodeHarm TDangerZonesMethod::HarmAt(const TMethodRow& row, double metres, double) const
{
    return TNodeHarm{metres <= row.Value(FlashRadius) ? 1.0 : 0.0, 0, 0};
}

QList<TDescriptorLine> TDangerZonesMethod::Descriptors(const TMethodRow& row) const
{
    QList<TDescriptorLine> lines{
        {1,
         QStringLiteral("Радиус зоны, ограничивающей область концентраций, превышающих нижний концентрационный "
                        "предел распространения пламени"),
         QStringLiteral("м."), 255, row.Value(Radius), 2},
        {2,
         QStringLiteral("Высота зоны, ограничивающей область концентраций, превышающих нижний концентрационный "
                        "предел распространения пламени"),
         QStringLiteral("м."), 255, row.Value(ZoneHeight), 2}};
    if (BaseKind(Kind) == 11)
        lines.append({3, QStringLiteral("Радиус воздействия продуктов сгорания паровоздушного облака в случае пожара-вспышки"),
                      QStringLiteral("м."), 255, row.Value(FlashRadius), 2});
    return lines;
}

QString DangerZoneCheckText(const QStringList& lines)
{
    return QStringLiteral("Необходимо указать:\r\n") + lines.join(QStringLiteral("\r\n"));
}

QDate AccidentDate(const QString& accidentId)
{
    const auto rows = DM->GetRows(QStringLiteral("select FDATE from HELDRA_FAILURE where ID=?"), {accidentId});
    // No such accident yields an invalid date, which Kind26GasCoefficient accepts.
    return rows.empty() ? QDate() : rows.front().value(0).toDate();
}

int CalcDangerZonesRiskField(const QString& accidentId, const QString& objectId, QString* checkMessage)
{
    bool number = false;
    const int kind = DM->GetSqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID=?"), {accidentId})
                         .trimmed()
                         .toInt(&number);
    // Stops before a row could be inserted for an accident whose kind is unknown.
    if (!number)
        return 0;
    const TDangerZonesMethod method(kind);
    std::optional<TMethodRow> found = LoadMethodRow(accidentId, kind, method.Columns());
    // The new row gets gas as its type and is saved before the second load, which reads it back
    // with the full column list.
    if (!found) {
        TMethodRow inserted = InsertMethodRow(accidentId, kind);
        inserted.Set(QStringLiteral("CL01"), CombustibleGas);
        SaveMethodRow(inserted);
        found = LoadMethodRow(accidentId, kind, method.Columns());
    }
    TMethodRow& row = *found;
    const QStringList failed = method.CheckAllParam(row);
    // After a failed check the stored Q0 still decides whether the grid is walked, so a return of
    // 1 does not mean that the inputs passed; checkMessage tells that.
    if (failed.isEmpty()) {
        method.RecomputeForRisk(row);
        SaveMethodRow(row);
    } else if (checkMessage) {
        *checkMessage = DangerZoneCheckText(failed);
    }
    if (row.Value(FlashRadius) == 0)
        return 0;
    // The frequency is passed as 0 because HarmAt ignores it.
    WalkRiskGrid(accidentId, objectId, [&](double metres) { return method.HarmAt(row, metres, 0); });
    return 1;
}

}   // namespace heldra

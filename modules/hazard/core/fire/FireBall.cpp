/*
 * Computes a fireball's size and the heat it throws on a person or a vessel. FireBallSize and
 * FireBallFluxAt hold the physics as plain functions of numbers, and the class feeds them from the
 * columns of a method row. Calculate and RecomputeForRisk derive the diameter and centre height
 * from the mass and store them in S1 and S2. Table, HarmAt and Descriptors read those stored
 * values and do not go back to the mass, so one of the two must run after the mass changes.
 * WriteTable saves what Table builds.
 */
#include "modules/hazard/core/fire/FireBall.h"

#include "modules/hazard/core/HeldraRoutines.h"

#include <cmath>

namespace heldra {

namespace {

const QString S1 = QStringLiteral("S1");
const QString S2 = QStringLiteral("S2");

// 2.56·ln(q^1.33·t) − 12.8; 0 without an exposure or a flux.
double PersonProbit(double exposure, double q)
{
    // The logarithm has no finite value at zero, so both factors are tested before the probit is
    // taken.
    return exposure != 0 && q > 0 ? HeatExposureProbit(exposure, q) : 0;
}

}   // namespace

bool IsNewerFireBallCode(int methodCode)
{
    // Project codes lie 1000 above their base code, so 1216 is tested as 216 and both share one
    // set of formulas.
    const int base = methodCode > 1000 ? methodCode - 1000 : methodCode;
    return base == 76 || base == 216;
}

TFireBallSize FireBallSize(int methodCode, double mass)
{
    // For 1000 kg the newer codes give about 61.2 m and 5.1 s, the classic ones about 51.0 m and
    // 7.5 s. A zero mass gives exactly 0 for both values, which the later tests against 0 rely on.
    if (IsNewerFireBallCode(methodCode))
        return {6.48 * std::pow(mass, 0.325), 0.852 * std::pow(mass, 0.26)};
    return {5.33 * std::pow(mass, 0.327), 0.92 * std::pow(mass, 0.303)};
}

TFireBallFlux FireBallFluxAt(int methodCode, double diameter, double height, double emissivePower, double r)
{
    TFireBallFlux flux;
    // The path through the air runs from the ball's surface, hence the slant distance to the
    // centre less the radius. With Ds = 60, H = 30 and r = 40 it is 50 − 30 = 20 m and τ is about
    // 0.986. The rounded base 2.7182 is part of the result; std::exp would shift the figures
    // slightly.
    flux.Tau = std::pow(2.7182, -0.0007 * (std::sqrt(r * r + height * height) - diameter / 2));
    if (IsNewerFireBallCode(methodCode)) {
        // Zero only when both the height and the distance are 0. For Ds = 60, H = 30 and r = 40
        // the factor is 3600 / 10000 = 0.36.
        const double denominator = 4 * (height * height + r * r);
        flux.Fq = denominator != 0 ? diameter * diameter / denominator : 0;
    } else if (diameter != 0) {
        // The same ball under a classic code has a = 1 and b of about 6.94, so the factor is about
        // 0.144. A zero diameter skips this branch and leaves Fq, and with it the flux, at 0.
        const double a = height / diameter + 0.5;
        const double b = 4 * std::pow((r / diameter) * (r / diameter) + a * a, 1.5);
        flux.Fq = b != 0 ? a / b : 0;
    }
    flux.Q = emissivePower * flux.Fq * flux.Tau;
    return flux;
}

QStringList TFireBallMethod::Columns() const
{
    return {QStringLiteral("K3"),   QStringLiteral("V"),         QStringLiteral("X"),  QStringLiteral("S2"),
            QStringLiteral("GMIN"), QStringLiteral("CP"),        QStringLiteral("K10"), QStringLiteral("WIND_TEMP"),
            QStringLiteral("T"),    QStringLiteral("WIND_DEGREE"), QStringLiteral("S1"), QStringLiteral("K4"),
            QStringLiteral("K1"),   QStringLiteral("K8"),        QStringLiteral("QE1"), QStringLiteral("TOX"),
            QStringLiteral("G1"),   QStringLiteral("G2"),        QStringLiteral("MAP_STEP"), QStringLiteral("LEFT_"),
            QStringLiteral("TOP_")};
}

QStringList TFireBallMethod::CheckAllParam(const TMethodRow& row) const
{
    // The list names what is still missing and is empty when nothing is. A classic code passes
    // even with a zero height.
    if (IsNewerFireBallCode(row.MethodCode) && row.Value(S2) == 0)
        return {QStringLiteral("- высота центра огненного шара")};
    return {};
}

void TFireBallMethod::CalculateDiameter(TMethodRow& row) const
{
    // S2 and K4 are left as they were, so the height follows the new diameter only after Calculate
    // or RecomputeForRisk.
    row.Set(S1, FireBallSize(row.MethodCode, row.Value(QStringLiteral("K3"))).Diameter);
}

bool TFireBallMethod::Calculate(TMethodRow& row) const
{
    const TFireBallSize size = FireBallSize(row.MethodCode, row.Value(QStringLiteral("K3")));
    row.Set(S1, size.Diameter);
    row.Set(QStringLiteral("K4"), size.Lifetime);
    // The centre stands at half the diameter whatever height was typed.
    row.Set(S2, size.Diameter / 2);
    // Reached with a zero mass. S1, K4 and S2 have been overwritten with 0 by now, while the
    // result columns below are not touched.
    if (size.Diameter == 0)
        return false;
    const TFireBallFlux flux = FireBallFluxAt(row.MethodCode, size.Diameter, size.Diameter / 2,
                                              row.Value(QStringLiteral("V")), row.Value(QStringLiteral("X")));
    row.Set(QStringLiteral("K1"), flux.Tau);
    row.Set(QStringLiteral("K8"), flux.Fq);
    row.Set(QStringLiteral("QE1"), flux.Q);
    const double probit = PersonProbit(row.Value(QStringLiteral("GMIN")), flux.Q);
    row.Set(QStringLiteral("TOX"), probit);
    const double percent = ProbitToPercent(1, probit);
    row.Set(QStringLiteral("G1"), percent);
    // The percentage becomes a share before it is weighted by the scenario frequency: 40 % at
    // 0.0001 a year gives 0.00004.
    row.Set(QStringLiteral("G2"), percent / 100 * row.Value(QStringLiteral("CP")));
    return true;
}

TFireBallTableOutcome TFireBallMethod::Table(const TMethodRow& row, TEquipmentKind equipment,
                                             std::vector<TFireBallTableRow>& rows, QString* refusal) const
{
    rows.clear();
    const double diameter = row.Value(S1);
    const double start = row.Value(QStringLiteral("WIND_TEMP"));
    const double end = row.Value(QStringLiteral("T"));
    const double step = row.Value(QStringLiteral("WIND_DEGREE"));
    // Uses the stored S1, not the mass. With a diameter of 60 a start of 25 is refused, while a
    // start of exactly 30 passes.
    if (diameter / 2 > start)
        return TFireBallTableOutcome::StartTooNear;
    // An end equal to the start leaves no colour step, and a negative step never reaches a farther end.
    const bool sameEnds = end == start && step != 0 && end != 0;
    // Equal ends are refused only when the step and the end are filled in; with either at 0 the
    // call goes on and ends as an empty table.
    if (sameEnds || (step < 0 && end > start)) {
        if (refusal)
            *refusal = sameEnds ? QStringLiteral("Конечное расстояние должно быть больше начального.") : NegativeStepText;
        return TFireBallTableOutcome::RangeRefused;
    }
    const double ef = row.Value(QStringLiteral("V"));
    const double height = row.Value(S2);
    // Past this test the step is positive and the end lies beyond the start, which the loop needs
    // in order to finish: a zero step would keep r at the start for ever. These inputs still count
    // as Built, so WriteTable clears the old table for them.
    if (step == 0 || end == 0 || ef == 0 || diameter == 0 || height == 0 || end < start)
        return TFireBallTableOutcome::Built;
    const double exposure = row.Value(QStringLiteral("GMIN"));
    const double volume = row.Value(QStringLiteral("K10"));
    const int increment = ColourIncrement((end - start) / step);
    int colour = TableRed;
    for (int i = 0;; ++i) {
        // Each distance is computed from the index instead of being added up, so rounding errors
        // do not pile up over a long table. The end gets a row only if a step lands on it: 30 to
        // 100 by 20 gives 30, 50, 70 and 90.
        const double r = start + i * step;
        if (r > end)
            break;
        const TFireBallFlux flux = FireBallFluxAt(row.MethodCode, diameter, height, ef, r);
        TFireBallTableRow line;
        line.R = r;
        line.Tau = flux.Tau;
        line.Q = flux.Q;
        line.Probit = PersonProbit(exposure, flux.Q);
        line.Percent = ProbitToPercent(1, line.Probit);
        // The two equipment values are filled together or not at all; WriteTable tests the first
        // and then reads both.
        if (volume != 0 && flux.Q > 0) {
            line.EquipmentProbit = EquipmentFailureProbit(equipment, flux.Q, volume);
            line.EquipmentPercent = ProbitToPercent(1, *line.EquipmentProbit);
        }
        // Rows within one step of the fire are red and rows within one step of the end are green,
        // red winning if both hold. From 30 to 90 by 20, the rows at 70 and 90 are both green. The
        // running colour advances on these rows too.
        line.Colour = r <= step ? TableRed : end - r <= step ? TableGreen : colour;
        rows.push_back(line);
        colour = NextColour(colour, increment);
    }
    return TFireBallTableOutcome::Built;
}

TFireBallTableOutcome TFireBallMethod::WriteTable(const TMethodRow& row, TEquipmentKind equipment, QString* refusal) const
{
    std::vector<TFireBallTableRow> rows;
    const TFireBallTableOutcome outcome = Table(row, equipment, rows, refusal);
    if (outcome != TFireBallTableOutcome::Built)
        return outcome;
    // The old rows go only after the new table has been built, so a refused range leaves them in
    // place.
    DeleteAddonsRows(row.Id);
    for (const TFireBallTableRow& line : rows) {
        TAddonsValues values{{QStringLiteral("VAR1"), line.R},       {QStringLiteral("VAR2"), line.Colour},
                             {QStringLiteral("VAR4"), line.Tau},     {QStringLiteral("VAR5"), line.Q},
                             {QStringLiteral("VAR8"), line.Probit},  {QStringLiteral("VAR3"), line.Percent}};
        // Without an equipment result the two columns are left out of the insert instead of being
        // written as 0.
        if (line.EquipmentProbit) {
            values.append({QStringLiteral("VAR13"), *line.EquipmentProbit});
            values.append({QStringLiteral("VAR14"), *line.EquipmentPercent});
        }
        InsertAddonsRow(row.Id, values);
    }
    return outcome;
}

void TFireBallMethod::RecomputeForRisk(TMethodRow& row) const
{
    // Refreshes just the geometry that HarmAt reads from the row, so it has to run before the
    // nodes are evaluated. A typed centre height is replaced by half the diameter.
    const TFireBallSize size = FireBallSize(row.MethodCode, row.Value(QStringLiteral("K3")));
    row.Set(S1, size.Diameter);
    row.Set(QStringLiteral("K4"), size.Lifetime);
    row.Set(S2, size.Diameter / 2);
}

TNodeHarm TFireBallMethod::HarmAt(const TMethodRow& row, double metres, double frequency) const
{
    TNodeHarm harm;
    // The diameter and height come from the row as stored, and the distance is the node's own, not
    // column X.
    harm.Value = FireBallFluxAt(row.MethodCode, row.Value(S1), row.Value(S2), row.Value(QStringLiteral("V")), metres).Q;
    harm.Probit = PersonProbit(row.Value(QStringLiteral("GMIN")), harm.Value);
    harm.Q = ProbitToPercent(1, harm.Probit) / 100 * frequency;
    return harm;
}

QList<TDescriptorLine> TFireBallMethod::Descriptors(const TMethodRow& row) const
{
    QList<TDescriptorLine> lines{
        {1, QStringLiteral("Интенсивность теплового излучения для огненного шара:"), QStringLiteral("кВт/м2"), 255,
         row.Value(QStringLiteral("QE1"))},
        {2, QStringLiteral("Эффективный диаметр огненного шара"), QStringLiteral("м."), 255, row.Value(S1)}};
    // Only this code and its project code report the probability and the risk. The values are
    // those stored by the last Calculate; nothing is recomputed here.
    if (row.MethodCode == 25 || row.MethodCode == 1025) {
        lines.append({3, QStringLiteral("Условная вероятность поражения человека на расстоянии 30 м."), QStringLiteral("%"), 255,
                      row.Value(QStringLiteral("G1"))});
        lines.append({4, QStringLiteral("Пожарный риск"), QStringLiteral("1/год"), 255, row.Value(QStringLiteral("G2"))});
    }
    return lines;
}

}   // namespace heldra

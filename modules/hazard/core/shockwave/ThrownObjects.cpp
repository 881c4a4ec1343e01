/*
 * Works out how fast and how far a fragment thrown by an explosion flies. The method row carries
 * all the state: each step reads its inputs from named columns and writes its results back for the
 * next step to read. CL02 picks one of two speed methods, which read a reduced speed K4 from
 * nomogram curves and turn it into the speed QE2. The range step then takes QE2 with the lift and
 * drag of the fragment and stores the range GN, so it has to run after the speed step. The checks
 * refuse the zero divisors that these formulas would meet.
 */
#include "modules/hazard/core/shockwave/ThrownObjects.h"

#include "modules/hazard/core/shockwave/WaveTable.h"

#include <cmath>

namespace heldra {

namespace {

constexpr double Gravity = 9.81;
// The window colour of the description lines (white).
constexpr int WindowColour = 0xFFFFFF;

double dragArea(const TMethodRow& row)
{
    return Input(row, "XI") * Input(row, "Z1") + Input(row, "XJ") * Input(row, "Z2");
}

// Turns the reduced speed K4 into the speed QE2. K4, and K1 for method 1, must already be in the
// row. Any other CL02 leaves QE2 as it was.
void storeSpeed(TMethodRow& row)
{
    if (Input(row, "CL02") == 1) {
        row.Set(QStringLiteral("QE2"), Input(row, "K4") * Input(row, "K1"));
    } else if (Input(row, "CL02") == 2) {
        const double span = Input(row, "KATM") * Input(row, "H") + Input(row, "X");
        row.Set(QStringLiteral("QE2"), Input(row, "K4") * Input(row, "METEO_PPA") * 1000 * Input(row, "S1") * span /
                                           (Input(row, "K5") * Input(row, "M")));
    }
}

}   // namespace

QString NomogramCurveName(int number)
{
    // Curve 1 is GRAPH_11 on figures 7.1, 7.3 and 7.6 alike, so the figure label passed to the
    // reader is what tells the curves apart.
    return QStringLiteral("GRAPH_1") + QString::number(number);
}

int FragmentSpeedCurve(int shape, int plannedFragments)
{
    // Up to 2 fragments give column 0, 3 to 10 column 1, more column 2. Shape 1 with 10 fragments
    // is therefore curve 5, and shape 2 with 10 is curve 2.
    const int column = plannedFragments <= 2 ? 0 : plannedFragments <= 10 ? 1 : 2;
    if (shape == 1)
        return 4 + column;
    if (shape == 2)
        return 1 + column;
    // Any other shape falls back to curve 1 whatever the number of fragments.
    return 1;
}

int RangeCurve(double liftToDrag)
{
    // The curve is 1 plus the number of bounds reached, a bound itself counting as reached: 0.4
    // gives curve 1, 3 gives curve 4, and 100 or more gives curve 9. The bounds must stay in step
    // with the curve numbers of the figure.
    static const double bounds[] = {0.5, 1, 3, 5, 10, 30, 50, 100};
    int curve = 1;
    for (const double bound : bounds)
        if (liftToDrag >= bound)
            ++curve;
    return curve;
}

std::optional<double> SecondaryReducedSpeed(double reducedImpulse, double pressure, const TNomogramReader& read)
{
    double nearest = 1000000;
    std::optional<double> speed;
    for (int n = 1; n <= 10; ++n) {
        const double y = read(NomogramCurveName(n), reducedImpulse, QStringLiteral("рис.7.3"));
        // A reading of 0 means the curve has none at this abscissa, so it must not compete as the
        // nearest. The strict comparison keeps the lower curve number on a tie.
        if (y > 0.0001 && std::abs(pressure - y) < nearest) {
            nearest = std::abs(pressure - y);
            // With P̄ = 2 and ordinates 1.5 on curve 3 and 2.4 on curve 4, curve 4 is nearer and
            // gives 2.4 / 2 · 0.05 = 0.06.
            speed = y / pressure * SecondaryCurveSpeeds[n - 1];
        }
    }
    return speed;
}

QStringList ThrownObjectsCheck(const TMethodRow& row)
{
    QStringList lines;
    const double method = Input(row, "CL02");
    if (method == 1) {
        // Written as !(x > 0), the test refuses negative and not-a-number values as well as zero.
        CheckLine(lines, !(Input(row, "K2") > 0), QStringLiteral("- молекулярная масса горючего должна быть отлична от нуля"));
        CheckLine(lines, !(Input(row, "M") > 0), QStringLiteral("- масса оболочки должна быть отлична от нуля"));
        CheckLine(lines, !(Input(row, "K8") > 0), QStringLiteral("- плотность потока должна быть отлична от нуля"));
        // a1 = 91.18·√(γ1·To/μ1) divides the reduced pressure.
        CheckLine(lines, Input(row, "K2") > 0 && !(Input(row, "K3") * Input(row, "T") > 0),
                  QStringLiteral("- скорость звука в газе не определена: показатель адиабаты и температура газа должны быть больше "
                                 "нуля"));
    } else if (method == 2) {
        CheckLine(lines, Input(row, "P") == 0, QStringLiteral("- амплитуда падающей на тело ВУВ должна быть отлична от нуля"));
        CheckLine(lines, !(Input(row, "METEO_PPA") > 0), QStringLiteral("- атмосферное давление должно быть отлично от нуля"));
        CheckLine(lines, !(Input(row, "M") > 0), QStringLiteral("- масса осколка должна быть отлична от нуля"));
        CheckLine(lines, !(Input(row, "K5") > 0), QStringLiteral("- скорость звука в воздухе должна быть отлична от нуля"));
        CheckLine(lines, !(Input(row, "K8") > 0), QStringLiteral("- плотность потока должна быть отлична от нуля"));
    }
    // The range divides by the drag area CD1·A1 + CD2·A2.
    CheckLine(lines, dragArea(row) == 0,
              QStringLiteral("- площадь сопротивления осколка (CD1·A1 + CD2·A2) должна быть отлична от нуля"));
    return lines;
}

void ComputeFragmentSpeed(TMethodRow& row, bool full, const TNomogramReader& read)
{
    const double method = Input(row, "CL02");
    if (full && method == 1) {
        // For example, K3 = 1.4, T = 288 and K2 = 29 give a1 of about 340.
        const double a1 = 91.18 * std::sqrt(Input(row, "K3") * Input(row, "T") / Input(row, "K2"));
        row.Set(QStringLiteral("K1"), a1);
        // The excess pressure is multiplied by 1000 to go from kPa to Pa. An excess of 1000 with V
        // = 1, M = 100 and a1 = 340 gives about 0.087.
        const double pressure = (Input(row, "P") - Input(row, "METEO_PPA")) * 1000 * Input(row, "V") / (Input(row, "M") * a1 * a1);
        row.Set(QStringLiteral("QE1"), pressure);
        const int curve = FragmentSpeedCurve(static_cast<int>(Input(row, "CL01")), static_cast<int>(Input(row, "KATM")));
        row.Set(QStringLiteral("K4"), read(NomogramCurveName(curve), pressure, QStringLiteral("рис.7.1")));
    } else if (full && method == 2) {
        const double pressure = Input(row, "P") / Input(row, "METEO_PPA");
        row.Set(QStringLiteral("G1_2"), pressure);
        // KATM is a factor of H here, whereas method 1 reads the same column as the planned number
        // of fragments. When f is 0 the division is skipped and G1_1 keeps its present value.
        const double f = (Input(row, "KATM") * Input(row, "H") + Input(row, "X")) * Input(row, "P");
        if (f != 0)
            row.Set(QStringLiteral("G1_1"), Input(row, "K2") * Input(row, "K3") * Input(row, "K5") / f);
        if (const auto speed = SecondaryReducedSpeed(Input(row, "G1_1"), pressure, read))
            row.Set(QStringLiteral("K4"), *speed);
    }
    // Runs last because it reads back the K1 and K4 stored above. With full off it is the only
    // step, so QE2 follows the K4 already in the row.
    storeSpeed(row);
}

void ComputeFragmentRange(TMethodRow& row, const TNomogramReader& read)
{
    const double area = dragArea(row);
    if (area != 0)
        row.Set(QStringLiteral("K7"), (Input(row, "ZI") * Input(row, "Z1") + Input(row, "ZJ") * Input(row, "Z2")) / area);
    // The range uses the mass in column N, not the M of the speed step.
    const double mass = Input(row, "N");
    const double speed = Input(row, "QE2");
    // With K8 = 1.2, area 0.1, speed 100 and mass 5 this is 1200 / 49.05, about 24.5. A
    // dimensionless range K10 of 3 would then give GN = 3 · 5 / (0.1 · 1.2) = 125.
    row.Set(QStringLiteral("K9"), mass != 0 ? Input(row, "K8") * area * speed * speed / (mass * Gravity) : 0);
    if (Input(row, "K9") >= 0.01)
        row.Set(QStringLiteral("K10"), read(NomogramCurveName(RangeCurve(Input(row, "K7"))), Input(row, "K9"), QStringLiteral("рис.7.6")));
    const double density = Input(row, "K8");
    row.Set(QStringLiteral("GN"), density != 0 && area != 0 ? Input(row, "K10") * mass / (area * density) : 0);
}

// The two methods share columns with different meanings: K2 is the molecular mass in method 1 but
// a factor of the reduced impulse in method 2. Values left over from one would be taken as inputs
// of the other. METEO_PPA returns to 101 rather than 0 because method 2 divides by it.
void ClearSpeedInputs(TMethodRow& row)
{
    row.Set(QStringLiteral("KATM"), 0);
    row.Set(QStringLiteral("METEO_PPA"), 101);
    for (const char* column : {"V", "T", "P", "M", "K1", "K2", "K3", "K4", "K5", "QE2", "H", "X", "S1", "G1_1", "G1_2", "QE1"})
        row.Set(QLatin1String(column), 0);
}

QStringList TThrownObjectsMethod::Columns() const
{
    QStringList columns;
    for (const char* column : {"CL01", "CL02", "METEO_PPA", "P", "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "K10", "V",
                               "M", "T", "KATM", "QE1", "QE2", "H", "X", "S1", "G1_1", "G1_2", "Z1", "Z2", "ZI", "XI", "ZJ", "XJ",
                               "N", "GN"})
        columns << QLatin1String(column);
    return columns;
}

QList<TDescriptorLine> TThrownObjectsMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Скорость разлета осколков V:"), QStringLiteral("м/c."), WindowColour, Input(row, "QE2"), 2},
            {2, QStringLiteral("Радиус разлета осколков R:"), QStringLiteral("м."), WindowColour, Input(row, "GN"), 2}};
}

}   // namespace heldra

#pragma once
// The heat radiation of a pool fire over its method row: the effective diameter of the spill, the
// dimensionless wind speed and the tilt of the flame, the flame's height (upright codes) or length
// (wind codes), the view factor, flux, probit and probabilities at one distance, the distance table
// with and without wind and for equipment, and the distances of twelve reference fluxes. The
// pool-fire map window and the headless risk run share it.
//
// Codes 9, 22, 23, 28 (and +1000) model an upright cylinder without wind; 72 and 220 (and +1000)
// a flame tilted by the wind. Columns: TG area F, S1 diameter d, ANGLE_DELTA burning rate m',
// D air density, HISP vapour density, WIND_SPEED wind w0, TVE u*, C0 tilt θ, S2 flame height or
// length, V Ef, X distance, K1 τ, K2..K8 h/a, S/b, A, B, Fv, Fh, Fq, TME/TVO/TMO/Q0 C, D, E, F,
// QE1 q, GMIN exposure, TOX probit, G1 Qd (%), G2 fire risk, CP frequency, G person's speed,
// K10 equipment volume, WIND_TEMP/Z2/WIND_DEGREE the table's start, end and step.
// The table (HELDRA_ADDONS): VAR1 r, VAR2 colour, VAR3/VAR12 Qd with/without wind, VAR4 τ,
// VAR5/VAR10 q with/without wind, VAR8/VAR9 probits with/without wind, VAR13/VAR14 the equipment's
// probit and probability. The levels (HELDRA_ANIMATION): G level, SF distance, FTIME index, SCOLOR.

#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/kernels/FlameRadiation.h"
#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <QList>
#include <QStringList>
#include <array>
#include <vector>

namespace heldra {

bool IsPoolWindCode(int methodCode);
// 9, 28, 72, 220 and +1000: the codes with reference levels.
bool HasPoolLevels(int methodCode);

// d = √(4F/π).
double PoolDiameter(double area);
struct TPoolWind
{
    double UStar = 0;
    double ThetaDeg = 0;
    bool Suspicious = false;   // u* beyond 10⁷, taken as 0
};
// u* = w0 / (m'·g·d/ρv)^(1/3) (0 when that base is 0 or not finite, 1 when negative or undefined) and
// θ = arccos(1/√u*) for u* ≥ 1.
TPoolWind PoolWind(double burningRate, double diameter, double vapourDensity, double windSpeed);
// H = 42·d·(m'/(ρa·√(g·d)))^0.61; 0 when ρa·√(g·d) is 0.
double StillFlameHeight(double diameter, double burningRate, double airDensity);
// L = 55·d·(m'/(ρa·√(g·d)))^0.67·u*^0.21 for u* ≥ 1, else the still flame's height.
double WindFlameLength(double diameter, double burningRate, double airDensity, double uStar);

// The twelve reference fluxes (kW/m²) in index order.
inline constexpr std::array<double, 12> PoolLevels{1.4, 4.2, 7.0, 10.5, 12.9, 17.0, 25.0, 100.0, 6.5, 12.5, 9.0, 15.0};
// The colours of the legend panels DP0, DP10 ... DP100 (colour values, red in the low byte).
struct TPoolLegendColours
{
    std::array<int, 11> DP{32768, 517279, 3471544, 8316877, 8447712, 65535, 7786991, 4227327, 13421823, 9079551, 255};
};
// The name of the level G for the codes with levels; empty otherwise or for no level within 0.1.
QString PoolLevelName(double level, int methodCode);

struct TPoolTableRow
{
    double R = 0;
    int Colour = 0;
    double Tau = 0;
    double Q = 0, QStill = 0;
    double Probit = 0, ProbitStill = 0;
    double Percent = 0, PercentStill = 0;
    bool Equipment = false;
    double EquipmentProbit = 0, EquipmentPercent = 0;
};

struct TPoolLevelRow
{
    double Level = 0;
    double Distance = 0;
    int Index = 0;
    int SColour = 0;   // red and blue exchanged
};

class TPoolFire
{
public:
    TEquipmentKind Equipment = TEquipmentKind::Tank;
    TPoolLegendColours Legend;

    QStringList Columns() const;
    QStringList CheckParams(const TMethodRow& row) const;
    static QString CheckParamsText(const QStringList& lines);

    // S1 from TG.
    void LocalCalcDiameter(TMethodRow& row) const;
    // TVE and C0 from the wind; the warning when u* was out of range.
    QList<TFireMessage> LocalCalcWind(TMethodRow& row) const;
    // S2 (and TVE 1 for upright codes, an empty wind taken as 0 for wind codes).
    QList<TFireMessage> CalcFlame(TMethodRow& row) const;
    // The tilted flame at X of length S2, or FirstLength when it is not 0.
    TFlameRadiation CalcForX(const TMethodRow& row, double x, double firstLength) const;

    // The whole run of "Расчет"; the row is saved. The messages for the window, in order.
    QList<TFireMessage> Calculate(TMethodRow& row) const;

    // The table's rows; none when step, end, Ef or d is 0 or the step is negative.
    std::vector<TPoolTableRow> DistanceTable(const TMethodRow& row) const;
    // Rewrites the table; false (nothing changed) for a negative step.
    bool CalcAdditional(const TMethodRow& row) const;
    // The nearest tabulated distance of each level, walking the rows by distance.
    std::vector<TPoolLevelRow> Levels(const std::vector<std::pair<double, double>>& distanceAndQ, int methodCode) const;
    // Rewrites the level rows from the stored table (codes with levels only).
    void GetLevels(const TMethodRow& row) const;

private:
    double personPercent(double probit) const;
    void calcAtX(TMethodRow& row, QList<TFireMessage>& messages) const;
};

}   // namespace heldra

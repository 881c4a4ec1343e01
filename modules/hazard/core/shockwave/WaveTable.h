#pragma once
// The table of a shock-wave calculation by distance (HELDRA_ADDONS rows of the method row, VAR1 the
// distance, VAR2 the zone colour): the colour scale that runs from red through the distances to green,
// the five probabilities of damage of a row, the check message and the writing of the rows. The
// shock-wave windows compute their rows as plain values with these and write them at once.

#include "modules/hazard/core/kernels/DamageProbits.h"
#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

struct TMethodRow;

namespace heldra {

using ::TMethodRow;

// One row of the table: the distance, the colour (none leaves VAR2 empty, which shows black) and the
// method's columns (a null value clears the column).
struct TWaveRow
{
    double Distance = 0;
    std::optional<int> Colour;
    QList<QPair<QString, QVariant>> Values;

    QVariant ValueOf(const QString& column) const;
};

// The colours of a table of distances up to Limit by Step: red (255) within one step of the start
// of the scale, green (65280) within one step of the limit, between them a colour that grows by
// round(65025 / ((Limit − Start) / Step)) per distance within its three low bytes.
class TWaveColours
{
public:
    TWaveColours(double limit, double step, double start = 0);
    int At(double distance) const;
    // The next distance's colour, whether or not this one got a row.
    void Advance();

private:
    double limit_;
    double step_;
    int increment_;
    int running_ = 255;
};

// The five damage probabilities (%) of a wave of excess pressure ΔP and impulse I under atmospheric
// pressure P0, in the columns VAR13 (walls), VAR14 (buildings), VAR5 (knockdown of a person of 80
// kg, relative pressure 1 + ΔP/P0), VAR10 (eardrums) and VAR11 (thrown); a zero ΔP or I clears
// the five.
QList<QPair<QString, QVariant>> DamagePercents(double overpressure, double impulse, double ambientPressure);
// The same into the method's five columns (walls, buildings, knockdown, eardrums, thrown) with its
// person and knockdown options.
QList<QPair<QString, QVariant>> DamagePercents(double overpressure, double impulse, double ambientPressure,
                                               const std::array<const char*, 5>& columns,
                                               const TDamageProbitOptions& options);
// The knockdown probit and its share (0 to 1) for the risk runs: a person of PersonMass kg; a zero
// pressure or impulse gives probit 0.
QPair<double, double> KnockdownRisk(double overpressure, double impulse, double ambientPressure, double personMass);

// The table of distances from Start (one step when Start is 0) up to Limit by Step, each row coloured
// by a scale counted from ColourStart; Values gives the method's columns at a distance. None for a
// step not positive.
QList<TWaveRow> DistanceRows(double start, double limit, double step,
                             const std::function<QList<QPair<QString, QVariant>>(double distance)>& values,
                             double colourStart = 0);

// The wall-damage risk of a grid node for a wave of ΔP (Pa) and I (Pa·s): Q the probability times the
// scenario frequency / 100, PR the probit, VAL01 the method's value; zeros for a zero ΔP or I.
TNodeHarm WallDamageHarm(double overpressure, double impulse, double frequency, double value);

// The rows of the method row (HELDRA_INFO ID) go; the window deletes them before its check so that a
// refused calculation leaves none.
void DeleteWaveRows(const QString& infoId);
// Writes the rows under the method row, in their order, and commits.
void WriteWaveRows(const QString& infoId, const QList<TWaveRow>& rows);

// A check line when the condition holds.
void CheckLine(QStringList& lines, bool failed, const QString& line);
// A number of the method row's column, for a check ("> 0" and so on).
double Input(const TMethodRow& row, const char* column);

}   // namespace heldra

#pragma once
// The fourteen methods of the waste-generation calculation of one technological source, the result
// of an outside method, the conversion of an amount into tonnes and the group standard of a waste
// over its sources. No widgets and no database: the standards window gathers the values and stores
// what these routines give.

#include "modules/waste/core/WasteUnits.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace waste {

// The unit of a specific standard (classifier of standard units) that makes methods 1 and 2 divide
// by 100.
constexpr int PercentStandardUnit = 42;

constexpr int MethodCount = 14;
constexpr int OutsideMethod = 8;
constexpr int HouseholdMethod = 9;
constexpr int StatisticalYearsMethod = 10;

// The method list's item text of method 1..14; empty for other numbers.
QString MethodName(int method);
QStringList MethodNames();

// The values of one source's result row that the methods read and write.
struct TCalcValues
{
    std::array<double, 10> N{};   // N[1]..N[9]; N[0] unused
    int KEI2 = 0;                 // the unit of the specific standard
    double NT = 0;                // the amount in t as the row holds it
};

struct TCalcOutcome
{
    double Amount = 0;          // R: the amount in the result unit (N3 of the row)
    bool TonnesReady = true;    // set: NT is not derived from the amount
    QString Warning;            // a zero input: shown, the amount stays 0
};

// Runs method 1..14 but 8 on the values: writes N3 and the intermediate N fields the method computes.
// Method 9 reads the amount from NT and writes nothing; an unknown method gives 0, tonnes ready.
TCalcOutcome RunMethod(int method, TCalcValues& values);

// The amount in tonnes: the density WP (t/m3) times the amount for cubic metres, the weight of one
// piece WW (t) times it for pieces, the amount itself otherwise.
double TonnesOf(double amount, int unit, double density, double pieceWeight);

// The row an outside method leaves (MOLISTM) and what method 8 makes of it for a waste of the unit.
struct TOutsideMethodRow
{
    double KOLOT = 0;   // the amount in the method's unit
    double VESOT = 0;   // the mass, t
    int KOD = 0;        // 1, 3, 4 and 45: the factor to tonnes follows from the two
};
struct TOutsideOutcome
{
    double Amount = 0;                // N3
    double Tonnes = 0;                // NT when TonnesReady
    bool TonnesReady = false;
    std::optional<double> Factor;     // the waste's new density (113) or piece weight (796)
};
TOutsideOutcome OutsideMethodOutcome(int wasteUnit, const TOutsideMethodRow& row);

// The method of a source that lacks a product (methods 1, 3, 6) or a raw material (2, 4, 7) is
// refused with this warning; empty when the method may be used.
QString MethodRefusal(int method, bool hasProduct, bool hasRawMaterial);

// The group standard over a waste's sources computed by method 3: q = N1, N = N2, P = N4, Hп = N5.
struct TGroupSource
{
    double Q = 0;
    double N = 0;
    double P = 0;
    double Losses = 0;
    int StandardUnit = 0;   // KEI2
};
struct TGroupStandard
{
    double Norm = 0;   // Hгр
    double Fact = 0;   // the sum of q x Hгр
    int Unit = 0;      // the standard unit of the last source
};
TGroupStandard CalcGroupStandard(const QList<TGroupSource>& sources);

// One row of a waste's method and units by source (empty values: 0).
struct TMethodUnits
{
    int Method = 0;
    int Unit1 = 0;
    int Unit2 = 0;
    bool operator==(const TMethodUnits&) const = default;
};
// The group standard is offered when the rows hold exactly one combination and it is method 3.
bool GroupStandardOffered(const QList<TMethodUnits>& rows);

}   // namespace waste

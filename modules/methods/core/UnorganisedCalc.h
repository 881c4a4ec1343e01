#pragma once
// Unorganised sources of the building-materials industry: storage and handling of bulk
// materials, quarry transport and its fuel, rock handling, drilling, blasting and coal handling,
// each by its technology and operation, written as the result rows (TABNE3) of one input row
// (TABNE1) from the coefficients the database attaches to it; and the blast charge.

#include "modules/methods/core/OlderRows.h"

#include <QString>
#include <functional>
#include <optional>

namespace methodbook {

constexpr int UnorganisedMethod = 20;
// The dust of a material of a deposit when the deposit names no pollutant.
constexpr int UnorganisedDepositDust = 3714;

// Whether the material is one of those whose dust is the deposit's (24 and 30).
bool MaterialOfDeposit(int material);
// The share left by the dedusting efficiency N (%), N taken to the nearest whole number.
double DedustedShare(double efficiency);
// K6: the actual dusting surface over the surface in plan; 0 without an actual surface. An actual
// surface over a plan of 0 stops with a message.
double DustingSurfaceRatio(double actual, double plan);
// The coal dusting a * moisture^n + c; a power without a value stops with a message.
double CoalDusting(double n, double a, double c, double moisture);

// The charge (kg) and yearly consumption (t) of blasting agent of the blast-charge dialog; none for
// a unit other than 1 (thousand t) and 2 (thousand m3).
struct TBlastCharge
{
    double Charge = 0;
    double Yearly = 0;
};
std::optional<TBlastCharge> BlastCharge(const TSqlRow& in);

// The template of a calculation's print by technology and operation; empty for another pair.
QString UnorganisedReportTemplate(int technology, int operation);
// Whether "Результаты расчета" may run; value reads a column of the input row (0 when empty).
bool UnorganisedReportReady(const std::function<double(const char* column)>& value);

class TUnorganisedCalc
{
public:
    TUnorganisedCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids);

    // Rebuilds the result rows of the input row from nothing.
    void Run();

private:
    void fuel(const TSqlRow& in);
    void blasting(const TSqlRow& in, double q);
    int materialPollutant(const TSqlRow& in);
    void insert(int pollutant, const QVariantMap& columns);

    TOlderRows rows_;
    TOlderResults results_;
    QString ids_;
};

}   // namespace methodbook

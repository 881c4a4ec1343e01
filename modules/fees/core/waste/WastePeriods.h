#pragma once
// The waste placement fee's period model and the products of its stimulating coefficients.

#include <QString>
#include <QStringList>

namespace feecalc {

// Period index: 0 the plan, 1 to 4 the quarters, 5 the year; window mode: 0 the calculation, 1 its
// correction, 2 the calculation for the declaration, 3 its correction.
int PeriodCode(int periodIndex, int mode);   // PQ: the index + 6 x mode
// The period items by index: "прогноз (план)", "1 квартал" to "4 квартал", "год".
QStringList PeriodNames();

// The three totals of a nature user per period code.
enum class TTotalsType { AllWastes = 0, SolidMunicipal = 1000, AllButSolidMunicipal = 2000 };
int TotalsPeriodCode(int periodCode, TTotalsType type);

// The in-limit and over-limit products of a placement kind's factors ("2*0.3*0").
struct TCoefficientProducts
{
    double InLimit = 1.0;
    double OverLimit = 1.0;
};
// The factor "0.3" leaves the over-limit product alone when KeepOverLimitFrom03 is set (the box "Не
// применять коэффициент 0,3 ... сверх установленного лимита"); the factor "0" leaves it alone always.
// Empty items are skipped; a factor reads with a point or a comma. Raises EConvertError for a factor
// that is no number.
TCoefficientProducts CoefficientProducts(const QString& factors, bool keepOverLimitFrom03);

}   // namespace feecalc

#pragma once
// The arithmetic of the air pollution fee, without windows or database: which fuel norm document a
// year uses, the coefficients as the fee takes them, the split of a pollutant's emission by its permit
// and the fee of each part, the permit's share of a year or quarter, the fee for fuel burnt by
// mobile sources and the increasing coefficient built from its factors. Empty values are nullopt.

#include <QDate>
#include <QString>
#include <optional>

namespace emissionfee {

using TOptional = std::optional<double>;

inline constexpr int NormDocument2003 = 1020400000;
inline constexpr int NormDocument2005 = 1020400100;

// The fuel norms' document: 1020400000 before 2005 and in quarters 1 to 3 of 2005, else Own when it
// is not 0, else 1020400100.
int FuelNormDocument(int year, int period, int own = 0);

// An indexation coefficient as the fee uses it: rounded to 2 decimals, 1 when below 1 or missing.
double IndexationCoefficient(TOptional stored);
// The increasing coefficient as the fee uses it: 1 when below 1 or missing.
double IncreasingCoefficient(TOptional stored);

// One pollutant row of a stationary calculation.
struct TPollutantFee
{
    TOptional Fact, Pdv, Vsv, Priv;   // EMISS_FACT, PDV, VSV, EMISS_PRIV as entered
    double EmissPdv = 0, EmissVsv = 0, EmissSlim = 0;
    double SumPdv = 0, SumVsv = 0, SumSlim = 0, SumPriv = 0;
};
// The law's coefficients on the norm of the part within the temporarily agreed emission and of the
// part over the limit in the calculation's year (5 and 25 before 2020, 25 and 100 from 2020).
struct TFeeMultipliers
{
    double Vsv = 5, Slim = 25;
};
// The split of the actual emission into the part within the permissible emission, the temporarily
// agreed one and over the limit, the fee of each (norm, Vsv x norm, Slim x norm, each x K x KIND,
// not rounded), the privileged emission lowered to the part within the permit and its fee. A
// negative emission (a typing error) counts as none.
void ComputePollutantFee(TPollutantFee& row, double normPdv, double k, double kind, const TFeeMultipliers& multipliers);

// The term of an emission permit and the part of the period a calculation covers.
struct TRazrVbr
{
    QString Caption;
    QString Number;
    QDate IssueDate;
    qint64 Id = 0;
    QDate TermBegin, TermEnd;
    QDate PeriodBegin, PeriodEnd;
    bool WithoutPermit = false;
};

// The first and last day of period 1 to 4 (the quarter) of the year; other periods mean the year.
QDate PeriodFirstDay(int year, int period);
QDate PeriodLastDay(int year, int period);

// A part of the period First to Last that no permit covers ("Без разрешения").
TRazrVbr WithoutPermitPart(const QDate& first, const QDate& last);
// A date in the short date format of the settings; empty for none.
QString ShortDateText(const QDate& date);

// Days of the permit's term within the year (both ends counted); 0 when the term misses it.
int PermitDaysInYear(const TRazrVbr& permit, int year);
// The same within quarter 1 to 4 of the year; other periods mean the whole year.
int PermitDaysInPeriod(const TRazrVbr& permit, int year, int period);
// The position (from 1) of the quarter among the quarters of the term, from the quarter in which the
// term begins; 0 when it is not among the first five.
int PermitQuarterNumber(const TRazrVbr& permit, int year, int quarter);

// A permit's pollutant row: the permissible emission of each year of the term and the temporarily
// agreed emission of each of its first five quarters.
struct TPermitPollutant
{
    TOptional Years[6];
    TOptional Quarters[5];
};

// What the permit allows a pollutant row of a calculation of year Y and period Q: PDV and VSV
// worked out (or an entered PDV and VSV lowered to the permit), and an empty actual emission set
// to PDV. Pollutant is none when the permit lacks the pollutant; EarlierPdv the PDV already given in
// the calculations of the earlier quarters of the year under the same permit.
struct TPermitLimits
{
    TOptional Pdv, Vsv, Fact;
};
void ApplyPermitLimits(TPermitLimits& row, const TRazrVbr& permit, bool hasPermit,
                       const TPermitPollutant* pollutant, int year, int period, TOptional earlierPdv);
// The first quarter whose PDV counts as earlier in ApplyPermitLimits: the quarter in which the term
// begins when that day lies in the year, else 1.
int FirstPermitQuarter(const TRazrVbr& permit, int year);

// The fee of one fuel row of mobile sources, rounded to kopecks.
struct TFuelFee
{
    double Platak = 0, SumLgota = 0, PlatakL = 0;
};
TFuelFee ComputeFuelFee(TOptional consumption, TOptional privileged, double norm, double k, double kind);
// The consumption with privileges as typed: empty for an empty text or a value of 0 or less, lowered
// to the consumption when above it. A text that is no number raises.
TOptional PrivilegedConsumption(const QString& text, TOptional consumption);
// Whether a registration number names an object of the register: the part from its sixth character.
QString RegisterNumberKey(const QString& registrationNumber);

// The units of the summaries: millions without region and enterprise, thousands for a region
// without enterprise, as stored for an enterprise.
struct TSummaryScale
{
    double Divisor = 1;
    QString Quantity;   // "т", "тыс.т" or "млн.т"
    QString Money;      // "руб", "тыс.руб" or "млн.руб"
};
TSummaryScale SummaryScale(bool regionSet, bool enterpriseSet);
// A summed value as shown: divided by the scale and rounded (4 decimals for quantities, 2 for
// sums) in the general format; empty stays empty.
QString SummaryValueText(TOptional value, const TSummaryScale& scale, bool quantity);

// The increasing coefficient from its factors: an empty or zero first factor counts as 1, the
// second and third join when their boxes are ticked.
double IncreasingCoefficientOf(TOptional first, bool withSecond, TOptional second, bool withThird,
                               TOptional third);

}   // namespace emissionfee

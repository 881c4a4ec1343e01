/*
 * Works out the air pollution fee from plain values: a permit's term gives the limits, the limits
 * split an emission, and each part is priced. ApplyPermitLimits settles PDV first, then QuarterVsv
 * or YearVsv derives VSV from that PDV, and an empty actual emission is filled last.
 * ComputePollutantFee expects the same three quantities in its own row. The functions share no
 * state; results go back through the row or the return value.
 */
#include "modules/airfee/core/FeeRules.h"

#include "shared/data/ObFunc.h"

#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberText.h"

#include <algorithm>

namespace emissionfee {

namespace {

double Value(TOptional value)
{
    return value.value_or(0.0);
}

double Round9(double value)
{
    return RoundDigits(value, 9);
}

QDate QuarterBegin(int year, int quarter)
{
    return QDate(year, 3 * (quarter - 1) + 1, 1);
}

QDate QuarterEnd(int year, int quarter)
{
    return QuarterBegin(year, quarter).addMonths(3).addDays(-1);
}

int QuarterOfDate(const QDate& date)
{
    return (date.month() - 1) / 3 + 1;
}

// Days of the term between First and Last, both counted; 0 when the term misses them.
int TermDaysWithin(const TRazrVbr& permit, const QDate& first, const QDate& last)
{
    if (!permit.TermBegin.isValid() || !permit.TermEnd.isValid())
        return 0;
    if (permit.TermBegin > last || permit.TermEnd <= first)
        return 0;
    const QDate from = std::max(first, permit.TermBegin);
    const QDate to = std::min(last, permit.TermEnd);
    // The comparison guards a term that ends before it begins. A term from 10 February to 20 March
    // 2021 gives 38 days between the dates plus 1, so 39 days in quarter 1.
    return from <= to ? int(from.daysTo(to)) + 1 : 0;
}

// Lowers PDV to what the year still allows, then limits VSV to the quarter's agreed emission less
// that PDV. PDV has to be settled first, because agreed is computed from it.
void QuarterVsv(TPermitLimits& row, const TRazrVbr& permit, const TPermitPollutant& pollutant, int year,
                int quarter, double allowed, TOptional earlierPdv)
{
    // The allowance is for the whole year, so earlier quarters use it up: with 10 allowed and 7
    // given before, an entered PDV of 4 drops to 3. An overdrawn allowance counts as 0.
    if (earlierPdv) {
        allowed = std::max(Round9(allowed - *earlierPdv), 0.0);
        if (row.Pdv && *row.Pdv > allowed)
            row.Pdv = allowed;
    }
    const int number = PermitQuarterNumber(permit, year, quarter);
    double agreed = 0;
    // A quarter outside the first five of the term has number 0 and leaves agreed at 0, so a
    // positive VSV drops to 0 and an empty one stays empty.
    if (number >= 1)
        agreed = std::max(Round9(Value(pollutant.Quarters[number - 1]) - Value(row.Pdv)), 0.0);
    if (row.Vsv) {
        if (*row.Vsv > agreed)
            row.Vsv = agreed;
    } else if (agreed > 0) {
        row.Vsv = agreed;
    }
}

// The temporarily agreed emission of the quarters of the term that lie in the calendar year the term
// begins in, less the permissible emission.
void YearVsv(TPermitLimits& row, const TRazrVbr& permit, const TPermitPollutant& pollutant)
{
    // An entered VSV is kept as it is here, while QuarterVsv lowers it.
    if (row.Vsv || !permit.TermBegin.isValid() || !permit.TermEnd.isValid())
        return;
    const int beginYear = permit.TermBegin.year();
    int year = beginYear;
    int quarter = QuarterOfDate(permit.TermBegin);
    double sum = 0;
    for (int n = 1; n <= 5; ++n) {
        const QDate first = QuarterBegin(year, quarter);
        if (first >= permit.TermEnd)
            break;
        const QDate from = std::max(first, permit.TermBegin);
        const QDate to = std::min(QuarterEnd(year, quarter), permit.TermEnd);
        // A quarter never crosses a year, so this drops the quarters of the next year: a term from
        // 15 May 2020 to the end of 2022 adds the first three values and skips the last two.
        if (from.year() == beginYear && to.year() == beginYear)
            sum += Round9(Value(pollutant.Quarters[n - 1]));
        if (++quarter > 4) {
            quarter = 1;
            ++year;
        }
    }
    const double rest = Round9(sum - Value(row.Pdv));
    row.Vsv = rest > 0 ? TOptional(rest) : std::nullopt;
}

}   // namespace

int FuelNormDocument(int year, int period, int own)
{
    // Period 0, the whole year 2005, falls through to the newer document, as quarter 4 does. For
    // the older periods own is ignored.
    if (year < 2005 || (year == 2005 && period >= 1 && period <= 3))
        return NormDocument2003;
    return own != 0 ? own : NormDocument2005;
}

double IndexationCoefficient(TOptional stored)
{
    // Rounding comes before the comparison with 1, so 1.234 is used as 1.23.
    const double kind = RoundDigits(Value(stored), 2);
    return kind < 1 ? 1.0 : kind;
}

double IncreasingCoefficient(TOptional stored)
{
    // A missing value reads as 0 and takes the first branch, so the dereference is reached just
    // for a stored value of 1 or more. Unlike the indexation coefficient it is not rounded.
    return Value(stored) < 1 ? 1.0 : *stored;
}

void ComputePollutantFee(TPollutantFee& row, double normPdv, double k, double kind, const TFeeMultipliers& multipliers)
{
    const double fact = std::max(Value(row.Fact), 0.0);
    const double pdv = std::max(Value(row.Pdv), 0.0);
    const double vsv = std::max(Value(row.Vsv), 0.0);
    // With fact 10, PDV 4 and VSV 3 the excess is 6, which splits into 4 within PDV, 3 within VSV
    // and 3 over the limit. At norm 2, multipliers 5 and 25 and both coefficients 1 the fees are
    // 8, 30 and 150.
    row.EmissPdv = std::min(fact, pdv);
    const double over = fact - pdv;
    row.EmissVsv = over <= 0 ? 0 : (over > vsv ? vsv : over);
    row.EmissSlim = over - vsv > 0 ? over - vsv : 0;
    row.SumPdv = normPdv * row.EmissPdv * k * kind;
    row.SumVsv = normPdv * multipliers.Vsv * row.EmissVsv * k * kind;
    row.SumSlim = normPdv * multipliers.Slim * row.EmissSlim * k * kind;
    // The clamped value is written back to the row, while an empty Priv stays empty and gives a
    // fee of 0. SumPriv is kept apart and is not taken off SumPdv here.
    if (Value(row.Priv) < 0)
        row.Priv = 0.0;
    if (Value(row.Priv) > row.EmissPdv)
        row.Priv = row.EmissPdv;
    row.SumPriv = Value(row.Priv) * normPdv * k * kind;
}

QDate PeriodFirstDay(int year, int period)
{
    return period >= 1 && period <= 4 ? QuarterBegin(year, period) : QDate(year, 1, 1);
}

QDate PeriodLastDay(int year, int period)
{
    return period >= 1 && period <= 4 ? QuarterEnd(year, period) : QDate(year, 12, 31);
}

TRazrVbr WithoutPermitPart(const QDate& first, const QDate& last)
{
    TRazrVbr part;
    part.Caption = QStringLiteral("Без разрешения");
    part.WithoutPermit = true;
    part.TermBegin = part.PeriodBegin = first;
    part.TermEnd = part.PeriodEnd = last;
    return part;
}

QString ShortDateText(const QDate& date)
{
    return date.isValid() ? FormatDateTime(FormatSettings().ShortDateFormat, DateFromQt(date)) : QString();
}

int PermitDaysInYear(const TRazrVbr& permit, int year)
{
    return TermDaysWithin(permit, QDate(year, 1, 1), QDate(year, 12, 31));
}

int PermitDaysInPeriod(const TRazrVbr& permit, int year, int period)
{
    if (period < 1 || period > 4)
        return PermitDaysInYear(permit, year);
    return TermDaysWithin(permit, QuarterBegin(year, period), QuarterEnd(year, period));
}

int PermitQuarterNumber(const TRazrVbr& permit, int year, int quarter)
{
    if (!permit.TermBegin.isValid())
        return 0;
    const int first = permit.TermBegin.year() * 4 + QuarterOfDate(permit.TermBegin) - 1;
    // Quarters are numbered on one running scale across years: a term begun in May 2020 has first
    // 8081, and quarter 1 of 2021 is 8084, which gives position 4. The end of the term is not
    // looked at.
    const int number = year * 4 + quarter - 1 - first + 1;
    return number >= 1 && number <= 5 ? number : 0;
}

int FirstPermitQuarter(const TRazrVbr& permit, int year)
{
    return permit.TermBegin.isValid() && permit.TermBegin.year() == year ? QuarterOfDate(permit.TermBegin) : 1;
}

void ApplyPermitLimits(TPermitLimits& row, const TRazrVbr& permit, bool hasPermit,
                       const TPermitPollutant* pollutant, int year, int period, TOptional earlierPdv)
{
    if (!hasPermit) {
        // Without a permit the limits are cleared just for a part marked WithoutPermit; otherwise
        // the entered ones stay.
        if (permit.WithoutPermit)
            row.Pdv = row.Vsv = std::nullopt;
        return;
    }
    // A term that began more than six years before, or begins after the year, allows nothing.
    const int termYear = permit.TermBegin.isValid() ? year + 1 - permit.TermBegin.year() : 0;
    if (!pollutant || termYear > 6 || termYear < 1) {
        row.Pdv = row.Vsv = std::nullopt;
        return;
    }
    // The index counts calendar years, not full years of the term: a term begun in 2020 uses
    // Years[2] for 2022.
    const double allowed = Round9(Value(pollutant->Years[termYear - 1]));
    if (!row.Pdv || (period == 4 && *row.Pdv == 0)) {
        if (allowed <= 0) {
            row.Pdv = std::nullopt;
        } else if (period == 0) {
            row.Pdv = allowed;
        } else {
            // The yearly allowance is shared out by days of the term. If the term covers 184 days
            // of the year and 92 of the quarter, 10 allowed gives 5; the check on days avoids
            // dividing by 0.
            const int days = PermitDaysInYear(permit, year);
            row.Pdv = days < 1 ? std::nullopt : TOptional(PermitDaysInPeriod(permit, year, period) * (allowed / days));
        }
    } else if (*row.Pdv > allowed && !permit.WithoutPermit) {
        // An entered PDV is compared with the whole year's allowance, not with the quarter's
        // share.
        row.Pdv = allowed;
    }
    if (period >= 1 && period <= 4)
        QuarterVsv(row, permit, *pollutant, year, period, allowed, earlierPdv);
    else if (period == 0)
        YearVsv(row, permit, *pollutant);
    // This comes last so that Fact takes PDV after QuarterVsv may have lowered it.
    if (!row.Fact && Value(row.Pdv) > 0)
        row.Fact = row.Pdv;
}

TFuelFee ComputeFuelFee(TOptional consumption, TOptional privileged, double norm, double k, double kind)
{
    TFuelFee fee;
    fee.Platak = RoundDigits(Value(consumption) * norm * k * kind, 2);
    fee.SumLgota = RoundDigits(Value(privileged) * norm * k * kind, 2);
    // The difference of two rounded amounts is rounded again, to drop the binary remainder of the
    // subtraction.
    fee.PlatakL = RoundDigits(fee.Platak - fee.SumLgota, 2);
    return fee;
}

TOptional PrivilegedConsumption(const QString& text, TOptional consumption)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    double value = 0;
    if (!TryReadNumberText(trimmed, PointOrCommaNumberOptions(0), value))
        throw EConvertError(QStringLiteral("\"%1\" не является числом").arg(trimmed));
    // Lowering comes before the test for 0, so a consumption of 0 gives an empty result. Without a
    // consumption there is no upper bound.
    if (consumption && value > *consumption)
        value = *consumption;
    return value <= 0 ? std::nullopt : TOptional(value);
}

QString RegisterNumberKey(const QString& registrationNumber)
{
    return registrationNumber.length() > 5 ? registrationNumber.mid(5) : QString();
}

double IncreasingCoefficientOf(TOptional first, bool withSecond, TOptional second, bool withThird,
                               TOptional third)
{
    // Just the first factor falls back to 1; a ticked factor without a value makes the product 0.
    double result = Value(first) == 0 ? 1.0 : *first;
    if (withSecond)
        result *= Value(second);
    if (withThird)
        result *= Value(third);
    return result;
}

TSummaryScale SummaryScale(bool regionSet, bool enterpriseSet)
{
    // The enterprise is tested first, so it decides when a region is set as well.
    if (enterpriseSet)
        return {1, QStringLiteral("т"), QStringLiteral("руб")};
    if (regionSet)
        return {1000, QStringLiteral("тыс.т"), QStringLiteral("тыс.руб")};
    return {1000000, QStringLiteral("млн.т"), QStringLiteral("млн.руб")};
}

QString SummaryValueText(TOptional value, const TSummaryScale& scale, bool quantity)
{
    return value ? FloatToStr(RoundDigits(*value / scale.Divisor, quantity ? 4 : 2)) : QString();
}

}   // namespace emissionfee

#include "platform/text/PeriodCalendar.h"

#include "platform/text/Format.h"

#include <array>

namespace {

struct TDay
{
    int Year = 0, Month = 0, Day = 0;
};

TDay Split(TDateTime date)
{
    TDay d;
    DecodeDate(DateOf(date), d.Year, d.Month, d.Day);
    return d;
}

int FirstMonthOfQuarter(int month)
{
    return (month - 1) / 3 * 3 + 1;
}

}

TDateTime StartOfQuarterOf(TDateTime date)
{
    const TDay d = Split(date);
    return EncodeDate(d.Year, FirstMonthOfQuarter(d.Month), 1);
}

TDateTime EndOfQuarterOf(TDateTime date)
{
    const TDay d = Split(date);
    const int lastMonth = FirstMonthOfQuarter(d.Month) + 2;
    return EncodeDate(d.Year, lastMonth, DaysInAMonth(d.Year, lastMonth));
}

int QuarterOf(TDateTime date)
{
    return (Split(date).Month - 1) / 3 + 1;
}

TDateTime StartOfMonthOf(TDateTime date)
{
    const TDay d = Split(date);
    return EncodeDate(d.Year, d.Month, 1);
}

TDateTime EndOfMonthOf(TDateTime date)
{
    const TDay d = Split(date);
    return EncodeDate(d.Year, d.Month, DaysInAMonth(d.Year, d.Month));
}

TDateTime StartOfYearOf(TDateTime date)
{
    return EncodeDate(Split(date).Year, 1, 1);
}

TDateTime EndOfYearOf(TDateTime date)
{
    return EncodeDate(Split(date).Year, 12, 31);
}

QString MonthNameOf(int month, int form)
{
    static const std::array<const char*, 12> nominative{
        "Январь", "Февраль", "Март", "Апрель", "Май", "Июнь",
        "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    static const std::array<const char*, 12> genitive{
        "Января", "Февраля", "Марта", "Апреля", "Мая", "Июня",
        "Июля", "Августа", "Сентября", "Октября", "Ноября", "Декабря"};
    if (month < 1 || month > 12)
        return QStringLiteral("Месяц с номером %1").arg(month);
    if (form == MonthGenitive)
        return QString::fromUtf8(genitive[month - 1]);
    if (form == MonthGenitiveLower)
        return QString::fromUtf8(genitive[month - 1]).toLower();
    return QString::fromUtf8(nominative[month - 1]);
}

QString GetMonthName(int month, EYearRow yearRow)
{
    if (month >= 1 && month <= 12)
        return MonthNameOf(month);
    return month == 13 && yearRow == EYearRow::Named ? QStringLiteral("Год") : QStringLiteral("???");
}

QString DescribePeriodInWords(TDateTime startDate, TDateTime endDate)
{
    const TDay s = Split(startDate);
    const TDateTime start = DateOf(startDate);
    const TDateTime end = DateOf(endDate);
    const QString year = QString::number(s.Year);
    const auto spans = [&](int fromMonth, int toMonth) {
        return start == EncodeDate(s.Year, fromMonth, 1)
            && end == EncodeDate(s.Year, toMonth, DaysInAMonth(s.Year, toMonth));
    };
    if (spans(1, 12))
        return year + QStringLiteral(" год");
    if (s.Day == 1 && end == EndOfMonthOf(start))
        return MonthNameOf(s.Month) + QLatin1Char(' ') + year + QStringLiteral(" года");
    static const struct { int From, To; const char* Name; } parts[] = {
        {1, 3, "I квартал "}, {4, 6, "II квартал "}, {7, 9, "III квартал "}, {10, 12, "IV квартал "},
        {1, 6, "I полугодие "}, {1, 9, "9 месяцев "}, {7, 12, "II полугодие "}};
    for (const auto& part : parts)
        if (spans(part.From, part.To))
            return QString::fromUtf8(part.Name) + year + QStringLiteral(" года");
    return QStringLiteral(" период с ") + DateToStr(start) + QStringLiteral(" по ") + DateToStr(end);
}

QDate QuarterBoundaryDate(int period, int year, int mode)
{
    const bool first = mode == 1;
    if (period >= 1 && period <= 4) {
        const QDate begin(year, 3 * (period - 1) + 1, 1);
        return first ? begin : begin.addMonths(3).addDays(-1);
    }
    return first ? QDate(year, 1, 1) : QDate(year, 12, 31);
}

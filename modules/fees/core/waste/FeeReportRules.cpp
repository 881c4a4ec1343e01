/*
 * Turns report periods, date ranges and order-459 form kinds into texts, quarter numbers and
 * template names by fixed rules, keeping no state between calls.
 */
#include "modules/fees/core/waste/FeeReportRules.h"

namespace feecalc {

QString FeeReportPeriodText(int period, const QString& year, const QString& previous)
{
    if (period == 0)
        return QStringLiteral("на ") + year + QStringLiteral(" год (прогноз)");
    if (period >= 1 && period <= 4)
        return QStringLiteral("за %1 квартал ").arg(period) + year + QStringLiteral(" года");
    if (period == 5)
        return QStringLiteral("за ") + year + QStringLiteral(" год");
    return previous;
}

int RangeQuarter(const QDate& start, const QDate& end)
{
    // Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2, December gives
    // 4.
    const int quarter = (end.month() - 1) / 3 + 1;
    return quarter == 4 && start.month() == 1 ? 5 : quarter;
}

QString Order459Template(int kind)
{
    // The position in the array is the kind, so a name put in the middle would shift the later
    // forms.
    static const char* const names[] = {"Summ459.dbr",     "Title459.dbr",    "Title459n.dbr", "Summ459n.dbr",
                                        "Таблица 2.4.dbr", "Таблица 2.5.dbr", "zaivl.dbr",     "anketa.dbr",
                                        "svedhoz.dbr",     "Summ182nw.dbr"};
    return kind >= 0 && kind <= 9 ? QString::fromUtf8(names[kind]) : QString();
}

}   // namespace feecalc

#include "modules/fees/core/analysis/PeriodAnalysis.h"

#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/text/Currency.h"

namespace feecalc {

TAccountStatements PeriodStatements(int year, const QString& okato, int mode)
{
    TAccountStatements statements;
    statements.Select = QStringLiteral("select * from PAYMENT_PERIODS(:pYEAR, :pOKATO, :pMODE)");
    const QString prefix = okato.trimmed();
    statements.Values = {{QStringLiteral("pYEAR"), year},
                         {QStringLiteral("pOKATO"), prefix.isEmpty() ? QVariant() : QVariant(prefix)},
                         {QStringLiteral("pMODE"), mode}};
    return statements;
}

namespace {

bool SplitMissesTotal(Currency total, Currency a, Currency b, Currency c, Currency d)
{
    const Currency sum = a + b + c + d;
    return sum.raw != 0 && !WithinSplitTolerance(total, sum);
}

}   // namespace

bool PeriodSplitFails(const TPeriodColumn& column)
{
    const auto money = [&column](const QString& name) { return Currency::FromDouble(column(name)); };
    const auto part = [&money](QChar side, int q, int m) {
        return money(QString(side) + QString::number(q) + QString::number(m));
    };
    for (const auto& [side, total] : {std::pair{QChar('N'), QStringLiteral("DO")}, std::pair{QChar('D'), QStringLiteral("KO")}}) {
        Currency yearTotal;
        for (int q = 1; q <= 4; ++q) {
            const Currency quarter = money(total + QString::number(q));
            yearTotal += quarter;
            if (SplitMissesTotal(quarter, part(side, q, 1), part(side, q, 2), part(side, q, 3), part(side, q, 4)))
                return true;
        }
        if (SplitMissesTotal(yearTotal, part(side, 5, 1), part(side, 5, 2), part(side, 5, 3), part(side, 5, 4)))
            return true;
    }
    return false;
}

TPeriodRowColour PeriodRowColour(bool splitError, double skd, double skk)
{
    if (splitError)
        return TPeriodRowColour::SplitError;
    return skk < skd ? TPeriodRowColour::Debtor : TPeriodRowColour::Normal;
}

QStringList PeriodHeaderLabels(int year)
{
    const QString y = QString::number(year);
    return {QStringLiteral("Сальдо на 31.12.") + QString::number(year - 1) + QStringLiteral(" г."),
            QStringLiteral("I квартал ") + y + QStringLiteral(" г."),
            QStringLiteral("II квартал ") + y + QStringLiteral(" г."),
            QStringLiteral("III квартал ") + y + QStringLiteral(" г."),
            QStringLiteral("IV квартал ") + y + QStringLiteral(" г."),
            QStringLiteral("Сальдо на 31.12.") + y + QStringLiteral(" г.")};
}

QStringList PeriodGroupColumns(int item)
{
    const bool wholeYear = item < 0 || item > 3;
    const QString q = QString::number(wholeYear ? 5 : item + 1);
    QStringList columns;
    columns << (wholeYear ? QStringLiteral("DTOTALL") : QStringLiteral("DO") + q);
    for (int m = 1; m <= 4; ++m)
        columns << QStringLiteral("N") + q + QString::number(m);
    columns << (wholeYear ? QStringLiteral("CTOTALL") : QStringLiteral("KO") + q);
    for (int m = 1; m <= 4; ++m)
        columns << QStringLiteral("D") + q + QString::number(m);
    return columns;
}

}   // namespace feecalc

#include "modules/fees/core/flaring/FlaringFee.h"

#include "modules/fees/core/DM.h"


#include <QStringList>

#include <algorithm>

namespace feecalc {

namespace {

QString Fixed(double value)
{
    return QString::number(value, 'f', 2);
}

}   // namespace

TFlagText ReadFlagText(const QString& text)
{
    TFlagText flags{};
    const QStringList items = text.split(QLatin1Char(';'));
    for (int i = 0; i < 5 && i < items.size(); ++i)
        flags[i] = items[i].trimmed().toInt();   // not a number: 0
    return flags;
}

QString FlagText(const TFlagText& flags)
{
    QStringList items;
    for (int flag : flags)
        items << QString::number(flag);
    return items.join(QLatin1Char(';'));
}

double KCoeffOf(int isHaveP)
{
    return isHaveP == 2 ? 1 : 120;
}

QList<TGroupLine> GroupLines(const QList<TGroupRow>& rows)
{
    QList<TGroupLine> lines;
    for (const TGroupRow& row : rows) {
        if (row.Owner.isEmpty()) {
            lines.insert(0, {0, row.Name, row.Code});
            continue;
        }
        const auto owner = std::find_if(lines.begin(), lines.end(), [&](const TGroupLine& line) { return line.Code == row.Owner; });
        if (owner != lines.end())
            lines.insert(owner - lines.begin() + 1, {owner->Level + 1, row.Name, row.Code});
        else if (lines.isEmpty())
            lines.append({0, row.Name, row.Code});
    }
    return lines;
}

QString CostCoverageText(double projectsCost, double paymentSumm)
{
    const double i = paymentSumm == 0 ? 0 : projectsCost / paymentSumm;
    return QStringLiteral("I = C / P = ") + Fixed(projectsCost) + QStringLiteral(" / ") + Fixed(paymentSumm) +
           QStringLiteral(" = ") + Fixed(i);
}

QString BurningText(double flared, double extracted)
{
    const double z = extracted == 0 ? 0 : flared / extracted * 100;
    return QStringLiteral("Z = S / V * 100% = ") + Fixed(flared) + QStringLiteral(" / ") + Fixed(extracted) +
           QStringLiteral(" * 100% = ") + Fixed(z);
}

int NextFlareNumber(const QString& kodp, const QString& region, int year, int period)
{
    return DM->QueryFirstValue(QStringLiteral("select coalesce(max(NIZ), 0) + 1 from PNG_SOURCE where KODP = :pKODP and "
                                              "REG = :pREG and YEAR_ = :pYEAR and PQ = :pPQ"),
                               {kodp, region, year, period})
        .toInt();
}

}   // namespace feecalc

#include "modules/fees/core/waste/WastePeriods.h"

#include "modules/fees/core/FeeText.h"

#include <QStringList>

namespace feecalc {

int PeriodCode(int periodIndex, int mode)
{
    return periodIndex + 6 * mode;
}

QStringList PeriodNames()
{
    return {QStringLiteral("прогноз (план)"), QStringLiteral("1 квартал"), QStringLiteral("2 квартал"),
            QStringLiteral("3 квартал"), QStringLiteral("4 квартал"), QStringLiteral("год")};
}

int TotalsPeriodCode(int periodCode, TTotalsType type)
{
    return periodCode + static_cast<int>(type);
}

TCoefficientProducts CoefficientProducts(const QString& factors, bool keepOverLimitFrom03)
{
    TCoefficientProducts products;
    for (const QString& item : factors.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        if (item == QLatin1String("0.3")) {
            products.InLimit *= 0.3;
            if (!keepOverLimitFrom03)
                products.OverLimit *= 0.3;
            continue;
        }
        const double factor = StrToFloatPointOrComma(item);
        products.InLimit *= factor;
        if (item != QLatin1String("0"))
            products.OverLimit *= factor;
    }
    return products;
}

}   // namespace feecalc

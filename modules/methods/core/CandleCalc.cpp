/*
 * Derives a gas flow from yearly volume and hours, then the concentration, g/s and t/year of each
 * component.
 */
#include "modules/methods/core/CandleCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>
#include <cmath>

namespace methodbook {

// Components 4 and 5 share code 402, so their amounts are summed.
int CandlePollutant(int kod)
{
    static const int codes[] = {410, 417, 418, 402, 402, 405, 403, 9062, 333};
    return kod >= 1 && kod <= 9 ? codes[kod - 1] : 0;
}

TCandleResult CalculateCandle(const TInputRow& row, std::vector<TCandleComponent>& components)
{
    TCandleResult out;
    const double hours = std::trunc(row(QStringLiteral("T")));
    if (hours <= 0)
        throw ECalcInput(QStringLiteral("Не указано время работы источника, расчет невозможен"), QStringLiteral("T"));
    // 31.536 thousand m3 over 8760 hours gives 0.001 m3/s.
    out.Q = row(QStringLiteral("V")) * 1000 / (hours * 3600);
    out.RowChanges.insert(QStringLiteral("Q"), out.Q);
    for (TCandleComponent& c : components) {
        c.C = RoundDigits(c.Share * 10 * c.Density, 7);
        c.M = RoundDigits(c.C * out.Q, 7);
        // 0.0036 is 3600 seconds per hour divided by 1000000 grams per tonne.
        c.G = RoundDigits(out.Q * c.C * hours * 0.0036, 7);
        const int code = CandlePollutant(c.Kod);
        if (code == 0)
            continue;
        out.Accumulate(code, c.M, c.G);
    }
    return out;
}

}   // namespace methodbook

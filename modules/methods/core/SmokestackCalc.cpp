/*
 * Reduces the fuel amounts of the row to hourly rates, turns those into emissions per second and
 * per period, then adds the pollutants that depend on conventional fuel. The hours come first
 * because they divide both rates. The settling helpers translate between a list index and its
 * coefficient.
 */
#include "modules/methods/core/SmokestackCalc.h"

#include "shared/data/ObFunc.h"

namespace methodbook {

TSmokestackResult CalculateSmokestack(const TInputRow& row, const TSmokestackReference& ref)
{
    TSmokestackResult out;
    const double hours = row(QStringLiteral("VR"));
    if (hours == 0)
        throw ECalcInput(QStringLiteral("Не задано время работы, ч."), QStringLiteral("VR"));
    // Takes kilograms per hour and stores grams per second and tonnes: 3.6 kg/h over 1000 hours
    // gives 1 and 3.6.
    const auto add = [&](int code, double kgPerHour) {
        out.Add(code, RoundDigits(kgPerHour * 1000 / 3600, 6), RoundDigits(kgPerHour * hours / 1000, 6));
    };
    out.Bj = row(QStringLiteral("RASHJ")) / hours * 1000;
    out.Bg = row(QStringLiteral("RASHGAZ")) / hours * 1000;
    add(330, (row(QStringLiteral("SODS")) * 1.96 * out.Bj + row(QStringLiteral("SODSV")) * 1.882 * out.Bg) / 100);
    // Without liquid fuel, codes 328 and 2904 are not added and Gv stays 0.
    if (out.Bj > 0) {
        add(328, row(QStringLiteral("SODZ")) * out.Bj * 0.0025);
        out.Gv = row.Int(QStringLiteral("VARRASTV")) == 1 ? row(QStringLiteral("SODSMAZ")) * 94.4 - 31.6
                                                          : row(QStringLiteral("SODVAN"));
        add(2904, (1 - row(QStringLiteral("KFOSVAN"))) * out.Gv * out.Bj * (1 - row(QStringLiteral("DOLITV"))) / 1e6);
    }
    out.But = RoundDigits(ref.EkvJ * out.Bj / 1000 + ref.EkvG * out.Bg / 1000, 6);
    for (const auto& [code, specific] : {std::pair{410, ref.UdCh4}, {337, ref.UdCo}, {304, ref.UdNo}, {301, ref.UdNo2}})
        out.Add(code, RoundDigits(specific * out.But * 1000 / 3600, 6), RoundDigits(specific * out.But * hours / 1000, 6));
    return out;
}

QStringList SmokestackSettlings()
{
    return {QStringLiteral("0.07 - для котлов с промежуточными пароперегревателями"),
            QStringLiteral("0.05 - для котлов без промежуточных пароперегревателей"),
            QStringLiteral("0.0  - для остальных случаев")};
}

int SmokestackSettlingOf(double kfosvan)
{
    // The indices follow the order of SmokestackSettlings. Values between the steps go down: 0.06
    // gives item 1, which reads back as 0.05.
    return kfosvan >= 0.07 ? 0 : kfosvan >= 0.05 ? 1 : 2;
}

double SmokestackSettling(int item)
{
    return item == 0 ? 0.07 : item == 1 ? 0.05 : 0;
}

}   // namespace methodbook

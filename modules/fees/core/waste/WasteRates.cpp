#include "modules/fees/core/waste/WasteRates.h"

#include "platform/text/Exception.h"

#include <iterator>

namespace feecalc {

int ChosenWasteKind(int hazardClass, const QString& fkkoCode, int wasteKind, int year)
{
    if (hazardClass == 4 && fkkoCode.startsWith(QLatin1String("73")))
        return year >= 2018 ? SolidMunicipalKind : MiningKind;
    return wasteKind;
}

QString WasteKindName(int hazardClass, int wasteKind)
{
    if (hazardClass == 5) {
        switch (wasteKind) {
        case MiningKind: return QStringLiteral("доб. пром.");
        case ProcessingKind: return QStringLiteral("перераб. пром.");
        case OtherKind: return QStringLiteral("прочие");
        default: break;
        }
    }
    return QStringLiteral("---");
}

std::optional<double> DecreeMunicipalRate(int year)
{
    static constexpr double Rates[] = {95.0, 194.5, 293.9, 393.4, 492.9, 592.4, 691.9, 791.3};
    constexpr int FirstYear = 2018;
    if (year < FirstYear || year >= FirstYear + int(std::size(Rates)))
        return std::nullopt;
    return Rates[year - FirstYear];
}

void RefuseNegativeAmount(double amount)
{
    if (amount < 0)
        throw Exception(QStringLiteral("Количество отходов не может быть отрицательным"));
}

}   // namespace feecalc

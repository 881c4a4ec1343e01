#include "modules/fees/core/waste/WasteRates.h"

#include "platform/text/Exception.h"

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

std::optional<TDecreeRate> DecreeRate(int year)
{
    static const double rates[] = {95.0, 194.5, 293.9, 393.4, 492.9, 592.4, 691.9, 791.3};
    if (year < 2018 || year > 2025)
        return std::nullopt;
    const double plata = rates[year - 2018];
    return TDecreeRate{plata, plata * 5, QStringLiteral("1031303500")};
}

void RefuseNegativeAmount(double amount)
{
    if (amount < 0)
        throw Exception(QStringLiteral("Количество отходов не может быть отрицательным"));
}

double ShownIndexation(std::optional<double> yearKind, int hazardClass, int wasteKind, int rowYear)
{
    if (hazardClass == 5 && wasteKind == ProcessingKind) {
        if (rowYear == 2015)
            return 2.45;
        if (rowYear == 2016 || rowYear == 2017)
            return 1;
    }
    return yearKind && *yearKind != 0 ? *yearKind : 1;
}

}   // namespace feecalc

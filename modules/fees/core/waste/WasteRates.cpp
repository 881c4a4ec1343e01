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

#include "modules/hazard/ui/fire/PoolFireMenus.h"

#include "modules/hazard/ui/fire/FireCalculatorEntries.h"

#include <QMessageBox>

namespace heldra {

QString BurningRateItem(int tag)
{
    switch (tag) {
    case 52:
        return QStringLiteral("для однокомпонентной жидкости");
    case 43:
        return QStringLiteral("для многокомпонентной жидкости");
    case 56:
        return QStringLiteral("Скорость выгорания жидкости по ГОСТ 12.1.044-2018, ГОСТ 12.1.044-89");
    case 57:
        return QStringLiteral("Удельная массовая скорость выгорания для однокомпонентных жидкостей. Приказ МЧС от 10.07.2009 №404 ");
    case 58:
        return QStringLiteral("Удельная скорость выгорания углеводородных жидкостей");
    case 59:
        return QStringLiteral("Расчет удельной массовой скорости выгорания стабильных и нестабильных углеводородных жидкостей. "
                              "Приложение 10 Приказ РТН №139 от  30.03.2020 г.");
    default:
        return QString();
    }
}

void ShowMixtureNote(QWidget* parent, bool emissivePower)
{
    QMessageBox(QMessageBox::Information, QStringLiteral("Информация..."),
                emissivePower ? QStringLiteral("Для многокомпонентных смесей жидкостей допускается определение значений Ef и m'\r\n"
                                               "по компонентам, для которых величины Ef и m' максимальны")
                              : QStringLiteral("Для многокомпонентных смесей жидкостей допускается определение значения m'\r\n"
                                               "по компонентам, для которых величина m' максимальна"),
                QMessageBox::Ok, parent)
        .exec();
}

double EfOfCalculatorItem(QWidget* parent, int tag, const QString& accidentId, int methodCode, double diameter,
                          double burningRate, double flameLength)
{
    const int offset = methodCode > 1000 ? 1000 : 0;
    switch (tag) {
    case 0:
        return ShowEfOilProductsCalc(accidentId, 73 + offset, 0, diameter);
    case 1:
        return ShowEfOneComponentLiquidCalc(accidentId, 74 + offset, 0, diameter, burningRate, flameLength);
    default:
        ShowMixtureNote(parent, true);
        return 0;
    }
}

}   // namespace heldra

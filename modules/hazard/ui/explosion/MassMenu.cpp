/*
 * Gives the menu items their captions and turns a chosen item into a mass by opening its
 * calculator. The two functions are linked by nothing but the tag numbers, so a new tag needs a
 * case in both switches: missing in the first it reads as the archive entry, missing in the second
 * it gives 0.
 */
#include "modules/hazard/ui/explosion/MassMenu.h"

#include "modules/hazard/core/DM.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"

namespace heldra {

QList<std::pair<QString, int>> MassMenuItems(std::initializer_list<int> tags)
{
    const auto text = [](int tag) -> QString {
        switch (tag) {
        case 0:
        case 5: return QStringLiteral("масса горючего вещества, поступившая в помещение, окружающее пространство");
        case 1:
        case 6: return QStringLiteral("масса паров жидкости m, поступивших в помещение при наличии нескольких источников испарения");
        case 2: return QStringLiteral("расчет массы паров ЛВЖ, выходящих через дыхательную арматуру");
        case 3: return QStringLiteral("расчет массы паров ЛВЖ при испарении со свободной поверхности в резервуаре");
        case 4: return QStringLiteral("разгерметизация надземного резервуара");
        case 7: return QStringLiteral("масса испарившегося сжиженного углеводородного газа из пролива");
        case 8:
            return QStringLiteral("масса паров при испарении жидкости, нагретой выше расчетной температуры, но не выше "
                                  "температуры кипения жидкости");
        case 9: return QStringLiteral("масса природного газа");
        default: return QStringLiteral("Выбор из архива");
        }
    };
    QList<std::pair<QString, int>> items;
    for (int tag : tags)
        items.append({text(tag), tag});
    return items;
}

double CalculateMassOfItem(int tag, TDataSource* source, const QString& rowId, const QString& accidentId, int methodCode)
{
    // Codes from 1000 up select the second set of calculators, numbered 1000 higher: method 1148
    // opens the breathing valve as 1036, method 148 as 36. Tag 3 passes the method code on
    // unchanged.
    const bool project = methodCode >= 1000;
    switch (tag) {
    case 0:
    case 5:
        return ShowRoomSubstanceMassCalc(source, 0);
    case 1:
    case 6:
        return ShowMultiSourceVapourMassCalc(rowId, 0);
    case 2:
        return ShowBreathingValveVapourMassCalc(source, project ? 1036 : 36);
    case 3:
        return ShowTankSurfaceVapourMassCalc(source, methodCode);
    case 4: {
        // The call needs a variable for its second result, which is not used here.
        double spill = 0;
        return ShowTankDepressurisationCalc(source, project ? 1035 : 35, spill);
    }
    case 7:
        return ShowLpgSpillEvaporationCalc(source, project ? 1045 : 45);
    case 8:
        return ShowOverheatedLiquidVapourCalc(source, project ? 1044 : 44);
    case 9: {
        const int code = project ? 1110 : 110;
        const QString answer = ShowMassOfGas(BuildWaitWindow(QStringLiteral("Подождите, идет поиск данных...")), code,
                                             accidentId, QString());
        // The part of the answer before the first semicolon is the id of the calculation. An empty
        // one skips the query and yields 0.
        const QString id = answer.section(QLatin1Char(';'), 0, 0);
        const auto rows = id.isEmpty() ? std::vector<QVariantList>()
                                       : DM->GetRows(QStringLiteral("select M from HELDRA_INFO where IDM=? and PKIND=?"), {id, code});
        // Converts tonnes to kilograms: a stored M of 2.5 becomes 2500. A calculation that is not
        // found counts as 0.
        return rows.empty() ? 0 : 1000 * rows.front().value(0).toDouble();
    }
    default:
        return 0;
    }
}

}   // namespace heldra

#include "modules/energy/core/PowerTasks.h"

namespace powerdoc {

QStringList TaskNumbers(const QString& kodp)
{
    QStringList numbers{QStringLiteral("1800"), QStringLiteral("1801")};
    if (!kodp.trimmed().isEmpty())
        numbers << QStringLiteral("1820") << QStringLiteral("1830");
    return numbers;
}

TTaskWindow WindowOfTask(int code, const QString& task, const QString& field1, const QString& field2,
                         const QString& kodp, const QString& region, int year)
{
    const QStringList context{kodp, region, QString::number(year)};
    const QString separated = task + QLatin1Char(';');
    switch (code) {
    case 10:
        return {QStringLiteral("ShowHeatConsumptionWindow"), {separated}};
    case 200:
        return {QStringLiteral("ShowMeterReadingsWindow"), {field2}};
    case 201:
        return {QStringLiteral("ShowMeterCalibrationWindow"), {field2}};
    case 202:
        return {QStringLiteral("EditCalibrationPeriod"), {field2}};
    case 254:
    case 256:
        return {QStringLiteral("ShowEquipmentListWindow"), {QString::number(code), separated}};
    case 1800:
        return {QStringLiteral("ShowPassportRegistry"), context};
    case 1801:
        return {QStringLiteral("ShowObjectRegistry"), context};
    case 1820:
    case 1830:
        return {QStringLiteral("ShowPassportsWindow"), QStringList{field1} + context};
    default:
        return {};
    }
}

}   // namespace powerdoc

#include "modules/hazard/ui/airemission/AirClassifiers.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

namespace heldra {

QString PickClassifierCode(const QString& classifier, const QString& startCode, int filterFlag)
{
    unsigned char output[256] = {};
    unsigned char start[256];
    ToShortString(startCode, start);
    Libraries.CatShowKl(output, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                        ToWin1251(DBName).constData(), ToWin1251(classifier).constData(), std::uint8_t(filterFlag), 1, "",
                        start);
    const QString code = FromShortString(output);
    CloseClassifier();
    return code;
}

std::optional<double> PickReferenceValue(const QString& classifier, const QString& sql)
{
    const QString id = PickClassifierCode(classifier);
    if (id.trimmed().isEmpty())
        return std::nullopt;
    return double(ParseNumberText(DM->GetSqlValue(sql, {id.trimmed()}), ENumberSigns::Kept));
}

std::optional<double> PickClimateValue(const QString& column)
{
    return PickReferenceValue(QStringLiteral("AIR_CLIMATE"),
                              column == QLatin1String("V") ? QStringLiteral("select V from AIR_CLIMATE where ID=?")
                                                           : QStringLiteral("select T from AIR_CLIMATE where ID=?"));
}

std::optional<double> PickRoomCoefficient()
{
    return PickReferenceValue(QStringLiteral("AIR_KKOEFF"), QStringLiteral("select K from AIR_KKOEFF where ID=?"));
}

std::optional<double> SubstanceProperty(const QString& kod, int parameter, int unit)
{
    if (!Libraries.CatGetKlSVPar)
        return std::nullopt;
    char buffer[GetKlSVParBufferSize] = {};
    const std::int32_t answer = Libraries.CatGetKlSVPar(
        ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
        ToWin1251(QLatin1Char(' ') + kod).constData(), "1=216;20\r\n2=402;760", buffer, parameter, unit);
    if (answer <= 0)
        return std::nullopt;
    return double(ParseNumberText(FromWin1251(QByteArray(buffer)), ENumberSigns::Kept));
}

}   // namespace heldra

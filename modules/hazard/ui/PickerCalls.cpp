#include "modules/hazard/ui/PickerCalls.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"

namespace heldra {

QString PickWithShowKl(const TBridgeFunction<ShowKlFunc>& showKl, const QString& classifier, std::uint8_t flagA,
                       std::uint8_t flagB, const QString& param, const QString& current)
{
    unsigned char output[256] = {};
    unsigned char start[256];
    ToShortString(current, start);
    showKl(output, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
           ToWin1251(classifier).constData(), flagA, flagB, ToWin1251(param).constData(), start);
    return FromShortString(output);
}

void SetClassifierFactory(const QString& enterprise)
{
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(enterprise).constData());
}

void CloseClassifier()
{
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
}

}   // namespace heldra

#include "modules/pipes/ui/PickerCalls.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Encoding.h"

namespace pipes {

QString PickWithShowKl(const TBridgeFunction<ShowKlFunc>& showKl, const QString& name, std::uint8_t flag1,
                       std::uint8_t flag2, const QString& filter, const QString& current)
{
    unsigned char output[256] = {};
    unsigned char start[256];
    ToShortString(current, start);
    showKl(output, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(), ToWin1251(DBName).constData(),
           ToWin1251(name).constData(), flag1, flag2, ToWin1251(filter).constData(), start);
    return FromShortString(output);
}

QString PickClassifier(const QString& name, std::uint8_t flag1, std::uint8_t flag2, const QString& filter,
                       const QString& current)
{
    const QString chosen = PickWithShowKl(Libraries.CatShowKl, name, flag1, flag2, filter, current);
    if (Libraries.CatCloseKl)
        Libraries.CatCloseKl();
    return chosen;
}

void SetClassifierFactory(const QString& enterprise)
{
    if (Libraries.CatSetFactory)
        Libraries.CatSetFactory(ToWin1251(enterprise).constData());
}

}   // namespace pipes

#include "modules/pipes/ui/PickerCalls.h"

#include "platform/text/Encoding.h"

namespace pipes {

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

#include "modules/waste/core/inventory/ColorSettings.h"

#include "modules/waste/core/DM.h"

namespace waste {

QList<TColorDivision> WasteColorDivisions(int mode)
{
    if (mode != 1)
        return {};
    return {{QStringLiteral("Принадлежность отходов"),
             {{QStringLiteral("3"), QStringLiteral("Вторичные отходы")},
              {QStringLiteral("4"), QStringLiteral("Твердые бытовые отходы")},
              {QStringLiteral("2"), QStringLiteral("Прочие отходы")}}}};
}

int LoadColorSettings(int constId)
{
    return ColorList() ? ::LoadColorSettings(DM->ExecQuery, constId) : 0;
}

int SaveColorSettings(int constId, int mode)
{
    if (!ColorList())
        return 0;
    ::SaveColorSettings(DM->ExecQuery, constId, QStringLiteral("Color settings for waste, mode=") + QString::number(mode));
    return 0;
}

}   // namespace waste

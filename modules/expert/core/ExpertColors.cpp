/*
 * Supplies the colour categories and moves the module's colour list to and from CONST, using DM's
 * queries, so saving and clearing need a live data module.
 */
#include "modules/expert/core/ExpertColors.h"

#include "modules/expert/core/DM.h"

namespace expert {

QList<TColorDivision> ExpertColorDivisions()
{
    return {{QStringLiteral("Материалы"),
             {{QStringLiteral("0"), QStringLiteral("Возврат материалов")},
              {QStringLiteral("1"), QStringLiteral("Комплектность материалов")},
              {QStringLiteral("2"), QStringLiteral("Некомплектность материалов")}}}};
}

int LoadColorSettings(int constId)
{
    // Without a colour list the answer is 0 and DM is not touched.
    return ColorList() ? ::LoadColorSettings(DM->ExecQuery, constId) : 0;
}

void SaveColorSettings(int constId, int mode)
{
    ::SaveColorSettings(DM->ExecQuery, constId,
                        QStringLiteral("Color settings for Personal Account, mode=") + QString::number(mode));
}

void ClearColorSettings(int constId)
{
    // The row goes first, so a failed delete leaves the list unchanged.
    DM->ExecSql(QStringLiteral("delete from CONST where ID=?"), {constId});
    if (QStringList* list = ColorList())
        list->clear();
}

}   // namespace expert

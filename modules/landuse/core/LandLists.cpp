#include "modules/landuse/core/LandLists.h"

namespace landuse {

const QList<QPair<int, QString>>& LandCategories()
{
    static const QList<QPair<int, QString>> list = {
        {1, QStringLiteral("земли сельскохозяйственного назначения")},
        {2, QStringLiteral("земли поселений")},
        {3, QStringLiteral("земли промышленности, энергетики, транспорта, связи и т.д.")},
        {4, QStringLiteral("земли особо охраняемых территорий и объектов")},
        {5, QStringLiteral("земли лесного фонда")},
        {6, QStringLiteral("земли водного фонда")},
        {7, QStringLiteral("земли запаса")},
    };
    return list;
}

const QList<QPair<int, QString>>& LandRightKinds()
{
    static const QList<QPair<int, QString>> list = {
        {1, QStringLiteral("собственник земельного участка")},
        {2, QStringLiteral("землепользователь на праве постоянного (бессрочного) пользования")},
        {3, QStringLiteral("землепользователь на праве безвозмездного срочного пользования")},
        {4, QStringLiteral("землевладелец")},
        {5, QStringLiteral("арендатор земельного участка")},
        {6, QStringLiteral("обладатель сервитута")},
    };
    return list;
}

}   // namespace landuse

/*
 * Looks up the LIM_TIT row whose ID_LIMIT is the project and, when there is none, copies the
 * project's own row under a new ID with ID_LIMIT pointing back at it, so a later call finds the
 * copy.
 */
#include "modules/waste/core/materials/MaterialsTitle.h"

#include "modules/waste/core/DM.h"

namespace waste {

QString EnsureMaterialsTitleRow(const QString& projectId)
{
    const QString existing = DM->GetSqlValue(QStringLiteral("select first 1 ID from LIM_TIT where ID_LIMIT = ?"),
                                             QVariantList{projectId});
    if (!existing.isEmpty())
        return existing;
    // Tested first because the insert below takes its values from this row: without it nothing
    // would be inserted, yet an ID would be returned.
    if (DM->GetSqlValue(QStringLiteral("select ID from LIM_TIT where ID = ?"), QVariantList{projectId}).isEmpty())
        return {};
    const QString id = DM->NewId();
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, ID_LIMIT, DOLJR, FIOR, REGION, GOD, KODP, YEAR_, REG, NOTE, PNAZ, "
                               "OKPO) select ?, ID, DOLJR, FIOR, REGION, GOD, KODP, YEAR_, REG, NOTE, PNAZ, OKPO from LIM_TIT "
                               "where ID = ?"),
                {id, projectId});
    return id;
}

}   // namespace waste

#include "modules/waste/core/limits/CapacityPlacement.h"

#include "modules/waste/core/DM.h"

namespace waste {

bool HasUnit(const QVariant& kei)
{
    return !kei.isNull() && !kei.toString().trimmed().isEmpty();
}

QString StoreSelectorWasteIds(const QStringList& markedWastes, const QString& currentWaste)
{
    if (markedWastes.isEmpty())
        return currentWaste;
    QString ids;
    for (const QString& id : markedWastes)
        ids += id + QLatin1Char(';');
    return ids;
}

TPlacementPlan PlanPlacement(int result, int mode, const QStringList& markedWastes, const QStringList& allWastes,
                             const QString& currentWaste)
{
    TPlacementPlan plan;
    plan.Own = result == 3 || result == 4;
    const bool everyWaste = result == 2 || result == 4;
    plan.Repoint = result == 1 && mode == 1;
    if (result < 1 || result > 4)
        return plan;
    plan.Wastes = everyWaste ? (markedWastes.isEmpty() ? allWastes : markedWastes) : QStringList{currentWaste};
    return plan;
}

int AddPlacementRows(const QString& limitId, const TPlacementPlan& plan, const QStringList& objects, int workYear)
{
    int added = 0;
    for (const QString& waste : plan.Wastes)
        for (const QString& object : objects) {
            if (object.isEmpty())
                continue;
            if (plan.Own)
                DM->ExecSql(QStringLiteral("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, KEI, PLACE, YEAR_, ID_POLIG, KODP_P, USL1, USL2) "
                                           "select first 1 ?, W.ID_WASTE, ?, W.KEI, 2, ?, P.ID, P.KODP, '0', '0' "
                                           "from POLIGONS P, LIMIT_PHSV W where P.ID = ? and W.ID = ?"),
                            {DM->NewId(), limitId, workYear, object, waste});
            else
                DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, KOBR, NAME, KODP_P, USL1, USL2) "
                                           "select first 1 ?, W.ID_WASTE, ?, P.ID, P.KOBR, P.NAME, P.KODP, '0', '0' "
                                           "from POLIGONS P, LIMIT_PHSV W where P.ID = ? and W.ID = ?"),
                            {DM->NewId(), limitId, object, waste});
            ++added;
        }
    DM->MainTR.CommitRetaining();
    return added;
}

void RepointPlacement(const QString& placementId, const QString& objectId)
{
    if (objectId.isEmpty())
        return;
    DM->ExecSql(QStringLiteral("update WASTE_SUPPLIERS set ID_POLIG = ?, KOBR = (select KOBR from POLIGONS where ID = ?), "
                               "NAME = (select NAME from POLIGONS where ID = ?), KODP_P = (select KODP from POLIGONS where ID = ?) "
                               "where ID = ?"),
                {objectId, objectId, objectId, objectId, placementId});
    DM->MainTR.CommitRetaining();
}

}   // namespace waste

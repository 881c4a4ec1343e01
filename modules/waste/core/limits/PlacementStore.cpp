/*
 * Lists disposal objects with their capacity for one waste and manages the rows that place the
 * waste on them in WASTE_SUPPLIERS. A limit leads to its project through LimitProjectId, and the
 * project gives the amounts in QuantityToPlace; PlacementObjectsSelect sets capacity against what
 * other limits have taken. The insert, update and delete texts write the typed rows, which carry
 * KS 999 until ConfirmPlacement keeps them or DiscardPlacement removes them. WASTE_SUPPLIERS holds
 * rows of projects as well as of limits, told apart by the id in ID_LIMIT.
 */
#include "modules/waste/core/limits/PlacementStore.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/core/limits/ObjectCapacity.h"

namespace waste {

QString LimitProjectId(const QString& limitId)
{
    const QString projectId =
        DM->GetSqlValue(QStringLiteral("select ID_LIMIT from WASTE_PMAIN where ID = ?"), QVariantList{limitId}).trimmed();
    if (projectId.isEmpty())
        return QString();
    // An ID_LIMIT that points to no project row, or to several, is treated like having no project.
    const QString count = DM->GetSqlValue(QStringLiteral("select count(*) from LIM_TIT where ID = ?"), QVariantList{projectId});
    return count == QLatin1String("1") ? projectId : QString();
}

TQuantityToPlace QuantityToPlace(const QString& projectId, const QString& wasteId, const QVariant& kei)
{
    TQuantityToPlace quantity;
    // Known stays false here, so the caller can tell an unknown amount from a real total of 0.
    if (projectId.isEmpty())
        return quantity;
    const QVariantList params{wasteId, projectId};
    // A column name cannot be a bound parameter, so it is put into the text; the calls below pass
    // only fixed names.
    const auto sum = [&params](const char* column) {
        return DM->GetSqlValue(QStringLiteral("select coalesce(sum(P.%1), 0) from WASTE_PURPOSES P where P.KCP in (3, 4) "
                                              "and P.IDM in (select S.ID from WASTE_SUPPLIERS S where S.IDM = ? and S.ID_LIMIT = ?)")
                                   .arg(QLatin1String(column)),
                               params)
            .replace(QLatin1Char(','), QLatin1Char('.'))
            .toDouble();
    };
    quantity.Known = true;
    quantity.Tonnes = sum("FACT");
    if (kei.toString().trimmed() == QString::number(CubicMetreUnit)) {
        quantity.CubicKnown = true;
        quantity.CubicMetres = sum("KOLOTX");
    }
    return quantity;
}

TNamedSql PlacementObjectsSelect(const TPlacementScope& scope)
{
    // A null or non-numeric class leaves classKnown false. The class test then becomes "is null",
    // since an equality with null matches nothing, and the capacity is asked for class 0, which
    // yields 0. The exists test counts each placement row once even if LIMIT_PHSV has several rows
    // for the waste, and its join to WASTE_PMAIN keeps project rows out of the sum.
    bool classKnown = false;
    const int hazardClass = scope.HazardClass.toString().toInt(&classKnown);
    // what other limits placed on the object for wastes of the class
    const QString placedByOthers =
        QStringLiteral("(select coalesce(sum(W.%1), 0) from WASTE_SUPPLIERS W where W.ID_POLIG = P.ID "
                       "and W.ID_LIMIT <> :pLIMIT and exists(select 1 from LIMIT_PHSV L join WASTE_PMAIN M on M.ID = L.ID_LIMIT "
                       "where L.ID_WASTE = W.IDM and L.ID_LIMIT = W.ID_LIMIT and ") +
        (classKnown ? QStringLiteral("L.KL_OP = :pCLASS") : QStringLiteral("L.KL_OP is null")) + QStringLiteral("))");
    TNamedSql select;
    // The inner select names the computed columns so that the outer one can subtract, filter and
    // sort by them: VT 2500 and LT 1000 give OT 1500. This limit's own FACT is not subtracted,
    // because LT covers other limits only. The waste and limit conditions stand in the join, not
    // in the where, so objects without a placement row stay listed with a null IDS.
    select.Sql = QStringLiteral("select X.*, X.VT - X.LT as OT, X.VM - X.LM as OM from (select P.ID, P.REG, P.KODP, P.NREG, "
                                "P.KOBR, P.NKOBR, P.NAME, P.PNAME, P.NAIP, S.KS, S.ID_LIMIT, S.ID_POLIG, S.KODP_P, S.USL1, "
                                "S.USL2, S.IDM, S.ID as IDS, S.KOLS, S.FACT, ") +
                 ClassCapacitySql(classKnown ? hazardClass : 0, false, QStringLiteral("P")) + QStringLiteral(" as VT, ") +
                 ClassCapacitySql(classKnown ? hazardClass : 0, true, QStringLiteral("P")) + QStringLiteral(" as VM, ") +
                 QString(placedByOthers).arg(QStringLiteral("FACT")) + QStringLiteral(" as LT, ") +
                 QString(placedByOthers).arg(QStringLiteral("KOLS")) + QStringLiteral(" as LM "
                 "from POLIGONS P left join WASTE_SUPPLIERS S on S.ID_POLIG = P.ID and S.IDM = :pWASTE and S.ID_LIMIT = :pLIMIT "
                 "where P.REG starting with :pREG");
    select.Params = {{QStringLiteral("pLIMIT"), scope.LimitId},
                     {QStringLiteral("pWASTE"), scope.WasteId},
                     {QStringLiteral("pREG"), scope.Region}};
    // pCLASS occurs in the text only when the class is known, so it is bound under the same
    // condition.
    if (classKnown)
        select.Params.append({QStringLiteral("pCLASS"), hazardClass});
    if (!scope.Owner.isEmpty()) {
        select.Sql += QStringLiteral(" and P.KODP starting with :pOWNER");
        select.Params.append({QStringLiteral("pOWNER"), scope.Owner});
    }
    if (!scope.ObjectId.isEmpty()) {
        select.Sql += QStringLiteral(" and P.ID = :pOBJECT");
        select.Params.append({QStringLiteral("pOBJECT"), scope.ObjectId});
    }
    select.Sql += QStringLiteral(") X");
    // The index is the filter item and must keep the order of TCapacityState: 1 above zero, 2
    // below, 3 equal. Only tonnes are tested, not cubic metres.
    static const char* const stateConditions[] = {"", " where X.VT - X.LT > 0", " where X.VT - X.LT < 0",
                                                  " where X.VT - X.LT = 0"};
    if (scope.FilterItem > 0 && scope.FilterItem < 4)
        select.Sql += QLatin1String(stateConditions[scope.FilterItem]);
    select.Sql += QStringLiteral(" order by X.NKOBR, X.NAME");
    return select;
}

QString PlacementInsertSql()
{
    // IDS, the select's name for the placement row's ID, is written to ID; the select's own ID is
    // the object's and goes in as ID_POLIG.
    return QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, KOBR, ID_LIMIT, ID_POLIG, FACT, KOLS, KODP_P, USL1, USL2, "
                          "NAME, KS) values (:IDS, :IDM, :KOBR, :ID_LIMIT, :ID_POLIG, :FACT, :KOLS, :KODP_P, :USL1, :USL2, "
                          ":NAME, :KS)");
}

QString PlacementUpdateSql()
{
    // The row's ID is not assigned, so :OLD_IDS still finds it after the edit.
    return QStringLiteral("update WASTE_SUPPLIERS set IDM = :IDM, KOBR = :KOBR, ID_LIMIT = :ID_LIMIT, ID_POLIG = :ID_POLIG, "
                          "FACT = :FACT, KOLS = :KOLS, KODP_P = :KODP_P, USL1 = :USL1, USL2 = :USL2, NAME = :NAME, KS = :KS "
                          "where ID = :OLD_IDS");
}

QString PlacementDeleteSql()
{
    return QStringLiteral("delete from WASTE_SUPPLIERS where ID = :OLD_IDS");
}

void ConfirmPlacement(const QString& limitId)
{
    // The delete has to come first: it tells earlier rows from the session's by the mark that the
    // update then clears. Both statements cover the whole limit, not just the current waste.
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where ID_LIMIT = ? and GetNumValue(KS) <> 999"), {limitId});
    DM->ExecSql(QStringLiteral("update WASTE_SUPPLIERS set KS = null where ID_LIMIT = ? and KS = ?"),
                {limitId, SessionPlacementMark});
}

void DiscardPlacement(const QString& limitId)
{
    // Rows confirmed earlier have a null KS, which does not equal the mark, so they survive.
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where ID_LIMIT = ? and KS = ?"), {limitId, SessionPlacementMark});
}

void ClearPlacement(const QString& limitId)
{
    // KS is not tested, so rows of the open session go together with confirmed ones, for every
    // waste of the limit.
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where ID_LIMIT = ?"), {limitId});
}

}   // namespace waste

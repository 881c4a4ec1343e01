#include "modules/fees/core/FeeTrees.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "shared/data/Regions.h"
#include "shared/data/TabUtil.h"

namespace feecalc {

int TDepthByCodeLength::RowDepth(int ownerLength, int codeLength)
{
    const int owner = depths_[index(ownerLength)];
    const int depth = owner < 0 ? 0 : owner + 1;
    SetDepth(codeLength, depth);
    return depth;
}

namespace {

TSqlCondition RegionCondition()
{
    if (EnterpriseChosen() && FS.Region.size() < 4 && DM->CountChildFactories(FS.Kodp) > 0) {
        const TSqlCondition group = DM->GetGroupRegionsFilter(FS.Kodp);
        TSqlCondition condition{QStringLiteral("kod = ?"), {FS.Region}};
        if (!group.IsEmpty()) {
            condition.Text += QStringLiteral(" or ") + group.Text;
            condition.Params += group.Params;
        }
        return condition;
    }
    if (RegionChosen() && FS.Region.size() <= 7)
        return {QStringLiteral("kod starting with ?"), {FS.Region}};
    return BuildRegionCondition(FS.RegionList, 1, FS.VillageLevel);
}

}   // namespace

TTreeText RegionTreeText()
{
    TTreeText tree;
    if (!DM)
        return tree;
    TSqlCondition condition = RegionCondition();
    if ((FS.RegionList.size() > 200 || FS.RegionList.isEmpty()) && !RegionChosen())
        FS.VillageLevel = 0;
    QString where = condition.IsEmpty() ? QString() : QLatin1Char('(') + condition.Text + QLatin1Char(')');
    if (FS.VillageLevel != 1)
        where += (where.isEmpty() ? QString() : QStringLiteral(" and ")) + QStringLiteral("TIP <= 7");
    const QString sql = QStringLiteral("select kod, name, lev, (select OWNER from GETREGOWNER(klreg.kod)) from klreg") +
                        (where.isEmpty() ? QString() : QStringLiteral(" where ") + where) +
                        QStringLiteral(" order by KOD");
    TDepthByCodeLength depths;
    if (FS.Region.size() < 2 || FS.Region == QLatin1String("0")) {
        tree.Lines << QStringLiteral("Российская Федерация||");
        tree.RootLines = 1;
        depths.SetDepth(0, 0);
    }
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    query.SetSQL(sql);
    query.Prepare();
    BindStatementParams(query, condition.Params);
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        const QString code = query.Fields(0).AsString().trimmed();
        const QString name = query.Fields(1).AsString().trimmed();
        if (name.isEmpty())
            continue;
        const int depth = depths.RowDepth(int(query.Fields(3).AsString().trimmed().size()), int(code.size()));
        tree.Lines << QString(depth, QLatin1Char('\t')) + name;
        tree.Codes << code;
    }
    query.Close();
    DM->MainTR.CommitRetaining();
    return tree;
}

}   // namespace feecalc

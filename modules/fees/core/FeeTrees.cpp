#include "modules/fees/core/FeeTrees.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"

#include "shared/data/Regions.h"
#include "shared/data/TabUtil.h"

#include "platform/text/TextRoutines.h"

#include <functional>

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

bool AtCountryLevel()
{
    return FS.Region.size() < 2 || FS.Region == QLatin1String("0");
}

// A row of a tree's statement: its caption (empty: no line), code, and its depth, given or from the
// owner's code length and its own.
struct TTreeRow
{
    QString Caption, Code;
    int OwnerLength = 0, CodeLength = 0;
    int Depth = -1;   // -1: by the code lengths
};

TTreeText BuildTreeText(const QString& sql, const QVariantList& params, bool withRoot,
                        const std::function<TTreeRow(TIBSQL& row)>& rowOf)
{
    TTreeText tree;
    TDepthByCodeLength depths;
    if (withRoot) {
        tree.Lines << QStringLiteral("Российская Федерация||");
        tree.RootLines = 1;
        depths.SetDepth(0, 0);
    }
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    DM->MainTR.EnsureStarted();
    query.SetSQL(sql);
    query.Prepare();
    BindStatementParams(query, params);
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        const TTreeRow row = rowOf(query);
        if (row.Caption.isEmpty())
            continue;
        const int depth = row.Depth >= 0 ? row.Depth : depths.RowDepth(row.OwnerLength, row.CodeLength);
        tree.Lines << QString(depth, QLatin1Char('\t')) + row.Caption;
        tree.Codes << row.Code;
    }
    query.Close();
    DM->MainTR.CommitRetaining();
    return tree;
}

int Significant(const QString& code)
{
    return int(DropTrailingZeros(code.trimmed()).size());
}

// The territories of a classifier (KLOKATO or KLOKTMO) under their owners by significant digits.
// Select reads the code the list receives, the territory's code, its name and its owner's code.
TTreeText TerritoryTreeText(QStringList& codes, const QString& select)
{
    TSqlCondition condition;
    if (!codes.isEmpty()) {
        QString first = codes.first();
        if (first.size() == 1)
            first += QLatin1Char(' ');
        condition = {QStringLiteral("KOD starting with ?"), {first}};
        codes.clear();
    } else if (RegionChosen() && FS.Region.size() <= 11) {
        condition = {QStringLiteral("KOD starting with ?"), {FS.Region}};
    } else {
        condition = BuildRegionCondition(FS.OkatoRegionList, 1, FS.VillageLevel);
    }
    QString sql = select + QStringLiteral(" where NAME not like '%/'");
    if (!condition.IsEmpty())
        sql += QStringLiteral(" and (") + condition.Text + QLatin1Char(')');
    return BuildTreeText(sql + QStringLiteral(" order by KOD"), condition.Params, AtCountryLevel(), [](TIBSQL& row) {
        const QString listed = row.Fields(0).AsString().trimmed();
        const QString name = row.Fields(2).AsString().trimmed();
        return TTreeRow{name.isEmpty() ? QString() : name + QStringLiteral(" (") + listed + QLatin1Char(')'), listed,
                        Significant(row.Fields(3).AsString()), Significant(row.Fields(1).AsString())};
    });
}

}   // namespace

TTreeText FactoryTreeText()
{
    if (!DM)
        return {};
    const QVariant enterprise = EnterpriseChosen() ? QVariant(FS.Kodp) : QVariant();
    const QString region = FS.Region == QLatin1String("0") ? QString() : FS.Region;
    return BuildTreeText(QStringLiteral("select KODP, NAIP, CURLEVEL from SPISOKLEVREG_NEW(?, ?) "
                                        "order by LINE_NUMBER desc"),
                         {enterprise, region}, false, [](TIBSQL& row) {
                             return TTreeRow{row.Fields(1).AsString().trimmed(), row.Fields(0).AsString().trimmed(),
                                             0, 0, row.Fields(2).AsInteger()};
                         });
}

TTreeText OkatoTreeText(QStringList& codes)
{
    if (!DM)
        return {};
    return TerritoryTreeText(codes, QStringLiteral("select OKTMO, KOD, NAME, (select KOD from GETOWNEROKATO(a.KOD, "
                                                   "a.RAZDEL)) from KLOKATO a"));
}

TTreeText OktmoTreeText(QStringList& codes)
{
    if (!DM)
        return {};
    return TerritoryTreeText(codes, QStringLiteral("select a.KOD as OKTMO, a.KOD, NAME, (select KOD from GETOWNEROKTMO(a.KOD, "
                                                   "a.RAZDEL)) from KLOKTMO a"));
}

TTreeText RegionTreeText()
{
    if (!DM)
        return {};
    const TSqlCondition condition = RegionCondition();
    if ((FS.RegionList.size() > 200 || FS.RegionList.isEmpty()) && !RegionChosen())
        FS.VillageLevel = 0;
    QString where = condition.IsEmpty() ? QString() : QLatin1Char('(') + condition.Text + QLatin1Char(')');
    if (FS.VillageLevel != 1)
        where += (where.isEmpty() ? QString() : QStringLiteral(" and ")) + QStringLiteral("TIP <= 7");
    const QString sql = QStringLiteral("select kod, name, (select OWNER from GETREGOWNER(klreg.kod)) from klreg") +
                        (where.isEmpty() ? QString() : QStringLiteral(" where ") + where) +
                        QStringLiteral(" order by KOD");
    return BuildTreeText(sql, condition.Params, AtCountryLevel(), [](TIBSQL& row) {
        const QString code = row.Fields(0).AsString().trimmed();
        return TTreeRow{row.Fields(1).AsString().trimmed(), code, int(row.Fields(2).AsString().trimmed().size()),
                        int(code.size())};
    });
}

std::array<QStringList, 4> GroupCodesWithData(const QString& head, int year)
{
    const auto codes = [&](const QString& condition) {
        QStringList list;
        for (const QVariantList& row :
             DM->QueryRows(QStringLiteral("select distinct s.KODP from SPISOKPRNAME(:pHEAD) s join ") + condition,
                           {head, year}))
            list << row.value(0).toString().trimmed();
        return list;
    };
    return {codes(QStringLiteral("PAYMENT_AIR_DECL d on d.KODP = s.KODP where d.KV = 0 and d.REG <> '' and "
                                 "d.YEAR_ = :pYEAR")),
            codes(QStringLiteral("PAYMENT_FLAM d on d.KODP = s.KODP where d.KV = 0 and d.YEAR_ = :pYEAR")),
            codes(QStringLiteral("PLATA_WATER_DATA d on d.KODP = s.KODP where d.QUART = 5 and d.YEAR_ = :pYEAR")),
            codes(QStringLiteral("WASTE_PAYMENT d on d.KODP = s.KODP where d.YEAR_ = :pYEAR"))};
}

}   // namespace feecalc

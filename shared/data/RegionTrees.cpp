#include "shared/data/RegionTrees.h"

#include "shared/data/ModuleQueries.h"
#include "shared/data/Regions.h"

#include "platform/db/IBSQL.h"
#include "platform/text/TextRoutines.h"

#include <array>

namespace {

// A statement beside the caller's, on its connection and transaction, with the condition's values.
void OpenTreeQuery(TIBSQL& tree, const QString& sql, const TSqlCondition& condition)
{
    tree.SetSQL(sql);
    tree.Prepare();
    for (int i = 0; i < condition.Params.size(); ++i)
        tree.Params(i).SetAsVariant(condition.Params[i]);
    tree.ExecQuery();
}

TSqlCondition RegionTreeCondition(TIBSQL& query, const TRegionTreeScope& scope)
{
    const QString& region = scope.Region;
    int villageMode = scope.VillageMode;
    TSqlCondition condition;
    if (!IsAllCountry(scope.Kodp) && CountChildFactories(query, scope.Kodp) > 0 && region.size() < 4)
        condition = TSqlCondition{QStringLiteral("KOD = ?"), {region}}.Joined(
            GroupRegionCondition(query, scope.Kodp, region, scope.GroupOwnerLengths), QStringLiteral("or"));
    else if (!IsAllCountry(region) && region.size() <= 7)
        condition = {QStringLiteral("KOD starting with ?"), {region}};
    else
        condition = BuildRegionCondition(scope.RegionList, 1, villageMode);
    if (villageMode != 1)
        condition = condition.Joined({QStringLiteral("TIP<=7"), {}}, QStringLiteral("and"));
    return condition;
}

// The lines of a code tree: rows of code, name and owner code, each a level below the last row
// whose code had the owner's length; at country level under the root "Российская Федерация||".
// CutZeros keys the rows by their codes without trailing zeros.
TTreeText CodeTreeText(TIBSQL& query, const TRegionTreeScope& scope, const QString& select,
                       const TSqlCondition& condition, bool cutZeros)
{
    TTreeText tree;
    std::array<int, 13> depthOfLength;
    depthOfLength.fill(-1);
    if (scope.Region.size() < 2 || scope.Region == QLatin1String("0")) {
        tree.Lines.append(QStringLiteral("Российская Федерация||"));
        tree.Keys.append(scope.RootKey);
        depthOfLength[0] = 0;
    }
    TIBSQL rows(query.Database(), query.Transaction());
    OpenTreeQuery(rows,
                  select + (condition.IsEmpty() ? QString() : QStringLiteral(" where ") + condition.Text) +
                      QStringLiteral(" order by KOD"),
                  condition);
    const auto lengthIndex = [](const QString& code) { return qBound(0, int(code.trimmed().size()), 12); };
    for (; !rows.Eof(); rows.Next()) {
        const QString name = rows.Fields(1).AsString();
        if (name.isEmpty())
            continue;
        QString code = rows.Fields(0).AsString().trimmed();
        if (cutZeros)
            code = DropTrailingZeros(code);
        const int depth = depthOfLength[lengthIndex(rows.Fields(2).AsString())] + 1;
        depthOfLength[lengthIndex(code)] = depth;
        tree.Lines.append(TabIndent(depth) + name);
        tree.Keys.append(code);
    }
    rows.Close();
    return tree;
}

}   // namespace

TTreeText BuildRegionTreeText(TIBSQL& query, const TRegionTreeScope& scope)
{
    return CodeTreeText(query, scope,
                        QStringLiteral("select KOD, NAME, (select OWNER from GETREGOWNER(KLREG.KOD)) OWNER from KLREG"),
                        RegionTreeCondition(query, scope), false);
}

TTreeText BuildRegionFactoryTreeText(TIBSQL& query, const TRegionTreeScope& scope)
{
    TTreeText tree;
    tree.Lines.append(QStringLiteral("Все предприятия региона"));
    tree.Keys.append(scope.RootKey);
    TIBSQL rows(query.Database(), query.Transaction());
    rows.SetSQL(QStringLiteral("select KODP, NAIP, CURLEVEL from SPISOKLEVREG_NEW(?, ?) order by LINE_NUMBER desc"));
    rows.Prepare();
    rows.Params(0).SetAsVariant(IsAllCountry(scope.GroupKodp) ? QVariant() : QVariant(scope.GroupKodp));
    rows.Params(1).SetAsString(IsAllCountry(scope.Region) ? QString() : scope.Region);
    const int extraLevel = IsAllCountry(scope.Kodp) ? 1 : 0;
    for (rows.ExecQuery(); !rows.Eof(); rows.Next()) {
        const QString name = rows.Fields(1).AsString().trimmed();
        if (name.isEmpty())
            continue;
        tree.Lines.append(TabIndent(rows.Fields(2).AsInteger() + extraLevel) + rows.Fields(0).AsString() +
                          QLatin1Char('_') + name);
    }
    rows.Close();
    return tree;
}

TTreeText BuildOkatoTreeText(TIBSQL& query, const TRegionTreeScope& scope)
{
    int villageMode = scope.VillageMode;
    const TSqlCondition condition =
        (!IsAllCountry(scope.Region) && scope.Region.size() <= 11
             ? TSqlCondition{QStringLiteral("KOD starting with ?"), {scope.Region}}
             : BuildRegionCondition(scope.OkatoRegionList, 1, villageMode))
            .Joined({QStringLiteral("NAME not like '%/'"), {}}, QStringLiteral("and"));
    return CodeTreeText(query, scope,
                        QStringLiteral("select KOD, NAME, (select C.KOD from GETOWNEROKATO(KLOKATO.KOD, KLOKATO.RAZDEL) O "
                                       "cross join CUTRIGHT(O.KOD) C) OWNER from KLOKATO"),
                        condition, true);
}

TTreeText BuildOktmoTreeText(TIBSQL& query, const QStringList& territories)
{
    TTreeText tree;
    TSqlCondition territory;
    for (const QString& item : territories)
        territory = territory.Joined({QStringLiteral("TER = ?"), {item.left(2)}}, QStringLiteral("or"));
    const TSqlCondition condition =
        TSqlCondition{QStringLiteral("RAZDEL = 1 and LEVEL_NMB <= 5 and TER <> '0'"), {}}.Joined(territory,
                                                                                                QStringLiteral("and"));
    tree.Lines.append(QStringLiteral("Российская Федерация"));
    TIBSQL rows(query.Database(), query.Transaction());
    OpenTreeQuery(rows,
                  QStringLiteral("select KOD, NAME, LEVEL_NMB from KLOKTMO where ") + condition.Text +
                      QStringLiteral(" order by KOD, LEVEL_NMB"),
                  condition);
    for (; !rows.Eof(); rows.Next())
        if (!rows.Fields(1).IsNull())
            tree.Lines.append(TabIndent(rows.Fields(2).AsInteger()) + rows.Fields(0).AsString().trimmed() +
                              QLatin1Char(';') + rows.Fields(1).AsString());
    rows.Close();
    return tree;
}

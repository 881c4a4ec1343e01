#include "modules/waste/core/RegionTrees.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include "shared/data/Regions.h"

#include "platform/text/TextRoutines.h"

#include <array>

using namespace waste;

namespace {

bool IsAllCountry(const QString& code)
{
    return code.isEmpty() || code == QLatin1String("0");
}

TSqlCondition RegionTreeCondition()
{
    const QString& region = WS.Region;
    TSqlCondition condition;
    if (!IsAllCountry(WS.Kodp) && DM->CountChildFactories(WS.Kodp) > 0 && region.size() < 4)
        condition = TSqlCondition{QStringLiteral("KOD = ?"), {region}}.Joined(DM->BuildGroupRegionFilter(WS.Kodp),
                                                                             QStringLiteral("or"));
    else if (!IsAllCountry(region) && region.size() <= 7)
        condition = {QStringLiteral("KOD starting with ?"), {region}};
    else
        condition = BuildRegionCondition(WS.RegionList, 1, WS.VillageMode);
    if (WS.VillageMode != 1)
        condition = condition.Joined({QStringLiteral("TIP<=7"), {}}, QStringLiteral("and"));
    return condition;
}

// The lines of a code tree: rows of code, name and owner code, each a level below the last row
// whose code had the owner's length; at country level under the root "Российская Федерация||".
// CutZeros keys the rows by their codes without trailing zeros.
TTreeText CodeTreeText(const QString& select, const TSqlCondition& condition, bool cutZeros)
{
    TTreeText tree;
    std::array<int, 13> depthOfLength;
    depthOfLength.fill(-1);
    if (WS.Region.size() < 2 || WS.Region == QLatin1String("0")) {
        tree.Lines.append(QStringLiteral("Российская Федерация||"));
        tree.Keys.append(QStringLiteral("0"));
        depthOfLength[0] = 0;
    }
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(select + (condition.IsEmpty() ? QString() : QStringLiteral(" where ") + condition.Text) +
                 QStringLiteral(" order by KOD"));
    query.Prepare();
    for (int i = 0; i < condition.Params.size(); ++i)
        query.Params(i).SetAsVariant(condition.Params[i]);
    const auto lengthIndex = [](const QString& code) { return qBound(0, int(code.trimmed().size()), 12); };
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        const QString name = query.Fields(1).AsString();
        if (name.isEmpty())
            continue;
        QString code = query.Fields(0).AsString().trimmed();
        if (cutZeros)
            code = DropTrailingZeros(code);
        const int depth = depthOfLength[lengthIndex(query.Fields(2).AsString())] + 1;
        depthOfLength[lengthIndex(code)] = depth;
        tree.Lines.append(TabIndent(depth) + name);
        tree.Keys.append(code);
    }
    query.Close();
    return tree;
}

}   // namespace

TTreeText BuildRegionTreeText()
{
    if (!DM)
        return {};
    return CodeTreeText(QStringLiteral("select KOD, NAME, (select OWNER from GETREGOWNER(KLREG.KOD)) OWNER from KLREG"),
                        RegionTreeCondition(), false);
}

TTreeText BuildRegionFactoryTreeText()
{
    TTreeText tree;
    if (!DM)
        return tree;
    tree.Lines.append(QStringLiteral("Все предприятия региона"));
    tree.Keys.append(QStringLiteral("0"));
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select KODP, NAIP, CURLEVEL from SPISOKLEVREG_NEW(?, ?) order by LINE_NUMBER desc"));
    query.Prepare();
    query.Params(0).SetAsVariant(IsAllCountry(WS.GroupKodp) ? QVariant() : QVariant(WS.GroupKodp));
    query.Params(1).SetAsString(IsAllCountry(WS.Region) ? QString() : WS.Region);
    const int extraLevel = IsAllCountry(WS.Kodp) ? 1 : 0;
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        const QString name = query.Fields(1).AsString().trimmed();
        if (name.isEmpty())
            continue;
        tree.Lines.append(TabIndent(query.Fields(2).AsInteger() + extraLevel) + query.Fields(0).AsString() +
                          QLatin1Char('_') + name);
    }
    query.Close();
    return tree;
}

TTreeText BuildOkatoTreeText()
{
    if (!DM)
        return {};
    const TSqlCondition condition =
        (!IsAllCountry(WS.Region) && WS.Region.size() <= 11
             ? TSqlCondition{QStringLiteral("KOD starting with ?"), {WS.Region}}
             : BuildRegionCondition(WS.OkatoRegionList, 1, WS.VillageMode))
            .Joined({QStringLiteral("NAME not like '%/'"), {}}, QStringLiteral("and"));
    return CodeTreeText(QStringLiteral("select KOD, NAME, (select C.KOD from GETOWNEROKATO(KLOKATO.KOD, KLOKATO.RAZDEL) O "
                                       "cross join CUTRIGHT(O.KOD) C) OWNER from KLOKATO"),
                        condition, true);
}

TTreeText BuildOktmoTreeText(const QStringList& territories)
{
    TTreeText tree;
    if (!DM)
        return tree;
    TSqlCondition territory;
    for (const QString& item : territories)
        territory = territory.Joined({QStringLiteral("TER = ?"), {item.left(2)}}, QStringLiteral("or"));
    const TSqlCondition condition =
        TSqlCondition{QStringLiteral("RAZDEL = 1 and LEVEL_NMB <= 5 and TER <> '0'"), {}}.Joined(territory,
                                                                                                QStringLiteral("and"));
    tree.Lines.append(QStringLiteral("Российская Федерация"));
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select KOD, NAME, LEVEL_NMB from KLOKTMO where ") + condition.Text +
                 QStringLiteral(" order by KOD, LEVEL_NMB"));
    query.Prepare();
    for (int i = 0; i < condition.Params.size(); ++i)
        query.Params(i).SetAsVariant(condition.Params[i]);
    for (query.ExecQuery(); !query.Eof(); query.Next())
        if (!query.Fields(1).IsNull())
            tree.Lines.append(TabIndent(query.Fields(2).AsInteger()) + query.Fields(0).AsString().trimmed() +
                              QLatin1Char(';') + query.Fields(1).AsString());
    query.Close();
    return tree;
}

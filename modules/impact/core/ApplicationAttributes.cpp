#include "modules/impact/core/ApplicationAttributes.h"

#include "modules/impact/core/DM.h"

#include <QStringList>

namespace impactreg {

namespace {

const QString DescendantsSelect =
    QStringLiteral("select idval from getallchilds('NU_ATTR_LIST','PARID','ID',:root)");

QString IdList(const QList<int>& ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);   // numbers of the fixed ranges above, never user text
    return texts.join(QLatin1Char(','));
}

void Insert(TDM& dm, const QString& code, int id)
{
    dm.ExecQuerySQL(QStringLiteral("update or insert into nu_attr (code,id) values (:code,:id) matching (code,id)"),
                    {code, id});
}

void DeleteDescendants(TDM& dm, const QString& code, int root)
{
    dm.ExecQuerySQL(QStringLiteral("delete from nu_attr where code=:code and id in (") + DescendantsSelect +
                        QLatin1Char(')'),
                    {code, root});
}

QString NodeName(TDM& dm, int id)
{
    return dm.GetSQL(QStringLiteral("select name from nu_attr_list where id=:id"), {id});
}

// The parent of a node; nothing for a root or a missing node.
std::optional<int> Parent(TDM& dm, int id)
{
    const auto rows = dm.QueryRows(QStringLiteral("select parid from nu_attr_list where id=:id"), {id});
    if (rows.empty() || rows.front().value(0).isNull())
        return std::nullopt;
    return rows.front().value(0).toInt();
}

}   // namespace

QString AttributeCode(int id, const QString& applicantCode, const QString& objectCode)
{
    return id >= 61 && id <= 64 ? applicantCode : objectCode;
}

void SetAttributeFlag(TDM& dm, const QString& code, bool present, int id)
{
    if (present)
        Insert(dm, code, id);
    else
        dm.ExecQuerySQL(QStringLiteral("delete from nu_attr where code=:code and id=:id"), {code, id});
    dm.MainTR.CommitRetaining();
}

bool HasAttribute(TDM& dm, const QString& code, int id)
{
    return !dm.QueryRows(QStringLiteral("select id from nu_attr where code=:code and id=:id"), {code, id}).empty();
}

void SetAttributeChoice(TDM& dm, const QString& code, const QList<int>& range, int chosen)
{
    dm.ExecQuerySQL(QStringLiteral("delete from nu_attr where code=:code and id in (%1)").arg(IdList(range)), {code});
    if (chosen != 0)
        Insert(dm, code, chosen);
    dm.MainTR.CommitRetaining();
}

int FirstAttribute(TDM& dm, const QString& code, const QList<int>& range)
{
    const auto rows = dm.QueryRows(
        QStringLiteral("select first 1 id from nu_attr where code=:code and id in (%1)").arg(IdList(range)), {code});
    return rows.empty() ? 0 : rows.front().value(0).toInt();
}

TAttributeNode LowestLeafAttribute(TDM& dm, const QString& code, const QList<int>& roots)
{
    TAttributeNode lowest;
    for (int root : roots) {
        const auto rows = dm.QueryRows(
            QStringLiteral("select first 1 a.id, l.name from nu_attr a join nu_attr_list l on l.id=a.id where "
                           "a.code=:code and a.id in (") +
                DescendantsSelect +
                QStringLiteral(") and not exists(select id from nu_attr_list c where c.parid=a.id) order by a.id"),
            {code, root});
        if (!rows.empty() && (lowest.Id == 0 || rows.front().value(0).toInt() < lowest.Id))
            lowest = {rows.front().value(0).toInt(), rows.front().value(1).toString()};
    }
    return lowest;
}

TCategoryCriterion StoreCategoryCriterion(TDM& dm, const QString& code, int id)
{
    TCategoryCriterion result;
    if (CategoryIds.contains(id)) {
        result.Error = CategoryChosenAsCriterion;
        return result;
    }
    for (int category : CategoryIds)
        DeleteDescendants(dm, code, category);
    Insert(dm, code, id);
    result.Criterion = {id, NodeName(dm, id)};
    int node = id;
    for (int steps = 0; steps < 100; ++steps) {
        const std::optional<int> parent = Parent(dm, node);
        if (!parent)
            break;
        if (*parent < 1000) {
            result.Category = *parent;
            SetAttributeChoice(dm, code, CategoryIds, *parent);
            break;
        }
        Insert(dm, code, *parent);
        node = *parent;
    }
    dm.MainTR.CommitRetaining();
    return result;
}

TAttributeNode StoreSupervisionCriterion(TDM& dm, const QString& code, int id)
{
    DeleteDescendants(dm, code, FederalSupervisionId);
    Insert(dm, code, id);
    int node = id;
    for (int steps = 0; steps < 100; ++steps) {
        const std::optional<int> parent = Parent(dm, node);
        if (!parent || *parent == FederalSupervisionId)
            break;
        Insert(dm, code, *parent);
        node = *parent;
    }
    dm.MainTR.CommitRetaining();
    return {id, NodeName(dm, id)};
}

void DropFederalCriteria(TDM& dm, const QString& code)
{
    DeleteDescendants(dm, code, FederalSupervisionId);
    SetAttributeChoice(dm, code, SupervisionIds, RegionalSupervisionId);
}

QString SeaShelfKt(const QString& kt, int item)
{
    const bool sea = kt.startsWith(QStringLiteral("М"));
    const bool shelf = kt.startsWith(QStringLiteral("Ш"));
    switch (item) {
    case 0: return sea || shelf ? QStringLiteral("00") : kt;
    case 1: return sea ? kt : QStringLiteral("М?");
    case 2: return shelf ? kt : QStringLiteral("Ш?");
    default: return kt;
    }
}

int SeaShelfItem(const QString& kt)
{
    return kt.startsWith(QStringLiteral("М")) ? 1 : kt.startsWith(QStringLiteral("Ш")) ? 2 : 0;
}

}   // namespace impactreg

/*
 * Keeps an enterprise's object tree as rows of sprstruc and as a flat list in memory, and builds
 * the SQL that finds units and sums flows below a node. The list holds each parent before its
 * children, with a subtree as one unbroken run; levels and parent indexes rest on that order, so
 * insertions and removals shift the indexes behind them. Node edits write and commit the table
 * first, then change the list. DeriveStructure and DeleteStructure take no tree, so one built
 * earlier does not show their changes. Conditions gather in a TBoundSql, whose values must be
 * bound in the order their markers stand in the text.
 */
#include "modules/production/core/ObjectStructure.h"

#include "modules/production/core/DM.h"

#include <functional>

namespace prodref {

namespace {

// The position is the kind number kept in sprstruc.typ, so the rows cannot be reordered: equipment
// must stay at 6, which EquipmentNodeId has written into its statement.
const TNodeKindInfo Kinds[] = {
    {"Промплощадка", "IDPP", "NPL", "Промплощадка"},
    {"Производство", "KPP", "KPP", "Производство"},
    {"Объект", "KOBJ", "KOBJ", "Объект"},
    {"Цех", "NZ", "NZ", "Цех"},
    {"Участок", "KUCH", "KUCH", "Участок"},
    {"Тех.процесс", "KTP", "KTP", "Техпроцесс"},
    {"Оборудование", "IN_", "IN_", "Инв.№ "},
    {"Тех.операция", "KTO", "KTO", "Техоперация"},
};

// Counted in characters, and applied to the lists of marks alone; the path part of the picker text
// is not cut.
constexpr int PickerTextLimit = 255;

// The flow tables of a unit whose quantities have a pair (kols) and those with kolt alone.
const char* const PairedFlowTables[] = {"sprinvps", "sprpprs", "sprdetin"};
const char* const SingleFlowTables[] = {"sprenin", "sprvibin", "sprvipin", "sprotin"};

// Makes an empty code reach the table as null instead of an empty string.
QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A null in the first column comes out as an empty string, so a query whose column may be null has
// to filter it out itself.
QStringList FirstColumn(const std::vector<QVariantList>& rows)
{
    QStringList values;
    for (const QVariantList& row : rows)
        values << row.value(0).toString();
    return values;
}

// " and in_ not in(…)" (one value: " and in_<>…") over the units, nothing for none.
void ExcludeUnits(TBoundSql& sql, const QStringList& units)
{
    // The added text starts with "and", so the statement must already hold a condition. Once a
    // unit is excluded, rows with a null in_ drop out too, because SQL finds neither <> nor not in
    // true for null.
    if (units.isEmpty())
        return;
    if (units.size() == 1) {
        sql << QStringLiteral(" and in_<>") + sql.Bind(units.front());
        return;
    }
    QStringList marks;
    for (const QString& unit : units)
        marks << sql.Bind(unit);
    sql << QStringLiteral(" and in_ not in(") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

// "column=value or alternative" when the value is set, else the alternative alone, for C and D alike.
void AddBranchTerm(TBoundSql& sql, const QString& column, const QString& value, const QString& otherwise)
{
    // With nz and "05" this adds " and (nz=:P1 or nz is null)", so units not yet given a workshop
    // are found as well; with an empty value just " and nz is null". The brackets keep the "or"
    // from swallowing the conditions around it.
    if (value.isEmpty())
        sql << QStringLiteral(" and ") + otherwise;
    else
        sql << QStringLiteral(" and (") + column + QLatin1Char('=') + sql.Bind(value) + QStringLiteral(" or ") +
                   otherwise + QLatin1Char(')');
}

// The units getallstrucdat places where the condition holds; the condition's first value is the
// enterprise.
QStringList PlacedUnits(TDM& dm, const TBoundSql& condition)
{
    // The values go as a plain list, so :K needs its own in front of those of the condition: [E,
    // W] is passed as [E, E, W]. Rows without a unit are left out, or FirstColumn would turn them
    // into an empty unit.
    return FirstColumn(dm.QueryRows(QStringLiteral("select distinct in_ from getallstrucdat(:K) where ") +
                                        condition.Text + QStringLiteral(" and in_ is not null"),
                                    QVariantList{condition.Values.value(0)} + condition.Values));
}

// The condition head on getallstrucdat's and sprinv's common columns: enterprise, workshop,
// section and production.
TBoundSql BranchHead(const QString& enterprise, const TBranchCodes& codes, const QString& noSection)
{
    // The enterprise must be bound first, as :P0, because PlacedUnits takes the first value for
    // the procedure's argument.
    TBoundSql sql;
    sql << QStringLiteral("kodp=") + sql.Bind(enterprise);
    AddBranchTerm(sql, QStringLiteral("nz"), codes.Workshop, QStringLiteral("nz is null"));
    AddBranchTerm(sql, QStringLiteral("kobj"), codes.Section, noSection);
    AddBranchTerm(sql, QStringLiteral("kpp"), codes.Production, QStringLiteral("kpp is null"));
    return sql;
}

}   // namespace

const TNodeKindInfo& NodeKindInfo(int kind)
{
    // A number outside the table is clamped instead of read out of bounds: -1 gives the site, 9
    // the operation.
    return Kinds[qBound(0, kind, 7)];
}

QString NodeKindName(int kind)
{
    return QString::fromUtf8(NodeKindInfo(kind).Name);
}

// Stores the value and returns its marker, leaving Text alone; the caller pastes the marker in.
// The first value is :P0, the second :P1. Where Values is passed as a list, markers must appear in
// the text in the order they were bound.
QString TBoundSql::Bind(const QVariant& value)
{
    Values << value;
    return QStringLiteral(":P%1").arg(Values.size() - 1);
}

TBoundSql& TBoundSql::operator<<(const QString& text)
{
    Text += text;
    return *this;
}

QVariantMap TBoundSql::Params() const
{
    // The keys carry no colon: the value behind :P0 is found under "P0".
    QVariantMap params;
    for (int i = 0; i < Values.size(); ++i)
        params.insert(QStringLiteral("P%1").arg(i), Values[i]);
    return params;
}

// Sites, processes and operations are found by id alone, the other kinds by a code together with
// the enterprise. An unknown kind gives an empty text.
QString NodeText(TDM& dm, int kind, const QString& kod, const QString& enterprise)
{
    switch (kind) {
    case nkSite:
        return dm.GetSQL(QStringLiteral("select name from lim_prom where id=?"), {kod});
    case nkProduction:   // a production's code is unique within its enterprise only
        return dm.GetSQL(QStringLiteral("select name from prodref where kp=? and kodp=?"), {kod, enterprise});
    case nkObject:
    case nkSection:
        return dm.GetSQL(QStringLiteral("select pname from klobj where kobj=? and kodp=?"), {kod, enterprise});
    case nkWorkshop:
        return dm.GetSQL(QStringLiteral("select name from b0100 where nz=? and kodp=?"), {kod, enterprise});
    case nkProcess:
    case nkOperation:
        return dm.GetSQL(QStringLiteral("select nktp from sprtprio where id=?"), {kod});
    case nkEquipment:
        return dm.GetSQL(QStringLiteral("select gs(nkob)||' '||gs(mar)||' Инв.№ '||in_ name from sprinv "
                                        "where in_=? and kodp=?"),
                         {kod, enterprise});
    default:
        return QString();
    }
}

// Reads the tree depth first, with one query for the children of each node. When hazardous is set,
// a node stays if raw materials with a kod_ov are recorded at it or if something below it stays;
// the root stays in either case.
void TStructureTree::Build(TDM& dm, const QString& enterprise, bool hazardous)
{
    Enterprise = enterprise;
    Items.clear();
    TStructureItem root;
    root.Text = dm.GetSQL(QStringLiteral("select snaz from b0002 where kod=?"), {enterprise});
    Items << root;
    // Adds the rows under the parent; answers whether any was kept.
    std::function<bool(int, const std::vector<QVariantList>&)> addRows = [&](int parent,
                                                                            const std::vector<QVariantList>& rows) {
        bool kept = false;
        for (const QVariantList& row : rows) {
            TStructureItem item;
            item.Id = row.value(0).toString();
            item.Kind = row.value(1).toInt();
            item.Kod = row.value(2).toString();
            item.Text = NodeText(dm, item.Kind, item.Kod, enterprise);
            // Tests the node's own raw materials only. A workshop without such materials can fail
            // here and still be kept for a unit below it.
            const bool passes =
                !hazardous ||
                dm.GetFSQL(QStringLiteral("select count(*) from sprinvps where id1=? and exists(select id from sprpsr "
                                          "where id=SPRINVPS.IDS and kod_ov is not null)"),
                           {item.Id}) > 0;
            // The node goes in before it is known whether it stays, since its children need its
            // index as their parent. If it fails, its children have already removed themselves,
            // and taking it out again shifts nothing that is kept.
            const int index = InsertLastChild(parent, item);
            const bool childKept = addRows(
                index, dm.QueryRows(QStringLiteral("select id, typ, kod from sprstruc where idp=? order by num"),
                                    {item.Id}));
            if (!passes && !childKept)
                RemoveSubtree(index);
            else
                kept = true;
        }
        return kept;
    };
    addRows(0, dm.QueryRows(QStringLiteral("select id, typ, kod from sprstruc where kodp=? and idp is null order by num"),
                            {enterprise}));
}

QStringList TStructureTree::PathLines(int item) const
{
    // Path runs from the item upwards, so prepending puts the outermost node first. For the root
    // just the enterprise line is left.
    QStringList lines;
    for (int i : Path(item))
        lines.prepend(NodeKindName(Items[i].Kind) + QStringLiteral(": ") + Items[i].Text);
    lines.prepend(QStringLiteral("ОНВ: ") + Items[0].Text);
    return lines;
}

int TStructureTree::IndexOfId(const QString& id) const
{
    // The root is the enterprise and has no sprstruc id, so an empty id must not match it and the
    // search starts at 1.
    if (id.isEmpty())
        return -1;
    for (int i = 1; i < Count(); ++i)
        if (Items[i].Id == id)
            return i;
    return -1;
}

QList<int> TStructureTree::Children(int item) const
{
    // Deeper descendants lie in the same run, so the parent index picks out the direct children,
    // in list order.
    QList<int> children;
    for (int i = item + 1; i < SubtreeEnd(item); ++i)
        if (Items[i].Parent == item)
            children << i;
    return children;
}

int TStructureTree::SubtreeEnd(int item) const
{
    // The subtree ends at the first later item that is not deeper. With levels 0,1,2,2,1 the
    // subtree of item 1 ends at 4, one past its last item.
    int end = item + 1;
    while (end < Count() && Items[end].Level > Items[item].Level)
        ++end;
    return end;
}

QList<int> TStructureTree::Path(int item) const
{
    // Runs from the item itself up to the top node and leaves the root out, so the root's own path
    // is empty.
    QList<int> path;
    for (int i = item; i > 0; i = Items[i].Parent)
        path << i;
    return path;
}

int TStructureTree::NearestOfKinds(int item, std::initializer_list<int> kinds) const
{
    // The item itself counts as the nearest when its kind fits; -1 when neither it nor a node
    // above it does.
    for (int i : Path(item))
        if (std::find(kinds.begin(), kinds.end(), Items[i].Kind) != kinds.end())
            return i;
    return -1;
}

QString TStructureTree::Entry(int item) const
{
    // The kind is padded to two characters, so the id starts at position 2: kind 6 with id 15
    // gives "6 15".
    if (item == 0)
        return QStringLiteral("*");
    return QString::number(Items[item].Kind).leftJustified(2, QLatin1Char(' ')) + Items[item].Id;
}

// Parent and Level of the given item are overwritten from its place. Indexes from this point on
// that a caller still holds are stale afterwards.
int TStructureTree::InsertLastChild(int parent, TStructureItem item)
{
    const int index = SubtreeEnd(parent);
    item.Parent = parent;
    item.Level = Items[parent].Level + 1;
    // Parents stand before their children, so only items behind the gap can point past it. With
    // parents 0,1,0,3 for items 1 to 4, a new child of item 1 lands at 3; old item 4 moves to 5
    // and its parent becomes 4.
    for (int i = index; i < Count(); ++i)
        if (Items[i].Parent >= index)
            ++Items[i].Parent;
    Items.insert(index, item);
    return index;
}

void TStructureTree::RemoveSubtree(int item)
{
    // The end must be taken before the removal, as the loop compares the old parent indexes with
    // it. With parents 0,1,0,3 for items 1 to 4, removing item 1 takes out two items, and the last
    // one's parent 3 becomes 1.
    const int end = SubtreeEnd(item);
    const int removed = end - item;
    Items.remove(item, removed);
    for (int i = item; i < Count(); ++i)
        if (Items[i].Parent >= end)
            Items[i].Parent -= removed;
}

// Adds one term for each coded node from the item up to the top, binding in the order of the
// terms; the caller must join them in that order. A node without a code sets no condition.
void AddNodeConditions(const TStructureTree& tree, int item, TBoundSql& sql, QStringList& terms)
{
    for (int i : tree.Path(item)) {
        const TStructureItem& node = tree.Items[i];
        if (node.Kod.isEmpty())
            continue;
        const QString key = QString::fromLatin1(NodeKindInfo(node.Kind).KeyColumn);
        // These nodes hold the id of a SPRTPRIO row, while the column compared holds its ktp, so
        // the id is translated inside the statement.
        if (node.Kind == nkProcess || node.Kind == nkOperation)
            terms << key + QStringLiteral("=(select ktp from SPRTPRIO where id=") + sql.Bind(node.Kod) + QLatin1Char(')');
        else
            terms << key + QLatin1Char('=') + sql.Bind(node.Kod);
    }
}

namespace {

// "(select distinct in_ from getallstrucdat(K) where …)" of the item.
QString EquipmentBelowSelect(const TStructureTree& tree, int item, TBoundSql& sql)
{
    QString text = QStringLiteral("(select distinct in_ from getallstrucdat(") + sql.Bind(tree.Enterprise) +
                   QLatin1Char(')');
    QStringList terms;
    AddNodeConditions(tree, item, sql, terms);
    // The root, or a path without codes, gives no terms, and the select then covers the whole
    // enterprise.
    if (!terms.isEmpty())
        text += QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
    return text + QLatin1Char(')');
}

}   // namespace

QStringList EquipmentBelow(TDM& dm, const TStructureTree& tree, int item)
{
    // A single statement does the work, so the order and the null filter apply to the distinct
    // units. For an equipment node its own unit is part of the answer.
    TBoundSql sql;
    sql << QStringLiteral("select in_ from ") + EquipmentBelowSelect(tree, item, sql) +
               QStringLiteral(" u where in_ is not null order by in_");
    return FirstColumn(dm.QueryRows(sql.Text, sql.Values));
}

TBranchCodes BranchCodes(const TStructureTree& tree, int item)
{
    // The nearest node decides: for a section inside an object, the section's code is taken. A
    // kind missing from the path gives an empty code, which the offers turn into "is null" and
    // WriteEquipmentLinks passes over.
    const auto code = [&](std::initializer_list<int> kinds) {
        const int nearest = tree.NearestOfKinds(item, kinds);
        return nearest < 0 ? QString() : tree.Items[nearest].Kod;
    };
    return {code({nkWorkshop}), code({nkObject, nkSection}), code({nkProduction}), code({nkProcess}), code({nkSite})};
}

QString PickerText(const TStructureTree& tree, int item, const TRowMarks& rawMarks, const TRowMarks& productMarks)
{
    const TStructureItem& node = tree.Items[item];
    QString text = QStringLiteral("ID='") + node.Id + QStringLiteral("';TYP=") + QString::number(node.Kind) +
                   QStringLiteral(";KODP='") + tree.Enterprise + QLatin1Char('\'');
    QStringList raw, products;
    // The marks of the whole path are gathered, so a raw material marked at a workshop is listed
    // for the units below it too.
    for (int i : tree.Path(item)) {
        const TStructureItem& above = tree.Items[i];
        text += QLatin1Char(';') + QString::fromLatin1(NodeKindInfo(above.Kind).PickerKey) + QStringLiteral("='") +
                above.Kod + QLatin1Char('\'');
        for (const QString& id : rawMarks.value(above.Id))
            raw << QLatin1Char('\'') + id + QLatin1Char('\'');
        for (const QString& id : productMarks.value(above.Id))
            products << QLatin1Char('\'') + id + QLatin1Char('\'');
    }
    // A list goes in whole or not at all, so no id is cut in half. A text of 240 characters takes
    // a part of 15 but not one of 16. If the raw materials do not fit, a shorter list of products
    // still may.
    const auto appendWithinLimit = [&text](const QString& key, const QStringList& ids) {
        if (ids.isEmpty())
            return;
        const QString part = QLatin1Char(';') + key + QStringLiteral("=(") + ids.join(QLatin1Char(';')) + QLatin1Char(')');
        if (text.size() + part.size() <= PickerTextLimit)
            text += part;
    };
    appendWithinLimit(QStringLiteral("IDS"), raw);
    appendWithinLimit(QStringLiteral("IDP"), products);
    return text;
}

// Offers units whose own record fits the branch, without those the structure already places there.
// With workshop "05" alone the values are the enterprise and "05", so the first excluded unit is
// :P2.
TBoundSql EquipmentOffer(TDM& dm, const QString& enterprise, const TBranchCodes& codes)
{
    TBoundSql offer = BranchHead(enterprise, codes, QStringLiteral("gnv(kobj)=0"));
    AddBranchTerm(offer, QStringLiteral("idpp"), codes.Site, QStringLiteral("idpp is null"));
    // The copy is taken before the process term because the two sources name the process
    // differently: sprinv by its id in idktp, getallstrucdat by its ktp.
    TBoundSql placed = offer;
    AddBranchTerm(offer, QStringLiteral("idktp"), codes.Process, QStringLiteral("idktp is null"));
    // Without a process the second condition says nothing about it, so units placed under a
    // process of this branch are excluded as well.
    if (!codes.Process.isEmpty()) {
        const QString ktp = dm.GetSQL(QStringLiteral("select ktp from sprtprio where id=?"), {codes.Process});
        AddBranchTerm(placed, QStringLiteral("ktp"), ktp, QStringLiteral("ktp is null"));
    }
    ExcludeUnits(offer, PlacedUnits(dm, placed));
    return offer;
}

// Leaves the site and the process out of both the condition and the exclusion, so a unit placed in
// the branch under another process is not offered.
TBoundSql MemberOffer(TDM& dm, const QString& enterprise, const TBranchCodes& codes)
{
    TBoundSql offer = BranchHead(enterprise, codes, QStringLiteral("gnv(kobj)=0"));
    ExcludeUnits(offer, PlacedUnits(dm, offer));
    return offer;
}

TBoundSql RepointOffer(TDM& dm, const QString& enterprise, const TBranchCodes& codes, const QString& current)
{
    TBoundSql offer = BranchHead(enterprise, codes, QStringLiteral("kobj is null"));
    QStringList units = PlacedUnits(dm, offer);
    // The node's present unit is itself placed, so it is taken off the exclusions; otherwise the
    // choice would lack the value it starts from.
    units.removeAll(current);
    ExcludeUnits(offer, units);
    return offer;
}

// Writes just the codes that are set; an empty one leaves its column as it was and does not clear
// it. Unlike the node edits below, it does not call CommitRetaining itself.
void WriteEquipmentLinks(TDM& dm, const QString& enterprise, const QString& unit, const TBranchCodes& codes,
                         bool processAndSite)
{
    TBoundSql sql;
    QStringList assignments;
    if (!codes.Workshop.isEmpty())
        assignments << QStringLiteral("nz=") + sql.Bind(codes.Workshop);
    if (!codes.Section.isEmpty())
        assignments << QStringLiteral("kobj=") + sql.Bind(codes.Section.toLongLong());
    if (!codes.Production.isEmpty())
        assignments << QStringLiteral("kpp=") + sql.Bind(codes.Production);
    if (processAndSite && !codes.Process.isEmpty())
        assignments << QStringLiteral("idktp=") + sql.Bind(codes.Process);
    if (processAndSite && !codes.Site.isEmpty())
        assignments << QStringLiteral("idpp=") + sql.Bind(codes.Site);
    // Without this the statement would have an empty set clause.
    if (assignments.isEmpty())
        return;
    sql << QStringLiteral("update sprinv set ") + assignments.join(QLatin1Char(','));
    sql << QStringLiteral(" where kodp=") + sql.Bind(enterprise);
    sql << QStringLiteral(" and in_=") + sql.Bind(unit);
    dm.ExecSQL(sql.Text, sql.Values);
}

// Returns the new node's index; nodes behind it have moved by one.
int AddStructureNode(TDM& dm, TStructureTree& tree, int parent, int kind, const QString& code, const QString& text)
{
    TStructureItem item;
    item.Id = dm.NewId();
    item.Kind = kind;
    item.Kod = code;
    item.Text = text;
    // The number is the count of the children before the insertion: after three children the new
    // one gets 3, in line with the numbering from 0 that DeleteStructureNode writes.
    const int siblings = static_cast<int>(tree.Children(parent).size());
    // A node under the root gets a null idp, which is how Build finds the top rows.
    dm.ExecSQL(QStringLiteral("insert into sprstruc(id,kodp,idp,typ,kod,num)values(?,?,?,?,?,?)"),
               {item.Id, tree.Enterprise, parent == 0 ? QVariant() : QVariant(tree.Items[parent].Id), kind, code,
                siblings});
    dm.MainTR.CommitRetaining();
    return tree.InsertLastChild(parent, item);
}

// Works from the leaves up and commits each node, so a break halfway leaves no row whose parent is
// gone. The root and negative indexes are ignored.
void DeleteStructureNode(TDM& dm, TStructureTree& tree, int item)
{
    if (item <= 0)
        return;
    // The parent stands before the item, so its index still holds after the removal.
    const int parent = tree.Items[item].Parent;
    const std::function<void(int)> remove = [&](int node) {
        // Removing a child leaves the node's own index as it is.
        for (QList<int> children = tree.Children(node); !children.isEmpty(); children = tree.Children(node))
            remove(children.front());
        // This refers into the list, so it may be used only until RemoveSubtree below.
        const TStructureItem& row = tree.Items[node];
        // With these links cleared, the unit's record meets the "is null" terms for workshop and
        // production in BranchHead.
        if (row.Kind == nkEquipment)
            dm.ExecSQL(QStringLiteral("update sprinv set kpp=null,nz=null,kobj=null where kodp=? and in_=?"),
                       {tree.Enterprise, row.Kod});
        dm.ExecSQL(QStringLiteral("delete from sprstruc where id=?"), {row.Id});
        dm.MainTR.CommitRetaining();
        tree.RemoveSubtree(node);
    };
    remove(item);
    // Closes the gap in the numbers of the remaining children, starting at 0.
    int number = 0;
    for (int child : tree.Children(parent)) {
        dm.ExecSQL(QStringLiteral("update sprstruc set num=? where id=?"), {number++, tree.Items[child].Id});
        dm.MainTR.CommitRetaining();
    }
}

// The ids stay in place and only kind, code and text change sides. Children refer to the id, so
// they do not move along with the content of their parent.
void ExchangeStructureNodes(TDM& dm, TStructureTree& tree, int first, int second)
{
    TStructureItem& a = tree.Items[first];
    TStructureItem& b = tree.Items[second];
    // Both updates use the old values in memory, so the swap has to come after them.
    dm.ExecSQL(QStringLiteral("update sprstruc set typ=?,kod=? where id=?"), {b.Kind, NullWhenEmpty(b.Kod), a.Id});
    dm.ExecSQL(QStringLiteral("update sprstruc set typ=?,kod=? where id=?"), {a.Kind, NullWhenEmpty(a.Kod), b.Id});
    dm.MainTR.CommitRetaining();
    std::swap(a.Kind, b.Kind);
    std::swap(a.Kod, b.Kod);
    std::swap(a.Text, b.Text);
}

void RepointStructureNode(TDM& dm, TStructureTree& tree, int item, const QString& code, const QString& text)
{
    TStructureItem& node = tree.Items[item];
    // The table is written only for a new code. The text is refreshed in either case, as it lives
    // in the list alone.
    if (code != node.Kod) {
        dm.ExecSQL(QStringLiteral("update sprstruc set kod=? where id=?"), {code, node.Id});
        dm.MainTR.CommitRetaining();
        node.Kod = code;
    }
    node.Text = text;
}

TBoundSql RawMaterialSums(const TStructureTree& tree, int item, int year)
{
    const QString columns = QStringLiteral(
        "ids,okps,kod34,kodtnved,nametnved,gost,namegost,kei,nkei,nkobs,name34,kl_op,kod_ov,priz_ov,name_ov");
    TBoundSql sql;
    // The year's marker stands in the join, before those of the units, so it is bound first. The
    // left join keeps materials without a quantity for the year; their kolty is null. Since kolt
    // and kols come from the flow row itself, they do not depend on the year.
    sql << QStringLiteral("select ") + columns +
               QStringLiteral(",sum(a.kolt) kolt,sum(a.kols) kols,sum(b.kolt) kolty,'' agr,max(press) press,"
                              "max(templ) templ from sprinvps a left join sprrsy b on a.id=b.id and b.year_=") +
               sql.Bind(year);
    sql << QStringLiteral(" where in_ in ") + EquipmentBelowSelect(tree, item, sql);
    sql << QStringLiteral(" and kodp=") + sql.Bind(tree.Enterprise) + QStringLiteral(" group by ") + columns;
    return sql;
}

TBoundSql ProductSums(const TStructureTree& tree, int item, int year)
{
    const QString columns = QStringLiteral("id2,OKP,kod34,kodtnved,nametnved,GOST,NAMEGOST,NKOB,name34,kei,NKEI,PRMOSH");
    TBoundSql sql;
    // Here kolt is the year's quantity from sprrsy, unlike in RawMaterialSums, where that one is
    // called kolty.
    sql << QStringLiteral("select ") + columns +
               QStringLiteral(",sum(b.kolt) kolt from sprpprs a left join sprrsy b on a.id=b.id and b.year_=") +
               sql.Bind(year);
    sql << QStringLiteral(" where in_ in ") + EquipmentBelowSelect(tree, item, sql);
    sql << QStringLiteral(" and kodp=") + sql.Bind(tree.Enterprise) + QStringLiteral(" group by ") + columns;
    return sql;
}

// Keeps one row for each post and year: a second save overwrites the first. Without a pair kols is
// not named, so an existing value in it stays.
void SaveYearQuantity(TDM& dm, const QString& id, int year, double kolt, double kols, bool hasPair)
{
    if (hasPair)
        dm.ExecSQL(QStringLiteral("update or insert into sprrsy (id,year_,kolt,kols) values(?,?,?,?) matching (id,year_)"),
                   {id, year, kolt, kols});
    else
        dm.ExecSQL(QStringLiteral("update or insert into sprrsy (id,year_,kolt) values(?,?,?) matching (id,year_)"),
                   {id, year, kolt});
}

// Overwrites the quantities of the target year. A post with nothing in the source year yields null
// through the left join, is read as 0 and saved as 0. Only posts of units that have a sprinv
// record are copied.
void CopyQuantities(TDM& dm, const QString& enterprise, int from, int to)
{
    const auto copy = [&](const char* table, bool hasPair) {
        // The table name comes from the fixed lists above.
        const QString rows = QStringLiteral("select t.id, b.kolt, b.kols from ") + QLatin1String(table) +
                             QStringLiteral(" t left join sprrsy b on b.id=t.id and b.year_=? "
                                            "where t.kodp=? and t.in_ in (select in_ from sprinv where kodp=?)");
        for (const QVariantList& row : dm.QueryRows(rows, {from, enterprise, enterprise}))
            SaveYearQuantity(dm, row.value(0).toString(), to, row.value(1).toDouble(), row.value(2).toDouble(), hasPair);
    };
    for (const char* table : PairedFlowTables)
        copy(table, true);
    for (const char* table : SingleFlowTables)
        copy(table, false);
}

// Year 0 is left out, and the years come in no set order.
QList<int> QuantityYears(TDM& dm)
{
    QList<int> years;
    for (const QVariantList& row : dm.QueryRows(QStringLiteral("select distinct year_ from sprrsy where year_<>0")))
        years << row.value(0).toInt();
    return years;
}

// Not limited to one enterprise, and a unit with several matching rows is listed as often.
QStringList UnitsUsing(TDM& dm, bool products, const QString& code)
{
    return FirstColumn(dm.QueryRows(products ? QStringLiteral("select in_ from SPRPPRS where id2=? order by in_")
                                             : QStringLiteral("select in_ from sprinvps where ids=? order by in_"),
                                    {code}));
}

// If several nodes hold the unit, one of them is returned, with no order to say which.
QString EquipmentNodeId(TDM& dm, const QString& enterprise, const QString& unit)
{
    return dm.GetSQL(QStringLiteral("select first 1 id from sprstruc where kod=? and typ=6 and kodp=?"),
                     {unit, enterprise});
}

// The order is the nesting, outermost first. The column read from sprinv and the grid's column
// differ for the site and the process, where the record holds an id.
QList<TDerivedLevel> DefaultDerivedLevels()
{
    return {{nkSite, "idpp", "namepp", "LIM_PROM", "ID"},
            {nkProduction, "kpp", "kpp", "PRODREF", "KP"},
            {nkWorkshop, "nz", "nz", "B0100", "NZ"},
            {nkSection, "kobj", "kobj", "KLOBJ", "KOBJ"},
            {nkProcess, "idktp", "ktp", "SPRTPRIO", "ID"}};
}

QList<TDerivedLevel> DerivedLevelsOfFields(const QStringList& fields)
{
    // The nesting follows the order of the fields, not that of the default list: "NZ", "KPP" puts
    // productions under workshops. Fields that stand for no level are passed over.
    QList<TDerivedLevel> levels;
    for (const QString& field : fields)
        for (const TDerivedLevel& level : DefaultDerivedLevels())
            if (field.compare(QLatin1String(level.GridColumn), Qt::CaseInsensitive) == 0)
                levels << level;
    return levels;
}

bool HasStructure(TDM& dm, const QString& enterprise)
{
    return !dm.GetSQL(QStringLiteral("select first 1 id from sprstruc where kodp=? and idp is null"), {enterprise})
                .isEmpty();
}

void DeleteStructure(TDM& dm, const QString& enterprise)
{
    dm.ExecSQL(QStringLiteral("delete from sprstruc where kodp=?"), {enterprise});
}

// Walks the sorted units and writes a node wherever a level's code changes. For workshop/section
// pairs 05/1, 05/2 and 06/1, with known codes, it writes 05, 1, its unit, 2, its unit, 06, a new 1
// and its unit. Existing nodes are not removed.
void DeriveStructure(TDM& dm, const QString& enterprise, const QList<TDerivedLevel>& levels)
{
    QStringList columns;
    for (const TDerivedLevel& level : levels)
        columns << QLatin1String(level.CodeColumn);
    // Sorting by the levels brings units with equal codes together; otherwise a code met again
    // later would get a second node. Without levels the units hang at the top in order of in_.
    const QString order = columns.isEmpty() ? QStringLiteral("in_") : columns.join(QLatin1Char(','));
    const auto units = dm.QueryRows(QStringLiteral("select ") + (columns + QStringList{QStringLiteral("in_")}).join(QLatin1Char(',')) +
                                        QStringLiteral(" from sprinv where kodp=? order by ") + order,
                                    {enterprise});
    // One counter runs through the whole structure, so siblings keep the order of writing but
    // their numbers have gaps.
    int number = 0;
    const auto write = [&](const QVariant& parent, int kind, const QString& code) {
        const QString id = dm.NewId();
        dm.ExecSQL(QStringLiteral("insert into sprstruc(id,kodp,idp,typ,kod,num)values(?,?,?,?,?,?)"),
                   {id, enterprise, parent, kind, code, ++number});
        return QVariant(id);
    };
    QStringList previous(levels.size());
    QList<QVariant> under(levels.size());   // the node rows of each level hang under; null for the top
    for (const QVariantList& unit : units) {
        QVariant parent;
        for (int l = 0; l < levels.size(); ++l) {
            const QString value = unit.value(l).toString().trimmed();
            // An empty code equals the empty start value, so the level is skipped and the unit
            // hangs under what the level above has left in under.
            if (value == previous[l]) {
                parent = under[l];
                continue;
            }
            const TDerivedLevel& level = levels[l];
            // Table and key come from the fixed list of levels.
            if (value.isEmpty() ||
                dm.GetSQL(QStringLiteral("select first 1 1 from ") + QLatin1String(level.Table) +
                              QStringLiteral(" where kodp=? and ") + QLatin1String(level.Key) + QStringLiteral("=?"),
                          {enterprise, value})
                    .isEmpty())
                continue;
            // Reached only for a code found in the level's table for this enterprise. An unknown
            // one gets no node, and what follows hangs under the nearest level above.
            previous[l] = value;
            parent = write(parent, level.Kind, value);
            under[l] = parent;
            // A new node starts its deeper levels afresh. Without this, section 1 of workshop 06
            // right after section 1 of 05 would count as unchanged, and its unit would land under
            // 05.
            for (int deeper = l + 1; deeper < levels.size(); ++deeper) {
                previous[deeper].clear();
                under[deeper] = parent;
            }
        }
        // The unit stands behind the level columns in the row, so its index is the number of
        // levels.
        write(parent, nkEquipment, unit.value(levels.size()).toString());
    }
}

}   // namespace prodref

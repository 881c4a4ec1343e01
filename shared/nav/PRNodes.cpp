/*
 * Fills a tree with an enterprise's group or a region's enterprises and keeps its check marks in a
 * marks table. The constructor selects the database and calls Fill, which places the procedure's
 * rows by level, sorts them by code and ends with LoadMarks. SaveMarks writes the boxes back, so
 * marks travel from table to tree and back by enterprise code. PAYMENT_NU is keyed by main
 * enterprise and year, other marks tables by Workstation.
 */
#include "shared/nav/PRNodes.h"

#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"

#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>
#include <functional>

// Shared by all instances and bound as COMPUTER at each load and save, so changing it in between
// switches to another set of marks.
QString TPRNodes::Workstation;

TPRNodes::TPRNodes(const QString& enterpriseCode, const QString& marksTable, int flag, TIBDatabase* database,
                   TCBTreeView* tree, int extra, int year, const QString& regionCode)
    : enterpriseCode_(enterpriseCode), regionCode_(regionCode), year_(year), flag_(flag), extra_(extra),
      marksTable_(marksTable.trimmed().toUpper()), tree_(tree)
{
    // Must come before Fill, whose queries name no database of their own.
    SetSqlDatabase(database);
    Fill();
}

TPrRegInfo TPRNodes::RegionInfo(const QString& code)
{
    TPrRegInfo info;
    info.Region = GetSQL(QStringLiteral("select first 1 NGDU from SPISOKKR where KODP = :KODP"), {code});
    if (!info.Region.isEmpty())
        info.RegionName = GetSQL(QStringLiteral("select NAME from KLREG where KOD = :KOD"), {info.Region});
    info.Okato = GetSQL(QStringLiteral("select OKATO from ADDRESSES where NUCODE = :KODP and ID = 2"), {code});
    info.Oktmo = GetSQL(QStringLiteral("select OKTMO from ADDRESSES where NUCODE = :KODP and ID = 2"), {code});
    info.OkatoName = GetSQL(QStringLiteral("select NAME from KLOKATO where KOD = :KOD and RAZDEL = 1"), {info.Okato});
    // An OKATO code without a name falls back to the OKTMO code.
    if (info.OkatoName.isEmpty())
        info.OkatoName = GetSQL(QStringLiteral("select first 1 NAME from KLOKATO where OKTMO = :OKTMO and RAZDEL = 1"),
                                {info.Oktmo});
    return info;
}

QString TPRNodes::MainEnterprise()
{
    // A separate flag keeps an empty answer as well, so the query runs once per object.
    if (!mainKnown_) {
        mainEnterprise_ = GetSQL(QStringLiteral("select KODP from GETMAINPR(:PKODP)"), {enterpriseCode_});
        mainKnown_ = true;
    }
    return mainEnterprise_;
}

bool TPRNodes::yearBound() const
{
    return marksTable_ == QStringLiteral("PAYMENT_NU");
}

// The name enters statement text, so it must be a table of the database.
bool TPRNodes::marksTableKnown()
{
    // Negative means not asked yet; afterwards 0 or 1 holds the answer, so the system table is
    // read once. An empty name counts as unknown without a query.
    if (marksTableChecked_ < 0)
        marksTableChecked_ = !marksTable_.isEmpty()
            && GetIntSQL(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :N"), 0,
                         {marksTable_}) > 0;
    return marksTableChecked_ == 1;
}

void TPRNodes::Clear()
{
    tree_->clear();
}

void TPRNodes::Fill()
{
    const QSignalBlocker detached(tree_);
    Clear();
    QTreeWidgetItem* placed = nullptr;
    // The region's node is given no code here, so SaveMarks passes over it.
    if (enterpriseCode_.isEmpty())
        placed = tree_->AddNode(nullptr, GetSQL(QStringLiteral("select NAME from KLREG where KOD = :KOD"), {regionCode_}));
    tree_->setUpdatesEnabled(false);

    std::unique_ptr<TkvIBDataSet> rows;
    OpenTab(QStringLiteral("select * from SPISOKALLPRNAME_LEV1(:PKODP, 0, 1, :PREG) order by LINENUMBER desc"),
            QString(), rows, {MainEnterprise(), regionCode_});
    bool taking = enterpriseCode_.isEmpty();
    for (; rows && !rows->Eof(); rows->Next()) {
        const QString code = rows->FieldByName(QStringLiteral("KODP"))->AsString();
        // Stays true once the enterprise's own row has come, so the rows before it are skipped and
        // the later ones taken.
        taking = taking || code == enterpriseCode_;
        if (!taking)
            continue;
        int level = rows->FieldByName(QStringLiteral("CURLEVEL"))->AsInteger();
        TCBTreeNode* node = nullptr;
        const auto firstChildOf = [this](QTreeWidgetItem* parent) {
            auto* n = new TCBTreeNode(static_cast<QTreeWidget*>(nullptr));
            if (parent)
                parent->insertChild(0, n);
            else
                tree_->insertTopLevelItem(0, n);
            return n;
        };
        if (!placed) {
            node = firstChildOf(nullptr);
        } else {
            int placedLevel = 0;
            for (QTreeWidgetItem* p = placed->parent(); p; p = p->parent())
                ++placedLevel;
            // A row may go at most one level deeper than the last node: after a node at level 1,
            // level 4 becomes 2.
            if (placedLevel < level - 1)
                level = placedLevel + 1;
            if (level == placedLevel + 1) {
                node = firstChildOf(placed);
            } else if (level == placedLevel) {
                node = firstChildOf(placed->parent());
            } else {
                QTreeWidgetItem* walked = placed->parent();
                int walkedLevel = placedLevel - 1;
                // Climbs to the ancestor on the row's level; the node then becomes its sibling.
                // After level 3, a row of level 1 climbs from the parent at 2 to the one at 1 and
                // goes under that one's parent.
                while (walked && level < walkedLevel) {
                    walked = walked->parent();
                    --walkedLevel;
                }
                node = firstChildOf(walked ? walked->parent() : nullptr);
            }
        }
        node->setText(0, rows->FieldByName(QStringLiteral("NAME"))->AsString());
        node->SetCode(code);
        // Any cascade style other than csNone gives each node a box, whatever FIND says.
        const bool box = rows->FieldByName(QStringLiteral("FIND"))->AsInteger() == 1 || tree_->CascadeStyle != csNone;
        node->SetCheckType(box ? 1 : 0);
        placed = node;
    }
    CloseTab(rows);

    // Keeps an empty result from leaving topLevelItem(0) null for the sort below.
    if (tree_->topLevelItemCount() == 0)
        tree_->AddNode(nullptr, QStringLiteral(" "));
    // Below the first top node siblings stand by code, compared ordinally.
    std::function<void(QTreeWidgetItem*)> sortChildren = [&](QTreeWidgetItem* parent) {
        QList<QTreeWidgetItem*> children = parent->takeChildren();
        // Stable, so nodes with equal codes keep their order; as text, "10" comes before "9".
        std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return TCBTreeNode::From(a)->Code < TCBTreeNode::From(b)->Code;
        });
        parent->addChildren(children);
        for (QTreeWidgetItem* child : children)
            sortChildren(child);
    };
    sortChildren(tree_->topLevelItem(0));
    // Needs the finished tree, because marks are put on nodes found by code.
    LoadMarks();
    tree_->setUpdatesEnabled(true);
}

TCBTreeNode* TPRNodes::FindNode(const QString& code) const
{
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if (TCBTreeNode* node = TCBTreeNode::From(*it); node && node->Code == code)
            return node;
    return nullptr;
}

QStringList TPRNodes::MarkedCodes(QTreeWidgetItem* node) const
{
    QStringList codes;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (TCBTreeNode* n = TCBTreeNode::From(item); n && n->IsChecked())
            codes << n->Code;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    if (node)
        walk(node);
    return codes;
}

void TPRNodes::LoadMarks()
{
    // Cleared first, so the boxes show the stored marks alone, or none when the table is unknown.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if (TCBTreeNode* node = TCBTreeNode::From(*it))
            node->SetChecked(false);
    if (!marksTableKnown())
        return;
    std::unique_ptr<TkvIBDataSet> rows;
    if (yearBound())
        OpenTab(QStringLiteral("select KODP from PAYMENT_NU where PKODP = :PKODP and YEAR_ = :YEAR_"), QString(), rows,
                {MainEnterprise(), year_});
    else
        OpenTab(QStringLiteral("select KODP from %1 where COMPUTER = :COMPUTER").arg(marksTable_), QString(), rows,
                {Workstation});
    for (; rows && !rows->Eof(); rows->Next())
        if (TCBTreeNode* node = FindNode(rows->FieldByName(QStringLiteral("KODP"))->AsString()))
            node->SetChecked(true);
    CloseTab(rows);
}

void TPRNodes::SaveMarks()
{
    if (!marksTableKnown())
        return;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const TCBTreeNode* node = TCBTreeNode::From(*it);
        if (!node || node->Code.isEmpty())
            continue;
        if (yearBound()) {
            // The match on PKODP and YEAR_ keeps one row per main enterprise and year, so of
            // several checked nodes the last in tree order stays. The delete names the KODP too,
            // so an unchecked node cannot remove the row of another.
            if (node->IsChecked())
                GetSQL(QStringLiteral("update or insert into PAYMENT_NU (PKODP, YEAR_, KODP) values (:PKODP, :YEAR_, :KODP) "
                                      "matching (PKODP, YEAR_) returning KODP"),
                       {MainEnterprise(), year_, node->Code});
            else
                GetSQL(QStringLiteral("delete from PAYMENT_NU where PKODP = :PKODP and YEAR_ = :YEAR_ and KODP = :KODP "
                                      "returning KODP"),
                       {MainEnterprise(), year_, node->Code});
        } else if (node->IsChecked()) {
            GetSQL(QStringLiteral("update or insert into %1 (KODP, FLAG, COMPUTER) values (:KODP, 1, :COMPUTER) "
                                  "matching (KODP, COMPUTER) returning KODP").arg(marksTable_),
                   {node->Code, Workstation});
        } else {
            GetSQL(QStringLiteral("delete from %1 where KODP = :KODP and COMPUTER = :COMPUTER returning KODP").arg(marksTable_),
                   {node->Code, Workstation});
        }
    }
}

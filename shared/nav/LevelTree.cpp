/*
 * Builds and marks the enterprise tree from the rows of SPISOKLEVREG_NEW. Build reads the rows in
 * order, hangs each under the last node one level up, sorts siblings by a code prefix in the text
 * and then removes the prefix. Nodes keep their code and a has-data flag; MarkWithData picks
 * leaves by that flag, while CheckData and SetHasData change it later. Build has to run first,
 * since these methods work on the nodes it left in the tree.
 */
#include "shared/nav/LevelTree.h"

#include "shared/nav/TickTable.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"
#include "shared/forms/Gradusnik.h"

#include "platform/db/IBTransaction.h"

#include <QApplication>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <vector>

namespace {

// Siblings stand in the order of their codes: the text starts with the code padded to this width
// while the tree is sorted.
constexpr int CodeWidth = 25;

// Collects the nodes in tree order, each parent before its children, so callers loop over a fixed
// list while they change nodes.
std::vector<TCBTreeNode*> Nodes(TCBTreeView* tree)
{
    std::vector<TCBTreeNode*> nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (TCBTreeNode* node = TCBTreeNode::From(*it))
            nodes.push_back(node);
    return nodes;
}

}   // namespace

QString TLevelTree::CodeOf(QTreeWidgetItem* node)
{
    const TCBTreeNode* entry = TCBTreeNode::From(node);
    return entry ? entry->Code : QString();
}

QTreeWidgetItem* TLevelTree::Build(const TSource& source, const THasData& hasData, const TTickTable* ticks,
                                   const QString& startCode)
{
    // Blocks the tree's signals up to the return, so even the choice of the current node raises
    // none; the caller gets it as the result.
    const QSignalBlocker detached(tree_);
    tree_->clear();
    const bool wholeRegion = source.Root.isEmpty() || source.Root == QStringLiteral("0");
    std::vector<TCBTreeNode*> parents;   // the last node of each depth
    if (wholeRegion) {
        TCBTreeNode* all = tree_->AddNode(nullptr, QString(CodeWidth, QLatin1Char('0')) + QStringLiteral("Все предприятия региона"));
        parents.push_back(all);
    }

    TkvIBDataSet rows(queries_.Transaction()->DefaultDatabase(), queries_.Transaction());
    QString sql = QStringLiteral("select a.* from SPISOKLEVREG_NEW(:P_ROOT, :P_REG) a");
    if (!source.Criteria.isEmpty())
        sql += QStringLiteral(", B0002 where a.KODP = B0002.KOD") + source.Criteria;
    rows.SelectSQL().SetText(sql + QStringLiteral(" order by a.LINE_NUMBER desc"));
    TBoundCondition::Values_t values = source.Values;
    values.emplace_back(QStringLiteral("P_ROOT"), wholeRegion ? QVariant() : QVariant(source.Root));
    values.emplace_back(QStringLiteral("P_REG"), source.Region);
    for (const auto& [name, value] : values)
        if (TParam* param = rows.Params().FindParam(name)) {
            // Converted to text, a null would reach the statement as an empty string.
            if (value.isNull())
                param->Clear();
            else
                param->SetAsString(value.toString());
        }
    queries_.EnsureStarted();
    for (rows.Open(); !rows.Eof(); rows.Next()) {
        const QString name = rows.FieldByName(QStringLiteral("NAIP"))->AsString().trimmed();
        if (name.isEmpty())
            continue;
        const int depth = rows.FieldByName(QStringLiteral("CURLEVEL"))->AsInteger() + (wholeRegion ? 1 : 0);
        // Keeps as many ancestors as the row's depth, so the last one left is the parent. With two
        // on the stack, a row of depth 1 keeps one; a row of depth 4 keeps both and hangs under
        // the second.
        parents.resize(std::min<size_t>(parents.size(), size_t(std::max(depth, 0))));
        const QString code = rows.FieldByName(QStringLiteral("KODP"))->AsString();
        // Longer codes are cut to 25 characters, so the name starts at the same place in each text
        // and mid(CodeWidth) below returns it whole.
        TCBTreeNode* node = tree_->AddNode(parents.empty() ? nullptr : parents.back(),
                                           code.leftJustified(CodeWidth, QLatin1Char(' '), true) + name);
        node->Code = code;
        parents.push_back(node);
    }

    hasDataKnown_ = hasData && !wholeRegion;
    // Must come before the loop below, which strips the codes the order rests on.
    tree_->sortItems(0, Qt::AscendingOrder);
    const QStyle* style = QApplication::style();
    TCBTreeNode* start = nullptr;
    bool first = true;
    for (TCBTreeNode* node : Nodes(tree_)) {
        node->setText(0, node->text(0).mid(CodeWidth));
        // The flag starts as true, so a handler that leaves it alone counts as an answer of yes.
        node->DataExists = true;
        if (hasDataKnown_)
            hasData(source.Region, node->Code, source.Year, node->DataExists);
        if (node->childCount() > 0)
            node->setIcon(0, style->standardIcon(first ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
        else if (ticks)
            ticks->ShowTicks(node);
        else
            node->setIcon(0, style->standardIcon(QStyle::SP_FileIcon));
        if (!start && !startCode.isEmpty() && node->Code == startCode)
            start = node;
        first = false;
    }
    if (wholeRegion)
        tree_->collapseAll();
    else
        tree_->expandAll();
    QTreeWidgetItem* chosen = start ? start : tree_->topLevelItem(0);
    if (chosen) {
        tree_->setCurrentItem(chosen);
        chosen->setExpanded(true);
    }
    return chosen;
}

void TLevelTree::MarkWithData(TTickTable& ticks)
{
    std::vector<QTreeWidgetItem*> ticked, unticked;
    // Build assigns no code to the node for all enterprises, so it is left out here even when it
    // has no children.
    for (TCBTreeNode* node : Nodes(tree_))
        if (node->childCount() == 0 && node->DataExists && !node->Code.isEmpty())
            (ticks.IsTicked(node->Code) ? ticked : unticked).push_back(node);
    if (!unticked.empty())
        ticks.TickNodes(unticked, true);
    else
        ticks.TickNodes(ticked, false);
}

void TLevelTree::CheckData(const QString& region, const QString& year, const THasData& hasData, QWidget* owner)
{
    const std::vector<TCBTreeNode*> nodes = Nodes(tree_);
    TFGradusnik progress(owner);
    progress.setWindowTitle(QStringLiteral("Ждите!.. Идет проверка данных"));
    progress.Label1->setText(QStringLiteral("Выполнено копирование..."));
    progress.ProgressBar->setRange(0, int(nodes.size()));
    progress.show();
    int asked = 0;
    for (TCBTreeNode* node : nodes) {
        if (progress.Cancelled())
            break;
        bool has = true;
        if (hasData)
            hasData(region, node->Code, year, has);
        // Without a handler has stays true, so the check then marks each node as having data.
        node->DataExists = has;
        progress.Step(QStringLiteral("Выполнена проверка ") + QString::number(++asked) + QStringLiteral(" ОНВ"));
    }
    hasDataKnown_ = true;
    tree_->viewport()->update();
}

bool TLevelTree::SetHasData(const QString& code, bool has)
{
    for (TCBTreeNode* node : Nodes(tree_))
        if (node->Code == code) {
            node->DataExists = has;
            tree_->viewport()->update();
            return true;
        }
    return false;
}

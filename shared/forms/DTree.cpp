/*
 * Builds a tree from indented text lines of the form "caption|data|" and gives its nodes their
 * pictures. Loading goes line by line, placing each node relative to the one before it;
 * AssignImages runs afterwards, because the pictures depend on which nodes have children. What a
 * node carries is kept in item data roles, which the static readers return.
 */
#include "shared/forms/DTree.h"

#include "shared/forms/TreeNodes.h"

#include <QIODevice>
#include <QTextStream>
#include <functional>

TDataTree::TDataTree(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
}

void TDataTree::LoadFromStream(QIODevice& stream)
{
    TUpdateBracket bracket(this);
    defaultNode_ = QPersistentModelIndex();
    QTextStream in(&stream);
    QTreeWidgetItem* previous = nullptr;
    int previousLevel = 0;
    QString line;
    while (in.readLineInto(&line)) {
        qsizetype indent = 0;
        // Each tab or blank counts as one level, so the two can be mixed.
        while (indent < line.size() && (line[indent] == u'\t' || line[indent] == u' '))
            ++indent;
        if (indent == line.size())
            continue;   // an empty line makes no node
        const QString rest = line.mid(indent);
        const qsizetype bar = rest.indexOf(u'|');
        const QString caption = bar < 0 ? rest : rest.left(bar);
        QString data;   // the text after the bar without the closing bar
        if (bar >= 0) {
            data = rest.mid(bar + 1);
            // The last character is cut whatever it is, so a line needs its closing bar:
            // "Town|1234567|" gives the data "1234567".
            data.chop(1);
        }

        QTreeWidgetItem* node = nullptr;
        int level = 0;
        if (!previous) {
            node = new QTreeWidgetItem(this);
        } else {
            // A line can go only one level deeper than the one before: an indent of 5 after level
            // 1 gives level 2. The first node is at level 0 whatever its indent.
            level = std::min<int>(int(indent), previousLevel + 1);
            if (level == previousLevel + 1) {
                node = new QTreeWidgetItem(previous);
            } else {
                QTreeWidgetItem* sibling = previous;
                // Climbs to the last node of the same level, whose parent takes the new node. From
                // level 3 to level 1 that is two steps up; a node without a parent means the top
                // of the tree.
                for (int up = previousLevel; up > level; --up)
                    sibling = sibling->parent();
                node = sibling->parent() ? new QTreeWidgetItem(sibling->parent()) : new QTreeWidgetItem(this);
            }
        }
        node->setText(0, caption);
        bool isNumber = false;
        // Data that is no number, or too large for an int, such as a 12-digit code, gives state 0.
        const int state = data.toInt(&isNumber);
        node->setData(0, NodeStateIndexRole, isNumber ? state : 0);
        if (RegTree) {
            node->setData(0, NodeDataRole, data);
            // When several lines carry the default code, the last one wins.
            if (data == DefaultCode)
                defaultNode_ = indexFromItem(node);
        }
        previous = node;
        previousLevel = level;
    }
    AssignImages();
}

QTreeWidgetItem* TDataTree::DefaultNode() const
{
    // The persistent index turns invalid when its node is removed, so the answer is then null and
    // not a dangling pointer.
    return defaultNode_.isValid() ? itemFromIndex(defaultNode_) : nullptr;
}

void TDataTree::SetImage(QTreeWidgetItem* node, int index) const
{
    node->setData(0, NodeImageIndexRole, index);
    node->setData(0, NodeSelectedIndexRole, index);
    // An index outside Images is still stored in the roles, but the node shows no icon.
    node->setIcon(0, index >= 0 && index < Images.size() ? Images[index] : QIcon());
}

void TDataTree::AssignImages()
{
    std::function<void(QTreeWidgetItem*)> assign = [&](QTreeWidgetItem* node) {
        const bool hasChildren = node->childCount() > 0;
        if (!RegTree) {
            SetImage(node, hasChildren ? FolderImageIndex : DefaultImageIndex);
        } else if (byOKATO) {
            SetImage(node, hasChildren ? RegImageIndex : NodeLevel(node) <= 3 ? VillageImageIndex : TownImageIndex);
        } else if (!HasNodeData(node)) {
            SetImage(node, DefaultImageIndex);
        } else {
            // The number of characters in the code decides: "1234" takes RegImageIndex, "1234567"
            // TownImageIndex, and a length not listed DefaultImageIndex.
            switch (NodeData(node).size()) {
            case 0:
            case 2:
            case 4:
                SetImage(node, RegImageIndex);
                break;
            case 7:
                SetImage(node, TownImageIndex);
                break;
            case 12:
                SetImage(node, VillageImageIndex);
                break;
            default:
                SetImage(node, DefaultImageIndex);
                break;
            }
        }
        for (int i = 0; i < node->childCount(); ++i)
            assign(node->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        assign(topLevelItem(i));
}

QString TDataTree::NodeData(const QTreeWidgetItem* node)
{
    return node->data(0, NodeDataRole).toString();
}

bool TDataTree::HasNodeData(const QTreeWidgetItem* node)
{
    return node->data(0, NodeDataRole).isValid();
}

int TDataTree::StateIndex(const QTreeWidgetItem* node)
{
    // A node without the role reads as 0, the same as a stored 0.
    return node->data(0, NodeStateIndexRole).toInt();
}

int TDataTree::ImageIndex(const QTreeWidgetItem* node)
{
    return node->data(0, NodeImageIndexRole).toInt();
}

int TDataTree::SelectedIndex(const QTreeWidgetItem* node)
{
    return node->data(0, NodeSelectedIndexRole).toInt();
}

/*
 * Keeps a tree's codes and folder pictures in step with its nodes. Loading leaves the parsing to
 * TDataTree and then walks the nodes to shorten codes and set pictures; later the expand and
 * collapse signals refresh the picture of the node concerned.
 */
#include "shared/forms/RegTree.h"

#include "shared/forms/TreeNodes.h"

#include <QCollator>
#include <QLocale>
#include <QTreeWidgetItemIterator>
#include <functional>

TRegTree::TRegTree(QWidget* parent) : TDataTree(parent)
{
    RegTree = true;   // nodes always keep their codes
    connect(this, &QTreeWidget::itemExpanded, this, &TRegTree::updateImage);
    connect(this, &QTreeWidget::itemCollapsed, this, &TRegTree::updateImage);
}

void TRegTree::LoadFromStream(QIODevice& stream)
{
    TDataTree::LoadFromStream(stream);
    // The walk covers the whole tree, so nodes from an earlier load are visited again, which
    // changes nothing in a code already short enough. A code of 20 characters keeps its first 19.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const QString code = NodeData(*it);
        if (code.size() > MaxCodeLength)
            (*it)->setData(0, NodeDataRole, code.left(MaxCodeLength));
        updateImage(*it);
    }
}

int TRegTree::NodeImageIndex(const QTreeWidgetItem* node) const
{
    if (node->childCount() == 0)
        return ItemImageIndex.LeafImageIndex;
    return node->isExpanded() ? ItemImageIndex.OpenFolderImageIndex : ItemImageIndex.CloseFolderImageIndex;
}

void TRegTree::updateImage(QTreeWidgetItem* node)
{
    const int index = NodeImageIndex(node);
    node->setData(0, NodeImageIndexRole, index);
    node->setData(0, NodeSelectedIndexRole, index);
    // An index outside Images gives an empty icon, which also clears a picture set before.
    node->setIcon(0, index >= 0 && index < Images.size() ? Images[index] : QIcon());
}

void TRegTree::SortByCaption()
{
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    const auto byCaption = [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return collator.compare(a->text(0), b->text(0)) < 0;
    };
    std::function<void(QList<QTreeWidgetItem*>&)> sortLevel = [&](QList<QTreeWidgetItem*>& nodes) {
        // Being stable, the sort leaves siblings with equal captions in their previous order.
        std::stable_sort(nodes.begin(), nodes.end(), byCaption);
        for (QTreeWidgetItem* node : nodes) {
            const bool expanded = node->isExpanded();
            QList<QTreeWidgetItem*> children = node->takeChildren();
            sortLevel(children);
            node->addChildren(children);
            node->setExpanded(expanded);
        }
    };
    QList<QTreeWidgetItem*> top;
    // Always taking index 0 empties the tree in order, as the rest move up after each removal.
    while (topLevelItemCount() > 0)
        top << takeTopLevelItem(0);
    sortLevel(top);
    addTopLevelItems(top);
}

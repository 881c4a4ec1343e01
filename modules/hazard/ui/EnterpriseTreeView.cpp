#include "modules/hazard/ui/EnterpriseTreeView.h"

#include <QTreeWidget>

namespace heldra {

namespace {

int Depth(const QString& line)
{
    int depth = 0;
    while (depth < line.size() && line[depth] == QLatin1Char('\t'))
        ++depth;
    return depth;
}

void Number(QTreeWidgetItem* item, int& index, QStringList& codes)
{
    const QString text = item->text(0);
    item->setData(0, NodeImageRole, item->childCount() > 0 ? GroupNodeImage : LeafNodeImage);
    item->setData(0, NodeStateRole, index++);
    const int first = text.indexOf(QLatin1Char('_'));
    if (first >= 0) {
        const int second = text.indexOf(QLatin1Char('_'), first + 1);
        item->setText(0, second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1));
        codes << text.left(first).trimmed();
    }
    for (int i = 0; i < item->childCount(); ++i)
        Number(item->child(i), index, codes);
}

}   // namespace

void FillEnterpriseTree(QTreeWidget* tree, const QStringList& lines, QStringList& codes)
{
    tree->clear();
    codes.clear();
    if (!lines.isEmpty() && !lines.first().contains(QLatin1Char('_')))
        codes << QStringLiteral("0");
    QList<QTreeWidgetItem*> parents;   // the last node of each level
    for (const QString& line : lines) {
        const int depth = std::min(Depth(line), static_cast<int>(parents.size()));
        parents.resize(depth);
        auto* item = depth == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.last());
        item->setText(0, line.mid(Depth(line)));
        parents << item;
    }
    tree->sortItems(0, Qt::AscendingOrder);
    tree->setSortingEnabled(false);
    int index = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        Number(tree->topLevelItem(i), index, codes);
    if (QTreeWidgetItem* first = tree->topLevelItem(0)) {
        tree->setCurrentItem(first);
        first->setExpanded(true);
    }
}

}   // namespace heldra

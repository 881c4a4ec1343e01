/*
 * Fills a region tree from indented lines: LoadRegionTree chooses the lines, and LoadTreeLines
 * replaces the nodes and sets the selection.
 */
#include "shared/forms/RegionTreeLoad.h"

#include "shared/data/MDM.h"
#include "shared/forms/DTree.h"

#include <QBuffer>
#include <QSignalBlocker>

void LoadTreeLines(TDataTree& tree, const QStringList& lines, bool byOkato)
{
    const QSignalBlocker quiet(tree);
    tree.RegTree = true;
    QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    tree.byOKATO = byOkato;
    tree.clear();
    QBuffer stream(&text);
    stream.open(QIODevice::ReadOnly);
    tree.LoadFromStream(stream);
    tree.collapseAll();
    // Chosen before sorting, so without a default node the first line of the text is selected, not
    // the first caption in the alphabet. Sorting moves the items without recreating them, so the
    // pointer stays valid.
    QTreeWidgetItem* current = tree.DefaultNode() ? tree.DefaultNode() : tree.topLevelItem(0);
    tree.sortItems(0, Qt::AscendingOrder);
    if (current)
        tree.setCurrentItem(current);
}

void LoadRegionTree(const QString& region, TDataTree& tree, int depth, const QString& list, bool okatoUnits)
{
    bool byOkato = false;
    QStringList lines = mdm::RegionTreeLines(region, depth, byOkato, list);
    if (byOkato && okatoUnits)
        lines = mdm::OkatoTreeLines(region, list);
    LoadTreeLines(tree, lines, byOkato);
}

#include "modules/energy/ui/PowerRegionTree.h"

#include "shared/data/MDM.h"
#include "shared/forms/DTree.h"

#include <QBuffer>
#include <QSignalBlocker>

namespace powerdoc {

void LoadRegionTree(const QString& region, TDataTree& tree, int depth)
{
    const QSignalBlocker quiet(tree);
    tree.RegTree = true;
    bool byOkato = false;
    QByteArray text = mdm::RegionTreeLines(region, depth, byOkato).join(QLatin1Char('\n')).toUtf8();
    tree.byOKATO = byOkato;
    tree.clear();
    QBuffer stream(&text);
    stream.open(QIODevice::ReadOnly);
    tree.LoadFromStream(stream);
    tree.collapseAll();
    QTreeWidgetItem* current = tree.DefaultNode() ? tree.DefaultNode() : tree.topLevelItem(0);
    tree.sortItems(0, Qt::AscendingOrder);
    if (current)
        tree.setCurrentItem(current);
}

}   // namespace powerdoc

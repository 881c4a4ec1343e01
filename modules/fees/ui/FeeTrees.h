#pragma once
// The fee module's tree views of regions, enterprises and territories: the lines of core/FeeTrees
// loaded as nodes, each node's state index its position in the code list (the root's -1), sorted by
// caption, the first node selected and expanded. Nothing happens without a data module; database
// errors reach the caller.

#include <QList>
#include <QStringList>

#include <functional>

class QCheckBox;
class QWidget;
class TDataTree;

namespace feecalc {

// Images of the nodes: a node with children 43, else 146.
void FillRegionFactoryTree(TDataTree* tree, QStringList& codes);
// A node with children 43, a node at depth 3 111, the others 112.
void FillRegionTreeView(TDataTree* tree, QStringList& codes);
// The territory tree of a window at the level of the federation or of a region (a region code of at
// most 7 characters): the OKATO territories when the region came as an OKATO code, else the regions.
// Nothing for a deeper region.
void FillTerritoryTree(TDataTree* tree, QStringList& codes);
// Filling the tree reads nothing: from the first click on, each change of the current node calls
// Chosen with the node's state index (at once for the node clicked first); errors are shown over
// Window.
void ChooseTreeNodesFromFirstClick(QWidget* window, TDataTree* tree, const std::function<void(int index)>& chosen);
// Every node 146. Codes holding an entry narrows the tree to that code (and is cleared).
void FillOkatoTreeView(TDataTree* tree, QStringList& codes);
void FillOktmoTreeView(TDataTree* tree, QStringList& codes);

// The legend "Выделить:" of the structure trees: a box per fee kind (air, associated gas, water,
// waste) into Boxes; a tick runs Repaint.
QWidget* KindLegend(QWidget* parent, QList<QCheckBox*>& boxes, const std::function<void()>& repaint);

}   // namespace feecalc

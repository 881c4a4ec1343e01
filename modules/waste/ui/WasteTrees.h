#pragma once
// The waste module's tree views of regions and enterprises, filled in one pass from the text the
// data module builds. A node's state index is its position in the order of loading; the key list
// holds the node's code at that position. The ticked enterprises of the host user are kept in
// WASTE_FACTORYLIST.

#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class TDataTree;

// Image indexes of the module's shared image list.
enum TWasteTreeImage {
    ParentNodeImage = 159,
    CheckableImage = 149,
    CheckedImage = 150,
    RegionLeafImage = 111,
    TerritoryLeafImage = 112,
    TerritoryParentImage = 43,
    MunicipalLeafImage = 160
};

void FillRegionTreeView(TDataTree* tree, QStringList& keys, bool checkable);
void FillRegionFactoryTree(TDataTree* tree, QStringList& keys);
void FillOkatoTreeView(TDataTree* tree, QStringList& keys);
// Each OKTMO node's state index is the number its code's first 8 digits form.
void FillOktmoTreeView(TDataTree* tree, const QStringList& territories);
// Selects the first node from the top, or after the selected one, whose text holds Text; a box
// tells when none does.
void FindTreeNodeByText(QTreeWidget* tree, const QString& text, bool fromTop);
// The node's code: the key at its state index (less 100000 above 100000); empty outside the list.
QString NodeKey(const QTreeWidgetItem* node, const QStringList& keys);
void LoadCheckedFactories(QTreeWidget* tree, const QStringList& keys, QStringList& checked);
// A tickable enterprise node (image 149) is ticked, a ticked one (150) unticked, in the list and in
// WASTE_FACTORYLIST; false for any other node.
bool ToggleFactoryTick(QTreeWidgetItem* node, const QStringList& keys, QStringList& checked);
void SetAllFactoriesChecked(QStringList& checked, const QStringList& keys, QTreeWidget* tree, bool check);

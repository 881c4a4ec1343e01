#pragma once
// Loading region trees of the newer modules' windows from indented lines.

#include <QString>
#include <QStringList>

class TDataTree;

// Replaces the tree's nodes by the lines ("<tabs>name|code|"): the tree's change signals wait
// meanwhile; its nodes (keeping their codes) are collapsed and sorted, and its default node (else
// the first) is selected.
void LoadTreeLines(TDataTree& tree, const QStringList& lines, bool byOkato = false);
// Fills the tree with the region's sub-regions down to region type Depth (mdm::RegionTreeLines, the
// list limiting a whole country's tree); with OkatoUnits an eleven-character code fills it with the
// territory's units instead (mdm::OkatoTreeLines over the list).
void LoadRegionTree(const QString& region, TDataTree& tree, int depth, const QString& list = QString(),
                    bool okatoUnits = false);

#pragma once
// Loading region trees of the newer modules' windows from indented lines.

#include <QString>
#include <QStringList>

class TDataTree;

// Replaces the tree's nodes by the lines ("<tabs>name|code|"): the tree's change signals wait
// meanwhile; its nodes (keeping their codes) are collapsed and sorted, and its default node (else
// the first) is selected.
void LoadTreeLines(TDataTree& tree, const QStringList& lines, bool byOkato = false);
// Fills the tree with the region's sub-regions down to region type Depth (mdm::RegionTreeLines).
void LoadRegionTree(const QString& region, TDataTree& tree, int depth);

#pragma once
// The energy passport windows' region tree.

#include <QString>

class TDataTree;

namespace powerdoc {

// Fills the tree with the region's sub-regions down to region type Depth (mdm::RegionTreeLines):
// the tree's change signals wait meanwhile; its nodes (keeping their codes) are replaced, collapsed
// and sorted, and its default node (else the first) is selected.
void LoadRegionTree(const QString& region, TDataTree& tree, int depth);

}   // namespace powerdoc

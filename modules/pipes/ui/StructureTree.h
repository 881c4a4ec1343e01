#pragma once
// The structure tree of the pipeline register: the row and all its descendants in table B3009.

#include <QString>

class QTreeWidget;

namespace pipes {

// Fills the tree as a tab-indented outline of the row's subtree; the first node is selected and
// expanded one level. Nothing happens without a data module or an Id.
void LoadPipelineStructureTree(QTreeWidget* tree, const QString& id);

}   // namespace pipes

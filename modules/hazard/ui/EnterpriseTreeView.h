#pragma once
// The register's tree of the region's enterprises.

#include <QStringList>

class QTreeWidget;

namespace heldra {

// Image indexes of the module's button pictures for a node with children and for a leaf.
inline constexpr int GroupNodeImage = 158;
inline constexpr int LeafNodeImage = 111;
// Where a node keeps its state index (its number in display order) and its image index.
inline constexpr int NodeStateRole = 0x0101;
inline constexpr int NodeImageRole = 0x0102;

// Fills the tree from the outline (EnterpriseTreeLines), sorted by text on each level; Codes gets,
// by state index, "0" for "Все предприятия региона" and each enterprise's code. Selects and
// expands the first node.
void FillEnterpriseTree(QTreeWidget* tree, const QStringList& lines, QStringList& codes);

}   // namespace heldra

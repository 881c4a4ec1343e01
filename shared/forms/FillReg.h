#pragma once
// Fills a tree view with regions from the region classifier KLREG: the regions the installation
// serves at the top and their sub-regions nested by code, optionally only those in which a given
// enterprise or its subdivisions are listed (SPISOKKR). Each node's code is kept in a list of codes
// at the position the node's state index (NodeStateIndexRole) gives.

#include <QString>
#include <QStringList>

class QTreeWidget;
class TIBDatabase;

// Fills tree and codes (both cleared first) on database's default transaction. regions: the top
// region codes separated by ";"; enterpriseCode: when not empty, only regions where an enterprise
// whose code begins with it is listed; maxType: the deepest region type (TIP) shown; rootName: when
// not empty, a root node of that text above the regions, with an empty code. The image indexes go
// to NodeImageIndexRole and NodeSelectedIndexRole. The signals of the tree stay blocked while it is
// filled; query errors reach the caller, the tree then holds what was added so far.
void FillRegionTree(TIBDatabase* database, QTreeWidget* tree, QStringList& codes, const QString& enterpriseCode,
                    int leafImage, int regionImage, int rootImage, int maxType, const QString& regions,
                    const QString& rootName);

#include "modules/form4/ui/FormfourTrees.h"

#include "modules/form4/core/FormfourData.h"

#include "shared/forms/DTree.h"
#include "shared/forms/RegionTreeLoad.h"

namespace formfour {

void LoadSubdivisionTree(const QString& kodp, TDataTree& tree, const QString& selectCode, const QString& prefix)
{
    tree.DefaultCode = selectCode;
    LoadTreeLines(tree, SubdivisionTreeLines(kodp, prefix));
    tree.expandAll();
}

}   // namespace formfour

#pragma once
// The region tree of the document frame over an enterprise's subdivisions.

#include <QString>

class TDataTree;

namespace formfour {

// The subdivision tree of the enterprise's SPISOKKR codes starting with Prefix (SubdivisionTreeLines),
// the node of SelectCode selected (else the first), expanded and sorted.
void LoadSubdivisionTree(const QString& kodp, TDataTree& tree, const QString& selectCode, const QString& prefix);

}   // namespace formfour

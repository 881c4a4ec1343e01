#pragma once
// The tree of subjects, districts and settlements (or OKATO units): filled from an indented text of
// "caption|code|" lines, each node keeps its code, and its picture follows whether it has children
// and is expanded.

#include "shared/forms/CBTreeView.h"
#include "shared/forms/DTree.h"

class TRegTree : public TDataTree
{
    Q_OBJECT

public:
    // The longest code a node keeps.
    static constexpr int MaxCodeLength = 19;

    explicit TRegTree(QWidget* parent = nullptr);

    bool byOKATO = false;   // the nodes are OKATO units, set by whoever fills the tree
    TItemImageIndex ItemImageIndex;

    // Appends the stream's lines as nodes (the owner clears the tree first); the node whose code
    // equals DefaultCode is remembered (DefaultNode).
    void LoadFromStream(QIODevice& stream) override;
    // Siblings at every depth in Russian alphabetical order of their captions.
    void SortByCaption();
    // The picture the node shows: leaf, open folder or closed folder.
    int NodeImageIndex(const QTreeWidgetItem* node) const;

private:
    void updateImage(QTreeWidgetItem* node);
};

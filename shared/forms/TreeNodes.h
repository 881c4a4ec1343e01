#pragma once
// What the suite's tree views keep with a node besides its caption, and the bracket they are filled
// in.

#include <QTreeWidgetItem>
#include <QWidget>

// Data roles of column 0: the node's data text, its state index and its normal and selected image
// indexes.
enum TTreeNodeRole {
    NodeDataRole = Qt::UserRole + 1,
    NodeStateIndexRole,
    NodeImageIndexRole,
    NodeSelectedIndexRole
};

// The number of nodes above the node: 0 for a top-level node.
inline int NodeLevel(const QTreeWidgetItem* node)
{
    int level = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

// Updates of the view stay off while it is filled, also when filling fails.
class TUpdateBracket
{
public:
    explicit TUpdateBracket(QWidget* view) : view_(view) { view_->setUpdatesEnabled(false); }
    ~TUpdateBracket()
    {
        view_->setUpdatesEnabled(true);
        view_->update();
    }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    QWidget* view_;
};

#pragma once
// A node of a plan object tree of the fire-depot windows and what it knows of its object.

#include "shared/forms/CBTreeView.h"

#include <QStyledItemDelegate>

#include <functional>

namespace brigadeplan {

struct TFireObj
{
    QString ID;
    QString ParentID;
    QString Name;
    int Kind = 0;          // the object type
    int PointCount = 0;
    int TypeObj = 0;       // the drawing kind of the type; 0 holds a scheme picture
};

class TFireObjNode : public TCBTreeNode
{
public:
    using TCBTreeNode::TCBTreeNode;
    TFireObj Obj;
};

// Editing a node starts from its plain name and ends in the window's renaming. A window that colours
// some nodes' texts gives TextColor (an invalid colour keeps the tree's own).
class TFireObjNameDelegate : public QStyledItemDelegate
{
public:
    using TRename = std::function<void(TFireObjNode*, const QString&)>;
    TFireObjNameDelegate(QTreeWidget* tree, TRename rename);

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    std::function<QColor(const TFireObj&)> TextColor;
    std::function<bool(const TFireObj&)> BoldText;   // none: every text in the tree's own weight

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QTreeWidget* tree_;
    TRename rename_;
};

}   // namespace brigadeplan

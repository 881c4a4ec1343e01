/*
 * Makes the tree edit a node's plain Obj.Name rather than its displayed text, and passes the
 * result to the rename callback instead of writing it to the model. The optional colour and weight
 * callbacks are asked whenever a style option is prepared. Indexes become nodes through an
 * unchecked cast, so the tree must hold only TFireObjNode items.
 */
#include "modules/brigades/ui/FireObjNode.h"

#include <QLineEdit>

namespace brigadeplan {

TFireObjNameDelegate::TFireObjNameDelegate(QTreeWidget* tree, TRename rename)
    : QStyledItemDelegate(tree), tree_(tree), rename_(std::move(rename))
{
}

void TFireObjNameDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    auto* node = static_cast<TFireObjNode*>(tree_->itemFromIndex(index));
    if (line && node)
        line->setText(node->Obj.Name);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void TFireObjNameDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    auto* node = static_cast<TFireObjNode*>(tree_->itemFromIndex(index));
    if (line && node)
        rename_(node, line->text());
}

void TFireObjNameDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // Must run first: it fills the font and palette from the index, which the lines below then
    // override.
    QStyledItemDelegate::initStyleOption(option, index);
    auto* node = TextColor || BoldText ? static_cast<TFireObjNode*>(tree_->itemFromIndex(index)) : nullptr;
    if (!node)
        return;
    if (BoldText && BoldText(node->Obj))
        option->font.setBold(true);
    const QColor color = TextColor ? TextColor(node->Obj) : QColor();
    if (color.isValid()) {
        option->palette.setColor(QPalette::Text, color);
        // Set as well so that a selected node keeps its colour.
        option->palette.setColor(QPalette::HighlightedText, color);
    }
}

}   // namespace brigadeplan

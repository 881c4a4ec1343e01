/*
 * Edits a list of items as table cells, where a cell carries both its visible text and a pointer
 * to the item behind it. A dropped report object is decoded, checked against the cell under the
 * mouse, written into that cell's item and then announced through OnDropped. The items live in the
 * collection Items, which must be set before drops are taken; the cells only refer to them. The
 * layout flags decide which columns hold items, and the delegate and the drop check both ask
 * IsItemColumn.
 */
#include "report/designer/ExprGrid.h"

#include "report/designer/DragRepObject.h"
#include "report/template/CustomItem.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

constexpr int ItemRole = Qt::UserRole;

// Operator cells take only the characters of operators and the letters of И, ИЛИ and НЕ.
class TOperatorDelegate : public QStyledItemDelegate
{
public:
    explicit TOperatorDelegate(TExprGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return editor;
        static const QRegularExpression operatorText(QStringLiteral("[()*+,\\-/<=>|ИЛНЕилне]*"));
        static const QRegularExpression assignment(QStringLiteral("=?"));
        // Variable names: digits and the characters from "A" upward (Cyrillic letters among them).
        static const QRegularExpression variableName(QStringLiteral("[^\\x00-\\x2F\\x3A-\\x40]*"));
        // Null means free typing: it stays so for item columns and for the value column of the
        // variable layout. Without ListLayout, columns 0 and 2 hold items, so columns 1 and 3 get
        // the operator check.
        const QRegularExpression* allowed = nullptr;
        if (grid_->VariableLayout)
            allowed = index.column() == 0 ? &variableName : index.column() == 1 ? &assignment : nullptr;
        else if (!grid_->IsItemColumn(index.column()))
            allowed = &operatorText;
        if (allowed)
            line->setValidator(new QRegularExpressionValidator(*allowed, line));
        return editor;
    }

private:
    TExprGrid* grid_;
};

}   // namespace

TExprGrid::TExprGrid(QWidget* parent) : QTableWidget(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(20);
    setItemDelegate(new TOperatorDelegate(this));
}

bool TExprGrid::AddRowBelowLast()
{
    // In a grid without rows last is -1, item() finds nothing and no row is added.
    const int last = rowCount() - 1;
    bool content = false;
    for (int col = 0; col < columnCount(); ++col)
        if (const QTableWidgetItem* cell = item(last, col); cell && !cell->text().trimmed().isEmpty())
            content = true;
    if (!content)
        return false;
    insertRow(rowCount());
    for (int col = 0; col < columnCount(); ++col)
        setItem(last + 1, col, new QTableWidgetItem);
    return true;
}

void TExprGrid::InsertRowAtCurrent()
{
    const int row = qMax(currentRow(), 0);
    insertRow(row);
    for (int col = 0; col < columnCount(); ++col)
        setItem(row, col, new QTableWidgetItem);
    setCurrentCell(row, qMax(currentColumn(), 0));
}

void TExprGrid::keyPressEvent(QKeyEvent* event)
{
    // The vertical field of a cross table is one key: no rows are added to it.
    const bool fixedRows = Mode == OrderMode && ListLayout && columnCount() == 1;
    // AddRowBelowLast stands last in the test because it changes the grid; when it refuses, Down
    // falls through to the base class.
    if (!fixedRows && event->key() == Qt::Key_Down && currentRow() == rowCount() - 1 && AddRowBelowLast()) {
        setCurrentCell(rowCount() - 1, currentColumn());
        return;
    }
    if (!fixedRows && event->key() == Qt::Key_Insert && !(event->modifiers() & Qt::ShiftModifier)) {
        InsertRowAtCurrent();
        return;
    }
    // Delete outside the editor frees the cell's item.
    if (event->key() == Qt::Key_Delete && state() != EditingState && currentItem()) {
        // The item is removed from the collection first and the cell's pointer cleared right
        // after, so that ItemAt cannot return an item that is gone. A cell without an item, such
        // as an operator cell, only loses its text.
        if (TCustomItem* object = ItemAt(currentRow(), currentColumn()); object && Items) {
            Items->Delete(Items->IndexOf(object));
            SetItemAt(currentRow(), currentColumn(), nullptr);
        }
        currentItem()->setText(QString());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

TCustomItem* TExprGrid::ItemAt(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    // A cell that was never given an item has no data under ItemRole, which converts to 0 and so
    // to a null pointer.
    return cell ? reinterpret_cast<TCustomItem*>(cell->data(ItemRole).value<quintptr>()) : nullptr;
}

void TExprGrid::SetItemAt(int row, int col, TCustomItem* object)
{
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setData(ItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
}

bool TExprGrid::DropTarget(const QPoint& point, int& row, int& col) const
{
    const QModelIndex index = indexAt(point);
    row = index.row();
    col = index.column();
    return index.isValid() && IsItemColumn(col);
}

void TExprGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(DragRepObjectMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TExprGrid::dragMoveEvent(QDragMoveEvent* event)
{
    int row = 0, col = 0;
    if (event->mimeData()->hasFormat(DragRepObjectMimeType) && DropTarget(event->position().toPoint(), row, col))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TExprGrid::dropEvent(QDropEvent* event)
{
    int row = 0, col = 0;
    std::optional<TDragRepObject> object = DecodeDragRepObject(event->mimeData());
    // AcceptDrop may open a dialog, so it is asked only after the data and the cell have proved
    // suitable.
    if (!object || !DropTarget(event->position().toPoint(), row, col) || !AcceptDrop(*object) || !Items) {
        event->ignore();
        return;
    }
    // An occupied cell keeps its item and has the fields overwritten; only an empty one adds to
    // the collection.
    TCustomItem* target = ItemAt(row, col);
    if (!target) {
        target = static_cast<TCustomItem*>(Items->Add());
        SetItemAt(row, col, target);
    }
    ApplyDragObject(*object, *target);
    event->acceptProposedAction();
    // Nothing here changes the cell's text, so showing the new item is left to this callback.
    if (OnDropped)
        OnDropped(row, col);
}


/*
 * Adapts Qt's table widget to handlers that take the column before the row, and passes Enter to a
 * single key handler. The delegate hands painting to the draw handler and catches Enter inside a
 * cell editor; the grid itself catches it when no editor has the focus. Both ways meet in
 * enterAfterEdit. The Editing flag decides in edit() whether a cell editor may open at all.
 */
#include "shared/grids/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

class TStringGridDelegate : public QStyledItemDelegate
{
public:
    explicit TStringGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!grid_->OnDrawCell) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TGridDrawState state;
        if (option.state & QStyle::State_Selected)
            state |= gdSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= gdFocused;
        // The handler may change pen, brush or clipping; save and restore keep that from leaking
        // into the next cell.
        painter->save();
        grid_->OnDrawCell(*painter, index.column(), index.row(), option.rect, state);
        painter->restore();
    }

    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* widget = qobject_cast<QWidget*>(editor);
                // The order matters: the text is stored and the editor closed before the handler
                // runs, so the handler reads the new text through Cells. Returning true keeps the
                // base delegate from handling the same Enter again.
                emit commitData(widget);
                emit closeEditor(widget, QAbstractItemDelegate::NoHint);
                grid_->enterAfterEdit();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    TStringGrid* grid_;
};

TStringGrid::TStringGrid(int columns, int rows, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setItemDelegate(new TStringGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    horizontalHeader()->setDefaultSectionSize(95);
    // Qt reports -1 when no cell is current; the handler is not called then. Qt's row and column
    // swap places here.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0 && OnSelectCell)
            OnSelectCell(column, row);
    });
}

QString TStringGrid::Cells(int column, int row) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCells(int column, int row, const QString& text)
{
    // A cell has no item until it is first given a text, so one is created on demand; the table
    // owns it.
    if (QTableWidgetItem* cell = item(row, column))
        cell->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

void TStringGrid::SetCurrentCell(int column, int row)
{
    setCurrentCell(row, column);
}

void TStringGrid::SetColWidth(int column, int width)
{
    setColumnWidth(column, width);
    // A width of zero or less hides the column, and a later positive width shows it again.
    setColumnHidden(column, width <= 0);
}

void TStringGrid::SetRowHeight(int row, int height)
{
    setRowHeight(row, height);
}

void TStringGrid::CommitEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Double click, typing and the edit key all arrive here, so this one test blocks them all
    // while Editing is off.
    if (!Editing)
        return false;
    return QTableWidget::edit(index, trigger, event);
}

bool TStringGrid::enterAfterEdit()
{
    return OnKeyPress && OnKeyPress(Qt::Key_Return);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The handler's answer is not used: Enter stops here even when unhandled.
        enterAfterEdit();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

#pragma once
// A grid of texts by column and row, without fixed rows or columns, whose window draws each cell and
// decides, as a cell becomes current, whether it may be edited. Enter, typed into the grid or ending
// an edit, reaches the window's key handler after the edited text is stored.

#include "platform/ui/DBGrid.h"

#include <QTableWidget>
#include <functional>

class TStringGrid : public QTableWidget
{
    Q_OBJECT

public:
    TStringGrid(int columns, int rows, QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    QString Cells(int column, int row) const;
    void SetCells(int column, int row, const QString& text);
    // The current cell.
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }
    void SetCurrentCell(int column, int row);
    void SetColWidth(int column, int width);
    void SetRowHeight(int row, int height);

    // Whether the current cell may be edited; the select handler sets it.
    bool Editing = false;

    // Draws the cell wholly (background and text); without it the cell's text is drawn plainly.
    std::function<void(QPainter& painter, int column, int row, const QRect& rect, TGridDrawState state)> OnDrawCell;
    // A cell became current.
    std::function<void(int column, int row)> OnSelectCell;
    // Enter pressed on the grid or ending an edit (after the text is stored); true when handled.
    std::function<bool(int key)> OnKeyPress;

    // Ends an edit in progress, storing its text.
    void CommitEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class TStringGridDelegate;
    bool enterAfterEdit();
};

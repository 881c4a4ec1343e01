#pragma once
// The value grid of the query builder: a block's list shown as items, each followed by its operator
// text; it takes dropped fields and variables and keeps operator cells to operator characters.

#include <QTableWidget>
#include <functional>

class TCustomItem;
class TCustomItemCollection;

// Modes of the grid besides the block statuses: a function's parameters, a condition, sort keys,
// group keys.
constexpr int ParamsMode = 16;
constexpr int WhereMode = 18;
constexpr int OrderMode = 19;
constexpr int GroupMode = 20;

// The value grid: items in the item columns, each with its operator text in the column to its right.
class TExprGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit TExprGrid(QWidget* parent = nullptr);

    int Mode = 0;                  // a block status or one of the modes above
    bool ListLayout = false;       // one item per row (order and group lists)
    bool VariableLayout = false;   // a Data block's variables: name, "=", value

    bool IsItemColumn(int col) const { return !VariableLayout && (col == 0 || (!ListLayout && col == 2)); }
    TCustomItem* ItemAt(int row, int col) const;
    void SetItemAt(int row, int col, TCustomItem* item);
    // Runs when a dragged field or variable was dropped on a cell.
    std::function<void(int row, int col)> OnDropped;
    TCustomItemCollection* Items = nullptr;

    // Down on the last row with content adds a row; Insert puts an empty row at the current one.
    bool AddRowBelowLast();
    void InsertRowAtCurrent();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool DropTarget(const QPoint& point, int& row, int& col) const;
};

#pragma once
// The grid of the parameter table: editing is switched on only by the keys that start typing a
// value, a decimal separator typed either way becomes the system's, and the table gets the keys,
// the mouse releases and the cells to draw its icons into.

#include "shared/grids/KVGrid.h"

#include <functional>

class TObjParGrid : public TKVGrid
{
    Q_OBJECT

public:
    explicit TObjParGrid(QWidget* owner = nullptr);

    // The grid's editing option; off, typing opens no cell editor.
    void SetEditingOption(bool on);
    // Opens the cell editor with the whole text selected.
    void OpenEditor();
    int CellRight(int dataCol) const;   // the right edge of a data column's cells, in grid coordinates
    int ColumnAt(int x) const;          // the data column under x; -1 for none
    bool IsTitleAt(int y) const;        // y lies in the title row

    // Whole rows selected (a block header) or single cells.
    void SetRowSelect(bool rows);
    // Whether a typed "," or "." becomes the system's decimal separator.
    std::function<bool()> SwapsSeparator;
    // Keys before the grid handles them; setting key to 0 ends them.
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // Characters typed into the grid or its editor, before it handles them; a null character drops one.
    std::function<void(QChar& key)> OnKeyPress;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;
    std::function<void(QPainter& painter, const QRect& rect, int dataCol)> OnDrawIcons;
    std::function<void(QPainter& painter, const QRect& rect, int dataCol)> OnDrawTitleIcons;
    // A release over the title row (OnMouseUp gets the others).
    std::function<void(Qt::MouseButton button, int x)> OnTitleMouseUp;

protected:
    // The value cells are calculated fields stored by their set-text handlers: they take text
    // without the data set going into edit state.
    bool CanEditModify() override;
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn* column,
                        TGridDrawState state) override;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override;
};

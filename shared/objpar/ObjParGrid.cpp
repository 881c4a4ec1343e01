/*
 * Adds callbacks and option switches to the base grid so that the parameter table can steer it
 * without subclassing. Keys and characters go to the callbacks first and reach the base grid only
 * if they were not cancelled; mouse releases and drawing go to the base first and to the callbacks
 * after. The geometry helpers count data columns from 0, leaving out the indicator column.
 */
#include "shared/objpar/ObjParGrid.h"

#include "platform/data/Field.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/InplaceEdit.h"

TObjParGrid::TObjParGrid(QWidget* owner) : TKVGrid(owner)
{
    SetOptions(Options() & ~TGridOptions(dgEditing));
}

void TObjParGrid::SetEditingOption(bool on)
{
    SetOptions(on ? Options() | dgEditing : Options() & ~TGridOptions(dgEditing));
}

void TObjParGrid::OpenEditor()
{
    ShowEditor();
    // ShowEditor may leave the grid without an open editor, so the mode is checked before
    // selecting.
    if (TInplaceEdit* editor = InplaceEditor(); editor && EditorMode())
        editor->selectAll();
}

void TObjParGrid::SetRowSelect(bool rows)
{
    SetOptions(rows ? Options() | dgRowSelect : Options() & ~TGridOptions(dgRowSelect));
}

int TObjParGrid::CellRight(int dataCol) const
{
    // The first row under the titles stands for the whole column; a column with no visible cell
    // gives -1. QRect::right() is the last pixel inside, hence the added 1: a cell from 10 with
    // width 50 has right() 59 and gives 60.
    const QRect cell = CellRect(IndicatorOffset() + dataCol, TitleOffset());
    return cell.isEmpty() ? -1 : cell.right() + 1;
}

int TObjParGrid::ColumnAt(int x) const
{
    for (int i = 0; i < Columns().Count(); ++i) {
        const QRect cell = CellRect(IndicatorOffset() + i, TitleOffset());
        if (!cell.isEmpty() && x >= cell.left() && x <= cell.right())
            return i;
    }
    return -1;
}

bool TObjParGrid::IsTitleAt(int y) const
{
    if (TitleOffset() == 0)
        return false;
    const QRect title = CellRect(IndicatorOffset(), 0);
    return !title.isEmpty() && y >= title.top() && y <= title.bottom();
}

bool TObjParGrid::CanEditModify()
{
    // A field without a set-text handler refuses typing, as nothing would store its text.
    const TField* field = EditableSelectedField();
    return field && field->OnSetText;
}

void TObjParGrid::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (OnKeyDown)
        OnKeyDown(key, shift);
    if (key != 0)
        TKVGrid::KeyDown(key, shift);
}

void TObjParGrid::KeyPress(QChar& key)
{
    if (OnKeyPress)
        OnKeyPress(key);
    if (key.isNull())
        return;
    // The swap comes after the callback, which thus sees the character as typed. With "," as the
    // system's separator a typed "." becomes ","; without a SwapsSeparator callback the swap is
    // on.
    const QChar separator = FormatSettings().DecimalSeparator;
    const bool swaps = !SwapsSeparator || SwapsSeparator();
    if (swaps && key == QLatin1Char(',') && separator == QLatin1Char('.'))
        key = QLatin1Char('.');
    else if (swaps && key == QLatin1Char('.') && separator == QLatin1Char(','))
        key = QLatin1Char(',');
    TKVGrid::KeyPress(key);
}

void TObjParGrid::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    TKVGrid::MouseUp(button, shift, x, y);
    // A release over the title does not reach OnMouseUp, even when no title callback is set.
    if (IsTitleAt(y)) {
        if (OnTitleMouseUp)
            OnTitleMouseUp(button, x);
    } else if (OnMouseUp) {
        OnMouseUp(button, x, y);
    }
}

void TObjParGrid::DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn* column,
                                 TGridDrawState state)
{
    // The base paints first so that the icons lie on top of the cell.
    TKVGrid::DrawColumnCell(painter, rect, dataCol, column, state);
    if (OnDrawIcons)
        OnDrawIcons(painter, rect, dataCol);
}

void TObjParGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state)
{
    TKVGrid::DrawCell(painter, col, row, rect, state);
    // The column is passed as a data column: with one indicator column, grid column 3 becomes 2.
    if (row == 0 && TitleOffset() > 0 && col >= IndicatorOffset() && OnDrawTitleIcons)
        OnDrawTitleIcons(painter, rect, col - IndicatorOffset());
}

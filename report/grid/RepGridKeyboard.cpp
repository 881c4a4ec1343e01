// The keys of the report sheet and of its in-place editor.
#include "report/grid/RepGridInteraction.h"

namespace {

bool InRegion(const QRect& area)
{
    return area.width() > 1 || area.height() > 1;
}

} // namespace

int TRepGridInteraction::StepUp(TGridCoord from, int row, int n) const
{
    const QRect area = CellArea(from.X, from.Y);
    int result = InRegion(area) ? area.top() - n : row - n;
    if (result < FixedRows())
        result = FixedRows();
    else
        while (result > FixedRows() && GetRowHeight(result) <= 0)
            --result;
    return CellArea(from.X, result).top();
}

int TRepGridInteraction::StepDown(TGridCoord from, int row, int n) const
{
    const QRect area = CellArea(from.X, from.Y);
    int result = InRegion(area) ? area.bottom() + n : row + n;
    if (result >= RowCount() - 1)
        result = RowCount() - 1;
    else
        while (result < RowCount() - 1 && GetRowHeight(result) <= 0)
            ++result;
    return CellArea(from.X, result).top();
}

int TRepGridInteraction::StepLeft(TGridCoord from, int col, int n) const
{
    const QRect area = CellArea(from.X, from.Y);
    const int result = qMax(InRegion(area) ? area.left() - n : col - n, FixedCols());
    return CellArea(result, from.Y).left();
}

int TRepGridInteraction::StepRight(TGridCoord from, int col, int n) const
{
    const QRect area = CellArea(from.X, from.Y);
    const int result = qMin(InRegion(area) ? area.right() + n : col + n, ColCount() - 1);
    return CellArea(result, from.Y).left();
}

void TRepGridInteraction::GridKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (OnKeyDown)
        OnKeyDown(key, shift);
    if (key && !AcceptsGridKey(key, shift))
        key = 0;
    if (!key)
        return;
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    const int pageWidth = qMax(1, cols.LastFullCell - cols.FirstScrollCell);
    const int pageHeight = qMax(1, rows.LastFullCell - rows.FirstScrollCell);
    const bool rowSelect = Options() & goRowSelect;
    const TGridCoord current = CurrentCell();
    TGridCoord cell = current;
    TGridCoord first = FirstVisibleCell;
    bool moveAnchor = !(shift & Qt::ShiftModifier);

    if (shift & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_PageUp: cell.Y = FirstVisibleCell.Y; break;
        case Qt::Key_PageDown: cell.Y = rows.LastFullCell; break;
        case Qt::Key_Home: cell = {FixedCols(), FixedRows()}; break;
        case Qt::Key_End: cell = {ColCount() - 1, RowCount() - 1}; break;
        case Qt::Key_Left:
            if (!rowSelect) {
                cell.X = StepLeft(current, cell.X, pageWidth);
                first.X -= pageWidth;
            }
            break;
        case Qt::Key_Right:
            if (!rowSelect) {
                cell.X = StepRight(current, cell.X, pageWidth);
                first.X += pageWidth;
            }
            break;
        // the view scrolls a row, the current cell stays
        case Qt::Key_Up: first.Y = StepUp(current, first.Y, 1); break;
        case Qt::Key_Down: first.Y = StepDown(current, first.Y, 1); break;
        default: break;
        }
    } else {
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (shift & Qt::AltModifier)
                break;
            const bool backwards = key == Qt::Key_Backtab || (shift & Qt::ShiftModifier);
            // every column of every row is reached within that many steps
            int steps = ColCount() * RowCount();
            do {
                const TGridCoord from = cell;
                if (backwards) {
                    if (cell.X <= FixedCols()) {
                        cell.X = ColCount() - 1;
                        cell.Y = cell.Y <= FixedRows() ? RowCount() - 1 : StepUp(from, cell.Y, 1);
                    } else {
                        cell.X = StepLeft(from, cell.X, 1);
                    }
                } else if (cell.X >= ColCount() - 1) {
                    cell.X = FixedCols();
                    cell.Y = cell.Y >= RowCount() - 1 ? FixedRows() : StepDown(from, cell.Y, 1);
                } else {
                    cell.X = StepRight(from, cell.X, 1);
                }
            } while (!GetColTabStop(cell.X) && cell.X != current.X && --steps > 0);
            moveAnchor = true;
            break;
        }
        case Qt::Key_PageUp:
            cell.Y = StepUp(current, cell.Y, pageHeight);
            first.Y -= pageHeight;
            break;
        case Qt::Key_PageDown:
            cell.Y = StepDown(current, cell.Y, pageHeight);
            first.Y += pageHeight;
            break;
        case Qt::Key_Home:
            if (rowSelect)
                cell.Y = FixedRows();
            else
                cell.X = FixedCols();
            break;
        case Qt::Key_End:
            if (rowSelect)
                cell.Y = RowCount() - 1;
            else
                cell.X = ColCount() - 1;
            break;
        case Qt::Key_Left:
            if (rowSelect)
                cell.Y = StepUp(current, cell.Y, 1);
            else
                cell.X = StepLeft(current, cell.X, 1);
            break;
        case Qt::Key_Right:
            if (rowSelect)
                cell.Y = StepDown(current, cell.Y, 1);
            else
                cell.X = StepRight(current, cell.X, 1);
            break;
        case Qt::Key_Up: cell.Y = StepUp(current, cell.Y, 1); break;
        case Qt::Key_Down: cell.Y = StepDown(current, cell.Y, 1); break;
        case Qt::Key_F2: SetEditorMode(true); break;
        default: break;
        }
    }

    first = ClampFirstCell(first);
    if (first != FirstVisibleCell)
        SetFirstVisibleCell(first.X, first.Y);
    cell.X = qMax(FixedCols(), qMin(cell.X, ColCount() - 1));
    cell.Y = qMax(FixedRows(), qMin(cell.Y, RowCount() - 1));
    if (cell != current)
        GoToCell(cell.X, cell.Y, moveAnchor);
}

void TRepGridInteraction::GridKeyPress(QChar& ch)
{
    if (OnKeyPress)
        OnKeyPress(ch);
    if (ch == QLatin1Char('\r') && !(Options() & goAlwaysShowEditor)) {
        if (editorMode_)
            HideCellEditor();
        else
            ShowCellEditor();
        ch = QChar();
    }
}

void TRepGridInteraction::GridChar(QChar& ch)
{
    GridKeyPress(ch);
    if (!ch.isNull() && (Options() & goEditing) && (ch == QLatin1Char('\b') || ch.unicode() >= 32)) {
        ShowCellEditorWithChar(ch);
        ch = QChar();
    }
}

TEditorKeyRoute TRepGridInteraction::EditorKeyDown(int& key, Qt::KeyboardModifiers shift, const TEditorCaret& caret)
{
    const bool always = Options() & goAlwaysShowEditor;
    const bool ctrl = shift & Qt::ControlModifier;
    const Qt::KeyboardModifiers modifiers = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool atStart =
        caret.Caret == 0 && caret.SelStart == 0 && (caret.SelLength == 0 || caret.SelLength == caret.TextLength);
    const bool atEnd = caret.Caret == caret.TextLength && caret.SelStart + caret.SelLength == caret.TextLength &&
                       (caret.SelStart == 0 || caret.SelLength == 0);
    bool toGrid = false;
    bool cleared = false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape: toGrid = true; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: toGrid = !(shift & Qt::AltModifier); break;
    case Qt::Key_Insert:
        if (modifiers == Qt::NoModifier)
            toGrid = true;
        else if (modifiers == Qt::ShiftModifier)
            cleared = !CanEditorModify();
        break;
    case Qt::Key_Delete:
        if (ctrl)
            toGrid = true;
        else
            cleared = !CanEditorModify();
        break;
    case Qt::Key_Home:
    case Qt::Key_Left: toGrid = always && (ctrl || atStart); break;
    case Qt::Key_End:
    case Qt::Key_Right: toGrid = always && (ctrl || atEnd); break;
    case Qt::Key_F2:
        if (OnKeyDown)
            OnKeyDown(key, shift);
        if (key == Qt::Key_F2) {
            key = 0;
            return ekCaretToEnd;
        }
        return key ? ekEditor : ekCleared;
    default: break;
    }
    if (toGrid) {
        GridKeyDown(key, shift);
        key = 0;
        return ekGrid;
    }
    if (cleared) {
        key = 0;
        return ekCleared;
    }
    if (OnKeyDown)
        OnKeyDown(key, shift);
    return key ? ekEditor : ekCleared;
}

TEditorCharRoute TRepGridInteraction::EditorKeyPress(QChar& ch, const TEditorCaret& caret)
{
    GridKeyPress(ch);
    if (ch.isNull())
        return ecCleared;
    const char16_t code = ch.unicode();
    if (code >= 32 && !AcceptsEditorKey(ch)) {
        ch = QChar();
        return ecBeep;
    }
    if ((code == u'\b' || code == 22 || code == 24 || code >= 32) && !CanEditorModify()) {
        ch = QChar();
        return ecCleared;
    }
    if (code == u'\r') {
        ch = QChar();
        const bool allSelected = caret.SelStart == 0 && caret.SelStart + caret.SelLength == caret.TextLength;
        return allSelected ? ecCaretToEnd : ecSelectAll;
    }
    if (code == u'\t' || code == 27) {
        ch = QChar();
        return ecCleared;
    }
    return ecType;
}

// The mouse over a report sheet: selecting, dragging borders, rows and columns, the wheel.
#include "report/grid/RepGridInteraction.h"

namespace {

// The border after a cell of the axis under the position: the cell, or -1, and the border's position.
int BorderAt(const TGridAxisInfo& axis, int position, int& border)
{
    const int line = axis.LineWidth;
    const int zone = line > 6 ? line : 7;
    const int before = line > 6 ? 0 : (7 - line) / 2;
    int end = axis.FixedEnd;
    for (int cell = axis.FirstScrollCell; cell < axis.CellCount && end < axis.CellsEnd; ++cell) {
        const int extent = axis.Extent(cell);
        if (extent <= 0)
            continue;
        end += extent;
        if (position >= end - before && position < end - before + zone) {
            border = end;
            return cell;
        }
        end += line;
    }
    return -1;
}

} // namespace

TGridMouseState TRepGridInteraction::HitTestSizing(QPoint point, int& index, int& position, int& offset) const
{
    const bool colSizing = Options() & goColSizing;
    const bool rowSizing = Options() & goRowSizing;
    if (!colSizing && !rowSizing)
        return msNormal;
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    // borders are dragged in the header bands only
    if (colSizing && point.x() >= cols.FixedEnd && point.y() < rows.FixedEnd) {
        index = BorderAt(cols, point.x(), position);
        offset = position - point.x();
        return index < 0 ? msNormal : msColSizing;
    }
    if (rowSizing && point.y() >= rows.FixedEnd && point.x() < cols.FixedEnd) {
        index = BorderAt(rows, point.y(), position);
        offset = position - point.y();
        return index < 0 ? msNormal : msRowSizing;
    }
    return msNormal;
}

void TRepGridInteraction::MouseDown(QPoint point, Qt::KeyboardModifiers shift, bool doubleClick)
{
    CloseCellEditor();
    if (!TakeFocus())
        return;
    if (doubleClick) {
        if (OnDblClick)
            OnDblClick();
    } else {
        int index = 0, position = 0, offset = 0;
        if (const TGridMouseState sizing = HitTestSizing(point, index, position, offset); sizing != msNormal) {
            MouseState = sizing;
            SizingIndex = index;
            SizingPos = position;
            SizingOffset = offset;
            DrawSizingLine();
            return;
        }
        if (const TGridCoord cell = MouseToCell(point.x(), point.y()); cell.X >= 0) {
            const QRect area = CellArea(cell.X, cell.Y);
            PressCell({area.left(), area.top()}, point, shift);
        }
    }
    try {
        if (OnMouseDown)
            OnMouseDown(point, shift);
    } catch (...) {
        // the handler's failure must not leave a drag half begun with its drop line
        if (MouseState == msRowMoving || MouseState == msColMoving)
            CancelMode();
    }
}

// A press on a cell (the origin of its region) away from the borders.
void TRepGridInteraction::PressCell(TGridCoord cell, QPoint point, Qt::KeyboardModifiers shift)
{
    if (cell.X < FixedCols() || cell.Y < FixedRows()) {
        if ((Options() & goRowMoving) && cell.X < FixedCols() && cell.Y >= FixedRows()) {
            MoveFrom = MoveTo = cell.Y;
            if (CanStartRowMove(MoveFrom, MoveTo, point)) {
                MouseState = msRowMoving;
                DrawMoveLine();
                StartTimer();
            }
        } else if ((Options() & goColMoving) && cell.Y < FixedRows() && cell.X >= FixedCols()) {
            MoveFrom = MoveTo = cell.X;
            if (CanStartColMove(MoveFrom, MoveTo, point)) {
                MouseState = msColMoving;
                DrawMoveLine();
                StartTimer();
            }
        }
    } else if (Options() & goEditing) {
        if (cell == CurrentCell()) {
            ShowCellEditor();
        } else {
            MoveToCell(cell.X, cell.Y, true, true);
            SyncCellEditor();
        }
        if (OnClick)
            OnClick();
    } else {
        MouseState = msSelecting;
        StartTimer();
        if (shift & Qt::ShiftModifier)
            ExtendSelectionTo(cell);
        else
            MoveToCell(cell.X, cell.Y, true, true);
    }
}

void TRepGridInteraction::MouseMove(QPoint point)
{
    switch (MouseState) {
    case msColSizing:
    case msRowSizing:
        DrawSizingLine();
        SizingPos = (MouseState == msRowSizing ? point.y() : point.x()) + SizingOffset;
        DrawSizingLine();
        break;
    case msSelecting: {
        TGridAxisInfo cols, rows;
        CalcAxisInfo(cols, rows);
        const TGridCoord cell = MouseToCell(point.x(), point.y());
        if (cell.X >= FixedCols() && cell.Y >= FixedRows() && cell.X <= cols.LastFullCell + 1 &&
            cell.Y <= rows.LastFullCell + 1 && cell != AnchorCell)
            ExtendSelectionTo(cell);
        break;
    }
    case msRowMoving:
    case msColMoving: UpdateDropPlace(point); break;
    case msNormal: break;
    }
}

void TRepGridInteraction::ScrollLine(bool vertical, TScrollCode code)
{
    const int first = ScrollStep(vertical, code, 0);
    if (vertical)
        SetFirstVisibleCell(FirstVisibleCell.X, first);
    else
        SetFirstVisibleCell(first, FirstVisibleCell.Y);
}

void TRepGridInteraction::UpdateDropPlace(QPoint point)
{
    const bool columns = MouseState == msColMoving;
    const int position = columns ? point.x() : point.y();
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    const TGridAxisInfo* axis = columns ? &cols : &rows;
    const int cell = axis->CellAt(position);
    if (cell == MoveTo || (MoveTo == axis->FixedCount && position < axis->FixedEnd) ||
        (MoveTo == axis->CellCount - 1 && position >= axis->CellsEnd))
        return;
    DrawMoveLine();
    int aim = cell;
    if (position < axis->FixedEnd) {
        if (MoveTo > axis->FixedCount)
            ScrollLine(!columns, scLineUp);
        aim = columns ? FirstVisibleCell.X : FirstVisibleCell.Y;
    } else if (position >= axis->LastFullEnd) {
        if (MoveTo == axis->LastFullCell && MoveTo < axis->CellCount - 1)
            ScrollLine(!columns, scLineDown);
        CalcAxisInfo(cols, rows);
        aim = axis->LastFullCell;
    } else if (cell < 0) {
        aim = MoveTo;
    }
    if (columns ? CanMoveColTo(MoveFrom, aim, point) : CanMoveRowTo(MoveFrom, aim, point))
        MoveTo = aim;
    DrawMoveLine();
}

void TRepGridInteraction::EndSizing()
{
    DrawSizingLine();
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    const bool columns = MouseState == msColSizing;
    const int extent = SizingPos - (columns ? cols : rows).CellStart(SizingIndex);
    // a border dragged onto its cell's start would hide the cell
    if (extent <= 1)
        return;
    if (columns)
        SetColWidth(SizingIndex, extent);
    else
        SetRowHeight(SizingIndex, extent);
}

void TRepGridInteraction::MouseUp(QPoint point)
{
    switch (MouseState) {
    case msSelecting:
        MouseMove(point);
        StopTimer();
        MouseState = msNormal;
        SyncCellEditor();
        if (OnClick)
            OnClick();
        break;
    case msColSizing:
    case msRowSizing:
        EndSizing();
        MouseState = msNormal;
        break;
    case msRowMoving:
    case msColMoving: {
        const bool columns = MouseState == msColMoving;
        DrawMoveLine();
        StopTimer();
        MouseState = msNormal;
        const bool agreed = columns ? CanEndColMove(MoveFrom, MoveTo, point) : CanEndRowMove(MoveFrom, MoveTo, point);
        if (agreed && MoveFrom != MoveTo) {
            if (columns)
                MoveColumn(MoveFrom, MoveTo);
            else
                MoveRow(MoveFrom, MoveTo);
        }
        SyncCellEditor();
        break;
    }
    case msNormal: SyncCellEditor(); break;
    }
    MouseState = msNormal;
    if (OnMouseUp)
        OnMouseUp(point);
}

void TRepGridInteraction::TimerTick(QPoint point)
{
    if (MouseState == msRowMoving || MouseState == msColMoving) {
        UpdateDropPlace(point);
        return;
    }
    if (MouseState != msSelecting)
        return;
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    TScrollDirections directions = 0;
    if (point.x() < cols.FixedEnd)
        directions |= sdLeft;
    else if (point.x() > cols.LastFullEnd)
        directions |= sdRight;
    if (point.y() < rows.FixedEnd)
        directions |= sdUp;
    else if (point.y() > rows.LastFullEnd)
        directions |= sdDown;
    if (directions)
        TimedScroll(directions);
}

void TRepGridInteraction::TimedScroll(TScrollDirections directions)
{
    TGridCoord cell = AnchorCell;
    if ((directions & sdLeft) && cell.X > FixedCols())
        --cell.X;
    if ((directions & sdRight) && cell.X < ColCount() - 1)
        ++cell.X;
    if ((directions & sdUp) && cell.Y > FixedRows())
        --cell.Y;
    if ((directions & sdDown) && cell.Y < RowCount() - 1)
        ++cell.Y;
    if (cell != AnchorCell)
        ExtendSelectionTo(cell);
}

void TRepGridInteraction::CancelMode()
{
    switch (MouseState) {
    case msSelecting: StopTimer(); break;
    case msColSizing:
    case msRowSizing: DrawSizingLine(); break;
    case msRowMoving:
    case msColMoving:
        DrawMoveLine();
        StopTimer();
        break;
    case msNormal: break;
    }
    MouseState = msNormal;
}

void TRepGridInteraction::GridExit()
{
    if (OnExit)
        OnExit();
    if (!(Options() & goAlwaysShowEditor))
        HideCellEditor();
}

bool TRepGridInteraction::IsActionCell(int col, int row) const
{
    const TCellProp* cell = FindCellProp(col, row);
    return cell && (cell->GetAction1() || cell->Props());
}

Qt::CursorShape TRepGridInteraction::CursorAt(QPoint point) const
{
    TGridMouseState sizing = MouseState;
    if (sizing != msRowSizing && sizing != msColSizing) {
        int index = 0, position = 0, offset = 0;
        sizing = HitTestSizing(point, index, position, offset);
    }
    if (sizing == msRowSizing)
        return Qt::SplitVCursor;
    if (sizing == msColSizing)
        return Qt::SplitHCursor;
    if (HasCellAction(0) || HasCellAction(1)) {
        const TGridCoord cell = MouseToCell(point.x(), point.y());
        if (cell.X >= FixedCols() && cell.Y >= FixedRows() && IsActionCell(cell.X, cell.Y))
            return Qt::PointingHandCursor;
    }
    return Qt::ArrowCursor;
}

void TRepGridInteraction::WheelStep(bool down)
{
    if (down) {
        if (CurrentRow < RowCount() - 1)
            SetCurrentRow(CurrentRow + 1);
    } else if (CurrentRow > FixedRows()) {
        SetCurrentRow(CurrentRow - 1);
    }
}

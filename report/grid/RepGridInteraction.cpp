/*
 * Moves the current cell, the selection, the scroll position and the in-place editor, and keeps
 * them in step. MoveToCell changes the current cell and, unless the editor is always shown, closes
 * it; EnsureCellVisible scrolls through SetFirstVisibleCell, which updates the scroll bars and the
 * editor's place. SyncCellEditor opens the editor or carries it to the current cell, and
 * CloseCellEditor writes its text back. EditCol and EditRow are -1 while the editor is closed;
 * editorMode_ says that it is wanted.
 */
#include "report/grid/RepGridInteraction.h"

#include <QScopeGuard>

namespace {

// The first cell of the scrollable part that still shows the last cell wholly.
int LastFirst(const TGridAxisInfo& axis, int last)
{
    // The line behind the last cell may fall outside. Example: extent 200, FixedEnd 30, lines of 1
    // and cells of 50 give 171 pixels; back from cell 9 three cells take 153 and a fourth would
    // need 204, so the result is 7. Hidden cells take no room and are passed over.
    const int space = axis.ClientExtent - axis.FixedEnd + axis.LineWidth;
    const auto room = [&axis](int cell) {
        const int extent = axis.Extent(cell);
        return extent > 0 ? extent + axis.LineWidth : 0;
    };
    int first = last;
    int used = room(last);
    while (first > axis.FixedCount) {
        const int add = room(first - 1);
        if (used + add > space)
            break;
        used += add;
        --first;
    }
    return first;
}

int Bounded(int value, int low, int high)
{
    return qMax(low, qMin(value, high));
}

} // namespace

TRepGridInteraction::TRepGridInteraction(IReportOwner* owner) : TRepGridEditing(owner) {}

TRepGridInteraction::~TRepGridInteraction() = default;

// With the always shown editor the edit mode survives the move and SyncCellEditor carries the
// editor along; otherwise the move has ended the mode. OnClick runs even when the cell refused the
// selection.
void TRepGridInteraction::GoToCell(int col, int row, bool moveAnchor)
{
    const QRect area = CellArea(col, row);
    MoveToCell(area.left(), area.top(), moveAnchor, true);
    SyncCellEditor();
    if (OnClick)
        OnClick();
}

TGridRect TRepGridInteraction::WidenedToRegions(const TGridRect& rect) const
{
    TGridRect widened = rect;
    for (int row = rect.Top; row <= rect.Bottom; ++row)
        for (int col = rect.Left; col <= rect.Right; ++col) {
            const QRect area = CellArea(col, row);
            widened.Right = qMax(widened.Right, area.right());
            widened.Bottom = qMax(widened.Bottom, area.bottom());
        }
    return widened;
}

void TRepGridInteraction::MoveToCell(int col, int row, bool moveAnchor, bool show)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
    const QRect area = CellArea(col, row);
    col = area.left();
    row = area.top();
    if (!CanSelectCell(col, row))
        return;
    const TGridRect oldSelection = WidenedToRegions(GetSelectionRect());
    const TGridCoord oldCurrent = CurrentCell();
    CurrentCol = col;
    CurrentRow = row;
    // The editor keeps its own cell in EditCol and EditRow, so its text goes to the old cell
    // although the current one has already changed.
    if (!(Options() & goAlwaysShowEditor))
        HideCellEditor();
    const bool rowSelect = Options() & goRowSelect;
    if (moveAnchor || !(Options() & goRangeSelect)) {
        AnchorCell = CurrentCell();
        if (rowSelect)
            AnchorCell.X = ColCount() - 1;
    }
    if (rowSelect)
        CurrentCol = FixedCols();
    if (show)
        EnsureCellVisible(CurrentCell());
    // Repainting follows the scrolling, because rectangles are measured from the new first visible
    // cell. The old and new current cells need their own invalidation: they can lie in both
    // selections, whose common part is left out.
    RepaintSelectionChange(oldSelection);
    InvalidateCellArea(oldCurrent.X, oldCurrent.Y);
    InvalidateCellArea(CurrentCol, CurrentRow);
}

// The anchor is the end that moves: with current cell (2, 2) and target (4, 5) the selection
// covers both and the current cell stays. With editing on, or without range selection, this is an
// ordinary move.
void TRepGridInteraction::ExtendSelectionTo(TGridCoord cell)
{
    if (!(Options() & goRangeSelect) || (Options() & goEditing)) {
        MoveToCell(cell.X, cell.Y, true, true);
        return;
    }
    const TGridRect oldSelection = GetSelectionRect();
    AnchorCell = cell;
    if (Options() & goRowSelect)
        AnchorCell.X = ColCount() - 1;
    EnsureCellVisible(cell);
    RepaintSelectionChange(oldSelection);
}

// The anchor takes the top left corner and the current cell the bottom right one. Indexes are not
// checked and nothing scrolls.
void TRepGridInteraction::SetSelectionRect(const TGridRect& rect)
{
    const TGridRect oldSelection = GetSelectionRect();
    AnchorCell = {rect.Left, rect.Top};
    CurrentCol = rect.Right;
    CurrentRow = rect.Bottom;
    RepaintSelectionChange(oldSelection);
}

void TRepGridInteraction::SetCurrentCol(int col)
{
    if (col != CurrentCol)
        GoToCell(col, CurrentRow, true);
}

void TRepGridInteraction::SetCurrentRow(int row)
{
    if (row != CurrentRow)
        GoToCell(CurrentCol, row, true);
}

void TRepGridInteraction::EnsureCellVisible(TGridCoord cell)
{
    if (!WindowExists())
        return;
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    TGridCoord first = FirstVisibleCell;
    const TGridCoord lastFirst = CalcLastFirstCell(cell);
    // A cell before the view becomes the first one; a cell past the last full one gets the
    // smallest scroll that shows it wholly. Fixed cells cause no scrolling on their axis.
    if (cell.X >= FixedCols() && cell.X < first.X)
        first.X = cell.X;
    else if (cell.X > cols.LastFullCell)
        first.X = lastFirst.X;
    if (cell.Y >= FixedRows() && cell.Y < first.Y)
        first.Y = cell.Y;
    else if (cell.Y > rows.LastFullCell)
        first.Y = lastFirst.Y;
    SetFirstVisibleCell(first.X, first.Y);
}

void TRepGridInteraction::SetFirstVisibleCell(int col, int row)
{
    if (FirstVisibleCell == TGridCoord{col, row})
        return;
    const TGridCoord oldFirst = FirstVisibleCell;
    FirstVisibleCell = {col, row};
    AfterFirstCellMoved(oldFirst);
}

void TRepGridInteraction::AfterFirstCellMoved(TGridCoord)
{
    UpdateScrollPos();
    Repaint();
    NotifyFirstCellChanged();
}

void TRepGridInteraction::NotifyFirstCellChanged()
{
    if (editor_ && EditCol >= 0 && CanShowCellEditor())
        editor_->MoveTo(EditorRect());
    if (OnTopLeftChanged)
        OnTopLeftChanged();
}

TGridCoord TRepGridInteraction::CalcLastFirstCell(TGridCoord cell) const
{
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    return {LastFirst(cols, cell.X), LastFirst(rows, cell.Y)};
}

TGridCoord TRepGridInteraction::ClampFirstCell(TGridCoord first) const
{
    const TGridCoord largest = LargestFirstCell();
    return {Bounded(first.X, FixedCols(), qMax(FixedCols(), largest.X)),
            Bounded(first.Y, FixedRows(), qMax(FixedRows(), largest.Y))};
}

bool TRepGridInteraction::CanScroll(bool vertical) const
{
    const TGridCoord largest = LargestFirstCell();
    return vertical ? largest.Y > FixedRows() : largest.X > FixedCols();
}

int TRepGridInteraction::ScrollThumb(bool vertical) const
{
    const int fixed = vertical ? FixedRows() : FixedCols();
    const int largest = vertical ? LargestFirstCell().Y : LargestFirstCell().X;
    if (largest <= fixed)
        return 0;
    const int first = vertical ? FirstVisibleCell.Y : FirstVisibleCell.X;
    return Bounded((first - fixed) * 127 / (largest - fixed), 0, 127);
}

void TRepGridInteraction::UpdateScrollRange()
{
    const TGridCoord first = ClampFirstCell(FirstVisibleCell);
    // Called separately, because a new size can alter the scroll bars without moving the first
    // cell, and SetFirstVisibleCell then does nothing.
    UpdateScrollPos();
    SetFirstVisibleCell(first.X, first.Y);
}

int TRepGridInteraction::ScrollStep(bool vertical, TScrollCode code, int position) const
{
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    const TGridAxisInfo& axis = vertical ? rows : cols;
    const int low = axis.FixedCount;
    const int high = qMax(low, vertical ? LargestFirstCell().Y : LargestFirstCell().X);
    const int first = axis.FirstScrollCell;
    int result = first;
    switch (code) {
    case scLineUp: result = first - 1; break;
    case scLineDown: result = first + 1; break;
    // A page up makes the present first cell the last whole one, a page down makes the last full
    // cell the first; both move by at least one cell.
    case scPageUp: result = first - qMax(1, first - LastFirst(axis, first)); break;
    case scPageDown: result = first + qMax(1, axis.LastFullCell - first); break;
    case scTrack:
        if (!(Options() & goThumbTracking))
            break;
        [[fallthrough]];
    // Reverses the scale of ScrollThumb: with low 1 and high 11, position 64 gives 1 + 640 / 127 =
    // 6.
    case scPosition: result = low + position * (high - low) / 127; break;
    case scTop: result = low; break;
    case scBottom: result = high; break;
    }
    // a hidden row or column is stepped over by the same step
    const int step = result - first;
    // From first cell 4, a line down onto hidden cells 5 and 6 goes on to 7; reaching low or high
    // ends the loop.
    while (step != 0 && result > low && result < high && axis.Extent(result) <= 0)
        result += step;
    return Bounded(result, low, high);
}

void TRepGridInteraction::HandleScrollBar(bool vertical, TScrollCode code, int position)
{
    TakeFocus();
    const int first = ScrollStep(vertical, code, position);
    if (vertical)
        SetFirstVisibleCell(FirstVisibleCell.X, first);
    else
        SetFirstVisibleCell(first, FirstVisibleCell.Y);
}

// ---- size and moves

void TRepGridInteraction::ChangeGridSize(int cols, int rows)
{
    const TGridCoord current = CurrentCell();
    try {
        TRepGridEditing::ChangeGridSize(cols, rows);
    } catch (...) {
        // A failed resize may have changed part of the sheet, so tab stops, current cell and
        // scroll bars are brought in line before the exception goes on.
        AfterSizeChange(current);
        throw;
    }
    AfterSizeChange(current);
}

// Tab stops of removed columns go with them; a current cell pushed back into the sheet is moved to
// as by the keys, and the scroll bars take the new size.
void TRepGridInteraction::AfterSizeChange(TGridCoord oldCurrent)
{
    if (tabStops_.size() > static_cast<size_t>(ColCount()))
        tabStops_.resize(ColCount());
    if (CurrentCell() != oldCurrent)
        MoveToCell(CurrentCol, CurrentRow, true, true);
    UpdateScrollRange();
}

void TRepGridInteraction::NotifyColumnMoved(int from, int to)
{
    if (!tabStops_.empty()) {   // without entries every column is a stop
        // Missing entries count as stops, so the list is filled with true up to both indexes.
        // Moving column 1 to 4 in {true, false} gives five entries, the last one false.
        tabStops_.resize(qMax(tabStops_.size(), static_cast<size_t>(qMax(from, to) + 1)), true);
        const bool moved = tabStops_[from];
        tabStops_.erase(tabStops_.begin() + from);
        tabStops_.insert(tabStops_.begin() + to, moved);
    }
    // Follows the column before SyncCellEditor compares it with the current cell, so an editor on
    // the moved column is repositioned instead of closed and reopened.
    EditCol = FollowMove(EditCol, from, to);
    if (OnColumnMoved)
        OnColumnMoved(from, to);
    SyncCellEditor();
}

void TRepGridInteraction::NotifyRowMoved(int from, int to)
{
    EditRow = FollowMove(EditRow, from, to);
    if (OnRowMoved)
        OnRowMoved(from, to);
    SyncCellEditor();
}

bool TRepGridInteraction::GetColTabStop(int col) const
{
    return col < 0 || col >= static_cast<int>(tabStops_.size()) || tabStops_[col];
}

void TRepGridInteraction::SetColTabStop(int col, bool tabStop)
{
    if (col < 0 || col >= ColCount())
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
    if (col >= static_cast<int>(tabStops_.size()))
        tabStops_.resize(col + 1, true);
    tabStops_[col] = tabStop;
}

// ---- the in-place editor

void TRepGridInteraction::SetEditorMode(bool on)
{
    if (!on) {
        HideCellEditor();
        return;
    }
    ShowCellEditor();
    if (editor_ && EditCol >= 0)
        editor_->CaretToEnd();
}

void TRepGridInteraction::ShowCellEditor()
{
    // The mode has to be on before SyncCellEditor asks for it. EditorStartText is taken
    // afterwards, as SyncCellEditor may first close the editor on another cell, and that compares
    // with the earlier start text.
    editorMode_ = true;
    SyncCellEditor();
    EditorStartText = GetCellText(CurrentCol, CurrentRow);
}

void TRepGridInteraction::HideCellEditor()
{
    // Turned off first, so that a row height change caused by storing the text cannot bring the
    // editor back through SyncCellEditor.
    editorMode_ = false;
    CloseCellEditor();
}

void TRepGridInteraction::ShowCellEditorWithChar(QChar ch)
{
    ShowCellEditor();
    // a cell the editor may not open on takes no typing
    if (editor_ && EditCol >= 0)
        editor_->TypeChar(ch);
}

bool TRepGridInteraction::CanShowCellEditor() const
{
    if ((Options() & (goEditing | goRowSelect)) != goEditing || !editorMode_ || !WindowExists())
        return false;
    if (!(Options() & goAlwaysShowEditor) && !HasFocus())
        return false;
    // A cell that asks for the first action gets no editor once that action is set.
    if (HasCellAction(0))
        if (const TCellProp* cell = FindCellProp(CurrentCol, CurrentRow); cell && cell->GetAction1())
            return false;
    return true;
}

void TRepGridInteraction::SyncCellEditor()
{
    if (!CanShowCellEditor())
        return;
    if (!editor_) {
        editor_ = CreateCellEditor();
        if (!editor_)
            return;
        OpenEditorOnCurrent();
    } else if (CurrentCol != EditCol || CurrentRow != EditRow) {
        CloseCellEditor();
        OpenEditorOnCurrent();
    }
    // Asked again, since closing the editor runs OnSetEditText, which may have ended the mode.
    if (CanShowCellEditor())
        editor_->MoveTo(EditorRect());
}

void TRepGridInteraction::OpenEditorOnCurrent()
{
    EditCol = CurrentCol;
    EditRow = CurrentRow;
    editor_->UpdateContents();
    EditorWritable = GetEditorLimit() != -1;
    editor_->SelectAll();
}

QRect TRepGridInteraction::EditorRect() const
{
    if (!FindCellProp(CurrentCol, CurrentRow))
        return CellBounds(CurrentCol, CurrentRow);
    const QRect area = CellArea(CurrentCol, CurrentRow);
    // The editor covers the whole merged region, measured from its origin: widths 50, 40 and 60
    // with lines of 1 give 50 + 41 + 61 = 152. An origin out of view gives an empty rectangle.
    QRect rect = CellBounds(area.left(), area.top());
    if (rect.isEmpty())
        return rect;
    for (int col = area.left() + 1; col <= area.right(); ++col)
        rect.setWidth(rect.width() + GetColWidth(col) + GridLineWidth);
    for (int row = area.top() + 1; row <= area.bottom(); ++row)
        rect.setHeight(rect.height() + GetRowHeight(row) + GridLineWidth);
    return rect;
}

void TRepGridInteraction::CloseCellEditor()
{
    if (!editor_)
        return;
    // an edit that cannot be stored still closes the editor
    const auto close = qScopeGuard([this] {
        EditCol = -1;
        EditRow = -1;
        editor_->Hide();
        editor_->ClearModified();
    });
    // The column or row may have been removed while the editor was open; then there is no undo
    // record and PostEditorText stores nothing.
    const bool onCell = EditCol >= 0 && EditRow >= 0 && EditCol < ColCount() && EditRow < RowCount();
    // Recorded before PostEditorText overwrites the cell, and left out when the typing ended at
    // the starting text.
    if (onCell && editor_->Modified() && editor_->Text() != EditorStartText)
        AddUndoRecord(FindCellProp(EditCol, EditRow), EditCol, EditorStartText, EditRow);
    PostEditorText();
}

void TRepGridInteraction::PostEditorText()
{
    if (editor_ && EditCol >= 0 && EditRow >= 0 && EditCol < ColCount() && EditRow < RowCount())
        SetEditorText(EditCol, EditRow, editor_->Text());
}

void TRepGridInteraction::SetEditorText(int col, int row, const QString& text)
{
    BeginUpdateEdit();
    const auto unlock = qScopeGuard([this] { EndUpdateEdit(); });
    // An equal text is not stored and does not refit the row, but OnSetEditText runs in both
    // cases.
    if (GetCellText(col, row) != text) {
        SetCellText(col, row, text);
        FitRowHeightIfWrapped(col, row);
    }
    if (OnSetEditText)
        OnSetEditText(col, row, text);
}

QString TRepGridInteraction::GetEditorText(int col, int row)
{
    QString text = GetCellText(col, row);
    if (OnGetEditText)
        OnGetEditText(col, row, text);
    return text;
}

QString TRepGridInteraction::GetEditorMask(int col, int row)
{
    QString mask;
    if (OnGetEditMask)
        OnGetEditMask(col, row, mask);
    return mask;
}

void TRepGridInteraction::ReloadEditor()
{
    if (editor_ && EditCol >= 0)
        editor_->UpdateContents();
}

void TRepGridInteraction::NotifyColWidthsChanged()
{
    // The scroll range goes first, as it may move the first visible cell and with it the place of
    // the editor.
    UpdateScrollRange();
    SyncCellEditor();
}

void TRepGridInteraction::NotifyRowHeightsChanged()
{
    UpdateScrollRange();
    SyncCellEditor();
}

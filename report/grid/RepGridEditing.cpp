/*
 * Changes the sheet's shape and contents: moves, inserts and deletes rows and columns, exchanges
 * text with the clipboard, and undoes text edits. Inserting adds a line at the end and moves it
 * into place, while deleting moves a line to the end and cuts it off, so most structural changes
 * pass through MoveColumn and MoveRow. Those two also keep the current cell and the anchor on the
 * line they were on. The callers that delete ranges correct the spans of merged regions
 * themselves.
 */
#include "report/grid/RepGridEditing.h"

#include "platform/text/StringList.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>

namespace {

void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
}

// A tab ends a field; a line ending in a tab has no empty field after it, an empty line none at all.
QStringList TabFields(const QString& line)
{
    // split would return one empty field for an empty line.
    if (line.isEmpty())
        return {};
    QStringList fields = line.split(QLatin1Char('\t'));
    // A line of a, tab, b, tab splits into a, b and an empty field, which is dropped here.
    if (line.endsWith(QLatin1Char('\t')))
        fields.removeLast();
    return fields;
}

} // namespace

// Gives the new index of a line after the line at from has moved to to. Moving 2 to 5 turns 2 into
// 5, 3 into 2 and 5 into 4, and leaves 6; moving 5 to 2 turns 2 into 3.
int FollowMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (from > to && index >= to && index < from)
        return index + 1;
    return index;
}

TRepGridEditing::TRepGridEditing(IReportOwner* owner) : TRepGridStorage(owner) {}

TRepGridEditing::~TRepGridEditing() = default;

void TRepGridEditing::MoveColumn(int from, int to)
{
    // Both indexes are checked before anything changes, so a bad one throws and leaves the sheet
    // as it was.
    CheckIndex(from, ColCount());
    CheckIndex(to, ColCount());
    if (from == to)
        return;
    std::vector<int> widths;
    for (int col = 0; col < ColCount(); ++col)
        widths.push_back(GetColWidth(col));
    // Removing first and then inserting at to puts the column at its final index: widths 10, 20,
    // 30, 40 with 1 moved to 3 become 10, 30, 40, 20.
    const int moved = widths[from];
    widths.erase(widths.begin() + from);
    widths.insert(widths.begin() + to, moved);
    // Columns outside this range keep their place and so their width.
    for (int col = qMin(from, to); col <= qMax(from, to); ++col)
        if (GetColWidth(col) != widths[col])   // untouched while no width was ever set
            SetColWidth(col, widths[col]);
    Rows().MoveColumnSlots(from, to);
    CurrentCol = FollowMove(CurrentCol, from, to);
    AnchorCell.X = FollowMove(AnchorCell.X, from, to);
    // a region keeps its counts and so covers the columns that now follow its first one
    if (SpansValid())
        RefreshSpans();
    Repaint();
    NotifyColumnMoved(from, to);
}

void TRepGridEditing::MoveRow(int from, int to)
{
    CheckIndex(from, RowCount());
    CheckIndex(to, RowCount());
    if (from == to)
        return;
    Rows().MoveRow(from, to);
    // The current cell and the anchor follow their rows, so they stay on the same content.
    CurrentRow = FollowMove(CurrentRow, from, to);
    AnchorCell.Y = FollowMove(AnchorCell.Y, from, to);
    if (SpansValid())
        RefreshSpans();
    Repaint();
    NotifyRowHeightsChanged();
    NotifyRowMoved(from, to);
}

// An index outside the sheet throws in MoveColumn before anything is freed. Spans are not
// shortened here; DeleteColumns does that around this call.
void TRepGridEditing::DeleteColumnAt(int col)
{
    MoveColumn(col, ColCount() - 1);
    Rows().FreeLastColumn();
    ChangeGridSize(ColCount() - 1, RowCount());
}

void TRepGridEditing::DeleteRowAt(int row)
{
    MoveRow(row, RowCount() - 1);
    // The last row is freed while it still belongs to the grid, before the size is cut.
    Rows().FreeLastRow();
    ChangeGridSize(ColCount(), RowCount() - 1);
}

void TRepGridEditing::InsertColumnAfterCurrent()
{
    ClearSpanMasters();
    ChangeGridSize(ColCount() + 1, RowCount());
    // With 5 columns and column 2 current, the new column 5 moves to 3. If the last column is
    // current, the new one is already in place and the move does nothing.
    MoveColumn(ColCount() - 1, CurrentCol + 1);
    // Comes last, when the columns are in their final order.
    RebuildSpans();
}

// A position of 0 or less leaves the new column at the end, as does the old column count. That
// count is the highest position allowed.
void TRepGridEditing::InsertColumnAt(int position)
{
    ChangeGridSize(ColCount() + 1, RowCount());
    if (position > 0)
        MoveColumn(ColCount() - 1, position);
}

// Takes positions in the same way as InsertColumnAt.
void TRepGridEditing::InsertRowAt(int position)
{
    ChangeGridSize(ColCount(), RowCount() + 1);
    if (position > 0)
        MoveRow(RowCount() - 1, position);
}

void TRepGridEditing::DeleteSelectedColumns()
{
    if (CurrentCol <= 0)
        return;
    const TGridRect selection = GetSelectionRect();
    DeleteColumns(selection.Left, selection.Right);
}

void TRepGridEditing::DeleteColumns(int from, int to)
{
    // Column 0 is never deleted.
    from = qMax(from, 1);
    to = qMin(to, ColCount() - 1);
    // The guard also runs when an exception leaves the method, so the spans are refreshed and the
    // sheet is marked as changed even after a partial deletion.
    const auto restore = qScopeGuard([this] {
        RefreshSpans();
        Modify = true;
    });
    // Going from right to left keeps the indexes of the columns still to be deleted valid.
    for (int col = to; col >= from; --col) {
        // the regions that reach into the column, each met once; a region that starts in it hands its
        // formatting and span to the cell to its right
        std::vector<TCellProp*> met;
        std::vector<TCellProp*> shortened;
        for (int row = 1; row < RowCount();) {
            TCellProp* region = GetMergedCellProp(col, row);
            // A span counts the columns beyond the first, so a region at column 2 with span 2
            // covers 2 to 4, and 0 means that there is nothing to shorten.
            if (!region || region->GetColSpan() <= 0 || region->Col + region->GetColSpan() < col ||
                std::find(met.begin(), met.end(), region) != met.end()) {
                ++row;
                continue;
            }
            met.push_back(region);
            if (region->Col == col) {
                // A region on columns 2 to 4 that loses column 2 passes its span of 2 to the cell
                // in column 3. That cell then moves to column 2, and its span is cut to 1.
                if (TCellProp* right = GetCellProp(col + 1, region->Row)) {
                    right->Assign(*region);
                    shortened.push_back(right);
                }
            } else {
                shortened.push_back(region);
            }
            // Continues below the region, whose row span likewise leaves out its first row.
            row = region->Row + region->GetRowSpan() + 1;
        }
        DeleteColumnAt(col);
        // Shortened only after the deletion. None of these cells lies in the deleted column, but
        // the pointers hold only as long as moving columns keeps the cell objects.
        for (TCellProp* cell : shortened)
            cell->SetColSpan(cell->GetColSpan() - 1);
    }
}

void TRepGridEditing::DeleteSelectedRows()
{
    if (CurrentRow < 0)
        return;
    const TGridRect selection = GetSelectionRect();
    DeleteRows(selection.Top, selection.Bottom);
}

// A to before from deletes the single row from. Both must be rows of the sheet, as they are not
// clamped here.
void TRepGridEditing::DeleteRows(int from, int to)
{
    if (to < from)
        to = from;
    // Read before the deletion, which moves the current cell and the anchor.
    const int selectionTop = GetSelectionRect().Top;
    const auto restore = qScopeGuard([this] {
        RebuildSpans();
        Modify = true;
    });
    // a region loses one row for each deleted row it reaches into
    for (int row = from; row <= to; ++row)
        for (int col = 1; col < ColCount(); ++col)
            if (const TCellProp* cell = FindCellProp(col, row); cell && cell->IsCovered() && cell->Master->Col == col)
                cell->Master->SetRowSpan(cell->Master->GetRowSpan() - 1);
    // Must follow the count above, which reads the cells' masters.
    ClearSpanMasters();
    // Working upwards keeps the remaining indexes right, and the grid is cut once: of 10 rows, 4
    // and then 3 move to the end, and 8 rows are left.
    for (int row = to; row >= from; --row)
        MoveRow(row, RowCount() - 1);
    ChangeGridSize(ColCount(), RowCount() - (to - from + 1));
    if (selectionTop < RowCount()) {
        CurrentRow = selectionTop;
        AnchorCell = CurrentCell();
    }
}

// Adds one record per cell, from the top left to the bottom right. UndoLastEdit takes one per call
// from the end, so the bottom right cell comes back first.
void TRepGridEditing::RecordSelectionForUndo(const TGridRect& selection)
{
    for (int row = selection.Top; row <= selection.Bottom; ++row)
        for (int col = selection.Left; col <= selection.Right; ++col) {
            const TCellProp* cell = FindCellProp(col, row);
            AddUndoRecord(cell, col, cell ? cell->Text : QString(), row);
        }
}

// Clears the texts only, while DeleteSelection drops the cells' properties as well. The old texts
// must be recorded before they are overwritten.
void TRepGridEditing::ClearSelectionText()
{
    const TGridRect selection = GetSelectionRect();
    RecordSelectionForUndo(selection);
    for (int row = selection.Top; row <= selection.Bottom; ++row)
        for (int col = selection.Left; col <= selection.Right; ++col)
            SetCellText(col, row, QString());
    Repaint();
}

void TRepGridEditing::DeleteSelection()
{
    if (EditorShown())
        return;
    const TGridRect selection = GetSelectionRect();
    RecordSelectionForUndo(selection);
    for (int row = selection.Top; row <= selection.Bottom; ++row)
        for (int col = selection.Left; col <= selection.Right; ++col) {
            if (const TCellProp* cell = FindCellProp(col, row); cell && cell->HasSpan()) {
                // The bounds are taken before the loop because its first step clears the very cell
                // they come from. The loop covers the whole region, even where it reaches beyond
                // the selection.
                const int lastCol = col + cell->GetColSpan();
                const int lastRow = row + cell->GetRowSpan();
                for (int r = row; r <= lastRow; ++r)
                    for (int c = col; c <= lastCol; ++c)
                        SetCellProp(c, r, nullptr);
            }
            SetCellProp(col, row, nullptr);
        }
    Repaint();
}

// Tabs separate the cells, and each row, also the last, ends in a line break.
QString TRepGridEditing::SelectionText()
{
    const TGridRect selection = GetSelectionRect();
    QString text;
    for (int row = selection.Top; row <= selection.Bottom; ++row) {
        QStringList cells;
        for (int col = selection.Left; col <= selection.Right; ++col)
            cells << GetCellText(col, row);
        text += cells.join(QLatin1Char('\t')) + QLatin1String("\r\n");
    }
    return text;
}

void TRepGridEditing::CopyToClipboard()
{
    // Without a GUI application there is no clipboard, and nothing happens.
    if (QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr)
        clipboard->setText(SelectionText());
}

// The copy must come first, while the texts still exist. While the editor is shown, the text is
// copied but nothing is deleted.
void TRepGridEditing::CutToClipboard()
{
    CopyToClipboard();
    DeleteSelection();
}

void TRepGridEditing::PasteFromClipboard()
{
    const QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (data && data->hasText())
        PasteText(data->text());
}

// Starts at the selection's top left cell and may write beyond the selection. Rows are added up
// front, columns as a line needs them: 4 lines pasted at row 3 of 5 rows grow the sheet to 7.
void TRepGridEditing::PasteText(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    const TGridRect selection = GetSelectionRect();
    if (selection.Top + lines.Count() > RowCount())
        ChangeGridSize(ColCount(), selection.Top + lines.Count());
    for (int line = 0; line < lines.Count(); ++line) {
        const int row = selection.Top + line;
        const QStringList fields = TabFields(lines[line]);
        for (int field = 0; field < fields.size(); ++field) {
            const int col = selection.Left + field;
            if (col >= ColCount())
                ChangeGridSize(col + 1, RowCount());
            SetCellText(col, row, fields[field]);
            FitRowHeightIfWrapped(col, row);
        }
    }
}

// Appends the whole style table, not just the styles the selection uses, and then the selected
// rows inside the section's tag.
void TRepGridEditing::WriteSelectionXml(QStringList& lines)
{
    if (const TStyleTable* styles = GetStyleList(); styles && styles->Count() > 0) {
        lines << QStringLiteral("<Styles>");
        for (int number = 0; number < styles->Count(); ++number)
            styles->Style(number)->WriteStyleXml(lines);
        lines << QStringLiteral("</Styles>");
    }
    lines << QLatin1Char('<') + GetSectionName() + QLatin1Char('>') << QStringLiteral("<Rows>");
    const TGridRect selection = GetSelectionRect();
    for (int row = selection.Top; row <= selection.Bottom; ++row) {
        lines << RowStartTag(row);
        if (const TRowType* rowType = Rows().FindRowType(row))
            WriteRowItem(*rowType, lines);
        // every cell that is not covered, also one with nothing to store
        for (int col = selection.Left; col <= selection.Right; ++col)
            if (const TCellProp* cell = GetCellProp(col, row); cell && !cell->IsCovered())
                cell->WriteCellXml(lines, col);
        lines << QStringLiteral("</row>");
    }
    lines << QStringLiteral("</Rows>") << QLatin1String("</") + GetSectionName() + QLatin1Char('>');
}

// Keeps its own copy of the cell, so later changes to the cell or its removal do not affect the
// record. Without a cell, the copy holds default properties and the position.
void TRepGridEditing::AddUndoRecord(const TCellProp* cell, int col, const QString& text, int row)
{
    auto copy = std::make_unique<TCellProp>(this);
    if (cell)
        copy->Assign(*cell);
    copy->Col = col;
    copy->Row = row;
    undoList_.push_back({text, std::move(copy)});
}

void TRepGridEditing::UndoLastEdit()
{
    if (undoList_.empty())
        return;
    // Moved out before pop_back destroys the entry.
    const TUndoRecord record = std::move(undoList_.back());
    undoList_.pop_back();
    // Puts back the text of one cell and makes it the current cell.
    SetCellText(record.Cell->Col, record.Cell->Row, record.Text);
    CurrentCol = record.Cell->Col;
    CurrentRow = record.Cell->Row;
    AnchorCell = CurrentCell();
    Repaint();
}

// Any number other than 0 or 1 is ignored.
void TRepGridEditing::SetCellAction(TCellAction action, int which)
{
    if (which == 0 || which == 1)
        cellActions_[which] = std::move(action);
}

void TRepGridEditing::RunCellActions()
{
    for (int which = 0; which < 2; ++which) {
        // looked up for each action: the first may change the sheet
        const TCellProp* cell = GetCellProp(CurrentCol, CurrentRow);
        // A copy, so the action may replace itself through SetCellAction while it runs.
        const TCellAction action = cellActions_[which];
        if (!cell || !action)
            continue;
        const bool asked = which == 0 ? cell->GetAction1() : cell->GetAction2();
        const TStringList* props = cell->Props();
        // A cell that has property lines runs the action even if its own flag is off.
        if (!asked && !props)
            continue;
        // the lines after the first, each name once with the value of its first line
        TStringList values;
        for (int line = 1; props && line < props->Count(); ++line) {
            const QString name = props->Names(line);
            values.SetValues(name, props->Values(name));
        }
        // The action may remove the cell, so cell and props are not used after this call.
        action(*this, CurrentCol, CurrentRow, values.Text());
        Repaint();
    }
}

// Copies sizes, row kinds, options and page settings, but not the cells. The source must be
// another grid, because this one is cut down before the source is read.
void TRepGridEditing::Assign(const TRepGridEditing& source)
{
    ChangeGridSize(2, 2);
    // After the cut to 2 by 2, cell (1, 1) is cleared as well, so that its old contents do not
    // stay in the new sheet.
    SetCellProp(1, 1, nullptr);
    ChangeGridSize(source.ColCount(), source.RowCount());
    for (int col = 0; col < ColCount(); ++col)
        SetColWidth(col, source.GetColWidth(col));
    for (int row = 1; row < RowCount(); ++row) {
        SetRowHeight(row, source.GetRowHeight(row));
        const TRowType* sourceType = source.Rows().FindRowType(row);
        // A row without a kind in the source gets the default one.
        GetRowType(row)->CopyRowType(sourceType ? *sourceType : TRowType());
    }
    SetOptions(source.Options());
    SetColPageBreaks(source.ColPageBreaks());
    Page.Assign(source.Page);
    ReportTitle = source.ReportTitle;
    PrinterSettings = source.PrinterSettings;
    PIR = source.PIR;
    NotChangeRow = source.NotChangeRow;
    VCellSp = source.VCellSp;
    HCellSp = source.HCellSp;
}

void TRepGridEditing::ResetGrid()
{
    // Cut first, so that the last row freed below is row 1.
    ChangeGridSize(2, 2);
    Rows().FreeLastRow();   // row 1: cell (1, 1) and the row's kind
    ClearLines();
    SetColPageBreaks({});
    ClearFonts();
    Repaint();
}

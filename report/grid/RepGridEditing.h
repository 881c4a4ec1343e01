#pragma once
// The editing operations of a report sheet that the report form's menus, its shortcuts and the
// engine's exports use: inserting, moving and deleting rows and columns with their merged regions,
// clearing and deleting the selection, the clipboard as tab-separated text, the selection as a template
// fragment, an undo list of cell texts, the two cell actions of an outside caller, copying another
// sheet's settings and emptying the sheet.

#include "report/grid/RepGridStorage.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// Where an index goes when the column or row at from moves to to.
int FollowMove(int index, int from, int to);

class TRepGridEditing : public TRepGridStorage
{
public:
    // Run with the sheet, the current cell and the cell's extended properties as name=value lines.
    using TCellAction = std::function<void(TRepGridEditing& grid, int col, int row, const QString& text)>;

    explicit TRepGridEditing(IReportOwner* owner = nullptr);
    ~TRepGridEditing() override;

    // Whether the in-place editor is shown; the window's editor answers.
    virtual bool EditorShown() const { return false; }

    // A column or row moves to another index with its cells, width or height, and kind; the current
    // and anchor cells follow it, then the Notify hook runs. An index outside the sheet raises
    // EInvalidGridOperation.
    void MoveColumn(int from, int to);
    void MoveRow(int from, int to);
    // The column or row goes to the last place and is removed with its cells.
    virtual void DeleteColumnAt(int col);
    virtual void DeleteRowAt(int row);

    void InsertColumnAfterCurrent();
    // At the position when it is above 0, otherwise at the end.
    void InsertColumnAt(int position);
    void InsertRowAt(int position);
    void DeleteSelectedColumns();
    // Regions that reach into deleted columns or rows lose that many; the spans are rebuilt and the
    // sheet marked modified also when a step fails.
    void DeleteColumns(int from, int to);
    void DeleteSelectedRows();
    void DeleteRows(int from, int to);

    virtual void ClearSelectionText();
    // Removes texts and property objects of the selected cells (and of the regions they start).
    void DeleteSelection();
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();
    // The selection's texts: a line per row, the cells joined by tabs, each line ended by CR LF.
    QString SelectionText();
    // Tab-separated lines from the selection's top-left cell on; the sheet grows to take them.
    void PasteText(const QString& text);
    // The selection as a fragment: the owner's styles and the sheet's element holding the selected rows.
    void WriteSelectionXml(QStringList& lines);

    void AddUndoRecord(const TCellProp* cell, int col, const QString& text, int row);
    // Puts the last recorded text back into its cell, which becomes the current cell.
    void UndoLastEdit();
    bool UndoListEmpty() const { return undoList_.empty(); }

    // which 0 sets the first action, 1 the second.
    void SetCellAction(TCellAction action, int which);
    bool HasCellAction(int which) const { return static_cast<bool>(cellActions_[which]); }
    // Runs the actions that the current cell asks for (double click or Enter on it).
    void RunCellActions();

    // Copies another sheet's size, widths, heights, row kinds and settings; not its cells.
    virtual void Assign(const TRepGridEditing& source);
    // Empties the sheet to 2 x 2 before a sheet is read into it.
    virtual void ResetGrid();

protected:
    // After a column or row moved: what the window keeps per column or row follows, the owner is told.
    virtual void NotifyColumnMoved(int, int) {}
    virtual void NotifyRowMoved(int, int) {}

private:
    struct TUndoRecord
    {
        QString Text;
        std::unique_ptr<TCellProp> Cell;   // a copy that carries the column and row
    };

    void RecordSelectionForUndo(const TGridRect& selection);

    std::vector<TUndoRecord> undoList_;
    std::array<TCellAction, 2> cellActions_;
};

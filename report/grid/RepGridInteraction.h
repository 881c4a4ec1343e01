#pragma once
// How a report sheet answers the user, without its window: the current cell and the selection, moves
// that respect merged regions, the first visible cell and the scroll bars' 0..127 scale, the keys of
// the grid and of its in-place editor, mouse selection, dragging of borders, rows and columns, and the
// editor's life from opening on a cell to storing its text. The window turns its events into these
// calls and carries out the hooks (focus, timer, drawn lines, the editor control).

#include "report/grid/RepGridEditing.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

enum TGridMouseState { msNormal, msSelecting, msRowSizing, msColSizing, msRowMoving, msColMoving };

// Directions of a timed scroll while the pointer is outside the cells.
enum : int { sdLeft = 1, sdRight = 2, sdUp = 4, sdDown = 8 };
using TScrollDirections = int;

enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom };

// The in-place editor as the sheet drives it; the window's edit control implements it.
class IInplaceEditor
{
public:
    virtual QString Text() const = 0;
    virtual bool Modified() const = 0;
    virtual void ClearModified() = 0;
    // Reloads mask, text, length limit and font of the sheet's current cell.
    virtual void UpdateContents() = 0;
    virtual void SelectAll() = 0;
    virtual void CaretToEnd() = 0;
    virtual void TypeChar(QChar ch) = 0;
    // Shows the editor over the rectangle (client coordinates of the sheet); an empty one hides it.
    virtual void MoveTo(const QRect& rect) = 0;
    virtual void Hide() = 0;

protected:
    ~IInplaceEditor() = default;
};

// Where the caret and the selection of the editor stand, for the keys that may leave the cell.
struct TEditorCaret
{
    int Caret = 0;
    int SelStart = 0;
    int SelLength = 0;
    int TextLength = 0;
};

// What the editor does with a key it receives.
enum TEditorKeyRoute { ekEditor, ekGrid, ekCleared, ekCaretToEnd };
// What the editor does with a typed character after the grid saw it.
enum TEditorCharRoute { ecType, ecCleared, ecBeep, ecSelectAll, ecCaretToEnd };

class TRepGridInteraction : public TRepGridEditing
{
public:
    explicit TRepGridInteraction(IReportOwner* owner = nullptr);
    ~TRepGridInteraction() override;

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnTopLeftChanged;
    std::function<void(int from, int to)> OnColumnMoved;
    std::function<void(int from, int to)> OnRowMoved;
    std::function<void(int col, int row, QString& text)> OnGetEditText;
    std::function<void(int col, int row, QString& mask)> OnGetEditMask;
    std::function<void(int col, int row, const QString& text)> OnSetEditText;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(QChar& ch)> OnKeyPress;
    std::function<void(QPoint point, Qt::KeyboardModifiers shift)> OnMouseDown;
    std::function<void(QPoint point)> OnMouseUp;
    std::function<void()> OnExit;

    TGridMouseState MouseState = msNormal;
    int SizingIndex = 0;
    int SizingPos = 0;
    int SizingOffset = 0;
    int MoveFrom = 0;
    int MoveTo = 0;
    int EditCol = -1;
    int EditRow = -1;
    bool EditorWritable = true;
    QString EditorStartText;

    // Current cell and selection.
    void GoToCell(int col, int row, bool moveAnchor);
    void MoveToCell(int col, int row, bool moveAnchor, bool show);
    void ExtendSelectionTo(TGridCoord cell);
    void SetSelectionRect(const TGridRect& rect);
    void SetCurrentCol(int col);
    void SetCurrentRow(int row);

    // The visible part.
    void EnsureCellVisible(TGridCoord cell);
    void SetFirstVisibleCell(int col, int row);
    // The first visible cell that makes the cell the last wholly visible one.
    TGridCoord CalcLastFirstCell(TGridCoord cell) const;
    TGridCoord LargestFirstCell() const { return CalcLastFirstCell({ColCount() - 1, RowCount() - 1}); }
    // The thumb of a scroll bar on the 0..127 scale.
    int ScrollThumb(bool vertical) const;
    // Whether the axis can scroll at all (its bar has the range 0..127, else 0..0).
    bool CanScroll(bool vertical) const;
    void HandleScrollBar(bool vertical, TScrollCode code, int position);

    // Tab stops of columns; a column without an entry is one.
    bool GetColTabStop(int col) const;
    void SetColTabStop(int col, bool tabStop);

    // The in-place editor.
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool on);
    void ShowCellEditor();
    void HideCellEditor();
    void ShowCellEditorWithChar(QChar ch);
    void SyncCellEditor();
    bool CanShowCellEditor() const;
    void CloseCellEditor();
    void PostEditorText();
    virtual void SetEditorText(int col, int row, const QString& text);
    virtual QString GetEditorText(int col, int row);
    virtual QString GetEditorMask(int col, int row);
    // 0 for no limit; -1 makes the editor read-only.
    virtual int GetEditorLimit() { return 0; }
    virtual bool CanEditorModify() { return EditorWritable; }
    virtual bool AcceptsEditorKey(QChar) { return true; }
    virtual bool AcceptsGridKey(int, Qt::KeyboardModifiers) { return true; }

    // Keyboard: the grid's key (cleared when handled) and typed character, the editor's routing.
    virtual void GridKeyDown(int& key, Qt::KeyboardModifiers shift);
    // The grid's key press (Enter toggles the editor); the editor runs it first too.
    void GridKeyPress(QChar& ch);
    // A character typed into the grid itself: after its key press it starts editing with the character.
    virtual void GridChar(QChar& ch);
    TEditorKeyRoute EditorKeyDown(int& key, Qt::KeyboardModifiers shift, const TEditorCaret& caret);
    TEditorCharRoute EditorKeyPress(QChar& ch, const TEditorCaret& caret);

    // Steps from a cell that respect merged regions; `from` is the cell whose region the step leaves.
    int StepUp(TGridCoord from, int row, int n) const;
    int StepDown(TGridCoord from, int row, int n) const;
    int StepLeft(TGridCoord from, int col, int n) const;
    int StepRight(TGridCoord from, int col, int n) const;

    // Mouse, in client coordinates.
    virtual void MouseDown(QPoint point, Qt::KeyboardModifiers shift, bool doubleClick);
    virtual void MouseMove(QPoint point);
    virtual void MouseUp(QPoint point);
    // Timer 1 while selecting or moving, with the pointer's position.
    void TimerTick(QPoint point);
    void CancelMode();
    // The focus left the grid and its editor.
    virtual void GridExit();
    // The sizing state of a border under the point (msNormal for none) with its index, position and offset.
    TGridMouseState HitTestSizing(QPoint point, int& index, int& position, int& offset) const;
    // The pointer over the client area: split cursors over borders, a hand over cells that run actions.
    Qt::CursorShape CursorAt(QPoint point) const;
    // The wheel moves the current row; always handled.
    void WheelStep(bool down);

    // While the window is building the editor (first need) and afterwards.
    IInplaceEditor* CellEditor() const { return editor_; }

protected:
    void ChangeGridSize(int cols, int rows) override;
    void NotifyColumnMoved(int from, int to) override;
    void NotifyRowMoved(int from, int to) override;
    virtual bool CanSelectCell(int, int) { return true; }
    virtual void TimedScroll(TScrollDirections directions);
    virtual void NotifyFirstCellChanged();
    virtual void UpdateScrollRange();
    virtual void UpdateScrollPos() {}
    virtual bool CanStartColMove(int, int, QPoint) { return true; }
    virtual bool CanStartRowMove(int, int, QPoint) { return true; }
    virtual bool CanMoveColTo(int, int, QPoint) { return true; }
    virtual bool CanMoveRowTo(int, int, QPoint) { return true; }
    virtual bool CanEndColMove(int, int, QPoint) { return true; }
    virtual bool CanEndRowMove(int, int, QPoint) { return true; }
    void NotifyColWidthsChanged() override;
    void NotifyRowHeightsChanged() override;
    void ReloadEditor() override;

    // The window's side.
    virtual bool WindowExists() const { return true; }
    virtual bool HasFocus() const { return true; }
    // Takes the focus for a press; false when the grid could not get it.
    virtual bool TakeFocus() { return true; }
    // The editor control, made once on first need; the sheet does not own it.
    virtual IInplaceEditor* CreateCellEditor() { return nullptr; }
    virtual void StartTimer() {}
    virtual void StopTimer() {}
    // Drawn in exclusive-or mode: drawing twice erases.
    virtual void DrawSizingLine() {}
    virtual void DrawMoveLine() {}
    // The view moved from the old first visible cell; the window scrolls or repaints.
    virtual void AfterFirstCellMoved(TGridCoord oldFirst);

private:
    void AfterSizeChange(TGridCoord oldCurrent);
    void OpenEditorOnCurrent();
    QRect EditorRect() const;
    TGridRect WidenedToRegions(const TGridRect& rect) const;
    TGridCoord ClampFirstCell(TGridCoord first) const;
    int ScrollStep(bool vertical, TScrollCode code, int position) const;
    void UpdateDropPlace(QPoint point);
    void ScrollLine(bool vertical, TScrollCode code);
    void PressCell(TGridCoord cell, QPoint point, Qt::KeyboardModifiers shift);
    void EndSizing();
    bool IsActionCell(int col, int row) const;

    IInplaceEditor* editor_ = nullptr;
    bool editorMode_ = false;
    std::vector<bool> tabStops_;
};

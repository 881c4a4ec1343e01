#pragma once
// The data-aware grid: a table view over a TDBGridModel, in the manner of the platform's data grid.
// The grid shows only as many records as fit, and moves the data set rather than itself: the view's
// current row is always the data set's current record, the vertical scroll bar stands for the
// record number (the records read so far), and keys, the mouse wheel and the scroll bar move the
// data set. Cells are edited in place on the current record through the fields' Text and SetText,
// under the field's edit mask; the data set posts what the editor holds when it leaves the record.
//
// Data cells are drawn through DrawColumnCell, which a descendant or the window (OnDrawColumnCell)
// may refine; rows may be chosen several at once (dgMultiSelect: Ctrl+click toggles a row,
// Shift with the mouse or the arrows extends the choice, any plain move clears it).
//
// The platform's cell coordinates are kept for descendants: column 0 is the indicator column and
// row 0 the title row while they are shown (IndicatorOffset, TitleOffset); column IndicatorOffset+i
// is grid column i. Descendants refine the virtual operations below as the platform's grid allowed.

#include "platform/ui/BookmarkList.h"
#include "platform/ui/DBGridModel.h"

#include <QFlags>
#include <QTableView>
#include <QPointer>
#include <functional>

class QPainter;
class TDBGridHeader;
class TInplaceEdit;

enum TGridOption {
    dgEditing = 1,
    dgTitles = 2,
    dgIndicator = 4,
    dgTabs = 8,
    dgRowSelect = 16,             // the whole current row is selected, not one cell
    dgAlwaysShowSelection = 32,   // the selection shows also while the grid has no focus
    dgMultiSelect = 64            // several rows can be chosen (SelectedRows)
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

enum TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

// What the mouse is doing to the grid: nothing special, or sizing a column.
enum TGridState { gsNormal, gsColSizing };

using TNotifyEvent = std::function<void(QObject* sender)>;
using TDrawColumnCellEvent = std::function<void(QObject* sender, QPainter& painter, const QRect& rect, int dataCol,
                                                TColumn* column, TGridDrawState state)>;
using TDrawDataCellEvent = std::function<void(QObject* sender, QPainter& painter, const QRect& rect, TField* field,
                                              TGridDrawState state)>;
using TDBGridClickEvent = std::function<void(TColumn* column)>;
using TMouseEvent = std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                       int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

class TDBGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    TDataSource* DataSource() const { return model_->DataSource(); }
    void SetDataSource(TDataSource* source);
    TGridDataLink& DataLink() const { return model_->DataLink(); }
    TDBGridColumns& Columns() { return model_->Columns(); }
    const TDBGridColumns& Columns() const { return model_->Columns(); }

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    bool ReadOnly = false;   // no cell is edited
    // The grid draws the cells' texts itself; off, only DrawColumnCell's event draws them.
    bool DefaultDrawing = true;
    // The chosen rows while dgMultiSelect is on; switching it off empties the list.
    TBookmarkList& SelectedRows() { return selectedRows_; }

    // The selected grid column (an index into Columns).
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    TColumn* SelectedColumn() const;
    TField* SelectedField() const;

    bool EditorMode() const;
    void SetEditorMode(bool value);
    TInplaceEdit* InplaceEditor() const;

    int VisibleRowCount() const;   // rows of records that fit
    int TitleOffset() const { return options_ & dgTitles ? 1 : 0; }
    int IndicatorOffset() const { return options_ & dgIndicator ? 1 : 0; }
    int Col() const { return IndicatorOffset() + selectedIndex_; }
    int ColumnWidth(int index) const;   // the width a grid column is shown with
    // The grid column shown at X of the viewport; -1 over no column.
    int DataColumnAt(int x) const;
    // A cell in the platform's coordinates (indicator and title included), in grid coordinates;
    // empty when not shown. Windows place their totals under columns by it.
    QRect CellRect(int col, int row) const;

    // The character a key types as the platform delivered it: Ctrl with a letter gives its control
    // code, Delete none.
    static QChar TypedCharacter(const QKeyEvent* event);

    TNotifyEvent OnExit;       // the focus left the grid (and its editor) for another control
    TDrawColumnCellEvent OnDrawColumnCell;
    // The data cells while the grid shows its default columns, before OnDrawColumnCell.
    TDrawDataCellEvent OnDrawDataCell;
    TDBGridClickEvent OnTitleClick;
    TNotifyEvent OnEditButtonClick;   // the ellipsis of a column's cell editor was pressed
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    // The mouse moved over the cells (viewport coordinates); moves without a button pressed come
    // while the viewport tracks the mouse.
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnColEnter;   // another column became the selected one
    TNotifyEvent OnColExit;    // the selected column is about to be left for another
    TNotifyEvent OnEnterKey;   // Enter in the grid or its editor, after the editor's text went into the field

protected:
    // ---- the platform grid's virtual operations ----
    // Keys that go down in the grid, or that its editor passes on; setting key to 0 ends them.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    // Characters typed into the grid or its editor; setting key to a null character swallows it.
    virtual void KeyPress(QChar& key);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void ColEnter();   // fires OnColEnter
    virtual void ColExit();    // fires OnColExit
    // Called before the editor changes the cell's text: puts the data set into edit state when
    // the cell may be changed, and answers whether it is being edited.
    virtual bool CanEditModify();
    // Draws a fixed cell (a title or an indicator) into rect, in grid coordinates; data cells are
    // drawn by the view's delegate.
    virtual void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state);
    // Draws a data cell: the painter holds the cell's font, text colour (pen) and background
    // (brush); the data set's active record is the cell's row. The grid's own draws the text when
    // DefaultDrawing is on, then runs DrawDataCell for default columns, then calls OnDrawColumnCell.
    virtual void DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn* column,
                                TGridDrawState state);
    // The step of a data cell of the default columns (not declared by the window): OnDrawDataCell.
    virtual void DrawDataCell(QPainter& painter, const QRect& rect, TField* field, TGridDrawState state);
    // Fills the cell with the painter's brush and writes the field's display text.
    void DefaultDrawColumnCell(QPainter& painter, const QRect& rect, TColumn* column) const;
    // Whether a data cell shows as highlighted: the selected cell (or row) while the grid shows
    // its selection, and every row chosen by multi-selection.
    virtual bool HighlightCell(int dataCol, int dataRow, TGridDrawState state) const;
    virtual void TitleClick(TColumn* column);
    // The button of the cell editor: drops the column's pick list down, or fires OnEditButtonClick.
    virtual void EditButtonClick();
    // Gives the columns their widths and the indicator column its own.
    virtual void SetColumnAttributes();
    // The data set's fields were made anew or it opened or closed.
    virtual void LinkLayoutChanged() {}

    // ---- helpers for descendants ----
    // Binary and memo fields: their text cannot be typed.
    static bool IsNonTextField(const TField* field);
    bool DataSetEditing() const;   // the data set is in edit or insert state
    TGridState GridState() const { return gridState_; }
    void SetColWidths(int col, int width);
    // The selected column's field when the grid, its link and the column let it be edited.
    TField* EditableSelectedField() const;
    bool EditCurrentRecord();   // asks the data source to edit; answers whether it does
    void ShowEditor();
    void HideEditor();
    // Writes what the editor holds into its field (validating the edit mask first).
    void UpdateData();

    // ---- Qt ----
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;   // no drag selection: the cursor is the data set's
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void verticalScrollbarAction(int action) override;

private:
    friend class TDBGridHeader;
    friend class TInplaceEdit;
    friend class TDBGridCellDelegate;

    void paintDataCell(QPainter& painter, const QRect& rect, const QModelIndex& index);
    bool gridHasFocus() const;
    // Multi-selection after a move: Shift extends the choice over the rows passed, any other
    // move clears it.
    void selectRowsWhileMoving(int distance, Qt::KeyboardModifiers shift);
    void cursorMoved();
    void recordChanged(TField* field);
    void columnsChanged(bool rebuilt);
    void updateRowCapacity();
    void syncCurrentCell();
    void syncScrollBar();
    void moveBy(int distance);
    void moveToRow(int row);
    void selectCell(int row, int column);
    int nextVisibleColumn(int from, int step) const;
    void tabTo(bool forward);
    void resetEditor();
    void showEditorWithCharacter(QChar ch);
    void dispatchKey(QKeyEvent* event);
    void paintFixedSection(const TDBGridHeader* header, QPainter& painter, const QRect& rect, int section);
    void drawIndicator(QPainter& painter, const QRect& rect) const;
    void headerPressed(const TDBGridHeader* header, QMouseEvent* event);
    void headerReleased(const TDBGridHeader* header, QMouseEvent* event);
    void sectionResized(int section, int newSize);
    void focusChanged(QWidget* old, QWidget* now);
    bool ownsFocusOf(const QWidget* widget) const;

    TDBGridModel* model_;
    TDBGridHeader* titles_;
    TDBGridHeader* indicators_;
    QPointer<TInplaceEdit> editor_;
    TField* editorField_ = nullptr;   // the field the editor's text belongs to
    TBookmark editorRecord_;          // the record the editor was opened on
    TGridOptions options_ = TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs;
    int selectedIndex_ = 0;
    TGridState gridState_ = gsNormal;
    bool headerPressed_ = false;
    int titlePressed_ = -1;   // the title section pressed, for a title click on release
    bool applyingAttributes_ = false;
    int wheelDelta_ = 0;
    TBookmarkList selectedRows_;
};

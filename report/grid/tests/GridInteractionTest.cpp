#include "report/grid/RepGridInteraction.h"
#include "TestOwner.h"

#include <gtest/gtest.h>

// A named namespace: gtest derives each test from the fixture, which an anonymous namespace
// would give internal linkage.
namespace grid_interaction_test {

class TSheet;

// An editor that keeps its text and where it was shown; typing stores at once as the real one does.
class TFakeEditor : public IInplaceEditor
{
public:
    TSheet* Grid = nullptr;
    QString Value;
    bool Changed = false;
    bool Shown = false;
    QRect Rect;

    QString Text() const override { return Value; }
    bool Modified() const override { return Changed; }
    void ClearModified() override { Changed = false; }
    void UpdateContents() override;
    void SelectAll() override {}
    void CaretToEnd() override {}
    void TypeChar(QChar ch) override { Type(ch == QLatin1Char('\b') ? QString() : QString(ch), true); }
    void MoveTo(const QRect& rect) override
    {
        Rect = rect;
        Shown = !rect.isEmpty();
    }
    void Hide() override { Shown = false; }
    void Type(const QString& text, bool replace = false);
};

// A sheet of 6 x 8 data cells 60 x 20 pixels whose texts name them: "col.row", shown all 6 columns wide
// and 6 rows high.
class TSheet : public TRepGridInteraction
{
public:
    TFakeEditor Editor;
    bool Focused = true;
    std::vector<TGridCoord> Lines;   // sizing lines drawn, as (index, position)

    explicit TSheet(IReportOwner* owner) : TRepGridInteraction(owner)
    {
        SetColCount(7);
        SetRowCount(9);
        for (int col = 0; col < ColCount(); ++col)
            SetColWidth(col, 60);
        for (int row = 0; row < RowCount(); ++row)
            SetRowHeight(row, 20);
        for (int row = 1; row < RowCount(); ++row)
            for (int col = 1; col < ColCount(); ++col)
                SetCellText(col, row, QStringLiteral("%1.%2").arg(col).arg(row));
        ClientSize = QSize(7 * 61, 7 * 21);
    }

    void Merge(int col, int row, int colSpan, int rowSpan)
    {
        TCellProp* cell = GetCellProp(col, row);
        cell->SetColSpan(colSpan);
        cell->SetRowSpan(rowSpan);
        RefreshSpans();
    }

    using TRepGridInteraction::ChangeGridSize;
    void Key(int key, Qt::KeyboardModifiers shift = Qt::NoModifier) { GridKeyDown(key, shift); }
    void Type(QChar ch) { GridChar(ch); }
    // The client point inside a cell, 5 pixels from its top-left corner.
    QPoint PointIn(int col, int row) const { return CellBounds(col, row).topLeft() + QPoint(5, 5); }
    void Click(int col, int row, Qt::KeyboardModifiers shift = Qt::NoModifier)
    {
        MouseDown(PointIn(col, row), shift, false);
        MouseUp(PointIn(col, row));
    }

protected:
    bool HasFocus() const override { return Focused; }
    IInplaceEditor* CreateCellEditor() override
    {
        Editor.Grid = this;
        return &Editor;
    }
    void DrawSizingLine() override { Lines.push_back({SizingIndex, SizingPos}); }
};

void TFakeEditor::UpdateContents()
{
    Value = Grid->GetEditorText(Grid->CurrentCol, Grid->CurrentRow);
}

void TFakeEditor::Type(const QString& text, bool replace)
{
    Value = replace ? text : Value + text;
    Changed = true;
    Grid->PostEditorText();
}

struct InteractionFixture : ::testing::Test
{
    TTestOwner owner;
    TSheet sheet{&owner};
};

TGridCoord At(int col, int row)
{
    return {col, row};
}

}   // namespace grid_interaction_test

using namespace grid_interaction_test;

// Moves of the current cell by key, with a region over columns 3..4 and rows 3..5 of the sheet.
TEST_F(InteractionFixture, KeysMoveAroundMergedRegions)
{
    struct Case
    {
        TGridCoord from;
        int key;
        Qt::KeyboardModifiers shift;
        TGridCoord to;
    };
    const Case cases[] = {
        {At(3, 2), Qt::Key_Down, Qt::NoModifier, At(3, 3)},   // into the region at its origin
        {At(3, 3), Qt::Key_Down, Qt::NoModifier, At(3, 6)},   // out of it below in one step
        {At(3, 3), Qt::Key_Up, Qt::NoModifier, At(3, 2)},
        {At(4, 6), Qt::Key_Up, Qt::NoModifier, At(3, 3)},     // from below onto the origin
        {At(3, 3), Qt::Key_Right, Qt::NoModifier, At(5, 3)},  // past its last column
        {At(5, 4), Qt::Key_Left, Qt::NoModifier, At(3, 3)},
        {At(3, 3), Qt::Key_Left, Qt::NoModifier, At(2, 3)},
        {At(1, 1), Qt::Key_Up, Qt::NoModifier, At(1, 1)},     // the edges hold
        {At(6, 8), Qt::Key_Right, Qt::NoModifier, At(6, 8)},
        {At(4, 2), Qt::Key_Home, Qt::NoModifier, At(1, 2)},
        {At(4, 2), Qt::Key_End, Qt::NoModifier, At(6, 2)},
        {At(4, 7), Qt::Key_Home, Qt::ControlModifier, At(1, 1)},
        {At(2, 2), Qt::Key_End, Qt::ControlModifier, At(6, 8)},
        {At(6, 2), Qt::Key_Tab, Qt::NoModifier, At(1, 3)},    // wraps to the next row
        {At(6, 8), Qt::Key_Tab, Qt::NoModifier, At(1, 1)},    // and from the last row to the first
        {At(1, 3), Qt::Key_Backtab, Qt::ShiftModifier, At(6, 2)},
        {At(1, 1), Qt::Key_Backtab, Qt::ShiftModifier, At(6, 8)},
        {At(2, 4), Qt::Key_Tab, Qt::NoModifier, At(3, 3)},
        {At(2, 2), Qt::Key_PageDown, Qt::NoModifier, At(2, 7)},
    };
    sheet.Merge(3, 3, 1, 2);
    for (const Case& c : cases) {
        sheet.GoToCell(c.from.X, c.from.Y, true);
        sheet.Key(c.key, c.shift);
        EXPECT_EQ(sheet.CurrentCell(), c.to) << c.from.X << "," << c.from.Y << " key " << c.key;
        EXPECT_EQ(sheet.AnchorCell, sheet.CurrentCell());
    }
}

TEST_F(InteractionFixture, TabSkipsColumnsThatAreNoTabStops)
{
    sheet.SetColTabStop(2, false);
    sheet.SetColTabStop(3, false);
    sheet.GoToCell(1, 2, true);
    sheet.Key(Qt::Key_Tab);
    EXPECT_EQ(sheet.CurrentCell(), At(4, 2));
    // with no stop but the current column the round ends where it began
    for (int col = 1; col < sheet.ColCount(); ++col)
        sheet.SetColTabStop(col, col == 4);
    sheet.Key(Qt::Key_Tab);
    EXPECT_EQ(sheet.CurrentCell(), At(4, 3));
}

// Moves by code, not only by the mouse: the tab stop and an open editor follow the column, and the
// owner hears of every move.
TEST_F(InteractionFixture, MovedColumnsAndRowsTakeTheirStateAlong)
{
    std::vector<std::pair<int, int>> columns, rows;
    sheet.OnColumnMoved = [&columns](int from, int to) { columns.emplace_back(from, to); };
    sheet.OnRowMoved = [&rows](int from, int to) { rows.emplace_back(from, to); };
    sheet.SetColTabStop(2, false);
    sheet.GoToCell(2, 3, true);
    sheet.ShowCellEditor();
    ASSERT_EQ(sheet.EditCol, 2);
    sheet.MoveColumn(2, 5);
    EXPECT_TRUE(sheet.GetColTabStop(2));
    EXPECT_FALSE(sheet.GetColTabStop(5));
    EXPECT_EQ(sheet.EditCol, 5);
    EXPECT_EQ(sheet.CurrentCol, 5);
    sheet.MoveRow(3, 1);
    EXPECT_EQ(sheet.EditRow, 1);
    EXPECT_EQ(sheet.Editor.Value, QStringLiteral("2.3"));
    EXPECT_EQ(columns, (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{3, 1}}));
}

// A removed column takes its tab stop along; a refused size leaves the old one whole, and a current
// cell outside a smaller sheet moves into it.
TEST_F(InteractionFixture, ResizingKeepsTabStopsAndTheCurrentCellValid)
{
    sheet.SetColTabStop(6, false);
    sheet.DeleteColumnAt(6);
    sheet.ChangeGridSize(7, 9);
    EXPECT_TRUE(sheet.GetColTabStop(6));

    EXPECT_THROW(sheet.ChangeGridSize(10, 200000000), EInvalidGridOperation);
    EXPECT_EQ(sheet.ColCount(), 7);
    EXPECT_EQ(sheet.RowCount(), 9);

    sheet.GoToCell(6, 8, true);
    sheet.ChangeGridSize(4, 4);
    EXPECT_EQ(sheet.CurrentCell(), At(3, 3));
    EXPECT_EQ(sheet.AnchorCell, At(3, 3));
}

TEST_F(InteractionFixture, ShiftArrowsExtendTheSelection)
{
    sheet.SetOptions(sheet.Options() & ~goEditing);
    sheet.GoToCell(2, 2, true);
    sheet.Key(Qt::Key_Down, Qt::ShiftModifier);
    sheet.Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(sheet.GetSelectionRect(), (TGridRect{2, 2, 3, 3}));
    sheet.Key(Qt::Key_Left);
    EXPECT_EQ(sheet.GetSelectionRect(), (TGridRect{2, 3, 2, 3}));
}

TEST_F(InteractionFixture, CtrlUpAndDownScrollTheViewOnly)
{
    sheet.GoToCell(2, 4, true);
    sheet.Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(sheet.FirstVisibleCell, At(1, 2));
    EXPECT_EQ(sheet.CurrentCell(), At(2, 4));
    sheet.Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(sheet.FirstVisibleCell, At(1, 3));   // the largest first row: rows 3..8 fill the view
    sheet.Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(sheet.FirstVisibleCell, At(1, 2));

    // from a region the step starts at the region's rows
    sheet.Merge(2, 4, 0, 1);
    sheet.Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(sheet.FirstVisibleCell, At(1, 3));
    EXPECT_EQ(sheet.CurrentCell(), At(2, 4));
}

TEST_F(InteractionFixture, MovingOutOfViewScrollsAndTheThumbsFollow)
{
    EXPECT_TRUE(sheet.CanScroll(true));
    EXPECT_FALSE(sheet.CanScroll(false));
    EXPECT_EQ(sheet.LargestFirstCell(), At(1, 3));
    sheet.GoToCell(2, 8, true);
    EXPECT_EQ(sheet.FirstVisibleCell, At(1, 3));
    EXPECT_EQ(sheet.ScrollThumb(true), 127);
    sheet.GoToCell(2, 2, true);
    EXPECT_EQ(sheet.FirstVisibleCell, At(1, 2));
    EXPECT_EQ(sheet.ScrollThumb(true), 63);
    EXPECT_THROW(sheet.MoveToCell(2, 9, true, true), EInvalidGridOperation);
    EXPECT_THROW(sheet.MoveToCell(-1, 2, true, true), EInvalidGridOperation);
}

TEST_F(InteractionFixture, ScrollBarCodes)
{
    sheet.SetRowCount(30);
    for (int row = 9; row < 30; ++row)
        sheet.SetRowHeight(row, 20);
    sheet.SetRowHeight(5, 0);   // a hidden row is stepped over
    struct Case
    {
        int first;
        TScrollCode code;
        int position;
        int expected;
    };
    const Case cases[] = {
        {1, scLineDown, 0, 2}, {4, scLineDown, 0, 6}, {6, scLineUp, 0, 4}, {1, scLineUp, 0, 1},
        {1, scPageDown, 0, 7}, {10, scPageUp, 0, 4}, {1, scBottom, 0, 24}, {12, scTop, 0, 1},
        {1, scPosition, 127, 24}, {1, scPosition, 0, 1}, {1, scTrack, 127, 24},
    };
    for (const Case& c : cases) {
        sheet.SetFirstVisibleCell(1, c.first);
        sheet.HandleScrollBar(true, c.code, c.position);
        EXPECT_EQ(sheet.FirstVisibleCell.Y, c.expected) << c.first << " code " << c.code;
    }
    // without thumb tracking a dragged thumb does not move the view
    sheet.SetOptions(sheet.Options() & ~goThumbTracking);
    sheet.SetFirstVisibleCell(1, 1);
    sheet.HandleScrollBar(true, scTrack, 127);
    EXPECT_EQ(sheet.FirstVisibleCell.Y, 1);
}

TEST_F(InteractionFixture, PressingInARegionSelectsItsOrigin)
{
    sheet.Merge(2, 3, 1, 2);
    sheet.Click(3, 5);
    EXPECT_EQ(sheet.CurrentCell(), At(2, 3));
    // the wheel up from the row below the region goes to its origin, down from the origin stays in it
    sheet.GoToCell(2, 6, true);
    sheet.WheelStep(false);
    EXPECT_EQ(sheet.CurrentCell(), At(2, 3));
    sheet.WheelStep(true);
    EXPECT_EQ(sheet.CurrentCell(), At(2, 3));
    sheet.GoToCell(2, 8, true);
    sheet.WheelStep(true);
    EXPECT_EQ(sheet.CurrentCell(), At(2, 8));
}

TEST_F(InteractionFixture, DraggingSelectsAndScrollsAtTheEdges)
{
    sheet.SetOptions(sheet.Options() & ~goEditing);
    sheet.MouseDown(sheet.PointIn(2, 2), Qt::NoModifier, false);
    EXPECT_EQ(sheet.MouseState, msSelecting);
    sheet.MouseMove(sheet.PointIn(4, 4));
    EXPECT_EQ(sheet.GetSelectionRect(), (TGridRect{2, 2, 4, 4}));
    // below the cells the timer pulls the selection down and the view with it
    const QPoint below(sheet.PointIn(4, 4).x(), sheet.ClientSize.height() + 10);
    for (int tick = 0; tick < 6; ++tick)
        sheet.TimerTick(below);
    EXPECT_EQ(sheet.AnchorCell, At(4, 8));
    EXPECT_EQ(sheet.FirstVisibleCell, At(1, 3));
    sheet.MouseUp(sheet.PointIn(4, 8));
    EXPECT_EQ(sheet.MouseState, msNormal);
    EXPECT_EQ(sheet.GetSelectionRect(), (TGridRect{2, 2, 4, 8}));

    sheet.Click(3, 3, Qt::ShiftModifier);
    EXPECT_EQ(sheet.GetSelectionRect(), (TGridRect{2, 2, 3, 3}));
}

TEST_F(InteractionFixture, BordersAreDraggedInTheHeaderBandsOnly)
{
    // the border after column 2 lies at x 60 + 1 + 60 + 1 + 60 = 182, its zone from 3 pixels before it
    struct Case
    {
        QPoint point;
        TGridMouseState state;
        int index;
    };
    const Case cases[] = {
        {{182, 10}, msColSizing, 2}, {{179, 10}, msColSizing, 2}, {{185, 10}, msColSizing, 2},
        {{186, 10}, msNormal, 0},    {{178, 10}, msNormal, 0},    {{182, 30}, msNormal, 0},   // a data row
        {{120, 10}, msColSizing, 1}, {{30, 62}, msRowSizing, 2},  {{90, 62}, msNormal, 0},
        {{59, 10}, msNormal, 0},   // the fixed column itself cannot be resized
    };
    for (const Case& c : cases) {
        int index = 0, position = 0, offset = 0;
        EXPECT_EQ(sheet.HitTestSizing(c.point, index, position, offset), c.state) << c.point.x() << "," << c.point.y();
        if (c.state != msNormal) {
            EXPECT_EQ(index, c.index);
        }
    }
    sheet.SetOptions(sheet.Options() & ~(goColSizing | goRowSizing));
    int index = 0, position = 0, offset = 0;
    EXPECT_EQ(sheet.HitTestSizing({182, 10}, index, position, offset), msNormal);
}

TEST_F(InteractionFixture, DraggingABorderSetsTheWidthUnlessTooNarrow)
{
    sheet.MouseDown({180, 10}, Qt::NoModifier, false);
    EXPECT_EQ(sheet.MouseState, msColSizing);
    sheet.MouseMove({200, 12});
    sheet.MouseUp({200, 12});
    EXPECT_EQ(sheet.GetColWidth(2), 80);   // the offset of the press within the zone is kept
    EXPECT_EQ(sheet.MouseState, msNormal);
    EXPECT_EQ(sheet.Lines.size(), 4u);      // drawn, erased and drawn on the move, erased at the end

    sheet.MouseDown({30, 62}, Qt::NoModifier, false);
    EXPECT_EQ(sheet.MouseState, msRowSizing);
    sheet.MouseMove({30, 43});   // 1 pixel below the row's start
    sheet.MouseUp({30, 43});
    EXPECT_EQ(sheet.GetRowHeight(2), 20);
}

TEST_F(InteractionFixture, DraggingRowsAndColumnsInTheHeaders)
{
    std::vector<std::pair<int, int>> moved;
    sheet.OnRowMoved = [&moved](int from, int to) { moved.emplace_back(from, to); };
    // onto the same row: nothing moves
    sheet.MouseDown(sheet.PointIn(0, 3), Qt::NoModifier, false);
    EXPECT_EQ(sheet.MouseState, msRowMoving);
    sheet.MouseUp(sheet.PointIn(0, 3));
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(sheet.GetCellText(1, 3), QStringLiteral("1.3"));

    sheet.MouseDown(sheet.PointIn(0, 2), Qt::NoModifier, false);
    sheet.MouseMove(sheet.PointIn(0, 5));
    EXPECT_EQ(sheet.MoveTo, 5);
    sheet.MouseUp(sheet.PointIn(0, 5));
    EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_EQ(sheet.GetCellText(1, 5), QStringLiteral("1.2"));
    EXPECT_EQ(sheet.GetCellText(1, 2), QStringLiteral("1.3"));

    sheet.MouseDown(sheet.PointIn(4, 0), Qt::NoModifier, false);
    EXPECT_EQ(sheet.MouseState, msColMoving);
    sheet.MouseMove(sheet.PointIn(1, 0));
    sheet.MouseUp(sheet.PointIn(1, 0));
    EXPECT_EQ(sheet.GetCellText(1, 1), QStringLiteral("4.1"));
    EXPECT_EQ(sheet.GetCellText(2, 1), QStringLiteral("1.1"));
}

TEST_F(InteractionFixture, TypedTextIsStoredAtOnceAndUndoneWhenClosed)
{
    QStringList stored;
    sheet.OnSetEditText = [&stored](int, int, const QString& text) { stored << text; };
    sheet.GoToCell(2, 3, true);
    sheet.Type(QLatin1Char('N'));   // a typed character opens the editor with it
    EXPECT_TRUE(sheet.Editor.Shown);
    EXPECT_EQ(sheet.Editor.Rect, sheet.CellBounds(2, 3));
    EXPECT_EQ(sheet.EditorStartText, QStringLiteral("2.3"));
    sheet.Editor.Type(QStringLiteral("O2"));
    EXPECT_EQ(sheet.GetCellText(2, 3), QStringLiteral("NO2"));

    // Escape keeps what was typed
    int key = Qt::Key_Escape;
    EXPECT_EQ(sheet.EditorKeyDown(key, Qt::NoModifier, {}), ekGrid);
    EXPECT_EQ(sheet.GetCellText(2, 3), QStringLiteral("NO2"));

    // leaving the cell closes the editor and keeps the old text for undo
    key = Qt::Key_Down;
    sheet.EditorKeyDown(key, Qt::NoModifier, {});
    EXPECT_EQ(sheet.CurrentCell(), At(2, 4));
    EXPECT_FALSE(sheet.Editor.Shown);
    EXPECT_FALSE(sheet.EditorMode());
    EXPECT_EQ(sheet.EditCol, -1);
    EXPECT_EQ(stored.back(), QStringLiteral("NO2"));
    sheet.UndoLastEdit();
    EXPECT_EQ(sheet.GetCellText(2, 3), QStringLiteral("2.3"));
    EXPECT_TRUE(sheet.UndoListEmpty());
}

TEST_F(InteractionFixture, EnterTogglesTheEditorAndAnUnchangedCellLeavesNoUndo)
{
    QChar enter = QLatin1Char('\r');
    sheet.Type(enter);
    EXPECT_TRUE(sheet.EditorMode());
    EXPECT_TRUE(sheet.Editor.Shown);
    EXPECT_EQ(sheet.EditCol, 1);
    enter = QLatin1Char('\r');
    EXPECT_EQ(sheet.EditorKeyPress(enter, {}), ecCleared);
    EXPECT_FALSE(sheet.EditorMode());
    EXPECT_FALSE(sheet.Editor.Shown);
    EXPECT_TRUE(sheet.UndoListEmpty());

    // F2 opens it too; a press on the current cell as well, a press elsewhere closes it
    sheet.Key(Qt::Key_F2);
    EXPECT_TRUE(sheet.Editor.Shown);
    sheet.Click(3, 3);
    EXPECT_FALSE(sheet.Editor.Shown);
    sheet.Click(3, 3);
    EXPECT_TRUE(sheet.Editor.Shown);
    EXPECT_EQ(sheet.EditCol, 3);
}

TEST_F(InteractionFixture, TheEditorCoversTheWholeRegion)
{
    sheet.Merge(2, 2, 1, 1);
    sheet.GoToCell(2, 2, true);
    sheet.ShowCellEditor();
    EXPECT_EQ(sheet.Editor.Rect, QRect(sheet.CellBounds(2, 2).topLeft(), QSize(121, 41)));
}

TEST_F(InteractionFixture, ACellThatRunsTheFirstActionOpensNoEditor)
{
    sheet.SetCellAction([](TRepGridEditing&, int, int, const QString&) {}, 0);
    sheet.GetCellProp(2, 2)->ExtFlags |= efAction1;
    sheet.GoToCell(2, 2, true);
    sheet.Type(QLatin1Char('x'));
    EXPECT_FALSE(sheet.Editor.Shown);
    EXPECT_EQ(sheet.GetCellText(2, 2), QStringLiteral("2.2"));
    EXPECT_EQ(sheet.CursorAt(sheet.PointIn(2, 2)), Qt::PointingHandCursor);
    EXPECT_EQ(sheet.CursorAt(sheet.PointIn(3, 2)), Qt::ArrowCursor);
    // a cell without the flag opens it as usual
    sheet.GoToCell(3, 2, true);
    sheet.Type(QLatin1Char('x'));
    EXPECT_TRUE(sheet.Editor.Shown);
    EXPECT_EQ(sheet.GetCellText(3, 2), QStringLiteral("x"));
}

TEST_F(InteractionFixture, EditorKeysThatLeaveTheCell)
{
    struct Case
    {
        bool always;
        int key;
        Qt::KeyboardModifiers shift;
        TEditorCaret caret;   // caret, selection start and length, text length
        TEditorKeyRoute route;
    };
    const Case cases[] = {
        {false, Qt::Key_Left, Qt::NoModifier, {0, 0, 0, 3}, ekEditor},   // the caret moves only
        {false, Qt::Key_Right, Qt::NoModifier, {3, 3, 0, 3}, ekEditor},
        {true, Qt::Key_Left, Qt::NoModifier, {0, 0, 0, 3}, ekGrid},
        {true, Qt::Key_Left, Qt::NoModifier, {1, 1, 0, 3}, ekEditor},
        {true, Qt::Key_Left, Qt::NoModifier, {0, 0, 3, 3}, ekGrid},     // all selected
        {true, Qt::Key_Left, Qt::NoModifier, {0, 0, 2, 3}, ekEditor},
        {true, Qt::Key_Right, Qt::NoModifier, {3, 3, 0, 3}, ekGrid},
        {true, Qt::Key_Right, Qt::NoModifier, {2, 2, 0, 3}, ekEditor},
        {true, Qt::Key_Right, Qt::NoModifier, {3, 1, 2, 3}, ekEditor},  // part selected to the end
        {true, Qt::Key_Home, Qt::ControlModifier, {2, 2, 0, 3}, ekGrid},
        {false, Qt::Key_Tab, Qt::NoModifier, {}, ekGrid},
        {false, Qt::Key_Tab, Qt::AltModifier, {}, ekEditor},
        {false, Qt::Key_Insert, Qt::NoModifier, {}, ekGrid},
        {false, Qt::Key_Delete, Qt::ControlModifier, {}, ekGrid},
        {false, Qt::Key_Delete, Qt::NoModifier, {}, ekEditor},
        {false, Qt::Key_F2, Qt::NoModifier, {}, ekCaretToEnd},
    };
    for (const Case& c : cases) {
        sheet.SetOptions(c.always ? (sheet.Options() | goAlwaysShowEditor) : (sheet.Options() & ~goAlwaysShowEditor));
        sheet.GoToCell(3, 3, true);
        int key = c.key;
        EXPECT_EQ(sheet.EditorKeyDown(key, c.shift, c.caret), c.route) << c.always << " key " << c.key;
    }
}

TEST_F(InteractionFixture, AReadOnlyEditorRefusesChanges)
{
    struct TReadOnlySheet : TSheet
    {
        using TSheet::TSheet;
        int GetEditorLimit() override { return -1; }
        bool AcceptsEditorKey(QChar ch) override { return ch != QLatin1Char('!'); }
    } readOnly(&owner);
    readOnly.SetEditorMode(true);
    EXPECT_FALSE(readOnly.EditorWritable);
    struct Case
    {
        QChar ch;
        TEditorCharRoute route;
    };
    const Case cases[] = {{QLatin1Char('a'), ecCleared}, {QLatin1Char('\b'), ecCleared}, {QChar(22), ecCleared},
                          {QChar(24), ecCleared},        {QChar(3), ecType},            {QLatin1Char('!'), ecBeep}};
    for (const Case& c : cases) {
        QChar ch = c.ch;
        EXPECT_EQ(readOnly.EditorKeyPress(ch, {}), c.route) << int(c.ch.unicode());
    }
    int key = Qt::Key_Delete;
    EXPECT_EQ(readOnly.EditorKeyDown(key, Qt::NoModifier, {}), ekCleared);
    key = Qt::Key_Insert;
    EXPECT_EQ(readOnly.EditorKeyDown(key, Qt::ShiftModifier, {}), ekCleared);
}

TEST_F(InteractionFixture, EnterInAnAlwaysShownEditorTogglesItsSelection)
{
    sheet.SetOptions(sheet.Options() | goAlwaysShowEditor);
    QChar enter = QLatin1Char('\r');
    EXPECT_EQ(sheet.EditorKeyPress(enter, {3, 0, 3, 3}), ecCaretToEnd);
    enter = QLatin1Char('\r');
    EXPECT_EQ(sheet.EditorKeyPress(enter, {3, 3, 0, 3}), ecSelectAll);
    // moving the current cell keeps the editor open on the new cell
    sheet.SetEditorMode(true);
    sheet.Key(Qt::Key_Down);
    EXPECT_TRUE(sheet.EditorMode());
    EXPECT_EQ(sheet.EditRow, 2);
    EXPECT_TRUE(sheet.Editor.Shown);
}

TEST_F(InteractionFixture, WithoutFocusTheEditorWaits)
{
    sheet.Focused = false;
    sheet.ShowCellEditor();
    EXPECT_FALSE(sheet.Editor.Shown);
    sheet.Focused = true;
    sheet.SyncCellEditor();
    EXPECT_TRUE(sheet.Editor.Shown);
    // leaving the grid ends editor mode
    int exits = 0;
    sheet.OnExit = [&exits] { ++exits; };
    sheet.GridExit();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(sheet.EditorMode());
    EXPECT_FALSE(sheet.Editor.Shown);
}

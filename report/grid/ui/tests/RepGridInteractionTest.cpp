/*
 * Drives a shown sheet with simulated keys, mouse and wheel, and checks the current cell, the
 * scroll position, column widths and the in-place editor. Each test starts from the fixture's
 * fresh sheet with cell (1, 1) current. Mouse events go to the viewport and keys to the sheet, or
 * to the editor once it is open. The window must be active and the sheet focused before any input,
 * which the fixture's constructor sees to.
 */
#include "report/grid/ui/CustomRepGrid.h"
#include "report/grid/ui/InplaceEdit.h"
#include "TestSheets.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

// A named namespace: gtest derives each test from the fixture, which an anonymous namespace
// would give internal linkage.
namespace grid_widget_interaction_test {

// A shown and focused sheet of 6 x 20 data cells 60 x 20 pixels whose texts name them: "col.row".
struct InteractiveSheet : ::testing::Test
{
    // Declared before the sheet, which takes it as parent and is deleted with it.
    TOwnerForm form;
    TTextSheet* grid = new TTextSheet(&form);

    InteractiveSheet()
    {
        // Column 0 and row 0 are the headers, so 7 x 21 leaves 6 x 20 data cells.
        grid->SetColCount(7);
        grid->SetRowCount(21);
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->SetColWidth(col, 60);
        for (int row = 0; row < grid->RowCount(); ++row)
            grid->SetRowHeight(row, 20);
        for (int row = 1; row < grid->RowCount(); ++row)
            for (int col = 1; col < grid->ColCount(); ++col)
                grid->SetCellText(col, row, QStringLiteral("%1.%2").arg(col).arg(row));
        form.resize(480, 200);
        grid->setGeometry(0, 0, 480, 200);
        form.show();
        form.activateWindow();
        // An ASSERT cannot be used here, because it returns a value-less `return` that gtest does
        // not support in constructors.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->setFocus();
        QApplication::processEvents();
    }

    QWidget* Client() const { return grid->viewport(); }
    QPoint PointIn(int col, int row) const { return grid->CellBounds(col, row).center(); }
    // Looked up by object name on each call; null as long as the sheet has no editor, which
    // EditorVisible allows for.
    TRepInplaceEdit* Editor() const { return grid->findChild<TRepInplaceEdit*>(QStringLiteral("InplaceEdit")); }
    bool EditorVisible() const { return Editor() && Editor()->isVisible(); }
};

}   // namespace grid_widget_interaction_test

using namespace grid_widget_interaction_test;

TEST_F(InteractiveSheet, TypingEditsTheCellAndLeavingItStoresTheText)
{
    QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, PointIn(2, 3));
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{2, 3}));
    QTest::keyClick(grid, 'N');   // the first character opens the editor
    ASSERT_TRUE(EditorVisible());
    EXPECT_TRUE(Editor()->hasFocus());
    QTest::keyClicks(Editor(), QStringLiteral("Ox"));
    EXPECT_EQ(Editor()->geometry(), grid->CellBounds(2, 3));
    EXPECT_EQ(Editor()->Text(), QStringLiteral("NOx"));
    EXPECT_EQ(grid->GetCellText(2, 3), QStringLiteral("NOx"));   // stored while typed

    // Escape takes nothing back, since each typed character is already in the cell.
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(grid->GetCellText(2, 3), QStringLiteral("NOx"));
    QTest::keyClick(Editor(), Qt::Key_Down);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{2, 4}));
    EXPECT_FALSE(EditorVisible());
    EXPECT_TRUE(grid->hasFocus());
    // One undo restores "2.3", so the whole typing counts as a single edit.
    grid->UndoLastEdit();
    EXPECT_EQ(grid->GetCellText(2, 3), QStringLiteral("2.3"));
}

// A cell's edit mask in the suite's syntax: literals stay in place and typed digits fill the blanks.
TEST_F(InteractiveSheet, TheEditorKeepsTheCellsEditMask)
{
    grid->OnGetEditMask = [](int, int, QString& mask) { mask = QStringLiteral("!99/99/0000;1; "); };
    // Emptied first, so that the editor shows the bare mask: eight blanks and two separators.
    grid->SetCellText(2, 3, QString());
    QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, PointIn(2, 3));
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(EditorVisible());
    EXPECT_EQ(Editor()->Text(), QStringLiteral("  .  .    "));   // "/" is the date separator
    Editor()->SetCursorPosition(0);
    // Eight digits fill the eight blanks, and the cursor passes over the separators by itself.
    QTest::keyClicks(Editor(), QStringLiteral("12052024"));
    EXPECT_EQ(Editor()->Text(), QStringLiteral("12.05.2024"));
    EXPECT_EQ(grid->GetCellText(2, 3), QStringLiteral("12.05.2024"));
}

// The editor is a multi-line window: Ctrl+Enter breaks the line, long text wraps in the cell, Enter
// still closes it; a masked cell takes no line break.
TEST_F(InteractiveSheet, TheEditorEditsTextOfSeveralLines)
{
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(EditorVisible());
    QTest::keyClick(Editor(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(Editor(), QStringLiteral("a long second line that wraps"));
    EXPECT_EQ(grid->GetCellText(1, 1), QStringLiteral("1.1\na long second line that wraps"));
    const QTextBlock second = Editor()->document()->lastBlock();
    ASSERT_NE(second.layout(), nullptr);
    // The second paragraph takes more than one line of layout although it holds no line break,
    // which proves the wrapping.
    EXPECT_GT(second.layout()->lineCount(), 1);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_FALSE(EditorVisible());
    // Enter closes the editor without moving to another cell.
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{1, 1}));

    grid->OnGetEditMask = [](int, int, QString& mask) { mask = QStringLiteral("!99/99/0000;1; "); };
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(Editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(Editor()->Text().contains(u'\n'));
    // Still the mask's length, eight digit places and two separators: the line break was refused.
    EXPECT_EQ(Editor()->Text().size(), 10);
}

TEST_F(InteractiveSheet, EnterOpensAndClosesTheEditor)
{
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(EditorVisible());
    // Enter selects the old text, so typing at once would replace it. The End key below drops the
    // selection, and "5" is appended to "1.1".
    EXPECT_EQ(Editor()->SelectedText(), QStringLiteral("1.1"));
    QTest::keyClick(Editor(), Qt::Key_End);
    QTest::keyClicks(Editor(), QStringLiteral("5"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_FALSE(EditorVisible());
    EXPECT_EQ(grid->GetCellText(1, 1), QStringLiteral("1.15"));
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(InteractiveSheet, KeysMoveTheCurrentCellAndScroll)
{
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{6, 1}));
    // Tab past the last column goes on in the first column of the next row, and Backtab takes the
    // same way back.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{1, 2}));
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{6, 1}));
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{6, 20}));
    // The last visible row is the last row of the sheet: with 8 rows visible from row 13, for
    // example, 8 + 13 - 1 = 20.
    EXPECT_EQ(grid->VisibleRowCount() + grid->FirstVisibleCell.Y - 1, 20);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 127);
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->FirstVisibleCell, (TGridCoord{1, 1}));
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

TEST_F(InteractiveSheet, ScrollBarAndWheel)
{
    QScrollBar* bar = grid->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 127);
    // Seven columns of 60 pixels fit into the width of 480, so there is nothing to scroll
    // sideways.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    // The bar's range is 0 to 127 and not the row numbers, yet a single step moves the view by
    // exactly one row.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid->FirstVisibleCell.Y, 2);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar->value(), 127);
    EXPECT_EQ(grid->FirstVisibleCell.Y, grid->LargestFirstCell().Y);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{1, 1}));   // the bar moves the view only

    // One notch downwards. Unlike the scroll bar, the wheel moves the current cell.
    QWheelEvent down(QPointF(50, 50), Client()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Client(), &down);
    EXPECT_EQ(grid->CurrentCell(), (TGridCoord{1, 2}));
}

TEST_F(InteractiveSheet, DraggingAColumnBorderInTheHeader)
{
    const int border = RightEdge(grid->CellBounds(2, 0));   // 182
    // Three columns of 60 pixels and the grid lines give 182. Row 0 is 20 pixels high, so the
    // presses at y = 8 fall into the header.
    EXPECT_EQ(border, 182);
    QTest::mousePress(Client(), Qt::LeftButton, Qt::NoModifier, QPoint(border, 8));
    EXPECT_EQ(grid->MouseState, msColSizing);
    QTest::mouseMove(Client(), QPoint(border + 25, 8));
    QTest::mouseRelease(Client(), Qt::LeftButton, Qt::NoModifier, QPoint(border + 25, 8));
    // The width follows the drag: 60 + 25 = 85.
    EXPECT_EQ(grid->GetColWidth(2), 85);
    EXPECT_EQ(grid->MouseState, msNormal);

    // the same border in a data row selects a cell instead
    QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, QPoint(RightEdge(grid->CellBounds(2, 3)), 70));
    EXPECT_EQ(grid->GetColWidth(2), 85);
    EXPECT_EQ(grid->MouseState, msNormal);
}

TEST_F(InteractiveSheet, PressingTheCurrentCellOpensTheEditorAndADoubleClickIsReported)
{
    int doubleClicks = 0;
    grid->OnDblClick = [&doubleClicks] { ++doubleClicks; };
    // The first click only makes (3, 2) current; the second one, on the cell that is now current,
    // opens the editor.
    QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, PointIn(3, 2));
    EXPECT_FALSE(EditorVisible());
    QTest::mouseClick(Client(), Qt::LeftButton, Qt::NoModifier, PointIn(3, 2));
    ASSERT_TRUE(EditorVisible());
    EXPECT_TRUE(Editor()->hasFocus());
    // The editor covers the cell, so the double click lands on it and must still reach the sheet's
    // handler.
    QTest::mouseDClick(Editor(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(doubleClicks, 1);

    // leaving the sheet closes the editor
    auto* other = new QLineEdit(&form);
    other->show();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(EditorVisible());
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(InteractiveSheet, TheEditorFollowsTheViewWhenItScrolls)
{
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(EditorVisible());
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // the current row scrolled out of view: the editor goes with it
    EXPECT_FALSE(EditorVisible());
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // Editing went on while the row was out of view, so the editor returns without a key press.
    EXPECT_TRUE(EditorVisible());
    EXPECT_EQ(Editor()->geometry(), grid->CellBounds(1, 1));
}

/*
 * Checks who receives the clipboard commands of a sheet, and how a hidden sheet is written.
 * TEditedGrid lets a test hand the sheet an editor: while one is set, copy, cut and paste act on
 * its text, and without one they act on the selected cells.
 */
#include "report/grid/ui/CustomRepGrid.h"
#include "report/grid/tests/TestOwner.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A sheet whose in-place editor can be shown by hand.
class TEditedGrid : public TCustomRepGrid
{
public:
    using TCustomRepGrid::TCustomRepGrid;
    // Not owned; null means that no editor is shown.
    QLineEdit* Editor = nullptr;

protected:
    QWidget* ShownCellEditor() const override { return Editor; }
};

} // namespace

TEST(RepGridClipboard, TheShownEditorTakesTheClipboardCommands)
{
    TEditedGrid grid;
    grid.SetCellText(1, 1, QStringLiteral("ячейка"));
    grid.SetCellText(2, 1, QStringLiteral("соседняя"));
    // The selection spans from the current cell, (1, 1) at the start, to the anchor, so it holds
    // both cells.
    grid.AnchorCell = {2, 1};
    QClipboard* clipboard = QApplication::clipboard();

    QLineEdit editor(QStringLiteral("текст редактора"));
    editor.setSelection(0, 5);
    grid.Editor = &editor;
    grid.CopyToClipboard();
    EXPECT_EQ(clipboard->text(), QStringLiteral("текст"));
    grid.CutToClipboard();
    EXPECT_EQ(editor.text(), QStringLiteral(" редактора"));
    grid.DeleteSelection();   // refused while editing
    EXPECT_EQ(grid.GetCellText(1, 1), QStringLiteral("ячейка"));
    // The cut left the cursor at position 0, so the pasted word lands before the remaining blank.
    clipboard->setText(QStringLiteral("вставка"));
    grid.PasteFromClipboard();
    EXPECT_EQ(editor.text(), QStringLiteral("вставка редактора"));
    EXPECT_EQ(grid.GetCellText(1, 1), QStringLiteral("ячейка"));

    grid.Editor = nullptr;
    // Cells travel as tab-separated text with a line end per row, and cutting removes their
    // properties altogether.
    grid.CutToClipboard();
    EXPECT_EQ(clipboard->text(), QStringLiteral("ячейка\tсоседняя\r\n"));
    EXPECT_EQ(grid.FindCellProp(1, 1), nullptr);
    // Only the rows move; the paste fills columns 1 and 2 of row 3.
    grid.CurrentRow = grid.AnchorCell.Y = 3;
    grid.PasteFromClipboard();
    EXPECT_EQ(grid.GetCellText(2, 3), QStringLiteral("соседняя"));

    clipboard->clear();   // no text: nothing is pasted
    grid.CurrentRow = grid.AnchorCell.Y = 4;
    grid.PasteFromClipboard();
    EXPECT_EQ(grid.FindCellProp(1, 4), nullptr);
}

TEST(RepGridClipboard, AHiddenSheetIsStoredAsHidden)
{
    QWidget form;
    auto* grid = new TCustomRepGrid(&form);
    EXPECT_TRUE(grid->GridVisible());   // inside a window not shown yet
    QStringList lines;
    grid->WriteGridXml(lines);
    // Visibility is the sheet's own setting, not whether it is on screen.
    EXPECT_FALSE(lines.contains(QStringLiteral("<Visible>false</Visible>")));

    grid->SetGridVisible(false);
    EXPECT_TRUE(grid->isHidden());
    lines.clear();
    grid->WriteGridXml(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("<Visible>false</Visible>")));
    grid->SetGridVisible(true);
    EXPECT_TRUE(grid->GridVisible());
}

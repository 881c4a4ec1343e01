/*
 * Checks how a sheet is edited: inserting, deleting and moving rows and columns, the clipboard,
 * undo, cell actions, the selection as a fragment, and copying or resetting a sheet. Cells start
 * with their own position as text, so RowText shows where a cell has gone. The steps of a test
 * build on one another, and the numbers in a later step are those left by the earlier ones. Many
 * checks concern merged regions, which an edit shifts, shortens, hands on or dissolves.
 */
#include "report/grid/RepGridEditing.h"
#include "TemplateReader.h"

#include "platform/text/StringList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

// A sheet of 6 x 7 data cells whose texts name them: "col.row".
struct TEditedSheet
{
    // Declared before the sheet that takes its address, so it is destroyed after the sheet.
    TTestOwner owner;
    TTestSheet sheet{&owner};

    TEditedSheet()
    {
        sheet.Page.PixelsPerInch = 96;
        // The counts include the header at index 0: 7 and 8 give columns 1 to 6 and rows 1 to 7.
        sheet.SetColCount(7);
        sheet.SetRowCount(8);
        for (int row = 1; row < sheet.RowCount(); ++row)
            for (int col = 1; col < sheet.ColCount(); ++col)
                sheet.SetCellText(col, row, QStringLiteral("%1.%2").arg(col).arg(row));
    }

    // Merges the cells from (col, row) over the further columns and rows.
    void Merge(int col, int row, int colSpan, int rowSpan)
    {
        // Spans count further cells: Merge(2, 2, 2, 1) joins columns 2 to 4 and rows 2 to 3.
        // RefreshSpans then marks the covered cells, which RowText depends on.
        TCellProp* cell = sheet.GetCellProp(col, row);
        cell->SetColSpan(colSpan);
        cell->SetRowSpan(rowSpan);
        sheet.RefreshSpans();
    }

    void Select(int left, int top, int right, int bottom)
    {
        // The current cell is one corner of the selection and the anchor the opposite one.
        sheet.CurrentCol = left;
        sheet.CurrentRow = top;
        sheet.AnchorCell = {right, bottom};
    }

    // The texts of a row, its region origins marked with their spans as "[text c+r]".
    QString RowText(int row)
    {
        // A covered cell shows as a dash and a missing one as an empty text, so two blanks in a
        // row mean an empty cell between them. After Merge(2, 2, 2, 1) row 2 reads 1.2 [2.2 2+1] -
        // - 5.2 6.2.
        QStringList cells;
        for (int col = 1; col < sheet.ColCount(); ++col) {
            const TCellProp* cell = sheet.FindCellProp(col, row);
            if (cell && cell->IsCovered())
                cells << QStringLiteral("-");
            else if (cell && cell->HasSpan())
                cells << QStringLiteral("[%1 %2+%3]").arg(cell->Text).arg(cell->GetColSpan()).arg(cell->GetRowSpan());
            else
                cells << sheet.GetCellText(col, row);
        }
        return cells.join(QLatin1Char(' '));
    }
};

struct EditingFixture : ::testing::Test, TEditedSheet
{
};

TEST_F(EditingFixture, InsertingKeepsRegionsAndFormatting)
{
    Merge(2, 2, 2, 1);   // columns 2..4, rows 2..3
    sheet.GetCellProp(3, 4)->SetColor(clRed);
    sheet.SetRowHeight(4, 30);
    sheet.GetRowType(4)->Kind = rkDetail;

    sheet.InsertRowAt(3);   // inside the region: it takes the new row in place of its last one
    EXPECT_EQ(sheet.RowCount(), 9);
    EXPECT_EQ(RowText(2), QStringLiteral("1.2 [2.2 2+1] - - 5.2 6.2"));
    EXPECT_EQ(RowText(3), QStringLiteral(" - - -  "));
    // The old row 3 is pushed out below the region and its texts show again, so covering a cell
    // does not erase its text.
    EXPECT_EQ(RowText(4), QStringLiteral("1.3 2.3 3.3 4.3 5.3 6.3"));
    // Colour, height and kind move from row 4 to row 5 together, and the cell's own Row follows.
    EXPECT_EQ(sheet.CellStyle(3, 5)->Background, clRed);
    EXPECT_EQ(sheet.GetRowHeight(5), 30);
    EXPECT_EQ(sheet.GetRowType(5)->Kind, rkDetail);
    EXPECT_EQ(sheet.FindCellProp(4, 5)->Row, 5);

    sheet.InsertColumnAt(2);   // at the region's first column: the region moves
    EXPECT_EQ(RowText(2), QStringLiteral("1.2  [2.2 2+1] - - 5.2 6.2"));
    EXPECT_EQ(sheet.FindCellProp(3, 2)->Col, 3);

    sheet.CurrentCol = 3;
    sheet.CurrentRow = 2;
    // The region now takes columns 3 to 5, so the new column 4 lies inside it: the span stays 2
    // and the old last column, 4.2, comes out on the right.
    sheet.InsertColumnAfterCurrent();   // inside the region again
    EXPECT_EQ(RowText(2), QStringLiteral("1.2  [2.2 2+1] - - 4.2 5.2 6.2"));
    EXPECT_EQ(sheet.CurrentCol, 3);
    EXPECT_EQ(sheet.ColCount(), 9);

    sheet.InsertRowAt(0);   // at the end
    EXPECT_EQ(sheet.RowCount(), 10);
    EXPECT_EQ(RowText(9), QStringLiteral("       "));
}

TEST_F(EditingFixture, DeletingRowsShortensRegions)
{
    Merge(2, 2, 1, 3);   // rows 2..5
    Merge(4, 4, 0, 3);   // rows 4..7
    sheet.SetRowHeight(6, 25);
    Select(1, 6, 3, 6);
    // The region in rows 2 to 5 loses two rows, so its span drops from 3 to 1. Old row 5 becomes
    // row 3, and old row 6 becomes row 4 with its height of 25.
    sheet.DeleteRows(3, 4);
    EXPECT_EQ(sheet.RowCount(), 6);
    EXPECT_EQ(sheet.FindCellProp(2, 2)->GetRowSpan(), 1);   // rows 2..3 left
    EXPECT_EQ(RowText(2), QStringLiteral("1.2 [2.2 1+1] - 4.2 5.2 6.2"));
    EXPECT_EQ(RowText(3), QStringLiteral("1.5 - - 4.5 5.5 6.5"));
    // the region that started in a deleted row is gone; its covered cells are plain again
    EXPECT_EQ(RowText(4), QStringLiteral("1.6 2.6 3.6 4.6 5.6 6.6"));
    EXPECT_EQ(sheet.GetRowHeight(4), 25);
    EXPECT_EQ(sheet.FindCellProp(1, 4)->Row, 4);
    EXPECT_EQ(sheet.CurrentRow, 6 - 2);   // the selection's top row stays current while it exists
    EXPECT_TRUE(sheet.Modify);

    sheet.DeleteRows(5, 2);   // the last row below the first: one row
    EXPECT_EQ(sheet.RowCount(), 5);
    // With five rows the last index is 4, so row 9 raises, whereas DeleteColumns accepts 99 and
    // stops at the last column.
    EXPECT_THROW(sheet.DeleteRows(4, 9), EInvalidGridOperation);
    EXPECT_TRUE(sheet.SpansValid());   // rebuilt after the failure too
}

TEST_F(EditingFixture, DeletingColumnsHandsARegionOn)
{
    Merge(2, 2, 2, 1);   // columns 2..4
    sheet.GetCellProp(2, 2)->SetColor(clYellow);
    Merge(5, 4, 1, 0);   // columns 5..6
    // A deleted first column passes the region on, where a deleted first row dissolves it: columns
    // 2 to 4 become 2 to 3. The region in columns 5 and 6 moves to 4 and 5 with its span
    // unchanged.
    sheet.DeleteColumns(2, 2);
    EXPECT_EQ(sheet.ColCount(), 6);
    // the cell that was in column 3 starts the region now, with its formatting and text
    EXPECT_EQ(RowText(2), QStringLiteral("1.2 [3.2 1+1] - 5.2 6.2"));
    EXPECT_EQ(RowText(3), QStringLiteral("1.3 - - 5.3 6.3"));
    EXPECT_EQ(sheet.CellStyle(2, 2)->Background, clYellow);
    EXPECT_TRUE(sheet.Modify);

    sheet.DeleteColumns(0, 3);   // from column 1 on
    EXPECT_EQ(RowText(2), QStringLiteral("5.2 6.2"));
    EXPECT_EQ(RowText(4), QStringLiteral("[5.4 1+0] -"));
    // Losing its second column takes the region's span to 0, so its origin is an ordinary cell
    // again.
    sheet.DeleteColumns(2, 99);   // through the last column
    EXPECT_EQ(RowText(4), QStringLiteral("5.4"));
    EXPECT_FALSE(sheet.FindCellProp(1, 4)->HasSpan());
}

TEST_F(EditingFixture, DeletingTheSelectedColumnsAndRows)
{
    Select(2, 3, 3, 4);
    sheet.DeleteSelectedColumns();
    EXPECT_EQ(RowText(1), QStringLiteral("1.1 4.1 5.1 6.1"));
    // Columns do not matter here: rows 3 and 4 go whole, and the old row 5 becomes row 3.
    Select(2, 3, 3, 4);
    sheet.DeleteSelectedRows();
    EXPECT_EQ(sheet.RowCount(), 6);
    EXPECT_EQ(RowText(3), QStringLiteral("1.5 4.5 5.5 6.5"));
}

TEST_F(EditingFixture, MovingFollowsWidthsAndTheCurrentCell)
{
    sheet.SetColWidth(2, 55);
    sheet.CurrentCol = 4;
    sheet.AnchorCell = {2, 1};
    // Columns 3 to 5 each shift one to the left. The width goes with the column, the current cell
    // follows from 4 to 3 and the anchor from 2 to 5.
    sheet.MoveColumn(2, 5);
    EXPECT_EQ(sheet.GetColWidth(5), 55);
    EXPECT_EQ(sheet.GetColWidth(2), sheet.DefaultColWidth());
    EXPECT_EQ(sheet.CurrentCol, 3);
    EXPECT_EQ(sheet.AnchorCell.X, 5);
    EXPECT_EQ(RowText(1), QStringLiteral("1.1 3.1 4.1 5.1 2.1 6.1"));
    // Target 7 equals ColCount, one past the last column.
    EXPECT_THROW(sheet.MoveColumn(1, 7), EInvalidGridOperation);
    EXPECT_THROW(sheet.MoveRow(-1, 2), EInvalidGridOperation);
}

TEST_F(EditingFixture, PastingTabSeparatedText)
{
    struct Case
    {
        const char* text;
        int col;
        int row;
        const char* rows[3];
        int colCount;
    };
    // An empty field between tabs clears its cell, but a tab at the end of a line leaves the next
    // cell alone. An empty line skips a row unchanged, and a line break at the end adds no row.
    // Three fields from column 5 need column 7, so the count grows to 8.
    const Case cases[] = {
        {"a\t\tb", 2, 1, {"1.1 a  b 5.1 6.1"}, 7},
        {"a\t", 5, 1, {"1.1 2.1 3.1 4.1 a 6.1"}, 7},
        {"x\r\n\r\ny\tz", 1, 2, {"x 2.2 3.2 4.2 5.2 6.2", "1.3 2.3 3.3 4.3 5.3 6.3", "y z 3.4 4.4 5.4 6.4"}, 7},
        {"p\tq\tr\n", 5, 3, {"1.3 2.3 3.3 4.3 p q r"}, 8},
    };
    for (const Case& c : cases) {
        TEditedSheet fresh;
        fresh.Select(c.col, c.row, c.col, c.row);
        fresh.sheet.PasteText(QString::fromUtf8(c.text));
        // Entries of rows without a text are null, which ends the loop.
        for (int line = 0; line < 3 && c.rows[line]; ++line)
            EXPECT_EQ(fresh.RowText(c.row + line), QString::fromUtf8(c.rows[line])) << c.text;
        EXPECT_EQ(fresh.sheet.ColCount(), c.colCount) << c.text;
        // PasteText neither marks the sheet as modified nor adds to the undo list.
        EXPECT_FALSE(fresh.sheet.Modify);
        EXPECT_TRUE(fresh.sheet.UndoListEmpty());
    }

    Select(2, 7, 2, 7);   // the last row: three lines add two rows
    sheet.PasteText(QStringLiteral("a\nb\nc"));
    EXPECT_EQ(sheet.RowCount(), 10);
    EXPECT_EQ(sheet.GetCellText(2, 9), QStringLiteral("c"));
}

TEST_F(EditingFixture, CopyingCuttingAndPastingThroughTheClipboard)
{
    Select(2, 3, 3, 4);
    sheet.CopyToClipboard();
    // Each row ends with a line break, the last one too.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2.3\t3.3\r\n2.4\t3.4\r\n"));

    sheet.CutToClipboard();
    // Cutting removes the cell objects, not just their texts.
    EXPECT_EQ(sheet.FindCellProp(2, 3), nullptr);
    Select(5, 6, 5, 6);
    sheet.PasteFromClipboard();
    // The 2 x 2 block pasted at column 5, row 6 has its second line in row 7.
    EXPECT_EQ(RowText(7), QStringLiteral("1.7 2.7 3.7 4.7 2.4 3.4"));
}

TEST_F(EditingFixture, UndoPutsTextsBackLastFirst)
{
    EXPECT_TRUE(sheet.UndoListEmpty());
    Select(2, 3, 4, 3);
    sheet.ClearSelectionText();
    EXPECT_EQ(RowText(3), QStringLiteral("1.3    5.3 6.3"));
    sheet.CurrentCol = 1;
    // Each cleared cell is an undo step of its own. The first undo restores the last one cleared,
    // 4.3, and makes it current although the current column was set to 1.
    sheet.UndoLastEdit();
    EXPECT_EQ(RowText(3), QStringLiteral("1.3   4.3 5.3 6.3"));
    EXPECT_EQ(sheet.CurrentCell(), (TGridCoord{4, 3}));
    sheet.UndoLastEdit();
    sheet.UndoLastEdit();
    EXPECT_EQ(RowText(3), QStringLiteral("1.3 2.3 3.3 4.3 5.3 6.3"));
    EXPECT_TRUE(sheet.UndoListEmpty());
    sheet.UndoLastEdit();   // nothing left

    // deleting a region's origin removes the whole region; undo gives back the text only
    Merge(2, 5, 1, 1);
    sheet.GetCellProp(2, 5)->SetColor(clRed);
    Select(2, 5, 2, 5);
    sheet.DeleteSelection();
    for (const auto& [col, row] : {std::pair{2, 5}, {3, 5}, {2, 6}, {3, 6}})
        EXPECT_EQ(sheet.FindCellProp(col, row), nullptr);
    sheet.UndoLastEdit();
    EXPECT_EQ(sheet.GetCellText(2, 5), QStringLiteral("2.5"));
    // The red colour is lost: the cell is made anew without a style.
    EXPECT_EQ(sheet.FindCellProp(2, 5)->StyleIndex, -1);
}

TEST_F(EditingFixture, CellActionsGetThePropertiesAfterTheFirstLine)
{
    std::vector<QString> calls;
    // The list is captured by reference, so it must stay alive while actions can run.
    sheet.SetCellAction([&calls](TRepGridEditing&, int col, int row, const QString& text) {
        calls.push_back(QStringLiteral("first %1,%2:%3").arg(col).arg(row).arg(text));
    }, 0);
    sheet.SetCellAction([&calls](TRepGridEditing&, int col, int row, const QString& text) {
        calls.push_back(QStringLiteral("second %1,%2:%3").arg(col).arg(row).arg(text));
    }, 1);
    sheet.SetCellAction(nullptr, 2);   // no third action

    sheet.CurrentCol = 2;
    sheet.CurrentRow = 2;
    sheet.RunCellActions();   // no flags, no properties
    EXPECT_TRUE(calls.empty());

    sheet.GetCellProp(2, 2)->GetProps()->SetText(QStringLiteral("head\nA=1\nB=2\nA=3\nnovalue\nC="));
    sheet.RunCellActions();
    // Of the lines after the first, the earlier A wins over the later one, and novalue and C= are
    // dropped for lack of a value. The cell has properties and no flags, so both actions run.
    EXPECT_EQ(calls, (std::vector<QString>{"first 2,2:A=1\r\nB=2\r\n", "second 2,2:A=1\r\nB=2\r\n"}));

    calls.clear();
    sheet.CurrentCol = 3;
    sheet.GetCellProp(3, 2)->ExtFlags = efAction2;
    sheet.RunCellActions();
    // The flag picks the second action alone, which runs even though this cell has no properties.
    EXPECT_EQ(calls, (std::vector<QString>{"second 3,2:"}));

    calls.clear();
    sheet.CurrentRow = 0;   // outside the data area
    sheet.RunCellActions();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EditingFixture, TheSelectionAsAFragment)
{
    sheet.GetCellProp(2, 2)->SetColor(clRed);
    Merge(3, 2, 0, 1);
    sheet.GetRowType(2)->Kind = rkGroupHeader;
    sheet.SetCellProp(2, 3, nullptr);
    Select(2, 2, 3, 3);
    QStringList lines;
    sheet.WriteSelectionXml(lines);
    // Cells refer to the styles by ID, -1 for none. rSpan counts all rows of the region, so a span
    // of 1 is written as 2. The cell removed at 2,3 is still written, empty, while 3,3 is left out
    // because the region covers it.
    EXPECT_EQ(lines, QStringList({"<Styles>", "<Style>",
                                  "<Font FontName=\"Times New Roman\"  Size=\"8\"  Color=\"-2147483640\"  "
                                  "Height=\"-11\"  CharSet=\"204\" />",
                                  "<Background Color=\"255\" Pattern=\"Solid\"/>", "</Style>", "</Styles>",
                                  "<ReportGrid>", "<Rows>", "<row N=\"2\" H=\"45\">", "<item Type=\"GroupHeader\" />",
                                  "<cell c=\"2\" ID=\"0\" >", "<t>2.2</t>", "<c>255</c>", "<f>0</f>", "</cell>",
                                  "<cell c=\"3\" ID=\"-1\" rSpan=\"2\" >", "<t>3.2</t>", "</cell>", "</row>",
                                  "<row N=\"3\" H=\"45\">", "<cell c=\"2\" ID=\"-1\" >", "</cell>", "</row>",
                                  "</Rows>", "</ReportGrid>"}));

    // pasted at another place of another sheet of the same form
    TTestSheet target(&owner);
    target.SetColCount(8);
    target.SetRowCount(8);
    target.SetCellText(6, 6, QStringLiteral("old"));
    // The current cell decides where the fragment lands: its first cell, 2,2, goes to 5,5 and the
    // rest moves by the same three. The region then covers the old cell at 6,6.
    target.CurrentCol = 5;
    target.CurrentRow = 5;
    ReadTemplate(target, owner, TemplateText(QStringList{"<fragment>"} + lines + QStringList{"</fragment>"}), true);
    EXPECT_EQ(target.GetCellText(5, 5), QStringLiteral("2.2"));
    EXPECT_EQ(target.CellStyle(5, 5)->Background, clRed);
    EXPECT_EQ(target.FindCellProp(6, 5)->GetRowSpan(), 1);
    EXPECT_EQ(target.FindCellProp(6, 6)->Master, target.FindCellProp(6, 5));
    EXPECT_EQ(target.GetRowType(5)->Kind, rkGroupHeader);
    EXPECT_EQ(owner.Styles.Count(), 2);   // the fragment's style follows the form's own
}

TEST_F(EditingFixture, AssignCopiesSettingsButNoCells)
{
    sheet.SetColWidth(3, 44);
    sheet.SetRowHeight(5, 33);
    sheet.GetRowType(5)->Kind = rkFooter;
    sheet.GetRowType(5)->EndPage = true;
    sheet.SetOptions(DefaultGridOptions & ~goTabs);
    sheet.SetColPageBreak(2, true);
    sheet.Page.SetOrientation(TPrinterOrientation::poLandscape);
    sheet.ReportTitle = QStringLiteral("Итоги");
    sheet.PrinterSettings.Copies = 4;
    sheet.PIR = sheet.NotChangeRow = true;
    sheet.HCellSp = 7;
    sheet.VCellSp = 2;

    TTestSheet copy(&owner);
    // The copy starts with a cell and a row kind of its own, to show that Assign removes the one
    // and overwrites the other.
    copy.SetCellText(1, 1, QStringLiteral("gone"));
    copy.GetRowType(1)->Kind = rkDetail;
    copy.Assign(sheet);
    EXPECT_EQ(copy.ColCount(), 7);
    EXPECT_EQ(copy.RowCount(), 8);
    // The source has a text here as well, so its cells were not copied either.
    EXPECT_EQ(copy.FindCellProp(1, 1), nullptr);
    EXPECT_EQ(copy.GetRowType(1)->Kind, rkTitle);
    EXPECT_EQ(copy.GetColWidth(3), 44);
    EXPECT_EQ(copy.GetRowHeight(5), 33);
    EXPECT_EQ(copy.GetRowType(5)->Kind, rkFooter);
    EXPECT_TRUE(copy.GetRowType(5)->EndPage);
    EXPECT_EQ(copy.Options(), DefaultGridOptions & ~goTabs);
    EXPECT_TRUE(copy.GetColPageBreak(2));
    EXPECT_EQ(copy.Page.Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_EQ(copy.ReportTitle, QStringLiteral("Итоги"));
    EXPECT_EQ(copy.PrinterSettings.Copies, 4);
    EXPECT_TRUE(copy.PIR && copy.NotChangeRow);
    EXPECT_EQ(copy.HCellSp, 7);
    EXPECT_EQ(copy.VCellSp, 2);
}

TEST_F(EditingFixture, ResetEmptiesTheSheet)
{
    TLineStyle line(2);
    sheet.SetTopBorder(1, 1, &line);
    sheet.SetColPageBreak(5, true);
    sheet.GetRowType(1)->Kind = rkDetail;
    // Fills the font list, so that its being empty after the reset proves something.
    sheet.CompactStyles(owner.Styles.TakeAll());
    sheet.SetFixedCols(3);
    ASSERT_FALSE(sheet.Fonts().empty());

    sheet.ResetGrid();
    // What remains is the header and a single data cell.
    EXPECT_EQ(sheet.ColCount(), 2);
    EXPECT_EQ(sheet.RowCount(), 2);
    EXPECT_EQ(sheet.FindCellProp(1, 1), nullptr);
    EXPECT_EQ(sheet.GetRowType(1)->Kind, rkTitle);
    EXPECT_EQ(sheet.LineCount(), 0);
    EXPECT_TRUE(sheet.Fonts().empty());
    EXPECT_EQ(sheet.FixedCols(), 1);
    // Column 5 has to exist again for this check: a break left behind would be hidden by the
    // smaller count.
    sheet.SetColCount(7);
    EXPECT_FALSE(sheet.GetColPageBreak(5));
}

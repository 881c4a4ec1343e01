// The design commands on a template sheet, the recent files and the program's command line.

#include "DesignerTestSupport.h"

#include "report/designer/DesignCommands.h"
#include "report/designer/DesignerStart.h"
#include "report/designer/RecentFiles.h"
#include "report/form/CellObject.h"
#include "report/form/DesGridReport.h"

namespace {

// A sheet of three columns: a title, a detail row of group 3, a group total and a report end.
class DesignCommandsTest : public ::testing::Test
{
protected:
    // Column 0 and row 0 are the fixed ones, so a count of 4 and 5 leaves cells 1 to 3 by 1 to 4.
    // The tests rely on these positions: row 2 is the detail row and row 3 the total of the same
    // group.
    void SetUp() override
    {
        grid.SetColCount(4);
        grid.SetRowCount(5);
        const std::pair<quint8, qint16> rows[] = {{rkTitle, 0}, {rkDetail, 3}, {rkGroupFooter, 3}, {rkFooter, 0}};
        for (int row = 1; row <= 4; ++row) {
            grid.GetRowType(row)->Kind = rows[row - 1].first;
            grid.GetRowType(row)->Group = rows[row - 1].second;
        }
    }

    // The current cell is the top-left one.
    void Select(int left, int top, int right, int bottom) { grid.SetSelectionRect({right, bottom, left, top}); }

    const TRowType& Row(int row) { return *grid.GetRowType(row); }
    // The cast is unchecked: call this only for cells whose object is a TCellObject.
    TCellObject& Object(int col, int row) { return *static_cast<TCellObject*>(CellItem(grid, col, row)); }

    TDesGridReport grid;
};

TEST_F(DesignCommandsTest, BandRowsTakeTheCurrentGroupUnlessGroupless)
{
    // The current row is 2, a detail row of group 3. Two rows go in below it, so the first new one
    // is 3, the count grows from 5 to 7 and both headers take group 3.
    Select(1, 2, 1, 2);
    EXPECT_EQ(InsertBandRows(grid, rkGroupHeader, 2), 3);
    EXPECT_EQ(grid.RowCount(), 7);
    for (int row : {3, 4}) {
        EXPECT_EQ(Row(row).Kind, rkGroupHeader);
        EXPECT_EQ(Row(row).Group, 3);
    }
    EXPECT_EQ(Row(5).Kind, rkGroupFooter);   // the rows below moved down

    Select(1, 2, 1, 2);
    // The current row still has group 3, but a page total belongs to no group, so the new row 3
    // gets 0. Asking for no rows returns -1 and leaves the count at 8.
    InsertBandRows(grid, rkPageFooter, 1);
    EXPECT_EQ(Row(3).Group, 0);
    EXPECT_EQ(InsertBandRows(grid, rkDetail, 0), -1);
    EXPECT_EQ(grid.RowCount(), 8);

    Select(1, 2, 1, 2);
    // Group 3 is the highest number on the sheet, so the added detail row gets 4.
    const int added = AddGroup(grid);
    EXPECT_EQ(Row(added).Kind, rkDetail);
    EXPECT_EQ(Row(added).Group, 4);
    EXPECT_TRUE(grid.Modify);
}

TEST_F(DesignCommandsTest, RowKindsOfTheSelection)
{
    // The selection covers rows 2 and 3. A page total clears their group 3 to 0, a group header
    // then takes the number passed, and row 4 outside the selection keeps its kind.
    Select(1, 2, 2, 3);
    SetSelectedRowKind(grid, rkPageFooter);
    EXPECT_EQ(Row(2).Kind, rkPageFooter);
    EXPECT_EQ(Row(3).Group, 0);
    SetSelectedRowKind(grid, rkGroupHeader, 7);
    EXPECT_EQ(Row(2).Group, 7);
    EXPECT_EQ(Row(3).Kind, rkGroupHeader);
    EXPECT_EQ(Row(4).Kind, rkFooter);
}

TEST_F(DesignCommandsTest, TotalsSwitchOnAndOffOnlyInTotalRows)
{
    Select(1, 3, 2, 4);
    ToggleAggregate(grid, TCellObject::agSum);
    for (auto [col, row] : {std::pair{1, 3}, {2, 3}, {1, 4}, {2, 4}})
        EXPECT_EQ(Object(col, row).Aggregate, TCellObject::agSum);
    EXPECT_EQ(CurrentAggregate(grid), TCellObject::agSum);
    // The same total a second time clears it in every selected cell; a total chosen from none is
    // simply set.
    ToggleAggregate(grid, TCellObject::agSum);
    EXPECT_EQ(Object(2, 4).Aggregate, TCellObject::agNone);
    ToggleAggregate(grid, TCellObject::agMax);
    EXPECT_EQ(Object(1, 3).Aggregate, TCellObject::agMax);

    // A selection from a detail row: the detail cells get no total, and a detail current row does nothing.
    Select(1, 2, 1, 3);
    ToggleAggregate(grid, TCellObject::agMin);
    EXPECT_EQ(Object(1, 3).Aggregate, TCellObject::agMax);
    // The refused command has not even created an object for the detail cell, which had none
    // before.
    EXPECT_EQ(grid.FindCellProp(1, 2), nullptr);
}

TEST_F(DesignCommandsTest, CellFlagsFollowTheCurrentCell)
{
    Select(1, 2, 2, 2);
    ToggleCellFlag(grid, TCellFlag::NoRepeat);
    EXPECT_TRUE(Object(2, 2).NoRepeat);
    ToggleCellFlag(grid, TCellFlag::Dash);
    ToggleCellFlag(grid, TCellFlag::Action2);
    EXPECT_TRUE(CellFlag(grid, 1, 2, TCellFlag::Dash));
    EXPECT_TRUE(grid.FindCellProp(2, 2)->GetAction2());
    // The current cell (1,2) has the dash on, so the toggle turns it off for the whole selection,
    // cell (2,2) included.
    ToggleCellFlag(grid, TCellFlag::Dash);
    EXPECT_FALSE(Object(2, 2).Dash);

    // No repeat belongs to detail rows only.
    Select(1, 3, 1, 3);
    ToggleCellFlag(grid, TCellFlag::NoRepeat);
    EXPECT_FALSE(CellFlag(grid, 1, 3, TCellFlag::NoRepeat));
}

TEST_F(DesignCommandsTest, CellsBecomeQueryFieldsAndConstantsAgain)
{
    // The spaces around the name check that the field name is trimmed when the cell becomes a
    // query field. A cell made so starts with table 1.
    grid.SetCellText(1, 2, QStringLiteral(" NAME "));
    grid.SetCellText(2, 2, QStringLiteral("AMOUNT"));
    Select(1, 2, 2, 2);
    ToggleQueryField(grid);
    EXPECT_TRUE(IsQueryFieldCell(grid, 2, 2));
    EXPECT_EQ(Object(1, 2).FieldName, QStringLiteral("NAME"));
    EXPECT_EQ(Object(1, 2).TableID, 1);
    SetSelectedTableNumber(grid, 2);
    // Zero is no table number here: the call is ignored and the cells keep table 2.
    SetSelectedTableNumber(grid, 0);
    EXPECT_EQ(Object(2, 2).TableID, 2);
    ToggleQueryField(grid);
    EXPECT_EQ(Object(1, 2).Kind, ikConstant);
    EXPECT_EQ(Object(1, 2).TableID, 0);
}

TEST_F(DesignCommandsTest, VariableUseIsFoundInCells)
{
    grid.SetCellText(1, 1, QStringLiteral("Период"));
    TCustomItem* item = CellItem(grid, 1, 1);
    item->Kind = ikVariable;
    item->Text = QStringLiteral("Период");
    // The cell holds the name in mixed case and the search uses capitals, so the match must ignore
    // case for Cyrillic letters too.
    EXPECT_TRUE(GridUsesName(grid, QStringLiteral("ПЕРИОД")));
    EXPECT_FALSE(GridUsesName(grid, QStringLiteral("ИТОГ")));
}

class RecentFilesTest : public DesignerProfile
{
};

TEST_F(RecentFilesTest, FiveNewestFirstAndAKnownFileKeepsItsPlace)
{
    TRecentFiles recent;
    // Add returns true when the list changes. The sixth file pushes out the first, as the list
    // holds five; a file already listed returns false and does not move to the front.
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(recent.Add(QStringLiteral("/t/%1.dbr").arg(i)));
    const QStringList newest{"/t/6.dbr", "/t/5.dbr", "/t/4.dbr", "/t/3.dbr", "/t/2.dbr"};
    EXPECT_EQ(recent.Files, newest);
    EXPECT_FALSE(recent.Add(QStringLiteral("/t/4.dbr")));
    EXPECT_EQ(recent.Files, newest);

    recent.Save();
    // A second object reads the list back, so the order is checked as stored. The fixture's own
    // HOME keeps the user's real list out of it.
    TRecentFiles loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Files, newest);
}

TEST(DesignerCommandLineTest, FirstParameterDecides)
{
    // The extension is compared without regard to case, as a.Rpt shows. After -c the second
    // argument is the file, and an extension the program does not know starts an empty template
    // with no file name.
    const struct
    {
        QStringList Arguments;
        TStartCommand::TAction Action;
        QString FileName;
    } cases[] = {
        {{}, TStartCommand::NewTemplate, {}},
        {{"/r/Отчет.dbr"}, TStartCommand::OpenTemplate, "/r/Отчет.dbr"},
        {{"a.Rpt"}, TStartCommand::ShowReport, "a.Rpt"},
        {{"a.xml"}, TStartCommand::ShowReport, "a.xml"},
        {{"-c", "old.dbr"}, TStartCommand::Convert, "old.dbr"},
        {{"notes.txt"}, TStartCommand::NewTemplate, {}},
    };
    for (const auto& test : cases) {
        const TStartCommand command = ParseCommandLine(test.Arguments);
        EXPECT_EQ(command.Action, test.Action) << test.Arguments.join(' ').toStdString();
        EXPECT_EQ(command.FileName, test.FileName);
    }
}

}   // namespace

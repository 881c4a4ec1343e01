/*
 * Exercises the grid's cell model: GetCellProp makes a cell on first request, while formatting
 * lives in a style table of the owner and a cell holds an index into it, -1 for no style. The
 * tests change cells through the grid or the cell object and check the indexes, spans, borders,
 * texts and heights that result. A span counts the further columns or rows, so 0 is a single cell.
 * RefreshSpans has to run before the covered cells are checked.
 */
#include "report/grid/RepGridModel.h"
#include "TestOwner.h"

#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

struct GridFixture : ::testing::Test
{
    // Declared before the grid that takes its address, so it is destroyed after the grid.
    TTestOwner owner;
    TRepGridModel grid{&owner};
};

TEST_F(GridFixture, EqualFormattingSharesOneStyle)
{
    const QString defaultKey = QStringLiteral(
        "\"Times New Roman\",204,-2147483640,-11,0,8,0,0,0,0;Lines:0:;1:;2:;3:;bgc:-2147483643;Flags:256;"
        "Rotate:0;Round:-1;");
    EXPECT_EQ(TCellStyle().StyleKey(), defaultKey);
    EXPECT_EQ(grid.GetStyle(-1), grid.GetStyle(7));   // one default style outside the table
    EXPECT_EQ(owner.Styles.Count(), 0);

    grid.GetCellProp(1, 1)->SetColor(0x00FF00);
    grid.GetCellProp(2, 3)->SetColor(0x00FF00);
    EXPECT_EQ(grid.GetCellProp(1, 1)->StyleIndex, 0);
    EXPECT_EQ(grid.GetCellProp(2, 3)->StyleIndex, 0);
    EXPECT_EQ(owner.Styles.Count(), 1);
    // the pattern is no part of the key
    const auto patterned = grid.CellStyle(1, 1)->CopyWithBackgroundAndPattern(0x00FF00, 6);
    EXPECT_EQ(grid.RegisterStyle(patterned.get()), 0);
    EXPECT_EQ(grid.RegisterStyle(nullptr), -1);

    // A new font keeps the cell's colour. 12 points at 96 pixels per inch are 12 * 96 / 72 = 16
    // pixels, held as a negative height.
    TRepFont font;
    font.Name = "Arial";
    font.SetSize(12);
    grid.SetCellFont(2, 3, font);
    EXPECT_EQ(grid.GetCellFont(2, 3).Charset, 204);   // the default character set becomes 204
    EXPECT_EQ(grid.GetCellFont(2, 3).Height, -16);
    EXPECT_EQ(grid.CellStyle(2, 3)->Background, 0x00FF00);
    EXPECT_EQ(grid.GetCellFont(3, 3).Name, grid.Font.Name);   // no style: the grid's font
}

TEST_F(GridFixture, AlignmentKinds)
{
    struct Case { int flags; int kind; int result; };
    // Each case holds the flags before, the kind applied and the flags after: kind 4 turns 256
    // into 292, and kind 6 turns 292 into 16. Setting the flags first keeps the cases independent
    // although they share a cell.
    const Case cases[] = {
        {256, 4, 292}, {292, 6, 16},  {256, 1, 257},     {tfCenter | tfJustify, 2, tfRight},
        {3, 0, 0},     {44, 3, 0},    {4, 5, 40},        {256, 10, tfWordBreak | tfJustify},
        {0, 7, 256},   {256, 9, 0},   {16, 8, 0},        {256, 11, 256},
    };
    TCellProp* cell = grid.GetCellProp(1, 1);
    for (const Case& c : cases) {
        cell->SetAlignment(c.flags);
        cell->ApplyAlignmentKind(c.kind);
        EXPECT_EQ(cell->GetAlignment(), c.result) << c.flags << " kind " << c.kind;
    }
}

TEST_F(GridFixture, CellsExistOnlyInTheDataArea)
{
    // Index 0 is the header and the last index is 4, so these requests are refused and create
    // nothing, as the lookups by FindCellProp confirm.
    for (const auto& [col, row] : {std::pair{0, 1}, {1, 0}, {-1, 2}, {5, 1}, {1, 5}})
        EXPECT_EQ(grid.GetCellProp(col, row), nullptr);
    for (int row = 1; row < grid.RowCount(); ++row)
        for (int col = 1; col < grid.ColCount(); ++col)
            EXPECT_EQ(grid.FindCellProp(col, row), nullptr);
    EXPECT_EQ(grid.GetRowType(0), nullptr);
    EXPECT_EQ(grid.GetRowType(4)->Height, 17);

    TCellProp* cell = grid.GetCellProp(2, 2);
    // A negative span is raised to 0.
    cell->SetColSpan(-3);
    EXPECT_EQ(cell->GetColSpan(), 0);
    ICell* asCell = cell;   // the cell interface of the property object
    asCell->SetRound(2);
    EXPECT_EQ(grid.CellStyle(2, 2)->Round, 2);
}

TEST_F(GridFixture, SpansAreClippedAndCoverTheirRegion)
{
    // With six columns the last index is 5, so a span of 5 from column 4 is cut to 1. The region
    // covers two rows of 17, hence the height 34, and the column after it is 4 + 1 + 1 = 6.
    grid.SetColCount(6);
    TCellProp* master = grid.GetCellProp(4, 1);   // ColCount - 2
    master->SetColSpan(5);
    master->SetRowSpan(1);
    grid.RefreshSpans();
    EXPECT_EQ(master->GetColSpan(), 1);
    EXPECT_EQ(grid.GetCellProp(5, 2)->Master, master);
    EXPECT_TRUE(grid.GetCellProp(5, 2)->IsCovered());
    EXPECT_FALSE(master->IsCovered());
    EXPECT_EQ(grid.GetMergedCellProp(5, 1), master);
    EXPECT_EQ(grid.CellExtent(4, 1), QSize(260, 34));
    EXPECT_EQ(master->NextColAfter(), 6);
    EXPECT_EQ(master->SpanWidth(), 262);

    grid.GetCellProp(5, 2)->Text = "covered";
    grid.SetSpanMaster(4, 1, false);
    EXPECT_EQ(grid.GetCellProp(5, 2)->Master, nullptr);

    TCellProp* self = grid.GetCellProp(1, 1);
    self->Text = "kept";
    // Attaching a cell to itself must change nothing, or it would count as covered by its own
    // region.
    self->AttachToMaster(self);
    EXPECT_EQ(self->Master, nullptr);
    EXPECT_EQ(self->Text, "kept");
    grid.GetCellProp(1, 2)->AttachToMaster(self);
    EXPECT_EQ(grid.GetCellProp(1, 2)->StyleIndex, -1);
}

TEST_F(GridFixture, BordersAndLineNumbers)
{
    TLineStyle thick(2);
    grid.SetRightBorder(2, 1, &thick);
    EXPECT_EQ(grid.LeftBorderOf(3, 1)->Width, 2);   // an empty side shows the neighbour's
    EXPECT_EQ(grid.GetCellProp(2, 1)->GetBorderNumber(2), 1);

    // Two cells share this edge: clearing the left side of column 3 must clear the right side of
    // column 2 too, or the neighbour's line would still show.
    TLineStyle none(0);
    grid.SetLeftBorder(3, 1, &none);
    EXPECT_EQ(grid.GetCellProp(3, 1)->GetBorder(0)->Width, 0);
    EXPECT_EQ(grid.GetCellProp(2, 1)->GetBorder(2)->Width, 0);
    EXPECT_TRUE(grid.Modify);

    EXPECT_EQ(grid.LineNumber(thick), 1);
    // Distinct widths fill the list to its limit of 255. A line already listed is still found
    // then, under its old number.
    for (int width = 3; grid.LineCount() < 255; ++width)
        grid.LineNumber(TLineStyle(width));
    EXPECT_EQ(grid.LineNumber(TLineStyle(1000)), 0);   // a full list takes no new line
    EXPECT_EQ(grid.LineNumber(thick), 1);
    EXPECT_EQ(grid.LineByNumber(1)->Width, 2);
}

TEST_F(GridFixture, TextWithDecimals)
{
    TFormatSettingsScope scope;
    // Set here so that the test does not depend on the machine's decimal separator. A text that is
    // no number is left unrounded.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    grid.SetCellText(1, 1, "3.14159");
    grid.GetCellProp(1, 1)->SetRound(2);
    EXPECT_EQ(grid.GetCellText(1, 1), "3.14");
    grid.SetCellText(1, 1, "abc");
    EXPECT_EQ(grid.GetCellText(1, 1), "abc");
    EXPECT_EQ(grid.GetCellText(2, 2), "");
}

TEST_F(GridFixture, CompactingKeepsTheStylesInUse)
{
    grid.GetCellProp(1, 1)->SetColor(1);   // 0, replaced below
    grid.GetCellProp(1, 1)->SetColor(2);   // 1
    grid.GetCellProp(2, 1)->SetColor(3);   // 2
    grid.GetCellProp(3, 1)->SetColor(2);   // 1
    TCellProp* master = grid.GetCellProp(1, 2);
    master->SetColSpan(1);
    grid.GetCellProp(2, 2)->SetColor(3);
    grid.RefreshSpans();
    ASSERT_EQ(owner.Styles.Count(), 3);

    // The old table is taken out but kept, since the cells' indexes still refer to it. Colour 1
    // has no user left and drops out; colour 2 becomes style 0 and colour 3 style 1.
    const TStyleTable old = owner.Styles.TakeAll();
    grid.CompactStyles(old);
    EXPECT_EQ(owner.Styles.Count(), 2);
    EXPECT_EQ(grid.GetCellProp(1, 1)->StyleIndex, 0);
    EXPECT_EQ(grid.GetCellProp(2, 1)->StyleIndex, 1);
    EXPECT_EQ(grid.GetCellProp(3, 1)->StyleIndex, 0);
    EXPECT_EQ(grid.GetCellProp(2, 2)->StyleIndex, -1);   // covered
    EXPECT_EQ(grid.CellStyle(3, 1)->Background, 2);
    EXPECT_EQ(grid.GetCellProp(1, 1)->FontIndex, 0);
}

TEST_F(GridFixture, EmptyAndPlainCells)
{
    // Alignment makes a cell non-empty but is no decoration; a background is one, even white.
    TCellProp* cell = grid.GetCellProp(1, 1);
    EXPECT_TRUE(cell->IsEmptyCell());
    EXPECT_TRUE(cell->HasNoDecoration());
    cell->SetAlignment(tfCenter);
    EXPECT_FALSE(cell->IsEmptyCell());
    EXPECT_TRUE(cell->HasNoDecoration());
    cell->SetColor(clWhite);
    EXPECT_FALSE(cell->HasNoDecoration());

    TCellProp* picture = grid.GetCellProp(2, 1);
    picture->LoadPictureText("not a bitmap");
    EXPECT_EQ(picture->Picture()->Kind, ptMetafile);
    EXPECT_FALSE(picture->IsEmptyCell());
    picture->LoadPictureText("");
    EXPECT_TRUE(picture->IsEmptyCell());
}

TEST_F(GridFixture, GeometryPageBreaksAndHeaders)
{
    EXPECT_FALSE(grid.GetColPageBreak(grid.ColCount()));
    // The last column is ColCount - 1, so a break set at ColCount has no effect.
    grid.SetColPageBreak(grid.ColCount(), true);
    EXPECT_FALSE(grid.GetColPageBreak(grid.ColCount()));
    grid.SetColPageBreak(2, true);
    EXPECT_TRUE(grid.GetColPageBreak(2));

    grid.HideHeaderColumn(true);
    grid.HideHeaderRow(true);
    EXPECT_TRUE(grid.HeaderColumnHidden());
    EXPECT_TRUE(grid.HeaderRowHidden());
    grid.HideHeaderRow(false);
    EXPECT_EQ(grid.GetRowHeight(0), grid.DefaultRowHeight());

    // Row -1 reaches row 4, the last one, while row 1 still has its 17 in the checks below.
    grid.SetRowHeight(-1, 40);
    EXPECT_EQ(grid.GetRowHeight(4), 40);

    // a wrapped text that does not fit makes its row taller; an unwrapped one leaves it
    grid.SetColWidth(1, 40);
    grid.SetCellText(1, 1, "слово слово слово слово слово слово");
    grid.FitRowHeightIfWrapped(1, 1);
    EXPECT_EQ(grid.GetRowHeight(1), 17);
    grid.GetCellProp(1, 1)->ApplyAlignmentKind(6);
    grid.FitRowHeightIfWrapped(1, 1);
    EXPECT_GT(grid.GetRowHeight(1), 40);
}

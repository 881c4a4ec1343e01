#include "report/grid/RepGridGeometry.h"
#include "TestOwner.h"

#include <QRegion>
#include <gtest/gtest.h>

// A sheet whose invalidations are recorded.
class TRecordingGrid : public TRepGridGeometry
{
public:
    using TRepGridGeometry::TRepGridGeometry;
    std::vector<QRect> Invalidated;

protected:
    void InvalidateRect(const QRect& rect) override { Invalidated.push_back(rect); }
};

// Five columns of 130 and five rows of 17 pixels with lines of 1 pixel, in a 400 x 60 client area:
// columns start at 0, 131, 262, 393 and rows at 0, 18, 36, 54.
struct GeometryFixture : ::testing::Test
{
    TTestOwner owner;
    TRecordingGrid grid{&owner};
    GeometryFixture() { grid.ClientSize = QSize(400, 60); }
};

namespace {

QRegion Covered(const std::vector<QRect>& rects)
{
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

int Area(const std::vector<QRect>& rects)
{
    int area = 0;
    for (const QRect& rect : rects)
        area += rect.width() * rect.height();
    return area;
}

} // namespace

TEST_F(GeometryFixture, AxisGeometry)
{
    TGridAxisInfo cols, rows;
    grid.CalcAxisInfo(cols, rows);
    EXPECT_EQ(cols.LineWidth, 1);
    EXPECT_EQ(cols.FixedEnd, 131);
    EXPECT_EQ(cols.LastFullCell, 2);
    EXPECT_EQ(cols.LastFullEnd, 393);
    EXPECT_EQ(cols.CellsEnd, 400);   // column 3 is cut by the client edge
    EXPECT_EQ(rows.FixedEnd, 18);
    EXPECT_EQ(rows.LastFullCell, 2);
    EXPECT_EQ(rows.CellsEnd, 60);
    EXPECT_EQ(grid.VisibleColCount(), 2);

    // a cell ending at the client edge, its line beyond it, still counts as whole
    grid.ClientSize = QSize(392, 60);
    grid.CalcAxisInfo(cols, rows);
    EXPECT_EQ(cols.LastFullCell, 2);
    EXPECT_EQ(cols.CellsEnd, 392);

    // without grid lines the cells lie edge to edge
    grid.SetOptions(goRangeSelect);
    grid.CalcAxisInfo(cols, rows);
    EXPECT_EQ(cols.LineWidth, 0);
    EXPECT_EQ(cols.FixedEnd, 130);
    EXPECT_EQ(grid.CellBounds(2, 2), QRect(260, 34, 130, 17));
}

TEST_F(GeometryFixture, CellAndRangeBounds)
{
    struct Case { TGridRect range; bool lines; QRect bounds; };
    const Case cases[] = {
        {{1, 1, 1, 1}, false, QRect(131, 18, 130, 17)},
        {{0, 0, 0, 0}, false, QRect(0, 0, 130, 17)},
        {{1, 1, 2, 2}, true, QRect(131, 18, 262, 36)},
        {{3, 1, 3, 1}, false, QRect(393, 18, 7, 17)},    // partly shown, cut at the client edge
        {{4, 1, 4, 1}, false, QRect()},                  // not shown at all
        {{2, 1, 1, 1}, false, QRect()},                  // reversed
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.RangeBounds(c.range, c.lines), c.bounds) << c.range.Left << "," << c.range.Top;

    // scrolled by one column: column 1 is gone, a range starting there starts at column 2
    grid.FirstVisibleCell = {2, 1};
    EXPECT_TRUE(grid.CellBounds(1, 1).isEmpty());
    EXPECT_EQ(grid.RangeBounds({1, 1, 2, 1}, false), QRect(131, 18, 130, 17));
    EXPECT_EQ(grid.CellBounds(0, 1), QRect(0, 18, 130, 17));
}

TEST_F(GeometryFixture, HiddenRowsTakeNoRoom)
{
    grid.SetRowHeight(2, 0);
    EXPECT_EQ(grid.CellBounds(1, 3), QRect(131, 36, 130, 17));
    EXPECT_EQ(grid.MouseToCell(140, 40).Y, 3);
    // row 0 keeps the default height, and a new row is 17 pixels whatever the default
    grid.SetRowHeight(0, 5);
    grid.SetDefaultRowHeight(30);
    grid.SetRowCount(6);
    EXPECT_EQ(grid.GetRowHeight(0), 30);
    EXPECT_EQ(grid.GetRowHeight(5), 17);
}

TEST_F(GeometryFixture, MouseToCell)
{
    struct Case { int x; int y; TGridCoord cell; };
    const Case cases[] = {
        {0, 0, {0, 0}},     {130, 5, {0, 0}},   {131, 18, {1, 1}},   {261, 35, {1, 1}},
        {262, 36, {2, 2}},  {600, 5, {4, 0}},   // beyond the client, yet over column 4
        {700, 5, {-1, -1}}, {5, 200, {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.MouseToCell(c.x, c.y), c.cell) << c.x << "," << c.y;
    grid.FirstVisibleCell = {3, 1};
    EXPECT_EQ(grid.MouseToCell(140, 20), (TGridCoord{3, 1}));
}

TEST_F(GeometryFixture, SelectionStaysInTheDataArea)
{
    struct Case { TGridCoord current; TGridCoord anchor; TGridRect selection; };
    const Case cases[] = {
        {{3, 3}, {1, 1}, {1, 1, 3, 3}},
        {{2, 3}, {7, 0}, {2, 1, 4, 3}},
        {{0, 9}, {0, 9}, {1, 4, 1, 4}},
    };
    for (const Case& c : cases) {
        grid.CurrentCol = c.current.X;
        grid.CurrentRow = c.current.Y;
        grid.AnchorCell = c.anchor;
        EXPECT_EQ(grid.GetSelectionRect(), c.selection) << c.current.X << "," << c.current.Y;
    }
}

TEST_F(GeometryFixture, FixedCountsAndIndexesAreChecked)
{
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const EInvalidGridOperation& error) {
            return error.Message;
        }
        return QString();
    };
    EXPECT_EQ(message([&] { grid.SetFixedCols(-1); }), "Grid index out of range");
    EXPECT_EQ(message([&] { grid.SetFixedCols(5); }), "Fixed column count must be less than column count");
    EXPECT_EQ(message([&] { grid.SetFixedRows(5); }), "Fixed row count must be less than row count");
    EXPECT_EQ(message([&] { grid.SetColWidth(5, 10); }), "Grid index out of range");
    EXPECT_EQ(message([&] { grid.SetColCount(134217726); }), "Grid too large for operation");

    grid.CurrentCol = 3;
    grid.SetFixedCols(2);
    EXPECT_EQ(grid.CurrentCell(), (TGridCoord{2, 1}));
    EXPECT_EQ(grid.AnchorCell, (TGridCoord{2, 1}));
    EXPECT_EQ(grid.FirstVisibleCell, (TGridCoord{2, 1}));

    // a new default width replaces every width set before
    grid.SetColWidth(1, 80);
    grid.SetDefaultColWidth(50);
    EXPECT_EQ(grid.GetColWidth(1), 50);
}

TEST_F(GeometryFixture, RowSelectTakesWholeRowsWithoutTheEditor)
{
    grid.CurrentCol = 3;
    grid.CurrentRow = 2;
    grid.SetOptions(DefaultGridOptions | goRowSelect | goAlwaysShowEditor);
    EXPECT_FALSE(grid.Options() & goAlwaysShowEditor);
    EXPECT_EQ(grid.GetSelectionRect(), (TGridRect{1, 2, 4, 2}));
}

TEST_F(GeometryFixture, InvalidatesMergedRegionsAndSelectionChanges)
{
    grid.GetCellProp(1, 1)->SetColSpan(1);
    grid.GetCellProp(1, 1)->SetRowSpan(1);
    grid.RefreshSpans();
    grid.Invalidated.clear();
    grid.InvalidateCellArea(2, 2);
    ASSERT_EQ(grid.Invalidated.size(), 1u);
    EXPECT_EQ(grid.Invalidated[0], QRect(131, 18, 262, 36));   // the region, lines included

    // the strips where the old and the new selection differ, and nothing of what both cover
    struct Case { TGridRect before; TGridCoord current; TGridCoord anchor; };
    const Case cases[] = {
        {{1, 1, 1, 1}, {2, 2}, {1, 1}},   // grown to the right and down
        {{1, 1, 2, 2}, {2, 2}, {2, 2}},   // shrunk to a corner
        {{1, 1, 1, 1}, {3, 2}, {3, 2}},   // moved away
        {{2, 1, 2, 2}, {1, 2}, {3, 2}},   // a cross
    };
    for (const Case& c : cases) {
        grid.CurrentCol = c.current.X;
        grid.CurrentRow = c.current.Y;
        grid.AnchorCell = c.anchor;
        grid.Invalidated.clear();
        grid.RepaintSelectionChange(c.before);
        const QRegion before = grid.RangeBounds(c.before, true);
        const QRegion after = grid.RangeBounds(grid.GetSelectionRect(), true);
        const QRegion expected = before.xored(after);
        EXPECT_LE(grid.Invalidated.size(), 4u);
        EXPECT_EQ(Covered(grid.Invalidated), expected);
        int expectedArea = 0;
        for (const QRect& rect : expected)
            expectedArea += rect.width() * rect.height();
        EXPECT_EQ(Area(grid.Invalidated), expectedArea);   // no strip overlaps another
    }
}

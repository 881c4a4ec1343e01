#include "shared/maps/AreaTiling.h"
#include "shared/maps/TileBuffer.h"

#include <gtest/gtest.h>

namespace {

TEST(TileBufferTest, PlacementRebuildsOnlyWhenTheViewLeavesTheBufferOrNeedsMoreTiles)
{
    struct Step
    {
        QPoint topLeft;
        QSize panel;
        bool rebuild;
        QPoint origin;
        QSize counts;
    };
    const Step steps[] = {
        {{600, 300}, {400, 300}, true, {512, 256}, {3, 3}},      // the first placement
        {{610, 310}, {400, 300}, false, {512, 256}, {3, 3}},     // within the first tile
        {{767, 300}, {400, 300}, true, {512, 256}, {4, 3}},      // the same corner tile, one tile more
        {{770, 300}, {400, 300}, true, {768, 256}, {3, 3}},      // the corner left the first tile
        {{780, 260}, {700, 300}, true, {768, 256}, {4, 3}},      // a wider panel needs a column more
        {{760, 260}, {700, 300}, true, {512, 256}, {5, 3}},      // back left of the origin
    };
    TTileBuffer buffer;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.topLeft.x() << "," << step.topLeft.y());
        EXPECT_EQ(buffer.Place(step.topLeft, step.panel), step.rebuild);
        EXPECT_EQ(buffer.Origin, step.origin);
        EXPECT_EQ(buffer.Counts, step.counts);
        EXPECT_EQ(buffer.FirstTile(), QPoint(step.origin.x() / 256, step.origin.y() / 256));
    }
}

TEST(TileBufferTest, AWorldNarrowerThanThePanelStartsTheBufferLeftOfTheWorld)
{
    int x = 300;
    int y = 100;
    ClampCenterPixel(x, y, QSize(860, 400), 512);   // level 1
    EXPECT_EQ(x, 82);    // 512 - 430: the far edge wins
    EXPECT_EQ(y, 200);
    TTileBuffer buffer;
    EXPECT_TRUE(buffer.Place(QPoint(x - 430, y - 200), QSize(860, 400)));
    EXPECT_EQ(buffer.Origin, QPoint(-256, 0));
    EXPECT_EQ(buffer.FirstTile(), QPoint(-1, 0));

    // The corner stays inside the buffer's first tile: the first tile is still the one left of
    // the world, as the origin says.
    EXPECT_TRUE(buffer.Place(QPoint(-100, 112), QSize(860, 400)));   // one row more
    EXPECT_EQ(buffer.Origin, QPoint(-256, 0));
    EXPECT_EQ(buffer.FirstTile(), QPoint(-1, 0));

    int inside = 1000;
    int alsoInside = 10;
    ClampCenterPixel(inside, alsoInside, QSize(400, 300), 4096);
    EXPECT_EQ(inside, 1000);
    EXPECT_EQ(alsoInside, 150);
}

TEST(AreaTilingTest, TheAreaCornerLandsAtThePictureOrigin)
{
    // One tile: drawn at minus the corner's offset.
    TAreaTiling tiling = PlanAreaTiles({{5, 7}, {30, 40}}, {{5, 7}, {200, 220}}, 4);
    EXPECT_EQ(tiling.Columns, 1);
    EXPECT_EQ(tiling.Rows, 1);
    EXPECT_EQ(tiling.Tile(0, 0), QPoint(5, 7));
    EXPECT_EQ(tiling.TileCorner(0, 0), QPoint(-30, -40));

    tiling = PlanAreaTiles({{2, 3}, {100, 10}}, {{4, 3}, {20, 250}}, 4);
    EXPECT_EQ(tiling.Columns, 3);
    EXPECT_EQ(tiling.Rows, 1);
    EXPECT_EQ(tiling.Tile(2, 0), QPoint(4, 3));
    EXPECT_EQ(tiling.TileCorner(2, 0), QPoint(-100 + 512, -10));

    // Wider than the world (four tiles at level 2): from column 0 without offset; rows keep theirs.
    tiling = PlanAreaTiles({{-1, 1}, {-40, 60}}, {{4, 2}, {10, 10}}, 2);
    EXPECT_EQ(tiling.Columns, 6);
    EXPECT_EQ(tiling.Tile(0, 0), QPoint(0, 1));
    EXPECT_EQ(tiling.TileCorner(1, 1), QPoint(256, -60 + 256));
    EXPECT_TRUE(tiling.InWorld(tiling.Tile(3, 1)));
    EXPECT_FALSE(tiling.InWorld(tiling.Tile(4, 0)));
    EXPECT_FALSE(tiling.InWorld(QPoint(0, -1)));
}

}   // namespace

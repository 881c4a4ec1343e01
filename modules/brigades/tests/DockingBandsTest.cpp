// Where a dragged window docks over the brigade window's client panel.

#include "modules/brigades/core/DockingBands.h"

#include <gtest/gtest.h>

using namespace brigadeplan;

TEST(DockingBands, ThePointsBandAndTheTiesBetweenBands)
{
    const TDockArea area{500, 400, 100};   // c = 100, d = 80
    const struct
    {
        QPoint At;
        TDockSide Side;
    } cases[] = {
        {{150, 40}, TDockSide::Left},     // half way into the left band and the top one
        {{180, 16}, TDockSide::Top},      // nearer the top edge
        {{120, 380}, TDockSide::Left},    // nearer the left edge than the bottom one
        {{450, 40}, TDockSide::Right},    // half way into both: the side wins
        {{300, 350}, TDockSide::Bottom},
        {{300, 200}, TDockSide::Centre},
        {{50, 40}, TDockSide::Centre},    // left of the object panel
        {{600, 200}, TDockSide::Centre},  // outside
        {{100, 40}, TDockSide::Top},      // on the object panel's edge: not in the left band
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(ComputeDockingSide(area, c.At)), int(c.Side)) << c.At.x() << "," << c.At.y();
    EXPECT_EQ(DockingOutline(area, TDockSide::Left), QRect(100, 0, 200, 400));
    EXPECT_EQ(DockingOutline(area, TDockSide::Bottom), QRect(100, 240, 400, 160));
    EXPECT_EQ(DockingOutline(area, TDockSide::Centre), QRect(QPoint(200, 80), QPoint(400, 320)));
}

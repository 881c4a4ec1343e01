// Zone outlines: from frontier points, their areas and colours, and the common part of two outlines.
#include "modules/brigades/core/DepotZones.h"
#include "modules/brigades/core/PlanObjects.h"
#include "modules/brigades/core/PossibleZones.h"
#include "modules/brigades/core/ZoneOutlines.h"

#include <gtest/gtest.h>

using namespace brigadeplan;

namespace {

QVector<QPoint> square(int x, int y, int side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
}

TEST(ZoneOutlines, OutlineFromFrontierDropsRepeatsAndNotches)
{
    // A diamond with a notch point near its centre and a repeated vertex.
    const QVector<QPoint> outline =
        OutlineFromFrontier({{100, 10}, {190, 100}, {100, 190}, {10, 100}, {100, 10}, {110, 100}});
    EXPECT_EQ(outline.size(), 4);
    EXPECT_FALSE(outline.contains(QPoint(110, 100)));
    EXPECT_DOUBLE_EQ(OutlineArea(outline), 90 * 90 * 2);
}

TEST(ZoneOutlines, AreaTextAndColours)
{
    // 250 × 500 pixels of one metre: an eighth of a square kilometre.
    const double area = OutlineArea({{10, 10}, {260, 10}, {260, 510}, {10, 510}}, 1000.0 / 1000000, 1000.0 / 1000000);
    EXPECT_EQ(AreaText(area), "0.125 кв.км");
    EXPECT_EQ(ZoneColor(21, 5), 1015679);
    EXPECT_EQ(ZoneColor(21, 5) + 8388608, 9404287);
    EXPECT_EQ(ZoneColor(28, 0), 63 + 256 * 63 + 65536 * (15 + 64));
}

TEST(ZoneOutlines, CommonPartOfTwoOutlines)
{
    QVector<QPoint> r;
    ASSERT_TRUE(IntersectOutlines(square(10, 10, 100), square(60, 60, 100), r));
    EXPECT_DOUBLE_EQ(OutlineArea(r), 50 * 50);
    ASSERT_TRUE(IntersectOutlines(square(10, 10, 100), square(60, 70, 100), r));
    EXPECT_DOUBLE_EQ(OutlineArea(r), 50 * 40);
    EXPECT_EQ(r.front(), r.back());

    // Nested: the inner outline.
    ASSERT_TRUE(IntersectOutlines(square(10, 10, 100), square(30, 30, 20), r));
    EXPECT_DOUBLE_EQ(OutlineArea(r), 20 * 20);

    // Identical outlines overlap wholly; apart ones not at all and leave R as it was.
    EXPECT_EQ(ZoneOverlap(square(10, 10, 100), square(10, 10, 100)), 2);
    EXPECT_EQ(ZoneOverlap(square(10, 10, 100), square(60, 60, 100)), 1);
    const QVector<QPoint> before = r;
    EXPECT_FALSE(IntersectOutlines(square(10, 10, 50), square(200, 200, 50), r));
    EXPECT_EQ(r, before);
    EXPECT_EQ(ZoneOverlap(square(10, 10, 50), square(200, 200, 50)), 0);
}

TEST(ZoneOutlines, LevelTexts)
{
    EXPECT_EQ(QString::number(1) + LevelText(1), "1 объект");
    EXPECT_EQ(LevelText(3), " объекта");
    EXPECT_EQ(LevelText(5), " объектов");
}

}   // namespace

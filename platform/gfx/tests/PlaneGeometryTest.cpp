#include "platform/gfx/PlaneGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

TEST(PlaneGeometry, Distances)
{
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(IntPointDistance(1, 1, -2, -3), 5);
    EXPECT_DOUBLE_EQ(DistanceBetweenPoints({7, 7}, {7, 7}), 0);
    // Squares beyond 32 bits do not wrap.
    EXPECT_DOUBLE_EQ(IntPointDistance(0, 0, 100000, 0), 100000);
}

TEST(PlaneGeometry, DirectionAngleInEachQuadrant)
{
    constexpr double pi = std::numbers::pi;
    struct Case { QPoint to; double angle; };
    const Case cases[] = {
        {{1, 0}, 0},           {{1, 1}, pi / 4},          {{0, 1}, pi / 2},     {{-1, 1}, 3 * pi / 4},
        {{-1, 0}, pi},         {{-1, -1}, 5 * pi / 4},    {{0, -1}, 3 * pi / 2}, {{1, -1}, 7 * pi / 4},
        {{0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DirectionAngle({0, 0}, c.to), c.angle, 1e-12) << c.to.x() << "," << c.to.y();
    EXPECT_NEAR(DirectionAngle({5, 5}, {5, 4}), 3 * pi / 2, 1e-12);
}

TEST(PlaneGeometry, Factorial)
{
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(-3), 1);
    EXPECT_EQ(Factorial(5), 120);
}

TEST(PlaneGeometry, PointOnSegment)
{
    EXPECT_TRUE(PointOnSegment({5, 5}, {0, 0}, {10, 10}));
    EXPECT_FALSE(PointOnSegment({5, 0}, {0, 0}, {10, 0}));   // parallel to an axis
    EXPECT_FALSE(PointOnSegment({10, 10}, {0, 0}, {10, 10}));  // an end
    EXPECT_FALSE(PointOnSegment({5, 6}, {0, 0}, {10, 10}));
    EXPECT_FALSE(PointOnSegment({5, 5}, {7, 7}, {7, 7}));       // coincident ends
}

TEST(PlaneGeometry, PointToSegmentDistance)
{
    EXPECT_DOUBLE_EQ(PointToSegmentDistance({5, 5}, {0, 0}, {10, 0}), -5);
    EXPECT_DOUBLE_EQ(PointToSegmentDistance({5, -5}, {0, 0}, {10, 0}), 5);
    EXPECT_DOUBLE_EQ(PointToSegmentDistance({15, 5}, {0, 0}, {10, 0}), -1);
    EXPECT_DOUBLE_EQ(PointToSegmentDistance(5, 5, 0, 0, 10, 0), -5);
    EXPECT_DOUBLE_EQ(PointToSegmentDistance({3, 3}, {4, 4}, {4, 4}), -1);
    // A foot exactly at an end: only when ends are allowed.
    EXPECT_DOUBLE_EQ(PointToSegmentDistance({0, 5}, {0, 0}, {10, 0}), -1);
    EXPECT_DOUBLE_EQ(PointToSegmentDistance({0, 5}, {0, 0}, {10, 0}, true), -5);
    EXPECT_DOUBLE_EQ(PointToSegmentDistance({11, 5}, {0, 0}, {10, 0}, true), -1);
}

TEST(PlaneGeometry, ProjectPointOnLine)
{
    EXPECT_EQ(ProjectPointOnLine({2, 0}, {2, 10}, {7, 4}), QPoint(2, 4));
    EXPECT_EQ(ProjectPointOnLine({0, 0}, {10, 0}, {4, 9}), QPoint(4, 0));
    EXPECT_EQ(ProjectPointOnLine({0, 0}, {10, 10}, {0, 10}), QPoint(5, 5));
    // Halves go to the even neighbour: the foot of (0, 1) on y = x is (0.5, 0.5).
    EXPECT_EQ(ProjectPointOnLine({0, 0}, {10, 10}, {0, 1}), QPoint(0, 0));
}

TEST(PlaneGeometry, Segments)
{
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}, false));
    EXPECT_EQ(SegmentIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}), QPoint(5, 5));

    EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 0}, {0, 5}, {10, 5}, false));
    EXPECT_EQ(SegmentIntersection({0, 0}, {10, 0}, {0, 5}, {10, 5}), QPoint(0, 0));

    EXPECT_FALSE(SegmentsIntersect({0, 0}, {4, 4}, {6, 6}, {10, 0}, false));

    // Sharing the end point of both: counted unless excluded; a meeting at a start is not.
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 10}, {20, 0}, {10, 10}, false));
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 10}, {20, 0}, {10, 10}, true));
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 10}, {10, 10}, {20, 0}, false));
    // A touch at a start counts once shared ends are excluded and none is shared.
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 10}, {5, 5}, {20, 0}, true));
    // Overlapping collinear segments.
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 10}, {5, 5}, {20, 20}, false));
    EXPECT_EQ(SegmentIntersection({0, 0}, {10, 10}, {2, 2}, {5, 5}), QPoint(5, 5));
}

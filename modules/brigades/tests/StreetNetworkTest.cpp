// The street network: sections cut at crossings, attachment in the two uses, the reachable part's
// frontier and the shortest way.
#include "modules/brigades/core/StreetNetwork.h"

#include <gtest/gtest.h>

using namespace brigadeplan;

namespace {

const TSchemeScale Unit{1, 1};

TStreetLine street(const QString& name, QVector<QPoint> points)
{
    return {name, name, std::move(points)};
}

TEST(StreetNetwork, CrossingStreetsAreCutAndTouchingOnesAreNot)
{
    const auto crossing = CutStreets({street("A", {{10, 50}, {90, 50}}), street("B", {{50, 10}, {50, 90}})}, Unit);
    ASSERT_EQ(crossing.size(), 4u);
    for (const TStreetSection& s : crossing)
        EXPECT_TRUE(s.End1 == QPoint(50, 50) || s.End2 == QPoint(50, 50)) << s.ID.toStdString();
    EXPECT_EQ(crossing[0].Name, "A");
    EXPECT_DOUBLE_EQ(crossing[0].Len, 40);

    // B starts on A's vertex: A keeps its two pieces at its own vertex, nothing more.
    const auto touching = CutStreets({street("A", {{10, 50}, {50, 50}, {90, 50}}), street("B", {{50, 50}, {50, 90}})}, Unit);
    EXPECT_EQ(touching.size(), 3u);

    // A crossing on the pixel line x = 0 is not a crossing.
    EXPECT_EQ(CutStreets({street("A", {{0, 10}, {0, 90}}), street("B", {{-40, 50}, {40, 50}})}, Unit).size(), 2u);

    // A repeated point is skipped; the section lengths keep a tenth of a millimetre.
    const auto scaled = CutStreets({street("C", {{10, 10}, {10, 10}, {13, 14}})}, TSchemeScale{1.01, 1});
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_DOUBLE_EQ(scaled[0].Len, 5.0);
}

TEST(StreetNetwork, AFootOnALinkEndAttachesOnlyInThePathUse)
{
    const auto sections = CutStreets({street("A", {{10, 10}, {100, 10}})}, Unit);
    // (10, 40) has its foot exactly on the end (10, 10).
    TStreetNetwork zone(sections, Unit, TStreetNetwork::TUse::Zone);
    EXPECT_EQ(zone.Attach({10, 40}), zone.NodeOf({10, 10}));   // the nearest node, no link split
    EXPECT_EQ(zone.LinkLen(zone.NodeOf({10, 10}), zone.NodeOf({100, 10})), 90);

    TStreetNetwork path(sections, Unit, TStreetNetwork::TUse::Path);
    EXPECT_EQ(path.Attach({10, 40}), path.NodeOf({10, 10}));   // the foot is that node

    // One pixel beside the link, foot inside: the reserved node splits the link.
    const int node = zone.Attach({40, 11});
    EXPECT_EQ(node, 0);
    EXPECT_EQ(zone.NodePoint(0), QPoint(40, 10));
    EXPECT_EQ(zone.LinkLen(zone.NodeOf({10, 10}), zone.NodeOf({100, 10})), -1);
    EXPECT_DOUBLE_EQ(zone.LinkLen(0, zone.NodeOf({10, 10})), 30);
    zone.Restore();
    EXPECT_EQ(zone.LinkLen(zone.NodeOf({10, 10}), zone.NodeOf({100, 10})), 90);
    EXPECT_EQ(zone.LinkLen(0, zone.NodeOf({10, 10})), -1);
}

TEST(StreetNetwork, ReachablePartEndsAtItsFrontier)
{
    // A T: a long street with a branch at (50, 10).
    const auto sections = CutStreets({street("A", {{10, 10}, {50, 10}, {150, 10}}), street("B", {{50, 10}, {50, 30}})}, Unit);
    TStreetNetwork network(sections, Unit, TStreetNetwork::TUse::Zone);
    const int start = network.NodeOf({10, 10});

    // A budget equal to the first link's length reaches exactly its far node.
    EXPECT_EQ(network.ReachableFrontier(start, 40), QVector<QPoint>({{50, 10}}));

    // 70 mm: the dead-end branch (20 mm) is reached with budget to spare, the long street is
    // covered 30 mm.
    const QVector<QPoint> frontier = network.ReachableFrontier(start, 70);
    EXPECT_EQ(frontier.size(), 2);
    EXPECT_TRUE(frontier.contains(QPoint(80, 10)));
    EXPECT_TRUE(frontier.contains(QPoint(50, 30)));
}

TEST(StreetNetwork, AccessPathLengthIncludesTheWayToTheFoot)
{
    const auto sections = CutStreets({street("A", {{10, 10}, {100, 10}}), street("B", {{100, 10}, {100, 100}})}, Unit);
    const auto path = FindAccessPath(sections, Unit, {40, 20}, {100, 100});
    ASSERT_TRUE(path);
    EXPECT_DOUBLE_EQ(path->Length, 10 + 60 + 90);
    EXPECT_EQ(path->Points, QVector<QPoint>({{40, 10}, {100, 10}, {100, 100}}));

    // A point on a node adds nothing.
    EXPECT_DOUBLE_EQ(FindAccessPath(sections, Unit, {10, 10}, {100, 10})->Length, 90);

    // Two separate streets: no way.
    const auto apart = CutStreets({street("A", {{10, 10}, {100, 10}}), street("B", {{10, 200}, {100, 200}})}, Unit);
    EXPECT_FALSE(FindAccessPath(apart, Unit, {20, 10}, {20, 200}));
}

}   // namespace

// The object tree's rules of the fire-depot window: what may be inserted and dropped where, the
// parent a new object gets and the node texts.

#include "modules/brigades/core/PlanKinds.h"
#include "modules/brigades/core/PlanTreeRules.h"

#include <gtest/gtest.h>

using namespace brigadeplan;

TEST(PlanTreeRules, InsertAndDropFollowTheKinds)
{
    struct TCase
    {
        int Kind, Selected, FireSources;
        bool Insert;
    };
    for (const TCase& c : {TCase{BuildingKind, PlanKind, 0, true}, {BuildingKind, RoomKind, 0, false},
                           {FloorKind, FloorKind, 0, true}, {RoomKind, BuildingKind, 0, false},
                           {WorkPlaceKind, FireSourceKind, 0, true}, {FireSourceKind, RoomKind, 0, true},
                           {FireSourceKind, WorkPlaceKind, 1, false}, {FireSourceKind, InstallationSchemeKind, 0, true},
                           {StreetKind, DepotKind, 0, true}, {DepotZoneKind, PlanKind, 0, false}})
        EXPECT_EQ(CanInsertKind(c.Kind, c.Selected, c.FireSources), c.Insert) << c.Kind << " under " << c.Selected;
    EXPECT_TRUE(CanDropOn(BuildingKind, DepotKind));
    EXPECT_TRUE(CanDropOn(RoomKind, FloorKind));
    EXPECT_FALSE(CanDropOn(RoomKind, BuildingKind));
    EXPECT_FALSE(CanDropOn(DepotKind, DepotKind));
    EXPECT_FALSE(CanDropOn(BuildingZoneKind, PlanKind));
}

TEST(PlanTreeRules, NewObjectsParentNameAndMark)
{
    const TSelectedObject floor{QStringLiteral("5"), QStringLiteral("4"), FloorKind};
    EXPECT_EQ(InsertParent(FloorKind, floor, QStringLiteral("1")), QStringLiteral("4"));   // beside it, in its building
    EXPECT_EQ(InsertParent(RoomKind, floor, QStringLiteral("1")), QStringLiteral("5"));
    EXPECT_EQ(InsertParent(StreetKind, floor, QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(NewObjectName(BuildingKind, 2), QStringLiteral("Здание 2"));
    EXPECT_EQ(NewObjectName(DepotKind, 1), QStringLiteral("Пожарное депо1"));
    EXPECT_EQ(PlanNodeText(QStringLiteral("ПЧ"), DepotKind, 0, false), QStringLiteral("ПЧ (x)"));
    EXPECT_EQ(PlanNodeText(QStringLiteral("ПЧ"), DepotKind, 0, true), QStringLiteral("ПЧ"));
    EXPECT_EQ(PlanNodeText(QStringLiteral("Этаж 1"), FloorKind, 0, false), QStringLiteral("Этаж 1"));
    EXPECT_EQ(PlanNodeText(QStringLiteral("Цех"), BuildingKind, 1, false), QStringLiteral("Цех"));
}

// The prints of the fire-depot window: which the selection allows and the lines of the zone plan.

#include "modules/brigades/core/DepotPrints.h"

#include <gtest/gtest.h>

using namespace brigadeplan;

TEST(DepotPrints, ItemsFollowTheSelectionOnceStageOneRan)
{
    // The rows for 21 and 23 with Ready set differ only in kind: both have a room row, yet only 23
    // allows the room print. Without Ready even 23 allows nothing, and 35 keeps the map alone.
    const struct { bool Ready; int Kind; bool RoomRow; bool Room, Distance, Map; } cases[] = {
        {false, 23, true, false, false, false},
        {true, 21, true, false, true, true},
        {true, 23, true, true, true, true},
        {true, 26, false, false, true, true},
        {true, 28, false, false, true, true},
        {true, 35, false, false, false, true},
    };
    for (const auto& c : cases) {
        const TPrintItems items = EnabledPrints(c.Ready, c.Kind, c.RoomRow);
        EXPECT_EQ(items.Room, c.Room) << c.Kind;
        EXPECT_EQ(items.Distance, c.Distance) << c.Kind;
        EXPECT_EQ(items.ZoneMap, c.Map) << c.Kind;
    }
}

TEST(DepotPrints, ZonePlanLines)
{
    // The empty last field still leaves its brackets in the output, as in "Базовый ()".
    const TPrintHeader header{QStringLiteral("1"), QStringLiteral("Промплощадка"), QStringLiteral("Базовый"), QString()};
    // The picture is wider than high, 800 by 600, which makes the last line P1=F.
    EXPECT_EQ(ZoneMapPrintLines(QString(), QStringLiteral("/tmp/Map.bmp"), 800, 600, header),
              QStringList({QStringLiteral("Title=Зона размещения пожарного депо"), QStringLiteral("FName=/tmp/Map.bmp"),
                           QStringLiteral("Scen=1 (Промплощадка)"), QStringLiteral("NumVar=Базовый ()"), QStringLiteral("P1=F")}));
    EXPECT_EQ(ZoneMapPrintLines(QString(), QString(), 600, 800, header).last(), QStringLiteral("P2=F"));
    // A square picture goes with the high ones: P1 needs a width greater than the height.
    EXPECT_EQ(ZoneMapPrintLines(QString(), QString(), 700, 700, header).last(), QStringLiteral("P2=F"));
    // A building name extends the title and is put in quotes.
    EXPECT_EQ(ZoneMapPrintLines(QStringLiteral("Цех"), QString(), 1, 1, header).first(),
              QStringLiteral("Title=Зона размещения пожарного депо для здания \"Цех\""));
}

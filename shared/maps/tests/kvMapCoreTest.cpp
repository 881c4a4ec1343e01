/*
 * Checks the map's position, level, provider and points, and the conversions between degrees,
 * world pixels, tiles and the panel, with no server answering. TestMap counts draws in Draws
 * instead of painting, so comparing that number before and after a call tells whether the map took
 * it as a change. Degrees and the centre pixel describe the same place: the setters lead from
 * degrees to pixels, UpdateCenterFromPixel leads back. Latitude is held with north negative, which
 * turns the expected signs around.
 */
#include "MapTestSupport.h"

#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

namespace {

const double SampleLat = -58.596081;   // 58°35'45.89" N in the held sign
const double SampleLon = 49.662659;
// Pixels are whole numbers, so a position that went through them may be off by up to one, about
// 0.00034 degrees. In latitude a pixel spans less than that away from the equator, so the same
// bound serves there.
const double OnePixel = 360.0 / (4096 * 256);   // in degrees of longitude at level 12

TEST(kvMapCoreTest, StartsAtLevelOneOnTheStreetMapWithACheckPending)
{
    TestMap map;
    EXPECT_EQ(map.Zoom(), 1);
    EXPECT_EQ(map.MapProvider(), mpMap);
    EXPECT_EQ(map.CachePlace, cpDatabase);
    EXPECT_EQ(map.DataBase(), nullptr);
    EXPECT_TRUE(map.ConnectionCheckPending());
    EXPECT_FALSE(map.InternetAvailable());
    EXPECT_FALSE(map.Prepared());
    EXPECT_EQ(map.DotCount(), 0);
    EXPECT_EQ(map.NodeCount() + map.WayCount() + map.RelCount(), 0);
    EXPECT_EQ(map.Draws, 0);
}

TEST(kvMapCoreTest, CoordinateSettersClampAndDrawOnlyOnAChange)
{
    TestMap map;
    // Draws counts the values that really changed: 91 is held as 90, so setting 90 afterwards is
    // no change, while a SetCenter that alters both parts draws once.
    map.SetLat(91);
    EXPECT_EQ(map.lat(), 90);
    EXPECT_EQ(map.Draws, 1);
    map.SetLat(90);
    EXPECT_EQ(map.Draws, 1);
    map.SetLat(-95);
    EXPECT_EQ(map.lat(), -90);
    map.SetLon(181);
    EXPECT_EQ(map.lon(), 180);
    map.SetLon(-200);
    EXPECT_EQ(map.lon(), -180);
    EXPECT_EQ(map.Draws, 4);

    TGeoDot point;
    point.Lat = 100;
    point.Lon = -190;
    map.SetCenter(point);
    EXPECT_EQ(map.Center().Lat, 90);
    EXPECT_EQ(map.Center().Lon, -180);
    EXPECT_EQ(map.Draws, 5);
    map.SetCenter(map.Center());
    EXPECT_EQ(map.Draws, 5);
}

TEST(kvMapCoreTest, ZoomChangeAnnouncesItselfThenMovesTheCentrePixel)
{
    TestMap map;
    map.SetLat(SampleLat);
    map.SetLon(SampleLon);
    QList<QPoint> announced;   // (new level, level while announced)
    // The callback runs while the old level is still in force, hence the pair (12, 1).
    map.OnChangeZoom = [&](int zoom) { announced << QPoint(zoom, map.Zoom()); };
    const int drawsBefore = map.Draws;
    map.SetZoom(12);
    EXPECT_EQ(announced, QList<QPoint>{QPoint(12, 1)});
    EXPECT_EQ(map.StoredZooms, QList<int>{12});
    // (49.662659 + 180) / 360 of the 1048576 pixels is about 668940.98, and the fraction is cut
    // off, not rounded.
    EXPECT_EQ(map.CenterMapX, 668940);
    EXPECT_EQ(map.CenterMapY, 312516);
    EXPECT_EQ(map.Draws, drawsBefore + 1);
    map.SetZoom(12);
    EXPECT_EQ(map.Draws, drawsBefore + 1);
    EXPECT_EQ(map.MaxMap(), 4096 * 256);
    map.SetZoom(0);
    EXPECT_EQ(map.MaxMap(), 256);   // the whole world is one tile
    EXPECT_EQ(announced.size(), 2);
}

TEST(kvMapCoreTest, CenterOnMovesWithoutClampingAlsoAtTheSameLevel)
{
    TestMap map;
    map.SetZoom(5);
    const int drawsBefore = map.Draws;
    TGeoDot point;
    point.Lat = SampleLat;
    point.Lon = SampleLon;
    map.CenterOn(point, 5);
    EXPECT_EQ(map.Draws, drawsBefore + 1);
    EXPECT_EQ(QPoint(map.CenterMapX, map.CenterMapY), map.GeoToPixel(point, 5));
    // SetLon would hold this at 180; CenterOn takes it as it is.
    point.Lon = 200;
    map.CenterOn(point, 12);
    EXPECT_EQ(map.lon(), 200);
    EXPECT_EQ(map.Zoom(), 12);
    EXPECT_EQ(map.Draws, drawsBefore + 3);   // the level's own draw, then the move's
}

TEST(kvMapCoreTest, DegreePartsReadAndWriteThroughTheLatitudeAndLongitude)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    TestMap map;
    map.SetLat(SampleLat);
    EXPECT_EQ(map.lat_g(), 58);
    EXPECT_EQ(map.lat_m(), 35);
    EXPECT_NEAR(map.lat_s(), 45.8916, 1e-6);
    EXPECT_EQ(map.Lat_half(), -1);
    EXPECT_TRUE(map.lat_str().endsWith(QStringLiteral("45.8916`` с.ш. ")));

    // A part setter keeps the other parts and the sign of the present position. Beyond its 58
    // degrees the sample has 35 minutes and 45.8916 seconds, or 0.596081, so 59 gives 59.596081,
    // still negative for north.
    map.SetLat_g(59);
    EXPECT_NEAR(map.lat(), -59.596081, 1e-12);
    map.SetLat_m(10);
    EXPECT_NEAR(map.lat(), -(59 + 10 / 60.0 + 45.8916 / 3600), 1e-9);
    map.SetLat_s(30);
    EXPECT_NEAR(map.lat(), -(59 + 10 / 60.0 + 30 / 3600.0), 1e-9);
    map.SetLat_half(1);
    EXPECT_NEAR(map.lat(), 59 + 10 / 60.0 + 30 / 3600.0, 1e-9);
    EXPECT_TRUE(map.lat_str().endsWith(QStringLiteral("ю.ш. ")));

    map.SetLon(-10.5);
    EXPECT_EQ(map.Lon_half(), -1);
    map.SetLon_g(12);
    EXPECT_DOUBLE_EQ(map.lon(), -12.5);
    map.SetLon_m(15);
    EXPECT_DOUBLE_EQ(map.lon(), -12.25);
    map.SetLon_s(36);
    EXPECT_DOUBLE_EQ(map.lon(), -12.26);
    // 0 counts as the positive side, which is east; -1 is west.
    map.SetLon_half(0);
    EXPECT_DOUBLE_EQ(map.lon(), 12.26);
    EXPECT_EQ(map.lon_str(), QStringLiteral("12° 15` 36`` в.д. "));
}

TEST(kvMapCoreTest, AtZeroTheSignIsZeroAndDegreeSettersChangeNothing)
{
    TestMap map;
    // The sign at 0 is neither half, so a part has no side to be set on: the position stays and,
    // with nothing changed, no draw follows.
    map.SetLat(0.5);
    map.SetLat(0);
    map.SetLon(0.5);
    map.SetLon(0);
    const int draws = map.Draws;
    EXPECT_EQ(map.Lat_half(), 0);
    EXPECT_EQ(map.Lon_half(), 0);
    map.SetLat_g(5);
    map.SetLat_m(5);
    map.SetLat_s(5);
    map.SetLon_g(5);
    map.SetLon_m(5);
    map.SetLon_s(5);
    EXPECT_EQ(map.lat(), 0);
    EXPECT_EQ(map.lon(), 0);
    EXPECT_EQ(map.Draws, draws);
}

TEST(kvMapCoreTest, ScreenAndWorldPixelsMeetAtThePanelCentre)
{
    TestMap map;
    TGeoDot centre;
    centre.Lat = SampleLat;
    centre.Lon = SampleLon;
    map.CenterOn(centre, 12);
    // The test panel is 400 by 300, so its middle is (200, 150). A level of -1 means the map's
    // present one.
    EXPECT_EQ(map.TopLeftPixel(), QPoint(668940 - 200, 312516 - 150));
    EXPECT_EQ(map.GeoToScreen(centre, -1), QPoint(200, 150));
    const TGeoDot atCentre = map.ScreenToGeo(200, 150, -1);
    EXPECT_NEAR(atCentre.Lat, SampleLat, OnePixel);
    EXPECT_NEAR(atCentre.Lon, SampleLon, OnePixel);

    const TGeoDot topLeft = map.TopLeftGeo();
    const TGeoDot expectedTopLeft = map.PixelToGeo(668740, 312366, 12);
    EXPECT_DOUBLE_EQ(topLeft.Lat, expectedTopLeft.Lat);
    EXPECT_DOUBLE_EQ(topLeft.Lon, expectedTopLeft.Lon);
    const TGeoDot bottomRight = map.BottomRightGeo();
    const TGeoDot expectedBottomRight = map.PixelToGeo(669140, 312666, 12);
    EXPECT_DOUBLE_EQ(bottomRight.Lat, expectedBottomRight.Lat);
    EXPECT_DOUBLE_EQ(bottomRight.Lon, expectedBottomRight.Lon);
    EXPECT_LT(topLeft.Lat, bottomRight.Lat);   // north is negative

    const TTilePosition tile = map.GeoToTile(centre, 12);
    // 668940 = 2613 * 256 + 12 and 312516 = 1220 * 256 + 196. With the buffer starting at that
    // tile's corner, the buffer position equals the offset.
    EXPECT_EQ(tile.Tile, QPoint(2613, 1220));
    EXPECT_EQ(tile.Offset, QPoint(12, 196));
    map.Buffer.Origin = QPoint(2613 * 256, 1220 * 256);
    EXPECT_EQ(map.GeoToBuffer(centre, 12), QPoint(12, 196));
    EXPECT_DOUBLE_EQ(map.Scale(), std::cos(SampleLat * std::numbers::pi / 180) / std::pow(2.0, 20));

    // Changing the pixel leaves the degrees behind until UpdateCenterFromPixel is called; 256
    // pixels are one tile, 360 / 4096 degrees.
    map.CenterMapX += 256;
    map.UpdateCenterFromPixel();
    EXPECT_NEAR(map.lon(), SampleLon + 360.0 / 4096, OnePixel);
}

TEST(kvMapCoreTest, ProviderChangeAsksForACheckAndSetsTheHighestLevel)
{
    TestProfile profile;
    TestMap map;
    map.RunConnectionCheck();   // the servers are unreachable: no internet
    // A check that fails still counts as done; a provider change asks for a new one.
    EXPECT_FALSE(map.ConnectionCheckPending());
    const int draws = map.Draws;
    map.SetMapProvider(mpMap);
    EXPECT_EQ(map.Draws, draws);
    map.SetMapProvider(mpBing);
    EXPECT_TRUE(map.ConnectionCheckPending());
    EXPECT_EQ(map.Draws, draws + 1);
    EXPECT_EQ(map.MaxZoom(), 17);
    map.SetMapProvider(mpMap);
    EXPECT_EQ(map.MaxZoom(), 18);
}

TEST(kvMapCoreTest, PointsAreCopiedInAndReachableByIndexOnly)
{
    TestMap map;
    TGeoDot point;
    point.Label = QStringLiteral("Цех 1");
    point.Diameter = 8;
    EXPECT_EQ(map.AddDot(point), 0);
    point.Label = QStringLiteral("Цех 2");
    EXPECT_EQ(map.AddDot(point), 1);
    EXPECT_EQ(map.DotCount(), 2);
    EXPECT_EQ(map.GetDot(0).Label, QStringLiteral("Цех 1"));
    map.GetDot(1).Diameter = 20;   // changed in place
    EXPECT_EQ(map.GetDot(1).Diameter, 20);
    // One past the last index and one before the first; both have to throw and leave the list as
    // it was.
    for (const int index : {2, -1}) {
        try {
            map.GetDot(index);
            ADD_FAILURE() << index;
        } catch (const ERangeError& error) {
            EXPECT_EQ(error.Message, QStringLiteral("Точки с запрошенным индексом %1 не существует").arg(index));
        }
    }
    EXPECT_EQ(map.DotCount(), 2);
}

TEST(kvMapCoreTest, GeoTextsJoinTheLatitudeAndLongitudeEachWithItsOwnHemisphere)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    TestMap map;
    // Negative latitude reads as north and positive as south, while longitude follows the usual
    // sign, west being negative.
    EXPECT_EQ(map.FormatGeoCoords(SampleLat, -10.5), QStringLiteral("58° 35` 45.8916`` с.ш. 10° 30` 00`` з.д. "));
    EXPECT_EQ(map.FormatGeoCoords(12.25, 49.5), QStringLiteral("12° 15` 00`` ю.ш. 49° 30` 00`` в.д. "));
    TGeoDot point;
    point.Lat = 12.25;
    point.Lon = 49.5;
    EXPECT_EQ(map.FormatGeoDot(point), map.FormatGeoCoords(12.25, 49.5));
}

}   // namespace

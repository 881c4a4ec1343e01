/*
 * Checks the conversions between latitude and longitude, world pixels and tiles, and the splitting
 * and printing of degrees. The cases pin down a convention that the other map code depends on:
 * latitude is held with north negative, so it grows downward like the pixel rows. World size
 * doubles with each zoom level, starting from one tile of 256 pixels. Pixel results are truncated,
 * which is why the inverse is compared with a tolerance.
 */
#include "shared/maps/GeoMath.h"

#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(GeoMathTest, ForwardMercatorGivesKnownWorldPixels)
{
    struct Case { double lat, lon; int zoom, x, y; };
    // Longitude maps linearly: at zoom 12 the world is 1048576 pixels wide, and (49.662659 + 180)
    // / 360 of that is 668940.98, truncated to 668940.
    const Case cases[] = {
        {-58.596081, 49.662659, 12, 668940, 312516},   // held sign: north is negative
        {0, 0, 1, 256, 256},
        {0, -180, 3, 0, 1024},
        {0, 180, 0, 256, 128},
        {-85.0511287798, 0, 2, 512, 0},              // the top edge of the world
        {85.0511287798, 0, 2, 512, 1023},            // the bottom edge, truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat << ' ' << c.lon << " z" << c.zoom);
        EXPECT_EQ(GeoToWorldPixel(c.lat, c.lon, c.zoom), QPoint(c.x, c.y));
    }
}

TEST(GeoMathTest, PolesStayWithinTheIntegerRange)
{
    // The Mercator projection runs to infinity at the poles, so the row has to be bounded before
    // it becomes an int. It must still fall on or beyond the matching edge of the world, and the
    // column must not depend on latitude.
    for (const double lat : {90.0, -90.0}) {
        SCOPED_TRACE(lat);
        const QPoint pixel = GeoToWorldPixel(lat, 10, 5);
        EXPECT_EQ(pixel.x(), GeoToWorldPixel(0, 10, 5).x());
        EXPECT_LE(std::abs(pixel.y()), 1 << 30);
        EXPECT_TRUE(lat > 0 ? pixel.y() >= WorldSize(5) : pixel.y() <= 0);
    }
}

TEST(GeoMathTest, InverseMercatorReturnsThePoint)
{
    double lon = 0, lat = 0;
    WorldPixelToGeo(668940, 312516, 12, lon, lat);
    // One pixel at zoom 12 covers 360 / 1048576, about 0.00034 degrees of longitude. The pixels
    // given here were truncated, so the point can come back off by up to that much.
    const double onePixel = 360.0 / (4096 * 256);
    EXPECT_NEAR(lat, -58.596081, onePixel);
    EXPECT_NEAR(lon, 49.662659, onePixel);
    WorldPixelToGeo(256, 256, 1, lon, lat);
    EXPECT_DOUBLE_EQ(lat, 0);
    EXPECT_DOUBLE_EQ(lon, 0);
    WorldPixelToGeo(0, 0, 4, lon, lat);
    EXPECT_NEAR(lat, -85.0511287798, 1e-9);
    EXPECT_DOUBLE_EQ(lon, -180);
}

TEST(GeoMathTest, WorldSizeAndTileSplit)
{
    EXPECT_EQ(WorldSize(0), 256);
    EXPECT_EQ(WorldSize(1), 512);
    // 256 shifted left by 18, which still fits an int.
    EXPECT_EQ(WorldSize(18), 67108864);
    struct Case { QPoint pixel, tile, offset; };
    // Tile and offset are quotient and remainder by 256: 668940 = 2613 × 256 + 12 and 312516 =
    // 1220 × 256 + 196.
    const Case cases[] = {
        {{668940, 312516}, {2613, 1220}, {12, 196}},
        {{256, 255}, {1, 0}, {0, 255}},
        {{-348, 10}, {-1, 0}, {-92, 10}},   // truncation toward zero keeps the sign
        {{-100, -256}, {0, -1}, {-100, 0}},
    };
    for (const Case& c : cases) {
        const TTilePosition position = WorldPixelToTile(c.pixel);
        EXPECT_EQ(position.Tile, c.tile) << c.pixel.x() << ',' << c.pixel.y();
        EXPECT_EQ(position.Offset, c.offset) << c.pixel.x() << ',' << c.pixel.y();
    }
}

TEST(GeoMathTest, DegreePartsOfTheAbsoluteValue)
{
    // The sign is dropped, then 0.596081 × 60 = 35.76486 gives 35 minutes, and 0.76486 × 60 gives
    // 45.8916 seconds.
    const TDegreeParts parts = DegreeParts(-58.596081);
    EXPECT_EQ(parts.Degrees, 58);
    EXPECT_EQ(parts.Minutes, 35);
    EXPECT_NEAR(parts.Seconds, 45.8916, 1e-6);
    EXPECT_EQ(SignOf(-0.1), -1);
    EXPECT_EQ(SignOf(0), 0);
    EXPECT_EQ(SignOf(3), 1);
}

TEST(GeoMathTest, DegreesFromPartsFollowTheSignOfTheDegrees)
{
    EXPECT_NEAR(DegreesFromParts(55, 45, 18), 55.755, 1e-12);
    // The minus covers minutes and seconds as well: the result is -(58 + 35/60 + 45.8916/3600),
    // not -58 with the parts added.
    EXPECT_NEAR(DegreesFromParts(-58, 35, 45.8916), -58.596081, 1e-9);
    EXPECT_EQ(DegreesFromParts(0, 0, 0), 0);
}

TEST(GeoMathTest, DegreeTextsNameTheHemisphereOfTheHeldSign)
{
    TFormatSettingsScope scope;
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    struct Case { double value; bool latitude; const char* text; };
    // Negative latitude prints as north and negative longitude as west; zero falls to south and
    // east. Minutes and whole seconds are padded to two digits, and trailing zeros of the fraction
    // are dropped.
    const Case cases[] = {
        {-58.596081, true, "58° 35` 45.8916`` с.ш. "},
        {58.596081, true, "58° 35` 45.8916`` ю.ш. "},
        {0, true, "0° 00` 00`` ю.ш. "},
        {10 + 5 / 60.0 + 7.5 / 3600, true, "10° 05` 07.5`` ю.ш. "},
        {-10.5, false, "10° 30` 00`` з.д. "},
        {49.5, false, "49° 30` 00`` в.д. "},
        {0, false, "0° 00` 00`` в.д. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.latitude ? LatitudeText(c.value) : LongitudeText(c.value), QString::fromUtf8(c.text));
    }
    // The separator is read when the text is made, so changing the setting affects the next call.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(LatitudeText(-58.596081), QStringLiteral("58° 35` 45,8916`` с.ш. "));
}

}   // namespace

// The object's points without a database: typed coordinates, the centre, a loaded file and the
// web-map addresses.

#include "modules/impact/core/ObjectCoordinates.h"

#include "shared/data/RegisterSites.h"

#include <gtest/gtest.h>

using namespace impactreg;

TEST(ObjectCoordinates, TypedValueSplitsInDecimalModeAndKeepsPartsOtherwise)
{
    const TCoordinateEntry decimal = CoordinateEntry(ReadCoordinateText(QStringLiteral("55,755")), true);
    EXPECT_EQ(decimal.Degrees, 55);
    EXPECT_EQ(decimal.Minutes, 45);
    EXPECT_NEAR(decimal.Seconds, 18, 1e-6);
    EXPECT_FALSE(decimal.KeepParts);
    const TCoordinateEntry whole = CoordinateEntry(ReadCoordinateText(QStringLiteral("55.755")), false);
    EXPECT_EQ(whole.Degrees, 55);
    EXPECT_TRUE(whole.KeepParts);
    EXPECT_EQ(ReadCoordinateText(QStringLiteral("север")), 0);
    for (bool decimalMode : {true, false}) {
        const TCoordinateEntry huge = CoordinateEntry(ReadCoordinateText(QStringLiteral("-5.5e62")), decimalMode);
        EXPECT_EQ(huge.Degrees, 0);
        EXPECT_EQ(huge.Minutes, 0);
    }
}

TEST(ObjectCoordinates, CentreIsTheMiddleOfTheBoundingBox)
{
    EXPECT_DOUBLE_EQ(ObjectCentre({{55, 37}, {56, 38.2}, {55.2, 37.5}}).Latitude, 55.5);
    EXPECT_DOUBLE_EQ(ObjectCentre({{55, 37}, {56, 38.2}}).Longitude, 37.6);
    EXPECT_EQ(ObjectCentre({}).Latitude, 0);
}

TEST(ObjectCoordinates, FileLinesWithBracketsGivePointsNumberedByLine)
{
    const QList<TLoadedPoint> points = ParseCoordinateLines(
        {QStringLiteral("координаты объекта"), QStringLiteral("  [55.61, 37.98],"), QStringLiteral("[55.62 , 37.99],")});
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].Num, 2);
    EXPECT_EQ(points[0].Latitude, QStringLiteral("55.61"));
    EXPECT_EQ(points[0].Longitude, QStringLiteral("37.98"));
    EXPECT_EQ(points[1].Num, 3);
    EXPECT_EQ(points[1].Latitude, QStringLiteral("55.62"));
}

TEST(ObjectCoordinates, WebMapAddressesOfTheCentre)
{
    const TGeoPoint centre{55.5, 37.6};
    EXPECT_EQ(YandexMapPath(centre), QStringLiteral("/?ll=37.6000000%2C55.5000000&z=14"));
    EXPECT_EQ(GoogleMapPath(centre), QStringLiteral("/@55.5000000,37.6000000,14z"));
    EXPECT_EQ(CadastralCentrePath(centre.Latitude, centre.Longitude),
              QStringLiteral("/#/search/55.50000000000000,37.60000000000000/14"));
}

/*
 * Checks the table of map providers, the keys and addresses built for single tiles, and the
 * reading of server addresses from the settings file. Tile addresses come in two forms: zoom,
 * column and row as path parts for the street map, and a quadkey for the aerial pictures. The
 * settings test works through an environment variable that names the folder of the file.
 */
#include "shared/maps/MapProviders.h"

#include "platform/files/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MapProvidersTest, ProvidersHaveTheirNamesAndHighestLevels)
{
    EXPECT_EQ(MapProviderInfo(mpMap).Name, QStringLiteral("Карта"));
    EXPECT_EQ(MapProviderInfo(mpMap).MaxZoom, 18);
    EXPECT_EQ(MapProviderInfo(mpBing).Name, QStringLiteral("Космоснимки"));
    EXPECT_EQ(MapProviderInfo(mpBing).MaxZoom, 17);
    EXPECT_EQ(MapProviderInfo(mpBoth).Name, QStringLiteral("Наложение"));
    // The combined view stops at 17, the lower of the two levels of the maps it is made from.
    EXPECT_EQ(MapProviderInfo(mpBoth).MaxZoom, 17);
}

TEST(MapProvidersTest, QuadKeyTakesOneDigitPerLevelFromTheHighBit)
{
    struct Case { int zoom, x, y; const char* key; };
    // Each digit is twice the y bit plus the x bit, from the highest bit down. For x = 3 (011) and
    // y = 5 (101) that gives 2, 1 and 3.
    const Case cases[] = {
        {3, 3, 5, "213"},   // y bits 1,0,1 and x bits 0,1,1
        {0, 0, 0, ""},
        {1, 1, 0, "1"},
        {1, 0, 1, "2"},
        {2, 3, 3, "33"},
        {12, 2613, 1220, "121022110301"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileQuadKey(c.zoom, c.x, c.y), QString::fromLatin1(c.key)) << c.zoom << ' ' << c.x << ' ' << c.y;
}

TEST(MapProvidersTest, KeysAndUrlsOfSingleTiles)
{
    // The key starts with the provider's number, so tiles of different providers at the same place
    // do not collide.
    EXPECT_EQ(TileKey(mpBing, 12, 2613, 1220), QStringLiteral("1-12-2613-1220"));
    EXPECT_EQ(TileKey(mpMap, 0, 0, 0), QStringLiteral("0-0-0-0"));
    const TMapAddresses addresses{QStringLiteral("https://street.example/"),
                                  QStringLiteral("http://aerial.example/tiles/a"), QString(), QString()};
    EXPECT_EQ(TileUrl(addresses, mpMap, 12, 2613, 1220), QStringLiteral("https://street.example/12/2613/1220.png"));
    // The quadkey is joined straight to the configured address, so that address ends in the "a" of
    // its path and not in a slash.
    EXPECT_EQ(TileUrl(addresses, mpBing, 12, 2613, 1220),
              QStringLiteral("http://aerial.example/tiles/a121022110301.jpeg?g=72"));
    // The combined view downloads the aerial tile as its base; the street layer is requested
    // separately under mpMap.
    EXPECT_EQ(TileUrl(addresses, mpBoth, 12, 2613, 1220), TileUrl(addresses, mpBing, 12, 2613, 1220));
    EXPECT_EQ(TileUrl(addresses, mpBing, 0, 0, 0), QStringLiteral("http://aerial.example/tiles/a.jpeg?g=72"));
}

TEST(MapProvidersTest, AddressesComeFromTheSettingsFile)
{
    QTemporaryDir folder;
    // The variable belongs to the whole process, so it is removed again right after the second
    // read. The folder is still empty here, which makes the first read return the built-in
    // addresses.
    qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
    const TMapAddresses defaults = ReadMapAddresses();
    EXPECT_TRUE(defaults.StreetTiles.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(defaults.AerialTiles.endsWith(QLatin1String("/tiles/a")));

    TIniFile ini(folder.path() + QStringLiteral("/vestra.ini"));
    ini.WriteString(QStringLiteral("MAP"), QStringLiteral("STREETTILES"), QStringLiteral("http://osm.local/"));
    ini.WriteString(QStringLiteral("MAP"), QStringLiteral("AERIALTILES"), QStringLiteral("http://sat.local/tiles/a"));
    ini.WriteString(QStringLiteral("MAP"), QStringLiteral("GEOCODER"), QStringLiteral("http://geo.local"));
    // ini is still in scope at this read, so the test also needs WriteString to have its values
    // visible before the object is destroyed.
    const TMapAddresses read = ReadMapAddresses();
    qunsetenv("VESTRA_MODULE_FOLDER");
    EXPECT_EQ(read.StreetTiles, QStringLiteral("http://osm.local/"));
    EXPECT_EQ(read.AerialTiles, QStringLiteral("http://sat.local/tiles/a"));
    EXPECT_EQ(read.Geocoder, QStringLiteral("http://geo.local"));
}

}   // namespace

/*
 * Renders geographic areas into images and checks the pixels, the progress calls and the requests
 * made. The fixture fills a folder cache with the 64 tiles of level 3, each in a colour computed
 * from its column and row, so that a pixel tells which tile it came from. The two tests at the end
 * build their own map on stub servers, to count downloads and to make one fail.
 */
#include "MapTestSupport.h"

#include "platform/net/HttpClient.h"
#include "platform/net/testing/HttpStub.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Red grows with the column and green with the row, 25 a step: tile (1, 2) is 55, 80, 90, and
// column 7 gives 205, still within a byte.
QColor areaTileColour(int x, int y)
{
    return QColor(30 + 25 * x, 30 + 25 * y, 90);
}

// Every tile of level 3 in a folder cache, each of its own colour; the servers cannot be reached.
class kvMapRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int x = 0; x < 8; ++x) {
            QDir(cache.path()).mkpath(QStringLiteral("3/%1").arg(x));
            for (int y = 0; y < 8; ++y) {
                QFile file(cache.path() + QStringLiteral("/3/%1/%2.png").arg(x).arg(y));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(PngBytes(areaTileColour(x, y)));
            }
        }
        map.CachePlace = cpFilePath;
        map.SetCachePath(cache.path() + QLatin1Char('/'));
    }

    // Copies the latitude and longitude alone; the other fields of the dot keep their defaults.
    TGeoDot geoOf(int x, int y) const
    {
        const TGeoDot point = map.PixelToGeo(x, y, 3);
        TGeoDot dot;
        dot.Lat = point.Lat;
        dot.Lon = point.Lon;
        return dot;
    }

    TestProfile profile;
    QTemporaryDir cache;
    TestMap map;
};

TEST_F(kvMapRenderTest, TilesAreStitchedSoTheAreaCornerIsThePictureOrigin)
{
    const TGeoDot topLeft = geoOf(300, 700);
    const TGeoDot bottomRight = geoOf(1000, 900);
    // The corners are turned back into pixels, so the bitmap is as large as the area RenderArea
    // will compute, rounding included.
    const QPoint from = map.GeoToPixel(topLeft, 3);
    const QPoint to = map.GeoToPixel(bottomRight, 3);
    QImage bitmap(to.x() - from.x(), to.y() - from.y(), QImage::Format_RGB32);
    map.RenderArea(topLeft, bottomRight, bitmap, 3);

    // Each picture pixel shows the tile of its world pixel.
    for (const QPoint at : {QPoint(0, 0), QPoint(211, 67), QPoint(212, 68), QPoint(500, 100),
                            QPoint(bitmap.width() - 1, bitmap.height() - 1)}) {
        // The area starts at world pixel (300, 700). The next column begins at 512 and the next
        // row at 768, so (211, 67) and (212, 68) lie on either side of a tile corner.
        const QPoint world = from + at;
        EXPECT_EQ(bitmap.pixelColor(at), areaTileColour(world.x() / 256, world.y() / 256)) << at.x() << "," << at.y();
    }
    // The 3 in these calls is not the level: the level 4 test below expects "close 3" as well.
    QStringList expected{QStringLiteral("open Формирование карты"), QStringLiteral("range 3 6")};
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("step 3");
    expected << QStringLiteral("close 3");
    EXPECT_EQ(map.ProgressCalls, expected);   // tiles 1..3 across, 2..3 down
}

TEST_F(kvMapRenderTest, AnAreaWiderThanTheWorldStartsAtColumnZeroAndStepsForCellsOutsideIt)
{
    map.SetZoom(3);
    TGeoDot topLeft = geoOf(0, 300);
    topLeft.Lon = -250;   // left of the world: tile -1
    TGeoDot bottomRight = geoOf(2047, 600);
    // Nine tiles wide, one more than the world has at level 3.
    QImage bitmap(2304, 300, QImage::Format_RGB32);
    map.RenderArea(topLeft, bottomRight, bitmap, 3, QBrush(Qt::black));
    const QPoint from = map.GeoToPixel(topLeft, 3);
    ASSERT_EQ(map.GeoToTile(topLeft, 3).Tile.x(), -1);
    EXPECT_EQ(bitmap.pixelColor(10, 0), areaTileColour(0, from.y() / 256));        // column 0, no offset
    EXPECT_EQ(bitmap.pixelColor(7 * 256 + 10, 0), areaTileColour(7, from.y() / 256));
    EXPECT_EQ(bitmap.pixelColor(8 * 256 + 10, 0), QColor(Qt::black));          // past the world: the fill
    // Columns -1 to 7 and rows 1 to 2 make 18 cells; those of column -1 have no tile but still
    // advance the progress.
    EXPECT_EQ(map.ProgressCalls.count(QStringLiteral("step 3")), 9 * 2);
}

TEST_F(kvMapRenderTest, AQuietCheckShowsItsMessagesAndNeverOffersTheProxyWindow)
{
    map.SetCachePath(QString());   // nothing cached: placeholders
    const TGeoDot corner = geoOf(260, 260);
    QImage bitmap(100, 100, QImage::Format_RGB32);
    map.RenderArea(corner, geoOf(359, 359), bitmap, 3);
    ASSERT_EQ(map.Messages.size(), 2);
    for (const QString& message : map.Messages)
        EXPECT_TRUE(message.startsWith(QStringLiteral("Проверка подключения ")) &&
                    !message.startsWith(QStringLiteral("Проверка подключения: ")))
            << message.toStdString();
    EXPECT_EQ(map.ProxyWindowOffers, 0);
    EXPECT_FALSE(map.ConnectionCheckPending());
    EXPECT_FALSE(map.InternetAvailable());
    // The corner lies 4 pixels into its tile, so picture pixel (50, 50) shows placeholder pixel
    // (54, 54).
    const QPoint offset = map.GeoToTile(corner, 3).Offset;
    EXPECT_EQ(bitmap.pixelColor(50, 50), MakePlaceholderTile().Image.pixelColor(offset + QPoint(50, 50)));
}

TEST(kvMapRenderStubTest, AfterADrawAtTheLevelTheRenderingFetchesNothingNew)
{
    TestProfile profile;
    THttpStub stub;
    stub.ServeAll({200, PngBytes(Qt::darkCyan), "image/png"});
    // This one path answers with coordinates, the others with the picture.
    stub.Serve("/geo/getKoord", QByteArray("<lat>58.6</lat><lng>49.66</lng>"));
    TestMap map;
    map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"), stub.BaseUrl(), QString()};
    map.CachePlace = cpFilePath;
    map.RealDraw = true;

    // Unprepared: the cache is set up and the map moves to the location without drawing.
    QImage first(50, 50, QImage::Format_RGB32);
    map.RenderArea(map.TopLeftGeo(), map.TopLeftGeo(), first, 1);
    EXPECT_TRUE(map.Prepared());
    EXPECT_DOUBLE_EQ(map.lat(), -58.6);
    EXPECT_EQ(map.PanelPaints, 0);

    map.SetZoom(6);
    // The count is taken after SetZoom has drawn level 6, so an equal count later means RenderArea
    // lived on the cached tiles.
    const qsizetype requests = stub.Requests.size();
    QImage bitmap(400, 300, QImage::Format_RGB32);
    map.RenderArea(map.TopLeftGeo(), map.BottomRightGeo(), bitmap, 6);
    EXPECT_EQ(stub.Requests.size(), requests);
    EXPECT_EQ(bitmap.pixelColor(399, 299), QColor(Qt::darkCyan));
}

TEST(kvMapRenderStubTest, AFailedDownloadLeavesAfterClosingTheProgressWindow)
{
    TestProfile profile;
    THttpStub stub;
    stub.ServeAll({200, PngBytes(Qt::green), "image/png"});
    stub.Serve("/4/4/6.png", THttpStub::Answer::Dropped());
    TestMap map;
    map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"), stub.BaseUrl(), QString()};
    map.CachePlace = cpFilePath;
    // The area touches columns 4 to 5 and rows 5 to 6. Tiles go row by row, so (4, 5) and (5, 5)
    // succeed and the dropped (4, 6) is the third.
    const TGeoDot topLeft = map.PixelToGeo(4 * 256 + 10, 5 * 256 + 10, 4);
    const TGeoDot bottomRight = map.PixelToGeo(5 * 256 + 10, 6 * 256 + 10, 4);
    QImage bitmap(256, 256, QImage::Format_RGB32);
    EXPECT_THROW(map.RenderArea(topLeft, bottomRight, bitmap, 4), ENetError);   // the third of four
    // The exception must not leave the progress window open, and the tiles stitched before it stay
    // in the bitmap.
    EXPECT_EQ(map.ProgressCalls.last(), QStringLiteral("close 3"));
    EXPECT_EQ(map.ProgressCalls.count(QStringLiteral("step 3")), 2);
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::green));
}

}   // namespace

/*
 * Lets the map really draw and then reads pixels of its buffer, the reported progress and the
 * number of paints; the mouse tests work on a map that just counts draws. A draw gathers the tiles
 * around the view into Buffer, puts the points on them and paints the panel from BufferOffset.
 * Tiles already there are reused for a small pan, while a connection check forces them to be
 * loaded again. The fixture feeds the map from a folder, the other drawing tests from a stub
 * server.
 */
#include "MapTestSupport.h"

#include "platform/net/HttpClient.h"
#include "platform/net/testing/HttpStub.h"
#include "platform/text/Exception.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Level 2: a world of 4 by 4 tiles, each of its own colour.
QColor tileColour(int x, int y)
{
    // With 0 to 3 for both, the values stay between 40 and 190, within a colour's range.
    return QColor(40 + 50 * x, 40 + 50 * y, 200);
}

QColor blockColour(const QImage& buffer, int column, int row)
{
    return buffer.pixelColor(column * 256 + 128, row * 256 + 128);
}

// The map on a folder cache that holds every tile of level 2; the servers cannot be reached.
class kvMapDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int x = 0; x < 4; ++x) {
            QDir(cache.path()).mkpath(QStringLiteral("2/%1").arg(x));
            for (int y = 0; y < 4; ++y) {
                QFile file(cache.path() + QStringLiteral("/2/%1/%2.png").arg(x).arg(y));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(PngBytes(tileColour(x, y)));
            }
        }
        map.CachePlace = cpFilePath;
        map.SetCachePath(cache.path() + QLatin1Char('/'));
        // RealDraw comes before SetZoom so that the level change makes the first real draw; tests
        // start with nine tiles loaded and one paint. The tiles come from the folder although no
        // server answers.
        map.RealDraw = true;
        map.SetZoom(2);   // the centre (0, 0) is the world pixel (512, 512)
    }

    TestProfile profile;
    QTemporaryDir cache;
    TestMap map;
};

TEST_F(kvMapDrawTest, TheBufferHoldsTheTilesOfTheViewInPlace)
{
    // The panel is 400 by 300: 512 - 200 = 312 and 512 - 150 = 362. Both lie in tile 1, so the
    // buffer starts at pixel 256 and the view begins 56 and 106 pixels into it.
    EXPECT_EQ(map.TopLeftPixel(), QPoint(312, 362));
    EXPECT_EQ(map.Buffer.Origin, QPoint(256, 256));
    EXPECT_EQ(map.BufferOffset(), QPoint(56, 106));
    ASSERT_EQ(map.Buffer.Image.size(), QSize(768, 768));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(blockColour(map.Buffer.Image, column, row), tileColour(1 + column, 1 + row)) << column << row;
    ASSERT_EQ(map.LoadProgress.size(), 9);
    EXPECT_EQ(map.LoadProgress.first(), QPoint(1, 9));
    EXPECT_EQ(map.LoadProgress.last(), QPoint(9, 9));
    EXPECT_EQ(map.PanelPaints, 1);

    // A pan within the spare tile paints the same buffer at another offset.
    map.CenterMapX += 50;
    // The view now spans pixels 362 to 762 across, still within the buffer's 256 to 1024, so no
    // tile is loaded.
    map.DrawMap();
    EXPECT_EQ(map.LoadProgress.size(), 9);
    EXPECT_EQ(map.BufferOffset(), QPoint(106, 106));
    EXPECT_EQ(map.PanelPaints, 2);
    EXPECT_NEAR(map.lon(), 50.0 / 1024 * 360, 1e-9);   // the centre follows the pixel

    // Toward the right edge: held half a panel inside the world; tiles past it keep the fill.
    map.CenterMapX = 1000;
    map.DrawMap();
    // A centre at 1000 would show space past 1024, so it is held at 824. The view then starts at
    // 624, in tile 2, and the buffer takes columns 2 to 5 by three rows: 12 places, of which
    // columns 2 and 3 exist and give 6 tiles.
    EXPECT_EQ(map.CenterMapX, 1024 - 200);
    EXPECT_EQ(map.Buffer.Origin, QPoint(512, 256));
    ASSERT_EQ(map.Buffer.Image.width(), 4 * 256);
    EXPECT_EQ(blockColour(map.Buffer.Image, 1, 0), tileColour(3, 1));
    EXPECT_EQ(blockColour(map.Buffer.Image, 2, 0).rgb(), TileBackgroundColor().rgb());
    EXPECT_EQ(map.LoadProgress.last(), QPoint(6, 12));   // only the tiles inside the world count
}

TEST_F(kvMapDrawTest, PointsAreDrawnIntoTheBufferAtTheirPixel)
{
    TGeoDot circle;
    const TGeoDot origin = map.PixelToGeo(600, 500, 2);
    circle.Lat = origin.Lat;
    circle.Lon = origin.Lon;
    circle.Diameter = 10;
    circle.Color = Qt::magenta;
    map.AddDot(circle);
    QImage picture(6, 6, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    TGeoDot pictured;
    const TGeoDot other = map.PixelToGeo(700, 420, 2);
    pictured.Lat = other.Lat;
    pictured.Lon = other.Lon;
    // The point keeps the pointer, so the image must outlive the draws that use it.
    pictured.Picture = &picture;
    map.AddDot(pictured);
    map.CenterMapX += 300;   // leaves the buffer: the points come with the new tiles
    map.DrawMap();
    const QPoint circleAt = map.GeoToBuffer(circle, 2);
    EXPECT_EQ(map.Buffer.Image.pixelColor(circleAt), QColor(Qt::magenta));
    const QPoint pictureAt = map.GeoToBuffer(pictured, 2);
    // Pictures are centred: 6 pixels reach from -3 to +2 around the point, so +2 is yellow and +4
    // shows the tile.
    EXPECT_EQ(map.Buffer.Image.pixelColor(pictureAt + QPoint(2, 2)), QColor(Qt::yellow));
    EXPECT_EQ(map.Buffer.Image.pixelColor(pictureAt + QPoint(4, 4)), tileColour(2, 1));
}

TEST_F(kvMapDrawTest, ACheckForcesTheTilesToBeDrawnAgain)
{
    const qsizetype loaded = map.LoadProgress.size();
    map.SetMapProvider(mpBing);   // the folder cache serves every provider
    EXPECT_EQ(map.LoadProgress.size(), loaded + 9);
    EXPECT_FALSE(map.ConnectionCheckPending());
    map.DrawMap();
    EXPECT_EQ(map.LoadProgress.size(), loaded + 9);
}

TEST(kvMapDrawOverlayTest, TheStreetMapLiesOverTheAerialTileWithWaterAndLandSeeThrough)
{
    TestProfile profile;
    THttpStub stub;
    stub.ServeAll({200, PngBytes(Qt::red), "image/png"});   // aerial tiles and the check
    QImage street(256, 256, QImage::Format_RGB32);
    // Water on the left half, a blue band from 128 to 191 and land from 192. PNG keeps these
    // colours exact, which matching the see-through ones depends on.
    street.fill(QColor(181, 208, 208));
    for (int y = 0; y < 256; ++y)
        for (int x = 128; x < 256; ++x)
            street.setPixelColor(x, y, x < 192 ? QColor(Qt::blue) : QColor(241, 238, 232));
    QByteArray streetBytes;
    {
        QBuffer buffer(&streetBytes);
        buffer.open(QIODevice::WriteOnly);
        street.save(&buffer, "PNG");
    }
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            stub.Serve(QStringLiteral("/2/%1/%2.png").arg(x).arg(y).toLatin1(), {200, streetBytes, "image/png"});
    TestMap map;
    // The unreachable third address makes the location request fail, so the map stays at its
    // centre (0, 0).
    map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"), UnreachableAddress(), QString()};
    map.CachePlace = cpFilePath;
    map.RealDraw = true;
    map.SetZoom(2);
    map.SetMapProvider(mpBoth);
    ASSERT_TRUE(map.InternetAvailable());
    for (int column = 0; column < 3; ++column) {
        const int left = column * 256;
        EXPECT_EQ(map.Buffer.Image.pixelColor(left + 10, 20), QColor(Qt::red));
        EXPECT_EQ(map.Buffer.Image.pixelColor(left + 150, 20), QColor(Qt::blue));
        EXPECT_EQ(map.Buffer.Image.pixelColor(left + 200, 20), QColor(Qt::red));
    }
}

TEST(kvMapDrawFailureTest, AFailedDownloadEndsTheDrawKeepingTheTilesDrawnSoFar)
{
    TestProfile profile;
    THttpStub stub;
    stub.ServeAll({200, PngBytes(Qt::green), "image/png"});
    stub.Serve("/2/2/2.png", THttpStub::Answer::Dropped());
    TestMap map;
    map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"), UnreachableAddress(), QString()};
    map.CachePlace = cpFilePath;
    int moves = 0;
    map.OnMapMove = [&] { ++moves; };
    // Set before RealDraw, so the level change does not draw and the failing draw is the one under
    // test.
    map.SetZoom(2);
    map.RealDraw = true;
    EXPECT_THROW(map.DrawMap(), ENetError);   // tiles (1, 1) to (3, 3): the fifth fails
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(map.PanelPaints, 0);
    // Progress is reported before a tile is fetched, so the failed fifth is counted as well;
    // OnMapMove has run by then, painting has not.
    EXPECT_EQ(map.LoadProgress.size(), 5);
    EXPECT_EQ(blockColour(map.Buffer.Image, 0, 0), QColor(Qt::green));
    EXPECT_EQ(blockColour(map.Buffer.Image, 1, 1).rgb(), TileBackgroundColor().rgb());

    stub.Serve("/2/2/2.png", {200, PngBytes(Qt::green), "image/png"});
    map.DrawMap();   // the drawing mark was cleared; the view has not moved
    EXPECT_EQ(map.PanelPaints, 1);
    EXPECT_EQ(moves, 2);
}

TEST(kvMapMouseTest, DraggingMovesTheCentreAgainstTheMouse)
{
    TestMap map;
    map.CenterMapX = 1000;
    map.CenterMapY = 800;
    map.MouseDownAt(100, 100);
    map.MouseMoveTo(true, 200, 130);   // 100 to the right, 30 down
    EXPECT_TRUE(map.DragMode());
    // 1000 - (200 - 100) = 900 and 800 - 30 = 770. The next move counts from the press too, not
    // from here: 1000 - (50 - 100) = 1050.
    EXPECT_EQ(QPoint(map.CenterMapX, map.CenterMapY), QPoint(900, 770));
    map.MouseMoveTo(true, 50, 100);
    EXPECT_EQ(QPoint(map.CenterMapX, map.CenterMapY), QPoint(1050, 800));
    const int draws = map.Draws;
    map.EndDrag();
    EXPECT_FALSE(map.DragMode());
    EXPECT_EQ(map.Draws, draws + 1);
    map.EndDrag();
    map.MouseMoveTo(false, 10, 10);   // no button: nothing moves
    EXPECT_EQ(map.Draws, draws + 1);
    EXPECT_EQ(map.CenterMapX, 1050);
}

TEST(kvMapMouseTest, APressInTheBottomLeftCornerStepsTheReadout)
{
    TestMap map;   // 400 by 300
    // Hits step the readout through 1, 2 and back to 0, with one draw for each; the two misses lie
    // too far right at x = 5 and too high at y = 296.
    const struct
    {
        QPoint at;
        int showKoord;
    } presses[] = {{{2, 299}, 1}, {{5, 299}, 1}, {{0, 297}, 2}, {{1, 298}, 0}, {{0, 296}, 0}};
    for (const auto& press : presses) {
        map.MouseDownAt(press.at.x(), press.at.y());
        EXPECT_EQ(map.ShowKoord, press.showKoord) << press.at.x() << "," << press.at.y();
    }
    EXPECT_EQ(map.Draws, 3);

    map.ShowKoord = 2;
    EXPECT_EQ(map.ReadoutText(120, 45), QStringLiteral("X = 120 Y = 45"));
    map.ShowKoord = 1;
    const TGeoDot point = map.ScreenToGeo(120, 45, -1);
    EXPECT_EQ(map.ReadoutText(120, 45), map.FormatGeoCoords(point.Lat, point.Lon));
}

TEST(kvMapMouseTest, EveryPointUnderTheClickAnswersIt)
{
    TestMap map;
    map.SetZoom(10);
    QList<QPoint> clicks;
    map.onObjClick = [&](int type, int index) { clicks << QPoint(type, index); };
    // The radius is 10. A click near x = 200 is about 3 from the first two points and 50 from the
    // third, so two answers come, in index order; 15 below is outside.
    for (const int x : {197, 203, 250}) {
        const TGeoDot at = map.ScreenToGeo(x, 150, -1);
        TGeoDot dot;
        dot.Lat = at.Lat;
        dot.Lon = at.Lon;
        dot.Diameter = 20;
        map.AddDot(dot);
    }
    const QPoint first = map.GeoToScreen(map.GetDot(0), -1);
    map.ClickDotsAt(first.x() + 3, 150);
    EXPECT_EQ(clicks, (QList<QPoint>{{0, 0}, {0, 1}}));
    clicks.clear();
    map.ClickDotsAt(first.x() + 3, 150 + 15);   // below both
    EXPECT_TRUE(clicks.isEmpty());
}

}   // namespace

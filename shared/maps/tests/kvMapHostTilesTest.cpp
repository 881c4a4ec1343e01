/*
 * Draws a map whose tiles come from host callbacks and reads the result back from the pixels of
 * its buffer. The suite shares one temporary database, while the map, the stub servers and the
 * list of questions are new for each test. A test sets the callbacks through the kept host
 * pointer, draws, then compares the questions asked with the picture. The callbacks store tiles
 * through a second database attachment, so the map has to pick up rows that another connection
 * committed.
 */
#include "MapTestSupport.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/net/testing/HttpStub.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The middle of a 256 pixel tile is sampled, far from its edges: column 1, row 0 gives pixel (384,
// 128).
QColor tileCentre(const QImage& image, int column, int row)
{
    return image.pixelColor(column * 256 + 128, row * 256 + 128);
}

// A map on a database cache whose tiles come from the host; its servers are a stub that counts
// every request, so a map that went online by itself would show up there.
class kvMapHostTilesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new TempDatabase; }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        auto source = std::make_unique<THostTileSource>();
        // The pointer is taken before the move, which leaves source empty; from then on the map
        // owns the object.
        host = source.get();
        map.SetTileSource(std::move(source));
        map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/Tiles/a"),
                         stub.BaseUrl(), QString()};
        map.SetDataBase(&db->Database());
        map.RealDraw = true;
        // The view is one tile in size, yet the buffer is larger: at level 1 the tests read tile
        // (1, 1) at pixel (384, 384).
        map.Width = 256;
        map.Height = 256;
    }
    void TearDown() override
    {
        // The database outlives the test, so a tile left in TILES would be a cached tile for the
        // next one.
        const auto other = db->Connect();
        TIBSQL sql(&other->Database);
        sql.SetSQL(QStringLiteral("delete from TILES"));
        sql.ExecQuery();
        other->Transaction.Commit();
    }
    // What a host does: stores the tile through its own attachment and commits.
    static void storeTile(int t, int z, int x, int y, const QByteArray& image)
    {
        const auto other = db->Connect();
        TIBSQL sql(&other->Database);
        sql.SetSQL(QStringLiteral("insert into TILES (TYP, ZOOM, X, Y, IMG, UPD) values (:T, :Z, :X, :Y, :IMG, current_date)"));
        sql.ParamByName(QStringLiteral("T")).SetAsInteger(t);
        sql.ParamByName(QStringLiteral("Z")).SetAsInteger(z);
        sql.ParamByName(QStringLiteral("X")).SetAsInteger(x);
        sql.ParamByName(QStringLiteral("Y")).SetAsInteger(y);
        sql.ParamByName(QStringLiteral("IMG")).SetAsBlob(image);
        sql.ExecQuery();
        other->Transaction.Commit();
    }

    static TempDatabase* db;
    // Members are destroyed in reverse order, so the map goes before the stub and the profile.
    TestProfile profile;
    THttpStub stub;
    TestMap map;
    THostTileSource* host = nullptr;
    QStringList asked;   // "t z x y url" per callback
};

TempDatabase* kvMapHostTilesTest::db = nullptr;

TEST_F(kvMapHostTilesTest, ATileTheHostStoresIsDrawnInTheSameDrawAndAskedForOnce)
{
    host->GetTileUrlCallback = [this](int t, int z, int x, int y, const QString& url) {
        asked << QStringLiteral("%1 %2 %3 %4 %5").arg(t).arg(z).arg(x).arg(y).arg(url);
        // The colour tells the tile: (0, 0) gives 20, 20, 99 and (1, 1) gives 30, 30, 99, so
        // swapped or shifted tiles would show.
        storeTile(t, z, x, y, PngBytes(QColor(10 * x + 20, 10 * y + 20, 99)));
        return true;
    };
    map.SetZoom(1);   // the world is 2 by 2 tiles and fills the buffer
    map.DrawMap();
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.first(), QStringLiteral("0 1 0 0 %1/1/0/0.png").arg(stub.BaseUrl()));
    EXPECT_EQ(tileCentre(map.Buffer.Image, 0, 0), QColor(20, 20, 99));
    EXPECT_EQ(tileCentre(map.Buffer.Image, 1, 1), QColor(30, 30, 99));

    // The second draw has to find the four stored tiles by itself: the count stays at 4.
    map.RequestRebuild();
    map.DrawMap();
    EXPECT_EQ(asked.size(), 4);
    EXPECT_TRUE(stub.Requests.isEmpty());
}

TEST_F(kvMapHostTilesTest, AHostThatCannotGiveATileGetsThePlaceholder)
{
    host->GetTileUrlCallback = [this](int, int, int, int, const QString&) {
        asked << QString();
        return false;
    };
    map.SetZoom(1);
    map.DrawMap();
    EXPECT_EQ(asked.size(), 4);
    // Images of different formats do not compare equal, so the tile cut from the buffer is first
    // brought to the placeholder's format.
    const QImage placeholder = MakePlaceholderTile().Image;
    EXPECT_EQ(map.Buffer.Image.copy(256, 256, 256, 256).convertToFormat(placeholder.format()), placeholder);
    EXPECT_TRUE(stub.Requests.isEmpty());
}

TEST_F(kvMapHostTilesTest, WithoutCallbacksCachedTilesAndPointsStillDraw)
{
    storeTile(mpMap, 1, 1, 0, PngBytes(Qt::green));
    map.SetZoom(1);
    TGeoDot dot;
    dot.Lat = 40;   // south, in the held sign
    // A quarter of the way across the world and south of the equator, so the dot lies in tile (0,
    // 1), off the green one.
    dot.Lon = -90;
    dot.Diameter = 10;
    dot.Color = Qt::red;
    map.AddDot(dot);
    map.DrawMap();
    EXPECT_EQ(tileCentre(map.Buffer.Image, 1, 0), QColor(Qt::green));
    EXPECT_EQ(tileCentre(map.Buffer.Image, 0, 0).rgb(), TileBackgroundColor().rgb());
    const QPoint at = map.GeoToBuffer(dot, 1);
    EXPECT_EQ(map.Buffer.Image.pixelColor(at), QColor(Qt::red));
    EXPECT_TRUE(stub.Requests.isEmpty());
}

TEST_F(kvMapHostTilesTest, AnAreaAtAnotherLevelAsksForTheTilesOfThatLevel)
{
    host->GetTileUrlCallback = [this](int t, int z, int x, int y, const QString&) {
        asked << QStringLiteral("%1 %2").arg(z).arg(t);
        storeTile(t, z, x, y, JpegBytes());
        return true;
    };
    map.SetMapProvider(mpPhoto);
    map.SetZoom(2);
    // Questions asked while the provider and the level were set do not count; what follows comes
    // from RenderArea.
    asked.clear();
    QImage bitmap(300, 200, QImage::Format_RGB32);
    map.RenderArea(map.PixelToGeo(0, 0, 5), map.PixelToGeo(299, 199, 5), bitmap, 5);
    ASSERT_FALSE(asked.isEmpty());
    // Each entry is level and type, so a single question at the map's own level 2 would make the
    // two numbers differ.
    EXPECT_EQ(asked.count(QStringLiteral("5 1")), asked.size());
    EXPECT_TRUE(stub.Requests.isEmpty());
}

TEST_F(kvMapHostTilesTest, TheGeocodingAnswerComesFromTheHostOnly)
{
    map.RealDraw = false;   // the centre stays where the answer puts it
    map.SetCenter(TGeoDot{});
    map.PrepareTileCache();   // moves to the current location; nothing is asked without the callback
    EXPECT_EQ(map.lat(), 0);

    QStringList urls;
    host->getInetData = [&](const QString& url) {
        urls << url;
        return QStringLiteral("<lat>58.6</lat><lng>49.66</lng>");
    };
    map.GoToCurrentLocation();
    EXPECT_EQ(urls, QStringList{stub.BaseUrl() + QStringLiteral("/geo/getKoord")});
    // The latitude is held with its sign turned over, the longitude as it came.
    EXPECT_NEAR(map.lat(), -58.6, 1e-9);
    EXPECT_NEAR(map.lon(), 49.66, 1e-9);
    EXPECT_TRUE(stub.Requests.isEmpty());
}

}   // namespace

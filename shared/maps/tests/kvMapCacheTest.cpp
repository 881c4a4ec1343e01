/*
 * Runs the map's two outside tile stores, image files in a folder and rows of TILES, against a
 * stub server and a temporary database. A test picks a store with useFolder or useDatabase,
 * fetches tile 12/2613/1220 and compares what was stored with what the stub was asked for. A
 * second TestMap in the same test shows what came from the store, since tiles held in memory go
 * with the map that loaded them. The database is shared by the whole suite, so TearDown empties
 * TILES.
 */
#include "MapTestSupport.h"

#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/net/testing/HttpStub.h"
#include "platform/text/DateTime.h"
#include "shared/data/IBFunc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QByteArray CheckPath = "/1/1/1.png";   // the tile the connection check asks for at level 1
const QByteArray TilePath = "/12/2613/1220.png";

// A map whose servers are the stub, with the internet found available.
class kvMapCacheTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new TempDatabase; }
    static void TearDownTestSuite() { delete db; }
    void SetUp() override
    {
        stub.Serve(CheckPath, PngBytes());
        cachePath = cacheFolder.path() + QStringLiteral("/cache/");
    }
    void TearDown() override
    {
        // Discards whatever a test left open on the shared connection, so that the commit below
        // carries the delete alone. TILES has to exist at this point, also after the test that
        // drops it.
        db->Transaction().EndTransaction(TTransactionAction::TARollback);
        db->Exec(QStringLiteral("delete from TILES"));
        db->Transaction().Commit();
    }
    void connect(TestMap& map)
    {
        // The street address ends in a slash and the aerial one in the first letter of the file
        // name, because the rest of the tile path is put right behind them.
        map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"), QString(), QString()};
        map.RunConnectionCheck();
        ASSERT_TRUE(map.InternetAvailable());
    }
    void useFolder(TestMap& map)
    {
        map.CachePlace = cpFilePath;
        map.SetCachePath(cachePath);
    }
    void useDatabase(TestMap& map)
    {
        // The order counts: PrepareTileCache works on the database set here, and setting another
        // one leaves the map unprepared again.
        map.SetDataBase(&db->Database());
        map.PrepareTileCache();
    }
    int requestsFor(const QByteArray& path) const
    {
        return static_cast<int>(std::count_if(stub.Requests.begin(), stub.Requests.end(),
                                              [&](const THttpStub::Request& r) { return r.path == path; }));
    }
    // Days may have a fraction: 29.9 is 29 days, 21 hours and 36 minutes. ReadWrite opens the file
    // without cutting it, and setFileTime needs it open.
    static void age(const QString& fileName, double days)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(DateTimeToQt(Now() - days), QFileDevice::FileModificationTime));
    }
    // Rows of TILES as "TYP-ZOOM-X-Y days-old bytes", read through a second attachment.
    static QStringList committedRows()
    {
        // Another attachment sees a row once it is committed, so a write still waiting in the
        // map's own transaction would be missing here. With UPD as a date the difference is in
        // whole days, 0 for today.
        const auto other = db->Connect();
        TIBSQL sql(&other->Database);
        sql.SetSQL(QStringLiteral("select TYP, ZOOM, X, Y, current_date - UPD, IMG from TILES order by TYP, ZOOM, X, Y"));
        sql.ExecQuery();
        QStringList rows;
        for (; !sql.Eof(); sql.Next())
            rows << QStringLiteral("%1-%2-%3-%4 %5 %6")
                        .arg(sql.Fields(0).AsInteger()).arg(sql.Fields(1).AsInteger())
                        .arg(sql.Fields(2).AsInteger()).arg(sql.Fields(3).AsInteger())
                        .arg(sql.Fields(4).AsString()).arg(sql.Fields(5).AsBlob().size());
        return rows;
    }

    static TempDatabase* db;
    TestProfile profile;
    THttpStub stub;
    QTemporaryDir cacheFolder;
    QString cachePath;
};

TempDatabase* kvMapCacheTest::db = nullptr;

TEST_F(kvMapCacheTest, FolderCacheStoresDownloadsByLevelColumnAndRow)
{
    stub.Serve(TilePath, PngBytes(Qt::red));
    {
        TestMap map;
        useFolder(map);
        connect(map);
        const TTileImage tile = map.FetchTile(mpMap, 12, 2613, 1220);
        EXPECT_EQ(tile.Format, tfPng);
        EXPECT_EQ(tile.Image.pixelColor(5, 5), QColor(Qt::red));
    }
    const QString fileName = cachePath + QStringLiteral("12/2613/1220.png");
    ASSERT_TRUE(QFileInfo(fileName).isFile());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), PngBytes(Qt::red));

    // Another map finds the file; the folder keeps no provider, so the aerial tile is the same file.
    TestMap map;
    useFolder(map);
    connect(map);
    EXPECT_EQ(map.FetchTile(mpBing, 12, 2613, 1220).Image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(requestsFor(TilePath), 1);
    EXPECT_EQ(stub.Requests.size(), 3);   // two checks and one download
}

TEST_F(kvMapCacheTest, FolderTileIsUsedFor29DaysAndFetchedAgainAt30)
{
    // The server offers a JPEG while the folder holds a PNG, so the format of a fetched tile tells
    // where it came from.
    stub.Serve(TilePath, JpegBytes(Qt::blue));
    const QString column = cachePath + QStringLiteral("12/2613/");
    QDir().mkpath(column);
    QFile old(column + QStringLiteral("1220.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(PngBytes(Qt::red));
    old.close();

    age(column + QStringLiteral("1220.png"), 29.9);
    {
        TestMap map;
        useFolder(map);
        connect(map);
        EXPECT_EQ(map.FetchTile(mpMap, 12, 2613, 1220).Format, tfPng);
        EXPECT_EQ(requestsFor(TilePath), 0);
    }
    age(column + QStringLiteral("1220.png"), 30.01);
    TestMap map;
    useFolder(map);
    connect(map);
    const TTileImage tile = map.FetchTile(mpMap, 12, 2613, 1220);
    EXPECT_EQ(tile.Format, tfJpeg);
    EXPECT_EQ(requestsFor(TilePath), 1);
    EXPECT_TRUE(QFileInfo(column + QStringLiteral("1220.jpg")).isFile());

    // The fresh download wins over the stale file from now on.
    TestMap later;
    // This map has not been connected: without the file it would give the placeholder, which is a
    // PNG. A JPEG therefore proves that the folder answered.
    useFolder(later);
    EXPECT_EQ(later.FetchTile(mpMap, 12, 2613, 1220).Format, tfJpeg);
}

TEST_F(kvMapCacheTest, FolderCacheIsSkippedWhenItsFolderCannotBeMade)
{
    // A plain file in the middle of the path makes creating the folder fail. The map then drops
    // the path, CachePath is empty, and tiles are still downloaded.
    QFile blocker(cacheFolder.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    stub.Serve(TilePath, PngBytes());
    TestMap map;
    map.CachePlace = cpFilePath;
    map.SetCachePath(cacheFolder.path() + QStringLiteral("/file/sub/"));
    EXPECT_EQ(map.CachePath(), QString());
    connect(map);
    EXPECT_EQ(map.FetchTile(mpMap, 12, 2613, 1220).Format, tfPng);

    map.SetCachePath(cacheFolder.path() + QStringLiteral("/new/deeper/"));
    EXPECT_EQ(map.CachePath(), cacheFolder.path() + QStringLiteral("/new/deeper/"));
    EXPECT_TRUE(QFileInfo(map.CachePath()).isDir());
}

TEST_F(kvMapCacheTest, MissingTableIsCreatedWithItsKeyAtTheFirstDraw)
{
    db->Exec(QStringLiteral("DROP TABLE TILES"));
    db->Transaction().Commit();
    {
        TestMap map;
        // TestMap just counts draws until RealDraw is set; a real one is needed here because it
        // prepares the cache and so makes the table.
        map.RealDraw = true;
        map.SetDataBase(&db->Database());
        map.DrawMap();
        EXPECT_TRUE(map.Prepared());
        EXPECT_EQ(IBFuncDatabase, &db->Database());
    }
    EXPECT_EQ(db->FirstValue(QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS "
                                            "where RDB$RELATION_NAME='TILES' and RDB$CONSTRAINT_TYPE='PRIMARY KEY'")),
              QStringLiteral("PK_TILES"));
    // The table as the map makes it prepares every statement the cache runs.
    EXPECT_EQ(db->PrepareErrors({QStringLiteral("Select * from TILES where TYP=:TYP and Zoom=:ZOOM and X=:X and Y=:Y"),
                                 QStringLiteral("update TILES set IMG=:IMG, UPD=:UPD where  TYP=:OLD_TYP and "
                                                "ZOOM=:OLD_ZOOM and X=:OLD_X and Y=:OLD_Y")}),
              QStringList());
}

TEST_F(kvMapCacheTest, DatabaseCacheStoresRowsAndServesThemToTheNextMap)
{
    stub.Serve(TilePath, PngBytes(Qt::red));
    // The aerial name has one digit per level, column bit plus twice the row bit: 2613 is
    // 101000110101 and 1220 is 010011000100, which gives 121022110301.
    stub.Serve("/tiles/a121022110301.jpeg?g=72", JpegBytes(Qt::blue));
    {
        TestMap map;
        useDatabase(map);
        connect(map);
        EXPECT_EQ(map.FetchTile(mpMap, 12, 2613, 1220).Format, tfPng);
        EXPECT_EQ(map.FetchTile(mpBoth, 12, 2613, 1220).Format, tfJpeg);
    }
    // The first number is the TYP of the provider, 0 for mpMap and 2 for mpBoth, so the same tile
    // may have one row per provider.
    EXPECT_EQ(committedRows(), (QStringList{QStringLiteral("0-12-2613-1220 0 %1").arg(PngBytes(Qt::red).size()),
                                            QStringLiteral("2-12-2613-1220 0 %1").arg(JpegBytes(Qt::blue).size())}));

    TestMap map;
    useDatabase(map);
    connect(map);
    const TTileImage tile = map.FetchTile(mpMap, 12, 2613, 1220);
    EXPECT_EQ(tile.Image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(map.FetchTile(mpBoth, 12, 2613, 1220).Format, tfJpeg);
    EXPECT_EQ(requestsFor(TilePath), 1);
    // Aerial rows are kept apart by provider: the plain aerial tile is not in the table yet.
    stub.Serve("/tiles/a121022110301.jpeg?g=72", JpegBytes(Qt::green));
    EXPECT_EQ(map.FetchTile(mpBing, 12, 2613, 1220).Format, tfJpeg);
    EXPECT_EQ(committedRows().size(), 3);
}

TEST_F(kvMapCacheTest, StaleRowIsUpdatedInPlaceAndAFreshOneIsUsed)
{
    const auto other = db->Connect();
    // Writes over a second attachment and commits so that the map can see the row. Update or
    // insert matches on the primary key, so the second call replaces the first one's row instead
    // of adding another.
    const auto insertRow = [&](int daysBack, const QByteArray& image) {
        TIBSQL sql(&other->Database);
        sql.SetSQL(QStringLiteral("update or insert into TILES (TYP, ZOOM, X, Y, IMG, UPD) "
                                  "values (0, 12, 2613, 1220, :IMG, CAST(:UPD AS DATE))"));
        sql.ParamByName(QStringLiteral("IMG")).SetAsBlob(image);
        sql.ParamByName(QStringLiteral("UPD")).SetAsDate(Date() - daysBack);
        sql.ExecQuery();
        other->Transaction.Commit();
    };
    stub.Serve(TilePath, PngBytes(Qt::red));

    // A bitmap is planted and a PNG served, so tfBitmap means the row was used. Age is counted in
    // whole days here: 29 is still good, 30 is not.
    insertRow(29, BitmapBytes(Qt::green));
    {
        TestMap map;
        useDatabase(map);
        connect(map);
        EXPECT_EQ(map.FetchTile(mpMap, 12, 2613, 1220).Format, tfBitmap);
        EXPECT_EQ(requestsFor(TilePath), 0);
    }
    insertRow(30, BitmapBytes(Qt::green));
    TestMap map;
    useDatabase(map);
    connect(map);
    EXPECT_EQ(map.FetchTile(mpMap, 12, 2613, 1220).Format, tfPng);
    EXPECT_EQ(requestsFor(TilePath), 1);
    EXPECT_EQ(committedRows(), QStringList{QStringLiteral("0-12-2613-1220 0 %1").arg(PngBytes(Qt::red).size())});
}

TEST_F(kvMapCacheTest, DownloadInNoKnownFormatDrawsNothingAndIsAskedForAgain)
{
    stub.Serve(TilePath, QByteArray("<html>busy</html>"));
    TestMap map;
    useDatabase(map);
    connect(map);
    EXPECT_TRUE(map.FetchTile(mpMap, 12, 2613, 1220).IsNull());
    EXPECT_EQ(committedRows(), QStringList{QStringLiteral("0-12-2613-1220 0 0")});   // today, empty image

    // The row is dated today, but its empty image does not count as a tile. The same map asks
    // again, so the failed tile is not held in memory either.
    stub.Serve(TilePath, PngBytes());
    EXPECT_EQ(map.FetchTile(mpMap, 12, 2613, 1220).Format, tfPng);
    EXPECT_EQ(requestsFor(TilePath), 2);
    EXPECT_EQ(committedRows(), QStringList{QStringLiteral("0-12-2613-1220 0 %1").arg(PngBytes().size())});

    TestMap folderMap;
    useFolder(folderMap);
    connect(folderMap);
    // The start looks like a PNG but the rest cannot be decoded. In the folder such a download
    // leaves no trace, not even the level's folder.
    stub.Serve(TilePath, QByteArray("\x89PNG but broken"));
    EXPECT_TRUE(folderMap.FetchTile(mpMap, 12, 2613, 1220).IsNull());
    EXPECT_FALSE(QDir(cachePath + QStringLiteral("12")).exists());
}

TEST_F(kvMapCacheTest, DatabaseGetsItsDefaultTransactionBackWhenTheMapGoes)
{
    TIBTransaction* own = db->Database().DefaultTransaction();
    {
        TestMap map;
        useDatabase(map);
        // Preparing makes a transaction of the map the default one; left there after the map is
        // gone, it would dangle in a database that other tests share.
        EXPECT_NE(db->Database().DefaultTransaction(), own);
        map.PrepareTileCache();   // again: the database's own is still remembered
    }
    EXPECT_EQ(db->Database().DefaultTransaction(), own);
    EXPECT_TRUE(db->Database().Connected());
}

TEST_F(kvMapCacheTest, DatabaseDestroyedBeforeTheMapIsForgotten)
{
    TestMap map;
    {
        // This database ends before the map, so the map has to drop its pointer then; reading the
        // cache afterwards reports a miss.
        TempDatabase second;
        map.SetDataBase(&second.Database());
        map.PrepareTileCache();
    }
    EXPECT_EQ(map.DataBase(), nullptr);
    TTileImage tile;
    EXPECT_FALSE(map.ReadTileCache(mpMap, 1, 0, 0, tile));
}

TEST_F(kvMapCacheTest, ChangingTheDatabaseClosesAConnectedOneAfterCommittingItsFirstTransaction)
{
    TempDatabase second;
    TestMap map;
    map.SetDataBase(&second.Database());
    second.Transaction().StartTransaction();
    // Left uncommitted, so the count of 1 after reopening shows that SetDataBase committed the row
    // before closing.
    second.Exec(QStringLiteral("insert into TILES (TYP, ZOOM, X, Y) values (0, 1, 0, 0)"), &second.Database());
    map.SetDataBase(&db->Database());
    EXPECT_FALSE(second.Database().Connected());
    EXPECT_FALSE(map.Prepared());
    second.Database().Open();
    EXPECT_EQ(second.FirstValue(QStringLiteral("select count(*) from TILES")), QStringLiteral("1"));

    map.PrepareTileCache();
    map.SetDataBase(&db->Database());   // the same database again: nothing happens
    EXPECT_TRUE(db->Database().Connected());
    EXPECT_TRUE(map.Prepared());
}

}   // namespace

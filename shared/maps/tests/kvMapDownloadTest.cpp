/*
 * Drives the connection check, tile downloads, the proxy, the location request and the map log
 * against a local HTTP stub. The stub is the tile server after pointAtStub; where the addresses
 * stay at their unreachable start values it can act as the proxy, with its port handed over in the
 * profile's configuration. RunConnectionCheck comes before FetchTile, because its result decides
 * between a download and the placeholder. A real DrawMap runs a pending check itself, then calls
 * OnMapMove and loads the tiles.
 */
#include "MapTestSupport.h"

#include "platform/files/UserConfig.h"
#include "platform/net/HttpClient.h"
#include "platform/net/testing/HttpStub.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QByteArray LevelOneCheckPath = "/1/1/1.png";

// The port is text so that a test can pass one that is no number. ProxyCheck 1 records that the
// proxy window has been offered already, 0 that it has not.
QByteArray confWithProxy(const QString& server, const QString& port, int proxyCheck)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<app-settings><properties>"
                          "<property key=\"proxyServerPreference\">%1</property>"
                          "<property key=\"proxyPortPreference\">%2</property>"
                          "<property key=\"proxyUser\">иван</property>"
                          "<property key=\"proxyPassword\">тайна</property></properties>"
                          "<property><property key=\"ProxyCheck\">%3</property></property></app-settings>\n")
        .arg(server, port)
        .arg(proxyCheck)
        .toUtf8();
}

// The stub as tile server (or, for the proxy tests, an unreachable tile server behind the stub).
class kvMapDownloadTest : public ::testing::Test
{
protected:
    void pointAtStub(TestMap& map) const
    {
        map.Addresses = {stub.BaseUrl() + QLatin1Char('/'), stub.BaseUrl() + QStringLiteral("/tiles/a"),
                         stub.BaseUrl(), QString()};
    }
    int requestsFor(const QByteArray& path) const
    {
        return static_cast<int>(std::count_if(stub.Requests.begin(), stub.Requests.end(),
                                              [&](const THttpStub::Request& r) { return r.path == path; }));
    }

    THttpStub stub;
};

TEST_F(kvMapDownloadTest, TilesAreFetchedOnceAndKeptInMemory)
{
    TestProfile profile;
    stub.Serve(LevelOneCheckPath, PngBytes());
    stub.Serve("/5/3/4.png", PngBytes(Qt::green));
    TestMap map;
    pointAtStub(map);
    map.RunConnectionCheck();
    ASSERT_TRUE(map.InternetAvailable());
    EXPECT_TRUE(map.Messages.isEmpty());
    EXPECT_EQ(stub.Requests.last().userAgent, "Anonimus");

    map.CachePlace = cpFilePath;   // no folder: nothing is cached outside memory
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(map.FetchTile(mpMap, 5, 3, 4).Image.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(requestsFor("/5/3/4.png"), 1);
    EXPECT_EQ(stub.Requests.last().userAgent, "Anonimus");
}

TEST_F(kvMapDownloadTest, WithoutInternetThePlaceholderIsShownAndNotCached)
{
    TestProfile profile;
    QTemporaryDir cache;
    TestMap map;   // unreachable servers
    map.CachePlace = cpFilePath;
    map.SetCachePath(cache.path() + QLatin1Char('/'));
    map.RunConnectionCheck();
    ASSERT_FALSE(map.InternetAvailable());
    const TTileImage tile = map.FetchTile(mpMap, 3, 1, 2);
    EXPECT_EQ(tile.Format, tfPng);
    EXPECT_EQ(tile.Image, MakePlaceholderTile().Image);
    // A stored placeholder would be served in place of the real tile once the internet is back, so
    // the folder has to stay empty.
    EXPECT_TRUE(QDir(cache.path()).isEmpty());
}

TEST_F(kvMapDownloadTest, FailedDownloadAfterASuccessfulCheckReachesTheCaller)
{
    TestProfile profile;
    stub.Serve(LevelOneCheckPath, PngBytes());
    stub.Serve("/7/1/1.png", THttpStub::Answer::Dropped());
    TestMap map;
    pointAtStub(map);
    map.RunConnectionCheck();
    // The check found internet, so failures after it are thrown to the caller and no longer
    // covered by the placeholder.
    EXPECT_THROW(map.FetchTile(mpMap, 7, 1, 1), ENetError);
    EXPECT_THROW(map.FetchTile(mpMap, 7, 2, 2), ENetError);   // 404: the server has no such tile
}

TEST_F(kvMapDownloadTest, CheckTriesDirectThenTheSettingsProxyAndKeepsItForLaterDraws)
{
    TestProfile profile(confWithProxy(QStringLiteral("127.0.0.1"), QString::number(stub.Port()), 0));
    stub.Serve(LevelOneCheckPath, PngBytes());
    stub.Serve("/9/8/7.png", PngBytes(Qt::green));
    QTemporaryDir folder;
    const QString saved = QDir::currentPath();
    // Map.log is opened relative to the current folder. The old folder is restored before the
    // assertions, so a failure cannot leave later tests in a removed one.
    QDir::setCurrent(folder.path());
    TestMap map;   // the tile server cannot be reached directly, only through the stub as proxy
    map.LogSave = true;
    const QString tileServer = map.Addresses.StreetTiles;
    map.RunConnectionCheck();
    QDir::setCurrent(saved);

    EXPECT_TRUE(map.InternetAvailable());
    ASSERT_EQ(map.Messages.size(), 1);
    EXPECT_TRUE(map.Messages[0].startsWith(QStringLiteral("Проверка подключения: ")));
    EXPECT_EQ(map.ProxyWindowOffers, 0);
    // The direct try does not reach the stub; the one request seen is the second try. A proxy is
    // asked for the whole address, hence the target is compared with the server's address in
    // front.
    ASSERT_EQ(stub.Requests.size(), 1);
    EXPECT_EQ(QString::fromLatin1(stub.Requests[0].target), tileServer + QStringLiteral("1/1/1.png"));

    QFile log(folder.path() + QStringLiteral("/Map.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = FromWin1251(log.readAll());
    QStringList messages;
    // Takes all that follows the first pair of blanks, which ends the time. In a message indented
    // by two blanks the next pair is kept, so the proxy lines still start with their indent.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        messages << line.section(QStringLiteral("  "), 1);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("CheckConnect"), QStringLiteral("Not Connect - Check Proxy"),
                                     QStringLiteral("  ProxyServer - 127.0.0.1"),
                                     QStringLiteral("  ProxyPort - %1").arg(stub.Port()),
                                     QStringLiteral("  ProxyUserName - иван")}));
    EXPECT_FALSE(text.contains(QStringLiteral("тайна")));

    // A later draw's client goes through the proxy as well.
    map.LogSave = false;
    map.RealDraw = true;
    stub.ServeAll({200, PngBytes(), "image/png"});   // the tiles of the draw
    // The check is no longer pending, so this draw has to use the proxy the check settled on.
    map.DrawMap();
    EXPECT_EQ(map.FetchTile(mpMap, 9, 8, 7).Format, tfPng);
    EXPECT_EQ(QString::fromLatin1(stub.Requests.last().target), tileServer + QStringLiteral("9/8/7.png"));
}

TEST_F(kvMapDownloadTest, ProxyWindowIsOfferedOncePerUserAndItsSettingsAreTriedAtOnce)
{
    TestProfile profile(confWithProxy(UnreachableAddress().mid(7).section(QLatin1Char(':'), 0, 0),
                                      UnreachableAddress().section(QLatin1Char(':'), 2), 0));
    stub.Serve(LevelOneCheckPath, PngBytes());
    {
        TestMap map;
        map.RunConnectionCheck();
        EXPECT_FALSE(map.InternetAvailable());
        // A failed check makes three tries, directly, through the settings' proxy and once more
        // after the window's turn, with one message for each failure.
        EXPECT_EQ(map.Messages.size(), 3);
        EXPECT_EQ(map.ProxyWindowOffers, 1);
        EXPECT_EQ(ReadConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 0), 1);

        map.SetMapProvider(mpBing);   // a new check, without the window
        map.RunConnectionCheck();
        EXPECT_EQ(map.ProxyWindowOffers, 1);
        EXPECT_EQ(map.Messages.size(), 6);
    }
    WriteConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 0);
    TestMap map;
    map.ProxyWindowAnswer = true;
    // Stands for the user filling in the window. The third try must read the settings afresh,
    // since the second failed with the old ones: two messages, then success.
    map.OnProxyWindow = [&] {
        WriteConfString(QStringLiteral("properties"), QStringLiteral("proxyServerPreference"), QStringLiteral("127.0.0.1"));
        WriteConfString(QStringLiteral("properties"), QStringLiteral("proxyPortPreference"), QString::number(stub.Port()));
    };
    map.RunConnectionCheck();
    EXPECT_TRUE(map.InternetAvailable());
    EXPECT_EQ(map.Messages.size(), 2);
    EXPECT_EQ(map.ProxyWindowOffers, 1);
    EXPECT_EQ(ReadConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 0), 1);
}

TEST_F(kvMapDownloadTest, CheckAtLevelZeroFailsForTheTileThatDoesNotExist)
{
    TestProfile profile;
    stub.Serve("/0/0/0.png", PngBytes());
    TestMap map;
    pointAtStub(map);
    map.SetZoom(0);
    map.RunConnectionCheck();
    EXPECT_FALSE(map.InternetAvailable());
    // Level 0 has the single tile (0, 0), but the check asks for column 1, row 1 at this level
    // too; the three tries all get 404.
    EXPECT_EQ(requestsFor("/0/1/1.png"), 3);
}

TEST_F(kvMapDownloadTest, ProxyPortThatIsNoNumberStopsTheCheckAndTheDraw)
{
    // The port is converted when the proxy is tried, after the direct try has failed. The error
    // passes through DrawMap before OnMapMove is called.
    TestProfile profile(confWithProxy(QStringLiteral("127.0.0.1"), QStringLiteral("80a"), 1));
    TestMap map;
    map.RealDraw = true;
    int moves = 0;
    map.OnMapMove = [&] { ++moves; };
    EXPECT_THROW(map.DrawMap(), EConvertError);
    EXPECT_EQ(moves, 0);
    // The drawing mark is cleared: the next draw runs (the check is no longer pending, the internet
    // still taken as available) and ends in its first download.
    EXPECT_THROW(map.DrawMap(), ENetError);
    EXPECT_EQ(moves, 1);
}

TEST_F(kvMapDownloadTest, DrawPreparesOnceChecksWhenPendingAndIgnoresDrawsInsideItself)
{
    TestProfile profile;
    stub.Serve(LevelOneCheckPath, PngBytes());
    // At level 1 the tile (1, 1) has the aerial name 3: column bit 1 plus twice row bit 1.
    stub.Serve("/tiles/a3.jpeg?g=72", JpegBytes());
    stub.ServeAll({200, PngBytes(), "image/png"});   // the tiles of the draws
    TestMap map;
    pointAtStub(map);
    map.RealDraw = true;
    int moves = 0;
    map.OnMapMove = [&] {
        ++moves;
        map.DrawMap();   // ignored: the draw is still running
    };
    map.DrawMap();
    EXPECT_TRUE(map.Prepared());
    EXPECT_EQ(moves, 1);
    const int checks = requestsFor(LevelOneCheckPath);
    EXPECT_EQ(checks, 2);   // the check's, then the draw's tile (1, 1)
    map.DrawMap();
    EXPECT_EQ(requestsFor(LevelOneCheckPath), checks);
    EXPECT_EQ(requestsFor("/geo/getKoord"), 1);   // the location is asked for once, when preparing
    map.SetMapProvider(mpBing);
    EXPECT_EQ(requestsFor("/tiles/a3.jpeg?g=72"), 2);   // the check's and the tile's
    // Two calls of DrawMap and the draw SetMapProvider makes itself; the calls from inside
    // OnMapMove add none.
    EXPECT_EQ(moves, 3);
}

TEST_F(kvMapDownloadTest, GeocodingAnswerMovesTheMap)
{
    TFormatSettingsScope scope;
    struct Case { const char* answer; char separator; double lat, lon; };
    // The answer's latitude is positive in the north and changes sign when held: 58.6 becomes
    // -58.6, -33.9 becomes 33.9. Point and comma are both read whatever DecimalSeparator says. A
    // missing tag takes the starting point's value for that part, but an opened tag without its
    // end gives an empty part and leaves the map at (10, 20).
    const Case cases[] = {
        {"<r><lat>58.6</lat><lng>49.66</lng></r>", ',', -58.6, 49.66},
        {"<r><lat>58,6</lat><lng>49,66</lng></r>", '.', -58.6, 49.66},
        {"no tags", ',', -55.755787, 37.617634},   // the starting point
        {"<r><lat>-33.9</lat></r>", '.', 33.9, 37.617634},
        {"<r><lat>58.6<lng>49.66</lng></r>", ',', 10, 20},   // no closing tag: empty, no move
        {"", ',', -55.755787, 37.617634},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FormatSettings().DecimalSeparator = QLatin1Char(c.separator);
        stub.Serve("/geo/getKoord", {200, QByteArray(c.answer), "text/xml"});
        TestMap map;
        pointAtStub(map);
        map.SetLat(10);
        map.SetLon(20);
        map.GoToCurrentLocation();
        EXPECT_DOUBLE_EQ(map.lat(), c.lat);
        EXPECT_DOUBLE_EQ(map.lon(), c.lon);
    }
    stub.Serve("/geo/getKoord", {200, QByteArray("<r><lat>север</lat><lng>49.66</lng></r>"), "text/xml"});
    TestMap map;
    pointAtStub(map);
    map.SetLat(10);
    EXPECT_THROW(map.GoToCurrentLocation(), EConvertError);   // no number: the conversion error
    EXPECT_EQ(map.lat(), 10);
    stub.Serve("/geo/getKoord", {500, "", "text/plain"});
    map.GoToCurrentLocation();   // a failed request is ignored
    EXPECT_EQ(map.lat(), 10);
}

TEST_F(kvMapDownloadTest, LogLinesCarryDateWithDashesTimeAndMessage)
{
    QTemporaryDir folder;
    const QString saved = QDir::currentPath();
    QDir::setCurrent(folder.path());
    TestMap map;
    // LogSave is still off. The pattern starts at the beginning of the file, so this line would
    // break the match; the third message brings its own blank, which makes three before it.
    map.WriteMapLog(QStringLiteral("not written"));
    map.LogSave = true;
    map.WriteMapLog(QStringLiteral("Start Draw"));
    map.WriteMapLog(QStringLiteral(" No internet connect"));
    QDir::setCurrent(saved);
    QFile log(folder.path() + QStringLiteral("/Map.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    const QRegularExpression pattern(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d{1,2}:\\d\\d:\\d\\d  Start Draw\\n"
                                                    "\\d\\d-\\d\\d-\\d{4} \\d{1,2}:\\d\\d:\\d\\d   No internet connect\\n$"));
    EXPECT_TRUE(pattern.match(text).hasMatch()) << text.toStdString();
}

}   // namespace

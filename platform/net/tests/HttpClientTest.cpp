#include "platform/net/HttpClient.h"
#include "platform/net/testing/HttpStub.h"

#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString errorOf(THttpClient& client, const QString& url)
{
    try {
        client.Get(url);
    } catch (const ENetError& e) {
        return e.Message;
    }
    return QStringLiteral("<no error>");
}

// A loopback port nobody listens on.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

TEST(HttpClientTest, GetAnswersTheBodyAndSendsTheUserAgent)
{
    THttpStub stub;
    stub.Serve("/12/2613/1220.png", QByteArray("\x89PNG-bytes", 10));
    THttpClient client;
    client.UserAgent = QStringLiteral("Anonimus");
    EXPECT_EQ(client.Get(stub.BaseUrl() + "/12/2613/1220.png"), QByteArray("\x89PNG-bytes", 10));
    ASSERT_EQ(stub.Requests.size(), 1);
    EXPECT_EQ(stub.Requests[0].target, "/12/2613/1220.png");
    EXPECT_EQ(stub.Requests[0].userAgent, "Anonimus");
}

TEST(HttpClientTest, GetTextDecodesByTheAnswersCharset)
{
    THttpStub stub;
    stub.Serve("/cp1251", {200, QByteArray("\xEC\xE8\xF0"), "text/plain; charset=windows-1251"});
    stub.Serve("/plain", {200, QStringLiteral("<lat>58,6</lat> мир").toUtf8(), "text/xml"});
    THttpClient client;
    EXPECT_EQ(client.GetText(stub.BaseUrl() + "/cp1251"), QStringLiteral("мир"));
    EXPECT_EQ(client.GetText(stub.BaseUrl() + "/plain"), QStringLiteral("<lat>58,6</lat> мир"));
}

TEST(HttpClientTest, FailuresRaiseWithTheirCause)
{
    THttpStub stub;
    stub.Serve("/dropped", THttpStub::Answer::Dropped());
    stub.Serve("/broken", {500, "oops", "text/plain"});
    THttpClient client;
    EXPECT_EQ(errorOf(client, stub.BaseUrl() + "/missing"), QStringLiteral("HTTP 404 Not Found"));
    EXPECT_EQ(errorOf(client, stub.BaseUrl() + "/broken"), QStringLiteral("HTTP 500 Internal Server Error"));
    for (const QString& url : {stub.BaseUrl() + "/dropped",
                               QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort())}) {
        SCOPED_TRACE(url.toStdString());
        const QString message = errorOf(client, url);
        EXPECT_NE(message, QStringLiteral("<no error>"));
        EXPECT_FALSE(message.isEmpty());
    }
}

TEST(HttpClientTest, OnlyHttpAddressesAreRequested)
{
    THttpStub stub;
    THttpClient client;
    for (const QString& url : {QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://127.0.0.1/x"),
                               QStringLiteral("qrc:/x"), QStringLiteral("/12/1/1.png"), QString()}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(errorOf(client, url), QStringLiteral("Недопустимый адрес: ") + url);
    }
    EXPECT_TRUE(stub.Requests.isEmpty());
}

TEST(HttpClientTest, SilentServerTimesOutWhileTheThreadKeepsRunningItsEvents)
{
    THttpStub stub;
    stub.ServeAll(THttpStub::Answer::Silent());
    THttpClient client;
    client.ReadTimeout = 200;
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    const QString url = stub.BaseUrl() + "/never";
    EXPECT_EQ(errorOf(client, url), QStringLiteral("Нет ответа от ") + url);
    EXPECT_TRUE(timerRan);
}

TEST(HttpClientTest, ProxyCarriesTheRequestWithItsCredentials)
{
    THttpStub proxy;
    proxy.Serve("/tiles/a213.jpeg?g=72", QByteArray("\xFF\xD8jpeg"));
    proxy.RequireProxyAuthorization("Basic " + QByteArray("user:secret").toBase64());
    THttpClient client;
    client.ProxyServer = QStringLiteral("127.0.0.1");
    client.ProxyPort = proxy.Port();
    client.ProxyUserName = QStringLiteral("user");
    client.ProxyPassword = QStringLiteral("secret");
    EXPECT_EQ(client.Get(QStringLiteral("http://tiles.example.invalid/tiles/a213.jpeg?g=72")),
              QByteArray("\xFF\xD8jpeg"));
    ASSERT_FALSE(proxy.Requests.isEmpty());
    EXPECT_EQ(proxy.Requests.last().target, "http://tiles.example.invalid/tiles/a213.jpeg?g=72");
}

}   // namespace

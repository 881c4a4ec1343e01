// TkvMapCore: tiles from memory, cache or download; the connection check with its proxy steps;
// the move to the user's location; the map log.

#include "shared/maps/kvMapCore.h"

#include "shared/maps/ProxySettings.h"

#include "platform/files/UserConfig.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Convert.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"

#include <QFile>
#include <QScopeGuard>

namespace {

const QString UserAgent = QStringLiteral("Anonimus");

// What follows Open up to the next Close; empty when Close does not follow.
QString textBetween(const QString& text, const QString& open, const QString& close)
{
    // Open has to occur in the text. Without it indexOf gives -1 and the search would start at
    // open.size() - 1, so GoToCurrentLocation tests with contains before each call.
    const qsizetype start = text.indexOf(open) + open.size();
    const qsizetype end = text.indexOf(close, start);
    return end < 0 ? QString() : text.mid(start, end - start);
}

// The number in the decimal separator of the format settings, whichever of "." and "," it came in.
// A text that is no number raises EConvertError.
double readCoordinate(QString text)
{
    // StrToFloat expects the separator of the format settings, while the text may carry the other
    // one. With a comma set, "55.755787" becomes "55,755787" before it is converted.
    const QChar separator = FormatSettings().DecimalSeparator;
    if (separator == QLatin1Char('.'))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    else if (separator == QLatin1Char(','))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return StrToFloat(text);
}

}   // namespace

// ---- tiles ----

QString TkvMapCore::GetTileUrl(TMapProvider provider, int zoom, int x, int y) const
{
    return TileUrl(Addresses, provider, zoom, x, y);
}

// A draw's or a rendering's client; it goes through the proxy when the last connection check
// reached the server only that way.
THttpClient& TkvMapCore::clientIn(std::unique_ptr<THttpClient>& client)
{
    // The client is made on first use and viaProxy_ is read only at that moment. A later change of
    // the flag does not reach a client that already exists; it has to be reset or given the proxy
    // settings directly.
    if (!client) {
        client = std::make_unique<THttpClient>();
        client->UserAgent = UserAgent;
        if (viaProxy_)
            ApplyProxySettings(*client);
    }
    return *client;
}

TTileImage TkvMapCore::FetchTile(TMapProvider provider, int zoom, int x, int y)
{
    return fetchTile(provider, zoom, x, y, client_);
}

TTileImage TkvMapCore::fetchTile(TMapProvider provider, int zoom, int x, int y,
                                 std::unique_ptr<THttpClient>& client)
{
    // The lookup goes from memory to the tile cache and then to the source. A hit in memory
    // returns at once and touches neither the disk nor a client.
    const QString key = TileKey(provider, zoom, x, y);
    if (const auto known = tiles_.constFind(key); known != tiles_.cend())
        return *known;
    TTileImage tile;
    if (!ReadTileCache(provider, zoom, x, y, tile)) {
        // MissingTile is handed no client, and DownloadTile takes its own from fetchClient_. The
        // pointer therefore names the caller's client for the length of this call, and the guard
        // points it back to the draw's client even when the source throws.
        fetchClient_ = &client;
        const auto backToDrawClient = qScopeGuard([this] { fetchClient_ = &client_; });
        tile = source_->MissingTile(*this, provider, zoom, x, y);
    }
    // A null tile is remembered only for a source that asks for it; otherwise the next request for
    // the same key goes through the cache and the source again.
    if (!tile.IsNull() || source_->RemembersEmptyTiles())
        tiles_.insert(key, tile);
    return tile;
}

TTileImage TkvMapCore::DownloadTile(TMapProvider provider, int zoom, int x, int y)
{
    // The placeholder is returned ahead of WriteTileCache, so this method does not store it as if
    // it were the real tile.
    if (!internetAvailable_)
        return MakePlaceholderTile();
    const QByteArray data = clientIn(*fetchClient_).Get(GetTileUrl(provider, zoom, x, y));
    // Decoding comes before storing because the cache entry needs the format found here. The bytes
    // are written as received, not encoded again, and a failed Get leaves before anything is
    // written.
    const TTileImage tile = LoadTileImage(data);
    WriteTileCache(provider, zoom, x, y, tile.Format, data);
    return tile;
}

// ---- the connection check ----

bool TkvMapCore::CheckConnection()
{
    return checkConnectionWith(drawClient(), QStringLiteral("Проверка подключения: "));
}

bool TkvMapCore::checkConnectionWith(THttpClient& client, const QString& failurePrefix)
{
    try {
        // The content of the answer is dropped: getting one at all is the test, and an Exception
        // is the failure. The message is shown here, so callers see just true or false.
        client.GetText(GetTileUrl(provider_, zoom_, 1, 1));
        return true;
    } catch (const Exception& error) {
        ShowConnectionError(failurePrefix + error.Message);
        return false;
    }
}

void TkvMapCore::RunConnectionCheck()
{
    WriteMapLog(QStringLiteral("CheckConnect"));
    // Cleared before the first attempt, so a failed check is not repeated by the next draw.
    checkPending_ = false;
    internetAvailable_ = true;
    viaProxy_ = false;
    // The old client may carry proxy settings. It is dropped after viaProxy_ is cleared, so that
    // the first attempt is made without a proxy.
    client_.reset();
    if (CheckConnection())
        return;

    WriteMapLog(QStringLiteral("Not Connect - Check Proxy"));
    THttpClient& client = drawClient();
    // This client already exists, so it gets the settings directly. The flag set next is for
    // clients that clientIn makes later, since each draw ends by dropping its own.
    ApplyProxySettings(client);
    viaProxy_ = true;
    WriteMapLog(QStringLiteral("  ProxyServer - ") + client.ProxyServer);
    WriteMapLog(QStringLiteral("  ProxyPort - ") + QString::number(client.ProxyPort));
    WriteMapLog(QStringLiteral("  ProxyUserName - ") + client.ProxyUserName);
    if (CheckConnection())
        return;

    WriteMapLog(QStringLiteral("  Check Proxy - no connect"));
    // The window is offered while ProxyCheck is 0. The 1 is written whether or not the user
    // accepted, so later checks go without the window as long as that value stays.
    if (ReadConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 0) == 0) {
        WriteMapLog(QStringLiteral(" Get proxy Setting "));
        if (ShowProxySettings())
            ApplyProxySettings(client);
        WriteConfInteger(QStringLiteral("property"), QStringLiteral("ProxyCheck"), 1);
    }
    // The last attempt runs even when no new settings were taken. Its failure makes DownloadTile
    // answer with placeholders until another check sets internetAvailable_ again.
    if (!CheckConnection()) {
        internetAvailable_ = false;
        viaProxy_ = false;
    }
}

// ---- the current location ----

// An answer that cannot be had, or whose coordinates are no numbers, leaves the map where it is.
void TkvMapCore::GoToCurrentLocation()
{
    // These stand in when the answer is empty or lacks a tag, separately for each coordinate. A
    // tag that is opened but not closed gives an empty text instead, and the method returns below.
    QString latText = QStringLiteral("55.755787");
    QString lonText = QStringLiteral("37.617634");
    const std::optional<QString> reply = source_->InetData(Addresses.Geocoder + QStringLiteral("/geo/getKoord"));
    if (!reply)
        return;
    const QString& answer = *reply;
    if (!answer.isEmpty()) {
        if (answer.contains(QLatin1String("<lat>")))
            latText = textBetween(answer, QStringLiteral("<lat>"), QStringLiteral("</lat>"));
        if (answer.contains(QLatin1String("<lng>")))
            lonText = textBetween(answer, QStringLiteral("<lng>"), QStringLiteral("</lng>"));
    }
    if (latText.isEmpty() || lonText.isEmpty())
        return;
    TGeoDot location;
    // Latitude is held with north negative, so "55.755787" becomes -55.755787. Both conversions
    // come before SetCenter, so one that raises leaves the centre unchanged.
    location.Lat = -readCoordinate(latText);
    location.Lon = readCoordinate(lonText);
    SetCenter(location);
    if (prepared_) {
        UpdateCenterPixel();
        DrawMap();
    }
}

// ---- the log ----

void TkvMapCore::WriteMapLog(const QString& message)
{
    if (!LogSave)
        return;
    QFile file(QStringLiteral("Map.log"));
    // A log that cannot be opened loses the line without a message; map work goes on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Date and time are formatted from one reading of the clock, so a line written at midnight
    // cannot pair the old date with the new time.
    const TDateTime now = Now();
    file.write(ToWin1251(FormatDateTime(QStringLiteral("ddddd"), now, logSettings_) + QLatin1Char(' ') +
                         FormatDateTime(QStringLiteral("tt"), now, logSettings_) + QStringLiteral("  ") +
                         message + QLatin1Char('\n')));
}

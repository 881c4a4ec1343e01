/*
 * Supplies missing tiles and geocoding answers in two ways: through the map's own download and a
 * short-lived HTTP client, or through the callbacks of a host. Both call back into the map that
 * asks.
 */
#include "shared/maps/TileSource.h"

#include "shared/maps/kvMapCore.h"

#include "platform/net/HttpClient.h"

TTileImage TWebTileSource::MissingTile(TkvMapCore& map, TMapProvider provider, int zoom, int x, int y)
{
    return map.DownloadTile(provider, zoom, x, y);
}

std::optional<QString> TWebTileSource::InetData(const QString& url)
{
    try {
        // Only network errors become "no value"; other exceptions reach the caller.
        THttpClient client;
        return client.GetText(url);
    } catch (const ENetError&) {
        return std::nullopt;
    }
}

TTileImage THostTileSource::MissingTile(TkvMapCore& map, TMapProvider provider, int zoom, int x, int y)
{
    TTileImage tile;
    if (!GetTileUrlCallback)
        return tile;
    // The callback reports success only, so the image comes from a second cache read; if that
    // finds nothing usable, the tile stays null.
    if (GetTileUrlCallback(provider, zoom, x, y, map.GetTileUrl(provider, zoom, x, y)))
        map.ReadTileCache(provider, zoom, x, y, tile);
    else
        tile = MakePlaceholderTile();
    return tile;
}

std::optional<QString> THostTileSource::InetData(const QString& url)
{
    if (!getInetData)
        return std::nullopt;
    return getInetData(url);
}

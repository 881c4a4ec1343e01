#pragma once
// Where the map's tiles come from when its cache lacks them. The map of the suite's older modules
// downloads them itself (TWebTileSource); the map inside the newer modules never opens a connection
// and asks its host, which fetches a tile into the cache and answers whether it could
// (THostTileSource).

#include "shared/maps/MapProviders.h"
#include "shared/maps/TileImage.h"

#include <QString>
#include <functional>
#include <optional>

class TkvMapCore;

// The host's callbacks: the provider number, the level, the tile's column and row, and the tile's
// address; true when the host has stored the tile in the cache the map reads.
using TGetTileUrlFunction = std::function<bool(int t, int z, int x, int y, const QString& url)>;
using TGetTileFunction = std::function<bool(int t, int z, int x, int y)>;
// The content at the address as text; empty when it cannot be had.
using TGetInetDataFunction = std::function<QString(const QString& url)>;

class TTileSource
{
public:
    virtual ~TTileSource() = default;
    // Whether draws and area renderings first check that the tile server can be reached.
    virtual bool ChecksConnection() const = 0;
    // Whether the cache may have been filled meanwhile by someone else, so that a read must see
    // rows committed since the last one.
    virtual bool CacheFilledOutside() const = 0;
    // A tile the cache lacks; a null tile when none can be had.
    virtual TTileImage MissingTile(TkvMapCore& map, TMapProvider provider, int zoom, int x, int y) = 0;
    // Whether a tile that stayed null is remembered, so that it is not asked for again.
    virtual bool RemembersEmptyTiles() const = 0;
    // The geocoding service's answer at the address; no value when the service cannot be asked.
    virtual std::optional<QString> InetData(const QString& url) = 0;
};

// Downloads over the map's own HTTP client after the connection check; the map writes what comes
// into its cache; tiles are the placeholder while no connection is available.
class TWebTileSource : public TTileSource
{
public:
    bool ChecksConnection() const override { return true; }
    bool CacheFilledOutside() const override { return false; }
    TTileImage MissingTile(TkvMapCore& map, TMapProvider provider, int zoom, int x, int y) override;
    bool RemembersEmptyTiles() const override { return false; }
    std::optional<QString> InetData(const QString& url) override;
};

// Asks the host for every tile the cache lacks and reads the cache again when it answers true;
// the placeholder when it answers false. Without callbacks missing tiles stay empty.
class THostTileSource : public TTileSource
{
public:
    TGetTileUrlFunction GetTileUrlCallback;
    TGetTileFunction GetTileCallback;   // kept for the host; the map never calls it
    TGetInetDataFunction getInetData;

    bool ChecksConnection() const override { return false; }
    bool CacheFilledOutside() const override { return true; }
    TTileImage MissingTile(TkvMapCore& map, TMapProvider provider, int zoom, int x, int y) override;
    bool RemembersEmptyTiles() const override { return true; }
    std::optional<QString> InetData(const QString& url) override;
};

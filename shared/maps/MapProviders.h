#pragma once
// The tile sources of the map: the providers, the settings that address their servers, the keys
// and the URLs of single tiles.

#include <QString>

// Provider numbers are stored with cached tiles: 0 street map, 1 aerial imagery, 2 the aerial
// layer of the overlay (the aerial imagery with the street map laid over it). The maps that take
// their tiles from the host call the aerial imagery mpPhoto and have no overlay.
enum TMapProvider { mpMap, mpBing, mpBoth, mpPhoto = mpBing };

struct TMapProviderInfo
{
    QString Name;   // display name; the map itself shows none
    int MaxZoom;
};
const TMapProviderInfo& MapProviderInfo(TMapProvider provider);

// The servers the map talks to, from the section [MAP] of the module's settings file:
//   STREETTILES   root of the street map tile server, ending in "/"
//   AERIALTILES   aerial imagery tile server with its path ".../tiles/a"
//   GEOCODER      base address of the geocoding service ("/geo/getKoord" is appended)
//   ATTRIBUTION   the page a click on the map's attribution text opens
struct TMapAddresses
{
    QString StreetTiles;
    QString AerialTiles;
    QString Geocoder;
    QString Attribution;
};
TMapAddresses ReadMapAddresses();

// One digit "0" to "3" per level, from the highest bit down: 2 * (bit of y) + (bit of x).
QString TileQuadKey(int zoom, int x, int y);
// "provider-zoom-x-y", the key of a tile in the map's memory.
QString TileKey(TMapProvider provider, int zoom, int x, int y);
// Aerial providers: the aerial address, the quadkey and ".jpeg?g=72"; the street map: its root,
// then "zoom/x/y.png".
QString TileUrl(const TMapAddresses& addresses, TMapProvider provider, int zoom, int x, int y);

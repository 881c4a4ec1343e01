/*
 * Turns a provider, a zoom level and tile coordinates into a memory key or a download address.
 * ReadMapAddresses supplies the server roots from the settings or from defaults, and TileUrl
 * completes them with the path form the provider needs.
 */
#include "shared/maps/MapProviders.h"

#include "platform/files/IniFile.h"
#include "shared/data/ModuleSettings.h"

const TMapProviderInfo& MapProviderInfo(TMapProvider provider)
{
    static const TMapProviderInfo infos[] = {
        {QStringLiteral("Карта"), 18},
        {QStringLiteral("Космоснимки"), 17},
        {QStringLiteral("Наложение"), 17},
    };
    // The provider is the index, so the table must keep the enum's order; mpPhoto shares the entry
    // of mpBing.
    return infos[provider];
}

TMapAddresses ReadMapAddresses()
{
    const TIniFile ini(GetIniFileName());
    const QString section = QStringLiteral("MAP");
    // The values fill TMapAddresses by position; the geocoder alone defaults to empty.
    return {
        ini.ReadString(section, QStringLiteral("STREETTILES"),
                       QStringLiteral("https://tile.openstreetmap.org/")),
        ini.ReadString(section, QStringLiteral("AERIALTILES"),
                       QStringLiteral("http://ecn.t0.tiles.virtualearth.net/tiles/a")),
        ini.ReadString(section, QStringLiteral("GEOCODER"), QString()),
        ini.ReadString(section, QStringLiteral("ATTRIBUTION"),
                       QStringLiteral("https://www.openstreetmap.org/copyright")),
    };
}

QString TileQuadKey(int zoom, int x, int y)
{
    QString key;
    // Zoom 2, x = 1, y = 2 gives "21"; zoom 0 gives an empty key.
    for (int bit = zoom - 1; bit >= 0; --bit)
        key += QLatin1Char(static_cast<char>('0' + 2 * ((y >> bit) & 1) + ((x >> bit) & 1)));
    return key;
}

QString TileKey(TMapProvider provider, int zoom, int x, int y)
{
    return QStringLiteral("%1-%2-%3-%4").arg(static_cast<int>(provider)).arg(zoom).arg(x).arg(y);
}

QString TileUrl(const TMapAddresses& addresses, TMapProvider provider, int zoom, int x, int y)
{
    if (provider == mpMap)
        return addresses.StreetTiles + QStringLiteral("%1/%2/%3.png").arg(zoom).arg(x).arg(y);
    return addresses.AerialTiles + TileQuadKey(zoom, x, y) + QStringLiteral(".jpeg?g=72");
}

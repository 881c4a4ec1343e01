/*
 * Converts points to world pixels and back, splits pixels into tiles, and turns decimal degrees
 * into parts and text. Both projection directions scale by the same world size and flip the
 * latitude's sign on the way, so they must be changed together.
 */
#include "shared/maps/GeoMath.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double PixelLimit = 1 << 30;

int truncPixel(double value)
{
    // NaN passes through clamp unchanged, and casting it to int is undefined, so it is caught
    // first.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(value, -PixelLimit, PixelLimit)));
}

double frac(double value)
{
    return value - std::trunc(value);
}

QString twoDigits(const QString& number, double value)
{
    return value < 10 ? QLatin1Char('0') + number : number;
}

QString degreesText(double value, const QString& negativeWord, const QString& otherWord)
{
    // DegreeParts drops the sign, so the hemisphere word is chosen from the value itself.
    const TDegreeParts parts = DegreeParts(value);
    return QString::number(parts.Degrees) + QStringLiteral("° ") +
           twoDigits(QString::number(parts.Minutes), parts.Minutes) + QStringLiteral("` ") +
           twoDigits(FloatToStrF(parts.Seconds, TFloatFormat::ffGeneral, 8, 0), parts.Seconds) +
           QStringLiteral("`` ") + (value < 0 ? negativeWord : otherWord);
}

}   // namespace

int WorldSize(int zoom)
{
    return static_cast<int>(std::trunc(std::pow(2.0, zoom))) * TileSize;
}

QPoint GeoToWorldPixel(double lat, double lon, int zoom)
{
    // Kept as a double, so a high level cannot overflow an int here.
    const double size = std::pow(2.0, zoom) * TileSize;
    const double phi = -lat * std::numbers::pi / 180;
    const double x = (lon + 180) / 360 * size;
    // On the equator the logarithm is 0, so y is half the size: 128 at level 0.
    const double y = (1 - std::log(std::tan(phi) + 1 / std::cos(phi)) / std::numbers::pi) / 2 * size;
    return QPoint(truncPixel(x), truncPixel(y));
}

void WorldPixelToGeo(int x, int y, int zoom, double& lon, double& lat)
{
    const double size = std::pow(2.0, zoom) * TileSize;
    lat = -(std::atan2(std::sinh(std::numbers::pi * (1 - 2.0 * y / size)), 1) * 180 / std::numbers::pi);
    lon = x / size * 360 - 180;
}

TTilePosition WorldPixelToTile(QPoint pixel)
{
    return {QPoint(pixel.x() / TileSize, pixel.y() / TileSize),
            QPoint(pixel.x() % TileSize, pixel.y() % TileSize)};
}

TDegreeParts DegreeParts(double value)
{
    const double a = std::abs(value);
    // 10.5125 gives 10 degrees; 0.5125 * 60 = 30.75 gives 30 minutes, and the remaining 0.75 gives
    // 45 seconds.
    return {static_cast<int>(std::trunc(a)), static_cast<int>(std::trunc(frac(a) * 60)),
            frac(frac(a) * 60) * 60};
}

double DegreesFromParts(int degrees, int minutes, double seconds)
{
    // The parts are summed as a magnitude before the sign is applied: -10, 30, 45 gives -10.5125.
    const double value = std::abs(degrees) + minutes / 60.0 + seconds / 3600.0;
    return degrees < 0 ? -value : value;
}

int SignOf(double value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

QString LatitudeText(double lat)
{
    return degreesText(lat, QStringLiteral("с.ш. "), QStringLiteral("ю.ш. "));
}

QString LongitudeText(double lon)
{
    return degreesText(lon, QStringLiteral("з.д. "), QStringLiteral("в.д. "));
}

#include "modules/impact/core/ObjectCoordinates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace impactreg {

double ReadCoordinateText(const QString& text)
{
    bool ok = false;
    const double value = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

TCoordinateEntry CoordinateEntry(double value, bool decimalMode)
{
    // degrees no whole number holds count as no number
    if (!(std::abs(value) < double(std::numeric_limits<int>::max())))
        value = 0;
    TCoordinateEntry entry;
    entry.Degrees = static_cast<int>(std::trunc(value));
    entry.KeepParts = !decimalMode;
    if (decimalMode) {
        const TDegreeParts parts = DegreeParts(value);
        entry.Minutes = parts.Minutes;
        entry.Seconds = parts.Seconds;
    }
    return entry;
}

TGeoPoint ObjectCentre(const QList<TGeoPoint>& points)
{
    if (points.isEmpty())
        return {};
    const auto [latLow, latHigh] = std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.Latitude < b.Latitude;
    });
    const auto [lonLow, lonHigh] = std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.Longitude < b.Longitude;
    });
    return {(latLow->Latitude + latHigh->Latitude) / 2, (lonLow->Longitude + lonHigh->Longitude) / 2};
}

QList<TLoadedPoint> ParseCoordinateLines(const QStringList& lines)
{
    QList<TLoadedPoint> points;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype bracket = line.indexOf(QLatin1Char('['));
        if (bracket < 0)
            continue;
        const QString inner = line.mid(bracket + 1, std::max<qsizetype>(0, line.size() - 2 - bracket - 1));
        const qsizetype comma = inner.indexOf(QLatin1Char(','));
        points.append({i + 1, (comma < 0 ? inner : inner.left(comma)).trimmed(),
                       comma < 0 ? QString() : inner.mid(comma + 1).trimmed()});
    }
    return points;
}

QString YandexMapPath(const TGeoPoint& centre)
{
    return QStringLiteral("/?ll=") + QString::number(centre.Longitude, 'f', 7) + QStringLiteral("%2C") +
           QString::number(centre.Latitude, 'f', 7) + QStringLiteral("&z=14");
}

QString GoogleMapPath(const TGeoPoint& centre)
{
    return QStringLiteral("/@") + QString::number(centre.Latitude, 'f', 7) + QLatin1Char(',') +
           QString::number(centre.Longitude, 'f', 7) + QStringLiteral(",14z");
}

}   // namespace impactreg

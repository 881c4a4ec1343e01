#pragma once
// The points that outline an object of negative impact (erenkoor rows): a typed latitude or
// longitude split into its stored parts, the centre of the points, the points of a loaded text file
// and the web-map addresses of the centre.

#include "shared/maps/GeoMath.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace impactreg {

// A typed coordinate: "." or "," as decimal separator, 0 when the text is no number.
double ReadCoordinateText(const QString& text);

// What a typed coordinate stores: in decimal-degrees mode the degrees truncated towards 0 and the
// minutes and seconds of the rest; in degrees-minutes-seconds mode only the degrees (KeepParts),
// the minutes and seconds staying as they are. A value whose whole degrees no integer holds stores 0.
struct TCoordinateEntry
{
    int Degrees = 0;
    int Minutes = 0;
    double Seconds = 0;
    bool KeepParts = false;
};
TCoordinateEntry CoordinateEntry(double value, bool decimalMode);

struct TGeoPoint
{
    double Latitude = 0;
    double Longitude = 0;
};

// The middle of the smallest and largest latitude and longitude of the points; 0, 0 without points.
TGeoPoint ObjectCentre(const QList<TGeoPoint>& points);

// A point of a loaded file: Num the line's number from 1, the decimal degrees as typed.
struct TLoadedPoint
{
    int Num = 0;
    QString Latitude;
    QString Longitude;
};
// Every line holding "[" gives a point: the text after the first "[" without the line's last two
// characters, split at the first "," into the trimmed latitude and longitude.
QList<TLoadedPoint> ParseCoordinateLines(const QStringList& lines);

// The web-map addresses after the services' base addresses: "/?ll=lon%2Clat&z=14" and
// "/@lat,lon,14z" with 7 decimals.
QString YandexMapPath(const TGeoPoint& centre);
QString GoogleMapPath(const TGeoPoint& centre);

// The [REGISTERS] keys of the two web map services' base addresses (no built-in value).
inline const QString YandexMapKey = QStringLiteral("YANDEXMAP");
inline const QString GoogleMapKey = QStringLiteral("GOOGLEMAP");

}   // namespace impactreg

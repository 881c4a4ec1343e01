#pragma once
// Web Mercator arithmetic of the tile map and the degree texts of its coordinates. The map holds
// latitudes with the sign reversed against the usual convention (north negative, south positive);
// every routine here takes and gives that held sign. Longitudes are east positive.

#include <QPoint>
#include <QString>

inline constexpr int TileSize = 256;

// Size of the world in pixels at the level: 2^zoom tiles of 256 pixels a side.
int WorldSize(int zoom);

// The world pixel of a point (each coordinate truncated toward zero). Near the poles the formula
// leaves the integer range; such results are held at ±2^30, far outside any world.
QPoint GeoToWorldPixel(double lat, double lon, int zoom);
// The point of a world pixel.
void WorldPixelToGeo(int x, int y, int zoom, double& lon, double& lat);

// A world pixel split into its tile and the offset inside it; both truncate toward zero, so a
// negative pixel gives a negative offset.
struct TTilePosition
{
    QPoint Tile;
    QPoint Offset;
};
TTilePosition WorldPixelToTile(QPoint pixel);

// Whole degrees, whole minutes and seconds (with fraction) of the absolute value.
struct TDegreeParts
{
    int Degrees = 0;
    int Minutes = 0;
    double Seconds = 0;
};
TDegreeParts DegreeParts(double value);
// Decimal degrees of the parts, the sign following the degrees: degrees + minutes / 60 + seconds / 3600.
double DegreesFromParts(int degrees, int minutes, double seconds);
// -1, 0 or 1.
int SignOf(double value);

// "58° 35` 45.8916`` с.ш. ": degrees, two-digit minutes and seconds (8 significant digits, the
// decimal separator of the format settings) with grave accents as signs, then the hemisphere of the
// held sign: "с.ш. " for a negative latitude, "ю.ш. " otherwise; "з.д. " / "в.д. " for longitudes.
QString LatitudeText(double lat);
QString LongitudeText(double lon);

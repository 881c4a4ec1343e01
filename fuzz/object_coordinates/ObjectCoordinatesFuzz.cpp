// Arbitrary bytes as a coordinate file of an object of negative impact (Windows-1251 lines), its
// points read as the coordinates window loads them: each coordinate typed into its stored parts in
// both modes, the centre of the points and its web-map addresses. Any input must end in points,
// never in a crash or a hang. corpus/ holds the lines of the tests.

#include "modules/impact/core/ObjectCoordinates.h"

#include "platform/text/Encoding.h"

#include "fuzz/FuzzInput.h"

using namespace impactreg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QList<TGeoPoint> points;
    for (const TLoadedPoint& loaded : ParseCoordinateLines(FromWin1251(InputBytes(data, size)).split(QLatin1Char('\n')))) {
        const TGeoPoint point{ReadCoordinateText(loaded.Latitude), ReadCoordinateText(loaded.Longitude)};
        for (bool decimal : {true, false}) {
            (void)CoordinateEntry(point.Latitude, decimal);
            (void)CoordinateEntry(point.Longitude, decimal);
        }
        points << point;
    }
    const TGeoPoint centre = ObjectCentre(points);
    (void)YandexMapPath(centre);
    (void)GoogleMapPath(centre);
    return 0;
}

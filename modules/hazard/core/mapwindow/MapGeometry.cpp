#include "modules/hazard/core/mapwindow/MapGeometry.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {
constexpr int CompassCentre = 49;
}

// Rounding to the nearest integer takes halves to the even neighbour, as every map measure does.
int PixelsPerCm(int pixelsPerInch)
{
    return static_cast<int>(std::nearbyint(pixelsPerInch / 2.54));
}

int MetresToPixels(double metres, double mapStep, int pixelsPerCm)
{
    if (mapStep == 0)
        return 0;
    return static_cast<int>(std::nearbyint(metres / 1000 / mapStep * pixelsPerCm));
}

double SpinNorthAngle(double angle, bool up, double step)
{
    const double result = angle + (up ? step : -step);
    if (result > 360)
        return 360;
    return result < 0 ? 360 + result : result;
}

double CompassAngleAt(int x, int y)
{
    const auto deg = [](double v) { return std::atan(v) * 180 / std::numbers::pi; };
    double dy = y <= CompassCentre ? CompassCentre - y : y - CompassCentre;
    if (y == CompassCentre)
        dy = 1;
    const bool upper = y <= CompassCentre;
    if (x >= 0 && x < CompassCentre)
        return upper ? 360 - deg((CompassCentre - x) / dy) : 180 + deg((CompassCentre - x) / dy);
    if (x >= CompassCentre && x <= 100)
        return upper ? deg((x - CompassCentre) / dy) : 180 - deg((x - CompassCentre) / dy);
    return 0;
}

QPoint CompassNeedleEnd(double angleDeg)
{
    const double angle = angleDeg * std::numbers::pi / 180;
    // The needle's ends are truncated towards the centre.
    const int a = static_cast<int>(std::trunc(45 * std::cos(angle)));
    const int b = static_cast<int>(std::trunc(45 * std::sin(angle)));
    return {CompassCentre + b, CompassCentre - a};
}

int ZoomStep(int unzoomedSize)
{
    return static_cast<int>(std::trunc(0.1 * unzoomedSize));
}

QRect PictureCut(const QSize& map, const QPoint& point, int radiusPixels)
{
    const int side = 2 * radiusPixels + 80;
    if (map.width() >= side && map.height() >= side)
        return {point.x() - radiusPixels - 40, point.y() - radiusPixels - 40, side, side};
    return {QPoint(0, 0), map};
}

double PictureRadius(std::initializer_list<double> values)
{
    double radius = 0;
    for (const double value : values)
        if (value > radius)
            radius = value;
    return radius == 0 ? 200 : radius;
}

}   // namespace heldra

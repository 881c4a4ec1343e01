/*
 * Moves a point to the site's origin and rotates it by the axes' angle, keeping no state.
 */
#include "modules/air/core/SiteCoordinates.h"

#include <cmath>
#include <numbers>

QPoint ToCityCoordinates(QPoint local, const TSiteAxes& axes)
{
    // With UGOL 90 and Layout 0 the angle is 270, turning the offset (10, 0) into (0, 10).
    const double degrees = axes.Layout != 0 ? axes.Angle : 360 - axes.Angle;
    const double phi = degrees * std::numbers::pi / 180;
    const double dx = local.x() - axes.ShiftX;
    const double dy = local.y() - axes.ShiftY;
    // nearbyint rounds halves to even in the default rounding mode.
    return {static_cast<int>(std::nearbyint(std::cos(phi) * dx + std::sin(phi) * dy)),
            static_cast<int>(std::nearbyint(-std::sin(phi) * dx + std::cos(phi) * dy))};
}

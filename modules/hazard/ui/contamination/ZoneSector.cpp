#include "modules/hazard/ui/contamination/ZoneSector.h"

#include "modules/hazard/core/contamination/ContaminationZone.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace heldra {

void DrawZoneSector(QPainter& painter, const QPoint& point, int radius, double direction, double windSpeed)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (radius > 0) {
        painter.setPen(QPen(Qt::red, 1));
        painter.setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
        const QRect bounds(point.x() - radius - 5, point.y() - radius - 5, 2 * (radius + 5), 2 * (radius + 5));
        const double half = ZoneHalfOpening(windSpeed);
        if (half >= 180) {
            painter.drawEllipse(bounds);
        } else {
            // Qt counts angles counter-clockwise from three o'clock, in sixteenths of a degree.
            const double start = 90 - (direction + half);
            painter.drawPie(bounds, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(2 * half * 16)));
        }
    }
    if (windSpeed > 0) {
        const double radians = direction * std::numbers::pi / 180;
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawLine(point, point + QPoint(static_cast<int>(80 * std::sin(radians)), -static_cast<int>(80 * std::cos(radians))));
    }
}

}   // namespace heldra

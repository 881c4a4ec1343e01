/*
 * Computes the outline of a turned ellipse as whole pixels, draws it with a marker at its
 * reference point, and merges an overlay into a map picture.
 */
#include "modules/hazard/ui/ZoneEllipse.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace heldra {

namespace {

// To the nearest whole number, ties to even.
int RoundEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

}   // namespace

QPolygon ZoneEllipsePoints(int a, int b, int cx, int cy, float angle)
{
    QPolygon points;
    // Also keeps the division by a below from meeting zero.
    if (a <= 0)
        return points;
    const int first = RoundEven(cx - a);
    const int last = RoundEven(cx + a);
    const auto point = [&](int l, int sign) {
        const long long rest = static_cast<long long>(a) * a - static_cast<long long>(l - cx) * (l - cx);
        const double h = b * std::sqrt(static_cast<double>(std::max(rest, 0LL))) / a;
        const int u = sign * RoundEven(h);
        // The shift by a - b puts (cx, cy) at distance b from one end of the long axis: with a =
        // 50 and b = 20, dx runs from -20 to 80. The turn, in radians, is about that point and not
        // about the ellipse's middle.
        const double dx = l - cx + (a - b);
        const float r = static_cast<float>(std::sqrt(dx * dx + double(u) * u));
        const double phi = std::atan2(double(u), dx) + angle;
        points << QPoint(RoundEven(cx + r * std::cos(phi)), RoundEven(cy + r * std::sin(phi)));
    };
    // One half goes forward and the other back. At both ends the height is 0, so the last point
    // equals the first and the polyline closes.
    for (int l = first; l <= last; ++l)
        point(l, 1);
    for (int l = last; l >= first; --l)
        point(l, -1);
    return points;
}

void DrawZoneEllipse(QImage& bitmap, int a, int b, int cx, int cy, float angle, const QColor& color, bool)
{
    QPainter painter(&bitmap);
    painter.setPen(QPen(color, 2));
    painter.setBrush(color);
    // A filled dot at the turning point, which is the ellipse's middle only when a equals b.
    painter.drawEllipse(QRect(QPoint(cx - 2, cy - 2), QPoint(cx + 2, cy + 2)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(ZoneEllipsePoints(a, b, cx, cy, angle));
}

void AndOverlay(QImage& map, const QImage& overlay)
{
    const int width = std::min(map.width(), overlay.width());
    for (int y = 0; y < std::min(map.height(), overlay.height()); ++y) {
        auto* target = reinterpret_cast<QRgb*>(map.scanLine(y));
        const auto* source = reinterpret_cast<const QRgb*>(overlay.constScanLine(y));
        // A white overlay pixel keeps the map's colour and a black one turns it black. Both images
        // must have 32-bit pixels.
        for (int x = 0; x < width; ++x)
            target[x] &= source[x];
    }
}

}   // namespace heldra

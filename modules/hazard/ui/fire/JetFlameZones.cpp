#include "modules/hazard/ui/fire/JetFlameZones.h"

#include "modules/hazard/core/fire/JetFire.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/ui/ZoneEllipse.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace heldra {

namespace {

QImage whitePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// The flame's line of Length pixels from the point along the bearing, then the pie of HalfWidth
// either side of the bearing in the square of half side Length + 5, outlined in red.
void drawSector(QPainter& painter, const QPoint& point, int length, double bearing, double halfWidth,
                const QColor& brush)
{
    const double f = bearing * std::numbers::pi / 180;
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(point, point + QPoint(static_cast<int>(length * std::sin(f)), -static_cast<int>(length * std::cos(f))));
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(brush);
    const int side = length + 5;
    // Qt counts angles counterclockwise from three o'clock; a bearing counts clockwise from up.
    const double start = 90 - (bearing + halfWidth);
    painter.drawPie(QRect(point - QPoint(side, side), point + QPoint(side, side)), static_cast<int>(std::lround(start * 16)),
                    static_cast<int>(std::lround(2 * halfWidth * 16)));
}

}   // namespace

void DrowJetZones(QImage& map, const TMethodRow& row, int ppcm, const QColor& fireColour, const QColor& heatZoneColour)
{
    const double mapStep = row.Value(QStringLiteral("MAP_STEP"));
    if (mapStep == 0)
        return;
    const double inclination = row.Value(QStringLiteral("WIND_SPEED"));
    const int b = MetresToPixels(row.Value(QStringLiteral("QE2")), mapStep, ppcm);
    int a = b;
    if (inclination != 90)
        a = static_cast<int>(std::nearbyint(ppcm * (1 / mapStep)
                                         * (std::cos(inclination * std::numbers::pi / 180) * row.Value(QStringLiteral("QE1")) / 1000)));
    if (a < b)
        a = 2 * b;
    const float angle = static_cast<float>((row.Value(QStringLiteral("ANGLE_DELTA")) - 90) * std::numbers::pi / 180);
    const int cx = static_cast<int>(row.Value(QStringLiteral("LEFT_")));
    const int cy = static_cast<int>(row.Value(QStringLiteral("TOP_")));
    QImage overlay = whitePicture(map.width(), map.height());
    if (TJetFire().ShowsHeatZone(row))
        DrawZoneEllipse(overlay, static_cast<int>(1.5 * a), static_cast<int>(1.5 * b), cx, cy, angle, heatZoneColour, true);
    DrawZoneEllipse(overlay, a, b, cx, cy, angle, fireColour, true);
    AndOverlay(map, overlay);
}

void DrowJetLines(QImage& map, const TMethodRow& row, const std::vector<double>& distances, int ppcm,
                  const QColor& fireColour, const QColor& isolineColour)
{
    const double mapStep = row.Value(QStringLiteral("MAP_STEP"));
    if (distances.empty() || mapStep == 0)
        return;
    const QPoint point(static_cast<int>(row.Value(QStringLiteral("LEFT_"))), static_cast<int>(row.Value(QStringLiteral("TOP_"))));
    const int step = static_cast<int>(row.Value(QStringLiteral("CL03")));
    QImage overlay = whitePicture(map.width(), map.height());
    QPainter painter(&overlay);
    // The fire seat shows the flame's width.
    const int seat = std::max(1, MetresToPixels(row.Value(QStringLiteral("QE2")) / 2, mapStep, ppcm));
    painter.setPen(QPen(fireColour, 1));
    painter.setBrush(fireColour);
    painter.drawEllipse(point, seat, seat);
    int colour = static_cast<int>(distances.size()) * step + LabelOfColour(isolineColour);
    painter.setPen(QPen(isolineColour, 1));
    for (auto distance = distances.rbegin(); distance != distances.rend(); ++distance) {
        const int radius = MetresToPixels(*distance, mapStep, ppcm);
        painter.setBrush(ColourOfLabel(colour));
        painter.drawEllipse(point, radius, radius);
        colour += step;
    }
    painter.end();
    AndOverlay(map, overlay);
}

QImage GetTorchlightImg(const TMethodRow& row, int x2, int y2, int xa, int ya, int stepX, int ppcm)
{
    QImage picture = whitePicture(x2 + 10, y2 + 10);
    if (stepX == 0)
        return picture;
    double bearing = row.Value(QStringLiteral("ANGLE_DELTA"));
    if (bearing >= 360)
        bearing -= 360;
    const double mapStep = row.Value(QStringLiteral("MAP_STEP"));
    const double length = row.Value(QStringLiteral("QE1"));
    const QPoint point(xa, ya);
    QPainter painter(&picture);
    if (IsJetRadiationCode(row.MethodCode))
        drawSector(painter, point, MetresToPixels(1.5 * length, mapStep, ppcm), bearing, 22.5, Qt::yellow);
    drawSector(painter, point, MetresToPixels(length, mapStep, ppcm), bearing, 15, Qt::red);
    return picture;
}

}   // namespace heldra

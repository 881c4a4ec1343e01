/*
 * Draws text at an angle by turning the painter, placing an upright rectangle in the turned
 * coordinates and leaving the layout to DrawFormattedText.
 */
#include "report/grid/RotatedText.h"

#include "platform/gfx/FormattedText.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

void DrawRotatedText(QPainter& canvas, int format, const QRect& rect, const QString& text, int angle)
{
    const double radians = angle * 0.017453292519943295769;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const QTransform rotation(cosine, sine, -sine, cosine, 0, 0);
    // the rectangle's corners in the rotated coordinates
    const QTransform toRotated = rotation.inverted();
    const QPoint first = toRotated.map(rect.topLeft());
    // QRect::bottomRight() lies one pixel inside, so the far corner is summed from position and
    // size.
    const QPoint second = toRotated.map(QPoint(rect.left() + rect.width(), rect.top() + rect.height()));
    const QPoint centre((first.x() + second.x()) / 2, (first.y() + second.y()) / 2);
    // For 100 x 20 at 0,0 and 90 degrees the centre maps to 10,-50 and the text gets 20 x 100;
    // halving drops the odd pixel of a side.
    const int halfWidth = rect.height() / 2;
    const int halfHeight = rect.width() / 2;
    QRect textRect(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight);

    canvas.save();
    canvas.setWorldTransform(rotation, true);
    canvas.setBrush(Qt::NoBrush);
    DrawFormattedText(canvas, text, textRect, format);
    canvas.restore();
}

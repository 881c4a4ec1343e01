/*
 * Paints a fixed-size background of six vertical bands and styles the clickable labels laid over
 * it, which change under the mouse and go back through one shared method.
 */
#include "modules/pipes/ui/ZoneMap.h"

#include <QPainter>

#include <iterator>

namespace pipes {

TZoneMap::TZoneMap(QWidget* parent, bool pale) : QWidget(parent), pale_(pale)
{
    setFixedSize(720, 280);
}

void TZoneMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor dark[] = {QColor(40, 90, 60), QColor(70, 120, 70), QColor(200, 210, 160), QColor(60, 80, 120),
                           QColor(90, 110, 150), QColor(220, 220, 200)};
    const QColor pale[] = {QColor(214, 234, 200), QColor(236, 236, 190), QColor(246, 220, 180), QColor(200, 224, 236),
                           QColor(220, 210, 236), QColor(236, 236, 236)};
    const QColor* bands = pale_ ? pale : dark;
    const int count = int(std::size(dark));
    // At the fixed width a band is 720 / 6 = 120 pixels; the extra pixel it paints is covered by
    // the next band.
    const int width = this->width() / count;
    for (int i = 0; i < count; ++i)
        painter.fillRect(QRect(i * width, 0, width + 1, height()), bands[i]);
    painter.setPen(Qt::black);
    // The outline pen draws one pixel past the rectangle's size, so without the shrink the right
    // and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TZoneLabel::TZoneLabel(const QString& text, int tag, bool black, QWidget* parent, std::function<void(int)> click)
    : QLabel(text, parent), tag_(tag), black_(black), click_(std::move(click))
{
    setProperty("tag", tag);
    setCursor(Qt::PointingHandCursor);
    restore();
}

void TZoneLabel::enterEvent(QEnterEvent*)
{
    setStyleSheet(QStringLiteral("color: palette(highlight); text-decoration: underline"));
}

void TZoneLabel::restore()
{
    setStyleSheet(black_ ? QStringLiteral("color: black") : QStringLiteral("color: white"));
}

}   // namespace pipes

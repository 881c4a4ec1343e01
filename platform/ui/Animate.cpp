#include "platform/ui/Animate.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void DrawFolder(QPainter& painter, const QRectF& box)
{
    const QColor yellow(0xF0, 0xC8, 0x50);
    QPainterPath path;
    path.moveTo(box.left(), box.top() + box.height() * 0.2);
    path.lineTo(box.left() + box.width() * 0.35, box.top() + box.height() * 0.2);
    path.lineTo(box.left() + box.width() * 0.45, box.top());
    path.lineTo(box.right(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    painter.setPen(QPen(yellow.darker(160), 1));
    painter.setBrush(yellow);
    painter.drawPath(path);
}

}   // namespace

TAnimate::TAnimate(QWidget* parent) : QWidget(parent)
{
    timer_.setInterval(FrameInterval);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % FrameCount;
        update();
    });
}

void TAnimate::SetActive(bool active)
{
    if (active)
        timer_.start();
    else
        timer_.stop();
}

void TAnimate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal h = height();
    const QRectF from(4, h * 0.35, h * 0.7, h * 0.55);
    const QRectF to(width() - 4 - h * 0.7, h * 0.35, h * 0.7, h * 0.55);
    DrawFolder(painter, from);
    DrawFolder(painter, to);
    // the sheet follows an arc from the first folder to the second
    const qreal t = static_cast<qreal>(frame_) / (FrameCount - 1);
    const qreal x = from.center().x() + (to.center().x() - from.center().x()) * t;
    const qreal y = from.top() - (h * 0.3) * 4 * t * (1 - t);
    const QRectF sheet(x - h * 0.15, y - h * 0.2, h * 0.3, h * 0.38);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QPen(Qt::gray, 1));
    for (int line = 1; line <= 3; ++line) {
        const qreal ly = sheet.top() + sheet.height() * line / 4.5;
        painter.drawLine(QPointF(sheet.left() + 3, ly), QPointF(sheet.right() - 3, ly));
    }
}

/*
 * Draws the animation with plain painter calls and keeps no frame counter. The timer only asks for
 * repaints while active; paintEvent takes the position from frame(), which divides the running
 * clock into steps. SetActive starts or stops the timer and not the clock.
 */
#include "shared/forms/FindFileAnimation.h"

#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace {
constexpr int FrameMilliseconds = 120;
}

TFindFileAnimation::TFindFileAnimation(QWidget* parent) : QWidget(parent), timer_(new QTimer(this))
{
    setFixedSize(sizeHint());
    timer_->setInterval(FrameMilliseconds);
    connect(timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    clock_.start();
}

bool TFindFileAnimation::Active() const
{
    return timer_->isActive();
}

void TFindFileAnimation::SetActive(bool active)
{
    if (active)
        timer_->start();
    else
        timer_->stop();
    // Repaints after a stop too, so the glass returns to frame 0 instead of staying where it was.
    update();
}

int TFindFileAnimation::frame() const
{
    // Evaluated from left to right: 500 ms / 120 is 4, so frame 4; 1000 ms / 120 is 8, and 8 % 8
    // is frame 0 again. A full round takes 960 ms.
    return Active() ? static_cast<int>(clock_.elapsed() / FrameMilliseconds % FrameCount) : 0;
}

void TFindFileAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The sheet with a folded corner and a few lines of text.
    const QRectF sheet(8, 4, 26, 34);
    QPolygonF page;
    page << sheet.topLeft() << QPointF(sheet.right() - 7, sheet.top()) << QPointF(sheet.right(), sheet.top() + 7)
         << sheet.bottomRight() << sheet.bottomLeft();
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(page);
    painter.setPen(QPen(QColor(120, 120, 160), 1));
    for (int line = 0; line < 5; ++line)
        painter.drawLine(QPointF(sheet.left() + 4, sheet.top() + 10 + line * 5),
                         QPointF(sheet.right() - 4, sheet.top() + 10 + line * 5));

    // The glass goes round the middle of the sheet, one step a frame.
    const double angle = 2 * M_PI * frame() / FrameCount;
    // The sheet's middle is (21, 21), so frame 0 puts the glass at (28, 21) and frame 2 at (21,
    // 28). It moves clockwise because y grows downwards.
    const QPointF centre(sheet.center().x() + 7 * qCos(angle), sheet.center().y() + 7 * qSin(angle));
    const double radius = 7;
    painter.setPen(QPen(QColor(90, 60, 20), 3, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the glass, whose outline then covers its inner end: 0.7 of the
    // radius both ways lies just inside the circle.
    painter.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), centre + QPointF(radius * 1.9, radius * 1.9));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(180, 220, 255, 160));
    painter.drawEllipse(centre, radius, radius);
}

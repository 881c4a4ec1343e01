#include "shared/forms/VerticalTitleStrip.h"

#include <QPainter>

TVerticalTitleStrip::TVerticalTitleStrip(QWidget* parent, const QString& title, std::function<void()> onClick)
    : QWidget(parent), title_(title), onClick_(std::move(onClick))
{
    setFixedWidth(StripWidth);
    setCursor(Qt::PointingHandCursor);
    setToolTip(title);
}

void TVerticalTitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(0, height());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, title_);
}

void TVerticalTitleStrip::mouseReleaseEvent(QMouseEvent*)
{
    if (onClick_)
        onClick_();
}

#include "platform/chart/DBChart.h"

#include <QPainter>

TDBChart::TDBChart(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 150);
}

void TDBChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), BackColor);
    Draw(painter, QRectF(rect()));
}

/*
 * Draws a curve chart in layers: white ground, grid, curve and, if a value was read, the red
 * reading line. SetChart and SetReading only store their data and ask for a repaint.
 */
#include "modules/methods/ui/CurveChartView.h"

#include <QPainter>
#include <QPolygonF>

namespace methodbook {

TCurveChartView::TCurveChartView(QWidget* parent) : QWidget(parent) {}

void TCurveChartView::SetChart(const TCurveChart& chart)
{
    chart_ = chart;
    // The widget takes the size of the chart, so the points are drawn in widget pixels without
    // scaling.
    setFixedSize(chart.Width, chart.Height);
    update();
}

void TCurveChartView::SetReading(int column, std::optional<int> row, int bottom)
{
    column_ = column;
    row_ = row;
    bottom_ = bottom;
    update();
}

void TCurveChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    for (int x : VerticalLines)
        painter.drawLine(x, 0, x, chart_.Height);
    for (int y : HorizontalLines)
        painter.drawLine(0, y, chart_.Width, y);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.drawPolyline(QPolygonF(chart_.Points));
    if (!row_)
        return;
    painter.setPen(QPen(Qt::red, 2));
    // With column 120, bottom 300 and row 80 the line runs from (120, 300) up to (120, 80) and
    // then left to (0, 80).
    painter.drawLine(column_, bottom_, column_, *row_);
    painter.drawLine(column_, *row_, 0, *row_);
}

}   // namespace methodbook

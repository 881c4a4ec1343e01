/*
 * Draws a moist-air chart with moisture content across and temperature upwards, overlaid with
 * lines of equal enthalpy and equal relative humidity. Nothing is cached: paintEvent computes the
 * whole picture from the current window size on each repaint. Two small mappings turn physical
 * values into pixels, and MoistureContent supplies the humidity curves.
 */
#include "modules/methods/ui/FakelNomoForm.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace methodbook {

namespace {

constexpr double MinT = -20, MaxT = 50;       // °C, the vertical axis
constexpr double MaxD = 0.05;                 // kg/kg, the horizontal axis
constexpr double NormalPressure = 760;        // mm Hg

// Saturation pressure of water vapour over water, mm Hg (Magnus).
double SaturationPressure(double t)
{
    // The formula yields hectopascals, and the last factor turns them into mm Hg: at 0 °C the
    // exponent is 0 and the result is 6.1094 · 0.750062 ≈ 4.58.
    return 6.1094 * std::exp(17.625 * t / (t + 243.04)) * 0.750062;
}

}   // namespace

// phi is a fraction, not a percentage, and p is in mm Hg. At 20 °C, phi = 0.5 and 760 mm Hg the
// vapour pressure is about 8.75, which gives 0.622 · 8.75 / 751.25 ≈ 0.0072 kg/kg.
double MoistureContent(double t, double phi, double p)
{
    const double vapour = phi * SaturationPressure(t);
    // When the vapour pressure reaches p the divisor would be zero or negative, so the right edge
    // of the chart is returned. Below that point the result may still exceed MaxD.
    return vapour >= p ? MaxD : 0.622 * vapour / (p - vapour);
}

TFakelNomoForm::TFakelNomoForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FakelNomoForm"));
    setWindowTitle(QStringLiteral("Номограмма определения влагосодержания и парциального давления водяного пара"));
    // The window deletes itself when closed, so it must be created with new and a pointer to it is
    // invalid after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 620);
}

void TFakelNomoForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // The margins hold the temperature labels on the left, the pressure scale on top, and the
    // moisture scale and legend below. The initial 760 by 620 window leaves 670 by 440 for the
    // chart.
    const QRect chart = rect().adjusted(60, 50, -30, -130);
    const auto x = [&](double d) { return chart.left() + d / MaxD * chart.width(); };
    // Screen y grows downwards, so the temperature share is subtracted from the bottom: 15 °C
    // falls at mid-height.
    const auto y = [&](double t) { return chart.bottom() - (t - MinT) / (MaxT - MinT) * chart.height(); };

    painter.setPen(QColor(210, 210, 210));
    for (double t = MinT; t <= MaxT; t += 5)
        painter.drawLine(QPointF(chart.left(), y(t)), QPointF(chart.right(), y(t)));
    // Steps of 0.005 are not exact in binary; the small allowance keeps the last line at 0.05 from
    // being lost.
    for (double d = 0; d <= MaxD + 1e-9; d += 0.005)
        painter.drawLine(QPointF(x(d), chart.top()), QPointF(x(d), chart.bottom()));

    // Lines of equal enthalpy, i = 0.24·t + d·(597.3 + 0.44·t) kcal/kg: d from t for each i.
    painter.setPen(QPen(QColor(120, 160, 220), 1, Qt::DashLine));
    for (double i = -5; i <= 30; i += 5) {
        QPainterPath line;
        bool first = true;
        for (double t = MinT; t <= MaxT; t += 0.5) {
            const double d = (i - 0.24 * t) / (597.3 + 0.44 * t);
            // d falls steadily as t rises, so the points that remain are adjacent and skipping the
            // others leaves no gap. For i = 10 and t = 20, d = 5.2 / 606.1 ≈ 0.0086.
            if (d < 0 || d > MaxD)
                continue;
            const QPointF point(x(d), y(t));
            first ? line.moveTo(point) : line.lineTo(point);
            first = false;
        }
        painter.drawPath(line);
        // A line may have no point on the chart and then gets no label: for i = -5, d is already
        // negative at -20 °C.
        if (!first)
            painter.drawText(line.pointAtPercent(0.0) + QPointF(2, -2), QStringLiteral("i=%1").arg(i));
    }

    // Curves of equal relative humidity.
    for (int percent = 10; percent <= 100; percent += 10) {
        painter.setPen(QPen(percent == 100 ? Qt::darkBlue : Qt::blue, percent == 100 ? 2 : 1));
        QPainterPath curve;
        bool first = true;
        QPointF last;
        for (double t = MinT; t <= MaxT; t += 0.5) {
            const double d = MoistureContent(t, percent / 100.0);
            // Moisture rises with temperature along a curve, so once past the right edge it does
            // not come back.
            if (d > MaxD)
                break;
            last = QPointF(x(d), y(t));
            first ? curve.moveTo(last) : curve.lineTo(last);
            first = false;
        }
        painter.drawPath(curve);
        painter.drawText(last + QPointF(3, 0), QStringLiteral("φ=%1%").arg(percent));
    }

    painter.setPen(Qt::black);
    painter.drawRect(chart);
    for (double t = MinT; t <= MaxT; t += 10)
        painter.drawText(QRectF(chart.left() - 50, y(t) - 8, 45, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(t));
    for (double d = 0; d <= MaxD + 1e-9; d += 0.01) {
        painter.drawText(QRectF(x(d) - 25, chart.bottom() + 2, 50, 16), Qt::AlignCenter, QString::number(d, 'f', 2));
        // The partial pressure of the vapour at normal pressure along the top edge.
        const double partial = d * NormalPressure / (0.622 + d);
        // This is the moisture formula solved for the pressure: d = 0.01 gives 7.6 / 0.632, shown
        // as 12.0.
        painter.drawText(QRectF(x(d) - 25, chart.top() - 18, 50, 16), Qt::AlignCenter, QString::number(partial, 'f', 1));
    }
    painter.drawText(QRectF(chart.left(), chart.top() - 40, chart.width(), 18), Qt::AlignCenter, QStringLiteral("Pп, мм. рт.ст."));
    painter.drawText(QRectF(chart.left(), chart.bottom() + 18, chart.width(), 18), Qt::AlignCenter, QStringLiteral("d, кг/кг"));
    painter.drawText(QRectF(4, chart.top() - 40, 56, 18), Qt::AlignLeft, QStringLiteral("t, °C"));

    const QStringList legend = {QStringLiteral("t - температура,°C"), QStringLiteral("φ - относительная влажность"),
                                QStringLiteral("i  - энтальпия, ккал/кг"), QStringLiteral("d - влагосодержание, кг/кг "),
                                QStringLiteral("Pп - парциальное давление водяного пара, мм. рт.ст.")};
    // Five lines at 16 pixels end 104 below the chart, inside the bottom margin of 130.
    int top = chart.bottom() + 40;
    for (const QString& line : legend) {
        painter.drawText(QPointF(chart.left(), top), line);
        top += 16;
    }
}

}   // namespace methodbook

/*
 * Shows how a coefficient was read off its curve. The reading is taken once, before any widget is
 * made, and the constructor then only draws it: the curve over a grid, the scales on both sides,
 * and the argument and the value in red. Coefficient returns that reading however the dialog was
 * closed, so the caller has to check the dialog's result.
 */
#include "modules/methods/ui/OprKnKpForm.h"

#include "modules/methods/ui/CurveChartView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int ChartWidth = 360;
constexpr int OrdinateWidth = 40;

}   // namespace

TOprKnKpForm::TOprKnKpForm(QWidget* owner, ETransportCurve curve, int condition, double x)
    : QDialog(owner), reading_(ReadTransportCoefficient(curve, condition, x))
{
    const bool kn = curve == ETransportCurve::Kn;
    setWindowTitle(kn ? QStringLiteral("Определение коэффициента Кн") : QStringLiteral("Определение коэффициента Кp"));
    const TCurveChart chart = TransportCurveChart(curve, condition);
    auto* layout = new QGridLayout(this);

    auto* ordinate = new QWidget(this);
    ordinate->setFixedSize(OrdinateWidth, chart.Height + 10);
    // Both scales use 30 pixels for 0.1. The Kp grid begins 30 pixels down; with a Height of 330
    // that gives (330 - 30) / 30 = 10 steps, labelled 0.0 to 1.0.
    const int top = kn ? 0 : 30;
    const int steps = (chart.Height - top) / 30;
    const double largest = kn ? 1.4 : 1.0;
    // The small tolerance keeps the last label: 14 * 0.1 comes out slightly above 1.4 in floating
    // point.
    for (int i = 0; i <= steps && i * 0.1 <= largest + 1e-9; ++i) {
        auto* label = new QLabel(QString::number(i * 0.1, 'f', 1), ordinate);
        // Rows count downwards, so values are subtracted from the chart's height; the 7 pixels
        // lift the text to centre it roughly on its line.
        label->move(4, chart.Height - i * 30 - 7);
    }
    ValueLabel = new QLabel(ordinate);
    ValueLabel->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(ordinate, 0, 0);

    auto* column = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    Chart = new TCurveChartView(column);
    for (int x0 = 0; x0 <= ChartWidth; x0 += 30)
        Chart->VerticalLines.push_back(x0);
    for (int y = top; y <= chart.Height; y += 30)
        Chart->HorizontalLines.push_back(y);
    Chart->SetChart(chart);
    Chart->SetReading(reading_.Column, reading_.Row, chart.Height);
    columnLayout->addWidget(Chart);
    auto* axis = new QWidget(column);
    // The extra 40 pixels leave room for the 1.2 label, which starts at 360, the chart's right
    // edge.
    axis->setFixedSize(ChartWidth + 40, 36);
    for (int i = 0; i <= 12; i += 2)
        (new QLabel(QString::number(i * 0.1, 'f', 1), axis))->move(i * 30, 0);
    (new QLabel(kn ? QStringLiteral("t (ч)") : QStringLiteral("D P мм.рт.ст."), axis))->move(ChartWidth - 90, 18);
    XLabel = new QLabel(QStringLiteral("%1").arg(x, 5, 'f', 2), axis);
    XLabel->setStyleSheet(QStringLiteral("color: red"));
    XLabel->move(reading_.Column - 12, 18);
    columnLayout->addWidget(axis);
    layout->addWidget(column, 0, 1);

    // Row is optional: without it there is no value to show beside the axis, though the column is
    // still marked and x is still printed.
    if (reading_.Row) {
        ValueLabel->setText(QString::number(reading_.Value, 'f', 2));
        ValueLabel->adjustSize();
        ValueLabel->move(0, *reading_.Row - 7);
    } else {
        ValueLabel->hide();
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 1, 0, 1, 2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

}   // namespace methodbook

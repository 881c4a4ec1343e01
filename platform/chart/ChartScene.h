#pragma once
// One drawing of a chart: the Qt Charts objects built from the chart's settings and series, laid out
// at a size, with the marks of the points placed over them.

#include "platform/chart/Chart.h"

#include <QFont>
#include <QGraphicsScene>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QAbstractAxis;
class QAbstractSeries;
class QBarSeries;
class QChart;
class QPainter;

class TChartScene
{
public:
    TChartScene(const TChart& chart, const QSizeF& size);
    ~TChartScene();
    TChartScene(const TChartScene&) = delete;
    TChartScene& operator=(const TChartScene&) = delete;

    void Render(QPainter& painter, const QRectF& target);
    // See TChart::ValuesAt.
    bool ValuesAt(const QPointF& position, double& x, double& y) const;

    // Tick values of a value axis from min to max: a round step giving about five intervals.
    static std::vector<double> AxisTicks(double min, double max);

private:
    struct TMark
    {
        QPointF Anchor;   // scene position of the point
        QString Text;
    };
    // A label of a logarithmic axis, which the scene writes itself in the axis's format.
    struct TAxisLabel
    {
        Qt::Alignment Side;
        double Value;
        QString Text;
    };
    struct TMarkedSeries
    {
        const TChartSeries* Source;
        QAbstractSeries* Drawn;
        int BarSet = -1;   // the series' set in the bar group
    };

    void AddBarSeries(const TChartSeries& source, int index);
    void AddXYSeries(const TChartSeries& source, int index);
    void AddPieSeries(const TChartSeries& source);
    void AddAxes(const TChart& chart);
    QAbstractAxis* LogarithmicAxis(const TChartAxis& settings, Qt::Alignment side, double minPositive, double max);
    void ApplyLegend(const TChart& chart);
    // The legend entries of drawn, one per point, with the legend's text style.
    void LabelMarkers(QAbstractSeries* drawn, const TChartSeries& source, const std::vector<TChartPoint>& points);
    void PlaceMarks();
    void DrawMarks(QPainter& painter) const;
    void DrawAxisLabels(QPainter& painter) const;

    QGraphicsScene scene_;
    QChart* chart_;
    QBarSeries* barGroup_ = nullptr;
    TChartLegend legend_;
    QStringList categories_;
    double minValue_ = 0;
    double maxValue_ = 0;
    double minPositiveValue_ = 0;   // 0 while no value is above 0
    double minPositiveX_ = 0;
    double minX_ = 0;
    double maxX_ = 0;
    bool hasValues_ = false;
    bool hasBars_ = false;
    bool logValues_ = false;
    bool logX_ = false;
    std::vector<TMarkedSeries> markedSeries_;
    std::vector<TMark> marks_;
    std::vector<TAxisLabel> axisLabels_;
    QFont axisLabelFont_;
};

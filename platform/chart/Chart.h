#pragma once
// A chart as the windows configure it: title, axes with their value formats, legend and the series
// it owns. It draws itself onto any painter through Qt Charts, so the same chart goes to a window,
// to a PNG or SVG picture of a given size (a report cell, a file) and to the clipboard, also headless.

#include "platform/chart/ChartSeries.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;

struct TChartAxis
{
    QString Title;
    bool Visible = true;
    QString ValueFormat = QStringLiteral("#,##0.###");   // labels of a value axis
    bool Automatic = true;   // the range follows the values; else Minimum..Maximum
    double Minimum = 0;
    double Maximum = 0;
    bool Logarithmic = false;   // decades of base 10; values of 0 and below are not drawn
};

enum class TLegendAlignment { laLeft, laRight, laTop, laBottom };
// What a legend entry shows besides the label of its point or the title of its series.
enum class TLegendTextStyle { ltsPlain, ltsLeftValue, ltsRightValue };

struct TChartLegend
{
    bool Visible = true;
    TLegendAlignment Alignment = TLegendAlignment::laRight;
    TLegendTextStyle TextStyle = TLegendTextStyle::ltsPlain;
};

class TChart
{
public:
    TChart();
    virtual ~TChart();
    TChart(const TChart&) = delete;
    TChart& operator=(const TChart&) = delete;

    QStringList Title;   // one line per item
    TChartAxis LeftAxis;
    TChartAxis BottomAxis;
    TChartLegend Legend;
    QColor BackColor = Qt::white;

    // A new series owned by the chart, drawn after those added before it.
    template <class TSeries> TSeries* AddSeries()
    {
        auto series = std::make_unique<TSeries>();
        TSeries* result = series.get();
        series_.push_back(std::move(series));
        return result;
    }
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TChartSeries* Series(int index) const { return series_.at(static_cast<size_t>(index)).get(); }
    void RemoveAllSeries() { series_.clear(); }

    // Refills every series from its data source.
    virtual void RefreshData();

    // Draws the chart into target (device pixels of the painter).
    void Draw(QPainter& painter, const QRectF& target) const;
    // The chart on its background, size pixels large.
    QImage ToImage(QSize size) const;
    QByteArray ToPng(QSize size) const;
    QByteArray ToSvg(QSize size) const;
    // Writes the picture by the file's extension: svg, png, bmp, jpg/jpeg; false for another
    // extension or a failed write.
    bool SaveToFile(const QString& fileName, QSize size) const;
    // Puts the picture on the clipboard as an image and as SVG.
    void CopyToClipboard(QSize size) const;
    // The axis values under a position of the chart drawn size pixels large, by the first active
    // series with axes; false outside the plot area or without such a series.
    bool ValuesAt(QSize size, const QPointF& position, double& x, double& y) const;

protected:
    // Called after the data or the settings change, so a view can repaint.
    virtual void Changed() {}

private:
    std::vector<std::unique_ptr<TChartSeries>> series_;
};

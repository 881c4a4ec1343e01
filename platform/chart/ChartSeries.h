#pragma once
// The series of a chart: their points, how they fill from the fields of a data set (with a value
// threshold and a limit on the number of points), their marks and, for a pie, the share under which
// slices join one "Прочие" slice. Free of Qt Charts, so the filling rules are tested headless.

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

class TDataSet;

struct TChartPoint
{
    double X = 0;
    double Y = 0;
    QString Label;
    QColor Color;   // invalid: the series' or the palette's colour
};

// What the mark of a point shows.
enum class TSeriesMarksStyle { smsValue, smsPercent, smsLabel, smsLabelPercent, smsLabelValue };

struct TSeriesMarks
{
    bool Visible = false;
    TSeriesMarksStyle Style = TSeriesMarksStyle::smsValue;
};

enum class TSeriesKind { skBar, skLine, skArea, skPoint, skPie };

class TChartSeries
{
public:
    explicit TChartSeries(TSeriesKind kind) : kind_(kind) {}
    virtual ~TChartSeries() = default;
    TChartSeries(const TChartSeries&) = delete;
    TChartSeries& operator=(const TChartSeries&) = delete;

    TSeriesKind Kind() const { return kind_; }

    QString Title;
    bool Active = true;
    QColor SeriesColor;            // invalid: the palette's colour of the series
    bool ColorEachPoint = false;   // one palette colour per point
    TSeriesMarks Marks;
    QString ValueFormat = QStringLiteral("#,##0.###");
    QString PercentFormat = QStringLiteral("##0.## %");

    // Data binding: the rows of DataSource, values from YValuesSource, X from XValuesSource (the row
    // number when empty), labels from XLabelsSource.
    TDataSet* DataSource = nullptr;
    QString XValuesSource;
    QString YValuesSource;
    QString XLabelsSource;
    // A row is taken only when its value is not below the threshold.
    std::optional<double> ValueThreshold;
    // At most this many points are taken (0: no limit).
    int PointLimit = 0;

    void Clear() { points_.clear(); }
    // Adds a point when the threshold and the limit allow it; false when they refuse.
    bool AddXY(double x, double y, const QString& label = {}, const QColor& color = {});
    bool Add(double y, const QString& label = {}, const QColor& color = {});
    // Refills the points from the data source's rows; the data set keeps its current row.
    void RefreshData();

    int Count() const { return static_cast<int>(points_.size()); }
    const std::vector<TChartPoint>& Points() const { return points_; }
    double Total() const;   // sum of the absolute values

    // The text of a value and of a share (0..100) with the series' formats.
    QString ValueText(double value) const;
    QString PercentText(double percent) const;
    // The mark of a point as Marks.Style says.
    QString MarkText(const TChartPoint& point) const;
    // The colour a point is drawn in: its own, the palette's when each point has one, else the series'.
    QColor PointColor(const TChartPoint& point, int index, const QColor& seriesColor) const;

private:
    TSeriesKind kind_;
    std::vector<TChartPoint> points_;
};

class TBarSeries final : public TChartSeries
{
public:
    TBarSeries() : TChartSeries(TSeriesKind::skBar) {}
    bool Gradient = false;
};

class TLineSeries final : public TChartSeries
{
public:
    TLineSeries() : TChartSeries(TSeriesKind::skLine) {}
    bool PointerVisible = false;   // a symbol on every point
};

class TAreaSeries final : public TChartSeries
{
public:
    TAreaSeries() : TChartSeries(TSeriesKind::skArea) {}
};

class TPointSeries final : public TChartSeries
{
public:
    TPointSeries() : TChartSeries(TSeriesKind::skPoint) {}
};

// Slices below OtherSlice.Percent per cent of the total are drawn as one slice OtherSlice.Text.
struct TPieOtherSlice
{
    bool Enabled = false;
    double Percent = 5;
    QString Text = QStringLiteral("Прочие");
};

class TPieSeries final : public TChartSeries
{
public:
    TPieSeries() : TChartSeries(TSeriesKind::skPie) { ColorEachPoint = true; }
    TPieOtherSlice OtherSlice;
    int ExplodeBiggest = 0;   // per cent of the radius the biggest slice is pulled out by

    // The slices as drawn: the points in order, the small ones replaced by one last "Прочие" slice.
    std::vector<TChartPoint> Slices() const;
};

// The colour of the n-th series or point when none is given.
QColor ChartPaletteColor(int index);

/*
 * The constructor turns a chart's settings and active series into Qt Charts objects, and Render
 * paints them. The steps depend on each other: adding the series collects the value ranges, the
 * category names and the list of series with axes; the axes are then built from these, and the
 * layout is fixed before the marks are placed. Marks and the labels of logarithmic axes are not
 * items of the Qt scene: they are kept as text with a position or value, and Render paints them
 * over it. Pies stay out of the list of marked series, so they get neither axes nor marks of this
 * kind.
 */
#include "platform/chart/ChartScene.h"

#include "platform/chart/Chart.h"
#include "platform/text/Format.h"

#include <QGraphicsLayout>
#include <QPainter>
#include <QtMath>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>
#include <algorithm>
#include <cmath>

namespace {

// With the label "Sand" and a value written as "12", the styles give "Sand", "12 Sand" and "Sand
// 12".
QString LegendText(const TChartLegend& legend, const TChartSeries& series, const QString& label, double value)
{
    switch (legend.TextStyle) {
    case TLegendTextStyle::ltsPlain: return label;
    case TLegendTextStyle::ltsLeftValue: return series.ValueText(value) + QLatin1Char(' ') + label;
    case TLegendTextStyle::ltsRightValue: return label + QLatin1Char(' ') + series.ValueText(value);
    }
    return label;
}

QBrush BarBrush(const QColor& color, bool gradient)
{
    if (!gradient)
        return color;
    // The gradient runs from 0 to 1 across the bounding box of whatever is filled, so one brush
    // suits bars of any width. Dark edges and a light middle make the bar look round.
    QLinearGradient fill(0, 0, 1, 0);
    fill.setCoordinateMode(QGradient::ObjectBoundingMode);
    fill.setColorAt(0, color.darker(140));
    fill.setColorAt(0.5, color.lighter(130));
    fill.setColorAt(1, color.darker(140));
    return fill;
}

Qt::Alignment LegendAlignment(TLegendAlignment alignment)
{
    switch (alignment) {
    case TLegendAlignment::laLeft: return Qt::AlignLeft;
    case TLegendAlignment::laRight: return Qt::AlignRight;
    case TLegendAlignment::laTop: return Qt::AlignTop;
    case TLegendAlignment::laBottom: return Qt::AlignBottom;
    }
    return Qt::AlignRight;
}

// A value axis whose labels are written with the axis's format (the suite's decimal separator).
QCategoryAxis* ValueAxis(const TChartAxis& settings, double dataMin, double dataMax)
{
    // An automatic range is widened to the outer ticks, while a fixed one keeps its limits and
    // loses the ticks outside them. Automatic data from 0 to 87 gets the step 20 and the range 0
    // to 100.
    double low = settings.Automatic ? dataMin : settings.Minimum;
    double high = settings.Automatic ? dataMax : settings.Maximum;
    // AxisTicks takes the logarithm of the span, so the span must be above zero. Equal values,
    // such as a chart of zeros only, get a range one unit long.
    if (high <= low)
        high = low + 1;
    std::vector<double> ticks = TChartScene::AxisTicks(low, high);
    if (settings.Automatic) {
        low = ticks.front();
        high = ticks.back();
    }
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(low, high);
    axis->setStartValue(low);
    QStringList used;
    for (double tick : ticks) {
        const QString label = FormatFloat(settings.ValueFormat, tick);
        // A format with few decimals can write two neighbouring ticks alike; the first keeps the
        // label and the later one is left out.
        if (tick < low || tick > high || used.contains(label))
            continue;   // category labels must differ
        used << label;
        axis->append(label, tick);
    }
    return axis;
}

// A smallest of 0 means that none has been found yet. The values 0, 5, -2 and 3 leave it at 0, 5,
// 5 and 3 in turn.
void KeepSmallestPositive(double& smallest, double value)
{
    if (value > 0 && (smallest <= 0 || value < smallest))
        smallest = value;
}

} // namespace

// Needs max above min. The first tick lies at or below min and the last at or above max, give or
// take rounding. For 3 to 47 the rough step is 8.8 and the magnitude 1, so the factors are tried
// up to 10 and the ticks run 0, 10, 20, 30, 40, 50.
std::vector<double> TChartScene::AxisTicks(double min, double max)
{
    const double span = max - min;
    const double rough = span / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= rough)
            break;
    }
    std::vector<double> ticks;
    // The small addition stops a quotient just under a whole number from being rounded down a full
    // step: 0.3 / 0.1 comes out slightly below 3.
    const double first = std::floor(min / step + 1e-9) * step;
    for (int i = 0;; ++i) {
        // Multiplying by i instead of adding the step each time keeps rounding errors from piling
        // up.
        const double tick = first + i * step;
        // A tick that misses zero only by rounding becomes exactly 0, so its label shows no stray
        // sign or digits.
        ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
        if (tick >= max - step * 1e-9)
            break;
    }
    return ticks;
}

// The order of the steps matters. The logarithmic flags and legend_ must be set before the series
// are added, because AddXYSeries drops points by the flags and LabelMarkers reads the legend's
// text style.
TChartScene::TChartScene(const TChart& chart, const QSizeF& size) : chart_(new QChart), legend_(chart.Legend)
{
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundBrush(chart.BackColor);
    chart_->setBackgroundRoundness(0);
    chart_->setTitle(chart.Title.join(QLatin1String("<br>")));
    QFont titleFont = chart_->titleFont();
    titleFont.setBold(true);
    chart_->setTitleFont(titleFont);
    // The scene owns the chart item from here on and deletes it, so the destructor has nothing to
    // free.
    scene_.addItem(chart_);
    logValues_ = chart.LeftAxis.Logarithmic;
    logX_ = chart.BottomAxis.Logarithmic;

    // The index counts inactive series too, so the palette colour of a series does not change when
    // another one is switched off.
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        const TChartSeries& series = *chart.Series(i);
        if (!series.Active)
            continue;
        switch (series.Kind()) {
        case TSeriesKind::skBar: AddBarSeries(series, i); break;
        case TSeriesKind::skPie: AddPieSeries(series); break;
        default: AddXYSeries(series, i); break;
        }
    }
    // The axes take their ranges from all series together, so they can be built only after the
    // last one is added.
    AddAxes(chart);
    ApplyLegend(chart);

    // Qt would otherwise lay the chart out later, from the event loop. Activating the layout now
    // makes the plot area final before PlaceMarks stores positions that depend on it.
    chart_->setGeometry(QRectF(QPointF(0, 0), size));
    if (chart_->layout())
        chart_->layout()->activate();
    PlaceMarks();
}

TChartScene::~TChartScene() = default;

void TChartScene::AddBarSeries(const TChartSeries& source, int index)
{
    const auto& bar = static_cast<const TBarSeries&>(source);
    const std::vector<TChartPoint>& points = source.Points();
    const QColor seriesColor = ChartPaletteColor(index);
    // Only categories beyond those already known are added, so the earlier series names the shared
    // ones. After a series with "A" and "B", a second one with three points adds just its third
    // label, or "3" if that is empty.
    for (size_t i = static_cast<size_t>(categories_.size()); i < points.size(); ++i)
        categories_ << (points[i].Label.isEmpty() ? QString::number(i + 1) : points[i].Label);
    for (const TChartPoint& point : points) {
        // Bars grow from zero, so the range must take in 0 even when all values lie far from it.
        minValue_ = std::min({minValue_, point.Y, 0.0});
        maxValue_ = std::max({maxValue_, point.Y, 0.0});
        KeepSmallestPositive(minPositiveValue_, point.Y);
    }
    hasValues_ = hasValues_ || !points.empty();
    hasBars_ = true;

    if (!source.ColorEachPoint) {
        // Series of one colour stand side by side in each category: one set each in a shared group.
        auto* set = new QBarSet(source.Title);
        for (const TChartPoint& point : points)
            set->append(point.Y);
        set->setBrush(BarBrush(source.SeriesColor.isValid() ? source.SeriesColor : seriesColor, bar.Gradient));
        set->setPen(QPen(Qt::black, 0.5));
        if (!barGroup_) {
            barGroup_ = new QBarSeries;
            barGroup_->setBarWidth(0.7);
            chart_->addSeries(barGroup_);
        }
        barGroup_->append(set);
        // The set's place in the group is kept because PlaceMarks needs it to find the bar's
        // offset from the middle of its category.
        markedSeries_.push_back({&source, barGroup_, barGroup_->count() - 1});
        return;
    }
    // One set per point, holding its value in its own category only: a colour and a legend entry of
    // its own for every bar.
    auto* stacked = new QStackedBarSeries;
    // With three points the second set holds 0, its value and 0. The sets are stacked, so the
    // zeros take no width and each bar stands in the middle of its category.
    for (size_t i = 0; i < points.size(); ++i) {
        auto* set = new QBarSet(points[i].Label);
        for (size_t category = 0; category < points.size(); ++category)
            set->append(category == i ? points[i].Y : 0.0);
        set->setBrush(BarBrush(source.PointColor(points[i], static_cast<int>(i), seriesColor), bar.Gradient));
        set->setPen(QPen(Qt::black, 0.5));
        stacked->append(set);
    }
    stacked->setBarWidth(0.7);
    stacked->setName(source.Title);
    // The legend has markers only for series already in the chart, so LabelMarkers must follow
    // this call. The entry below leaves BarSet at -1, which means no offset for the marks.
    chart_->addSeries(stacked);
    LabelMarkers(stacked, source, points);
    markedSeries_.push_back({&source, stacked});
}

void TChartScene::AddXYSeries(const TChartSeries& source, int index)
{
    const QColor color = source.SeriesColor.isValid() ? source.SeriesColor : ChartPaletteColor(index);
    QXYSeries* line = source.Kind() == TSeriesKind::skPoint ? static_cast<QXYSeries*>(new QScatterSeries)
                                                             : static_cast<QXYSeries*>(new QLineSeries);
    for (const TChartPoint& point : source.Points()) {
        if ((logValues_ && point.Y <= 0) || (logX_ && point.X <= 0))
            continue;   // no place on a logarithmic axis
        line->append(point.X, point.Y);
        // The first point sets the ranges itself; starting from the initial zeros would pull 0
        // into a range such as 40 to 60. After a bar series the flag is already set, and 0 stays
        // in the value range.
        if (!hasValues_) {
            minValue_ = maxValue_ = point.Y;
            minX_ = maxX_ = point.X;
            hasValues_ = true;
        }
        minValue_ = std::min(minValue_, point.Y);
        maxValue_ = std::max(maxValue_, point.Y);
        minX_ = std::min(minX_, point.X);
        maxX_ = std::max(maxX_, point.X);
        KeepSmallestPositive(minPositiveValue_, point.Y);
        KeepSmallestPositive(minPositiveX_, point.X);
    }
    QAbstractSeries* drawn = line;
    if (source.Kind() == TSeriesKind::skArea) {
        // Without a lower series Qt fills the area down to the bottom of the plot, not to the zero
        // line.
        auto* area = new QAreaSeries(static_cast<QLineSeries*>(line));
        QColor fill = color;
        // The fill lets what lies behind the area show through.
        fill.setAlpha(170);
        area->setBrush(fill);
        area->setPen(QPen(color.darker(130), 1.5));
        drawn = area;
    } else if (auto* scatter = qobject_cast<QScatterSeries*>(line)) {
        scatter->setMarkerSize(8);
        scatter->setColor(color);
        scatter->setBorderColor(Qt::black);
    } else {
        line->setPen(QPen(color, 2));
        // The kinds left for this branch must be TLineSeries for the cast to hold, which also
        // binds any new kind that reaches the constructor's default case.
        line->setPointsVisible(static_cast<const TLineSeries&>(source).PointerVisible);
    }
    drawn->setName(source.Title);
    chart_->addSeries(drawn);
    markedSeries_.push_back({&source, drawn});
}

void TChartScene::AddPieSeries(const TChartSeries& source)
{
    const auto& pie = static_cast<const TPieSeries&>(source);
    const std::vector<TChartPoint> slices = pie.Slices();
    auto* drawn = new QPieSeries;
    drawn->setName(source.Title);
    // The smaller pie leaves room around it for the slice labels.
    drawn->setPieSize(source.Marks.Visible ? 0.6 : 0.8);
    QPieSlice* biggest = nullptr;
    for (size_t i = 0; i < slices.size(); ++i) {
        const TChartPoint& point = slices[i];
        // A slice's size is the absolute value, so a negative point still gets its share. The
        // legend text is made from the point itself and keeps the sign.
        auto* slice = new QPieSlice(source.MarkText(point), std::fabs(point.Y));
        slice->setBrush(source.PointColor(point, static_cast<int>(i), ChartPaletteColor(static_cast<int>(i))));
        slice->setPen(QPen(Qt::black, 0.5));
        slice->setLabelVisible(source.Marks.Visible);
        // Labels of neighbouring thin slices would overlap: their arms alternate in length.
        if (i % 2 == 1 && std::fabs(point.Y) < pie.Total() * 0.1)
            slice->setLabelArmLengthFactor(0.45);
        // The comparison is strict, so of several equal slices the first is pulled out.
        if (!biggest || slice->value() > biggest->value())
            biggest = slice;
        drawn->append(slice);
    }
    if (biggest && pie.ExplodeBiggest > 0) {
        biggest->setExploded(true);
        // ExplodeBiggest is a percentage and Qt takes a fraction: 10 becomes 0.1.
        biggest->setExplodeDistanceFactor(pie.ExplodeBiggest / 100.0);
    }
    chart_->addSeries(drawn);
    LabelMarkers(drawn, source, slices);
}

void TChartScene::AddAxes(const TChart& chart)
{
    if (markedSeries_.empty())
        return;   // a pie alone has no axes
    QAbstractAxis* bottom = nullptr;
    // One bar series is enough to make the bottom axis a category axis, whatever the other series
    // are. X values of lines in the same chart then count categories, with 0 at the middle of the
    // first.
    if (hasBars_)
        bottom = new QBarCategoryAxis;
    else if (chart.BottomAxis.Logarithmic)
        bottom = LogarithmicAxis(chart.BottomAxis, Qt::AlignBottom, minPositiveX_, maxX_);
    else
        bottom = ValueAxis(chart.BottomAxis, minX_, maxX_);
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(bottom))
        categories->append(categories_);
    // Room above the highest point for its mark.
    const bool marked = std::any_of(markedSeries_.begin(), markedSeries_.end(),
                                    [](const TMarkedSeries& series) { return series.Source->Marks.Visible; });
    // Values from 0 to 80 with marks are treated as 0 to 92, which the ticks then round up to 100.
    // A logarithmic axis and a fixed range do not use this room.
    const double headroom = marked ? (maxValue_ - minValue_) * 0.15 : 0;
    QAbstractAxis* left = chart.LeftAxis.Logarithmic
                              ? LogarithmicAxis(chart.LeftAxis, Qt::AlignLeft, minPositiveValue_, maxValue_)
                              : ValueAxis(chart.LeftAxis, minValue_, maxValue_ + headroom);
    for (auto [axis, settings, alignment] : {std::tuple{bottom, &chart.BottomAxis, Qt::AlignBottom},
                                             std::tuple{left, &chart.LeftAxis, Qt::AlignLeft}}) {
        axis->setTitleText(settings->Title);
        // Qt attaches a series only to an axis the chart already has, so adding the axis comes
        // first.
        chart_->addAxis(axis, alignment);
        axis->setVisible(settings->Visible);
        for (QAbstractSeries* series : chart_->series())
            if (!qobject_cast<QPieSeries*>(series))
                series->attachAxis(axis);
    }
}

// Builds the axis over whole decades when the range is automatic: values from 3 to 450 give 1 to
// 1000, with labels at 1, 10, 100 and 1000. A fixed range keeps its limits and labels only the
// decades inside it, so 5 to 500 shows 10 and 100.
QAbstractAxis* TChartScene::LogarithmicAxis(const TChartAxis& settings, Qt::Alignment side, double minPositive,
                                            double max)
{
    double low = settings.Automatic ? minPositive : settings.Minimum;
    double high = settings.Automatic ? max : settings.Maximum;
    // Reached when no value is above 0 or the fixed minimum is not; a logarithm needs a positive
    // start.
    if (low <= 0)
        low = 1;
    if (high <= low)
        high = low * 10;
    // The tolerance keeps an exact power of ten in its own decade when its logarithm comes out a
    // hair off.
    int firstDecade = static_cast<int>(std::floor(std::log10(low) + 1e-9));
    int lastDecade = static_cast<int>(std::ceil(std::log10(high) - 1e-9));
    if (lastDecade <= firstDecade)
        lastDecade = firstDecade + 1;
    if (settings.Automatic) {
        low = std::pow(10.0, firstDecade);
        high = std::pow(10.0, lastDecade);
    }
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setRange(low, high);
    axis->setLabelsVisible(false);   // Qt would write them with a decimal point
    // The font is kept because DrawAxisLabels must write with the one the margins are measured for
    // here.
    axisLabelFont_ = axis->labelsFont();
    const QFontMetricsF metrics(axisLabelFont_);
    double widest = 0;
    for (int decade = firstDecade; decade <= lastDecade; ++decade) {
        const double value = std::pow(10.0, decade);
        if (value < low * (1 - 1e-9) || value > high * (1 + 1e-9))
            continue;
        axisLabels_.push_back({side, value, FormatFloat(settings.ValueFormat, value)});
        widest = std::max(widest, metrics.horizontalAdvance(axisLabels_.back().Text));
    }
    // Room for the labels the scene writes itself.
    QMargins margins = chart_->margins();
    // The margins are widened before the constructor activates the layout, so the plot area
    // already leaves space for the labels. Each logarithmic axis adds to its own side only.
    if (side == Qt::AlignLeft)
        margins.setLeft(margins.left() + qCeil(widest) + 8);
    else
        margins.setBottom(margins.bottom() + qCeil(metrics.height()) + 4);
    chart_->setMargins(margins);
    return axis;
}

void TChartScene::ApplyLegend(const TChart& chart)
{
    QLegend* legend = chart_->legend();
    legend->setVisible(chart.Legend.Visible);
    legend->setAlignment(LegendAlignment(chart.Legend.Alignment));
}

// Pairs entries and points by position, so points must be in the order in which the sets or slices
// were added. It replaces the text Qt took from them; for a pie that was the mark text.
void TChartScene::LabelMarkers(QAbstractSeries* drawn, const TChartSeries& source,
                               const std::vector<TChartPoint>& points)
{
    const QList<QLegendMarker*> markers = chart_->legend()->markers(drawn);
    for (int i = 0; i < markers.size() && i < static_cast<int>(points.size()); ++i)
        markers[i]->setLabel(LegendText(legend_, source, points[i].Label, points[i].Y));
}

// Needs the axes attached and the layout activated, since mapToPosition works from both. The
// positions are stored once and hold for this size only.
void TChartScene::PlaceMarks()
{
    for (const TMarkedSeries& series : markedSeries_) {
        if (!series.Source->Marks.Visible)
            continue;
        const std::vector<TChartPoint>& points = series.Source->Points();
        const bool bars = series.Source->Kind() == TSeriesKind::skBar;
        // A bar of a group stands off its category's middle by its place in the group.
        double offset = 0;
        if (series.BarSet >= 0) {
            const int sets = barGroup_->count();
            // With two sets and a group 0.7 wide, the first is shifted by -0.5 * 0.7 / 2 = -0.175
            // and the second by +0.175. A single set gets 0.
            offset = (series.BarSet - (sets - 1) / 2.0) * barGroup_->barWidth() / sets;
        }
        for (size_t i = 0; i < points.size(); ++i) {
            // A bar stands at the index of its category, so the point's own X is not used for it.
            const QPointF value(bars ? static_cast<double>(i) + offset : points[i].X, points[i].Y);
            marks_.push_back({chart_->mapToPosition(value, series.Drawn), series.Source->MarkText(points[i])});
        }
    }
}

void TChartScene::DrawMarks(QPainter& painter) const
{
    // Measuring for the painter's device makes the boxes fit the text at that device's resolution.
    const QFontMetricsF metrics(painter.font(), painter.device());
    // A pen of width 0 is cosmetic: it stays one pixel wide however Render scales the painter.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(255, 255, 225));
    for (const TMark& mark : marks_) {
        const QSizeF text = metrics.size(Qt::TextSingleLine, mark.Text) + QSizeF(6, 2);
        // The box is centred over the point with its lower edge 6 above it, and the line drawn
        // first bridges that gap. A text of 30 by 12 gets a box of 36 by 14, whose top is 20 above
        // the point.
        const QRectF box(mark.Anchor.x() - text.width() / 2, mark.Anchor.y() - text.height() - 6, text.width(),
                         text.height());
        painter.drawLine(mark.Anchor, QPointF(mark.Anchor.x(), box.bottom()));
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, mark.Text);
    }
}

void TChartScene::DrawAxisLabels(QPainter& painter) const
{
    if (markedSeries_.empty())
        return;
    const QRectF plot = chart_->plotArea();
    painter.setFont(axisLabelFont_);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.setPen(Qt::black);
    for (const TAxisLabel& label : axisLabels_) {
        // The value is passed as both coordinates, but only the one along the label's own axis is
        // used below. The series share their axes, so the first one serves for all labels.
        const QPointF at = chart_->mapToPosition(QPointF(label.Value, label.Value), markedSeries_.front().Drawn);
        const double width = metrics.horizontalAdvance(label.Text) + 2;
        if (label.Side == Qt::AlignLeft)
            painter.drawText(QRectF(plot.left() - width - 6, at.y() - metrics.height() / 2, width, metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, label.Text);
        else
            painter.drawText(QRectF(at.x() - width / 2, plot.bottom() + 4, width, metrics.height()), Qt::AlignCenter,
                             label.Text);
    }
}

// The chart sits at the scene's origin, so a position in a picture of the same size can be used as
// it is. On false x and y are left unchanged. With bars in the chart x counts categories from 0.
bool TChartScene::ValuesAt(const QPointF& position, double& x, double& y) const
{
    if (markedSeries_.empty() || !chart_->plotArea().contains(position))
        return false;
    const QPointF values = chart_->mapToValue(position, markedSeries_.front().Drawn);
    x = values.x();
    y = values.y();
    return true;
}

void TChartScene::Render(QPainter& painter, const QRectF& target)
{
    const QRectF source = chart_->geometry();
    scene_.render(&painter, target, source, Qt::IgnoreAspectRatio);
    if (marks_.empty() && axisLabels_.empty())
        return;
    // Repeats the mapping scene_.render used, so stored positions land on the drawn points. With a
    // 400 by 300 scene drawn 800 by 600 at (10, 20), the position (100, 50) goes to (210, 120).
    // The saved state gives the caller its painter back unchanged.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / source.width(), target.height() / source.height());
    // Axis labels come first so that marks lie on top of them. The font set there also stays in
    // force for DrawMarks, so swapping the calls would change the size of the mark boxes.
    DrawAxisLabels(painter);
    DrawMarks(painter);
    painter.restore();
}

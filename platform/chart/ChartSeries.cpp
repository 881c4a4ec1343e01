/*
 * Fills chart series with points from data set rows and works out what a drawing needs from them:
 * totals, mark texts, colours and pie slices. RefreshData walks the rows under a guard object and
 * passes each usable one to AddXY, where the threshold and the point limit are applied. Shares
 * rest on Total, which sums absolute values, so MarkText and Slices measure a point against the
 * same whole. Slices returns a list of its own and leaves the stored points alone.
 */
#include "platform/chart/ChartSeries.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

#include <array>
#include <cmath>

namespace {

// Restores the data set's current row and control notices however the reading ends.
class TDataSetReading
{
public:
    explicit TDataSetReading(TDataSet& dataSet) : dataSet_(dataSet), bookmark_(dataSet.GetBookmark())
    {
        // The bookmark is already taken in the initializer list, so the row to return to is known
        // before reading moves the cursor.
        dataSet_.DisableControls();
    }
    ~TDataSetReading()
    {
        // The row is restored while controls are still disabled. An empty or no longer valid
        // bookmark is skipped, and the cursor then stays where the reading left it.
        if (!bookmark_.isEmpty() && dataSet_.BookmarkValid(bookmark_))
            dataSet_.GotoBookmark(bookmark_);
        dataSet_.EnableControls();
    }
    TDataSetReading(const TDataSetReading&) = delete;
    TDataSetReading& operator=(const TDataSetReading&) = delete;

private:
    TDataSet& dataSet_;
    TBookmark bookmark_;
};

} // namespace

QColor ChartPaletteColor(int index)
{
    static const std::array<QColor, 15> palette{
        QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 0, 255),
        QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0), QColor(0, 128, 128),
        QColor(255, 128, 0), QColor(128, 128, 255), QColor(128, 0, 128), QColor(128, 128, 0),
        QColor(0, 255, 0), QColor(192, 192, 192), QColor(0, 0, 128)};
    // Indexes past the end wrap round: 15 gives the first colour again, 17 the third.
    return palette[static_cast<size_t>(qAbs(index)) % palette.size()];
}

bool TChartSeries::AddXY(double x, double y, const QString& label, const QColor& color)
{
    // A value equal to the threshold is kept.
    if (ValueThreshold && y < *ValueThreshold)
        return false;
    if (PointLimit > 0 && Count() >= PointLimit)
        return false;
    points_.push_back({x, y, label, color});
    return true;
}

bool TChartSeries::Add(double y, const QString& label, const QColor& color)
{
    return AddXY(Count(), y, label, color);
}

void TChartSeries::RefreshData()
{
    Clear();
    if (!DataSource || !DataSource->Active() || YValuesSource.isEmpty())
        return;
    TDataSet& dataSet = *DataSource;
    TField* values = dataSet.FieldByName(YValuesSource);
    TField* xValues = XValuesSource.isEmpty() ? nullptr : dataSet.FieldByName(XValuesSource);
    TField* labels = XLabelsSource.isEmpty() ? nullptr : dataSet.FieldByName(XLabelsSource);
    // The fields are looked up before the guard is made, so an error in a lookup leaves the cursor
    // unmoved, though the old points are already gone.
    TDataSetReading reading(dataSet);
    int row = 0;
    // row also advances over skipped rows: values 5, null, 7 without an X field get X 0 and 2. The
    // limit counts points taken, not rows read.
    for (dataSet.First(); !dataSet.Eof() && (PointLimit <= 0 || Count() < PointLimit); dataSet.Next(), ++row) {
        if (values->IsNull() || (xValues && xValues->IsNull()))
            continue;   // a row without a value has no point
        AddXY(xValues ? xValues->AsFloat() : row, values->AsFloat(), labels ? labels->AsString() : QString());
    }
}

double TChartSeries::Total() const
{
    double total = 0;
    for (const TChartPoint& point : points_)
        total += std::fabs(point.Y);
    return total;
}

QString TChartSeries::ValueText(double value) const
{
    return FormatFloat(ValueFormat, value);
}

QString TChartSeries::PercentText(double percent) const
{
    return FormatFloat(PercentFormat, percent);
}

QString TChartSeries::MarkText(const TChartPoint& point) const
{
    const double total = Total();
    // Values 30 and -10 make a total of 40, so the second has a share of 25. The total is summed
    // again on each call.
    const double percent = total > 0 ? std::fabs(point.Y) * 100 / total : 0;
    switch (Marks.Style) {
    case TSeriesMarksStyle::smsValue: return ValueText(point.Y);
    case TSeriesMarksStyle::smsPercent: return PercentText(percent);
    case TSeriesMarksStyle::smsLabel: return point.Label.isEmpty() ? ValueText(point.Y) : point.Label;
    case TSeriesMarksStyle::smsLabelPercent: return point.Label + PercentText(percent);
    case TSeriesMarksStyle::smsLabelValue: return point.Label + QLatin1Char(' ') + ValueText(point.Y);
    }
    return {};
}

QColor TChartSeries::PointColor(const TChartPoint& point, int index, const QColor& seriesColor) const
{
    if (point.Color.isValid())
        return point.Color;
    if (ColorEachPoint)
        return ChartPaletteColor(index);
    return SeriesColor.isValid() ? SeriesColor : seriesColor;
}

std::vector<TChartPoint> TPieSeries::Slices() const
{
    const double total = Total();
    if (!OtherSlice.Enabled || total <= 0)
        return Points();
    std::vector<TChartPoint> slices;
    TChartPoint other{0, 0, OtherSlice.Text, {}};
    bool joined = false;
    for (const TChartPoint& point : Points()) {
        // With values 90, 6, 3, 1 and a limit of 5 per cent, 3 and 1 join into a last slice of 4
        // with X 2. A share of exactly 5 stays separate.
        if (std::fabs(point.Y) * 100 / total < OtherSlice.Percent) {
            other.Y += point.Y;
            joined = true;
        } else {
            slices.push_back(point);
        }
    }
    if (joined) {
        other.X = static_cast<double>(slices.size());
        slices.push_back(other);
    }
    return slices;
}

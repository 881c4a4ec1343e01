/*
 * Feeds series from an in-memory data set or by hand and compares the points, pie slices and mark
 * texts they give; nothing is drawn. A series takes its data set and field names first, then its
 * row rules, and RefreshData turns the rows into points. The helpers reduce points to plain lists
 * of labels or Y values, so an expectation shows order and count at once.
 */
#include "platform/chart/ChartSeries.h"

#include "platform/data/tests/TestDataSet.h"

#include <gtest/gtest.h>

namespace {

// The data set comes back open and belongs to the caller; the series get just the pointer. An
// empty QVariant makes a row without a value.
std::unique_ptr<TTestDataSet> Emissions(const std::vector<std::pair<QString, QVariant>>& rows)
{
    auto dataSet = std::make_unique<TTestDataSet>(
        std::vector<TTestDataSet::Column>{{"KDZV", ftString, 10}, {"MOG", ftFloat}});
    for (const auto& [code, value] : rows)
        dataSet->AddRow({code, value});
    dataSet->Open();
    return dataSet;
}

QStringList Labels(const std::vector<TChartPoint>& points)
{
    QStringList labels;
    for (const TChartPoint& point : points)
        labels << point.Label;
    return labels;
}

std::vector<double> Values(const std::vector<TChartPoint>& points)
{
    std::vector<double> values;
    for (const TChartPoint& point : points)
        values.push_back(point.Y);
    return values;
}

} // namespace

// The rules a window sets on a series before it reads the rows: which rows become points.
TEST(SeriesFromDataSet, ThresholdAndPointLimitChooseTheRows)
{
    struct Case
    {
        const char* name;
        std::optional<double> threshold;
        int limit;
        QStringList expected;
    };
    // Rows in the order of the statement (largest first), two tied at the tenth value.
    std::vector<std::pair<QString, QVariant>> rows;
    // Codes are padded to four digits, "0001" to "0013". The values are 99 down to 91 for the
    // first nine rows, then 50, 50, 10, 10, so a threshold of 50 keeps 9 + 2 = 11 rows.
    for (int i = 1; i <= 13; ++i)
        rows.emplace_back(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), i <= 9 ? 100.0 - i : (i <= 11 ? 50.0 : 10.0));
    // Because the values fall from row to row, what a threshold keeps is a leading part of this
    // list, which mid(0, n) can express.
    const QStringList all = [&] {
        QStringList codes;
        for (const auto& row : rows)
            codes << row.first;
        return codes;
    }();
    const std::vector<Case> cases{
        {"no rule", std::nullopt, 0, all},
        {"threshold keeps values not below it, ties included", 50.0, 0, all.mid(0, 11)},
        {"threshold above every value", 1000.0, 0, {}},
        {"threshold at the smallest value keeps all", 10.0, 0, all},
        {"limit of 11 points", std::nullopt, 11, all.mid(0, 11)},
        {"limit above the row count", std::nullopt, 20, all},
        {"limit and threshold together", 50.0, 5, all.mid(0, 5)},
    };
    // One open data set serves all the cases in turn, so each refresh has to start at the first
    // row whatever the series before it read.
    auto dataSet = Emissions(rows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBarSeries series;
        series.DataSource = dataSet.get();
        series.YValuesSource = QStringLiteral("MOG");
        series.XLabelsSource = QStringLiteral("KDZV");
        series.ValueThreshold = c.threshold;
        series.PointLimit = c.limit;
        series.RefreshData();
        EXPECT_EQ(Labels(series.Points()), c.expected);
    }
}

TEST(SeriesFromDataSet, KeepsTheCurrentRowAndSkipsRowsWithoutValue)
{
    auto dataSet = Emissions({{"0301", 4.0}, {"0304", QVariant()}, {"0330", 2.5}, {"0337", 1.0}});
    // Two steps from the first row stop on the third, 0330. It is neither the first nor the last
    // row, so the check of KDZV below notices a refresh that leaves the cursor at either end.
    dataSet->First();
    dataSet->Next();
    dataSet->Next();
    TLineSeries series;
    series.DataSource = dataSet.get();
    series.YValuesSource = QStringLiteral("MOG");
    series.RefreshData();
    EXPECT_EQ(Values(series.Points()), (std::vector<double>{4.0, 2.5, 1.0}));
    EXPECT_EQ(series.Points()[1].X, 2);   // X is the row number when no field gives it
    EXPECT_EQ(dataSet->FieldByName("KDZV")->AsString(), QStringLiteral("0330"));

    // a closed data set or a missing value field gives no points
    dataSet->Close();
    // The series still holds three points from the first refresh; a count of 0 shows that they are
    // dropped, not kept.
    series.RefreshData();
    EXPECT_EQ(series.Count(), 0);
}

TEST(PieSeries, SmallSlicesJoinOthers)
{
    struct Case
    {
        const char* name;
        bool enabled;
        double percent;
        std::vector<double> values;
        QStringList labels;
        std::vector<double> slices;
    };
    // Shares of 100: 50, 30, 12, 4, 3, 1 per cent.
    const std::vector<double> shares{50, 30, 12, 4, 3, 1};
    // A slice joins the others when its share is strictly below Percent: at 5 the slices 4 + 3 + 1
    // make 8, at 4 the slice of 4 stays and 3 + 1 make 4. With a total of zero there are no
    // shares, and both slices stay.
    const std::vector<Case> cases{
        {"below 5 per cent", true, 5, shares, {"A", "B", "C", "Прочие"}, {50, 30, 12, 8}},
        {"a share of exactly the limit stays", true, 4, shares, {"A", "B", "C", "D", "Прочие"}, {50, 30, 12, 4, 4}},
        {"none below the limit", true, 1, shares, {"A", "B", "C", "D", "E", "F"}, shares},
        {"rule off", false, 5, shares, {"A", "B", "C", "D", "E", "F"}, shares},
        {"all zero", true, 5, {0, 0}, {"A", "B"}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPieSeries pie;
        pie.OtherSlice.Enabled = c.enabled;
        pie.OtherSlice.Percent = c.percent;
        for (size_t i = 0; i < c.values.size(); ++i)
            pie.Add(c.values[i], QString(QChar('A' + static_cast<int>(i))));
        const std::vector<TChartPoint> slices = pie.Slices();
        EXPECT_EQ(Labels(slices), c.labels);
        EXPECT_EQ(Values(slices), c.slices);
    }
}

TEST(SeriesMarks, UseTheSuiteFormats)
{
    TPieSeries pie;
    // The separator is part of the percent format, so it also stands before a percent shown
    // without its label. A label and a value are joined by a plain space.
    pie.PercentFormat = QStringLiteral(" | ##0.## %");
    pie.ValueFormat = QStringLiteral("#,##0.#####");
    pie.Add(1234.5, QStringLiteral("0301"));
    // Half of the first value, which makes the first share 1234.5 / 1851.75, or 66,67 %.
    pie.Add(617.25, QStringLiteral("0330"));
    const TChartPoint& first = pie.Points()[0];
    const std::vector<std::pair<TSeriesMarksStyle, QString>> cases{
        {TSeriesMarksStyle::smsValue, QStringLiteral("1\u00A0234,5")},
        {TSeriesMarksStyle::smsPercent, QStringLiteral(" | 66,67 %")},
        {TSeriesMarksStyle::smsLabel, QStringLiteral("0301")},
        {TSeriesMarksStyle::smsLabelPercent, QStringLiteral("0301 | 66,67 %")},
        {TSeriesMarksStyle::smsLabelValue, QStringLiteral("0301 1\u00A0234,5")},
    };
    for (const auto& [style, text] : cases) {
        pie.Marks.Style = style;
        EXPECT_EQ(pie.MarkText(first), text);
    }
}

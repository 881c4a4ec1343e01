/*
 * Draws whole charts without a visible window and judges them by counting pixels of known colours
 * and by looking for texts in the SVG. The fixture opens a data set of four emissions, sets up the
 * statement chart over it and reads the points, so its tests begin with a chart ready to draw. The
 * other tests add points by hand, or put the chart into a control and watch it follow its data
 * set. The clipboard and the control need a running QApplication.
 */
#include "platform/chart/DBChart.h"
#include "platform/chart/testing/StatementChart.h"

#include "platform/data/tests/TestDataSet.h"
#include "platform/gfx/testing/InkBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QSize kSize(600, 400);

// Returned closed, so the caller opens it. The values add up to 3.54, from which the percentages
// in the pie test follow.
std::unique_ptr<TTestDataSet> Emissions()
{
    return std::make_unique<TTestDataSet>(
        std::vector<TTestDataSet::Column>{{"KDZV", ftString, 10}, {"MOG", ftFloat}},
        std::vector<QVariantList>{{"0301", 2.0}, {"0330", 1.0}, {"0337", 0.5}, {"2908", 0.04}});
}

// Bytes that can't be decoded leave a null image, which fails the caller's check of the size.
// RGB32 drops the alpha channel, so colours compare as opaque ones.
QImage Decoded(const QByteArray& png)
{
    QImage image;
    image.loadFromData(png, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The statement chart over its open data set, its points read.
struct ChartPicture : ::testing::Test
{
    // Declared before the chart and so destroyed after it: the chart's series point at this data
    // set.
    std::unique_ptr<TTestDataSet> dataSet = Emissions();
    TChart chart;

    ChartPicture()
    {
        // Opened before the refresh, because a closed data set gives no points.
        dataSet->Open();
        SetUpStatementChart(chart, dataSet.get());
        chart.RefreshData();
    }
};

TEST_F(ChartPicture, BarChartOverADataSetRendersHeadless)
{
    const QImage image = Decoded(chart.ToPng(kSize));
    ASSERT_EQ(image.size(), kSize);
    // One colour a bar; bars of one width, so their areas go as their values.
    std::vector<int> areas;
    for (int i = 0; i < 4; ++i)
        areas.push_back(CountColor(image, image.rect(), ChartPaletteColor(i)));
    // Stops the test before the divisions below if the first bar is missing. The expected ratios
    // are 1.0 / 2.0 = 0.5 and 0.5 / 2.0 = 0.25.
    ASSERT_GT(areas[0], 1000);
    EXPECT_NEAR(static_cast<double>(areas[1]) / areas[0], 0.5, 0.06);
    EXPECT_NEAR(static_cast<double>(areas[2]) / areas[0], 0.25, 0.05);

    // the same chart as SVG: a valid picture whose axis labels carry the decimal comma
    const QByteArray svg = chart.ToSvg(kSize);
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    const QString text = QString::fromUtf8(svg);
    // The angle brackets demand a text that is exactly 0,5, so the legend entry "0337 0,5" can't
    // pass for the axis label.
    EXPECT_TRUE(text.contains(QStringLiteral(">0,5<"))) << "axis label 0,5";
    EXPECT_TRUE(text.contains(QStringLiteral("0337 0,5"))) << "legend with values";
    EXPECT_TRUE(text.contains(QStringLiteral("Код ЗВ")));
}

TEST_F(ChartPicture, PieChartJoinsSmallSlicesAndPullsOutTheBiggest)
{
    // The setup puts the bars at index 0 and the pie at 1. Both flags have to change, or the bars
    // would be drawn as well.
    chart.Series(0)->Active = false;
    chart.Series(1)->Active = true;

    const QImage image = Decoded(chart.ToPng(kSize));
    // 2908 (1 %) joins "Прочие", drawn in the fourth colour; no fifth slice
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(CountColor(image, image.rect(), ChartPaletteColor(i)), 100) << i;
    EXPECT_EQ(CountColor(image, image.rect(), ChartPaletteColor(4)), 0);
    const QString svg = QString::fromUtf8(chart.ToSvg(kSize));
    // 2.0 of 3.54 is 56,5 % and 0.04 of 3.54 is 1,13 %. The joined slice carries its own label, so
    // the code 2908 must not appear anywhere in the picture.
    EXPECT_TRUE(svg.contains(QStringLiteral("0301 | 56,5 %")));
    EXPECT_TRUE(svg.contains(QStringLiteral("Прочие | 1,13 %")));
    EXPECT_FALSE(svg.contains(QStringLiteral("2908")));
}

TEST_F(ChartPicture, GoesToFilesByExtensionAndToTheClipboard)
{
    QTemporaryDir folder;
    // The extension chooses the format; reading each file back proves that it can be decoded and
    // has the size asked for.
    for (const char* name : {"chart.png", "chart.bmp", "chart.jpg"}) {
        const QString path = folder.filePath(QLatin1String(name));
        ASSERT_TRUE(chart.SaveToFile(path, QSize(320, 200))) << name;
        EXPECT_EQ(QImage(path).size(), QSize(320, 200)) << name;
    }
    ASSERT_TRUE(chart.SaveToFile(folder.filePath("chart.svg"), QSize(320, 200)));
    EXPECT_EQ(QSvgRenderer(folder.filePath("chart.svg")).viewBox(), QRect(0, 0, 320, 200));
    // An extension that can't be written gives false and must leave no file behind. A folder that
    // doesn't exist gives false too.
    EXPECT_FALSE(chart.SaveToFile(folder.filePath("chart.emf"), QSize(320, 200)));
    EXPECT_FALSE(QFile::exists(folder.filePath("chart.emf")));
    EXPECT_FALSE(chart.SaveToFile(folder.filePath("missing/chart.png"), QSize(320, 200)));

    // a see-through background stays so in PNG
    chart.BackColor = Qt::transparent;
    // Loaded directly and not through Decoded, whose RGB32 image would lose the alpha value
    // checked here.
    QImage clear;
    ASSERT_TRUE(clear.loadFromData(chart.ToPng(QSize(320, 200)), "PNG"));
    EXPECT_EQ(qAlpha(clear.pixel(1, 1)), 0);
    chart.BackColor = Qt::white;

    chart.CopyToClipboard(QSize(320, 200));
    // The clipboard owns this object, so it is not deleted here. One copy offers both a bitmap and
    // an SVG.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(), QSize(320, 200));
    EXPECT_TRUE(QSvgRenderer(copied->data(QStringLiteral("image/svg+xml"))).isValid());
}

TEST(ChartSeriesKinds, LineAreaAndPointSeriesWithMarks)
{
    TChart chart;
    // Without a legend, the pixels counted below come from the series and not from colour samples.
    chart.Legend.Visible = false;
    chart.BottomAxis.Title = QStringLiteral("Расстояние, м");
    chart.BottomAxis.ValueFormat = QStringLiteral("0");
    auto* line = chart.AddSeries<TLineSeries>();
    line->SeriesColor = Qt::red;
    line->PointerVisible = true;
    line->Marks.Visible = true;
    auto* area = chart.AddSeries<TAreaSeries>();
    area->SeriesColor = Qt::blue;
    auto* points = chart.AddSeries<TPointSeries>();
    points->SeriesColor = Qt::green;
    for (int x = 0; x <= 10; ++x) {
        // The line falls from 100 to 0. At x = 3 it is 100 - 9 = 91, the mark looked for in the
        // SVG.
        line->AddXY(x * 100, 100 - x * x);
        area->AddXY(x * 100, 10 + x);
        points->AddXY(x * 100, 50);
    }
    const QImage image = chart.ToImage(kSize);
    EXPECT_GT(CountColor(image, image.rect(), Qt::red), 200);
    EXPECT_GT(CountColor(image, image.rect(), Qt::green), 50);
    const QString svg = QString::fromUtf8(chart.ToSvg(kSize));
    EXPECT_TRUE(svg.contains(QStringLiteral(">1000<")));   // the X axis reaches the last point
    EXPECT_TRUE(svg.contains(QStringLiteral(">91<")));     // a mark
}

// Bar series of one colour each (the payment dynamics: plan, accrued, paid) stand side by side, their
// values above the bars.
TEST(ChartSeriesKinds, BarSeriesStandSideBySide)
{
    TChart chart;
    // The boxes below enclose every pixel of a colour, so a colour sample in a legend would
    // stretch them.
    chart.Legend.Visible = false;
    const std::vector<std::pair<QColor, double>> figures{{Qt::red, 1200.5}, {Qt::yellow, 900.25}, {Qt::darkCyan, 300}};
    for (const auto& [color, value] : figures) {
        auto* series = chart.AddSeries<TBarSeries>();
        series->SeriesColor = color;
        series->Marks.Visible = true;
        series->ValueFormat = QStringLiteral("#,##0.00");
        series->Add(value, QStringLiteral("1"));
    }
    const QImage image = chart.ToImage(kSize);
    // Finds each bar as the smallest box around the pixels of exactly its colour; blended edge
    // pixels don't count.
    std::vector<QRect> bars;
    for (const auto& [color, value] : figures) {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == color)
                    box |= QRect(x, y, 1, 1);
        bars.push_back(box);
    }
    // Neighbouring bars must not overlap, and all must stand on the same base line.
    for (size_t i = 0; i + 1 < bars.size(); ++i) {
        EXPECT_LT(bars[i].right(), bars[i + 1].left());
        EXPECT_EQ(bars[i].bottom(), bars[i + 1].bottom());
    }
    // Heights in proportion to the values, here 300 / 1200.5 or about 0.25, need a value axis that
    // starts at zero.
    EXPECT_NEAR(static_cast<double>(bars[2].height()) / bars[0].height(), 300 / 1200.5, 0.02);
    for (const QRect& bar : bars) {   // each mark's box just above its own bar
        // A strip three pixels wide over the middle of the bar, whose last row is the one just
        // above the bar's top.
        const QRect above(bar.center().x() - 1, bar.top() - 40, 3, 40);
        EXPECT_GT(CountColor(image, above, QColor(255, 255, 225)), 10);
    }
    const QString svg = QString::fromUtf8(chart.ToSvg(kSize));
    for (const char* mark : {">1\u00A0200,50<", ">900,25<", ">300,00<"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(mark))) << mark;
}

// A position on the picture gives back the axis values of the point drawn there, on linear and on
// logarithmic axes, whose labels are written in the suite's format.
TEST(ChartSeriesKinds, PositionsGiveAxisValues)
{
    for (bool logarithmic : {false, true}) {
        SCOPED_TRACE(logarithmic ? "logarithmic" : "linear");
        TChart chart;
        chart.Legend.Visible = false;
        chart.LeftAxis.Logarithmic = logarithmic;
        chart.LeftAxis.ValueFormat = QStringLiteral("#,##0.##");
        auto* scale = chart.AddSeries<TLineSeries>();
        scale->SeriesColor = Qt::blue;
        scale->AddXY(0, 0);   // no place on a logarithmic axis
        // The smallest value a logarithmic axis can show here; its decades therefore begin at 0,1.
        // The largest, 20000, takes them up to 100 000, a label the linear axis doesn't reach.
        scale->AddXY(0.5, 0.5);
        scale->AddXY(1, 2);
        scale->AddXY(10, 20000);
        auto* point = chart.AddSeries<TPointSeries>();
        point->SeriesColor = Qt::red;
        point->AddXY(4, 1000);
        const QImage image = chart.ToImage(kSize);
        const QRect drawn = InkBox(image, image.rect(), Qt::white);
        ASSERT_FALSE(drawn.isEmpty());
        // The box around the red marker; its centre is where the point (4, 1000) was drawn.
        QRect red;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red))
                    red |= QRect(x, y, 1, 1);
        double x = 0;
        double y = 0;
        // The size must be the one the image was drawn with, since the place of the plot area
        // depends on it. QRectF keeps the half pixel that QRect::center would round away.
        ASSERT_TRUE(chart.ValuesAt(kSize, QRectF(red).center(), x, y));
        EXPECT_NEAR(x, 4, 0.1);
        // On the logarithmic axis the exponents are compared: 3 give or take 0.03 means about 933
        // to 1072. On the linear one 200 is a hundredth of the largest value.
        EXPECT_NEAR(logarithmic ? std::log10(y) : y, logarithmic ? 3 : 1000, logarithmic ? 0.03 : 200);
        // The corner of the picture lies outside the axes and has no values.
        EXPECT_FALSE(chart.ValuesAt(kSize, QPointF(2, 2), x, y));
        const QString svg = QString::fromUtf8(chart.ToSvg(kSize));
        EXPECT_EQ(svg.contains(QStringLiteral(">0,1<")), logarithmic);   // decades from below 0,5
        EXPECT_EQ(svg.contains(QStringLiteral(">100\u00A0000<")), logarithmic);
    }
}

TEST(ChartControl, FollowsItsDataSet)
{
    auto dataSet = Emissions();
    dataSet->Open();
    TDBChart control;
    SetUpStatementChart(control, dataSet.get());
    control.resize(kSize);
    control.RefreshData();
    // Pending events run first, so that a redraw the control has put off is in the grabbed
    // picture.
    const auto barArea = [&] {
        QApplication::processEvents();
        const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return CountColor(shown, shown.rect(), ChartPaletteColor(0));
    };
    const int drawn = barArea();
    EXPECT_GT(drawn, 1000);

    // scrolling leaves the chart alone; closing empties it, reopening and a posted value redraw it
    dataSet->Last();
    EXPECT_EQ(control.Series(0)->Count(), 4);
    dataSet->Close();
    EXPECT_EQ(barArea(), 0);
    dataSet->Open();
    // The same number of pixels as at the start shows that the bar came back at its old size.
    EXPECT_EQ(barArea(), drawn);
    // Reopening put the cursor on the first row, so the edit changes 0301 from 2.0 to 4.0, the
    // value of point 0.
    dataSet->Edit();
    dataSet->FieldByName("MOG")->SetAsFloat(4.0);
    dataSet->Post();
    QApplication::processEvents();
    EXPECT_EQ(control.Series(0)->Points()[0].Y, 4.0);
    EXPECT_EQ(dataSet->RecNo(), 1);   // the chart's reading kept the current row

    // a data set freed before the chart leaves the series empty
    dataSet.reset();
    QApplication::processEvents();
    EXPECT_EQ(control.Series(0)->Count(), 0);
    EXPECT_EQ(control.Series(0)->DataSource, nullptr);

    // a chart whose series are removed draws its title only
    control.RemoveAllSeries();
    control.RefreshData();
    EXPECT_EQ(control.SeriesCount(), 0);
    const QImage bare = control.grab().toImage();
    EXPECT_FALSE(InkBox(bare, bare.rect()).isEmpty());
}

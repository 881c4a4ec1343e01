// The emission charts by pollutant and by source name and the five-year emissions of a source,
// over the planned emissions of the demo enterprise and its subdivision.

#include "AirFixture.h"

#include "modules/air/ui/EmissionCharts.h"
#include "modules/air/ui/Vubr5Form.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QComboBox>

namespace {

// Checks the emission windows by reading their series, data sets and grid columns after they are
// built. The forms take the enterprise, region and year from globals when they open, so a test
// sets these first and then creates the form. Choosing another year in a form changes the global
// too, which is why the setup puts the year back each time. The seeded rows mix ones that count
// with ones that must be left out, so a wrong filter shows up as a different sum.
class EmissionChartsTest : public AirFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        // Pollutant 0303 is split between the enterprise and its subdivision, 0349 has a zero
        // amount, and 0402 has KV 0 in 2014 and plan data only in 2011.
        for (const char* statement : {
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001', 2014, 41, '50', 'Дымовая труба')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001001', 2014, 42, '50', 'Дымовая труба')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001', 2014, 43, '50', 'Склад')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001', 2011, 51, '50', 'Старая печь')",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG, MOS, KONC2) values ('0000001', 2014, 41, -1, "
                 "'0303', 1.5, 0.1, 10)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000001001', 2014, 42, -1, '0303', 2.5)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000001', 2014, 43, -1, '0410', 1)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000001', 2014, 43, -1, '0349', 0)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG) values ('0000001', 2014, 41, 0, '0402', 7)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOG, MOS, KONC2) values ('0000001', 2011, 51, -1, "
                 "'0402', 3, 0.2, 4.5)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenModuleInFolder(folder.path(), {});
        // A test may end with another year chosen, as the first one does with 2011, so 2014 is set
        // anew.
        CurYear = 2014;
    }
    void TearDown() override { CloseModule(); }

    // Turns each point into a text such as 0303=4, so that labels, sums and order are compared in
    // one go.
    static QStringList labels(const TChartSeries& series)
    {
        QStringList result;
        for (const TChartPoint& point : series.Points())
            result << point.Label + QLatin1Char('=') + QString::number(point.Y);
        return result;
    }

    QTemporaryDir folder;
};

TEST_F(EmissionChartsTest, ChartsSumThePlanOfTheEnterpriseAndItsSubdivisions)
{
    CurRegion = QStringLiteral("12");   // not a region of the enterprise: its first one is taken
    TGraphForm codes;
    EXPECT_EQ(CurRegion, QStringLiteral("50"));
    // The bar of 0303 adds both parts: 1.5 of the enterprise and 2.5 of its subdivision.
    EXPECT_EQ(labels(*codes.Parts.BarSeries), (QStringList{"0303=4", "0410=1"}));   // no zero totals, no period rows
    EXPECT_EQ(codes.kvDataSet->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Аммиак"));
    codes.ShowBars(false);
    EXPECT_TRUE(codes.Parts.PieAct->isChecked());

    TZVbyIstForm sources;
    ASSERT_EQ(sources.kvDataSet->RecordCount(), 2);
    EXPECT_EQ(sources.kvDataSet->FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Дымовая труба"));
    // Sources are grouped by name, not by number: 41 and 42 are both Дымовая труба and form one
    // row with two sources and 1.5 + 2.5 = 4. The second row is Склад.
    EXPECT_EQ(sources.kvDataSet->FieldByName(QStringLiteral("CIST"))->AsInteger(), 2);
    EXPECT_EQ(sources.kvDataSet->FieldByName(QStringLiteral("MOG"))->AsFloat(), 4);

    // The form expects a position in the list, not a year, so the position is looked up by its
    // text.
    sources.ChooseYear(sources.Parts.YearCombo->findText(QStringLiteral("2011")));
    EXPECT_EQ(CurYear, 2011);
    EXPECT_EQ(sources.kvDataSet->FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Старая печь"));
}

TEST_F(EmissionChartsTest, WithoutAnEnterpriseTheChartCoversTheRegion)
{
    CurKODP.clear();
    // Region 5 matches no seeded code exactly; the sources of region 50 are found by its
    // beginning.
    CurRegion = QStringLiteral("5");
    TGraphForm region;
    EXPECT_FALSE(region.Parts.RegionComboItem->isVisible());
    EXPECT_EQ(labels(*region.Parts.BarSeries), (QStringList{"0303=4", "0410=1"}));
    // The enterprise is a global that outlives this test, so it is put back.
    CurKODP = DemoEnterprise;
}

TEST_F(EmissionChartsTest, PrintPutsTheChartIntoItsTemplate)
{
    TZVbyIstForm sources;
    const QString text = PrintedText(folder, [&] { sources.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Дымовая труба"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("по источникам выбросов")));
}

TEST_F(EmissionChartsTest, FiveYearsTitleTheColumnsAndSwitchTheKind)
{
    TVubr5Form years;
    // The five years end with the current one: 2014 - 4 = 2010.
    EXPECT_EQ(years.FirstYear(), 2010);
    QStringList titles;
    // The year columns are 2 to 6, so column 2 belongs to 2010 and column 3 to 2011.
    for (int i = 2; i < 7; ++i)
        titles << years.DBGrid->Column(i)->Title();
    EXPECT_EQ(titles, (QStringList{"2010", "2011", "2012", "2013", "2014"}));
    ASSERT_TRUE(years.IstDS->Locate(QStringLiteral("NIZ"), 51, {}));   // a source only of 2011
    ASSERT_EQ(years.kvDataSet->RecordCount(), 1);
    // The number in the field name counts the years from 1: MOG2 is 2011, the only year with data,
    // and MOG5 is 2014.
    EXPECT_EQ(years.kvDataSet->FieldByName(QStringLiteral("MOG2"))->AsFloat(), 3);
    EXPECT_TRUE(years.kvDataSet->FieldByName(QStringLiteral("MOG5"))->IsNull());
    years.ChooseKind(2);
    // Switching the kind changes the field behind a column but not its year, so column 3 still
    // stands for 2011.
    EXPECT_EQ(years.DBGrid->Column(3)->FieldName(), QStringLiteral("KONC2"));
    EXPECT_EQ(years.DBGrid->Column(3)->Title(), QStringLiteral("2011"));
}

}   // namespace

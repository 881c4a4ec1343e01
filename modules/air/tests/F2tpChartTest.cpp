// The section 1 chart of the 2-TP (air) and the regions of the emission sources.

#include "F2tpFixture.h"

#include "modules/air/ui/Graph2tpForm.h"
#include "modules/air/ui/VubRegForm.h"

#include "shared/report/ReportBinding.h"

#include "platform/chart/ChartSeries.h"
#include "platform/chart/DBChart.h"
#include "platform/text/Encoding.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>

namespace {

class F2tpChartTest : public F2tpFixture
{
protected:
    void SetUp() override
    {
        F2tpFixture::SetUp();
        FillFromInventory();
        DM->ExecSQL(QStringLiteral("update or insert into KLREG (KOD, NAME) values ('77', 'Москва') matching (KOD)"));
        DM->ExecSQL(QStringLiteral("update or insert into SPISOKKR (KODP, NGDU) values ('0000077', '77') matching (KODP, NGDU)"));
    }
    void TearDown() override
    {
        DM->ExecSQL(QStringLiteral("delete from SPISOKKR where KODP = '0000077' and NGDU = '77'"));
        F2tpFixture::TearDown();
    }
    static QStringList labels(const TChartSeries& series)
    {
        QStringList result;
        for (const TChartPoint& point : series.Points())
            result << point.Label;
        return result;
    }
};

// A region the enterprise has no data in gives way to its first region, a year without data to
// the first year with data; rows that emit nothing are not drawn.
TEST_F(F2tpChartTest, ChartTakesARegionAndYearWithDataAndLeavesEmptyRowsOut)
{
    SetCurrentRegion(QStringLiteral("12"));
    SetYearPR(2012);
    TGraph2tpForm chart;
    EXPECT_EQ(CurRegion, QStringLiteral("50"));
    EXPECT_EQ(CurYear, 2010);
    EXPECT_EQ(chart.YearCombo->currentText(), QStringLiteral("2010"));
    EXPECT_EQ(labels(*chart.BarSeries),
              QStringList({QStringLiteral("101"), QStringLiteral("103"), QStringLiteral("0330"), QStringLiteral("0337"),
                           QStringLiteral("0301"), QStringLiteral("107"), QStringLiteral("109")}));
    EXPECT_TRUE(chart.BarAct->isChecked());
    chart.ShowBars(false);
    EXPECT_TRUE(chart.PieAct->isChecked());
    EXPECT_FALSE(chart.BarSeries->Active);

    chart.ChooseRegion(chart.RegionCombo->findData(QStringLiteral("77")));
    EXPECT_EQ(CurRegion, QStringLiteral("77"));
    EXPECT_EQ(chart.YearCombo->count(), 0);
    EXPECT_EQ(chart.BarSeries->Count(), 0);
}

TEST_F(F2tpChartTest, PrintPutsTheChartIntoItsCell)
{
    TGraph2tpForm chart;
    const QString file = folder.filePath(QStringLiteral("chart.xml"));
    WhileReportShown([&] { chart.PrintActExecute(); }, [&] { Repcore.SaveToFile(ToWin1251(file).constData()); });
    QFile report(file);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = FromWin1251(report.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Углерода оксид")) || text.contains(QStringLiteral("оксид углерода")));
    const int row3 = text.indexOf(QStringLiteral("<row N=\"3\""));
    ASSERT_GE(row3, 0);
    EXPECT_EQ(text.indexOf(QStringLiteral("<cell c=\"2\""), row3), text.indexOf(QStringLiteral("<cell"), row3));
    EXPECT_LT(text.indexOf(QStringLiteral("<img "), row3), text.indexOf(QStringLiteral("<row N=\"4\""), row3));
    EXPECT_GT(text.indexOf(QStringLiteral("<img "), row3), row3);
}

TEST_F(F2tpChartTest, SourceTakesTheChosenRegion)
{
    TVubRegForm sources(nullptr, QStringLiteral("b0302"));
    ASSERT_FALSE(sources.kvDataSet->IsEmpty());
    std::function<void(int)> choose = [&choose](int triesLeft) {
        if (auto* pick = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            auto* regions = pick->findChild<QComboBox*>(QStringLiteral("RegCombo"));
            regions->setCurrentIndex(regions->findData(QStringLiteral("77")));
            pick->accept();
            return;
        }
        if (triesLeft > 0)
            QTimer::singleShot(20, [&choose, triesLeft] { choose(triesLeft - 1); });
    };
    // Outside the region column neither Enter nor the action asks for a region.
    sources.KVGrid1->SetSelectedIndex(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(sources.KVGrid1, &enter);
    sources.VubActExecute();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    sources.KVGrid1->SetSelectedIndex(2);
    QTimer::singleShot(0, [&] { choose(200); });
    QApplication::sendEvent(sources.KVGrid1, &enter);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select reg || ' ' || nreg from b0302 where kodp = '0000077' and year_ = 2010 "
                                        "and niz = 1")),
              QStringLiteral("77 Москва"));
    DM->ExecSQL(QStringLiteral("update b0302 set reg = '50', nreg = null where kodp = '0000077'"));
}

}   // namespace

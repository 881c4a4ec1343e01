// The financial-economic analysis window offscreen on the fixture ledger: the panel's figures and
// units, the OKATO setting and the heading, the views' columns and actions, the reporting-period
// question, the list's totals, SALDO, category colours and the personal account of an unknown INN
// (and the pictures for docs/ on the demo database).
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_fineco_tests --gtest_filter='*Demo*'

#include "FinEcoFixture.h"

#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/analysis/Charter3.h"
#include "modules/fees/ui/analysis/FinMon.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace feecalc;

namespace {

class FinEcoWindowTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FillFinEcoLedger();
    }
    static void SetOkatoSetting(int setting)
    {
        DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 500301"));
        DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL) values (500301, :pVAL)"), {QString::number(setting)});
    }
    // The window opened on the first quarter of 2020.
    static void FirstQuarter(TFinEcoWnd& window)
    {
        window.Prepare();
        window.PeriodBox->setCurrentIndex(1);
        window.YearEdit->setText(QStringLiteral("2020"));
        window.PeriodChanged();
    }
    // The reporting-period question answered with the period and year, or cancelled.
    static void AnswerReporting(int period, const QString& year, bool confirm = true)
    {
        WhenModal([period, year, confirm](QWidget* window) {
            auto* dialog = qobject_cast<TGetCalcIntervalWnd*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->PeriodBox->setCurrentIndex(period);
            dialog->YearEdit->setText(year);
            (confirm ? dialog->OkButton : dialog->CancelButton)->click();
        });
    }
};

TEST_F(FinEcoWindowTest, ThePanelShowsThePlanAccruedAndPaidInThousands)
{
    SetOkatoSetting(1);
    TFinEcoWnd window;
    FirstQuarter(window);
    EXPECT_EQ(window.UnitBox->currentText(), QStringLiteral("тыс. руб."));
    EXPECT_EQ(window.OkatoEdit->text(), QStringLiteral("46"));
    EXPECT_EQ(window.FigureLabels[0]->text(), QStringLiteral("Плановые показатели, тыс. руб."));
    EXPECT_EQ(window.FigureEdits[0]->text(), FormatFloat(QStringLiteral("#0.000"), 1500));
    EXPECT_EQ(window.FigureEdits[1]->text(), FormatFloat(QStringLiteral("#0.000"), 1.47));
    EXPECT_EQ(window.FigureEdits[2]->text(), FormatFloat(QStringLiteral("#0.000"), 0.65));
    // both deviations are debts: red
    EXPECT_TRUE(window.FigureEdits[3]->styleSheet().contains(QLatin1String("red")));
    EXPECT_TRUE(window.FigureEdits[4]->styleSheet().contains(QLatin1String("red")));
    // in roubles two decimals
    window.UnitBox->setCurrentIndex(0);
    window.UnitChanged();
    EXPECT_EQ(window.FigureEdits[2]->text(), FormatFloat(QStringLiteral("#0.00"), 650));
    EXPECT_EQ(window.FigureLabels[2]->text(), QStringLiteral("Уплачено (по данным органов федерального казначейства), руб.:"));
    // the full code of the region's OKATO finds only the rows of that very code: an overpayment
    SetOkatoSetting(0);
    window.SetUpParameters();
    window.UpdateTable();
    EXPECT_EQ(window.OkatoEdit->text(), QStringLiteral("46000000000"));
    EXPECT_FALSE(window.FigureEdits[4]->styleSheet().contains(QLatin1String("red")));
}

TEST_F(FinEcoWindowTest, TheWholeFederationOpensInMillionsOnTodaysQuarter)
{
    FS.Region = QStringLiteral("0");
    TFinEcoWnd window;
    window.Prepare();
    EXPECT_EQ(window.UnitBox->currentText(), QStringLiteral("млн. руб."));
    EXPECT_EQ(window.PeriodBox->currentIndex(), (QDate::currentDate().month() - 1) / 3 + 1);
    EXPECT_TRUE(window.OkatoEdit->text().isEmpty());
    EXPECT_TRUE(window.HeadingLabel->text().contains(QStringLiteral("Российская федерация")));
    EXPECT_TRUE(window.InfoActs[0]->isChecked());
}

TEST_F(FinEcoWindowTest, TheOkatoSettingCutsTheFieldAndCodesNameTheHeading)
{
    FS.Region = QStringLiteral("46203");
    for (const auto& [setting, field] : {std::pair{2, "46"}, std::pair{1, "46204"}, std::pair{5, ""}}) {
        SetOkatoSetting(setting);
        TFinEcoWnd window;
        window.Prepare();
        EXPECT_EQ(window.OkatoEdit->text(), QString::fromLatin1(field)) << setting;
    }
    TFinEcoWnd window;
    FirstQuarter(window);
    window.OkatoEdit->setText(QStringLiteral("46;46204"));
    window.GetLocalName();
    EXPECT_EQ(window.HeadingLabel->text(), QStringLiteral("Московская область, Балашихинский район, I квартал 2020 года"));
}

TEST_F(FinEcoWindowTest, ViewsShowTheirColumnsAndActions)
{
    TFinEcoWnd window;
    FirstQuarter(window);
    EXPECT_FALSE(window.SelectAct->isVisible());
    EXPECT_FALSE(window.AccountAct->isVisible());
    EXPECT_TRUE(window.ChartAct->isVisible());
    window.ChangeInfo(10);
    EXPECT_TRUE(window.CaptionRow->isVisibleTo(&window));
    for (int column = 7; column <= 12; ++column)
        EXPECT_TRUE(window.Grid->Columns()[column]->Visible()) << column;
    EXPECT_EQ(window.Grid->Columns()[5]->FieldName(), QStringLiteral("AIR1D"));
    EXPECT_TRUE(window.SelectAct->isVisible());
    EXPECT_FALSE(window.ChartAct->isVisible());
    // a cancelled reporting period leaves view 10 on screen with its tick
    AnswerReporting(2, QStringLiteral("2020"), false);
    window.ChangeInfo(11);
    EXPECT_EQ(window.View, 10);
    for (QAction* act : window.InfoActs)
        EXPECT_EQ(act->isChecked(), act->data().toInt() == 10);
    // the register of the reporting period hides the payer's actions
    AnswerReporting(1, QStringLiteral("2020"));
    window.ChangeInfo(11);
    EXPECT_EQ(window.View, 11);
    EXPECT_FALSE(window.SelectAct->isVisible());
    EXPECT_FALSE(window.AccountAct->isVisible());
    EXPECT_FALSE(window.CaptionRow->isVisibleTo(&window));
    EXPECT_EQ(window.Reporting.Key(), 12020);
    EXPECT_EQ(window.PeriodEnd, QDate(2020, 3, 31));
}

TEST_F(FinEcoWindowTest, AListHasItsTotalsSaldoColoursAndAccount)
{
    SetOkatoSetting(1);
    TFinEcoWnd window;
    FirstQuarter(window);
    window.ChangeInfo(1);
    TkvIBDataSet* rows = window.PaymentInfo;
    // debtors: 400 and 400 of the two KPP, 70 of the stranger
    ASSERT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(window.PayersLabel->text(), QStringLiteral("Всего плательщиков:  3"));
    EXPECT_EQ(window.ArrivalTotal->text(), FormatFloat(QStringLiteral("#.00"), 870));
    ASSERT_TRUE(rows->Locate(QStringLiteral("KPP"), QStringLiteral("770101001"), {}));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("SALDO"))->AsFloat(), 600);
    ASSERT_TRUE(rows->Locate(QStringLiteral("INN"), QStringLiteral("7709999999"), {}));
    {
        MessageBoxWatch watch;
        window.AccountAct->trigger();
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_EQ(watch.Boxes[0], QStringLiteral("Внимание...|ООО Неизвестный нет в списке природопользователей.\n"
                                                 "Лицевой счет природопользователя отсутствует."));
    }
    // the overpayer's category paints its row
    window.ChangeInfo(8);
    ASSERT_EQ(rows->RecordCount(), 1);
    QFont font;
    QColor text, background;
    window.Grid->OnGetCellParams(nullptr, nullptr, font, text, background, false);
    EXPECT_EQ(background, CategoryColor(QStringLiteral("255")));
    EXPECT_EQ(text, CategoryColor(QStringLiteral("65280")));
}

// The demo region's panel and debtors (the pictures for docs/).
TEST_F(FinEcoWindowTest, DemoRegionAnalysisShows)
{
    OnDemoDatabase([] {
        FS.Region = QStringLiteral("50");
        FS.Year = QString::number(QDate::currentDate().year());
        TFinEcoWnd window;
        window.Prepare();
        // the demo's setting narrows to the region's prefix, which reaches its district rows: last
        // year's third quarter holds the accrual of the second (13500 roubles on 20 July) and its
        // payment five days before
        EXPECT_EQ(window.OkatoEdit->text(), QStringLiteral("46"));
        window.YearEdit->setText(QString::number(QDate::currentDate().year() - 1));
        window.PeriodBox->setCurrentIndex(3);
        window.PeriodChanged();
        EXPECT_DOUBLE_EQ(window.FinEco->FieldByName(QStringLiteral("B0301"))->AsFloat(), 13.5);
        EXPECT_DOUBLE_EQ(window.FinEco->FieldByName(QStringLiteral("B0701"))->AsFloat(), 13.5);
        window.YearEdit->setText(FS.Year);
        window.PeriodBox->setCurrentIndex(5);
        window.PeriodChanged();
        window.resize(1100, 700);
        EXPECT_FALSE(window.FigureEdits[0]->text().isEmpty());
        const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (!shots.isEmpty())
            window.grab().save(shots + QStringLiteral("/fees-financial-analysis.png"));
        window.ChangeInfo(3);
        EXPECT_GT(window.PaymentInfo->RecordCount(), 0);
        if (!shots.isEmpty())
            window.grab().save(shots + QStringLiteral("/fees-financial-analysis-register.png"));
        TChart3Wnd chart;
        chart.Prepare(window.PeriodBox->currentIndex(), QString(), window.PeriodEnd, window.PeriodStart);
        chart.resize(1000, 700);
        EXPECT_GT(PaymentFigures.Accrued, 0);
        if (!shots.isEmpty())
            chart.grab().save(shots + QStringLiteral("/fees-payment-chart.png"));
    });
}

}   // namespace

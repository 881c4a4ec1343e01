// The analysis windows' prints as their menus print them: the financial-economic analysis, the
// accrual analysis and the balances, old accruals, periods, debtors, acts, payer lists and chart
// (FeePrintsFixture.h).

#include "FeePrintsFixture.h"

#include "modules/fees/core/analysis/AccrualAnalysis.h"
#include "modules/fees/core/analysis/PayerLists.h"
#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/analysis/APayWnd.h"
#include "modules/fees/ui/analysis/ActJornal.h"
#include "modules/fees/ui/analysis/Charter3.h"
#include "modules/fees/ui/analysis/DebetListWnd.h"
#include "modules/fees/ui/analysis/FinMon.h"
#include "modules/fees/ui/analysis/OldTimerWnd.h"
#include "modules/fees/ui/analysis/PayPeriodicWnd.h"
#include "modules/fees/ui/analysis/PayerListWnds.h"
#include "modules/fees/ui/analysis/RollDebtorWnd.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace feecalc;

namespace {

// The financial-economic analysis' items in the views that offer them, over the demo region's
// ledger of this year, which is also the reporting period asked.
TEST_F(FeePrints, EveryFinancialAnalysisPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        TFinEcoWnd window;
        window.Prepare();
        window.PeriodBox->setCurrentIndex(5);   // "год"
        window.YearEdit->setText(FS.Year);
        window.PeriodChanged();
        // the amounts' bounds of the lists take in the demo enterprise's sums
        window.FromEdit->setText(QStringLiteral("0"));
        window.ToEdit->setText(QStringLiteral("100000000"));
        // Rows of one view lie side by side because the loop below changes the view when the
        // number differs from the row before. The views run 0, 1, 2, 3, 11, 10, 2, 4, 5, 4, which
        // makes ten changes for 28 prints. A tag alone does not settle the template: tag 5 prints
        // ListOfPayer.dbr in view 3 and ListOfPayerQY.dbr in view 11.
        const struct
        {
            int View;
            int Tag;
            const char* Template;
        } prints[] = {
            {0, 1, "PaymentsReport.dbr"},
            {0, 2, "PaymentTrac.dbr"},
            {0, 32, "PaymentApp05.jdbr"},
            {0, -1, "PaymentApp06.jdbr"},
            {0, 22, "NmbOfPayers.dbr"},
            {0, 18, "air_excel.dbr"},
            {0, 20, "totall_excel.dbr"},
            {0, 51, "payment_appl01.dbr"},
            {1, 3, "ListOfDebtorN.dbr"},
            {2, 4, "ListOfPayments.dbr"},
            {2, 9, "ИнформацияОПлательщиках.dbr"},
            {2, 11, "payment_feecalc.dbr"},
            {2, 29, "ListOfPayByPeriod.dbr"},
            {3, 5, "ListOfPayer.dbr"},
            {11, 5, "ListOfPayerQY.dbr"},
            {10, 21, "payment_paybymode.dbr"},
            {10, 30, "PaymentApp03.jdbr"},
            {10, 25, "PaymentDetailAir1.jdbr"},
            {10, 26, "PaymentDetailAir2.jdbr"},
            {10, 27, "PaymentDetailWater.jdbr"},
            {10, 28, "PaymentDetailWaste.jdbr"},
            {2, 12, "payment_c01.dbr"},
            {2, 13, "payment_d01.dbr"},
            {2, 14, "payment_d02.dbr"},
            {2, 31, "PaymentApp04.jdbr"},
            {4, 6, "ListOfP1.dbr"},
            {5, 7, "ListOfP2.dbr"},
            {4, 15, "payment_d03.dbr"},
        };
        // No row has the view -1, so the first row is sure to go through ChangeInfo.
        int view = -1;
        for (const auto& print : prints) {
            if (print.View != view) {
                // The answer is set up before ChangeInfo, since a modal dialog would hold that
                // call until somebody closes it. The dialog gets the same answer as the window
                // itself: index 5 and the year of FS.Year.
                WhenModal([](QWidget* dialog) {
                    auto* interval = qobject_cast<TGetCalcIntervalWnd*>(dialog);
                    // An assertion that fails here leaves this handler alone, not the test's loop,
                    // and the dialog is then not answered by it.
                    ASSERT_NE(interval, nullptr);
                    interval->PeriodBox->setCurrentIndex(5);
                    interval->YearEdit->setText(FS.Year);
                    interval->OkButton->click();
                });
                window.ChangeInfo(print.View);
                // A view that asks for no period leaves its watch unused. It is dropped here so
                // that it cannot catch a dialog opened later by one of the prints.
                ForgetModalWatches();
                view = print.View;
            }
            // The menu items are found by object name, which is built from the tag: 32 gives
            // PrintItem32 and -1 gives PrintItem-1. A missing item ends the whole table at this
            // row, and the message names its tag.
            QAction* item = window.findChild<QAction*>(QStringLiteral("PrintItem%1").arg(print.Tag));
            ASSERT_NE(item, nullptr) << print.Tag;
            // The handler is called directly with the item, so the check does not depend on the
            // menu being open. The lambda may capture by reference because item and window outlive
            // the call.
            ExpectReadable(print.Template, [&] { window.PrintClick(item); });
        }
    });
}

// The accrual analysis' prints over the demo region's ledger of last year and this one, every KBK
// ticked where a print takes the ticked ones.
TEST_F(FeePrints, EveryAccrualAnalysisPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        TAPayWnd window;
        // The span moves with the clock: a run in March 2031 would cover 1 January 2030 up to that
        // day in March. The demo ledger therefore has to hold rows near the current date.
        window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
        window.PeriodEnd = QDate::currentDate();
        // The region's code is stored before SetUpParameters, which presets the territory field of
        // the window.
        window.RegionOkato = RegionOkatoText(FS.Region);
        window.SetUpParameters();
        // The prints are reached through different methods with different numbers, so a row
        // carries the call itself. The window comes in as a parameter, which lets the lambdas
        // capture nothing. In the Print64Click rows the argument is not the number in the
        // template's name throughout: 7 goes with payment_p6401.dbr, while 8 and 9 go with 6408
        // and 6409.
        const struct
        {
            int View;
            const char* Template;
            std::function<void(TAPayWnd&)> Print;
        } prints[] = {
            {ArrivalsByKbkView, "AccountOfPayments.dbr", [](TAPayWnd& w) { w.PrnActExecute(1); }},
            {ArrivalsByKbkView, "PaymentsReport.dbr", [](TAPayWnd& w) { w.PrnActExecute(2); }},
            {Form1PnvView, "Payment1PNV.dbr", [](TAPayWnd& w) { w.PrnActExecute(3); }},
            {ArrivalsByKbkView, "PaymentActUFK.dbr", [](TAPayWnd& w) { w.PrnActExecute(5); }},
            {PayReportView, "payment_rep2010.dbr", [](TAPayWnd& w) { w.PrnActExecute(6); }},
            {DoubleAccrualView, "DoubleDebet.dbr", [](TAPayWnd& w) { w.PrnActExecute(7); }},
            {AccrualsByKbkView, "AddingOfPayments.dbr", [](TAPayWnd& w) { w.PrnActExecute(8); }},
            {ArrivalsByKbkView, "ArrivalOfPayments.dbr", [](TAPayWnd& w) { w.PrnActExecute(9); }},
            {ArrivalsByKbkView, "payment_p6401.dbr", [](TAPayWnd& w) { w.Print64Click(7); }},
            {ArrivalsByKbkView, "payment_p6408.dbr", [](TAPayWnd& w) { w.Print64Click(8); }},
            {ArrivalsByKbkView, "payment_p6409.dbr",
             [](TAPayWnd& w) {
                 // The dialog opens inside Print64Click(9), so its answer has to be waiting before
                 // that call. The box and the button are looked up by object name, and renaming
                 // either would give a null pointer here.
                 WhenModal([](QWidget* dialog) {   // the reporting period: this year
                     dialog->findChild<QComboBox*>(QStringLiteral("PeriodBox"))->setCurrentIndex(5);
                     dialog->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
                 });
                 w.Print64Click(9);
             }},
            {AccrualRegisterView, "payment_rp.dbr", [](TAPayWnd& w) { w.PrintRClick(); }},
            {ArrivalsByKbkView, "PaymentOrder01.jdbr", [](TAPayWnd& w) { w.ArrivalByFactoryClick(0); }},
            {ArrivalsByKbkView, "PaymentOrder02.jdbr", [](TAPayWnd& w) { w.ArrivalByFactoryClick(1); }},
            {ArrivalsByKbkView, "PaymentOrder04.jdbr", [](TAPayWnd& w) { w.NewNotesClick(0); }},
            {ArrivalsByKbkView, "PaymentOrder06.jdbr", [](TAPayWnd& w) { w.NewNotesClick(1); }},
        };
        for (const auto& print : prints) {
            // The view is chosen again for each row, even when it is the same as before, so a
            // print does not start from what the previous one left behind.
            window.TypeInfoClick(print.View);
            // CheckAllAct turns into a clearing action once the rows are ticked, so it is
            // triggered one time after the view is chosen. A second trigger on the same rows would
            // take the ticks away and leave the KBK prints with nothing selected.
            if (IsKbkView(print.View))
                window.CheckAllAct->trigger();
            ExpectReadable(print.Template, [&] { print.Print(window); });
        }
    });
}

// The balances, old accruals, periods, debtors, acts issued, payer lists and the payments' chart of
// the demo region over last year and this one.
TEST_F(FeePrints, EveryAnalysisWindowPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        const int year = QDate::currentDate().year();
        {
            // The blocks of this test keep one window alive at a time: it is destroyed at the
            // closing brace before the next one is made.
            TDebetListWnd window;
            window.BeginDate = QDate(year - 1, 1, 1);
            // One load serves the two prints that follow. It comes after BeginDate, which sets
            // where the period starts.
            window.UpdateData(false);
            ExpectReadable("payment_sel03.dbr", [&] { window.Print(); });
            ExpectReadable("payment_sel05.dbr", [&] { window.PrintTurnoverSheet(); });
            // The same Print() that gave payment_sel03.dbr has to give payment_sel04.dbr after
            // these two actions, so the template follows from the state of the window and the
            // order of the steps matters.
            window.InfoO2->trigger();
            window.KPPAct->trigger();   // the debts by years of each KPP
            ExpectReadable("payment_sel04.dbr", [&] { window.Print(); });
        }
        {
            TOldTimerWnd window;
            ExpectReadable("payment_sel01.dbr", [&] { window.PrintList(); });
            // the accruals just given the sign of the statute of limitations
            window.CheckAllAct->trigger();
            {
                // Processing asks for confirmation, and the watch answers Yes. Its own block ends
                // that answer before the next print starts.
                MessageBoxWatch yes(QMessageBox::Yes);
                window.ProcessAct->trigger();
            }
            // This print takes the accruals that ProcessAct has just marked, so it has to follow
            // the processing in the same window.
            ExpectReadable("payment_sel02.dbr", [&] { window.PrintProcessedAct->trigger(); });
        }
        {
            TPayPeriodicWnd window;
            window.YearEdit->setText(QString::number(year - 1));
            window.GetAllAct->trigger();
            // The rows loaded by GetAllAct are printed twice, and the two calls differ in nothing
            // but the template.
            ExpectReadable("payment_periods.dbr", [&] { window.PrintAnalysis(QStringLiteral("payment_periods.dbr")); });
            ExpectReadable("payment_periodsl.dbr", [&] { window.PrintAnalysis(QStringLiteral("payment_periodsl.dbr")); });
        }
        {
            TRollDebtorWnd window;
            window.UpdateData(QStringLiteral("NAME"));
            ExpectReadable("DebetorsList.dbr", [&] { window.Print(); });
        }
        {
            TActJornalWnd window;
            window.RangeStart = QDate(year - 1, 1, 1);
            window.RangeEnd = QDate::currentDate();
            window.UpdateData(false);
            ExpectReadable("PaymentActJornal.dbr", [&] { window.PrintActExecute(); });
        }
        // The casts to int give the three pairs one type, which a braced list in a range loop
        // needs. Kind 0 is the plain list, and the template changes with the kind.
        for (const auto& list : {std::pair{0, "PaymentListN.dbr"}, std::pair{int(OkvedKind), "PaymentListO.dbr"},
                                 std::pair{int(NonPayersKind), "NonPaymentList.dbr"}}) {
            TPaymentListWnd window;
            // The query is filled in before FillList, which builds the rows that PrintList puts on
            // paper.
            window.Query.Start = QDate(year - 1, 1, 1);
            window.Query.End = QDate::currentDate();
            window.Query.Kind = list.first;
            window.FillList(QStringLiteral("INN"), false);
            ExpectReadable(list.second, [&] { window.PrintList(); });
        }
        {
            TChart3Wnd window;
            // The later date goes in first, 31 December and then 1 January, so the chart covers
            // the current year and not the two years of the other windows.
            window.Prepare(5, QString(), QDate(year, 12, 31), QDate(year, 1, 1));
            ExpectReadable("PaymentChart1.dbr", [&] { window.PrintChart(); });
        }
    });
}

}   // namespace

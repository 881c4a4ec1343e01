// The personal account's engine prints as its "Печать" menu prints them, and the payment arrivals'
// prints as their menu items print them, for the demo enterprise and region on the demo database in
// the current year, checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_tests --gtest_filter='FeePrints*'

#include "AccountTestSupport.h"
#include "FeeFixture.h"

#include "modules/fees/core/analysis/AccrualAnalysis.h"
#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/core/analysis/PayerLists.h"
#include "modules/fees/ui/analysis/APayWnd.h"
#include "modules/fees/ui/declaration/GlobalTitleWnd.h"
#include "modules/fees/ui/declaration/PaymentTitleWnd.h"
#include "modules/fees/ui/declaration/PrepaidWnd.h"
#include "modules/fees/ui/flaring/MainPNG.h"
#include "modules/fees/ui/payments/AdminWRWnd.h"
#include "modules/fees/ui/payments/CertifWnd.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/analysis/ActJornal.h"
#include "modules/fees/ui/analysis/Charter3.h"
#include "modules/fees/ui/analysis/DebetListWnd.h"
#include "modules/fees/ui/analysis/FinMon.h"
#include "modules/fees/ui/analysis/OldTimerWnd.h"
#include "modules/fees/ui/analysis/PayPeriodicWnd.h"
#include "modules/fees/ui/analysis/PayerListWnds.h"
#include "modules/fees/ui/analysis/RollDebtorWnd.h"
#include "modules/fees/ui/payments/AccountPrints.h"
#include "modules/fees/ui/waste/FeeReports.h"
#include "modules/fees/ui/waste/PaymentForm.h"
#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"
#include "modules/fees/ui/payments/PArrivalWnd.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/CBTreeView.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/host/Library.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace feecalc;

// Templates that print no rows on the demo data, so are not printed here:
//  waste_excel.dbr, water_excel.dbr, payment_appl02.dbr, payment_appl03.dbr, payment_appl04.dbr:
//      the demo ledger holds accruals and payments for stationary sources' emissions only;
//  ListOfObligees.dbr: the demo enterprise has paid no more than it owes;
//  ListOfNoPayers.dbr: the demo enterprise submits its calculations;
//  PaymentDoubleArrival.dbr: the demo ledger has no payment order entered twice;
//  PaymentRedemption.dbr: the demo ledger has no return or offset of a payment.

namespace {

class FeePrints : public FeeFixture
{
protected:
    QTemporaryDir folder;

    // The demo enterprise of the current year, the module's folder holding the engine and templates.
    void UseDemoEnterprise()
    {
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("50");
        FS.Year = QString::number(QDate::currentDate().year());
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        // the templates as the build lays them out: each engine template also under its .jdbr name
        const QDir templates(SourcePath(QStringLiteral("modules/fees/templates")));
        QDir(folder.path()).mkdir(QStringLiteral("шаблоны"));
        for (const QFileInfo& file : templates.entryInfoList(QDir::Files)) {
            QFile::link(file.filePath(), folder.filePath(QStringLiteral("шаблоны/") + file.fileName()));
            QFile::link(file.filePath(), folder.filePath(QStringLiteral("шаблоны/") + file.completeBaseName() +
                                                         QStringLiteral(".jdbr")));
        }
        // the bridge stand-in prints the .jdbr reports through the engine's template of the same name
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    }
    void TearDown() override
    {
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
        ProgramPath.clear();
    }
    // The template the print reads: the engine's file a .jdbr name stands for.
    static QString TemplateFile(const char* templateName)
    {
        return SourcePath(QStringLiteral("modules/fees/templates/")) +
               QString::fromUtf8(templateName).replace(QLatin1String(".jdbr"), QLatin1String(".dbr"));
    }
    // A print asking questions answers each with Answer (Yes for a question the print must ask).
    void ExpectReadable(const char* templateName, const std::function<void()>& print, const QString& picture = {},
                        QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        LoadReportLibrary(FS.ModuleFolder);
        MessageBoxWatch boxes(answer);
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), TemplateFile(templateName),
                                                 print, picture)))
            << templateName;
        EXPECT_EQ(boxes.Boxes.isEmpty(), answer == QMessageBox::Ok) << templateName << ": " << qPrintable(boxes.Boxes.join(QLatin1Char('\n')));
    }
};

TEST_F(FeePrints, EveryAccountPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        const auto window = OpenedAccount(QDate::currentDate().year());
        const struct
        {
            int Number;
            const char* Template;
            const char* Picture;
        } prints[] = {
            {4, "feecalccard.dbr", "print-fee-account-card.png"},
            {3, "feecalcbalance.dbr", nullptr},
            {18, "feecalccardByKBK.dbr", nullptr},
            {9, "feecalccardf.dbr", nullptr},
            {5, "feecalcact.dbr", nullptr},
            {10, "feecalcactNew.dbr", nullptr},
            {11, "feecalcactN.dbr", nullptr},
            {8, "feecalcactRT.dbr", nullptr},
            {12, "feecalcactbyKBK.dbr", nullptr},
            {6, "RevisionOfPayments.dbr", nullptr},
            {7, "ReturnOfPayments.dbr", nullptr},
            {15, "PaymentCard.jdbr", nullptr},
            {19, "feecalcactRTN.jdbr", nullptr},
            {13, "PrintClaim.jdbr", nullptr},
            {14, "PrintCoeff.jdbr", nullptr},
            {16, "PaymentApp01.jdbr", nullptr},
            {17, "PaymentApp02.jdbr", nullptr},
            {20, "registryCD.jdbr", nullptr},
        };
        for (const auto& print : prints)
            ExpectReadable(print.Template, [&] { PrintAccountForm(*window, print.Number); },
                           print.Picture ? QLatin1String(print.Picture) : QString(),
                           print.Number == 13 ? QMessageBox::Yes : QMessageBox::Ok);   // the claim asks to go on
    });
}

// The payment arrivals' registers and fixed forms over the demo region's payments of last year and
// this one.
TEST_F(FeePrints, EveryPaymentArrivalsPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        TPArrivalWnd window;
        window.Prepare();
        window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
        window.PeriodEnd = QDate::currentDate();
        window.UpdateData();
        ExpectReadable("nPaymentArrival.dbr", [&] { window.NewPrintActExecute(1); }, QStringLiteral("print-fee-payment-arrivals.png"));
        ExpectReadable("PaymentArrivalNI.dbr", [&] { window.NewPrintActExecute(7); });
        ExpectReadable("AccountOfPayments.dbr", [&] { window.PrintActExecute(2); });
        ExpectReadable("RevisionOfPayments.dbr", [&] { window.PrintActExecute(3); });
        ExpectReadable("ReturnOfPayments.dbr", [&] { window.PrintActExecute(4); });
    });
}

// The unidentified payments' notice, lost periods, breakdown by KBK and register over the demo
// region's requests.
TEST_F(FeePrints, EveryUnidentifiedPaymentsPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        TNonIdentPaymentsWnd window;
        window.Prepare();
        window.UpdateData(QStringLiteral("INN"), 0);
        window.GetAddInfo();
        ExpectReadable("RevisionOfPaymentsN.dbr", [&] { window.PrintNotice(); });
        ExpectReadable("NonPQPay.dbr", [&] { window.PrintLostPeriods(); });
        ExpectReadable("payment_nonidentadm.dbr", [&] { window.PrintBreakdown(); });
        ExpectReadable("payment_nonidentreg.dbr", [&] { window.PrintRegister(); });
    });
}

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
        int view = -1;
        for (const auto& print : prints) {
            if (print.View != view) {
                WhenModal([](QWidget* dialog) {
                    auto* interval = qobject_cast<TGetCalcIntervalWnd*>(dialog);
                    ASSERT_NE(interval, nullptr);
                    interval->PeriodBox->setCurrentIndex(5);
                    interval->YearEdit->setText(FS.Year);
                    interval->OkButton->click();
                });
                window.ChangeInfo(print.View);
                ForgetModalWatches();
                view = print.View;
            }
            QAction* item = window.findChild<QAction*>(QStringLiteral("PrintItem%1").arg(print.Tag));
            ASSERT_NE(item, nullptr) << print.Tag;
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
        window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
        window.PeriodEnd = QDate::currentDate();
        window.RegionOkato = RegionOkatoText(FS.Region);
        window.SetUpParameters();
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
            window.TypeInfoClick(print.View);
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
            TDebetListWnd window;
            window.BeginDate = QDate(year - 1, 1, 1);
            window.UpdateData(false);
            ExpectReadable("payment_sel03.dbr", [&] { window.Print(); });
            ExpectReadable("payment_sel05.dbr", [&] { window.PrintTurnoverSheet(); });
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
                MessageBoxWatch yes(QMessageBox::Yes);
                window.ProcessAct->trigger();
            }
            ExpectReadable("payment_sel02.dbr", [&] { window.PrintProcessedAct->trigger(); });
        }
        {
            TPayPeriodicWnd window;
            window.YearEdit->setText(QString::number(year - 1));
            window.GetAllAct->trigger();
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
        for (const auto& list : {std::pair{0, "PaymentListN.dbr"}, std::pair{int(OkvedKind), "PaymentListO.dbr"},
                                 std::pair{int(NonPayersKind), "NonPaymentList.dbr"}}) {
            TPaymentListWnd window;
            window.Query.Start = QDate(year - 1, 1, 1);
            window.Query.End = QDate::currentDate();
            window.Query.Kind = list.first;
            window.FillList(QStringLiteral("INN"), false);
            ExpectReadable(list.second, [&] { window.PrintList(); });
        }
        {
            TChart3Wnd window;
            window.Prepare(5, QString(), QDate(year, 12, 31), QDate(year, 1, 1));
            ExpectReadable("PaymentChart1.dbr", [&] { window.PrintChart(); });
        }
    });
}

// The waste fee's forms of the demo enterprise's calculation of this year, each through its menu
// item with the territory the menu gives it.
TEST_F(FeePrints, EveryWasteFeePrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        TPaymentForm form(nullptr, 0, 5);
        form.RebuildPrintMenu();
        const struct
        {
            int Tag;
            const char* Template;
            const char* Picture;
        } prints[] = {
            {5, "waste_payment459no.dbr", "print-fee-waste-payment.png"},
            {7, "waste_payment182o.dbr", nullptr},
        };
        for (const auto& print : prints)
            ExpectReadable(print.Template,
                           [&] { form.PrintItemClick(print.Tag, form.PrintItems.value(print.Tag)->data().toString()); },
                           print.Picture ? QLatin1String(print.Picture) : QString());
        // a calculation of no territory prints the forms without one
        ExpectReadable("waste_payment459n.dbr", [&] { form.PrintItemClick(5, QString()); });
        ExpectReadable("waste_payment182.dbr", [&] { form.PrintItemClick(7, QString()); });
        ExpectReadable("waste_payment_det.dbr", [&] { form.PrintWasteDetail(); });
        // a report's drill-down into the current waste of the calculation
        for (const auto& drill : {std::pair{"1", "waste_detailp.dbr"}, std::pair{"2", "waste_details.dbr"}}) {
            const QByteArray text = "_WASTEID=" + form.Calc.PermitId.toLatin1() + "\r\n_WASTEREP=" + drill.first;
            ExpectReadable(drill.second, [&] { ReportDrillDownCallback(0, 0, text.constData()); });
        }
    });
}

// The fee module's report tasks as the menu runs them, for the demo enterprise or, with none chosen,
// the demo region; a question whether to count privileges is answered as the line says, a period
// asked is this year and a territory asked the region's.
TEST_F(FeePrints, EveryFeeReportTaskIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        const struct
        {
            const char* Kodp;
            QMessageBox::StandardButton Answer;   // Yes counts the privileges, No leaves them out
            std::function<void()> Task;
            const char* Template;
            bool Asks = false;   // a period or a territory
        } prints[] = {
            {"0000001", QMessageBox::Yes, [] { PrintFeeCalcReport(5); }, "plprvsL.dbr"},
            {"0000001", QMessageBox::No, [] { PrintFeeCalcReport(5); }, "plprvs.dbr"},
            {"0", QMessageBox::Ok, [] { PrintFeeCalcReport(5); }, "plprvslReg.dbr"},
            {"0000001", QMessageBox::Yes, [] { PrintWastePaymentReport(5); }, "waste_payment_lg.dbr"},
            {"0000001", QMessageBox::No, [] { PrintWastePaymentReport(5); }, "waste_payment.dbr"},
            {"0000001", QMessageBox::Yes, [] { PrintDeductionsPlanReport(); }, "plprocprl.dbr"},
            {"0000001", QMessageBox::No, [] { PrintDeductionsPlanReport(); }, "plprocpr.dbr"},
            {"0000001", QMessageBox::Yes, [] { PrintDeductionsReport(5); }, "plprocfL.dbr"},
            {"0000001", QMessageBox::No, [] { PrintDeductionsReport(5); }, "plprocf.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintPlanCalcReport(); }, "PlaneCalc.dbr"},
            {"0", QMessageBox::Ok, [] { PrintPlanCalcReport(); }, "PlaneCalcReg.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintPeriodReport(0); }, "PaymentDetail.dbr", true},
            {"0000001", QMessageBox::Ok, [] { PrintPeriodReport(2); }, "Форма_УТЭ_АПЛ.dbr", true},
            {"0000001", QMessageBox::Ok, [] { PrintPeriodReport(3); }, "Форма_УТЭ_ОС.dbr", true},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(0); }, "Summ459.dbr", true},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(1); }, "Title459.dbr", true},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(2); }, "Title459n.dbr", true},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(3); }, "Summ459n.dbr", true},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(4); }, "Таблица 2.4.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(5); }, "Таблица 2.5.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(6); }, "zaivl.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(7); }, "anketa.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(8); }, "svedhoz.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintOrder459Report(9); }, "Summ182nw.dbr"},
            {"0000001", QMessageBox::Ok, [] { PrintPaymentPlanReport(0); }, "paymentplane.dbr", true},
        };
        for (const auto& print : prints) {
            FS.Kodp = QLatin1String(print.Kodp);
            FS.Year = QString::number(QDate::currentDate().year());
            if (print.Asks)
                WhenModal([](QWidget* dialog) {
                    if (auto* period = dialog->findChild<QComboBox*>(QStringLiteral("PeriodBox")))
                        period->setCurrentIndex(5);   // "год"
                    if (auto* code = dialog->findChild<QLineEdit*>(QStringLiteral("CodeEdit")))
                        code->setText(QStringLiteral("46"));
                    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkButton")))
                        ok->click();
                });
            ExpectReadable(print.Template, print.Task, {}, print.Answer);
            ForgetModalWatches();
        }
    });
}

// The declaration's title sheet and its sections of the demo enterprise for this year, each through
// its menu item, on the territory the window offers first (not the enterprise's own OKATO code).
TEST_F(FeePrints, EveryDeclarationPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        TPaymentTitleWnd title(nullptr, 1);
        title.PeriodBox->setCurrentIndex(5);
        title.PrepareData(FS.Kodp, {});
        title.UpdateData(FS.Kodp);
        const struct
        {
            int Tag;
            const char* Template;
            const char* Picture;
        } prints[] = {
            {100, "title_proj2020.jdbr", "print-fee-declaration-title.png"},
            {0, "Title459n.dbr", nullptr},
            {3, "Title182.dbr", nullptr},
            {2, "Summ459nw.dbr", nullptr},
            {1, "Summ182nw.dbr", nullptr},
            {4, "Summ182nw.dbr", nullptr},
            {5, "Summ182nw.dbr", nullptr},
            {6, "Summ182nw.dbr", nullptr},
            {7, "Summ182nw.dbr", nullptr},
        };
        for (const auto& print : prints)
            ExpectReadable(print.Template, [&] { title.PrintClick(print.Tag); },
                           print.Picture ? QLatin1String(print.Picture) : QString());
        ExpectReadable("title_check.jdbr", [&] { title.CheckAct->trigger(); });
        // the title sheets of the years before 2020 have forms of their own
        for (const auto& form : {std::pair{"2019", "title_proj2019.jdbr"}, std::pair{"2018", "title_proj.jdbr"}}) {
            title.YearEdit->setText(QLatin1String(form.first));
            ExpectReadable(form.second, [&] { title.PrintClick(100); });
        }
    });
}

// The certificates, the administrator's notes, the payment orders, the declarations' analysis, the
// advance payments and the flaring fee of the demo enterprise and region.
TEST_F(FeePrints, EveryOtherWindowPrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        const int year = QDate::currentDate().year();
        {
            TCertifWnd window;
            window.SetYear(year);
            window.ReadList();
            ASSERT_TRUE(window.Certificates->Locate(QStringLiteral("KOD"), FS.Kodp, TLocateOptions()));
            ExpectReadable("certificate.dbr", [&] { window.PrintCertificateAct->trigger(); });
            ExpectReadable("certiflist.dbr", [&] { window.PrintListAct->trigger(); });
            window.OnlyRegionAct->setChecked(true);
            window.ReadList();
            ExpectReadable("certiflistN.dbr", [&] { window.PrintListAct->trigger(); });
        }
        {
            TAdminWRwnd window;
            window.PeriodStart = QDate(year - 1, 1, 1);
            window.PeriodEnd = QDate::currentDate();
            for (const auto& note : {std::pair{1, "ManagerNote01.jdbr"}, std::pair{2, "ManagerNote02.jdbr"},
                                     std::pair{4, "ManagerNote04.jdbr"}})
                ExpectReadable(note.second, [&] { window.Print(note.first); });
        }
        {
            TPArrivalWnd window;
            window.Prepare();
            window.PeriodStart = QDate(year - 1, 1, 1);
            window.PeriodEnd = QDate::currentDate();
            window.UpdateData();
            ExpectReadable("ManagerNote03.jdbr", [&] { window.PrintOrders(); });
        }
        {
            TGlobalTitleWnd window(nullptr, 0);
            window.PeriodBox->setCurrentIndex(5);
            window.UpdateSpisok(FS.Kodp);
            window.PrepareBases();
            ExpectReadable("PaymentAnalyze.jdbr", [&] { window.Print(); });
            window.SummActExecute();   // by nature user
            ExpectReadable("PaymentAnalyzeF.jdbr", [&] { window.Print(); });
        }
        {
            TPrepaidWnd window(nullptr, year);
            window.updateData(false);
            ExpectReadable("Prepaid.jdbr", [&] { window.PrintAct->trigger(); });
        }
        {
            TMainPNGwnd window(nullptr);
            window.YearEdit->setText(QString::number(year - 1));
            window.ShowTree();
            for (QTreeWidgetItemIterator it(window.Tree); *it; ++it)
                if (TCBTreeNode::From(*it)->Code == QLatin1String("0000001001"))
                    window.Tree->setCurrentItem(*it);
            for (const auto& print : {std::pair{"Печать", "flambeau.jdbr"}, std::pair{"Подробно", "flambeau_detail.jdbr"}}) {
                QPushButton* button = nullptr;
                for (QPushButton* shown : window.SourcePage->findChildren<QPushButton*>())
                    if (shown->text() == QString::fromUtf8(print.first))
                        button = shown;
                ASSERT_NE(button, nullptr) << print.first;
                ExpectReadable(print.second, [&] { button->click(); });
            }
        }
    });
}

}   // namespace

// The personal account's, payment arrivals', unidentified payments', waste fee's, report tasks',
// declaration's and the other windows' prints as their menus print them (FeePrintsFixture.h).
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_tests --gtest_filter='FeePrints*'

#include "AccountTestSupport.h"
#include "FeePrintsFixture.h"

#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/declaration/GlobalTitleWnd.h"
#include "modules/fees/ui/declaration/PaymentTitleWnd.h"
#include "modules/fees/ui/declaration/PrepaidWnd.h"
#include "modules/fees/ui/flaring/MainPNG.h"
#include "modules/fees/ui/payments/AccountPrints.h"
#include "modules/fees/ui/payments/AdminWRWnd.h"
#include "modules/fees/ui/payments/CertifWnd.h"
#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"
#include "modules/fees/ui/payments/PArrivalWnd.h"
#include "modules/fees/ui/waste/FeeReports.h"
#include "modules/fees/ui/waste/PaymentForm.h"

#include "shared/forms/CBTreeView.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace feecalc;

namespace {

// Prints the fee module's forms from their own windows and report functions and checks each
// against the template it should use. A test switches to the demo database and enterprise, opens a
// window, sets its period and reads its data, then hands ExpectReadable the template name and a
// lambda that prints. Picture names and message box answers are passed where a print needs them.
// Where one window has many forms, a local table pairs the menu number with the template, so a
// changed number or template shows as a mismatch on that row.
TEST_F(FeePrints, EveryAccountPrintIsReadable)
{
    // The whole body is passed as a lambda, so windows made inside it are also destroyed inside
    // it, while the demo database is in use.
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        const auto window = OpenedAccount(QDate::currentDate().year());
        // The rows are independent and need no numeric order; each ties a form number to the one
        // template it must produce.
        const struct
        {
            // Passed as it is to PrintAccountForm, and also used below to choose the message box
            // answer.
            int Number;
            const char* Template;
            // Null when no picture is wanted; it is then turned into an empty name.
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
        // One opened account serves all the rows, so a form that changed the window's state would
        // affect the rows after it.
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
        // Prepare comes first, then the period, then UpdateData, so that the rows are read for the
        // dates set here and not for those the window starts with.
        window.Prepare();
        // Starts at 1 January of last year: a run in any month of 2024 covers 1 January 2023 up to
        // that day.
        window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
        window.PeriodEnd = QDate::currentDate();
        window.UpdateData();
        // The window has two print entry points with numbers of their own: 1 and 7 go to
        // NewPrintActExecute, while 2, 3 and 4 go to PrintActExecute.
        ExpectReadable("nPaymentArrival.dbr", [&] { window.NewPrintActExecute(1); }, QStringLiteral("print-fee-payment-arrivals.png"));
        ExpectReadable("PaymentArrivalNI.dbr", [&] { window.NewPrintActExecute(7); });
        ExpectReadable("AccountOfPayments.dbr", [&] { window.PrintActExecute(2); });
        // This template and the next one are also printed from the personal account, there under
        // the numbers 6 and 7.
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
        // Called once the list has been read and before the first print, so the four prints below
        // share the same loaded data.
        window.GetAddInfo();
        ExpectReadable("RevisionOfPaymentsN.dbr", [&] { window.PrintNotice(); });
        ExpectReadable("NonPQPay.dbr", [&] { window.PrintLostPeriods(); });
        ExpectReadable("payment_nonidentadm.dbr", [&] { window.PrintBreakdown(); });
        ExpectReadable("payment_nonidentreg.dbr", [&] { window.PrintRegister(); });
    });
}

// The waste fee's forms of the demo enterprise's calculation of this year, each through its menu
// item with the territory the menu gives it.
TEST_F(FeePrints, EveryWasteFeePrintIsReadable)
{
    OnDemoDatabase([this] {
        UseDemoEnterprise();
        TPaymentForm form(nullptr, 0, 5);
        // The menu has to be built first: the loop looks its items up by tag, and a tag without an
        // item would give a null pointer that is dereferenced at once.
        form.RebuildPrintMenu();
        // The templates here are those for a calculation with a territory; the same tags with an
        // empty territory are checked after the loop.
        const struct
        {
            // Serves both as the key in PrintItems and as the number passed to PrintItemClick.
            int Tag;
            const char* Template;
            const char* Picture;
        } prints[] = {
            {5, "waste_payment459no.dbr", "print-fee-waste-payment.png"},
            {7, "waste_payment182o.dbr", nullptr},
        };
        // The territory is read from the menu item's own data. Tag 5 with it prints
        // waste_payment459no.dbr, and with an empty string waste_payment459n.dbr.
        for (const auto& print : prints)
            ExpectReadable(print.Template,
                           [&] { form.PrintItemClick(print.Tag, form.PrintItems.value(print.Tag)->data().toString()); },
                           print.Picture ? QLatin1String(print.Picture) : QString());
        // a calculation of no territory prints the forms without one
        ExpectReadable("waste_payment459n.dbr", [&] { form.PrintItemClick(5, QString()); });
        // The same split for tag 7: waste_payment182o.dbr with a territory, waste_payment182.dbr
        // without one.
        ExpectReadable("waste_payment182.dbr", [&] { form.PrintItemClick(7, QString()); });
        ExpectReadable("waste_payment_det.dbr", [&] { form.PrintWasteDetail(); });
        // a report's drill-down into the current waste of the calculation
        for (const auto& drill : {std::pair{"1", "waste_detailp.dbr"}, std::pair{"2", "waste_details.dbr"}}) {
            // The parameters are name=value lines parted by CR LF, with the calculation's
            // identifier first and the report number second. The byte array is a local of the loop
            // body, so the pointer passed on stays valid during the call.
            const QByteArray text = "_WASTEID=" + form.Calc.PermitId.toLatin1() + "\r\n_WASTEREP=" + drill.first;
            // Report 1 opens waste_detailp.dbr and report 2 waste_details.dbr, both for the same
            // calculation.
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
        // One task may take several rows, because the template depends on the enterprise and the
        // answer. PrintFeeCalcReport(5) gives plprvsL.dbr on Yes, plprvs.dbr on No and
        // plprvslReg.dbr for the region.
        const struct
        {
            // The code "0" means that no enterprise is chosen, which makes the task report on the
            // region.
            const char* Kodp;
            QMessageBox::StandardButton Answer;   // Yes counts the privileges, No leaves them out
            // Holds a lambda without captures, so the task reads the enterprise and year from FS
            // when it runs, not when the table is built.
            std::function<void()> Task;
            const char* Template;
            // The default lets rows without a dialog leave the last value out.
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
            // Set again for each row, because rows for the enterprise and for the region are mixed
            // and the previous row's code would otherwise carry over.
            FS.Kodp = QLatin1String(print.Kodp);
            FS.Year = QString::number(QDate::currentDate().year());
            if (print.Asks)
                WhenModal([](QWidget* dialog) {
                    // findChild gives null when the dialog has no such control, so one handler
                    // fits both the dialogs that ask for a period and those that ask for a
                    // territory.
                    if (auto* period = dialog->findChild<QComboBox*>(QStringLiteral("PeriodBox")))
                        period->setCurrentIndex(5);   // "год"
                    if (auto* code = dialog->findChild<QLineEdit*>(QStringLiteral("CodeEdit")))
                        code->setText(QStringLiteral("46"));
                    // The click comes last, after the fields are filled, because it accepts the
                    // dialog and lets the task go on.
                    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkButton")))
                        ok->click();
                });
            // The empty braces leave the picture name out, so that the answer can be given as the
            // fourth argument.
            ExpectReadable(print.Template, print.Task, {}, print.Answer);
            // Clears the watches between rows, so that one still waiting cannot answer a dialog of
            // a later row.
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
        // The period is chosen before the data is prepared and shown, so both calls below run with
        // it in place.
        title.PeriodBox->setCurrentIndex(5);
        title.PrepareData(FS.Kodp, {});
        title.UpdateData(FS.Kodp);
        // Tag 100 is the title sheet and the small tags are sections. Tags 1, 4, 5, 6 and 7 share
        // one template, so for them the check tells that each prints, not which section it was.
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
        // The check sheet has an action of its own and is not reached through PrintClick.
        ExpectReadable("title_check.jdbr", [&] { title.CheckAct->trigger(); });
        // the title sheets of the years before 2020 have forms of their own
        for (const auto& form : {std::pair{"2019", "title_proj2019.jdbr"}, std::pair{"2018", "title_proj.jdbr"}}) {
            // The year typed in the window decides the title form: tag 100 gave
            // title_proj2020.jdbr for the current year, and gives title_proj2019.jdbr for 2019 and
            // title_proj.jdbr for 2018. This comes last because it changes the year for whatever
            // is printed afterwards.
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
            // Each window lives in its own block, so it is destroyed before the next one opens.
            TCertifWnd window;
            window.SetYear(year);
            window.ReadList();
            // The certificate is printed for the current row, so the enterprise has to be found
            // first. A failed assertion leaves only the enclosing lambda, which skips the
            // remaining windows too.
            ASSERT_TRUE(window.Certificates->Locate(QStringLiteral("KOD"), FS.Kodp, TLocateOptions()));
            ExpectReadable("certificate.dbr", [&] { window.PrintCertificateAct->trigger(); });
            ExpectReadable("certiflist.dbr", [&] { window.PrintListAct->trigger(); });
            window.OnlyRegionAct->setChecked(true);
            // setChecked does not emit the action's triggered signal, so the list is read again
            // explicitly. The same print action then uses certiflistN.dbr instead of
            // certiflist.dbr.
            window.ReadList();
            ExpectReadable("certiflistN.dbr", [&] { window.PrintListAct->trigger(); });
        }
        {
            TAdminWRwnd window;
            window.PeriodStart = QDate(year - 1, 1, 1);
            window.PeriodEnd = QDate::currentDate();
            // Note 3 is absent because it is printed from the payment arrivals window in the next
            // block.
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
            // The list is filled for the enterprise before PrepareBases runs, and both come before
            // the first print.
            window.UpdateSpisok(FS.Kodp);
            window.PrepareBases();
            ExpectReadable("PaymentAnalyze.jdbr", [&] { window.Print(); });
            // Switches the window's mode, after which the same Print call uses
            // PaymentAnalyzeF.jdbr instead of PaymentAnalyze.jdbr.
            window.SummActExecute();   // by nature user
            ExpectReadable("PaymentAnalyzeF.jdbr", [&] { window.Print(); });
        }
        {
            TPrepaidWnd window(nullptr, year);
            // Reads the period's payments first; the print is started through the window's own
            // action.
            window.updateData(false);
            ExpectReadable("Prepaid.jdbr", [&] { window.PrintAct->trigger(); });
        }
        {
            TMainPNGwnd window(nullptr);
            // The year is typed before ShowTree, so the tree is built for last year.
            window.YearEdit->setText(QString::number(year - 1));
            window.ShowTree();
            // The iterator visits nested nodes too, which matters because the wanted code may lie
            // below the top level. The loop does not stop at a match, so the last one found stays
            // current.
            for (QTreeWidgetItemIterator it(window.Tree); *it; ++it)
                if (TCBTreeNode::From(*it)->Code == QLatin1String("0000001001"))
                    window.Tree->setCurrentItem(*it);
            for (const auto& print : {std::pair{"Печать", "flambeau.jdbr"}, std::pair{"Подробно", "flambeau_detail.jdbr"}}) {
                // Reset for each caption, so a button found for the first print cannot pass for
                // the second.
                QPushButton* button = nullptr;
                // The buttons are found by their visible text, so a changed caption fails at the
                // assertion below and not on a null pointer.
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

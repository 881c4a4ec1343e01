// The personal account's engine prints as its "Печать" menu prints them, and the payment arrivals'
// prints as their menu items print them, for the demo enterprise and region on the demo database in
// the current year, checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_tests --gtest_filter='FeePrints*'

#include "AccountTestSupport.h"
#include "FeeFixture.h"

#include "modules/fees/ui/payments/AccountPrints.h"
#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"
#include "modules/fees/ui/payments/PArrivalWnd.h"

#include "shared/report/ReportBinding.h"
#include "shared/report/testing/ReadablePrint.h"

#include <QDate>
#include <QFile>

using namespace feecalc;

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
        QFile::link(SourcePath(QStringLiteral("modules/fees/templates")), folder.filePath(QStringLiteral("шаблоны")));
    }
    void ExpectReadable(const char* templateName, const std::function<void()>& print, const QString& picture = {})
    {
        LoadReportLibrary(FS.ModuleFolder);
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                 SourcePath(QStringLiteral("modules/fees/templates/")) +
                                                     QLatin1String(templateName),
                                                 print, picture)))
            << templateName;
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
        };
        for (const auto& print : prints)
            ExpectReadable(print.Template, [&] { PrintAccountForm(*window, print.Number); },
                           print.Picture ? QLatin1String(print.Picture) : QString());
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

}   // namespace

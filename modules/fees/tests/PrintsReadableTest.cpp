// The personal account's engine prints as its "Печать" menu prints them, for the demo enterprise on
// the demo database in the current year, checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_tests --gtest_filter='FeePrints*'

#include "AccountTestSupport.h"
#include "FeeFixture.h"

#include "modules/fees/ui/payments/AccountPrints.h"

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
};

TEST_F(FeePrints, EveryAccountPrintIsReadable)
{
    OnDemoDatabase([this] {
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("50");
        FS.Year = QString::number(QDate::currentDate().year());
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/fees/templates")), folder.filePath(QStringLiteral("шаблоны")));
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
        for (const auto& print : prints) {
            LoadReportLibrary(FS.ModuleFolder);
            EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                     SourcePath(QStringLiteral("modules/fees/templates/")) +
                                                         QLatin1String(print.Template),
                                                     [&] { PrintAccountForm(*window, print.Number); },
                                                     print.Picture ? QLatin1String(print.Picture) : QString())))
                << print.Template;
        }
    });
}

}   // namespace

// Show's dispatch to the module's windows and its printing, in the process.

#include "ClimateFixture.h"

#include "modules/climate/ui/ClimateOpeners.h"
#include "modules/climate/ui/ClimatePrint.h"
#include "modules/climate/ui/ClimateShow.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace climate;

namespace {

class ShowDispatchTest : public ClimateFixture
{
protected:
    // The windows' openers note their arguments instead of opening.
    void SetUp() override
    {
        UseTestConnection();
        for (const QString& name : {MainWindowOpener, JournalOpener, BatchProcessingOpener})
            ClimateOpeners().Register(name, [this, name](const QVariantList& args) {
                calls << name + QLatin1Char('(') + args.value(0).toString() + QLatin1Char(')');
                return QVariant(7);
            });
    }
    void TearDown() override
    {
        RegisterClimateWindows();
        UseTestConnection();
    }

    int show(const char* task, const char* year = "2024")
    {
        return RunShow(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("0000001"),
                       QString::fromUtf8(year), QStringLiteral("50"), QString::fromUtf8(task));
    }

    QStringList calls;
};

// What the call prints through the engine, as the lines of a PDF.
QStringList Printed(const std::function<void()>& print)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    print();
    StopPrintingShownReports();
    return PdfTextLines(pdf);
}

TEST_F(ShowDispatchTest, TasksReachTheirWindows)
{
    EXPECT_EQ(show("2001;1;;TASK=140;"), 1);
    EXPECT_EQ(show("2002;1;;#05.03.2012"), 1);
    EXPECT_EQ(show("2002;1;;05.03.2012"), 1);
    EXPECT_EQ(show("2003;2;;01.02.2024;3;P1;06:00;0"), 7);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ShowClimateMainWindow(140)"),
                                  QStringLiteral("ShowMonitoringJournal(#05.03.2012)"),
                                  QStringLiteral("ShowMonitoringJournal()"),
                                  QStringLiteral("RunBatchProcessing(01.02.2024;3;P1;06:00;0)")}));
    EXPECT_EQ(DM, nullptr);   // freed at the end of each call
}

TEST_F(ShowDispatchTest, YearItemSetsTheYearAndItsPeriod)
{
    show("2001;1;YEAR=2015", "2020");
    EXPECT_EQ(CurYear, 2015);
    EXPECT_EQ(Climate.PeriodStart, QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
    EXPECT_EQ(Climate.PeriodEnd.date(), QDate(2015, 12, 31));
    show("2001;1;YEAR=15", "2020");
    EXPECT_EQ(CurYear, 2020);
}

TEST_F(ShowDispatchTest, PrintTaskShowsThePeriodTheEnterpriseAndTheYearsObservations)
{
    const QString printed = Printed([&] { show("5001;1"); }).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("2024 год"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("АО \"Демохимзавод\""))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Метеопост 1"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Метеопост 2"))) << qPrintable(printed);   // the processed row
    EXPECT_FALSE(printed.contains(QStringLiteral("-99"))) << qPrintable(printed);          // not the temporary one
    EXPECT_FALSE(printed.contains(QStringLiteral("17"))) << qPrintable(printed);           // nor 2023's
}

TEST_F(ShowDispatchTest, FailingTemplateQueryStillBuildsTheReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("шаблоны")));
    QFile source(BuildPath(QStringLiteral("bin/шаблоны/Климат_310.dbr")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile broken(folder.filePath(QStringLiteral("шаблоны/Климат_310.dbr")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(source.readAll().replace("from CLIMATE_TMONITOR", "from NO_SUCH_TABLE"));
    broken.close();
    ProgramPath = folder.path() + QLatin1Char('/');
    CreateDM();
    const QString printed = Printed([] { ShowEngineReport(QStringLiteral("Климат_310.dbr")); }).join(QLatin1Char(' '));
    UnloadReportLibrary();
    EXPECT_TRUE(printed.contains(QStringLiteral("2024 год"))) << qPrintable(printed);
    EXPECT_FALSE(printed.contains(QStringLiteral("Метеопост"))) << qPrintable(printed);
}

}   // namespace

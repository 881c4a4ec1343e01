// The climatic tables and the wind rose as their windows' "Печать" prints them, for the demo
// enterprise on the demo database in the current year, checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/climate_tests --gtest_filter='ClimatePrints*'

#include "ClimateFixture.h"

#include "modules/climate/ui/ClimateFormWindows.h"
#include "modules/climate/ui/ClimateModuleData.h"
#include "modules/climate/ui/ClimateTableWindows.h"
#include "modules/climate/ui/TempMonitoringWnd.h"
#include "modules/climate/ui/WindSpeedWnd.h"

#include "shared/report/testing/ReadablePrint.h"

#include <QFile>
#include <functional>
#include <map>
#include <memory>

using namespace climate;

namespace {

class ClimatePrints : public ClimateFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseDemoDatabase(folder));
        InstallClimateModuleData();
        ProgramPath = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/climate/templates")), folder.filePath(QStringLiteral("шаблоны")));
    }
    void TearDown() override
    {
        ProgramPath.clear();
        UseTestConnection();
    }
    QStringList faults(const QString& templateName, const std::function<void()>& print, const QString& picture = {})
    {
        const QString file = templateName.isEmpty() ? QString() : SourcePath(QStringLiteral("modules/climate/templates/")) + templateName;
        return ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), file, print, picture);
    }

    QTemporaryDir folder;
};

TEST_F(ClimatePrints, EveryTableAndTheWindRoseAreReadable)
{
    const std::vector<std::function<TClimateTableWnd*()>> windows = {
        [] { return new TAverTempWnd(nullptr); },
        [] { return new TAverTempMeterWnd(nullptr); },
        [] { return new TAverPercWnd(nullptr); },
        [] { return new TPrecSummWnd(nullptr); },
        [] { return new TMistWnd(nullptr); },
        [] { return new THWaterWnd(nullptr); },
        [] { return new TTempThresholdWnd(nullptr); },
        [] { return new TSnowWnd(nullptr); },
        [] { return new THSnowWnd(nullptr); },
        [] { return new TWindSpeedWnd(nullptr); },
        [] { return new TAverWindSpeedWnd(nullptr, QStringLiteral("1")); },
        [] { return new TAverWindSpeedWnd(nullptr, QStringLiteral("2")); },
        [] { return new TAerialClimaticWnd(nullptr, QStringLiteral("1")); },
        [] { return new TAerialClimaticWnd(nullptr, QStringLiteral("2")); },
    };
    // Tables whose columns the demo leaves empty: their rows print, their values are not checked.
    const std::map<QString, const char*> emptyOnTheDemo = {
        {QStringLiteral("Климат_312.dbr"), "the demo observes no monthly climate of the year"},
        {QStringLiteral("Климат_313.dbr"), "the demo has no precipitation by probability"},
        {QStringLiteral("Климат_318.dbr"), "the demo has no dates of temperature thresholds"},
    };
    for (const auto& make : windows) {
        std::unique_ptr<TClimateTableWnd> window(make());
        const bool empty = emptyOnTheDemo.count(window->Template) > 0;
        EXPECT_TRUE(Readable(faults(empty ? QString() : window->Template, [&window] { window->Print(); })))
            << qPrintable(window->Template);
    }
    TTempMonitoringWnd journal(nullptr);
    EXPECT_TRUE(Readable(faults(journal.TempResults ? QStringLiteral("Климат_310tmp.dbr") : QStringLiteral("Климат_310.dbr"),
                                [&journal] { journal.Print(false); })));
    // the meteorological data over the demo's days of observations, the first three of the month
    journal.PeriodStart = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    journal.PeriodEnd = journal.PeriodStart.addDays(2);
    EXPECT_TRUE(Readable(faults(QStringLiteral("Климат_309.dbr"), [&journal] { journal.PrintMeteoData(); })));
    TWindSpeedWnd wind(nullptr);
    EXPECT_TRUE(Readable(faults(QStringLiteral("Климат_331рв.dbr"), [&wind] { wind.PrintRose(); },
                                QStringLiteral("print-climate-wind-rose.png"))));
}

}   // namespace

// The demo enterprise's air fee of this year as a first start shows it: its calculation under the
// permit with its pollutants, its workshop's calculation docked in the summary of the town, and
// the summary of the region with the sums of both; the fuel of both and of both years.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/core/ExportPayment.h"
#include "modules/airfee/core/ImportPayment.h"
#include "modules/airfee/ui/B501Form.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/FeeShow.h"
#include "modules/airfee/ui/ListRazrForm.h"
#include "modules/airfee/ui/PaymentListForm.h"
#include "modules/airfee/ui/SumPlata.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTimer>
#include <QLabel>
#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

class DemoPaymentTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // as a first start fills it: the reference data, then the demo
        database = new TempDatabase;
        RunScriptFolder(database->Database(), SourcePath(QStringLiteral("db/reference")));
        RunScriptFolder(database->Database(), SourcePath(QStringLiteral("db/demo")));
    }
    static void TearDownTestSuite()
    {
        delete database;
        database = nullptr;
    }
    void SetUp() override
    {
        InstallFeeModuleData();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = QDate::currentDate().year();
        ReadOnlyMode = false;
        OpenModuleConnection(database->Database().UserName, database->Database().Password, database->Path());
    }
    void TearDown() override
    {
        DM->MainTR.RollbackRetaining();
        CloseModuleConnection();
    }

    static TempDatabase* database;
};

TempDatabase* DemoPaymentTest::database = nullptr;

TEST_F(DemoPaymentTest, CalculationOfThisYearWithItsPollutants)
{
    TPaymentListForm window(nullptr, true, 0);
    ASSERT_EQ(window.KVGrid1->model()->rowCount(), 1);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NUMREG"))->AsString(), QStringLiteral("50-0145/Р"));
    EXPECT_EQ(window.ZVDS->RecordCount(), 3);
    EXPECT_NE(window.AllSText->text(), QStringLiteral("0,00"));
    EXPECT_NE(window.AllSText->text(), QStringLiteral("0.00"));
}

TEST_F(DemoPaymentTest, SummariesOfTheRegionAndTheWorkshop)
{
    {
        TSumPlataForm summary(nullptr, true, 0);
        auto* panel = qobject_cast<TSumPaymentForm*>(summary.DockedForm());
        ASSERT_TRUE(panel);
        // The enterprise with its workshop: 11.8 + 21.4 + 0.62 + 3.4 t.
        EXPECT_DOUBLE_EQ(panel->ValueText(QStringLiteral("MOG")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                         37.22);
    }
    CurRegion = QStringLiteral("5020101");
    CurKODP = QStringLiteral("0000001001");
    TSumPlataForm town(nullptr, true, 0);
    auto* calculation = qobject_cast<TPaymentListForm*>(town.DockedForm());
    ASSERT_TRUE(calculation);
    EXPECT_EQ(calculation->ZVDS->RecordCount(), 1);
}

double Amount(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The host's enterprise has a workshop, so the mobile tasks open the summary of both; the task of
// the year (period digit 0) shows it for the current year. The fuel x its norm x KECP 1.9 x the
// indexation 2.2 of this year: 48.6 x 1.3 = 264.09, 131.2 x 2.5 = 1371.04, the workshop's
// 36.4 x 2.5 = 380.38.
TEST_F(DemoPaymentTest, MobileTasksShowTheFeeOfThisYear)
{
    const QString year = QString::number(QDate::currentDate().year());
    for (const char* task : {"3120;1", "3125;1"}) {
        QString caption;
        double fee = 0;
        // The summary is looked for among the windows while it runs modally.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* summary = qobject_cast<TSumPerPlataForm*>(window); summary && summary->isVisible()) {
                    caption = summary->YearLabel->text();
                    if (auto* panel = qobject_cast<TSum501Form*>(summary->DockedForm()))
                        fee = Amount(panel->ValueText(QStringLiteral("PLATAK")));
                    summary->close();
                }
        });
        look.start(20);
        CurYear = 0;
        RunShow(database->Database().UserName, database->Database().Password, database->Path(),
                QStringLiteral("0000001"), year, QStringLiteral("50"), QLatin1String(task));
        EXPECT_TRUE(caption.contains(year)) << task << ": " << caption.toStdString();
        EXPECT_DOUBLE_EQ(fee, 2015.51) << task;
    }
}

// The workshop's own calculation in its town, for this year and the year before (indexation 2.1):
// 34.8 x 2.5 x 1.9 x 2.1 = 347.13.
TEST_F(DemoPaymentTest, WorkshopFuelOfBothYears)
{
    CurRegion = QStringLiteral("5020101");
    CurKODP = QStringLiteral("0000001001");
    const int thisYear = QDate::currentDate().year();
    for (const auto& [year, fee] : {std::pair{thisYear, 380.38}, std::pair{thisYear - 1, 347.13}}) {
        CurYear = year;
        TSumPerPlataForm town(nullptr, true, 0);
        auto* calculation = qobject_cast<TB501Form*>(town.DockedForm());
        ASSERT_TRUE(calculation) << year;
        EXPECT_DOUBLE_EQ(Amount(calculation->PlataPerText->text()), fee) << year;
    }
}

TEST_F(DemoPaymentTest, PermitRegisterAndExchangePackageOfTheDemoEnterprise)
{
    {
        TListRazrForm permits(nullptr);
        ASSERT_EQ(permits.Permits->RecordCount(), 1);
        EXPECT_EQ(permits.Permits->FieldByName(QStringLiteral("NUMREG"))->AsString(), QStringLiteral("50-0145/Р"));
        permits.Pollutants->Last();
        EXPECT_EQ(permits.Pollutants->RecordCount(), 2);
    }
    // This year's calculation travels with its permit, the enterprise's address and its director,
    // and reads back as the one calculation of the year.
    QTemporaryDir folder;
    TPaymentExport exporter(&DM->MainDB, &DM->MainTR);
    ASSERT_EQ(exporter.OpenCalculations().size(), 1);
    int count = 0;
    const QString document = FromWin1251(exporter.PackageDocument(count));
    EXPECT_EQ(count, 1);
    for (const char* part : {"<Packages type=\"PermissionAir\" version=\"1.0\" count=\"1\">", "postCode=\"141980\" ",
                             "<official code=\"1\" "})
        EXPECT_TRUE(document.contains(QLatin1String(part))) << part;
    DM->LoadReportNames();
    const QString package = exporter.Export(folder.path(), QString(), PredprName, CurRegionName) + PaymentPackageExtension;
    TPaymentImport importer(*DM);
    importer.CheckNatureUser = true;
    importer.Import(package);
    DM->MainTR.CommitRetaining();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from payment_air where kodp='0000001' and reg='50' and kv=0 and "
                                        "year_=extract(year from current_date)")),
              QStringLiteral("1"));
}

}   // namespace

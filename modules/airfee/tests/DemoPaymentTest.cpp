// The demo enterprise's air fee of this year as a first start shows it: its calculation under the
// permit with its pollutants, its workshop's calculation docked in the summary of the town, and
// the summary of the region with the sums of both.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/PaymentListForm.h"
#include "modules/airfee/ui/SumPlata.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QDate>
#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

class DemoPaymentTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        database = new TempDatabase;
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

}   // namespace

// The summary limits window and the movement of a waste, offscreen against the test database.
// The picture of the window:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_limits_tests --gtest_filter='SummaryLimit*Picture*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/limits/LimitYears.h"
#include "modules/waste/ui/limits/LimAddInfoWnd.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"
#include "modules/waste/ui/limits/SummaryPlacement.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Exception.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace waste;

namespace {

class SummaryLimitWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "execute block as declare x bigint; begin x = gen_id(GEN_GENID, 1000000); end",
                 "insert into KLEIK (KEI, NAME) values (168, 'т')",
                 "insert into KLEIK (KEI, NAME) values (113, 'м3')",
                 "insert into KLOTX (ID, KODP, KTV, NAME, KL_OP) values (9140, '0000001', '40211001624', 'Ветошь', 3)",
                 "insert into KLOTX (ID, KODP, KTV, NAME, KL_OP) values (9141, '0000001', '73310001724', 'Мусор', 4)",
                 "insert into KLOTX (ID, KODP, KTV, NAME, KL_OP) values (9142, '0000001', '91920401603', 'Опилки', 4)",
                 "insert into B1001OT (ID1, ID, KEI) values (9140, 9143, 168)",
                 "insert into B1001OT (ID1, ID, KEI) values (9142, 9144, 113)",
                 // an electronic limit and an ordinary one of the enterprise
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9150, '0000001', '46', 2, "
                 "'Э-1', '2024-01-01', '2024-12-31')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE) values (9151, 9150, 3, 1, 9140)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9152, '0000001', '46', 0, "
                 "'Л-2', '2025-01-01', '2029-12-31')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, FACT, NORM) values (9153, 9152, 3, 1, 9141, 1, 1)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, FACT, NORM) values (9154, 9152, 3, 1, 9142, 4, 2)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, FACT, NORM) values (9155, 9152, 3, 1, 9140, 7, 7)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, ID_POLIG, GRORO) values (9156, 9140, "
                 "9152, 2, 0, 6.5, 81, '50-00001-З')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
    }
    void TearDown() override { FreeDataModule(); }

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
};

TEST_F(SummaryLimitWindowsTest, ElectronicLimitRefusesChangesOutsideIssuing)
{
    TsNewLimitWnd window(QStringLiteral("9150"), QString());
    EXPECT_FALSE(window.LimitGrid->isVisibleTo(&window));
    const QString refused = QStringLiteral("Внимание...|") + ElectronicLimitText;
    window.SetActiveGrid(window.WasteGrid);
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.AddAct->trigger();
        window.DelAct->trigger();
        EXPECT_THROW(window.Limit->Edit(), EAbort);
        EXPECT_EQ(boxes.Boxes, (QStringList{refused, refused, refused}));
    }
    EXPECT_EQ(value("select count(*) from LIMIT_PHSV where ID_LIMIT = 9150"), "1");
    // a waste without a unit refuses edits before anything else
    WS.AppType = 2;
    DM->ExecSql("delete from B1001OT where ID1 = 9140 and ID = 9143");
    window.Wastes->ReQuery();
    {
        MessageBoxWatch boxes;
        EXPECT_THROW(window.Wastes->Edit(), EAbort);
        EXPECT_EQ(boxes.Boxes, QStringList{QStringLiteral("Внимание...|Необходимо выбрать единицу измерения!")});
    }
    DM->ExecSql("insert into B1001OT (ID1, ID, KEI) values (9140, 9143, 168)");
    window.close();
}

TEST_F(SummaryLimitWindowsTest, ListModesCreateLimitsAndReadOnlyChangesNothing)
{
    WS.ReadOnly = true;
    {
        TsNewLimitWnd window{QString(), QString()};
        const QString before = value("select count(*) from WASTE_PMAIN");
        window.AddAct->trigger();
        window.DelAct->trigger();
        EXPECT_EQ(value("select count(*) from WASTE_PMAIN"), before);
        window.close();
    }
    WS.ReadOnly = false;
    TsNewLimitWnd window(QStringLiteral("-1"), QString());
    EXPECT_TRUE(window.LimitGrid->isVisibleTo(&window));
    EXPECT_EQ(ColumnTexts(window.Limit, "LIMN"), (QStringList{"Э-1", "Л-2"}));
    window.SetActiveGrid(window.LimitGrid);
    window.AddAct->trigger();
    EXPECT_EQ(ColumnTexts(window.Limit, "LIMN").size(), 3);
    ASSERT_TRUE(window.Limit->Locate(QStringLiteral("LIMN"), QStringLiteral("3"), {}));
    EXPECT_EQ(window.Limit->FieldByName("IDPOL")->AsString(), "-1");
    EXPECT_EQ(window.Limit->FieldByName("LIMD1")->AsString(), "01.01.2030");
    window.close();
}

TEST_F(SummaryLimitWindowsTest, MovementShowsTonnesOnlyForOtherUnitsAndMakesThePicture)
{
    TsNewLimitWnd window(QStringLiteral("9152"), QString());
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9140"), {}));
    {
        TLimAddInfoWnd movement(window.WasteSource);
        EXPECT_FALSE(movement.TonneWidgets.first()->isVisibleTo(&movement));
    }
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9142"), {}));
    {
        TLimAddInfoWnd movement(window.WasteSource);
        EXPECT_TRUE(movement.TonneWidgets.first()->isVisibleTo(&movement));
        EXPECT_EQ(movement.findChild<QLineEdit*>(QStringLiteral("FACTEdit"))->text(), "4");
    }
    window.resize(1200, 800);
    window.show();
    QTest::qWait(20);
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/waste-summary-limits.png"));
    window.close();
}

TEST_F(SummaryLimitWindowsTest, YearColumnsFollowTheLimitsPeriod)
{
    TsNewLimitWnd window(QStringLiteral("9152"), QString());
    TKVGrid* own = window.Placement->OwnGrid;
    QStringList titles;
    for (int column = 9; column < 17; ++column)
        titles.append(own->Column(column)->Title());
    EXPECT_EQ(titles, (QStringList{"c 01.01.2025, т.", "на 2026 г., т.", "на 2027 г., т.", "на 2028 г., т.", "по 31.12.2029, т.", " ",
                                   " ", " "}));
    EXPECT_FALSE(own->Column(13)->ReadOnly());
    EXPECT_TRUE(own->Column(14)->ReadOnly());
    EXPECT_EQ(own->Column(10)->FullName, "лимит на 2026 г., т.");
    window.close();
}

TEST_F(SummaryLimitWindowsTest, FillFromTheSourceDataAnsweredNoKeepsTheList)
{
    TsNewLimitWnd window(QStringLiteral("9152"), QString());
    {
        MessageBoxWatch boxes(QMessageBox::No);
        window.FillWastesAct->trigger();
        EXPECT_EQ(boxes.Boxes, QStringList{QStringLiteral("вопрос|Очистить существующий перечень отходов?")});
    }
    EXPECT_EQ(ColumnTexts(window.Wastes, "ID"), (QStringList{"9155", "9153", "9154"}));
    window.close();
}

}   // namespace

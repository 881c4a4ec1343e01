// The summary limits window and the movement of a waste, offscreen against the test database.
// The picture of the window:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_limits_tests --gtest_filter='SummaryLimit*Picture*'

#include "DeleteToolCheck.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "ScriptedPickers.h"
#include "WasteFixture.h"

#include "modules/waste/core/limits/LimitYears.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/limits/LimAddInfoWnd.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"
#include "modules/waste/ui/limits/SummaryPlacement.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Exception.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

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
        Siblings.WasteCatShowKl = AnswerShowKl;
        Siblings.WasteCatShowKlM = AnswerShowKlM;
        Answers.clear();
        PickerCalls.clear();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
};

TEST_F(SummaryLimitWindowsTest, ElectronicLimitRefusesChangesOutsideIssuing)
{
    TsNewLimitWnd window(QStringLiteral("9150"), QString());
    EXPECT_FALSE(window.LimitGrid->isVisibleTo(&window));
    // application type 1 keeps to the wastes: no events, project or signature pages, no conditions
    for (int page = 0; page < window.MainPages->count(); ++page)
        EXPECT_EQ(window.MainPages->isTabVisible(page), window.MainPages->tabText(page) == QStringLiteral("Отходы"));
    for (QToolButton* button : window.ToolBar->findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Условия"))
            EXPECT_FALSE(button->isVisibleTo(&window));
    const QString refused = QStringLiteral("Внимание...|") + ElectronicLimitText;
    window.SetActiveGrid(window.WasteGrid);
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        Answers = {QStringLiteral("9141"), QStringLiteral("9141")};
        window.AddAct->trigger();
        window.SelectAct->trigger();
        window.DelAct->trigger();
        EXPECT_THROW(window.Limit->Edit(), EAbort);
        EXPECT_EQ(boxes.Boxes, (QStringList{refused, refused, refused, refused}));
    }
    EXPECT_TRUE(PickerCalls.isEmpty());
    EXPECT_FALSE(window.ReCountAct->isEnabled());
    EXPECT_FALSE(window.UnitAct->isEnabled());
    EXPECT_EQ(value("select list(ID_WASTE) from LIMIT_PHSV where ID_LIMIT = 9150"), "9140");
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
    WS.AppType = 2;
    {
        TsNewLimitWnd window{QString(), QString()};
        const auto snapshot = [] {
            return value("select count(*) || ':' || coalesce(max(ID_LIMIT), '') || coalesce(max(DOC_TYPE), '') from WASTE_PMAIN") +
                   value("select count(*) || ':' || list(ID_WASTE) from LIMIT_PHSV") + value("select count(*) from SVEDRAZROTX") +
                   value("select count(*) from LIM_DEF_PARAMS");
        };
        const QString before = snapshot();
        MessageBoxWatch boxes(QMessageBox::Yes, true);
        for (TKVGrid* grid : {window.LimitGrid, window.WasteGrid, window.EventGrid, window.Placement->OthersGrid,
                              window.Placement->OwnGrid, window.Placement->StorageGrid}) {
            window.SetActiveGrid(grid);
            Answers = {QStringLiteral("9141"), QStringLiteral("9141"), QStringLiteral("1")};
            for (QAction* command : {window.AddAct, window.SelectAct, window.DelAct, window.FillWastesAct, window.ReCountAct,
                                     window.LoadFromPrjAct, window.LoadFromLimitsAct, window.UnitAct, window.CoefficientAct,
                                     window.SelectDocType})
                command->trigger();
            window.FillAsGroupSum();
            window.FillWastes();
            window.SplitByYears();
            window.FillSignature(1);
            window.SaveSignatureDefault(1);
        }
        EXPECT_THROW(window.Limit->Edit(), EAbort);
        EXPECT_EQ(snapshot(), before);
        window.close();
    }
    WS.AppType = 1;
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
    // the limits loaded from the fee calculation show while the "Файл" item is ticked
    EXPECT_TRUE(window.FeeLimitsAct->isChecked());
    window.FeeLimitsAct->trigger();
    EXPECT_EQ(ColumnTexts(window.Limit, "LIMN"), (QStringList{"Э-1", "Л-2"}));
    window.FeeLimitsAct->trigger();
    EXPECT_EQ(ColumnTexts(window.Limit, "LIMN").size(), 3);
    window.close();
}

TEST_F(SummaryLimitWindowsTest, ProjectFillSetsTheProjectAndAWasteAddedTwiceMakesTwoRows)
{
    WS.AppType = 2;
    DM->ExecSql("insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, LREGN, NOTE) values (9160, '0000001', '46', 2023, 2027, 'П-7', 'проект')");
    DM->ExecSql("insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, NT) values (9161, 9160, 9142, 5)");
    DM->ExecSql("insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9162, '0000001', '46', 2, 'Э-3', "
                "'2026-01-01', '2026-12-31')");
    TsNewLimitWnd window(QStringLiteral("9162"), QString());
    EXPECT_FALSE(window.ShowProjectAct->isEnabled());
    ASSERT_TRUE(window.FillProjectMenu());
    ASSERT_EQ(window.ProjectMenu->actions().size(), 1);
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.ProjectMenu->actions()[0]->trigger();
        EXPECT_EQ(boxes.Boxes, QStringList{QStringLiteral("Вопрос...|Заполнить лимиты на размещение отходов из ПНООЛР (Регистрационный №П-7, "
                                                          "год разработки: 2023, год окончания: 2027, проект)?")});
    }
    EXPECT_EQ(value("select ID_LIMIT from WASTE_PMAIN where ID = 9162"), "9160");
    EXPECT_TRUE(window.ShowProjectAct->isEnabled());
    EXPECT_EQ(ColumnTexts(window.Wastes, "ID_WASTE"), QStringList{"9142"});

    // the same waste chosen twice in the directory makes two rows
    window.SetActiveGrid(window.WasteGrid);
    Answers = {QStringLiteral("9141\n"), QStringLiteral("9141\n")};
    window.AddAct->trigger();
    window.AddAct->trigger();
    EXPECT_EQ(value("select count(*) from LIMIT_PHSV where ID_LIMIT = 9162 and ID_WASTE = 9141"), "2");
    EXPECT_EQ(PickerCalls.value(0), QStringLiteral("klotx|0000001;01.01.2026"));
    EXPECT_EQ(ColumnTexts(window.Wastes, "ID").size(), 3);
    // the generation in the waste's own unit
    const QStringList generation = ColumnTexts(window.Wastes, "VNORM");
    ASSERT_EQ(generation.size(), 3);
    EXPECT_EQ(generation.mid(0, 2), (QStringList{"", ""}));
    EXPECT_TRUE(generation[2].endsWith(QStringLiteral(" м3"))) << qPrintable(generation[2]);

    // marks follow the current row
    window.CheckAct->trigger();
    EXPECT_EQ(window.CheckAct->text(), "Очистить");
    EXPECT_TRUE(window.MarkedWastes.contains(window.Wastes->FieldByName("ID")->AsString()));
    window.CheckAct->trigger();
    EXPECT_TRUE(window.MarkedWastes.isEmpty());

    // an event of the kind chosen, with its columns for spoiled blanks
    window.EventKindActs[4]->trigger();
    EXPECT_TRUE(window.EventGrid->Column(3)->Visible());
    window.SetActiveGrid(window.EventGrid);
    window.AddAct->trigger();
    window.Events->FieldByName("PRIM")->SetAsString(QStringLiteral("испорчен"));
    window.FinishEditing();
    EXPECT_EQ(value("select PRIZN || ' ' || PRIM from SVEDRAZROTX where ID1 = 9162"), "5 испорчен");
    window.EventKindActs[0]->trigger();
    EXPECT_FALSE(window.EventGrid->Column(3)->Visible());
    EXPECT_TRUE(ColumnTexts(window.Events, "ID").isEmpty());
    window.close();
}

TEST_F(SummaryLimitWindowsTest, MovementShowsTonnesOnlyForOtherUnitsAndMakesThePicture)
{
    WS.AppType = 2;   // every page and tool shows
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

TEST_F(SummaryLimitWindowsTest, YearlySplitMovesTheEndToTheStartAndBackUnderTheWaitWindow)
{
    TsNewLimitWnd window(QStringLiteral("9152"), QString());
    QStringList posts;
    const auto afterPost = window.Limit->AfterPost;
    window.Limit->AfterPost = [&](TDataSet* row) {
        posts.append(row->FieldByName("LIMD2")->AsString() + "|" + (MessageWindow() ? MessageWindow()->MessagePanel->text() : QString()));
        if (afterPost)
            afterPost(row);
    };
    const QString question = QStringLiteral("Вопрос...|Разбить лимиты на захоронение и хранение по годам\r\nв соответствии с периодом "
                                            "действия лимита?\r\nВнимание: существующая разбивка будет заменена новой!");
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Cancel}) {
        MessageBoxWatch boxes(answer);
        window.ReCountAct->trigger();
        EXPECT_EQ(boxes.Boxes, QStringList{question});
    }
    EXPECT_TRUE(posts.isEmpty());
    EXPECT_EQ(value("select coalesce(FACT01, -1) from WASTE_ACCOMODATION where ID = 9156"), "-1");
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.ReCountAct->trigger();
    }
    const QString wait = QStringLiteral("|Подождите, идет разбивка лимитов...");
    EXPECT_EQ(posts, (QStringList{"01.01.2025" + wait, "31.12.2029" + wait}));
    EXPECT_EQ(MessageWindow(), nullptr);
    EXPECT_EQ(value("select LIMD2 || '' from WASTE_PMAIN where ID = 9152"), "2029-12-31");
    // the database has split the own burial row and the grid shows it
    ASSERT_TRUE(window.Placement->Own->Locate(QStringLiteral("ID"), QStringLiteral("9156"), {}));
    EXPECT_GT(window.Placement->Own->FieldByName("FACT01")->AsFloat(), 0.0);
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

TEST_F(SummaryLimitWindowsTest, ToolBarDeleteStandsAfterMarkingAndShowsOnlyWhileDocked)
{
    TsNewLimitWnd window{QString(), QString()};
    auto* tool = window.findChild<QAction*>(QStringLiteral("DeleteTool"));
    ASSERT_NE(tool, nullptr);
    const QList<QAction*> tools = window.ToolBar->actions();
    EXPECT_EQ(tools.indexOf(tool), tools.indexOf(window.CheckAct) + 1);
    ExpectDeleteToolOnlyWhileDocked(window, tool);
}

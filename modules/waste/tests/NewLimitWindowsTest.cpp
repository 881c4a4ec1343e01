// The second-generation limit card, offscreen against the test database: placement through the
// capacity window, the unit check, a group limit's summary print and its sum of member limits.
// The picture of the card:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_capacity_tests --gtest_filter='*NewLimit*Picture*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/ModuleIni.h"
#include "modules/waste/core/limits/NewLimitRows.h"
#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/ui/limits/NewLimitWnd.h"
#include "modules/waste/ui/limits/RulesWnd.h"
#include "modules/waste/ui/limits/StoreSelectorWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class NewLimitWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        QStringList statements{
            "insert into KLEIK (KEI, NAME) values (168, 'т')",
            "insert into POLIGONS (ID, REG, KODP, NAME, KOBR) values (9301, '46', '0000002', 'Полигон Восток', '3')",
            "insert into POLIGONS (ID, REG, KODP, NAME, KOBR) values (9302, '46', '0000002', 'Полигон Запад', '3')",
            // the limit 9311 of five wastes in tonnes, the limit 9312 of one waste without a unit
            "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9311, '0000001', '46', 0, 'Л-31', "
            "'2024-01-01', '2024-12-31')",
            "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (9312, '0000001', '46', 0, 'Л-32', "
            "'2024-01-01', '2024-12-31')",
            "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP) values (9360, 9312, 3, 1, 9370, "
            "'40211001624', 'Ветошь', 4)",
            // the group limit 9320 of the members 9321 to 9323
            "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, NAIP, LIMD1, LIMD2) values (9320, '0000001', '46', 0, 'Г-1', "
            "'АО \"Демохимзавод\"', '2024-01-01', '2024-12-31')",
        };
        for (int i = 1; i <= 5; ++i)
            statements << QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP) values "
                                         "(935%1, 9311, 3, 1, 938%1, '4021100%1624', 'Отход %1', 4)")
                              .arg(i)
                       << QStringLiteral("insert into B1001OT (ID, ID1, KEI) values (939%1, 938%1, 168)").arg(i);
        for (int member = 1; member <= 3; ++member) {
            statements << QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, NAIP) values (932%1, '000000100%1', "
                                         "'46', 0, 'Ц-%1', 'Цех %1')")
                              .arg(member)
                       << QStringLiteral("insert into WASTE_GROUPLIMIT (ID_MASTER, IDS) values (9320, 932%1)").arg(member)
                       // every member has the waste 9384 (1 t per member), the third also 9385
                       << QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP, FACT, NORML) "
                                         "values (934%1, 932%1, 3, 1, 9384, '40211004624', 'Опилки древесные', 4, %1, 1)")
                              .arg(member);
        }
        statements << QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP, NORML) values "
                                     "(9349, 9323, 3, 1, 9385, '40211005624', 'Отход 5', 4, 0.5)");
        for (const QString& statement : statements)
            Database->Exec(statement);
        // the rows of the shared fixture have small identifiers
        Database->Exec(QStringLiteral("select gen_id(GEN_GENID, 100000) from RDB$DATABASE"));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override
    {
        ChosenObjects.reset();
        FreeDataModule();
    }

    static int count(const QString& sql) { return DM->GetSqlValue(sql).toInt(); }
    // Runs Act and, once the capacity window is up, Inside on it; the window is closed with "Назад"
    // unless Inside ended it.
    static void withCapacityWindow(const std::function<void()>& act, const std::function<void(TStoreSelectorWnd&)>& inside)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TStoreSelectorWnd*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            seen = true;
            inside(*window);
            if (window->isVisible())
                window->CloseAct->trigger();
        });
        act();
        EXPECT_TRUE(seen);
    }
    static QAction* item(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
};

TEST_F(NewLimitWindowsTest, MarkedWastesReachTheCapacityWindowAndAllWastesGetTheChosenObjects)
{
    TNewLimitWnd window(QStringLiteral("9311"), QString());
    window.Wastes->FetchAll();
    ASSERT_EQ(window.Wastes->RecordCount(), 5);
    window.SetActiveGrid(window.WasteGrid);
    window.Wastes->First();
    window.WasteGrid->OnDblClick(window.WasteGrid);
    window.Wastes->Next();
    window.MarkAct->trigger();
    EXPECT_EQ(window.MarkAct->text(), QStringLiteral("Очистить"));
    window.SetActiveGrid(window.OthersGrid);
    QString passed;
    withCapacityWindow([&] { item(window.OthersAddMenu, QStringLiteral("с нормированием"))->trigger(); },
                       [&](TStoreSelectorWnd& capacity) { passed = capacity.WasteIds; });
    EXPECT_EQ(passed, QStringLiteral("9351;9352;"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from WASTE_SUPPLIERS where ID_LIMIT = 9311")), 0);

    // no marks: the current waste alone, and "Для всех отходов лимита" with three objects places all five
    window.MarkedWastes.clear();
    withCapacityWindow([&] { item(window.OthersAddMenu, QStringLiteral("с нормированием"))->trigger(); },
                       [&](TStoreSelectorWnd& capacity) {
                           passed = capacity.WasteIds;
                           for (int row : {0, 1, 2}) {
                               capacity.Objects->First();
                               capacity.Objects->MoveBy(row);
                               capacity.ToggleMark();
                           }
                           capacity.SelectAllAct->trigger();
                       });
    EXPECT_EQ(passed, QStringLiteral("9352"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from WASTE_SUPPLIERS where ID_LIMIT = 9311")), 15);
    EXPECT_EQ(count(QStringLiteral("select count(distinct IDM) from WASTE_SUPPLIERS where ID_LIMIT = 9311")), 5);
    window.Others->FetchAll();
    EXPECT_EQ(window.Others->RecordCount(), 3);
    window.close();
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where ID_LIMIT = 9311"));
    DM->MainTR.CommitRetaining();
}

TEST_F(NewLimitWindowsTest, WasteWithoutUnitRefusesEveryPlacement)
{
    TNewLimitWnd window(QStringLiteral("9312"), QString());
    struct TCase
    {
        TKVGrid* Grid;
        QMenu* Menu;
        const char* Item;
    };
    for (const TCase& c : {TCase{window.OthersGrid, window.OthersAddMenu, "без нормирования"},
                           TCase{window.OthersGrid, window.OthersAddMenu, "с нормированием"},
                           TCase{window.OwnGrid, window.OwnAddMenu, "без нормирования"},
                           TCase{window.OwnGrid, window.OwnAddMenu, "с нормированием"}}) {
        window.SetActiveGrid(c.Grid);
        MessageBoxWatch watch(QMessageBox::Ok, true);
        QAction* action = item(c.Menu, QString::fromUtf8(c.Item));
        action->setEnabled(true);   // the register of objects is not loaded in tests
        action->trigger();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Внимание...|Необходимо выбрать единицу измерения!")}) << c.Item;
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from WASTE_SUPPLIERS where ID_LIMIT = 9312")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WASTE_ACCOMODATION where ID_LIMIT = 9312")), 0);
    window.close();
}

TEST_F(NewLimitWindowsTest, SummaryNoticeCancelledWithTheBoxTickedPrintsNothingAndIsNotAskedAgain)
{
    QTemporaryDir folder;
    WS.ModuleFolder = folder.path() + QLatin1Char('/');
    ReadModuleIni();
    ASSERT_TRUE(WS.ShowLimitQuestion);
    TNewLimitWnd window(QStringLiteral("9320"), GroupLimitObject);
    window.Limit->FetchAll();
    EXPECT_EQ(window.Limit->RecordCount(), 4);
    ASSERT_TRUE(window.PrintSummaryAct->isEnabled());
    DM->ExecSql(QStringLiteral("delete from TEXT where YEAR_ = 999 and KOBL = 999"));
    DM->MainTR.CommitRetaining();

    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* notice = qobject_cast<TRulesWnd*>(QApplication::activeModalWidget());
        ASSERT_NE(notice, nullptr);
        asked = true;
        notice->DontShowBox->setChecked(true);
        notice->CancelButton->click();
    });
    const QStringList cancelled = PrintedByModule([&] { window.PrintSummaryAct->trigger(); });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(cancelled.isEmpty()) << qPrintable(cancelled.join('\n'));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEXT where YEAR_ = 999 and KOBL = 999")), 0);

    // a restart reads the answer back: the next summary prints at once
    WS.ModuleFolder = folder.path() + QLatin1Char('/');
    SaveModuleIni();
    WS.ShowLimitQuestion = true;
    ReadModuleIni();
    EXPECT_FALSE(WS.ShowLimitQuestion);
    // a notice would be closed and counted
    int notices = 0;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&notices] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (qobject_cast<TRulesWnd*>(shown) && shown->isVisible()) {
                ++notices;
                shown->close();
            }
    });
    watch.start();
    const QString printed = PrintedByModule([&] { window.PrintSummaryAct->trigger(); }).join(QLatin1Char(' '));
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(printed.contains(QStringLiteral("Опилки древесные"))) << qPrintable(printed);
    EXPECT_EQ(window.GroupMasterId, QStringLiteral("9320"));
    EXPECT_EQ(WS.ReportId, QStringLiteral("9320"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TEXT where YEAR_ = 999 and KOBL = 999")), 3);
    window.close();
}

TEST_F(NewLimitWindowsTest, GroupLimitIsFilledAsTheSumOfItsMembers)
{
    // a waste of the master that no member has goes
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, FACT) values (9348, 9320, 3, 1, 9386, "
                               "'1', 7)"));
    FillGroupLimitAsSum(QStringLiteral("9320"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT = 9320")), 2);
    const auto amount = [](const char* column, const char* waste) {
        return DM->GetSqlValue(QStringLiteral("select coalesce(%1, -1) from LIMIT_PHSV where ID_LIMIT = 9320 and ID_WASTE = %2")
                                   .arg(QLatin1String(column), QLatin1String(waste)))
            .replace(QLatin1Char(','), QLatin1Char('.'))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(amount("FACT", "9384"), 6);
    EXPECT_DOUBLE_EQ(amount("NORML", "9384"), 3);
    EXPECT_DOUBLE_EQ(amount("FACT", "9385"), -1);
    EXPECT_DOUBLE_EQ(amount("NORML", "9385"), 0.5);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NKTV from LIMIT_PHSV where ID_LIMIT = 9320 and ID_WASTE = 9384")),
              QStringLiteral("Опилки древесные"));
    // the members keep their own rows
    EXPECT_EQ(count(QStringLiteral("select count(*) from LIMIT_PHSV where ID_LIMIT in (9321, 9322, 9323)")), 4);
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 9320"));
    DM->MainTR.CommitRetaining();
}

TEST_F(NewLimitWindowsTest, GroupMemberLeavesTheGroupOnlyOnYesAndStaysALimit)
{
    TNewLimitWnd window(QStringLiteral("9320"), GroupLimitObject);
    window.SetActiveGrid(window.LimitGrid);
    const QString members = QStringLiteral("select count(*) from WASTE_GROUPLIMIT where ID_MASTER = 9320");
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes}) {
        ASSERT_TRUE(window.Limit->Locate(QStringLiteral("ID"), QStringLiteral("9321"), {}));
        MessageBoxWatch watch(answer);
        window.DelAct->trigger();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|Удалить лимит № Ц-1 из группового лимита?\r\n"
                                                          "Внимание: из  общего списка лимит при этом не удаляется.")});
        EXPECT_EQ(count(members), answer == QMessageBox::Yes ? 2 : 3);
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from WASTE_PMAIN where ID = 9321")), 1);
    window.Limit->FetchAll();
    EXPECT_EQ(window.Limit->RecordCount(), 3);
    window.close();
    DM->ExecSql(QStringLiteral("insert into WASTE_GROUPLIMIT (ID_MASTER, IDS) values (9320, 9321)"));
    DM->MainTR.CommitRetaining();
}

TEST_F(NewLimitWindowsTest, EnterpriseListOfAnObjectAddsALimitAfterTheObjectsLatest)
{
    // the enterprise's latest limit ends later, but on another object
    DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, IDPOL) values (9330, '0000001', '46', "
                               "0, 'О-1', '2025-01-01', '2025-12-31', 9301)"));
    DM->MainTR.CommitRetaining();
    TNewLimitWnd window(QString(), QStringLiteral("9301"));
    EXPECT_FALSE(window.LimitGrid->isHidden());
    EXPECT_EQ(window.CloseAct->text(), QStringLiteral("Выход"));
    EXPECT_TRUE(window.OrganizationEdit->text().endsWith(QStringLiteral(", Полигон Восток")));
    window.SetActiveGrid(window.LimitGrid);
    window.AddAct->trigger();
    EXPECT_EQ(window.Limit->FieldByName(QStringLiteral("IDPOL"))->AsString(), QStringLiteral("9301"));
    EXPECT_EQ(window.Limit->FieldByName(QStringLiteral("LIMD1"))->AsString(), QStringLiteral("01.01.2026"));
    EXPECT_EQ(window.Limit->FieldByName(QStringLiteral("LIMD2"))->AsString(), QStringLiteral("01.01.2027"));
    window.Limit->FetchAll();
    EXPECT_EQ(window.Limit->RecordCount(), 2);
    window.close();
    DM->ExecSql(QStringLiteral("delete from WASTE_PMAIN where IDPOL = 9301"));
    DM->MainTR.CommitRetaining();
}

TEST_F(NewLimitWindowsTest, HeadingOfAListShowsOnlyTheStartOfTheLimit)
{
    const QStringList full{QStringLiteral("Регистрационный номер:"), QStringLiteral("Дата выдачи:"), QStringLiteral("Действует с:"),
                           QStringLiteral("Действует по:")};
    struct TCase
    {
        const char* LimitId;
        const char* ObjectId;
        QStringList Labels;
    };
    for (const TCase& c : {TCase{"9311", "", full}, TCase{"9320", "-1", full}, TCase{"", "", {QStringLiteral("Действует с:")}},
                           TCase{"", "9301", {QStringLiteral("Действует с:")}}}) {
        TNewLimitWnd window(QString::fromLatin1(c.LimitId), QString::fromLatin1(c.ObjectId));
        QStringList labels;
        for (const QLabel* label : window.OrganizationEdit->parentWidget()->findChildren<QLabel*>())
            if (label->text() != QStringLiteral("Организация:"))
                labels << label->text();
        EXPECT_EQ(labels, c.Labels) << c.LimitId << "/" << c.ObjectId;
        window.close();
    }
}

TEST_F(NewLimitWindowsTest, LayoutFollowsTheClientSizeAndTheSplitter)
{
    struct TCase
    {
        const char* LimitId;
        QSize Size;
        bool ProjectTab;
        int LimitsHeight;   // 0: the limits grid is hidden
        int WastesHeight;
        int ScrollWidth;
        int DetailsHeight;   // 0: the details panel is hidden
    };
    for (const TCase& c : {TCase{"9311", {1000, 600}, true, 0, 65, 500, 30},
                           TCase{"9311", {780, 700}, false, 0, 150, 440, 30}, TCase{"9311", {1200, 800}, false, 0, 300, 500, 115},
                           TCase{"", {1200, 600}, true, 55, 65, 500, 0}, TCase{"", {1200, 800}, false, 70, 300, 500, 0}}) {
        TNewLimitWnd window(QString::fromLatin1(c.LimitId), QString());
        window.resize(c.Size);
        window.show();
        QTest::qWait(10);
        const QString name = QStringLiteral("%1 %2x%3").arg(QLatin1String(c.LimitId)).arg(c.Size.width()).arg(c.Size.height());
        auto* details = window.findChild<QWidget*>(QStringLiteral("WastePanel"));
        EXPECT_EQ(window.MainPages->isTabVisible(2), c.ProjectTab) << qPrintable(name);
        EXPECT_EQ(window.ProjectPanel->isVisibleTo(&window), !c.ProjectTab) << qPrintable(name);
        EXPECT_EQ(window.LimitGrid->isVisibleTo(&window) ? window.LimitGrid->height() : 0, c.LimitsHeight) << qPrintable(name);
        EXPECT_EQ(window.WasteGrid->height(), c.WastesHeight) << qPrintable(name);
        EXPECT_EQ(window.findChild<QScrollArea*>()->width(), c.ScrollWidth) << qPrintable(name);
        EXPECT_EQ(details->isVisibleTo(&window) ? details->height() : 0, c.DetailsHeight) << qPrintable(name);
        if (c.DetailsHeight != 0) {
            // the button toggles the panel between its two heights
            const bool open = c.DetailsHeight == 115;
            EXPECT_EQ(window.DetailsAct->text(), open ? QStringLiteral("Свернуть панель") : QStringLiteral("Открыть панель"));
            window.findChild<QToolButton*>(QStringLiteral("DetailsButton"))->click();
            EXPECT_EQ(details->maximumHeight(), open ? 30 : 115) << qPrintable(name);
            EXPECT_EQ(window.DetailsAct->text(), open ? QStringLiteral("Открыть панель") : QStringLiteral("Свернуть панель"));
        }
        // a moved splitter lays the card out as a 400 high one
        emit window.findChild<QSplitter*>(QStringLiteral("Splitter"))->splitterMoved(100, 1);
        EXPECT_TRUE(window.MainPages->isTabVisible(2)) << qPrintable(name);
        EXPECT_EQ(window.WasteGrid->maximumHeight(), 65) << qPrintable(name);
        EXPECT_TRUE(details->isHidden()) << qPrintable(name);
        window.close();
    }
}

TEST_F(NewLimitWindowsTest, LeavingTheLimitsGridSavesThePendingEditAndOwnRowsTellTheirConformity)
{
    DM->ExecSql(QStringLiteral("insert into POLIGONS (ID, REG, KODP, NAME, KOBR, SPT) values (9303, '46', '0000001', 'Шламонакопитель', '3', 1)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, ID_POLIG) values (9398, 9381, 9311, 2, %1, "
                               "9303)")
                    .arg(WS.Year));
    DM->MainTR.CommitRetaining();
    TNewLimitWnd window{QString(), QString()};
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(window.Limit->Locate(QStringLiteral("ID"), QStringLiteral("9311"), {}));
    window.LimitGrid->setFocus();
    QTest::qWait(10);
    window.Limit->Edit();
    window.Limit->FieldByName(QStringLiteral("NOTE"))->SetAsString(QStringLiteral("Переоформлен"));
    window.WasteGrid->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(window.Limit->State(), dsBrowse);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WASTE_PMAIN where ID = 9311 and NOTE = 'Переоформлен'")), 1);

    window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("9381"), {});
    window.PlacementPages->setCurrentIndex(1);
    window.Own->ReQuery();
    ASSERT_FALSE(window.Own->IsEmpty());
    EXPECT_EQ(window.Own->FieldByName(QStringLiteral("isEco"))->AsString(), QStringLiteral("Да"));
    EXPECT_EQ(window.EcoLabel->text(), QStringLiteral("Да"));
    window.close();
    DM->ExecSql(QStringLiteral("update WASTE_PMAIN set NOTE = null where ID = 9311"));
    DM->ExecSql(QStringLiteral("delete from WASTE_ACCOMODATION where ID = 9398"));
    DM->MainTR.CommitRetaining();
}

TEST_F(NewLimitWindowsTest, NewLimitCardPicture)
{
    WS.AppType = 2;
    FillGroupLimitAsSum(QStringLiteral("9320"));
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, KOBR, NAME, KODP_P, FACT, KOLS) values "
                               "(9399, 9384, 9320, 9301, '3', 'Полигон Восток', '0000002', 4, 4)"));
    TNewLimitWnd window(QStringLiteral("9320"), GroupLimitObject);
    window.resize(1200, 800);
    window.show();
    QTest::qWait(20);
    EXPECT_FALSE(window.LimitGrid->isHidden());
    EXPECT_EQ(window.CloseAct->text(), QStringLiteral("Назад"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/waste-new-limit-card.png"));
    window.close();
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 9320"));
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where ID = 9399"));
    DM->MainTR.CommitRetaining();
}

}   // namespace

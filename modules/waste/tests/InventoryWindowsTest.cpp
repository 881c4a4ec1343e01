// The collection and processing window and the unit conversion dialog, offscreen against the test
// database, with the classifier library and the waste directory stand-ins in the module folder.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='*Inventory*Picture*'

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/inventory/ConvValWnd.h"
#include "modules/waste/ui/inventory/Inv1Wnd.h"
#include "modules/waste/ui/inventory/MainInfoWnd.h"
#include "modules/waste/ui/inventory/SetColorWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace waste;

namespace {

class InventoryWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 20000",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, LREGN, NOTE) values (70, '0000001', '46', 2024, 2028, '5', 'основной')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (74, '0000001', '46', 2023, 2027, 'прежний')",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (75, '0000001', '30000000000', 'Стружка', 4)",
                 "insert into B1001OT (ID1, KEI) values (72, 168)",
                 "insert into KLEIK (KEI, NAME) values (113, 'Кубический метр')",
                 "insert into KLEIK (KEI, NAME) values (168, 'Тонна')",
                 "insert into INVDOG (ID, KODP, VID, REGD, NAIM, NDOG) values (601, '0000001', 1, '45', 'ООО \"Вторсырье\"', 'Д-1')",
                 "insert into INVDOG (ID, KODP, VID, REGD, NAIM, NDOG) values (602, '0000001', 2, '46', 'АО \"Утиль\"', 'Д-2')",
                 "insert into INVDOG (ID, KODP, VID, REGD, NAIM, NDOG) values (603, '0000001', 5, '46', 'Не поставщик', '')",
                 "insert into PRODREF (KP, KODP, NAME) values ('01', '0000001', 'Производство аммиака')",
                 "insert into LIM_PROM (ID, KODP, REG, YEAR_, ID_LIMIT, NUMBER, NAME) values (631, '0000001', '46', 2024, 70, 1, 'Основная')",
                 "insert into LIM_PROM (ID, KODP, REG, YEAR_, ID_LIMIT, NUMBER, NAME) values (632, '0000001', '46', 2024, 70, 5, 'Склад')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
        WS.FactoryName = DM->GetEnterpriseShortName(WS.Kodp);
        for (const char* name : {"catlib.so", "wastecat.so"})
            QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)), folder.filePath(QLatin1String(name)));
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        LoadSiblingLibraries();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    static int journalRows() { return value(QStringLiteral("select count(*) from RIZOZUR_UVURE")).toInt(); }

    // The next picker of the stand-ins chooses the rows of these codes (its first column); Offered
    // keeps every code it listed.
    static void answerPicker(const QStringList& codes, QStringList* offered = nullptr)
    {
        AnswerClassifierPicker(codes, offered);
    }

    // Enter on the grid with the picker's answer.
    static void enter(TInv1Wnd& window, TKVGrid* grid, const QStringList& codes, QStringList* offered = nullptr)
    {
        window.SetActiveGrid(grid);
        answerPicker(codes, offered);
        window.InsertAct->trigger();
    }

    static QString text(TDataSet* set, const char* field) { return set->FieldByName(QLatin1String(field))->AsString(); }

    QTemporaryDir folder;
};

TEST_F(InventoryWindowsTest, EnterOnEveryGridAddsThroughTheStandInsAndJournals)
{
    TInv1Wnd window(nullptr, QStringLiteral("70"), QString());
    window.resize(1100, 700);
    window.show();
    EXPECT_FALSE(window.PeriodAct->isVisible());   // a project: no period
    int journal = journalRows();

    enter(window, window.WasteGrid, {QStringLiteral("72")});
    ASSERT_EQ(window.Wastes->RecordCount(), 1);
    EXPECT_EQ(text(window.Wastes, "NKTV"), QStringLiteral("Спецодежда"));
    EXPECT_EQ(text(window.Wastes, "ID_LIMIT"), QStringLiteral("70"));
    EXPECT_EQ(journalRows(), ++journal);
    // An answer of wastes already listed runs nothing and writes no journal row.
    enter(window, window.WasteGrid, {QStringLiteral("72")});
    EXPECT_EQ(window.Wastes->RecordCount(), 1);
    EXPECT_EQ(journalRows(), journal);

    QStringList contracts;
    enter(window, window.SupplierGrid, {QStringLiteral("601")}, &contracts);
    EXPECT_EQ(contracts, (QStringList{QStringLiteral("601"), QStringLiteral("602")}));   // receipt contracts only
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "NAIM"), QStringLiteral("ООО \"Вторсырье\""));
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "REG"), QStringLiteral("45"));
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "IDM"), text(window.Wastes, "ID"));
    EXPECT_EQ(journalRows(), ++journal);

    enter(window, window.PurposeGrid, {QStringLiteral("1")});
    EXPECT_EQ(text(window.WASTE_PURPOSES, "NKCP"), QStringLiteral("Использование"));
    EXPECT_EQ(journalRows(), ++journal);

    enter(window, window.OperationGrid, {QStringLiteral("2")});
    EXPECT_EQ(text(window.WASTE_PURPOPERATE, "NAME"), QStringLiteral("Использование для получения энергии"));
    EXPECT_EQ(text(window.WASTE_PURPOPERATE, "KCP"), QStringLiteral("1"));
    EXPECT_EQ(journalRows(), ++journal);
    EXPECT_EQ(value(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE order by ID desc")),
              QStringLiteral("Сбор, переработка. Добавлена операция по обращению с отходом Использование для получения "
                             "энергии цель - Использование, поставщик ООО \"Вторсырье\" для отхода 40211001624 "
                             "Спецодежда ID_WASTE=72 ПНООЛР ID_LIMIT=70"));

    // A supplier with purposes 1 to 4 is offered only the codes above 11.
    for (const char* code : {"2", "3", "4"})
        enter(window, window.PurposeGrid, {QLatin1String(code)});
    QStringList purposes;
    enter(window, window.PurposeGrid, {}, &purposes);
    EXPECT_EQ(purposes, QStringList{QStringLiteral("12")});

    // A quantity typed in the waste's unit is summed below.
    window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 1, {});
    window.WASTE_PURPOSES->Edit();
    window.WASTE_PURPOSES->FieldByName(QStringLiteral("KOLOTX"))->SetAsFloat(2.5);
    window.WASTE_PURPOSES->Post();
    EXPECT_EQ(window.WASTE_WORK->FieldByName(QStringLiteral("TOTAL"))->AsFloat(), 2.5);

    // "4.2 Использование отходов на предприятии" prints the received rows of purpose 1.
    ASSERT_EQ(window.PrintActs[1]->text(), QStringLiteral("4.2 Использование отходов на предприятии"));
    const QStringList lines = PrintedByModule([&] { window.PrintActs[1]->trigger(); });
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Вторсырье"))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Спецодежда")));

    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.PageControl->setCurrentIndex(1);
        QTest::qWait(20);
        window.grab().save(shots + QStringLiteral("/waste-collection-window.png"));
    }
    window.close();
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 70"));
}

TEST_F(InventoryWindowsTest, UnitAndSupplierOrderShapeTheGrids)
{
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, WKIND, ID_WASTE) values (801, '0000001', '46', 74, 1, 72)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO, REG) values (811, 801, 74, 601, 1, '45')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO, REG) values (812, 801, 74, 602, 2, '46')"));
    TInv1Wnd window(nullptr, QStringLiteral("74"), QString());
    // A waste in tonnes has no tonnes column and no total in tonnes.
    EXPECT_FALSE(window.PurposeGrid->Columns()[3]->Visible());
    EXPECT_TRUE(window.TotalTEdit->isHidden());
    DM->ExecSql(QStringLiteral("update B1001OT set KEI = 113 where ID1 = 72"));
    window.UpdateData();
    EXPECT_TRUE(window.PurposeGrid->Columns()[3]->Visible());
    EXPECT_EQ(window.PurposeGrid->Columns()[2]->Title(), QStringLiteral("Кол-во отхода, м3"));
    // the totals stand under their quantity columns
    window.show();
    window.PageControl->setCurrentIndex(1);
    QCoreApplication::processEvents();
    for (auto [total, column] : {std::pair{window.TotalEdit, 2}, std::pair{window.TotalTEdit, 3}}) {
        const QRect cell = window.PurposeGrid->CellRect(window.PurposeGrid->IndicatorOffset() + column, 0);
        EXPECT_FALSE(total->isHidden()) << column;
        EXPECT_EQ(total->mapToGlobal(QPoint()).x(), window.PurposeGrid->mapToGlobal(cell.topLeft()).x()) << column;
        EXPECT_EQ(total->width(), cell.width()) << column;
    }
    window.close();
    DM->ExecSql(QStringLiteral("update B1001OT set KEI = 168 where ID1 = 72"));

    // Suppliers start by name; "КТП" twice orders descending; a re-selection keeps descending by name.
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "KDO"), QStringLiteral("2"));   // "АО" before "ООО"
    window.SupplierTitleClick(QStringLiteral("KDO"));
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "KDO"), QStringLiteral("1"));
    window.SupplierTitleClick(QStringLiteral("KDO"));
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "KDO"), QStringLiteral("2"));
    window.UpdateData();
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "NAIM"), QStringLiteral("ООО \"Вторсырье\""));
    TInv1Wnd fresh(nullptr, QStringLiteral("74"), QString());
    EXPECT_EQ(text(fresh.WASTE_SUPPLIERS, "NAIM"), QStringLiteral("АО \"Утиль\""));

    // A deleted supplier takes its purposes along and is journalled as a deletion.
    MessageBoxWatch yes(QMessageBox::Yes);
    window.SetActiveGrid(window.SupplierGrid);
    window.DeleteAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_SUPPLIERS where IDM = 801")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select first 1 TASK || '|' || ACTION_TYPE from RIZOZUR_UVURE order by ID desc")),
              QStringLiteral("5400|1"));
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID = 801"));
}

TEST_F(InventoryWindowsTest, PeriodWindowDeletesInThePeriodAndFollowsThePeriodDialog)
{
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
                               "(821, '0000001', '46', 1, '2024-01-01', 1, 72)"));
    TInv1Wnd window(nullptr, QString(), QString());
    EXPECT_TRUE(window.PeriodAct->isEnabled());
    EXPECT_TRUE(window.StaticText->text().endsWith(QStringLiteral(", данные за 2024 год"))) << qPrintable(window.StaticText->text());
    ASSERT_EQ(window.Wastes->RecordCount(), 1);
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.DeleteInCurrentPeriod();
        ASSERT_EQ(yes.Boxes.size(), 1);
        EXPECT_EQ(yes.Boxes[0], QStringLiteral("Вопрос...|Удалить Спецодежда (40211001624) в текущем периоде?"));
    }
    // DATEK before DATEN: no period selects the row any more.
    EXPECT_EQ(value(QStringLiteral("select cast(DATEK as varchar(10)) from LIMIT_PHSV where ID = 821")), QStringLiteral("2023-12-31"));
    EXPECT_EQ(window.Wastes->RecordCount(), 0);

    // A period that ends in another year changes the module's year.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TIntervalDlgWnd*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SetKind(TIntervalDlgWnd::KindInterval);
        dialog->StartEdit->setDate(QDate(2024, 7, 1));
        dialog->EndEdit->setDate(QDate(2025, 6, 30));
        dialog->OkButton->click();
    });
    window.ChoosePeriod();
    EXPECT_EQ(WS.Year, 2025);
    EXPECT_EQ(window.Scope.PeriodEnd, QDate(2025, 6, 30));
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID = 821"));
}

TEST_F(InventoryWindowsTest, SingleWasteWindowCreatesItsRowAtOnce)
{
    {
        TInv1Wnd window(nullptr, QString(), QStringLiteral("75"));
        EXPECT_TRUE(window.WasteGrid->isHidden());
        ASSERT_EQ(window.Wastes->RecordCount(), 1);
        EXPECT_EQ(text(window.Wastes, "NKTV"), QStringLiteral("Стружка"));
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) || '|' || max(YEAR_) || '|' || max(DATEN) || '|' || max(WKIND) from "
                                   "LIMIT_PHSV where ID_WASTE = 75")),
              QStringLiteral("1|1|2024-01-01|1"));
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_WASTE = 75"));
}

TEST_F(InventoryWindowsTest, UnitConversionCreatesTheWasteCardOnOk)
{
    {
        TConvValWnd dialog(QStringLiteral("75"), 796);
        EXPECT_EQ(dialog.ValueLabel->text(), QStringLiteral("Вес одной штуки:"));
        dialog.B1001OT->FieldByName(QStringLiteral("WW"))->SetAsFloat(0.25);
        dialog.Reject();
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) from B1001OT where ID1 = 75")), QStringLiteral("0"));
    {
        TConvValWnd dialog(QStringLiteral("75"), 796);
        dialog.B1001OT->FieldByName(QStringLiteral("WW"))->SetAsFloat(0.25);
        dialog.Accept();
    }
    EXPECT_EQ(value(QStringLiteral("select cast(WW * 100 as integer) from B1001OT where ID1 = 75 and ID is not null")),
              QStringLiteral("25"));
    DM->ExecSql(QStringLiteral("delete from B1001OT where ID1 = 75"));
}

TEST_F(InventoryWindowsTest, SitesProductionsAndFiguresFollowTheCollectionMode)
{
    TMainInfoWnd window(nullptr, QStringLiteral("70"));
    EXPECT_EQ(window.LIM_PROM->RecordCount(), 2);
    // A new site's number is the count + 1, whatever numbers were deleted in between.
    window.AddSite();
    EXPECT_EQ(window.LIM_PROM->FieldByName(QStringLiteral("NUMBER"))->AsInteger(), 3);
    window.LIM_PROM->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Цех"));
    window.LIM_PROM->Post();
    EXPECT_EQ(value(QStringLiteral("select KODP || '|' || YEAR_ || '|' || ID_LIMIT from LIM_PROM where NAME = 'Цех'")),
              QStringLiteral("0000001|2024|70"));
    EXPECT_TRUE(value(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE order by ID desc"))
                    .startsWith(QStringLiteral("Добавлена или отредактирована информация о промплощадке № 3 Цех ПНООЛР от 2024")));

    // A production from the production reference, journalled.
    window.PageControl->setCurrentIndex(1);
    answerPicker({QStringLiteral("01")});
    window.InsertAct->trigger();
    EXPECT_EQ(window.WASTE_TECHNO->FieldByName(QStringLiteral("NKP"))->AsString(), QStringLiteral("Производство аммиака"));
    EXPECT_EQ(window.WASTE_TECHNO->FieldByName(QStringLiteral("IDM"))->AsInteger(), 99);

    // Typing into the empty figures creates their row.
    window.WASTE_PRODFACT->Edit();
    window.WASTE_PRODFACT->FieldByName(QStringLiteral("TOTAL"))->SetAsFloat(1200);
    window.SaveAll();
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_PRODFACT where ID_LIMIT = 70 and KODP = '0000001'")), QStringLiteral("1"));

    // "Данные" 0 to 1: every data set read-only at once, the figures become sums.
    EXPECT_TRUE(window.DataMenu->menuAction()->isVisible());
    window.PageControl->setCurrentIndex(0);
    window.SetCollectionMode(1);
    for (TkvIBDataSet* set : {window.LIM_PROM, window.WASTE_TECHNO, window.WASTE_PRODFACT, window.LIM_TIT})
        EXPECT_FALSE(set->CanEdit || set->CanInsert || set->CanDelete) << set->Name.toStdString();
    EXPECT_FALSE(window.InsertAct->isEnabled());
    EXPECT_TRUE(window.WASTE_PRODFACT->Tablename().isEmpty());
    EXPECT_EQ(window.PageControl->tabText(1), QStringLiteral("Структурные подразделения  "));
    window.SetCollectionMode(0);
    EXPECT_TRUE(window.InsertAct->isEnabled());
    window.close();
}

TEST_F(InventoryWindowsTest, SitesWindowShowsItsTitleAndDeleteToolOnlyDocked)
{
    QWidget panel;
    TMainInfoWnd window(nullptr, QStringLiteral("70"));
    auto* deleteTool = window.findChild<QAction*>(QStringLiteral("DeleteTool"));
    ASSERT_NE(deleteTool, nullptr);
    EXPECT_FALSE(deleteTool->isVisible());
    EXPECT_TRUE(window.DeleteAct->isVisible());   // deleting stays in "Файл"
    window.ManualDock(&panel);
    EXPECT_TRUE(deleteTool->isVisible());
    EXPECT_FALSE(window.StaticText->isHidden());
    window.Float();
    EXPECT_FALSE(deleteTool->isVisible());
    EXPECT_TRUE(window.StaticText->isHidden());
}

TEST_F(InventoryWindowsTest, ColourSetupKeepsOrReplacesTheSharedList)
{
    CreateColorList();
    *ColorList() = QStringList{QStringLiteral("2=|65280|")};
    {
        TSetColorWnd dialog(1, 5);   // beyond the divisions: the first
        EXPECT_EQ(dialog.DivisionBox->currentIndex(), 0);
        ASSERT_EQ(dialog.WorkTable->RecordCount(), 3);
        dialog.WorkTable->Locate(QStringLiteral("CODE"), QStringLiteral("3"), {});
        dialog.SetFontColor(QColor(255, 0, 0));
        dialog.close();   // "Отмена"
    }
    EXPECT_EQ(*ColorList(), QStringList{QStringLiteral("2=|65280|")});
    {
        TSetColorWnd dialog(1, 0);
        dialog.WorkTable->Locate(QStringLiteral("CODE"), QStringLiteral("3"), {});
        dialog.SetFontColor(QColor(255, 0, 0));
        dialog.Apply();
    }
    EXPECT_EQ(*ColorList(), (QStringList{QStringLiteral("2=|65280|"), QStringLiteral("3=255||"), QStringLiteral("4=")}));
    FreeColorList();
}

TEST_F(InventoryWindowsTest, DockedInTheHostTheWindowFollowsItsEnterpriseList)
{
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
                               "(841, '0000001', '46', 1, '2024-02-01', 1, 72)"));
    {
        TDockWnd host(2, 1);
        host.resize(1200, 800);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        host.HookTrees();
        host.PrepareShow();
        auto* window = qobject_cast<TInv1Wnd*>(host.DockedWindow.data());
        ASSERT_NE(window, nullptr);
        // Shown only: the editing actions are gone and the tools sit on the host's bar.
        EXPECT_FALSE(window->InsertAct->isVisible());
        EXPECT_TRUE(host.ToolBar->actions().contains(window->FindAct));
        EXPECT_TRUE(window->Scope.HostMaster);
        EXPECT_FALSE(window->Wastes->CanInsert);
        // The wastes are those of the enterprise current in the host's list.
        ASSERT_FALSE(host.spisok->IsEmpty());
        const QString current = host.spisok->FieldByName(QStringLiteral("KODP"))->AsString();
        QStringList shown = ColumnTexts(window->Wastes, QStringLiteral("KODP"));
        shown.removeDuplicates();
        EXPECT_EQ(shown, current == QLatin1String("0000001") ? QStringList{current} : QStringList()) << qPrintable(current);
        host.close();
    }
    EXPECT_FALSE(DockWndOpen);
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID = 841"));
}

TEST_F(InventoryWindowsTest, FillFromAnotherProjectCopiesItsReceivedWastes)
{
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, WKIND, ID_WASTE) values (851, '0000001', '46', 74, 1, 75)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO, REG) values (852, 851, 74, 602, 2, '46')"));
    TInv1Wnd window(nullptr, QStringLiteral("70"), QString());
    EXPECT_TRUE(window.Wastes->IsEmpty());
    window.FillMenu->aboutToShow();
    ASSERT_EQ(window.ProjectMenu->actions().size(), 1);
    QAction* item = window.ProjectMenu->actions().first();
    EXPECT_EQ(item->text(), QStringLiteral("Разработан: 2023, окончание: 2027, прежний"));
    MessageBoxWatch yes(QMessageBox::Yes);
    item->trigger();
    ASSERT_EQ(yes.Boxes.size(), 1);
    EXPECT_EQ(yes.Boxes[0], QStringLiteral("Вопрос...|Заполнить сбор,переработка,обезвреживание,захоронение отходов из ПНООЛР "
                                           "(Разработан: 2023, окончание: 2027, прежний)?\r\nРанее занесенные данные будут утеряны"));
    ASSERT_EQ(window.Wastes->RecordCount(), 1);
    EXPECT_EQ(text(window.WASTE_SUPPLIERS, "NAIM"), QStringLiteral("АО \"Утиль\""));
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT in (70, 74)"));
}

}   // namespace

// Without the classifier library a supplier pick says so and adds nothing (its settings calls
// went to a null function before).
TEST_F(InventoryWindowsTest, SupplierPickWithoutTheClassifierLibrarySaysSoAndAddsNothing)
{
    FreeSiblingLibraries();
    TInv1Wnd window(nullptr, QStringLiteral("70"), QString());
    window.show();
    const int suppliers = window.WASTE_SUPPLIERS->RecordCount();
    MessageBoxWatch boxes;
    window.AddSupplier(0);
    EXPECT_EQ(boxes.Boxes, QStringList{QStringLiteral("Ошибка...|Библиотека работы с классификаторами catlib.dll отсутствует или повреждена")});
    EXPECT_EQ(window.WASTE_SUPPLIERS->RecordCount(), suppliers);
}

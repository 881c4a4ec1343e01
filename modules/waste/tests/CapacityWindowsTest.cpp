// The capacity picker and viewer, the limits on an object and the project list, offscreen against
// the test database.
// The picture of the capacity analysis viewer:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_capacity_tests --gtest_filter='*Picture*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/limits/GroupSummary.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/limits/LimitsAndPlasesWnd.h"
#include "modules/waste/ui/limits/ListOfLimitWnd.h"
#include "modules/waste/ui/limits/StoreSelectorWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/DateTime.h"
#include "platform/text/Format.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Builds the capacity, limit and project windows on the offscreen platform, triggers their actions
// and reads the result from their widgets, datasets and the shared WS state. The rows inserted
// once for the suite supply every number the tests expect, and their ids link project 9110, limit
// 9111, the wastes and the objects. In the picker tests control runs from a mark in the grid to a
// select action, which leaves a code in SelectResult and object ids in ChosenObjects. That list is
// global, so it is created anew before a test and dropped after it. Windows that block in a modal
// loop are answered by a timer queued before they open.
class CapacityWindowsTest : public WasteFixture
{
public:
    // GoogleTest finds this static by name through the derived class, so it hides the one in
    // WasteFixture and has to call it itself. Without that call the inserts would run without the
    // base suite's set-up.
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // Project 9110 is the parent of limit 9111 (ID_LIMIT), which has waste rows 9121 and 9122.
        // Row 9121 points to waste 9131, and both supplier rows hang on that waste through IDM:
        // 9141 belongs to the project, 9142 to the limit. Changing an id in one statement means
        // changing it in all that refer to it.
        for (const char* statement : {
                 "insert into KLEIK (KEI, NAME) values (113, 'м3')",
                 "insert into B1001OT (ID1, ID, KEI) values (9131, 9135, 113)",
                 // three objects of the region: room left, exceeded, not stated
                 "insert into POLIGONS (ID, REG, KODP, NAME, NAIP, KOBR, NKOBR, NREG, V3_1, V3_2) values (9101, '46', '0000002', "
                 "'Полигон Север', 'ООО \"Полигон\"', '3', 'Полигон', 'г. Балашиха', 2, 3)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, NAIP, KOBR, NKOBR, V3_1) values (9102, '46', '0000001', 'Отвал цеха', "
                 "'АО \"Демохимзавод\"', '4', 'Отвал', 0.1)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, KOBR, NKOBR) values (9103, '46', '0000002', 'Карьер', '5', 'Карьер')",
                 "insert into WASTE_POLIGYEAR (ID_POLIG, YEAR_, NROW, N_1) values (9102, 2020, 3, 0.4)",
                 // the limit 9111 of the project 9110 with two wastes
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, PNAZ) values (9110, '0000001', '46', 2022, 2026, 'АО \"Демохимзавод\"')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, NAIP, LIMD1, LIMD2, ID_LIMIT) values (9111, '0000001', '46', 0, "
                 "'Л-7', 'АО \"Демохимзавод\"', '2024-01-01', '2024-12-31', 9110)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP) values (9121, 9111, 3, 1, 9131, "
                 "'40211001624', 'Ветошь', 3)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP) values (9122, 9111, 3, 1, 9132, "
                 "'73310001724', 'Мусор', 4)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT, KOLS) values (9141, 9131, 9110, 9101, 12, 15)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (9141, 3, 12, 15)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (9142, 9131, 9111, 9101, 12)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Other transactions see only committed rows, so the commit must come before any window
        // reads the data. The rows then stay for the whole suite, and a test that adds its own
        // must not let them leak into the next one.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        // Gives each test an empty list. The tests dereference ChosenObjects directly, so it must
        // hold a value before their body runs.
        ChosenObjects.emplace();
    }
    void TearDown() override
    {
        ChosenObjects.reset();
        FreeDataModule();
    }

    // Marks the objects at these rows of the list: a double click on the mark column of the row.
    static void mark(TStoreSelectorWnd& window, std::initializer_list<int> rows)
    {
        for (int row : rows) {
            // MoveBy is relative to the current record, so going back to the first one makes every
            // row number count from zero, whatever was marked before.
            window.Objects->First();
            window.Objects->MoveBy(row);
            // The double click handler is called directly, without a mouse event, so the mark
            // column has to be selected first for the click to count as one on the mark.
            window.ObjectGrid->SetSelectedIndex(0);
            window.ObjectGrid->OnDblClick(window.ObjectGrid);
        }
    }
    // The names of the objects the list shows.
    static QStringList names(TStoreSelectorWnd& window)
    {
        QStringList shown;
        for (window.Objects->First(); !window.Objects->Eof(); window.Objects->Next())
            shown.append(cursorName(window));
        // The walk moves the window's own cursor. Leaving it on the first record is part of the
        // contract: the colour check further down reads the record under the cursor right after
        // calling this.
        window.Objects->First();
        return shown;
    }
    static QString cursorName(TStoreSelectorWnd& window)
    {
        return window.Objects->FieldByName(QStringLiteral("NAME"))->AsString();
    }
    static QString objectId(TStoreSelectorWnd& window) { return window.Objects->FieldByName(QStringLiteral("ID"))->AsString(); }
    // The docked host with its section docked and the current enterprise listed.
    static void showHost(TDockWnd& host)
    {
        host.resize(1200, 800);
        host.show();
        // The tests read DockedWindow only after these steps, so a test that creates a host has to
        // pass through here first.
        host.HookTrees();
        host.PrepareShow();
    }
};

// The separator in the first argument decides the layout, not the number of ids: "9121" opens the
// panel of a single waste, while "9121;" opens the grid although it also holds one id.
TEST_F(CapacityWindowsTest, OneWasteOpensItsPanelWithTheChoiceMenuSeveralTheGrid)
{
    TStoreSelectorWnd single(QStringLiteral("9121"), QString(), QStringLiteral("9111"), smOthersObjects);
    // isHidden is used because the window is never shown here. isVisible would be false for both
    // panels and could not tell them apart.
    EXPECT_FALSE(single.SingleWastePanel->isHidden());
    EXPECT_TRUE(single.WastesPanel->isHidden());
    ASSERT_EQ(single.SelectButton->menu(), single.SelectMenu);
    EXPECT_EQ(single.SelectMenu->actions().value(0)->text(), QStringLiteral("Для выбранного отхода"));
    EXPECT_EQ(single.windowTitle(), QStringLiteral("Размещение отходов с учетом вместимости объектов"));
    EXPECT_EQ(single.CloseAct->text(), QStringLiteral("Назад"));
    EXPECT_FALSE(single.LimitsAct->isVisible() && single.LimitsAct->isEnabled());
    // the unit of the waste (m3) shows the declared cubic metres of the project
    EXPECT_FALSE(single.UnitLabel->isHidden());
    EXPECT_EQ(single.UnitLabel->text(), QStringLiteral("Заявлено, м3:"));
    // The 15 is the amount in KOLS of supplier row 9141 and KOLOTX of its purpose row. FACT is 12
    // in the same rows, so a field that showed the wrong column would fail.
    EXPECT_EQ(single.UnitEdit->text(), FormatFloat(QStringLiteral("0.000000"), 15));

    TStoreSelectorWnd several(QStringLiteral("9121;"), QString(), QStringLiteral("9111"), smOthersObjects);
    EXPECT_TRUE(several.SingleWastePanel->isHidden());
    EXPECT_FALSE(several.WastesPanel->isHidden());
    EXPECT_EQ(several.SelectButton->menu(), nullptr);
    EXPECT_EQ(several.SelectButton->defaultAction(), several.SelectAct);

    TStoreSelectorWnd both(QStringLiteral("9121;9122;"), QString(), QStringLiteral("9111"), smOthersObjects);
    EXPECT_EQ(both.Wastes->RecordCount(), 2);
    // Waste 9131 has two supplier rows with FACT 12, one through the project and one through the
    // limit, and 9132 has none. The total is 12, not 24, so the amount is not counted twice.
    EXPECT_EQ(both.TotalEdit->text(), FormatFloat(QStringLiteral("0.000000"), 12));
}

TEST_F(CapacityWindowsTest, OthersObjectsReturnEveryMarkedObjectOwnObjectsTheCursor)
{
    TStoreSelectorWnd others(QStringLiteral("9121"), QString(), QStringLiteral("9111"), smOthersObjects);
    others.show();
    ASSERT_EQ(names(others).size(), 4);   // with the fixture's object
    mark(others, {0, 1, 2});
    EXPECT_EQ(others.MarkAct->text(), QStringLiteral("Очистить"));
    others.SelectOneAct->trigger();
    // SelectResult tells the caller which action closed the choice: 1 for SelectOneAct here, 4 for
    // SelectAllAct below, and 0 when nothing was chosen.
    EXPECT_EQ(others.SelectResult, 1);
    EXPECT_EQ(ChosenObjects->size(), 3);

    // Both windows write to the same global list, so the three ids of the first one are removed
    // before the second is checked.
    ChosenObjects->clear();
    TStoreSelectorWnd own(QStringLiteral("9121"), QString(), QStringLiteral("9111"), smOwnObjects);
    own.show();
    // MainKodp is the current enterprise: its one object
    ASSERT_EQ(names(own), QStringList{"Отвал цеха"});
    // Marking row 0 also puts the cursor on it, so object 9102 is both the marked and the current
    // one when the action runs.
    mark(own, {0});
    own.SelectAllAct->trigger();
    EXPECT_EQ(own.SelectResult, 4);
    EXPECT_EQ(*ChosenObjects, QStringList{"9102"});
}

TEST_F(CapacityWindowsTest, ChoosingNeedsAMarkExceptWhenRepointing)
{
    // Created before the action is triggered, so that it is already watching when the message
    // appears. It records a box as its title and text joined by a bar.
    MessageBoxWatch boxes;
    TStoreSelectorWnd window(QStringLiteral("9121"), QString(), QStringLiteral("9111"), smOthersObjects);
    window.show();
    window.SelectOneAct->trigger();
    // Runs the event loop for a moment so that the box can be noticed and answered before its text
    // is compared.
    QTest::qWait(50);
    EXPECT_EQ(boxes.Boxes, QStringList{"Ошибка...|Необходимо выбрать объект размещения"});
    EXPECT_EQ(window.SelectResult, 0);
    EXPECT_TRUE(window.isVisible());

    // the exceeded object (red) can be chosen like any other
    window.FilterBox->setCurrentIndex(2);
    ASSERT_EQ(names(window), QStringList{"Отвал цеха"});
    QColor colour, background;
    QFont font;
    // The handler gets no grid and no column, so the colour can come only from the current record,
    // which names() has just left on the exceeded object. Font, colour and background are passed
    // in for the handler to change.
    window.ObjectGrid->OnGetCellParams(nullptr, nullptr, font, colour, background, false);
    EXPECT_EQ(colour, QColor(Qt::red));
    mark(window, {0});
    window.SelectOneAct->trigger();
    EXPECT_EQ(window.SelectResult, 1);
    EXPECT_EQ(*ChosenObjects, QStringList{"9102"});

    // mode 1 lists only the row's object and takes it unmarked
    TStoreSelectorWnd repoint(QStringLiteral("9121"), QStringLiteral("9101"), QStringLiteral("9111"), smRepoint);
    EXPECT_EQ(names(repoint), QStringList{"Полигон Север"});
    EXPECT_FALSE(repoint.MarkAct->isEnabled());
    EXPECT_FALSE(repoint.SelectAllAct->isEnabled());
    ChosenObjects->clear();
    repoint.SelectOneAct->trigger();
    EXPECT_EQ(repoint.SelectResult, 1);
    EXPECT_EQ(*ChosenObjects, QStringList{"9101"});
}

TEST_F(CapacityWindowsTest, BackReturnsNothingWhateverWasMarked)
{
    // Starts at a value the function is not expected to return, so the 0 checked at the end has to
    // come from the call.
    int result = -1;
    // ShowStoreSelectorWnd blocks until the window closes, so the keystroke has to be queued
    // beforehand. The timer then fires inside the modal loop, where the picker is the active modal
    // widget.
    QTimer::singleShot(100, [] {
        auto* window = qobject_cast<TStoreSelectorWnd*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        mark(*window, {0, 1});
        // QTest sends the key to the widget itself, so the window has to react to Alt+F4 on its
        // own, without a window manager. Two objects are marked by then, and the result must still
        // be 0.
        QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
    });
    result = ShowStoreSelectorWnd(QStringLiteral("9121"), QString(), QStringLiteral("9111"), smOthersObjects);
    EXPECT_EQ(result, 0);
}

TEST_F(CapacityWindowsTest, ViewerFiltersShowsTheCapacityTableAndMakesItsPicture)
{
    WS.MainKodp.clear();
    TStoreSelectorWnd viewer(QString(), QString(), QString(), smViewer);
    viewer.resize(1300, 800);
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Анализ заполняемости мест захоронения отходов"));
    EXPECT_EQ(viewer.CloseAct->text(), QStringLiteral("Выход"));
    EXPECT_TRUE(viewer.SelectButton->isHidden());
    EXPECT_FALSE(viewer.MarkAct->isVisible());
    EXPECT_TRUE(viewer.LimitsAct->isEnabled());
    EXPECT_EQ(viewer.TitleLabel->text(), QStringLiteral("Московская область, данные за 2024 год"));
    // Полигон Север: 2 thousand t, 12 t placed by the limit valid in 2024
    ASSERT_TRUE(viewer.Objects->Locate(QStringLiteral("ID"), QStringLiteral("9101"), {}));
    // The table describes the object under the cursor, which is why a failed Locate ends the test
    // before any cell is read.
    EXPECT_EQ(viewer.CapacityTable->item(4, 1)->text(), QStringLiteral("2.000"));   // V3_1
    // 12 t divided by 1000 gives 0.012 thousand t. Adding the project's supplier row to the
    // limit's would give 24 t and 0.024.
    EXPECT_EQ(viewer.CapacityTable->item(4, 7)->text(), QStringLiteral("0.012"));   // L3_1
    // What is left is the capacity less the amount placed: 2.000 - 0.012 = 1.988.
    EXPECT_EQ(viewer.CapacityTable->item(4, 11)->text(), QStringLiteral("1.988"));  // FL3_1
    EXPECT_EQ(viewer.CapacityTable->item(9, 9)->text(), QStringLiteral("2.000"));   // F1
    // The picture is written only when the variable names a folder, so an ordinary run leaves no
    // file. The cursor is still on 9101, which is why the table in the picture is filled.
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        viewer.grab().save(shots + QStringLiteral("/waste-capacity-analysis.png"));

    // The names in each entry must be in sorted order, because the shown list is sorted before the
    // comparison. Items 2 and 4 give the same object with this data, and item 3 also catches the
    // object that comes with the fixture.
    const struct
    {
        int item;
        QStringList names;
    } filters[] = {{1, {"Полигон Север"}}, {2, {"Отвал цеха"}}, {3, {"Карьер", "Полигон ТКО"}}, {4, {"Отвал цеха"}}};
    for (const auto& f : filters) {
        viewer.FilterBox->setCurrentIndex(f.item);
        QStringList shown = names(viewer);
        shown.sort();
        EXPECT_EQ(shown, f.names) << f.item;
    }
    // The loop already ends on item 4. Setting it again keeps the next check independent of which
    // entry comes last in the table.
    viewer.FilterBox->setCurrentIndex(4);
    EXPECT_TRUE(viewer.ProjectsAct->isEnabled());
}

TEST_F(CapacityWindowsTest, ViewerOrdersByTheClickedColumn)
{
    TStoreSelectorWnd viewer(QString(), QString(), QString(), smViewer);
    // The first click on a column sorts upwards and a second click on the same one turns the order
    // round. By name the list runs from Карьер to Полигон ТКО, so the first record shows the
    // direction.
    viewer.ObjectGrid->OnTitleClick(viewer.ObjectGrid->Column(2));
    viewer.Objects->First();
    EXPECT_EQ(cursorName(viewer), QStringLiteral("Карьер"));
    viewer.ObjectGrid->OnTitleClick(viewer.ObjectGrid->Column(2));
    viewer.Objects->First();
    EXPECT_EQ(cursorName(viewer), QStringLiteral("Полигон ТКО"));
    EXPECT_EQ(viewer.Order, QStringLiteral("NAME desc"));
}

TEST_F(CapacityWindowsTest, LimitsOnAnObjectOpenTheCardAndRestoreTheModuleState)
{
    TLimitsAndPlasesWnd window;
    // The object has to be set before UpdateData, which builds both the title and the list of
    // limits for it.
    window.ObjectId = QStringLiteral("9101");
    window.UpdateData(false, QString());
    EXPECT_EQ(window.TitleLabel->text(),
              QStringLiteral("Московская область, лимиты на размещение отходов на Полигон Север ООО \"Полигон\""));
    // Two supplier rows name object 9101, but one belongs to project 9110 and only the other to a
    // limit, so a single limit is listed.
    ASSERT_EQ(window.Limits->RecordCount(), 1);
    EXPECT_EQ(window.Limits->FieldByName(QStringLiteral("LIMN"))->AsString(), QStringLiteral("Л-7"));

    // The limit belongs to enterprise 0000001. Starting from a different code makes it visible if
    // opening the card leaves its own enterprise behind in WS.
    WS.Kodp = QStringLiteral("0000002");
    MessageBoxWatch closer(QMessageBox::Ok, true);
    window.LimitAct->trigger();
    QTest::qWait(50);
    ASSERT_FALSE(closer.Boxes.filter(QStringLiteral("window|")).isEmpty()) << qPrintable(closer.Boxes.join('\n'));
    EXPECT_EQ(WS.Kodp, QStringLiteral("0000002"));
    EXPECT_EQ(WS.Year, 2024);
    EXPECT_FALSE(WS.ReadOnly);
}

TEST_F(CapacityWindowsTest, ProjectListMarksValidityAndListsIssuedLimits)
{
    // 2024 lies inside the project's years 2022-2026, so the project counts as valid and the
    // filter for expired ones must come out empty.
    WS.Year = 2024;
    TListOfLimitWnd window(1);
    // The visibility of an action is a property of its own and can be read before the window is
    // shown. The constructor argument decides it: 1 hides the fourth choice, 0 at the end of the
    // test offers it.
    EXPECT_FALSE(window.SelActs[3]->isVisible());
    EXPECT_EQ(window.Projects->RecordCount(), 1);
    EXPECT_TRUE(window.TitleLabel->text().endsWith(QStringLiteral(", все предприятия")));
    window.show();
    window.LimitAct->trigger();
    ASSERT_EQ(window.LimitMenu->actions().size(), 1);
    EXPECT_EQ(window.LimitMenu->actions().first()->text(),
              QStringLiteral("Регистрационный № Л-7, выдан: 01.01.2024, дата окончания: 31.12.2024"));
    window.LimitMenu->hide();
    window.SelActs[2]->trigger();
    EXPECT_TRUE(window.Projects->IsEmpty());
    EXPECT_TRUE(window.TitleLabel->text().endsWith(QStringLiteral(", предприятия с просроченными ПНООЛР")));
    EXPECT_TRUE(window.SelActs[2]->isChecked());
    EXPECT_FALSE(window.SelActs[0]->isChecked());

    TListOfLimitWnd fromCapacity(0);
    EXPECT_TRUE(fromCapacity.SelActs[3]->isVisible());
}

TEST_F(CapacityWindowsTest, ProjectListAndGroupSummaryPrint)
{
    TListOfLimitWnd window(1);
    // The printed pieces are joined into one string, so a phrase is found wherever it stands in
    // the report.
    const QString printed = PrintedByModule([&] { window.PrintAct->trigger(); }).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Сведения о ПНООЛР предприятия"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Демохимзавод")));
    // Printing must leave the region in WS as it was.
    EXPECT_EQ(WS.Region, QStringLiteral("46"));

    // the master 9111 sums its member 9112's wastes
    DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN) values (9112, '0000001001', '46', 0, 'Ц-1')"));
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, KL_OP, NORML) values "
                               "(9123, 9112, 3, 1, 9133, '91920401603', 'Опилки древесные', 4, 2.5)"));
    // The last field tells the master (1) from a member (0). The returned id and code belong to
    // the master and are handed to the report through WS, so both must be set before it is shown.
    const TGroupMaster master = FillGroupSummaryRows({{QStringLiteral("9111"), QStringLiteral("0000001"), 1},
                                                      {QStringLiteral("9112"), QStringLiteral("0000001001"), 0}});
    WS.ReportId = master.Id;
    WS.MainKodp = master.Kodp;
    const QString summary = PrintedByModule([] { ShowEngineReport(QStringLiteral("ЛимРазмNo.dbr")); }).join(QLatin1Char(' '));
    EXPECT_TRUE(summary.contains(QStringLiteral("Опилки древесные"))) << qPrintable(summary);
    EXPECT_TRUE(summary.contains(QStringLiteral("Демохимзавод")));
    // Ветошь is a waste of the master's own limit 9111. Its absence shows that the summary is
    // built from the member's wastes only.
    EXPECT_FALSE(summary.contains(QStringLiteral("Ветошь")));
    // Drops what is still uncommitted in MainTR, so it has to come after the report has read the
    // rows. The checks above are EXPECT, which do not leave the test early, so this line is
    // reached even when one fails.
    DM->MainTR.Rollback();
}

TEST_F(CapacityWindowsTest, ProjectListPeriodChangesTheYearAndTheValidity)
{
    TListOfLimitWnd window(1);
    window.SelActs[2]->trigger();   // expired at the start of the period
    EXPECT_TRUE(window.Projects->IsEmpty());
    // Queued before the action because the interval dialog holds up the code after the trigger
    // until it is closed.
    QTimer::singleShot(50, [] {
        // topLevelWidgets also returns windows that are not on screen, hence the test for
        // visibility along with the type.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TIntervalDlgWnd*>(shown); dialog && dialog->isVisible()) {
                dialog->SetInterval(DateFromQt(QDate(2027, 1, 1)), DateFromQt(QDate(2027, 12, 31)));
                dialog->OkButton->click();
            }
    });
    window.PeriodAct->trigger();
    EXPECT_EQ(WS.Year, 2027);
    EXPECT_EQ(window.PeriodStart, QDate(2027, 1, 1));
    EXPECT_TRUE(window.TitleLabel->text().contains(QStringLiteral("2027"))) << qPrintable(window.TitleLabel->text());
    // the project of 2022-2026 has expired by 2027
    EXPECT_EQ(window.Projects->RecordCount(), 1);
}

TEST_F(CapacityWindowsTest, DockedWindowsLeaveTheirTitleToolsAndStatusToTheHost)
{
    {
        // The inner block destroys this host and its docked list before the second host is
        // created. The first argument picks the docked window: 18 gives the project list, 15 the
        // viewer.
        TDockWnd host(18, 1);
        showHost(host);
        auto* list = qobject_cast<TListOfLimitWnd*>(host.DockedWindow.data());
        // qobject_cast gives null both for an empty host and for a window of another type, so the
        // test stops here before using the pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->Docked());
        EXPECT_TRUE(list->StatusBar->isHidden());
        for (QAction* hidden : {list->CloseAct, list->PeriodAct, list->SelectionButton, list->OpenTreeAct})
            EXPECT_FALSE(hidden->isVisible()) << qPrintable(hidden->objectName() + hidden->text());
        EXPECT_TRUE(list->PrintAct->isVisible());

        // hiding the host's tree offers the list's action that brings it back
        host.CloseTreeAct->trigger();
        // The two actions take turns: hiding the tree makes the list's OpenTreeAct visible, and
        // using it brings back the panel and hides that action again.
        EXPECT_TRUE(host.LeftPanel->isHidden());
        ASSERT_TRUE(list->OpenTreeAct->isVisible());
        list->OpenTreeAct->trigger();
        EXPECT_FALSE(host.LeftPanel->isHidden());
        EXPECT_TRUE(host.CloseTreeAct->isVisible());
        EXPECT_FALSE(list->OpenTreeAct->isVisible());
    }
    TDockWnd host(15, 1);
    showHost(host);
    auto* viewer = qobject_cast<TStoreSelectorWnd*>(host.DockedWindow.data());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->TitleLabel->isHidden());
    EXPECT_TRUE(viewer->FileToolBar->isHidden());
    EXPECT_FALSE(viewer->ObjectGrid->isHidden());
    EXPECT_TRUE(viewer->LimitsAct->isVisible());

    // The same viewer without a host keeps its title and toolbar, which shows that docking is what
    // hides them above.
    TStoreSelectorWnd alone(QString(), QString(), QString(), smViewer);
    alone.show();
    EXPECT_FALSE(alone.TitleLabel->isHidden());
    EXPECT_FALSE(alone.FileToolBar->isHidden());
}

}   // namespace

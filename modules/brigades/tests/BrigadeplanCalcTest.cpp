// The fire-depot window offscreen: scenarios and variants over a fresh database, the plan tree's
// inserts, marks, renames, drops, deletes and check boxes, the scenario copy of the database, the
// parameter grid, the zone-results and existing-depots windows; then the demo scenario through the
// three stages with its result pages and prints. VESTRA_SCREENSHOTS=<folder> saves the zone results of
// stage 1 as brigades-zone-results.png, the building's result page as brigades-calculation-result.png
// and the window after stage 2 as brigades-depot-window.png:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/brigadeplan_tests --gtest_filter='BrigadeplanDemo.*'

#include "modules/brigades/ui/BrigadeShow.h"
#include "modules/brigades/ui/BrigadeplanCalc.h"
#include "modules/brigades/ui/CalcZoneResult.h"
#include "modules/brigades/ui/CheckExistsDepo.h"
#include "modules/brigades/ui/DepotParamPanel.h"
#include "modules/brigades/ui/DepotResultPages.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MesFormUnit.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/MapLayer.h"
#include "shared/maps/ui/NMapUnit.h"
#include "shared/objpar/ObjParGrid.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TestDatabases.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

using namespace brigadeplan;

namespace {

const QString Kodp = QStringLiteral("7000001");

// The open progress window as "text, bars, value/maximum of each shown bar"; empty without one.
QString ShownProgress()
{
    for (int slot = 1; slot <= ProgressWindowSlots; ++slot)
        if (const TMesForm* window = ProgressWindow(slot)) {
            QString text = window->Label1->text() + QStringLiteral(" %1 bars").arg(window->BarCount());
            for (const QProgressBar* bar : {window->Progress1, window->Progress2})
                if (bar->isVisibleTo(window))
                    text += QStringLiteral(" %1/%2").arg(bar->value()).arg(bar->maximum());
            return text;
        }
    return QString();
}

// Answers the next question box with Yes or No.
void Answer(bool yes)
{
    WhenModal([yes](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

// Clicks the tool bar button of the action as the user does.
void Click(QAction* action)
{
    for (QObject* widget : action->associatedObjects())
        if (auto* bar = qobject_cast<QToolBar*>(widget)) {
            QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
            return;
        }
    action->trigger();
}

// The insert menu's item of the tag.
QAction* InsertItem(TBrigadeplanCalcWnd& w, int tag)
{
    const std::function<QAction*(QMenu*)> find = [&](QMenu* menu) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                if (QAction* inner = find(action->menu()))
                    return inner;
            } else if (action->data().toInt() == tag) {
                return action;
            }
        }
        return nullptr;
    };
    return find(w.InsertMenu);
}

// One database for the suite, emptied of the window's rows before each test.
class BrigadeplanWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        for (const char* script : {"db/reference/012-hazard-categories.sql", "db/reference/194-brigades-depot.sql",
                                   "db/reference/197-brigades-parameters.sql"})
            TSqlScript(db->Database()).ExecuteFile(SourcePath(QLatin1String(script)));
        db->Exec(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7000001', 'Демохимзавод')"));
        db->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        InstallModuleHooks();
        mdm::OpenModuleData();
        for (const char* table : {"OBJSTR", "OBJKOOR", "OBJ_PAR", "FIRE_DEPO_CALCLIST", "FIRE_DEPO_CALC_VAR"})
            mdm::DM->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }
    void TearDown() override
    {
        window.reset();
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }

    TBrigadeplanCalcWnd& open()
    {
        window = std::make_unique<TBrigadeplanCalcWnd>();
        window->SetWorkContext(Kodp, QStringLiteral("50"), 2026);
        window->SchemaSync();
        window->resize(1200, 800);
        window->show();
        return *window;
    }
    static QString value(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetSQL(sql, params); }
    static int count(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetIntSQL(sql, -1, params); }

    // Selects the node of the object and inserts an object of the tag under it; the new node.
    TFireObjNode* insert(const QString& under, int tag)
    {
        window->ObjTree->setCurrentItem(window->FindNode(under));
        window->UpdateInsertMenu();
        InsertItem(*window, tag)->trigger();
        return static_cast<TFireObjNode*>(window->ObjTree->currentItem());
    }

    static inline TempDatabase* db = nullptr;
    std::unique_ptr<TBrigadeplanCalcWnd> window;
};

TEST_F(BrigadeplanWindow, ScenariosAndVariants)
{
    TBrigadeplanCalcWnd& w = open();
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char('.'));
    EXPECT_FALSE(w.actCalc->isEnabled());
    EXPECT_EQ(w.PlanRootID(), QStringLiteral("0"));

    // A new scenario gets its plan, its depot and variant 1.
    Click(w.actInsCalc);
    const QString scenario = w.CurrentScenarioID();
    ASSERT_FALSE(scenario.isEmpty());
    EXPECT_EQ(value(QStringLiteral("select TASK from FIRE_DEPO_CALCLIST where ID = ?"), {scenario}), QStringLiteral("1810"));
    ASSERT_EQ(w.ObjTree->topLevelItemCount(), 1);
    auto* plan = static_cast<TFireObjNode*>(w.ObjTree->topLevelItem(0));
    EXPECT_EQ(plan->text(0), QStringLiteral("План местности"));
    ASSERT_EQ(plan->childCount(), 1);
    EXPECT_EQ(plan->child(0)->text(0), QStringLiteral("Пожарное депо"));   // planned: no mark
    EXPECT_EQ(w.PlanRootID(), plan->Obj.ID);
    EXPECT_EQ(w.CurrentVariant(), QStringLiteral("1"));
    EXPECT_TRUE(w.actCalc->isEnabled());

    // The scenario number keeps 66 pixels, the developer a third of the rest, the description the
    // remainder; the variant name 60 and its description the remainder; also after a resize.
    for (int width : {1200, 1500}) {
        w.resize(width, 800);
        QApplication::processEvents();
        const int rest = w.CalcGrid->ColumnWidth(1) + w.CalcGrid->ColumnWidth(2);
        EXPECT_EQ(w.CalcGrid->ColumnWidth(0), 66);
        EXPECT_NEAR(w.CalcGrid->ColumnWidth(1), rest / 3.0, 1.0);
        EXPECT_NEAR(rest, w.CalcGrid->viewport()->width() - 66, 6);
        EXPECT_EQ(w.KVGrid3->ColumnWidth(0), 60);
        EXPECT_NEAR(w.KVGrid3->ColumnWidth(1), w.KVGrid3->viewport()->width() - 60, 6);
    }

    // A variant's description typed in the grid is kept on Enter.
    w.OBJ_Var->Edit();
    w.OBJ_Var->FieldByName(QStringLiteral("REM"))->SetAsString(QStringLiteral("Основной"));
    QTest::keyClick(w.KVGrid3, Qt::Key_Return);
    EXPECT_EQ(w.OBJ_Var->State(), dsBrowse);
    EXPECT_EQ(value(QStringLiteral("select REM from FIRE_DEPO_CALC_VAR where CALCID = ? and VARIANT = 1"), {scenario}),
              QStringLiteral("Основной"));

    // "Карта" is there while the scheme is docked in it.
    const auto mapTab = [&] { return w.PageControl->isTabVisible(w.PageControl->indexOf(w.MapPage)); };
    EXPECT_TRUE(mapTab());
    w.Scheme->actChDoc->trigger();
    EXPECT_FALSE(w.Scheme->Docked());
    EXPECT_FALSE(mapTab());
    w.Scheme->actChDoc->trigger();
    EXPECT_TRUE(mapTab());

    // A copy takes the largest number + 1 over a gap, with the values of the variant shown.
    mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_CALC_VAR (CALCID, VARIANT, NAME) values (?, 5, 'Пятый')"), {scenario});
    const QString depot = static_cast<TFireObjNode*>(plan->child(0))->Obj.ID;
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (?, 1, 35, 1, 0, '40')"), {depot});
    Click(w.actCopy1);
    EXPECT_EQ(w.CurrentVariant(), QStringLiteral("6"));
    EXPECT_EQ(value(QStringLiteral("select VAL from OBJ_PAR where ID = ? and PARID = 1 and VARIANT = 6"), {depot}),
              QStringLiteral("40"));

    // Switching variants returns to the scheme.
    w.PageControl->setCurrentWidget(w.EmptyPage);
    w.OBJ_Var->Locate(QStringLiteral("VARIANT"), 5, {});
    EXPECT_EQ(w.CurrentVariant(), QStringLiteral("5"));
    EXPECT_EQ(w.PageControl->currentWidget(), w.MapPage);

    // No keeps the scenario; deleting the last one closes the lists and disables the calculation.
    Answer(false);
    Click(w.actDelete1);
    EXPECT_EQ(w.CurrentScenarioID(), scenario);
    Answer(true);
    Click(w.actDelete1);
    EXPECT_TRUE(w.CurrentScenarioID().isEmpty());
    EXPECT_FALSE(w.OBJ_Var->Active());
    EXPECT_EQ(w.ObjTree->topLevelItemCount(), 0);
    EXPECT_FALSE(w.actCalc->isEnabled());
    EXPECT_EQ(w.PlanRootID(), QStringLiteral("0"));

    w.close();
    window.reset();
    EXPECT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
}

TEST_F(BrigadeplanWindow, ScenarioWithoutObjectsOrVariantsIsCompletedAndCopied)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_CALCLIST (ID, KODP, TASK, NUM) values (500, ?, null, 'Старый')"), {Kodp});
    mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_CALCLIST (ID, KODP, TASK, NUM) values (501, '7000002', 1810, 'Чужой')"));
    TBrigadeplanCalcWnd& w = open();
    EXPECT_EQ(w.CurrentScenarioID(), QStringLiteral("500"));
    EXPECT_EQ(w.CalcList->RecordCount(), 1);   // not the other enterprise's
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where CALCID = 500")), 2);
    EXPECT_EQ(w.CurrentVariant(), QStringLiteral("1"));

    const QString building = insert(w.PlanRootID(), 121)->Obj.ID;
    const QString floor = insert(building, 122)->Obj.ID;
    insert(floor, 123);
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y) values (?, 0, 10, 20)"), {building});
    Click(w.actCopy);
    const QString copy = w.CurrentScenarioID();
    ASSERT_NE(copy, QStringLiteral("500"));
    EXPECT_EQ(value(QStringLiteral("select NUM from FIRE_DEPO_CALCLIST where ID = ?"), {copy}), QStringLiteral("Старый"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where CALCID = ?"), {copy}), 5);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJKOOR k join OBJSTR o on o.ID = k.ID where o.CALCID = ?"), {copy}), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FIRE_DEPO_CALC_VAR where CALCID = ?"), {copy}), 1);
    TFireObjNode* copiedRoom = nullptr;
    for (QTreeWidgetItemIterator it(w.ObjTree); *it; ++it)
        if (static_cast<TFireObjNode*>(*it)->Obj.Kind == 23)
            copiedRoom = static_cast<TFireObjNode*>(*it);
    ASSERT_NE(copiedRoom, nullptr);
    EXPECT_EQ(copiedRoom->parent()->parent()->parent(), w.ObjTree->topLevelItem(0));
}

TEST_F(BrigadeplanWindow, PlanTree)
{
    TBrigadeplanCalcWnd& w = open();
    Click(w.actInsCalc);
    const QString plan = w.PlanRootID();

    // Numbered after their siblings: the tenth building follows the ninth. (Every insert rebuilds the
    // tree, so nodes are found again by their objects' IDs.)
    TFireObjNode* first = insert(plan, 121);
    EXPECT_EQ(first->text(0), QStringLiteral("Здание 1 (x)"));
    const QString buildingId = first->Obj.ID;
    EXPECT_EQ(insert(plan, 121)->Obj.Name, QStringLiteral("Здание 2"));
    mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set NUM = '9' where ID = ?"), {buildingId});
    EXPECT_EQ(insert(plan, 121)->Obj.Name, QStringLiteral("Здание 10"));

    // One fire source in a building disables the item in all its rooms.
    const QString floor = insert(buildingId, 122)->Obj.ID;
    const QString room1 = insert(floor, 123)->Obj.ID;
    const QString room2 = insert(floor, 123)->Obj.ID;
    w.ObjTree->setCurrentItem(w.FindNode(room2));
    w.UpdateInsertMenu();
    EXPECT_TRUE(InsertItem(w, 126)->isEnabled());
    insert(room1, 126);
    for (const QString& room : {room1, room2}) {
        w.ObjTree->setCurrentItem(w.FindNode(room));
        w.UpdateInsertMenu();
        EXPECT_FALSE(InsertItem(w, 126)->isEnabled()) << room.toStdString();
    }

    // An existing depot without a point is marked, a planned one is not.
    TFireObjNode* existing = insert(plan, 145);
    EXPECT_EQ(existing->text(0), existing->Obj.Name + QStringLiteral(" (x)"));
    const QString existingId = existing->Obj.ID;
    TFireObjNode* planned = insert(plan, 135);
    EXPECT_EQ(planned->text(0), planned->Obj.Name);
    const QString plannedId = planned->Obj.ID;

    // A typed name loses its mark; an empty one is not stored.
    w.RenameNode(w.FindNode(room1), QStringLiteral("Склад (x)"));
    EXPECT_EQ(value(QStringLiteral("select NAME from OBJSTR where ID = ?"), {room1}), QStringLiteral("Склад"));
    w.RenameNode(w.FindNode(room1), QStringLiteral(" (x)"));
    EXPECT_EQ(value(QStringLiteral("select NAME from OBJSTR where ID = ?"), {room1}), QStringLiteral("Склад"));

    // Rooms go onto floors, depots onto the plan only; a building onto a depot moves.
    EXPECT_FALSE(w.DropNode(w.FindNode(room2), w.FindNode(buildingId)));
    EXPECT_FALSE(w.DropNode(w.FindNode(plannedId), w.FindNode(existingId)));
    EXPECT_TRUE(w.DropNode(w.FindNode(buildingId), w.FindNode(existingId)));
    EXPECT_EQ(value(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {buildingId}), existingId);
    EXPECT_EQ(w.FindNode(buildingId)->parent(), w.FindNode(existingId));
    // Only the right click offers to unbind it again.
    w.ObjTree->setCurrentItem(w.FindNode(buildingId));
    w.UpdateInsertMenu(false);
    EXPECT_FALSE(w.actUnbindObject->isVisible());
    w.UpdateInsertMenu(true);
    EXPECT_TRUE(w.actUnbindObject->isVisible());
    EXPECT_FALSE(w.actUnbindObjects->isVisible());

    // In check-box mode unchecking a depot unchecks its building but not its zones.
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, CALCID, IDSC) values (900001, ?, 36, 'Зона', ?, ?)"),
                     {buildingId, w.CurrentScenarioID(), existingId});
    w.FillObjectTree(existingId);
    w.SetCheckBoxMode(true);
    TFireObjNode* zone = w.FindNode(QStringLiteral("900001"));
    ASSERT_NE(zone, nullptr);
    // The boxes start as the scheme showed the depot: its plan's group, building zones left out;
    // a selected zone starts checked.
    EXPECT_TRUE(w.FindNode(plan)->IsChecked());
    EXPECT_TRUE(w.FindNode(existingId)->IsChecked());
    EXPECT_TRUE(w.FindNode(buildingId)->IsChecked());
    EXPECT_FALSE(zone->IsChecked());
    w.SetCheckBoxMode(false);
    w.ObjTree->setCurrentItem(zone);
    w.SetCheckBoxMode(true);
    EXPECT_TRUE(zone->IsChecked());
    w.ObjTree->setCurrentItem(w.FindNode(existingId));
    zone->SetChecked(true);
    TFireObjNode* depotNode = w.FindNode(existingId);
    depotNode->SetChecked(false);
    w.NodeCheckChanged(depotNode);
    EXPECT_FALSE(w.FindNode(buildingId)->IsChecked());
    EXPECT_TRUE(zone->IsChecked());
    w.SetCheckBoxMode(false);

    // Deleting the depot deletes the building zones bound to it; No keeps everything.
    w.ObjTree->setCurrentItem(w.FindNode(existingId));
    Answer(false);
    Click(w.actDelete);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where ID = ?"), {existingId}), 1);
    Answer(true);
    Click(w.actDelete);
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where ID in (?, 900001)"), {existingId}), 0);
    EXPECT_EQ(w.FindNode(existingId), nullptr);
}

// The demo scenario through the three stages: the zone results, the result pages, the prints, the
// possible zones; the docs picture after stage 2.
TEST(BrigadeplanDemo, DemoScenarioThroughTheStagesAndPrints)
{
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    DBName = demo;
    DBUser = QStringLiteral("SYSDBA");
    InstallModuleHooks();
    mdm::OpenModuleData();
    const QString programPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');   // the templates and the Java bridge
    {
        TBrigadeplanCalcWnd w;
        w.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), 2026);
        w.SchemaSync();
        w.resize(1280, 800);
        w.show();
        ASSERT_EQ(w.CurrentScenarioID(), QStringLiteral("1811000"));
        EXPECT_EQ(w.PlanRootID(), QStringLiteral("1811001"));
        ASSERT_NE(w.FindNode(QStringLiteral("1811013")), nullptr);
        EXPECT_EQ(w.FindNode(QStringLiteral("1811040"))->text(0), QStringLiteral("ПЧ-1"));
        EXPECT_FALSE(w.actStage2->isEnabled());
        // the print items follow the window's state also while their menu is not dropped down
        EXPECT_FALSE(w.actPrintRoom->isEnabled() || w.actPrintDistance->isEnabled() || w.actPrintMap->isEnabled());
        EXPECT_TRUE(w.actPrintDistance->toolTip().startsWith(QStringLiteral("Выполните расчет"))) << qPrintable(w.actPrintDistance->toolTip());

        // Stage 1 ends in the zone results: the building counts all three goals, so Tev shows.
        QString shown;
        bool evacuationColumn = false;
        QString progress;
        WhenModal([&](QWidget* window) {
            shown = window->objectName();
            if (auto* results = qobject_cast<TCalcZoneResultWnd*>(window)) {
                evacuationColumn = !results->Grid->isColumnHidden(TCalcZoneResultWnd::TevColumn);
                progress = ShownProgress();
                if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
                    EXPECT_TRUE(results->grab().save(pictures + QStringLiteral("/brigades-zone-results.png")));
            }
            window->close();
        });
        w.RunStage(1);
        EXPECT_EQ(shown, QStringLiteral("CalcZoneResultWnd"));
        EXPECT_TRUE(evacuationColumn);
        // The stage's progress window, still open under the zone results: bar 0 over the scenario's
        // one depot + 1 steps, bar 1 over its two protected objects, both done. It goes with the stage.
        EXPECT_EQ(progress, QStringLiteral("Расчет максимальных расстояний... 2 bars 2/2 2/2"));
        EXPECT_EQ(ShownProgress(), QString());
        EXPECT_EQ(w.Stage(), 1);
        EXPECT_TRUE(w.ResultsReady());
        // With the plan selected the distance print waits for a protected object, and says so.
        EXPECT_EQ(w.CurrentObjectID(), w.PlanRootID());
        EXPECT_FALSE(w.actPrintDistance->isEnabled());
        EXPECT_TRUE(w.actPrintDistance->toolTip().startsWith(QStringLiteral("Выберите в дереве объект защиты")));
        EXPECT_TRUE(w.actPrintMap->isEnabled());
        EXPECT_NE(w.CurrentTaskID(), QStringLiteral("0"));
        EXPECT_GT(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FIRE_DEPO_BUILD b join FIRE_DEPO_DEPO d on d.ID = b.ID1 "
                                                   "where d.TASKID = ?"),
                                    0, {w.CurrentTaskID()}),
                  0);
        // The demo's goal distances, km, by hand: θсл = 40 km/h, T1 = 1 + 0.5 + 1 + 1 = 3.5 min. The
        // building's circular fire (θл 1 m/min, Jтр 0.1, τпо 30, τнб 12, Sпом 600 > Sпож = Qст/Jтр = 400):
        // l1 = 40/60·(√(40/(π·0.1)) − 3.5), l2 and l3 by T3 = 12/π; the tank's strip (θл 2, m 5, n 2,
        // Jтр 0.2): l1 = 40/60·(10 − 3.5). All lie within 40·10/60 km and above l_min 0.1 km.
        const struct { const char* Object; double L1, L2, L3, L; } distances[] = {
            {"1811010", 5.18919, 3.54437, 0.92975, 0.92975},
            {"1811020", 4.33333, 0, 0, 4.33333},
        };
        for (const auto& expected : distances) {
            const std::vector<QVariantList> rows = mdm::DM->QueryRows(
                QStringLiteral("select L1, L2, L3, L, TIMELIMIT, CREATEZONE from FIRE_DEPO_BUILD where TASKID = ? and IDO = ?"),
                {w.CurrentTaskID(), QLatin1String(expected.Object)});
            ASSERT_EQ(rows.size(), 1) << expected.Object;
            EXPECT_NEAR(rows[0][0].toDouble(), expected.L1, 1e-4) << expected.Object;
            EXPECT_NEAR(rows[0][1].toDouble(), expected.L2, 1e-4) << expected.Object;
            EXPECT_NEAR(rows[0][2].toDouble(), expected.L3, 1e-4) << expected.Object;
            EXPECT_NEAR(rows[0][3].toDouble(), expected.L, 1e-4) << expected.Object;
            EXPECT_EQ(rows[0][4].toInt(), 0) << expected.Object;
            EXPECT_EQ(rows[0][5].toInt(), 1) << expected.Object;
        }
        EXPECT_TRUE(w.actStage2->isEnabled());
        {
            MessageBoxWatch boxes;
            w.RunStage(2);
            EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join(QLatin1Char('\n')));
        }
        EXPECT_EQ(w.Stage(), 2);
        EXPECT_GT(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJSTR where CALCID = 1811000 and TYP = 36"), 0), 0);
        w.ObjTree->expandAll();
        w.CheckDepotZones(QStringLiteral("1811040"));
        int zones = 0;
        for (QTreeWidgetItemIterator it(w.ObjTree); *it; ++it)
            if (static_cast<TFireObjNode*>(*it)->Obj.Kind == 36) {
                ++zones;
                EXPECT_TRUE(static_cast<TFireObjNode*>(*it)->IsChecked());
            }
        EXPECT_GT(zones, 0);

        // The building's page shows the circular scheme's three goals.
        w.PageControl->setCurrentWidget(w.CalcPage);
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811010")));
        EXPECT_EQ(w.Results->Page(), TDepotResultPages::BuildingPage);
        EXPECT_EQ(w.DepotChoice->currentText(), QStringLiteral("ПЧ-1"));
        for (const char* panel : {"S1L1Panel", "S1L2Panel", "S1L3Panel", "T1Panel", "TauNbPanel"})
            EXPECT_FALSE(w.Results->Panel(QLatin1String(panel))->isHidden()) << panel;
        EXPECT_TRUE(w.Results->Panel(QStringLiteral("S2L1Panel"))->isHidden());
        EXPECT_TRUE(w.BuildingLabel->text().startsWith(QStringLiteral("Здание ")));
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            QApplication::processEvents();
            EXPECT_TRUE(w.grab().save(pictures + QStringLiteral("/brigades-calculation-result.png")));
        }
        // The go buttons make the building's deciding room, then its fire source, the current object.
        w.actGoRoom->trigger();
        EXPECT_EQ(w.CurrentObjectID(), QStringLiteral("1811012"));
        EXPECT_EQ(w.Results->Page(), TDepotResultPages::RoomPage);
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811010")));
        w.actGoFire->trigger();
        EXPECT_EQ(w.CurrentObjectID(), QStringLiteral("1811013"));
        EXPECT_EQ(w.Results->Page(), TDepotResultPages::FirePage);
        // The fire source's gases (the demo source has a given time, so its work place is stored
        // here): a click in a value column shows that column's formula panel, one in the gas column none.
        const QString fireRow = w.Fire->FieldByName(QStringLiteral("ID"))->AsString();
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_WORK (ID, ID1, IDO, TASKID, NAME) values (9811001, ?, 1811013, ?, 'Пост')"),
                         {fireRow, w.CurrentTaskID()});
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_GAZDATA (ID, ID1, TASKID, NGAZ, L, RI) values (1, 9811001, ?, 'СО', 0.02, 3.5)"),
                         {w.CurrentTaskID()});
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_GAZDATA (ID, ID1, TASKID, NGAZ, L) values (2, 9811001, ?, 'HCl', 0)"),
                         {w.CurrentTaskID()});
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811012")));
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811013")));
        ASSERT_EQ(w.GazData->RecordCount(), 2);
        EXPECT_EQ(w.GazData->FieldByName(QStringLiteral("NGAZ"))->AsString(), QStringLiteral("СО"));
        TKVGrid* gases = w.Results->GasGrid;
        const auto clickGas = [&](int column) {
            const QRect cell = gases->GetCellRect(gases->IndicatorOffset() + column, gases->TitleOffset());
            QTest::mouseClick(gases->viewport(), Qt::LeftButton, {}, gases->viewport()->mapFrom(gases, cell.center()));
        };
        const auto gasPanelShown = [&](const char* name) { return !w.Results->Panel(QLatin1String(name))->isHidden(); };
        clickGas(1);
        EXPECT_TRUE(gasPanelShown("GasComplexPanel"));
        clickGas(6);
        EXPECT_TRUE(gasPanelShown("GasIntegralPanel"));
        EXPECT_FALSE(gasPanelShown("GasComplexPanel"));
        clickGas(0);
        for (const char* panel : {"GasComplexPanel", "GasHazardPanel", "GasIntegralPanel"})
            EXPECT_FALSE(gasPanelShown(panel)) << panel;
        // A second work place of the fire source and a gas row are reached when asked for.
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_WORK (ID, ID1, IDO, TASKID, NAME) values (9811002, ?, 1811099, ?, 'Пульт')"),
                         {fireRow, w.CurrentTaskID()});
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_GAZDATA (ID, ID1, TASKID, NGAZ, L) values (1, 9811002, ?, 'СО', 0.01)"),
                         {w.CurrentTaskID()});
        mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_GAZDATA (ID, ID1, TASKID, NGAZ, L) values (3, 9811002, ?, 'HCN', 0.03)"),
                         {w.CurrentTaskID()});
        w.LocateResultRows(QStringLiteral("ПЧ-1"), QStringLiteral("1811010"), QStringLiteral("1811012"), QStringLiteral("1811013"),
                           QStringLiteral("1811099"), QStringLiteral("3"));
        EXPECT_EQ(w.Work->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Пульт"));
        EXPECT_EQ(w.GazData->FieldByName(QStringLiteral("NGAZ"))->AsString(), QStringLiteral("HCN"));
        // Another depot in the choice keeps the work place.
        w.DepotChoice->activated(0);
        EXPECT_EQ(w.Work->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Пульт"));
        // A work place positions the rows at its room.
        const QString workPlace = mdm::DM->GetSQL(QStringLiteral("select ID from GENID"));
        mdm::DM->ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP, CALCID) values (?, 1811012, 24, 'Пост', '0000001', 1811000)"),
                         {workPlace});
        w.FillObjectTree(QStringLiteral("1811010"));
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811010")));
        ASSERT_NE(w.FindNode(workPlace), nullptr);
        w.ObjTree->setCurrentItem(w.FindNode(workPlace));
        EXPECT_EQ(w.Room->FieldByName(QStringLiteral("IDO"))->AsString(), QStringLiteral("1811012"));
        EXPECT_EQ(w.Results->Page(), TDepotResultPages::ChoicePage);
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811010")));
        // The panels collapse and come back.
        w.actCalcListShow->trigger();
        EXPECT_EQ(w.ScenarioPanel->height(), 25);
        w.actCalcListShow->trigger();
        QApplication::processEvents();
        EXPECT_GE(w.ScenarioPanel->height(), 100);
        w.actLeftHide->trigger();
        EXPECT_TRUE(w.LeftPanel->isHidden());
        EXPECT_FALSE(w.LeftStrip->isHidden());
        w.actLeftShow->trigger();
        EXPECT_FALSE(w.LeftPanel->isHidden());

        // The prints: a building allows the distance and the zone plan; a room also its evacuation.
        EXPECT_FALSE(w.actPrintRoom->isEnabled());
        EXPECT_TRUE(w.actPrintDistance->isEnabled());
        EXPECT_TRUE(w.actPrintMap->isEnabled());
        const QString picture = ProgramPath + QStringLiteral("Map.bmp");
        QFile::remove(picture);
        const auto printed = [&](QAction* item, const char* name) {
            const QString pdf = folder.filePath(QLatin1String(name));
            PrintShownReportInto(pdf);
            item->trigger();
            QTest::qWaitFor([&] { return QFile::exists(pdf); }, 10000);
            return PdfTextLines(pdf).join(QLatin1Char('\n'));
        };
        const QString distance = printed(w.actPrintDistance, "distance.pdf");
        EXPECT_TRUE(distance.contains(QStringLiteral("Размещение пожарного депо у промплощадки"))) << qPrintable(distance);
        EXPECT_TRUE(distance.contains(QStringLiteral("1811010"))) << qPrintable(distance);
        // Each print lays out its result rows: the building's distances, the task's depots, the room.
        const QString objectDistance = mdm::DM->GetSQL(QStringLiteral("select first 1 cast(L as numeric(15, 3)) from FIRE_DEPO_BUILD "
                                                            "where TASKID = ? and IDO = 1811010"),
                                             {w.CurrentTaskID()});
        ASSERT_FALSE(objectDistance.isEmpty());
        EXPECT_TRUE(distance.contains(QStringLiteral("ПЧ-1")) && distance.contains(objectDistance)) << qPrintable(objectDistance + '\n' + distance);
        // l_min heads the depot's minimum, L the object's resulting distance.
        EXPECT_TRUE(distance.contains(QStringLiteral("lmin, км")) && distance.contains(QStringLiteral("L, км"))) << qPrintable(distance);
        // The zone plan's picture goes to the module folder; the tree opens down to the object again.
        w.ObjTree->collapseAll();
        const QString map = printed(w.actPrintMap, "map.pdf");
        EXPECT_TRUE(map.contains(QStringLiteral("Размещение пожарного депо у промплощадки"))) << qPrintable(map);
        EXPECT_TRUE(QFile::exists(picture));
        // The scheme prints as its picture, not as the picture file's name or the page choice.
        EXPECT_FALSE(map.contains(QStringLiteral("Map.bmp")) || map.split(QLatin1Char('\n')).contains(QStringLiteral("F")))
            << qPrintable(map);
        QFile mapPdf(folder.filePath(QStringLiteral("map.pdf")));
        ASSERT_TRUE(mapPdf.open(QIODevice::ReadOnly));
        EXPECT_EQ(mapPdf.readAll().count("/Subtype /Image"), 1);
        for (QTreeWidgetItem* item = w.FindNode(QStringLiteral("1811010")); item; item = item->parent())
            EXPECT_TRUE(item->isExpanded());
        const QString depotLmin = mdm::DM->GetSQL(QStringLiteral("select first 1 L_MIN from FIRE_DEPO_DEPO where TASKID = ? and NAME = 'ПЧ-1'"),
                                                  {w.CurrentTaskID()});
        ASSERT_FALSE(depotLmin.isEmpty());
        EXPECT_TRUE(map.contains(QStringLiteral("ПЧ-1")) && map.contains(depotLmin)) << qPrintable(depotLmin + '\n' + map);
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811012")));
        EXPECT_EQ(w.Results->Page(), TDepotResultPages::RoomPage);
        ASSERT_TRUE(w.actPrintRoom->isEnabled());
        const QString room = printed(w.actPrintRoom, "room.pdf");
        EXPECT_TRUE(room.contains(QStringLiteral("Базовый (Депо у перекрестка)"))) << qPrintable(room);
        const QString roomRow = w.Room->FieldByName(QStringLiteral("ID"))->AsString();
        const QString roomName = mdm::DM->GetSQL(QStringLiteral("select NAME from FIRE_DEPO_ROOM where ID = ?"), {roomRow});
        const QString roomTime = mdm::DM->GetSQL(QStringLiteral("select TAUNB from FIRE_DEPO_ROOM where ID = ?"), {roomRow});
        ASSERT_FALSE(roomName.isEmpty() || roomTime.isEmpty());
        EXPECT_TRUE(room.contains(roomName) && room.contains(roomTime)) << qPrintable(roomName + ' ' + roomTime + '\n' + room);
        // A room's distances are its building's.
        const QString roomDistance = printed(w.actPrintDistance, "room-distance.pdf");
        EXPECT_TRUE(roomDistance.contains(QStringLiteral("ПЧ-1")) && roomDistance.contains(objectDistance)) << qPrintable(roomDistance);
        // A saved variant row marks the current object's stored results to be recalculated.
        const QString roomState = QStringLiteral("select CALC from FIRE_DEPO_ROOM where ID = ?");
        ASSERT_NE(mdm::DM->GetIntSQL(roomState, 0, {roomRow}), 0);
        const QString remark = w.OBJ_Var->FieldByName(QStringLiteral("REM"))->AsString();
        w.OBJ_Var->Edit();
        w.OBJ_Var->FieldByName(QStringLiteral("REM"))->SetAsString(remark + QLatin1Char(' '));
        w.OBJ_Var->Post();
        EXPECT_EQ(mdm::DM->GetIntSQL(roomState, -1, {roomRow}), 0);
        w.OBJ_Var->Edit();
        w.OBJ_Var->FieldByName(QStringLiteral("REM"))->SetAsString(remark);
        w.OBJ_Var->Post();

        w.PageControl->setCurrentWidget(w.MapPage);
        // Ctrl+Shift+F12 in the parameter grid draws the scheme's current object as its hit mask,
        // black over the plan wherever the mask is black.
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811010")));
        QApplication::processEvents();
        {
            const tMapLayer* layer = w.Scheme->CurrentLayer();
            ASSERT_NE(layer, nullptr);
            const QImage& plan = static_cast<TMapScheme*>(w.Scheme)->PlanImage;
            std::vector<QPoint> covered;
            for (int y = 0; y < layer->Mask.height(); ++y)
                for (int x = 0; x < layer->Mask.width(); ++x) {
                    const QPoint at = layer->MaskRect.topLeft() + QPoint(x, y);
                    if (qGray(layer->Mask.pixel(x, y)) == 0 && plan.valid(at) && qGray(plan.pixel(at)) != 0)
                        covered.push_back(at);
                }
            ASSERT_FALSE(covered.empty());
            QTest::keyClick(w.Params->ParGrid, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
            for (const QPoint& at : covered)
                ASSERT_EQ(qGray(plan.pixel(at)), 0) << at.x() << "," << at.y();
        }
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811001")));
        QApplication::processEvents();
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            EXPECT_TRUE(w.grab().save(pictures + QStringLiteral("/brigades-depot-window.png")));

        // Stage 3 lists the depot's possible zones; one is carried onto the plan.
        ASSERT_TRUE(w.actStage3->isEnabled());
        {
            MessageBoxWatch boxes;
            w.RunStage(3);
            EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join(QLatin1Char('\n')));
        }
        EXPECT_EQ(w.Results->Page(), TDepotResultPages::ZonesPage);
        ASSERT_EQ(w.Results->ZoneTree->topLevelItemCount(), 1);
        QTreeWidgetItem* depotZones = w.Results->ZoneTree->topLevelItem(0);
        EXPECT_EQ(depotZones->text(0), QStringLiteral("ПЧ-1"));
        ASSERT_GT(depotZones->childCount(), 0);
        ASSERT_GT(depotZones->child(0)->childCount(), 0);
        // The depot reaches both objects: all zones list the level of both and that of each one.
        w.Results->AllZones->click();
        EXPECT_EQ(w.Results->ZoneDepth(), 2);
        EXPECT_TRUE(w.Results->AllZones->isChecked());
        depotZones = w.Results->ZoneTree->topLevelItem(0);
        const int largestZones = depotZones->child(0)->childCount();
        ASSERT_EQ(depotZones->childCount(), 2);
        w.Results->ZoneTree->setCurrentItem(depotZones->child(0)->child(0));
        w.Results->actToMap->trigger();
        EXPECT_EQ(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJSTR where CALCID = 1811000 and TYP = 33"), 0), 1);
        EXPECT_EQ(depotZones->child(0)->childCount(), largestZones - 1);
        // The stored zone lists its objects in place of the parameters.
        const QString zone = mdm::DM->GetSQL(QStringLiteral("select ID from OBJSTR where CALCID = 1811000 and TYP = 33"));
        ASSERT_NE(w.FindNode(zone), nullptr);
        w.ObjTree->setCurrentItem(w.FindNode(zone));
        EXPECT_TRUE(w.Params->ParGrid->isHidden());
        EXPECT_FALSE(w.Params->ZoneGrid->isHidden());
        EXPECT_GT(w.Params->ZoneGrid->rowCount(), 0);

        // Closing takes the scheme window down with it.
        const QPointer<TMapForm> scheme = w.Scheme;
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(scheme.isNull());
    }
    ProgramPath = programPath;
    mdm::CloseModuleData();
}

}   // namespace

namespace {

// The value stored for the object's parameter in variant 1.
QString StoredValue(const QString& object, int parId)
{
    return mdm::DM->GetSQL(QStringLiteral("select VAL from OBJ_PAR where ID = ? and PARID = ? and VARIANT = 1"), {object, parId});
}

// Types the text into the parameter's value cell, as the grid's editor stores it.
void Type(TBrigadeplanCalcWnd& w, int parId, const QString& text)
{
    ASSERT_TRUE(w.Params->LocateParameter(parId)) << parId;
    w.Params->OBJ_PAR->FieldByName(QStringLiteral("SVAL"))->SetText(text);
    QApplication::processEvents();
}

}   // namespace

TEST_F(BrigadeplanWindow, ParameterGrid)
{
    TBrigadeplanCalcWnd& w = open();
    Click(w.actInsCalc);
    const QString plan = w.PlanRootID();
    TFireObjNode* depot = static_cast<TFireObjNode*>(w.ObjTree->topLevelItem(0)->child(0));
    w.ObjTree->setCurrentItem(depot);
    EXPECT_EQ(w.Params->OBJ_PAR->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Вид депо"));

    // Ctrl+Shift+Scroll Lock opens the parameter reference, Ctrl+Shift+F11 switches the scheme's coordinates.
    QString opened;
    WhenModal([&](QWidget* window) {
        opened = window->windowTitle();
        window->close();
    });
    QTest::keyClick(w.Params->ParGrid, Qt::Key_ScrollLock, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(opened, QStringLiteral("Настройка параметров"));
    const bool coordinates = w.Scheme->ShowPixelCoords;
    QTest::keyClick(w.Params->ParGrid, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(w.Scheme->ShowPixelCoords, coordinates);
    QTest::keyClick(w.Params->ParGrid, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.Scheme->ShowPixelCoords, coordinates);

    // Reals and integers as typed; a text that is no number is refused with a message.
    const struct { int ParId; const char* Typed; const char* Stored; } typed[] = {
        {1, "1 234,5", "1234.5"}, {1, "12.", "12.0"}, {1, ",", ""}, {3, "1 000", "1000"}, {3, "1.000", "1000"}};
    mdm::DM->ExecSQL(QStringLiteral("update SPROBJPAR set PARTYPE = 1 where TYP = 35 and ID = 3"));   // an integer here
    for (const auto& t : typed) {
        Type(w, t.ParId, QString::fromUtf8(t.Typed));
        EXPECT_EQ(StoredValue(depot->Obj.ID, t.ParId), QLatin1String(t.Stored)) << t.Typed;
    }
    mdm::DM->ExecSQL(QStringLiteral("update SPROBJPAR set PARTYPE = 2 where TYP = 35 and ID = 3"));
    TMessageBoxSeen refused;
    WhenMessageBox(refused);
    Type(w, 1, QStringLiteral("сорок"));
    EXPECT_EQ(refused.Text, QStringLiteral("Значение \"сорок\" не является числом."));
    EXPECT_EQ(StoredValue(depot->Obj.ID, 1), QString());

    // An existing depot with its point made planned: No keeps both.
    Type(w, 2, QStringLiteral("Существующее"));
    EXPECT_EQ(StoredValue(depot->Obj.ID, 2), QStringLiteral("1"));
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y) values (?, 0, 10, 10)"), {depot->Obj.ID});
    Answer(false);
    Type(w, 2, QStringLiteral("Планируемое"));
    EXPECT_EQ(StoredValue(depot->Obj.ID, 2), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJKOOR where ID = ?"), {depot->Obj.ID}), 1);
    EXPECT_EQ(w.Params->OBJ_PAR->FieldByName(QStringLiteral("SVAL"))->AsString(), QStringLiteral("Существующее"));
    Answer(true);
    Type(w, 2, QStringLiteral("Планируемое"));
    EXPECT_EQ(StoredValue(depot->Obj.ID, 2), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJKOOR where ID = ?"), {depot->Obj.ID}), 0);
    // A list value changes only through its list: keys typed into the cell are dropped.
    ASSERT_TRUE(w.Params->LocateParameter(2));
    w.Params->ParGrid->SetSelectedIndex(3);
    QTest::keyClicks(w.Params->ParGrid, QStringLiteral("x"));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.Params->ParGrid, Qt::Key_Return);
    EXPECT_EQ(StoredValue(depot->Obj.ID, 2), QStringLiteral("0"));

    // A room of height 3 takes its volume and area from the figure of 20.5.
    TFireObjNode* building = insert(plan, 121);
    TFireObjNode* floor = insert(building->Obj.ID, 122);
    const QString floorId = floor->Obj.ID;
    w.Params->FigureArea = [] { return 20.5; };
    TFireObjNode* room = insert(floorId, 123);
    const QString roomId = room->Obj.ID;
    EXPECT_EQ(StoredValue(roomId, 19), QStringLiteral("20.5"));
    Type(w, 3, QStringLiteral("3"));
    w.ObjTree->setCurrentItem(w.FindNode(floorId));
    w.ObjTree->setCurrentItem(w.FindNode(roomId));
    EXPECT_EQ(StoredValue(roomId, 7), QStringLiteral("61.5"));

    // A material picked for a fire source fills its eight parameters.
    mdm::DM->ExecSQL(QStringLiteral("update SPRGORMAT set VLG = 0.015, DM = 57, ETA = 0.95, FIUD = 0.0145, DENSITY = 500 where KOD = '1'"));
    TFireObjNode* fire = insert(roomId, 126);
    w.Params->PickCode = [](const QString& classifier, const QString&) {
        return classifier == QLatin1String("SPRGORMAT") ? QStringLiteral("1") : QString();
    };
    ASSERT_TRUE(w.Params->LocateParameter(3));
    w.Params->PickReference();
    QApplication::processEvents();
    EXPECT_EQ(StoredValue(fire->Obj.ID, 3), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJ_PAR where ID = ? and PARID in (5, 6, 7, 13, 16, 17, 18, 19) and VAL is not null"),
                    {fire->Obj.ID}),
              8);
    ASSERT_TRUE(w.Params->LocateParameter(3));
    EXPECT_EQ(w.Params->OBJ_PAR->FieldByName(QStringLiteral("SVAL"))->AsString(), QStringLiteral("Древесина (сосна)"));
    // The user-given time shows only in the user-given mode.
    EXPECT_FALSE(w.Params->LocateParameter(2));
    Type(w, 20, QStringLiteral("Задано пользователем"));
    EXPECT_TRUE(w.Params->LocateParameter(2));
}

TEST(ZoneResultWindow, EvacuationTimeShowsOnlyWithGoalLevelTwo)
{
    TZoneResultRow row;
    row.Name = QStringLiteral("Здание 1 (ПЧ-1)");
    row.L1 = 1;
    row.MinL = 1;
    row.HasMinL = true;
    TCalcZoneResultWnd levelOne({row}, nullptr);
    EXPECT_TRUE(levelOne.Grid->isColumnHidden(TCalcZoneResultWnd::TevColumn));
    EXPECT_EQ(levelOne.Grid->item(0, TCalcZoneResultWnd::ResultColumn)->text(), QStringLiteral("Условие построения зоны не выполняется"));
    EXPECT_EQ(levelOne.Grid->item(0, TCalcZoneResultWnd::L1Column)->background().color(), QColor(Qt::red));
    row.FireTarget = 2;
    row.L1 = row.L2 = row.L3 = 2;
    row.Taunb = 3.456;
    TCalcZoneResultWnd levelTwo({row}, nullptr);
    EXPECT_FALSE(levelTwo.Grid->isColumnHidden(TCalcZoneResultWnd::TevColumn));
    EXPECT_EQ(levelTwo.Grid->item(0, TCalcZoneResultWnd::TevColumn)->text(), QStringLiteral("3.46"));
    EXPECT_EQ(levelTwo.Grid->item(0, TCalcZoneResultWnd::ResultColumn)->text(), QStringLiteral("Условие построения зоны выполняется"));
    // Shown, the columns share the window's width: the name three parts of eleven, the others one.
    levelTwo.show();
    const int part = levelTwo.Grid->columnWidth(TCalcZoneResultWnd::L1Column);
    EXPECT_GT(part, 60);
    EXPECT_EQ(levelTwo.Grid->columnWidth(TCalcZoneResultWnd::NameColumn), 3 * part);
    // The header panels stand over their columns: each as wide as its column, the goals' over all three.
    QApplication::processEvents();
    EXPECT_EQ(levelTwo.TevHeader->width(), part);
    EXPECT_EQ(levelTwo.MinLHeader->width(), part);
    EXPECT_EQ(levelTwo.GoalsHeader->width(), 3 * part);
    EXPECT_EQ(levelTwo.MinLHeader->x() - levelTwo.TevHeader->x(), part);
}

TEST_F(BrigadeplanWindow, ExistingDepotWithinTheDistanceMayBeBound)
{
    TBrigadeplanCalcWnd& w = open();
    Click(w.actInsCalc);
    const QString plan = w.PlanRootID();
    const QString building = insert(plan, 121)->Obj.ID;
    const QString depot = insert(plan, 145)->Obj.ID;
    TExistingDepotObject object{QStringLiteral("1"), building, QStringLiteral("Здание 1"), 0.5, {}};
    object.Depots.push_back({QStringLiteral("11"), depot, QStringLiteral("ПЧ-1"), true, 0.5, 1});
    object.Depots.push_back({QStringLiteral("12"), depot, QStringLiteral("ПЧ-2"), true, 0.8, 1.6});
    TDepotCalcContext context;
    context.DM = mdm::DM;
    context.TaskID = QStringLiteral("0");
    TCheckExistsDepoForm form(context, {object}, &w);
    form.DepotGrid->setCurrentCell(0, 0);
    EXPECT_TRUE(form.actBind->isEnabled());   // exactly the distance
    form.DepotGrid->setCurrentCell(1, 0);
    EXPECT_FALSE(form.actBind->isEnabled());
    EXPECT_EQ(form.DepotGrid->item(1, 0)->background().color(), QColor(0xff, 0x80, 0x80));
    form.DepotGrid->setCurrentCell(0, 0);
    form.actBind->trigger();
    EXPECT_EQ(value(QStringLiteral("select ID1 from OBJSTR where ID = ?"), {building}), depot);
}

// The fire-depot window offscreen: scenarios and variants over a fresh database, the plan tree's
// inserts, marks, renames, drops, deletes and check boxes, the scenario copy of the database; then the
// demo scenario through both stages. VESTRA_SCREENSHOTS=<folder> saves the window after stage 2 as
// brigades-depot-window.png:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/brigadeplan_tests --gtest_filter='BrigadeplanDemo.*'

#include "modules/brigades/ui/BrigadeShow.h"
#include "modules/brigades/ui/BrigadeplanCalc.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using namespace brigadeplan;

namespace {

const QString Kodp = QStringLiteral("7000001");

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

// The demo scenario through the two stages.
TEST(BrigadeplanDemo, DemoScenarioThroughBothStages)
{
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(EnsureDemoDatabase(demo, QStringLiteral("SYSDBA"), QString(), SourcePath(QStringLiteral("db"))), QString());
    DBName = demo;
    DBUser = QStringLiteral("SYSDBA");
    InstallModuleHooks();
    mdm::OpenModuleData();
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
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        w.RunStage(1);
        EXPECT_EQ(seen.Text, QString()) << seen.Text.toStdString();
        EXPECT_EQ(w.Stage(), 1);
        EXPECT_TRUE(w.ResultsReady());
        EXPECT_NE(w.CurrentTaskID(), QStringLiteral("0"));
        EXPECT_GT(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from FIRE_DEPO_BUILD b join FIRE_DEPO_DEPO d on d.ID = b.ID1 "
                                                   "where d.TASKID = ?"),
                                    0, {w.CurrentTaskID()}),
                  0);
        EXPECT_TRUE(w.actStage2->isEnabled());
        WhenMessageBox(seen);
        w.RunStage(2);
        EXPECT_EQ(seen.Text, QString()) << seen.Text.toStdString();
        EXPECT_EQ(w.Stage(), 2);
        EXPECT_GT(mdm::DM->GetIntSQL(QStringLiteral("select count(*) from OBJSTR where CALCID = 1811000 and TYP = 36"), 0), 0);
        w.ObjTree->expandAll();
        w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("1811001")));
        QApplication::processEvents();
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            EXPECT_TRUE(w.grab().save(pictures + QStringLiteral("/brigades-depot-window.png")));
        w.close();
    }
    mdm::CloseModuleData();
}

}   // namespace

// The brigade number window offscreen: the scenarios of its task, the plan tree of the types of task
// 1819 with its insert menu, renaming, drops and re-referencing, the recalculation of an enterprise
// object's staffing as the parameter table and the staffing page show it, and docking by the bands.

#include "modules/brigades/ui/BrigadeShow.h"
#include "modules/brigades/ui/DepoCalc.h"
#include "modules/brigades/ui/EnterpriseStaffingPage.h"
#include "modules/brigades/ui/PlanWindowParts.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DockDrag.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/ui/NMapUnit.h"
#include "shared/objpar/ObjParTab.h"

#include "platform/data/Field.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/DragWidget.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace brigadeplan;

namespace {

// The enterprise code under which the tests insert scenarios and objects. SetUpTestSuite repeats
// it as a literal in its B0002 row, so the two have to change together.
const QString Kodp = QStringLiteral("7000001");

}   // namespace

class DepoCalcWindow : public ::testing::Test
{
protected:
    // The scripts run once, and the tests of the suite share the resulting database. Isolation
    // between tests comes from the deletes in SetUp, not from a new database.
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        for (const char* script : {"db/reference/194-brigades-depot.sql", "db/reference/225-brigades-staffing.sql",
                                   "db/reference/161-brigades-staffing-types.sql", "db/reference/162-brigades-staffing-parameters.sql"})
            TSqlScript(db->Database()).ExecuteFile(SourcePath(QLatin1String(script)));
        db->Exec(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7000001', 'Демохимзавод')"));
        // The tests read through the module's own data access, opened from DBName, which could not
        // see this row while it was uncommitted.
        db->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    // The connection globals are filled before OpenModuleData uses them. The tables emptied
    // afterwards are those the tests write to, which lets each test insert the same fixed IDs
    // again without a clash. The B0002 row stays.
    void SetUp() override
    {
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        InstallModuleHooks();
        mdm::OpenModuleData();
        for (const char* table : {"OBJSTR", "OBJKOOR", "OBJ_PAR", "OBJSTRNASTR", "FIRE_DEPO_CALCLIST", "FIRE_DEPO_CALC_VAR"})
            mdm::DM->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
    void TearDown() override
    {
        // The window goes first, while the module data it works with is still open. The loop then
        // closes as often as the use count demands, so no use left over from one test reaches the
        // next.
        window.reset();
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }

    // A second call in one test replaces the window, so a reference from an earlier call dangles
    // afterwards. The new window is constructed before the old one is destroyed, and for that
    // moment both exist. The work context is set before SchemaSync, and the fixed size gives the
    // docking tests a real area to divide.
    TDepoCalcWnd& open(int task = 1830)
    {
        window = std::make_unique<TDepoCalcWnd>(task);
        window->SetWorkContext(Kodp, QStringLiteral("50"), 2026);
        window->SchemaSync();
        window->resize(1200, 800);
        window->show();
        return *window;
    }
    static void exec(const QString& sql, const QVariantList& params = {}) { mdm::DM->ExecSQL(sql, params); }
    static QString value(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetSQL(sql, params); }
    // The -1 is a fallback distinct from a true count of 0, so a query without a result does not
    // pass a check for no rows.
    static int count(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetIntSQL(sql, -1, params); }
    // Inserts a node of the tree of scenario 500000, with ID1 naming its parent. The scenario
    // number is fixed, so tests using other scenarios write their own inserts.
    static void object(int id, int parent, int typ, const QString& name, const QString& num = QStringLiteral("1"))
    {
        exec(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NUM, NAME, KODP, CALCID, LINKTYPE) values (?, ?, ?, ?, ?, ?, 500000, 1)"),
             {id, parent, typ, num, name, Kodp});
    }
    // Writes to variant 1 and block 0. A row of another block, such as the name of a shift, needs
    // its own insert.
    static void par(int id, int typ, int parId, const QString& value)
    {
        exec(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VAL, VARIANT, BLKNUM) values (?, ?, ?, ?, 1, 0)"), {id, parId, typ, value});
    }
    // A scenario of task 1815: the plan, its depot, the enterprise with a building of two storeys,
    // a room on each and the entered values of the daily schedule.
    static void enterprise()
    {
        // The scenario is stored under task 1815, the number that a window opened for task 1830
        // works with, so open() with its default argument finds it.
        exec(QStringLiteral("insert into FIRE_DEPO_CALCLIST (ID, KODP, TASK, NUM) values (500000, ?, 1815, '1')"), {Kodp});
        exec(QStringLiteral("insert into FIRE_DEPO_CALC_VAR (CALCID, VARIANT) values (500000, 1)"));
        // The plan's parent is the scenario's own ID, 500000. Below it stand the depot 500002 and
        // the enterprise 500003, then building 500004, storeys 500005 and 500006, and one room on
        // each. Tests rely on these eight IDs and on their count.
        object(500001, 500000, 20, QStringLiteral("План местности"));
        object(500002, 500001, 35, QStringLiteral("Пожарное депо"));
        object(500003, 500001, 0, QStringLiteral("Аммиачное производство"));
        object(500004, 500003, 21, QStringLiteral("Цех"));
        object(500005, 500004, 22, QStringLiteral("Этаж 1"), QStringLiteral("1"));
        object(500006, 500004, 22, QStringLiteral("Этаж 2"), QStringLiteral("2"));
        object(500007, 500005, 23, QStringLiteral("Компрессорная"));
        object(500008, 500006, 23, QStringLiteral("Операторная"));
        // Parameter 19 is the room's area and 81 its type. Both rooms are of type 1, so the
        // recalculation should total 600 + 500 = 1100 for that type.
        par(500007, 23, 19, QStringLiteral("600"));
        par(500007, 23, 81, QStringLiteral("1"));
        par(500008, 23, 19, QStringLiteral("500"));
        par(500008, 23, 81, QStringLiteral("1"));
        // 108 and 109 are the areas 1000 and 100 that enter the sum checked after the
        // recalculation, and 132 selects schedule 1.
        for (const auto& [parId, v] : std::vector<std::pair<int, QString>>{{108, "1000"}, {109, "100"}, {132, "1"}})
            par(500003, 0, parId, v);
    }
    // Separators become "-", so a comparison covers where the groups divide as well as the wording
    // and order of the items.
    static QStringList menuTexts(QMenu* menu)
    {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    // The parameter table's shown value of the parameter.
    static QString tableValue(TDepoCalcWnd& w, int parId)
    {
        // This walks the live dataset behind the table and leaves its cursor on the row found, or
        // at the end. The text returned for a missing row keeps that case apart from a row whose
        // value is empty.
        TkvIBDataSet* rows = w.Params->Obj_par();
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(QStringLiteral("LLID"))->AsInteger() == parId)
                return rows->FieldByName(QStringLiteral("VAL"))->AsString();
        return QStringLiteral("(нет строки)");
    }

    // Shared by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, so it
    // outlives the window of each test.
    static inline TempDatabase* db = nullptr;
    std::unique_ptr<TDepoCalcWnd> window;
};

TEST_F(DepoCalcWindow, EachTaskListsAndCreatesItsOwnScenarios)
{
    // Rows of two other tasks for the same enterprise. If the list were filtered by enterprise
    // alone, the window would open on one of them.
    exec(QStringLiteral("insert into FIRE_DEPO_CALCLIST (ID, KODP, TASK, NUM) values (500100, ?, 1816, 'чужой')"), {Kodp});
    exec(QStringLiteral("insert into FIRE_DEPO_CALCLIST (ID, KODP, TASK, NUM) values (500101, ?, 1810, 'депо')"), {Kodp});
    TDepoCalcWnd& w = open(1830);
    // The window's task number is not the one it stores: 1830 keeps its scenarios under 1815, and
    // 1831 under 1816.
    EXPECT_EQ(w.Task(), QStringLiteral("1815"));
    EXPECT_TRUE(w.CurrentScenarioID().isEmpty()) << "task 1830 sees no scenario of 1816 or 1810";
    w.NewScenario();
    const QString id = w.CurrentScenarioID();
    // The queries below take this ID as their parameter, so without it the test stops here.
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(value(QStringLiteral("select TASK from FIRE_DEPO_CALCLIST where ID = ?"), {id}), QStringLiteral("1815"));
    // The scenario has its plan, the depot under it and variant 1.
    const QString plan = value(QStringLiteral("select ID from OBJSTR where CALCID = ? and TYP = 20"), {id});
    EXPECT_EQ(value(QStringLiteral("select NAME from OBJSTR where ID = ?"), {plan}), QStringLiteral("План местности"));
    EXPECT_EQ(value(QStringLiteral("select NAME from OBJSTR where CALCID = ? and TYP = 35 and ID1 = ?"), {id, plan}),
              QStringLiteral("Пожарное депо"));
    EXPECT_EQ(w.CurrentVariant(), QStringLiteral("1"));
    ASSERT_EQ(w.ObjTree->topLevelItemCount(), 1);
    EXPECT_EQ(w.ObjTree->topLevelItem(0)->text(0), QStringLiteral("План местности"));
    EXPECT_EQ(w.ObjTree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Пожарное депо")) << "a planned depot has no (x)";

    // Task 1831's scenario, listed without objects or variants, gets them when shown.
    TDepoCalcWnd& other = open(1831);
    // The row inserted at the start under 1816 becomes current without being selected by the test.
    EXPECT_EQ(other.CurrentScenarioID(), QStringLiteral("500100"));
    // One plan and one depot make 2. A second pair, created by showing the scenario again, would
    // raise the count.
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where CALCID = 500100 and TYP in (20, 35)")), 2);
    EXPECT_EQ(other.CurrentVariant(), QStringLiteral("1"));
    other.NewScenario();
    EXPECT_EQ(value(QStringLiteral("select TASK from FIRE_DEPO_CALCLIST where ID = ?"), {other.CurrentScenarioID()}),
              QStringLiteral("1816"));
}

TEST_F(DepoCalcWindow, RecalculationShowsInTheTableAtOnceAndOnThePageWhenSelectedAgain)
{
    enterprise();
    // Parameter 150 in block 1 is the name of the first shift. It is inserted directly because
    // par() writes block 0.
    exec(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VAL, VARIANT, BLKNUM) values (500003, 150, 0, 'Смена 1', 1, 1)"));
    TDepoCalcWnd& w = open();
    TFireObjNode* company = w.FindNode(QStringLiteral("500003"));
    ASSERT_NE(company, nullptr);
    w.ObjTree->setCurrentItem(company);
    EXPECT_EQ(w.CalcPages->currentWidget(), w.StaffingPage);
    // Nothing is calculated yet. This empty field is the starting point for the check that the
    // recalculation does not refresh the page by itself.
    EXPECT_TRUE(w.StaffingPage->ValueEdit(ParS_POM)->text().isEmpty());
    EXPECT_TRUE(w.StaffingPage->DailyPanel->isVisibleTo(w.StaffingPage)) << "schedule 1 shows the daily panels";
    EXPECT_FALSE(w.StaffingPage->ShiftPanel->isVisibleTo(w.StaffingPage));

    w.actCalcAll->trigger();
    // S_пом = S_зас 1000 + the upper storey's 500 - S_н.пом 100.
    EXPECT_EQ(tableValue(w, ParS_POM), QStringLiteral("1400"));
    // 107 is the number behind ParS_POM. ISCALC 7 marks the value as written by the recalculation,
    // in contrast to the 0 set further down for a typed one.
    EXPECT_EQ(value(QStringLiteral("select ISCALC from OBJ_PAR where ID = 500003 and PARID = 107")), QStringLiteral("7"));
    EXPECT_TRUE(w.StaffingPage->ValueEdit(ParS_POM)->text().isEmpty()) << "the page waits for the next selection";
    // The row of a room type is found by adding the type number to ParTypeArea, so type 1 is at
    // ParTypeArea + 1 with 600 + 500 = 1100.
    EXPECT_EQ(tableValue(w, ParTypeArea + 1), QStringLiteral("1100")) << "the per-type rows are in the table";
    EXPECT_EQ(tableValue(w, ParShiftName), QStringLiteral("Смена 1")) << "and a block for each shift";

    // Another object's selection leaves the staffing page as it was loaded.
    w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("500004")));
    // The building has no staffing of its own to load, so the page keeps the enterprise. Leaving
    // the enterprise and returning to it is what makes the page read the new values.
    EXPECT_EQ(w.CalcPages->currentWidget(), w.StaffingPage);
    EXPECT_EQ(w.StaffingPage->ObjectID(), QStringLiteral("500003"));
    w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("500003")));
    // The page formats with two decimals, while the table gives the stored text, hence 1400.00
    // here and 1400 above.
    EXPECT_EQ(w.StaffingPage->ValueEdit(ParS_POM)->text(), QStringLiteral("1400.00"));
    ASSERT_EQ(w.StaffingPage->TypeAreas->rowCount(), count(QStringLiteral("select count(*) from KL_OBJ_PAR where KL_ID = 1")))
        << "every room type has its area, type 1 first";
    EXPECT_EQ(w.StaffingPage->TypeAreas->item(0, 1)->text(), QStringLiteral("1100"));
    EXPECT_EQ(w.StaffingPage->TypeRooms->rowCount(), 2) << "both rooms of type 1";
    // The path starts at the building; the plan and the enterprise above it are left out.
    EXPECT_EQ(w.StaffingPage->TypeRooms->item(0, 0)->text(), QStringLiteral("Цех/Этаж 1/Компрессорная"));

    // A value typed by hand survives the recalculation that keeps typed values, not the full one.
    exec(QStringLiteral("update OBJ_PAR set VAL = '999', ISCALC = 0 where ID = 500003 and PARID = 107"));
    // The 999 was written with ISCALC 0, which is how this command tells a typed value from the 7
    // of a calculated one.
    w.actCalcKeepTyped->trigger();
    EXPECT_EQ(tableValue(w, ParS_POM), QStringLiteral("999"));
    w.actCalcAll->trigger();
    EXPECT_EQ(tableValue(w, ParS_POM), QStringLiteral("1400"));
}

TEST_F(DepoCalcWindow, TheDockedParameterTableFollowsTheSelectedObject)
{
    enterprise();
    TDepoCalcWnd& w = open();
    // The first room comes again as the third step, so going back to an object already shown is
    // checked as well as moving on to a new one.
    const struct
    {
        const char* Object;
        const char* Area;   // parameter 19 as stored for the room
        const char* Name;
    } rooms[] = {{"500007", "600", "Компрессорная"}, {"500008", "500", "Операторная"}, {"500007", "600", "Компрессорная"}};
    for (const auto& room : rooms) {
        w.ObjTree->setCurrentItem(w.FindNode(QLatin1String(room.Object)));
        EXPECT_EQ(tableValue(w, 19), QLatin1String(room.Area)) << room.Object;
        // The names are Cyrillic and need fromUtf8; the Latin-1 conversion used for the IDs and
        // areas would garble them.
        EXPECT_EQ(w.Params->Panel5->text(), QStringLiteral("Параметрические показатели объекта ") + QString::fromUtf8(room.Name));
    }
}

TEST_F(DepoCalcWindow, TreeInsertsTheTypesTheCurrentObjectMayHold)
{
    enterprise();
    TDepoCalcWnd& w = open();
    w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("500001")));
    // The menu depends on the current object, so it is built again after each selection before its
    // items are read.
    w.BuildInsertMenu();
    EXPECT_EQ(menuTexts(w.InsertMenu), (QStringList{"Предприятие", "Здание", "Наружная установка", "Наружная установка второго вида",
                                                    "Пожарное депо"}))
        << "under the plan: the types that may stand under 20, and no copy";
    w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("500004")));
    w.BuildInsertMenu();
    EXPECT_EQ(menuTexts(w.InsertMenu), (QStringList{"Этаж", "-", "Копировать объект"}));
    // The first item is the storey. Triggering it creates the object and makes it current, which
    // is how its ID is obtained on the next line.
    w.InsertMenu->actions().first()->trigger();
    const QString floor = w.CurrentObjectID();
    // Storeys 1 and 2 exist already, so the new one gets number 3, and the number also goes into
    // its name. Joining the columns with "|" checks name, number and parent in one query.
    EXPECT_EQ(value(QStringLiteral("select NAME || '|' || NUM || '|' || ID1 from OBJSTR where ID = ?"), {floor}),
              QStringLiteral("Этаж 3|3|500004"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where ID = ? and MAP is not null"), {floor}), 1)
        << "a storey holds a scheme picture";

    // Renaming: "(x)" marks and trailing blanks go; a name of nothing else changes nothing.
    TFireObjNode* hall = w.FindNode(QStringLiteral("500004"));
    EXPECT_EQ(hall->text(0), QStringLiteral("Цех (x)")) << "a building without points";
    w.RenameNode(hall, QStringLiteral(" (x)  "));
    // The mark belongs to the tree's text and is not stored. A rename that kept it would write
    // "(x)" into NAME, and the tree would then show it twice.
    EXPECT_EQ(value(QStringLiteral("select NAME from OBJSTR where ID = 500004")), QStringLiteral("Цех"));
    EXPECT_EQ(hall->text(0), QStringLiteral("Цех (x)"));
    w.RenameNode(hall, QStringLiteral("Корпус 2 (x) "));
    EXPECT_EQ(value(QStringLiteral("select NAME from OBJSTR where ID = 500004")), QStringLiteral("Корпус 2"));

    // A building dropped on the depot is stored there; a storey is refused by the plan.
    EXPECT_TRUE(w.DropNode(w.FindNode(QStringLiteral("500004")), w.FindNode(QStringLiteral("500002"))));
    // An accepted drop has to change both the stored parent and the node's place in the tree. A
    // refused one returns false and leaves the stored parent as it was.
    EXPECT_EQ(value(QStringLiteral("select ID1 from OBJSTR where ID = 500004")), QStringLiteral("500002"));
    EXPECT_EQ(w.FindNode(QStringLiteral("500004"))->parent(), w.FindNode(QStringLiteral("500002")));
    EXPECT_FALSE(w.DropNode(w.FindNode(QStringLiteral("500005")), w.FindNode(QStringLiteral("500001"))));
    EXPECT_EQ(value(QStringLiteral("select ID1 from OBJSTR where ID = 500005")), QStringLiteral("500004"));
}

TEST_F(DepoCalcWindow, NewReferenceDeletesTheZonesAndTheirCompanions)
{
    enterprise();
    // IDSC ties this zone to depot 500002, although its parent in the tree is the plan. The
    // companion of type 37 on the next line has no such link, so it has to be found another way.
    exec(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP, CALCID, IDSC) values (500050, 500001, 36, 'Зона', ?, 500000, 500002)"), {Kodp});
    exec(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP, CALCID) values (500051, 500001, 37, 'Зона депо', ?, 500000)"), {Kodp});
    TDepoCalcWnd& w = open();
    w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("500004")));
    w.ApplyNewReference();
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where CALCID = 500000 and TYP in (36, 37)")), 0);
    // The eight objects that enterprise() creates remain, so nothing besides the two zones was
    // deleted.
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where CALCID = 500000")), 8);
    // The selection made before the call is still current after the zones have gone from the tree.
    EXPECT_EQ(w.CurrentObjectID(), QStringLiteral("500004"));
    EXPECT_EQ(w.FindNode(QStringLiteral("500050")), nullptr);

    // Deleting the depot takes its building zones.
    exec(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP, CALCID, IDSC) values (500052, 500001, 36, 'Зона', ?, 500000, 500002)"), {Kodp});
    w.ObjTree->setCurrentItem(w.FindNode(QStringLiteral("500002")));
    // DeleteObject waits in its question box, so the answer is arranged before the call. Set up
    // afterwards, it would never be reached.
    WhenModal([](QWidget* box) {
        if (auto* question = qobject_cast<QMessageBox*>(box))
            question->button(QMessageBox::Yes)->click();
    });
    w.DeleteObject();
    // The zone is a sibling of the depot, not its child, so deleting the depot's subtree would
    // miss it. It goes because its IDSC names the depot.
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJSTR where ID in (500002, 500052)")), 0);
}

TEST_F(DepoCalcWindow, DockingFollowsTheBands)
{
    TDepoCalcWnd& w = open();
    const TDockArea area = w.DockArea();
    // The bands are a fifth of the area on each axis. With an area 1000 wide, c is 200, the point
    // used for the left band lies 100 inside it, and the docked panel becomes 2 * 200 = 400 wide.
    const int c = area.Width / 5;
    const int d = area.Height / 5;
    // As deep into the left band as into the top one: left.
    w.DockAt(w.Scheme, QPoint(area.ObjectPanelWidth + c / 2, d / 2));
    EXPECT_EQ(w.Scheme->DocPanel->parentWidget(), w.DockPanels[int(TDockSide::Left)]);
    EXPECT_EQ(w.DockPanels[int(TDockSide::Left)]->width(), 2 * c);
    // The middle makes it a page of the page control again.
    w.DockAt(w.Scheme, QPoint(area.Width / 2, area.Height / 2));
    // indexOf gives -1 for a widget that is not a page, so a result of 0 or more shows that the
    // scheme's parent is a page again.
    EXPECT_GE(w.PageControl->indexOf(w.Scheme->DocPanel->parentWidget()), 0);
    EXPECT_FALSE(w.DockPanels[int(TDockSide::Left)]->isVisible()) << "the side panel it left shrinks away";
}

TEST_F(DepoCalcWindow, TheObjectPanelFoldsToItsStripAndTheDeveloperTakesAThirdOfTheListsWidth)
{
    TDepoCalcWnd& w = open();
    // Remembered before folding, since the panel has to come back at the same width.
    const int panelWidth = w.ObjectPanel->width();
    w.findChild<QAbstractButton*>(QStringLiteral("HideObjectsButton"))->click();
    // Lets the pending layout events run before visibility and width are checked.
    QApplication::processEvents();
    EXPECT_FALSE(w.ObjectPanel->isVisible());
    EXPECT_TRUE(w.ObjectStrip->isVisible());
    w.findChild<QAbstractButton*>(QStringLiteral("ShowObjectsButton"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.ObjectPanel->isVisible());
    EXPECT_FALSE(w.ObjectStrip->isVisible());
    EXPECT_EQ(w.ObjectPanel->width(), panelWidth);

    auto* grid = w.findChild<TKVGrid*>(QStringLiteral("CalcGrid"));
    const int autor = grid->columnWidth(1);
    const int rem = grid->columnWidth(2);
    // Column 1 should be half as wide as column 2, a third of the two together. The tolerance
    // absorbs rounding: widths of 101 and 200 differ by 2 after doubling and still pass.
    EXPECT_NEAR(2 * autor, rem, 4) << autor << " " << rem;
}

TEST_F(DepoCalcWindow, AZoneIsWrittenInItsLayersColourOnceTheSchemeHoldsIt)
{
    enterprise();
    object(500009, 500001, 36, QStringLiteral("Зона депо"));
    // object() has no argument for IDSC, so the zone's link to the depot is added separately.
    exec(QStringLiteral("update OBJSTR set IDSC = 500002 where ID = 500009"));
    // The three points are (10, 10), (50, 30) and (90, 10), a triangle, so the zone has an outline
    // to draw.
    for (int num = 0; num < 3; ++num)
        exec(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y) values (500009, ?, ?, ?)"), {num, 10 + 40 * num, 10 + 20 * (num % 2)});
    // The stored colour has red in its low byte: 0x0000FF is read back as QColor(255, 0, 0), not
    // as blue.
    exec(QStringLiteral("insert into OBJSTRNASTR (ID, TYP, IND, COLOR, WIDTH) values (500009, 36, 0, ?, 1)"), {0x0000FF});
    TDepoCalcWnd& w = open();
    TFireObjNode* zone = w.FindNode(QStringLiteral("500009"));
    ASSERT_NE(zone, nullptr);
    TFireObjNode* building = w.FindNode(QStringLiteral("500004"));
    EXPECT_FALSE(ZoneLayerColor(w.Scheme, building->Obj).isValid()) << "other nodes keep the tree's colour";
    // Selecting the zone brings it onto the scheme, and the colour is looked up there. Without
    // this step the expectation below would have nothing to rest on.
    w.ObjTree->setCurrentItem(zone);
    EXPECT_EQ(ZoneLayerColor(w.Scheme, zone->Obj), QColor(255, 0, 0)) << "the current zone is on the scheme now";
}

TEST_F(DepoCalcWindow, TheSchemeDraggedByItsGripDocksIntoTheBandUnderTheCursor)
{
    TDepoCalcWnd& w = open();
    // The drag works in global coordinates, so the window has to be on screen before any point is
    // mapped.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* grip = w.Scheme->DocPanel->findChild<TDockGrip*>();
    ASSERT_NE(grip, nullptr);
    const TDockArea area = w.DockArea();
    // A tenth of the width from the right edge is well inside the right band, which is a fifth
    // wide. Half the height keeps the point clear of the top and bottom bands.
    const QPoint right(area.Width - area.Width / 10, area.Height / 2);
    const QRect outline = DragWidgetTo(grip, w.ClientPanel->mapToGlobal(right));
    // The outline shown during the drag is compared by size alone, with the strip computed from
    // the area measured before the drag.
    EXPECT_EQ(outline.size(), DockingOutline(area, TDockSide::Right).size()) << "the strip the right panel will take";
    EXPECT_EQ(w.Scheme->DocPanel->parentWidget(), w.DockPanels[int(TDockSide::Right)]);
    // Back into the middle: a page of the page control.
    grip = w.Scheme->DocPanel->findChild<TDockGrip*>();
    DragWidgetTo(grip, w.ClientPanel->mapToGlobal(QPoint(area.Width / 2, area.Height / 2)));
    EXPECT_GE(w.PageControl->indexOf(w.Scheme->DocPanel->parentWidget()), 0);
}

TEST_F(DepoCalcWindow, ClosingFreesTheSchemeAndTheParameterTable)
{
    TDepoCalcWnd& w = open();
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory.
    const QPointer<TMapForm> scheme = w.Scheme;
    const QPointer<TObjParTab> params = w.Params;
    w.close();
    // No event loop runs here, so objects released through deleteLater would stay alive unless
    // their deferred deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(scheme.isNull());
    EXPECT_TRUE(params.isNull());
    // The fixture still owns the window after close(), so its members can be read here. A window
    // that deleted itself on closing would break this check and the reset in TearDown.
    EXPECT_FALSE(w.CalcList->Active());
}

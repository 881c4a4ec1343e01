// The calculation by pipeline sections (codes 1117 and 1118), the average loss mass window and the
// emergency summary window over the test pipelines.
// With VESTRA_SCREENSHOTS set to a folder, the summary window and the calculation by sections are
// saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_summary_tests --gtest_filter='*Picture*:*Follows*'

#include "MessageBoxAnswers.h"
#include "PipesFixture.h"
#include "RecordingEngine.h"

#include "modules/pipes/ui/AverMass.h"
#include "modules/pipes/ui/CalcByPipes.h"
#include "modules/pipes/ui/DockedCalcWnd.h"
#include "modules/pipes/ui/GroundWaterWnd.h"
#include "modules/pipes/ui/PipesShow.h"
#include "modules/pipes/ui/SpillCalcList.h"
#include "modules/pipes/ui/Window10.h"
#include "modules/pipes/ui/Window24.h"
#include "modules/pipes/ui/Window28.h"
#include "modules/pipes/ui/Window29.h"
#include "modules/pipes/ui/Window31.h"
#include "modules/pipes/ui/Window35.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/chart/DBChart.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QFormLayout>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace pipes;

namespace {

// Fixture of the summary tests. The suite setup adds a second pipeline, P2 with section P2SEC1,
// beside the P1 rows the tests rely on. A test then writes its own accident with Record(), opens a
// window on that ID, drives its actions directly and reads the result back with SQL. The
// accidents' IDs differ from test to test (CS1, CV1, CM1 and so on), so rows left by one do not
// answer another's queries.
class SummaryWindows : public PipesFixture
{
protected:
    static void SetUpTestSuite()
    {
        PipesFixture::SetUpTestSuite();
        RegisterWindow31Entry();
        RegisterWindow35Entry();
        RegisterWindow42Entry();
        RegisterAverMassEntry();
        // The registrations above run at every suite setup, the inserts once per process: a
        // repeated run would otherwise insert the key P2 a second time.
        static bool made = false;
        if (made)
            return;
        made = true;
        Exec({"insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG, KLSV_CODE, FWM) values "
              "('P2', '1', 0, 2, 'Нефтепровод 2', '0000001', '0', '901', 'Нефть')",
              "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG) values ('P2SEC1', 'P2', 1, 1, 'участок П2', '0000001', '0')"});
        // The three method rows are added when the database does not already hold them. Tests that
        // need a method's title therefore read it back from the table instead of comparing with
        // the texts written here.
        if (SqlValue(QStringLiteral("select count(*) from HELDRA_METODICS where ID in (61, 62, 63)")) != QLatin1String("3"))
            Exec({"insert into HELDRA_METODICS (ID, NAME, NMD, LIB, TASK) values (61, 'Вид аварии', 'Приказ 343', 'PIPES.DLL', 1001)",
                  "insert into HELDRA_METODICS (ID, NAME, NMD, LIB, TASK) values (62, 'Методика 1996', 'РД 1996', 'PIPES.DLL', 1003)",
                  "insert into HELDRA_METODICS (ID, NAME, NMD, LIB, TASK) values (63, 'Истечение нефти', 'РД 1996', 'PIPES.DLL', 1005)"});
    }
    // Variant 1 is what lets a section's visit create its B3002 card;
    // ASectionsFirstVisitMakesItsRows shows that variant 0 creates none. Tests that expect a card
    // depend on this line.
    void SetUp() override { Pipes.TaskVariant = 1; }
    void TearDown() override
    {
        // Several WhenModal callbacks capture a test's local variables by reference, so none may
        // stay registered once the test body has returned.
        ForgetModalWatches();
        Pipes.TaskVariant = 0;
    }
    // Adds accident number 4 of 6 May 2024 for object 0000001. The place goes into ADD_ID and may
    // be a section or a whole pipeline; a null pointer is bound as SQL NULL, an accident tied to
    // neither.
    static void Record(const char* id, const char* place)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, COUNT_NMB, ADD_ID, PLACE) values (?, '0000001', '2024-05-06', 4, ?, 'место')"),
                    {QString::fromLatin1(id), place ? QVariant(QString::fromLatin1(place)) : QVariant()});
    }
    // Joins the IDs of the rows in the dataset's own order. The walk leaves the cursor at the end,
    // so anything that depends on the current row must be checked before calling this.
    static QString Ids(TkvIBDataSet* data)
    {
        QStringList ids;
        for (data->First(); !data->Eof(); data->Next())
            ids << data->FieldByName(QStringLiteral("ID"))->AsString();
        return ids.join(QLatin1Char(','));
    }
    static int Count(const QString& sql, const QVariantList& params = {}) { return SqlValue(sql, params).toInt(); }
};

TEST_F(SummaryWindows, SectionsOfTheCalculationsPlace)
{
    // The place decides both the list and the current section. P1SEC2 gives its pipeline P1 with
    // P1SEC2 current; P1 itself gives its first section; no place gives every pipeline, from the
    // first section on. "P1,P2" holds while those two are the pipelines in the table: P3 is
    // inserted by the next test.
    struct
    {
        const char* Record;
        const char* Place;
        const char* Pipelines;
        const char* Section;
    } cases[] = {
        {"CS1", "P1SEC2", "P1", "P1SEC2"},
        {"CS2", "P1SEC1", "P1", "P1SEC1"},   // a section cut into segments still shows its pipeline
        {"CS3", "P1", "P1", "P1SEC1"},
        {"CS4", nullptr, "P1,P2", "P1SEC1"},
    };
    for (const auto& c : cases) {
        Record(c.Record, c.Place);
        TCalcByPipesWnd window(1117, QString::fromLatin1(c.Record));
        window.PrepareWnd();
        window.UpdateData();
        // The section is checked before Ids() walks the pipelines, because moving the pipeline
        // cursor also changes which sections are listed.
        EXPECT_EQ(window.B3009P->FieldByName(QStringLiteral("ID"))->AsString(), QString::fromLatin1(c.Section)) << c.Record;
        EXPECT_EQ(Ids(window.B3009.get()), QString::fromLatin1(c.Pipelines)) << c.Record;
    }
    // Opening the window makes the accident's own parameter row, with the window's task code as
    // its PKIND. The totals are later written to this row.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HELDRA_INFO where IDM='CS1' and PKIND=1117")), 1);
}

TEST_F(SummaryWindows, ASectionsFirstVisitMakesItsRows)
{
    // A pipeline that no other test opens, so its section surely has no accident record, parameter
    // row or card before the first visit.
    Exec({"insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG, KLSV_CODE, FWM) values "
          "('P3', '1', 0, 3, 'Нефтепровод 3', '0000001', '0', '901', 'Нефть')",
          "insert into B3009 (ID, IDM, KR, NMB, FDIRECT, KODP, REG) values ('P3SEC1', 'P3', 1, 1, 'участок П3', '0000001', '0')"});
    Record("CV1", "P3SEC1");
    const auto rows = [] {
        // Four facts in one string: the number of records, their kind, place and substance code.
        // 1063 is the kind given to a section's record, "участок П3" is the section's FDIRECT, and
        // 901 is the KLSV_CODE of the pipeline P3, since the section row has none.
        return SqlValue(QStringLiteral("select count(*) || '/' || min(KIND) || '/' || min(PLACE) || '/' || min(KOD) from HELDRA_FAILURE where IDM='P3SEC1'"));
    };
    const auto info = [] {
        return Count(QStringLiteral("select count(*) from HELDRA_INFO where IDM in (select ID from HELDRA_FAILURE where IDM='P3SEC1')"));
    };
    // The first pass creates the rows and the second must find them again. The counts stay at 1
    // both times; 2 would mean that a visit adds instead of looking up.
    for (int visit = 0; visit < 2; ++visit) {
        TCalcByPipesWnd window(1118, QStringLiteral("CV1"));
        window.PrepareWnd();
        window.UpdateData();
        EXPECT_EQ(rows(), QStringLiteral("1/1063/участок П3/901"));
        EXPECT_EQ(info(), 1);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from B3002 where ID_FOISPIPE in (select ID from HELDRA_FAILURE where IDM='P3SEC1')")), 1);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Сводные данные по ЧС по участкам трубопровода"));
    }
    // another variant makes no card, and the section's change stops there
    Pipes.TaskVariant = 0;
    // The card made by the visits above is removed while the section's record stays, so a count of
    // 0 after the next visit proves that variant 0 did not make a new one.
    Exec({"delete from B3002 where ID_FOISPIPE in (select ID from HELDRA_FAILURE where IDM='P3SEC1')"});
    TCalcByPipesWnd window(1118, QStringLiteral("CV1"));
    window.PrepareWnd();
    window.UpdateData();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from B3002 where ID_FOISPIPE in (select ID from HELDRA_FAILURE where IDM='P3SEC1')")), 0);
}

TEST_F(SummaryWindows, MarksAndTheTotals)
{
    // The marks are pipeline and section IDs, read here without any link to an accident. Marks
    // left by another test would show up in this window too, hence the clearing at both ends of
    // the test.
    Exec({"delete from B3002POINTS"});
    Record("CM1", nullptr);
    TCalcByPipesWnd window(1117, QStringLiteral("CM1"));
    window.PrepareWnd();
    window.UpdateData();
    EXPECT_EQ(HelpOpened(window.HelpAct), QStringList{QStringLiteral("ShowHelp(\"met1996.chm\",\"\")")});
    // The inner query sorts first so that the joined list has a fixed order. With no marks the
    // list is null, which reads as an empty string.
    const auto marks = [] { return SqlValue(QStringLiteral("select list(ID3002, ',') from (select ID3002 from B3002POINTS order by ID3002)")); };
    const auto totals = [] { return SqlValue(QStringLiteral("select cast(TVO as integer) || '/' || cast(TMO as integer) from HELDRA_INFO where IDM='CM1' and PKIND=1117")); };

    // the pipeline and its sections together
    window.ActiveGrid = window.KVGrid;
    // ActiveGrid decides what the action marks: with KVGrid the current pipeline and its sections,
    // with DBGrid the current section alone. A second press on a marked row takes the marks off
    // again, and the action's caption tells which of the two comes next.
    window.CheckActExecute();
    EXPECT_EQ(marks(), QStringLiteral("P1,P1SEC1,P1SEC2"));
    EXPECT_EQ(window.CheckAct->text(), QStringLiteral("Снять отм."));
    window.CheckActExecute();
    EXPECT_EQ(marks(), QString());

    window.CalcActExecute();
    // With nothing marked the sums are written as zeros, not left null: a null TVO or TMO would
    // make the whole string empty.
    EXPECT_EQ(totals(), QStringLiteral("0/0"));

    // a marked section of an unmarked pipeline does not count
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set TVO=5, TMO=4 where PKIND=1005 and IDT in ('P1SEC1', 'P1SEC2')"));
    DM->MainTR.CommitRetaining();
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {});
    window.ActiveGrid = window.DBGrid;
    window.CheckActExecute();
    EXPECT_EQ(marks(), QStringLiteral("P1SEC1"));
    // a marked section docks its outflow window when it becomes current
    EXPECT_EQ(DockedWnd(window.DockPanel), nullptr);
    // The cursor already stands on P1SEC1 while the dock is empty, because marking alone docks
    // nothing. It has to leave the section and come back for the section to become current again.
    window.B3009P->Locate(QStringLiteral("ID"), QStringLiteral("P1SEC2"), {});
    window.B3009P->Locate(QStringLiteral("ID"), QStringLiteral("P1SEC1"), {});
    EXPECT_EQ(DockedCode(window.DockPanel), DockedOutflow);
    window.CalcActExecute();
    // P1SEC1 is marked and carries 5 and 4, yet the sums stay at zero because the mark of its
    // pipeline P1 is missing.
    EXPECT_EQ(totals(), QStringLiteral("0/0"));

    // the pipeline marked: both sections count
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {});
    window.ActiveGrid = window.KVGrid;
    // P1 itself is still unmarked here, so this press adds marks for the pipeline and both
    // sections instead of removing the one already on P1SEC1.
    window.CheckActExecute();
    window.CalcActExecute();
    // Two sections with a volume of 5 and a mass of 4 each: 5 + 5 = 10 and 4 + 4 = 8.
    EXPECT_EQ(totals(), QStringLiteral("10/8"));

    // saving stamps the calculation record
    window.SaveAll();
    EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID='CM1'")), QStringLiteral("1117"));
    Exec({"delete from B3002POINTS"});
}

// Another pipeline chosen: the docked outflow window shows that pipeline's current section.
TEST_F(SummaryWindows, TheDockedWindowFollowsThePipelineChosen)
{
    Exec({"delete from B3002POINTS"});
    Record("CP1", nullptr);
    TCalcByPipesWnd window(1117, QStringLiteral("CP1"));
    window.PrepareWnd();
    window.UpdateData();
    window.ActiveGrid = window.KVGrid;
    // The docked window's row and the section it shows (its L, D, P).
    const auto dockedSection = [&window] {
        auto* docked = dynamic_cast<TPipeCalcWnd*>(DockedWnd(window.DockPanel));
        return docked ? SqlValue(QStringLiteral("select IDT from HELDRA_INFO where ID=?"), {docked->ParamRowId}) + QLatin1Char('/') +
                            docked->kvIBDataSet3009->FieldByName(QStringLiteral("ID"))->AsString()
                      : QStringLiteral("<none>");
    };
    // KVGrid is active, so each press marks a pipeline together with its sections. The loop ends
    // on P2, which makes the return to P1 below a real change of pipeline.
    for (const char* pipeline : {"P1", "P2"}) {
        ASSERT_TRUE(window.B3009->Locate(QStringLiteral("ID"), QLatin1String(pipeline), {}));
        window.CheckActExecute();
    }
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {});
    EXPECT_EQ(dockedSection(), QStringLiteral("P1SEC1/P1SEC1"));
    // "Расчет" sums over every marked section and leaves the pipeline chosen current, with its section shown.
    window.CalcAct->trigger();
    EXPECT_EQ(window.B3009->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("P1"));
    EXPECT_EQ(dockedSection(), QStringLiteral("P1SEC1/P1SEC1"));
    window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P2"), {});
    EXPECT_EQ(dockedSection(), QStringLiteral("P2SEC1/P2SEC1"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.resize(1400, 860);
        window.show();
        // Pending layout and paint events are handled first, otherwise the grab could catch a
        // window that is not yet laid out.
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-sections.png")));
    }
    Exec({"delete from B3002POINTS"});
}

// The summary by sections: the damage window docked on the section's record follows another
// section as it becomes current, in what it shows and in what it prints.
TEST_F(SummaryWindows, TheDockedDamageWindowFollowsTheSection)
{
    Exec({"delete from B3002POINTS"});
    Record("CD1", nullptr);
    TCalcByPipesWnd window(1118, QStringLiteral("CD1"));
    window.PrepareWnd();
    window.UpdateData();
    ASSERT_TRUE(window.B3009->Locate(QStringLiteral("ID"), QStringLiteral("P1"), {}));
    window.ActiveGrid = window.KVGrid;
    window.CheckActExecute();   // the pipeline and both its sections
    // each section's own record, with a damage row of its own
    const std::pair<const char*, const char*> sections[] = {{"P1SEC1", "2"}, {"P1SEC2", "3"}};
    for (const auto& [section, mass] : sections) {
        // Moving to a section also moves HELDRA_FAILURE to that section's own record. That ID is
        // the key of the B3001 row, so each section gets a row of its own, with masses 2 and 3 to
        // tell them apart.
        ASSERT_TRUE(window.B3009P->Locate(QStringLiteral("ID"), QLatin1String(section), {}));
        DM->ExecSql(QStringLiteral("insert into B3001 (ID, FMASSWP, FTMASS, FEVLANDMASST) values (?, ?, 0, 0)"),
                    {window.HELDRA_FAILURE->FieldByName(QStringLiteral("ID"))->AsString(), QString::fromLatin1(mass)});
    }
    DM->MainTR.CommitRetaining();
    window.BtnActs[4]->trigger();   // "Удельн. экол. ущерб"
    // The button was pressed once, with P1SEC2 current. This loop only moves the cursor, so the
    // docked window has to follow by itself.
    for (const auto& [section, mass] : sections) {
        ASSERT_TRUE(window.B3009P->Locate(QStringLiteral("ID"), QLatin1String(section), {}));
        auto* docked = qobject_cast<TWindow24*>(DockedWnd(window.DockPanel));
        ASSERT_NE(docked, nullptr) << section;
        EXPECT_EQ(docked->RecordId, window.HELDRA_FAILURE->FieldByName(QStringLiteral("ID"))->AsString()) << section;
        EXPECT_EQ(docked->kvIBDataSet3001->FieldByName(QStringLiteral("FMASSWP"))->AsString(), QLatin1String(mass)) << section;
        // A new recorder for each section takes the place of the real print output, and the
        // printed variables are then read from its static map.
        const TRecordingEngine engine;
        docked->PrintAct->trigger();
        // For P1SEC1 the printed line must begin with "Пу=2*". The asterisk closes the number, so
        // 20 or 2.5 would not pass for 2.
        EXPECT_TRUE(TRecordingEngine::Variables[QStringLiteral("Стр12")].startsWith(QStringLiteral("Пу=") + QLatin1String(mass) +
                                                                                    QLatin1Char('*')))
            << qPrintable(TRecordingEngine::Variables[QStringLiteral("Стр12")]);
    }
    // the land payment docks on each section's card and prints nothing here
    window.BtnActs[3]->trigger();   // "Загрязнение хим. вещ."
    for (const auto& section : {"P1SEC1", "P1SEC2"}) {
        ASSERT_TRUE(window.B3009P->Locate(QStringLiteral("ID"), QLatin1String(section), {}));
        auto* land = qobject_cast<TWindow28*>(DockedWnd(window.DockPanel));
        ASSERT_NE(land, nullptr) << section;
        EXPECT_EQ(land->CardId, window.b3002->FieldByName(QStringLiteral("ID"))->AsString()) << section;
        EXPECT_EQ(land->b3002->FieldByName(QStringLiteral("ID_FOISPIPE"))->AsString(),
                  window.HELDRA_FAILURE->FieldByName(QStringLiteral("ID"))->AsString())
            << section;
        EXPECT_TRUE(land->InfoId.isEmpty()) << section;
    }
    // the recovery period on the section's record and parameter row, the damage assessment on its card
    for (const auto& section : {"P1SEC1", "P1SEC2"}) {
        ASSERT_TRUE(window.B3009P->Locate(QStringLiteral("ID"), QLatin1String(section), {}));
        // Both windows use the same dock and replace one another, so each button is pressed anew
        // for every section, after the cursor has moved.
        window.BtnActs[5]->trigger();   // "Период восст."
        auto* recovery = qobject_cast<TGroundWaterWnd*>(DockedWnd(window.DockPanel));
        ASSERT_NE(recovery, nullptr) << section;
        EXPECT_EQ(recovery->RecordId, window.HELDRA_FAILURE->FieldByName(QStringLiteral("ID"))->AsString()) << section;
        // The parameter row is compared with the main window's HELDRA_INFO, which must have moved
        // to the same section as HELDRA_FAILURE.
        EXPECT_EQ(recovery->ParamRowId, window.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()) << section;
        window.BtnActs[6]->trigger();   // "Ущерб ОПС"
        auto* damage = qobject_cast<TWindow10*>(DockedWnd(window.DockPanel));
        ASSERT_NE(damage, nullptr) << section;
        EXPECT_EQ(damage->kvIBDataB3002->FieldByName(QStringLiteral("ID"))->AsString(),
                  window.b3002->FieldByName(QStringLiteral("ID"))->AsString())
            << section;
    }
    Exec({"delete from B3002POINTS"});
}

// The status bar names the focused grid's selected column by its long name, and follows the column.
TEST_F(SummaryWindows, TheStatusBarNamesTheSelectedColumn)
{
    Record("ST1", "P1SEC1");
    TCalcByPipesWnd sections(1118, QStringLiteral("ST1"));
    sections.PrepareWnd();
    sections.UpdateData();
    TWindow29 summary(QStringLiteral("ST1"), 63);
    summary.OpenAccident();
    summary.SelectKey(301);
    struct TCase
    {
        QDialog* Window;
        TKVGrid* Grid;
        int Column;
        const char* Shown;
    };
    // The summary's grid comes twice, with columns 1 and 3, so the text has to change with the
    // column alone, without a change of window or focus.
    const TCase cases[] = {{&sections, sections.DBGrid, 1, "Наименование участка"},
                           {&summary, summary.CntGrid, 1, "Номер расчета"},
                           {&summary, summary.CntGrid, 3, "Объем разлива"}};
    QDialog* shown = nullptr;
    for (const TCase& c : cases) {
        if (c.Window != shown) {
            if (shown)
                shown->hide();
            shown = c.Window;
            shown->show();
            shown->activateWindow();
            // Keyboard focus goes to a widget only in the active window. Without this wait
            // setFocus() could have no effect yet, and the status bar would not know the grid.
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        }
        c.Grid->setFocus();
        c.Grid->SetSelectedIndex(c.Column);
        EXPECT_EQ(c.Window->findChild<QLabel*>(QStringLiteral("StatusHint"))->text(), QString::fromUtf8(c.Shown)) << c.Shown;
    }
}

TEST_F(SummaryWindows, CalculationListRows)
{
    // L1 also has HISP and D filled, with values unlike QE1 and QE2, so 12.5 and 10 can come from
    // QE1 and QE2 alone. L2 has quantities but no PKIND.
    Exec({"insert into HELDRA_INFO (ID, IDM, PKIND, NMB, QE1, QE2, HISP, D) values ('L1', 'LST', 1061, 1, 12.5, 10, 1, 2)",
          "insert into HELDRA_INFO (ID, IDM, PKIND, NMB, QE1, QE2) values ('L2', 'LST', null, 2, 1, 1)"});
    TkvIBDataSet list(&DM->MainDB, &DM->MainTR);
    AddSpillCalcFields(&list);
    list.SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where IDM='LST' order by NMB"));
    list.Open();
    EXPECT_EQ(list.FieldByName(QStringLiteral("TotallVol"))->AsFloat(), 12.5);
    EXPECT_EQ(list.FieldByName(QStringLiteral("TotallMass"))->AsFloat(), 10);
    // A calculation of kind 1061 takes its title from row 62 of HELDRA_METODICS, not from a row of
    // its own number. The expected text is built from the same row, whichever wording the database
    // holds.
    EXPECT_EQ(list.FieldByName(QStringLiteral("CNTName"))->AsString(),
              SqlValue(QStringLiteral("select NAME || ' (' || NMD || ')' from HELDRA_METODICS where ID=62")));
    list.Next();
    // Without a kind it is unknown which columns hold the result, so the volume stays null
    // although QE1 is 1, and the title stays empty.
    EXPECT_TRUE(list.FieldByName(QStringLiteral("TotallVol"))->IsNull());
    EXPECT_EQ(list.FieldByName(QStringLiteral("CNTName"))->AsString(), QString());

    QMenu menu;
    // Each menu item carries the ID of its HELDRA_METODICS row as data. The handler may be empty
    // because no item is clicked here.
    FillSpillMethodsMenu(&menu, [](int) {});
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions().at(1)->data().toInt(), 62);
}

TEST_F(SummaryWindows, AverageLossMass)
{
    // Four rows, one of which belongs in the window: R2 has a null section, R3 an empty one, and
    // R4 belongs to another element. Null and the empty string must both be filtered out.
    Exec({"insert into RISK_ELEM (ID, ID1, ID2, NAIM, KOL, UVER) values ('R1', 'E1', 'P1SEC1', 'участок 1', 1000, 0.01)",
          "insert into RISK_ELEM (ID, ID1, ID2, NAIM) values ('R2', 'E1', null, 'без участка')",
          "insert into RISK_ELEM (ID, ID1, ID2, NAIM) values ('R3', 'E1', '', 'пустой')",
          "insert into RISK_ELEM (ID, ID1, ID2, NAIM) values ('R4', 'E2', 'P1SEC2', 'другой')"});
    TAverMassWnd window(QStringLiteral("E1"));
    window.UpdateTable();
    EXPECT_EQ(Ids(window.RISK_ELEM.get()), QStringLiteral("R1"));

    // through ShowKl the answer stays empty, also after the card was opened
    WhenModal([](QWidget* w) {
        auto* mass = qobject_cast<TAverMassWnd*>(w);
        ASSERT_NE(mass, nullptr);
        // The watch for the card is set before the action that opens it: a modal window holds up
        // trigger() until it is closed, so nothing after that call could close it.
        WhenModal([](QWidget* card) { card->close(); });
        mass->GetPIAct->trigger();
        mass->close();
    });
    EXPECT_EQ(RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("9023"), 0, 1,
                        QStringLiteral("'0000001';'0';2024;"), QStringLiteral("E1")),
              QString());
    // The entry call opens the database by its path and runs a session of its own; DM is created
    // again for the statements of the tests that follow.
    CreateDM();
}

TEST_F(SummaryWindows, TheAccidentsCardAndCalculations)
{
    Record("AS1", "P1SEC2");
    // The card in one string: the number of cards, mode, date, object and section. Date and object
    // are those written by Record(), the section is the record's ADD_ID.
    const auto card = [] {
        return SqlValue(QStringLiteral("select count(*) || '/' || min(CMODE) || '/' || min(FDATE) || '/' || min(KODP) || '/' || min(FPIPEUNIQ) "
                                       "from B3002 where ID_FOISPIPE='AS1'"));
    };
    {
        TWindow29 window(QStringLiteral("AS1"), 63);
        window.OpenAccident();
        EXPECT_EQ(card(), QStringLiteral("1/2/2024-05-06/0000001/P1SEC2"));
        EXPECT_EQ(window.TopPipeline->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("P1"));
    }
    // The card is turned away from its accident's section behind the window's back. The next
    // opening has to set it back to P1SEC2 and must not add a second card.
    DM->ExecSql(QStringLiteral("update B3002 set FPIPEUNIQ='P1SEC1' where ID_FOISPIPE='AS1'"));
    DM->MainTR.CommitRetaining();
    TWindow29 window(QStringLiteral("AS1"), 63);
    window.OpenAccident();
    EXPECT_EQ(card(), QStringLiteral("1/2/2024-05-06/0000001/P1SEC2"));
    EXPECT_EQ(HelpOpened(window.HelpAct), QStringList{QStringLiteral("ShowHelp(\"failure_nmd.chm\",\"\")")});

    // a new calculation of the menu's row 62: method 61 on a new row numbered after the others
    window.SelectKey(301);
    EXPECT_TRUE(window.CheckAct->isVisible());
    QString opened;
    WhenModal([&opened](QWidget* w) {
        opened = w->objectName();
        w->close();
    });
    window.MethodItemClick(62);
    EXPECT_EQ(opened, QStringLiteral("Window31"));
    // The row with PKIND 63 is the window's own parameter row. It is left out of the list, and it
    // is not counted in the numbering either: the first calculation gets number 1.
    EXPECT_EQ(SqlValue(QStringLiteral("select list(PKIND || ':' || NMB) from HELDRA_INFO where IDM='AS1' and PKIND<>63")), QStringLiteral("61:1"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, NMB, HISP, D, P) values ('AS1C2', 'AS1', 60, 2, 30, 25, 0.84)"));
    DM->MainTR.CommitRetaining();
    // The row was inserted with plain SQL, past the window's dataset, so the list has to be read
    // again before Locate can find it.
    window.MultiCnt->ReQuery();

    // "Просмотр" opens method 60 again on its row
    window.MultiCnt->Locate(QStringLiteral("ID"), QStringLiteral("AS1C2"), {});
    WhenModal([&opened](QWidget* w) {
        // The window name and its row together show that the stored calculation is opened again,
        // not a new one made by the same method.
        opened = w->objectName() + QLatin1Char('/') + static_cast<TPipeCalcWnd*>(w)->ParamRowId;
        w->close();
    });
    window.ShowReporsActExecute();
    EXPECT_EQ(opened, QStringLiteral("Window35/AS1C2"));

    // "Отметить": exactly that one; "Заполнить" copies it into the card
    window.MultiCnt->Locate(QStringLiteral("ID"), QStringLiteral("AS1C2"), {});
    // Pressed twice on purpose: here the second press keeps the mark, unlike the calculation by
    // sections, where it takes the marks off.
    window.CheckActExecute();
    window.CheckActExecute();
    EXPECT_EQ(SqlValue(QStringLiteral("select list(ID) from HELDRA_INFO where IDM='AS1' and CHECKED_ITEM=1")), QStringLiteral("AS1C2"));
    window.FillActExecute();
    // HISP 30 goes to FAFC, D 25 to FAFW and P 0.84 to FP. Multiplying by 100 before the cast
    // keeps the fraction visible as 84, where a bare cast to integer would lose it.
    EXPECT_EQ(SqlValue(QStringLiteral("select cast(FAFC as integer) || '/' || cast(FAFW as integer) || '/' || cast(FP * 100 as integer) from B3002 where ID_FOISPIPE='AS1'")),
              QStringLiteral("30/25/84"));

    // closing stamps the record
    window.close();
    // The kind written is the method code 63 that the window was opened with; compare 1063 when
    // the host opens it by task.
    EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID='AS1'")), QStringLiteral("63"));
}

TEST_F(SummaryWindows, FillWithoutAMarkAndPhotos)
{
    Record("AS2", "P1SEC2");
    TWindow29 window(QStringLiteral("AS2"), 63);
    window.OpenAccident();
    {
        // Collects the texts of the message boxes while it lives, so a box cannot stop the test.
        // The braces end it before the next part.
        TBoxAnswers boxes;
        window.FillActExecute();
        EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("В разделе \"Расчет объема разлива\" нет отмеченных расчетов")});
    }
    const QTemporaryDir folder;
    // Photographs are copied below this folder. ImageFolder is emptied as well, so that
    // ProgramPath decides the destination and the copies go away with the temporary folder.
    ProgramPath = folder.path() + QLatin1Char('/');
    Pipes.ImageFolder.clear();
    const QString large = folder.filePath(QStringLiteral("large.jpg")), small = folder.filePath(QStringLiteral("small.jpg"));
    // The limit is 3,000,000 bytes, not 3 × 1,048,576: exactly 3,000,000 is still accepted and one
    // byte more is refused. The content is plain letters, so size and copying are tested, not
    // decoding.
    for (const auto& [name, size] : {std::pair{large, 3000001}, std::pair{small, 3000000}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    {
        TBoxAnswers boxes;
        window.LoadPhoto(large);
        EXPECT_EQ(boxes.Texts, QStringList{QStringLiteral("Размер загружаемого файла не может превышать 3 МБ")});
    }
    window.LoadPhoto(small);
    // a low window switches between the fields and the photographs
    window.resize(1100, 700);
    window.ArrangeGeneralPage();
    window.ShowGeneralPart(true);
    // The window has not been shown, so isVisible() would be false for both panels. isHidden()
    // tells which of them was hidden explicitly.
    EXPECT_TRUE(window.InfoPanel->isHidden());
    EXPECT_FALSE(window.PhotoPanel->isHidden());
    // The refused file must have left no trace: the accepted one is number 1. The stored name is
    // the full path of the copy, not of the file chosen.
    const QString photo = SqlValue(QStringLiteral("select NAME || '|' || FNAME from B3002PHOTO where ID3002='AS2'"));
    EXPECT_TRUE(photo.startsWith(QStringLiteral("фотография № 1|") + folder.path() + QStringLiteral("/Failure/"))) << qPrintable(photo);
    EXPECT_TRUE(QFile::exists(photo.section(QLatin1Char('|'), 1)));
    // ProgramPath outlives the test, while the folder it names is deleted at the end of this
    // block.
    ProgramPath.clear();
}

TEST_F(SummaryWindows, DamageWindowsDockAboveAThousandPixels)
{
    Record("AS3", "P1SEC2");
    TWindow29 window(QStringLiteral("AS3"), 63);
    window.OpenAccident();
    window.resize(1000, 700);
    window.show();
    QApplication::processEvents();
    window.SelectKey(505);
    // At a width of exactly 1000 the choice docks nothing; one pixel more, below, is enough.
    EXPECT_EQ(DockedWnd(window.DockPanel), nullptr);
    window.resize(1001, 700);
    QApplication::processEvents();
    window.SelectKey(101);
    // the node is clicked as a user would
    window.ExpandActExecute();
    QTreeWidgetItem* node = nullptr;
    // The node is found by its caption. The tree has been expanded before, because an item under a
    // collapsed parent has no rectangle to click on.
    for (QTreeWidgetItemIterator it(window.TreeView); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Расчет удельного экологического ущерба"))
            node = *it;
    ASSERT_NE(node, nullptr);
    const QRect place = window.TreeView->visualItemRect(node);
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the tree itself, whose origin may differ by the header and frame.
    QTest::mouseClick(window.TreeView->viewport(), Qt::LeftButton, {}, place.center());
    auto* docked = qobject_cast<TWindow24*>(DockedWnd(window.DockPanel));
    ASSERT_NE(docked, nullptr);
    EXPECT_TRUE(docked->Docked);
    EXPECT_EQ(docked->ParamRowId, window.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString());
    EXPECT_EQ(window.CurrentPage(), 10);
    // a resize empties the dock
    window.resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(DockedWnd(window.DockPanel), nullptr);
    window.SelectKey(504);
    EXPECT_EQ(DockedCode(window.DockPanel), DockedLandPayment);
    window.SelectKey(506);
    EXPECT_EQ(DockedCode(window.DockPanel), DockedDamage);
    // docked, the damage window shows the accident's date without letting it be typed
    EXPECT_TRUE(DockedWnd(window.DockPanel)->findChild<QLineEdit*>(QStringLiteral("DateEdit"))->isReadOnly());
    window.SelectKey(507);
    EXPECT_EQ(DockedCode(window.DockPanel), DockedRecovery);
}

// The section page stands its captions over the fields when the page is narrower than 681 pixels.
TEST_F(SummaryWindows, TheSectionPageIsCompactWhenNarrow)
{
    Record("AS6", "P1SEC1");
    TWindow29 window(QStringLiteral("AS6"), 63);
    window.OpenAccident();
    const auto* form = qobject_cast<QFormLayout*>(window.findChild<QWidget*>(QStringLiteral("SectionFields"))->layout());
    ASSERT_NE(form, nullptr);
    // 800 - 185 for the tree leaves 615; 1100 - 350 leaves 750
    for (const auto& [width, policy] : {std::pair{800, QFormLayout::WrapAllRows}, std::pair{1100, QFormLayout::DontWrapRows}}) {
        window.resize(width, 700);
        window.show();
        QApplication::processEvents();
        // The policy changes when the resize event is handled, so it is checked after
        // processEvents(). With the limit at 681, a page of 615 wraps its captions and one of 750
        // does not.
        EXPECT_EQ(form->rowWrapPolicy(), policy) << width;
    }
}

TEST_F(SummaryWindows, ARecordMissingFromTheRegister)
{
    // The accident exists in USH_OBJ alone. Opening the window has to create its HELDRA_FAILURE
    // row, with NRASCH as the number and DRASCH as the date.
    DM->ExecSql(QStringLiteral("insert into USH_OBJ (ID, DRASCH, KODP, NRASCH, NAIM) values ('U29', '2024-03-01', '0000001', '8', 'Объект')"));
    TWindow29 window(QStringLiteral("U29"), 63);
    window.OpenAccident();
    EXPECT_EQ(SqlValue(QStringLiteral("select COUNT_NMB || '/' || FDATE from HELDRA_FAILURE where ID='U29'")), QStringLiteral("8/2024-03-01"));
}

TEST_F(SummaryWindows, ShowOpensTheWindowsOfItsTasks)
{
    Record("AS5", "P1SEC2");
    const auto show = [](const char* task) {
        const int answer = RunShow(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("0000001"), QString(), QString(),
                                   QString::fromLatin1(task));
        // As after RunShowKl, the data module is created again here, because the caller goes on to
        // query the database.
        CreateDM();
        return answer;
    };
    RegisterWindow29Entry();
    RegisterCalcByPipesEntry();
    QString seen;
    WhenModal([&seen](QWidget* w) {
        auto* summary = qobject_cast<TWindow29*>(w);
        // If another window opens, its object name is kept instead of the code, so a failed
        // comparison says what appeared.
        seen = summary ? QString::number(summary->MethodCode) : w->objectName();
        w->close();
    });
    EXPECT_EQ(show("1007;1;0;AS5;1"), 1);
    EXPECT_EQ(seen, QStringLiteral("1063"));
    EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID='AS5'")), QStringLiteral("1063"));
    // Task 1026 opens the calculation 1117 and task 1027 the summary 1118. The fourth part of the
    // task string names the accident, whose ADD_ID makes P1SEC2 the current section.
    for (const auto& [task, code] : {std::pair{"1026;1;0;AS5", 1117}, std::pair{"1027;1;0;AS5", 1118}}) {
        WhenModal([&seen](QWidget* w) {
            auto* sections = qobject_cast<TCalcByPipesWnd*>(w);
            seen = sections ? QString::number(sections->TaskCode) + QLatin1Char('/') + sections->B3009P->FieldByName(QStringLiteral("ID"))->AsString()
                            : w->objectName();
            // Whatever window appears has to be closed in this callback, or RunShow() would never
            // return and the test would hang.
            if (sections)
                sections->CloseAct->trigger();
            else
                w->close();
        });
        EXPECT_EQ(show(task), 1);
        EXPECT_EQ(seen, QString::number(code) + QStringLiteral("/P1SEC2"));
    }
}

TEST_F(SummaryWindows, TheCardsPagesFollowItsValues)
{
    Record("AS4", "P1SEC2");
    TWindow29 window(QStringLiteral("AS4"), 63);
    window.OpenAccident();
    // Written straight to the database, so the card is read again and ShowCardRules() called by
    // hand before the page can reflect the values.
    DM->ExecSql(QStringLiteral("update B3002 set ICONDITION=5, FLBMETHOD='3', FFLCONTC=12, FFLRESC=3, FFLCONTW=10 where ID_FOISPIPE='AS4'"));
    DM->MainTR.CommitRetaining();
    window.b3002->ReQuery();
    window.ShowCardRules();
    EXPECT_EQ(window.IConditionBox->currentText(), QStringLiteral("частично повреждена"));
    EXPECT_FALSE(window.ExpanEdit->isHidden());

    // the units box rebinds the quantities to the tonnes
    window.SetUnits(1);
    // The same edit now shows and stores another column, the tonnes in FFLCONTW instead of the
    // cubic metres; the label beside it changes with it.
    EXPECT_EQ(window.QuantityEdits.front()->DataField(), QStringLiteral("FFLCONTW"));
    EXPECT_EQ(window.UnitLabels.front()->text(), QStringLiteral("т"));

    // the chart of the spilt cubic metres: ground and water
    window.SelectKey(300);
    ASSERT_EQ(window.Chart->SeriesCount(), 1);
    EXPECT_EQ(window.Chart->Series(0)->Kind(), TSeriesKind::skPie);
    window.ChartKind->setCurrentIndex(2);
    // The first kind draws ground and water as slices of one pie. The kind at index 2 needs a
    // series for each, so the count goes from 1 to 2.
    EXPECT_EQ(window.Chart->SeriesCount(), 2);
    EXPECT_TRUE(window.ChartData->isHidden());
}

TEST_F(SummaryWindows, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    Record("AS9", "P1SEC1");
    // One marked calculation by method 60 and one by method 61 below, so that the picture shows a
    // filled list with both kinds of row.
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, NMB, ZV_NAME, HISP, D, CHECKED_ITEM) values ('AS9C1', 'AS9', 60, 1, 'Нефть', 30, 25, 1)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, NMB, ZV_NAME, QE1, QE2) values ('AS9C2', 'AS9', 61, 2, 'Нефть', 28.5, 24)"));
    DM->MainTR.CommitRetaining();
    TWindow29 window(QStringLiteral("AS9"), 63);
    window.OpenAccident();
    window.ExpandActExecute();
    window.resize(1200, 640);
    window.show();
    window.SelectKey(301);
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-summary.png")));
}

// The calculation by sections as the host opens it on the demo database: the oil pipeline marked,
// the outflow of its first section through a round hole computed up to τ2, the totals summed; the
// picture shows the V1 page. VESTRA_SCREENSHOTS=<folder> names where pipes-sections-calculation.png goes.
TEST(SectionsDemo, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    // This test stands outside the fixture and works on a private copy of the demo database, so
    // the marks, hole and parameters written below do not reach the original.
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    RegisterCalcByPipesEntry();
    // Stays false if another window appears or the picture cannot be written. The result is
    // checked after RunShow() has returned.
    bool saved = false;
    WhenModal([&](QWidget* w) {
        auto* sections = qobject_cast<TCalcByPipesWnd*>(w);
        if (!sections) {
            w->close();
            return;
        }
        // A maximised window would keep the size of the screen; the normal state lets the fixed
        // picture size take effect.
        sections->setWindowState(Qt::WindowNoState);
        sections->resize(1400, 900);
        sections->ActiveGrid = sections->KVGrid;
        sections->CheckActExecute();
        if (sections->CheckAct->text() == QStringLiteral("Отметить"))   // it held marks: the first press took them off
            sections->CheckActExecute();
        // To the second section and back: the outflow window docks when a marked section becomes
        // current, not when it is marked.
        sections->B3009P->Locate(QStringLiteral("ID"), QStringLiteral("3009012"), {});
        sections->B3009P->Locate(QStringLiteral("ID"), QStringLiteral("3009011"), {});
        if (auto* outflow = dynamic_cast<TWindow42*>(DockedWnd(sections->DockPanel))) {
            DM->ExecSql(QStringLiteral("insert into B3002HOLE (ID, ID3002, KIND, A) values ('DEMOH1', ?, 0, 0.1)"),
                        {outflow->FieldText(outflow->HELDRA_INFO, QStringLiteral("ID"))});
            // The hole was inserted with plain SQL, so the docked window has to read its list of
            // holes again before the area is calculated.
            outflow->kvIBDataSet3002HOLE->ReQuery();
            TkvIBDataSet* accident = outflow->kvIBDataSet3002.get();
            accident->Edit();
            // Today's date, to agree with the current year given to RunShow() below. The three
            // moments then lie on one day in rising order: 8:30, 10:00 and 11:30.
            const QString day = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
            for (const auto& [column, text] : {std::pair{"FDETDATE", day}, {"FDETH", QStringLiteral("8")}, {"FDETM", QStringLiteral("30")},
                                               {"FSTOP", day}, {"FSTOPH", QStringLiteral("10")}, {"FSTOPM", QStringLiteral("0")},
                                               {"FCLOSE", day}, {"FCLOSEH", QStringLiteral("11")}, {"FCLOSEM", QStringLiteral("30")}})
                accident->FieldByName(QString::fromLatin1(column))->SetAsString(text);
            accident->Post();
            const std::pair<const char*, double> values[] = {{"Q0", 400}, {"K1", 4.0},  {"K2", 0.5},    {"ZM", 98},  {"K3", 640},
                                                             {"K4", 10.3}, {"K5", 0.0001}, {"P", 0.85}, {"K7", 0.5}};
            for (const auto& [column, value] : values)
                outflow->SetParam(QString::fromLatin1(column), value);
            // The parameters are posted before the calculations start, and these run in order: the
            // area of the hole, then the times, then the stage up to τ2.
            outflow->PostParams();
            outflow->CalcSquare();
            outflow->CalcTime();
            outflow->CalcTimeT2();
        }
        sections->CalcAct->trigger();
        // The docked window is looked up again after the sums instead of keeping the earlier
        // pointer, since the calculation goes over the marked sections and the dock may hold a new
        // window.
        if (auto* outflow = dynamic_cast<TWindow42*>(DockedWnd(sections->DockPanel)))
            outflow->PageControl->setCurrentIndex(1);
        QApplication::processEvents();
        saved = sections->grab().save(shots + QStringLiteral("/pipes-sections-calculation.png"));
        sections->CloseAct->trigger();
    });
    // Blocks until the callback closes the window. The accident part of the task string is empty,
    // so the window opens without a given accident.
    RunShow(QStringLiteral("SYSDBA"), QString(), demo, QStringLiteral("0000001"), QString::number(QDate::currentDate().year()),
            QStringLiteral("50"), QStringLiteral("1026;1;0;"));
    EXPECT_TRUE(saved);
}

}   // namespace


// The staffing calculation window offscreen: opening recomputes every calculation, the buttons
// without a calculation, the automatic built area, the agent pages, the new territory type and the
// print of the demo calculation.

#include "modules/brigades/ui/BrigadeShow.h"
#include "modules/brigades/ui/FDepoCalc.h"
#include "modules/brigades/ui/StaffingFormulaPages.h"
#include "modules/brigades/ui/StaffingFormulaPanel.h"
#include "modules/brigades/ui/StaffingRowsGrid.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ExprMake.h"
#include "shared/formula/ui/MLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TestDatabases.h"
#include "platform/db/SqlScript.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace brigadeplan;

namespace {

// The tests drive the real window against a temporary Firebird database: they put rows in by SQL
// or by the window's own buttons, act on its controls, and compare what the controls show with
// what the tables hold. The fixture's tests share one database, emptied before each test, and the
// mdm connection that the window also uses; the demo test opens its own copy. Rows must be
// inserted before the window opens, or be picked up later by a control that recalculates or
// reopens a list. Signals that Qt sends on user input alone are emitted by hand, and modal boxes
// are answered by handlers set up before the click that opens them.
const QString StaffKodp = QStringLiteral("7000001");

// Answers the next input box with the text, or cancels it when the text is null.
void AnswerInput(const QString& text, QStringList& asked, const std::function<void()>& then)
{
    // The handler keeps a reference to asked and runs later, when the box is up, so the caller's
    // list must outlive the whole chain of boxes.
    WhenModal([text, &asked, then](QWidget* window) {
        auto* dialog = qobject_cast<QInputDialog*>(window);
        if (!dialog)
            return;
        // Both the label and the text offered are recorded, before anything is typed, so a test
        // can check the default of a repeated question.
        asked << dialog->labelText() + QLatin1Char('|') + dialog->textValue();
        // The next answer is set up while this box is still open: closing it lets the window's
        // code go on, perhaps straight into another modal box.
        if (then)
            then();
        // Null and empty differ here: QString() cancels the box, while an empty literal would be
        // accepted as an empty answer.
        if (text.isNull()) {
            dialog->reject();
        } else {
            dialog->setTextValue(text);
            dialog->accept();
        }
    });
}

}   // namespace

// Runs the staffing window over a database built once for the suite. SetUp empties the calculation
// tables and opens the module data, a test fills what it needs and calls open(), and TearDown
// destroys the window before it closes the data.
class FDepoCalcWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        TSqlScript(db->Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/225-brigades-staffing.sql")));
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        // The database path and user are globals read on connecting, so they are set before the
        // module data is opened.
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        InstallModuleHooks();
        mdm::OpenModuleData();
        for (const char* table : {"FDEPO_LIST", "FDEPO_BUILD", "FDEPO_FLOOR", "FDEPO_ROOM", "FDEPO_OV", "FDEPO_ROOM_TYPE"})
            mdm::DM->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        // Reference rows with KODP '0' stay, as the tests count them and take type names from
        // them; rows added for one object would change those counts in later tests.
        mdm::DM->ExecSQL(QStringLiteral("delete from KL_OBJ_PAR where KODP <> '0'"));
    }
    void TearDown() override
    {
        // The window works through mdm::DM, so it has to go while the connection is still open.
        window.reset();
        // Opening is counted, so closing repeats until the count is zero and the next SetUp starts
        // from a fresh connection.
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }
    TFDepoCalcWnd& open()
    {
        // The context comes first because SchemaSync works for the object set there; the
        // calculations of StaffKodp are then the ones shown. Rows a test wants recomputed on
        // opening must already be in the tables.
        window = std::make_unique<TFDepoCalcWnd>();
        window->SetWorkContext(StaffKodp, QStringLiteral("50"), 2026);
        window->SchemaSync();
        window->show();
        return *window;
    }
    static QString value(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetSQL(sql, params); }

    static inline TempDatabase* db = nullptr;
    std::unique_ptr<TFDepoCalcWnd> window;
};

TEST_F(FDepoCalcWindow, WithoutCalculationOnlyInsertWorks)
{
    TFDepoCalcWnd& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Свод правил СП 232.1311500.2015 \"Пожарная охрана предприятий. Общие требования\" "));
    EXPECT_TRUE(w.InsCalcButton->isEnabled());
    EXPECT_FALSE(w.DelCalcButton->isEnabled());
    EXPECT_FALSE(w.PageControl1->isEnabled());
    EXPECT_EQ(w.AgentPages->currentWidget(), w.PowderPage) << "no agent shows the powder page";

    w.InsCalcButton->click();
    EXPECT_TRUE(w.DelCalcButton->isEnabled());
    EXPECT_TRUE(w.PageControl1->isEnabled());
    // Both counts are compared as text, so the expectation follows the reference script instead of
    // a fixed number of types.
    EXPECT_EQ(value(QStringLiteral("select count(*) from FDEPO_ROOM_TYPE where ID1 = ?"), {w.CurrentCalc()}),
              value(QStringLiteral("select count(*) from KL_OBJ_PAR where KL_ID between 1 and 3")))
        << "a new calculation has a row for every type";
}

TEST_F(FDepoCalcWindow, OpeningRecomputesAndShowsTheCalculation)
{
    // S_TERR is left out on purpose: opening has to derive it as 300 − 50 = 250. M_SZAS 0 is the
    // manual mode, in which S_ZAS stays as entered.
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_LIST (ID, KODP, NUM, S_PRED, M_SZAS, S_ZAS, N_OD) values (800001, ?, '1', 300, 0, 50, 2)"),
                     {StaffKodp});
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_OV (ID, ID1, N, TYP_OV) values (800002, 800001, 1, 1)"));
    TFDepoCalcWnd& w = open();
    // Read from the table, not from an edit, which shows that opening stores the recomputed value
    // as well.
    EXPECT_EQ(value(QStringLiteral("select cast(S_TERR as integer) from FDEPO_LIST where ID = 800001")), QStringLiteral("250"));
    EXPECT_EQ(w.TotalLabel->text(), QStringLiteral("N_ИЛС = 2"));
    EXPECT_EQ(w.AgentPages->currentWidget(), w.WaterPage) << "foam solution has the water page";
    EXPECT_EQ(w.SZasEdit->text(), QStringLiteral("50"));
    EXPECT_FALSE(w.SZasEdit->isReadOnly());

    // Automatic without building areas leaves S_зас empty.
    w.SZasAuto->click();
    // The coalesce turns a database null into the word, so it cannot be mistaken for a stored
    // zero.
    EXPECT_EQ(value(QStringLiteral("select coalesce(cast(S_ZAS as varchar(20)), 'null') from FDEPO_LIST where ID = 800001")),
              QStringLiteral("null"));
    EXPECT_TRUE(w.SZasEdit->isReadOnly());
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_BUILD (ID, ID1, SQ_P) values (800003, 800001, 120)"));
    // The building was inserted by SQL, which the window does not notice. Going to manual and back
    // makes the automatic mode add up the areas again.
    w.SZasManual->click();
    w.SZasAuto->click();
    EXPECT_EQ(w.SZasEdit->text(), QStringLiteral("120"));
}

TEST_F(FDepoCalcWindow, FormulaPagesStoreTypedValuesAndFollowTheChoices)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_LIST (ID, KODP, NUM, S_PRED, M_SZAS, S_ZAS, WORK_MODE, FIRE_SHEMA) "
                                    "values (800001, ?, '1', 300, 0, 50, 0, 0)"),
                     {StaffKodp});
    TFDepoCalcWnd& w = open();
    TStaffingFormulaPages& f = *w.Formulas;
    EXPECT_EQ(f.Edit(QStringLiteral("S_TERR"))->text(), QStringLiteral("250"));
    EXPECT_TRUE(f.Edit(QStringLiteral("S_TERR"))->isReadOnly());
    QLineEdit* territory = f.Edit(QStringLiteral("S_PRED"));
    EXPECT_FALSE(territory->isReadOnly());
    // A decimal comma is accepted, and 400.5 − 50 gives the 350.5 checked below, shown with a
    // point.
    territory->setText(QStringLiteral("400,5"));
    // setText does not send editingFinished, and the value is stored on that signal, so it is
    // emitted by hand here and below.
    emit territory->editingFinished();
    EXPECT_EQ(f.Edit(QStringLiteral("S_TERR"))->text(), QStringLiteral("350.5")) << "the derived value follows at once";
    territory->setText(QStringLiteral("много"));
    emit territory->editingFinished();
    EXPECT_EQ(value(QStringLiteral("select coalesce(cast(S_PRED as varchar(20)), 'null') from FDEPO_LIST where ID = 800001")),
              QStringLiteral("null"))
        << "a text that is no number leaves the value blank";

    // Each entered value has its unit at the right, drawn in the formula notation.
    auto* speedUnit = w.findChild<TMLabel*>(QStringLiteral("NU_CLUnit"));
    ASSERT_NE(speedUnit, nullptr);
    EXPECT_EQ(speedUnit->text(), QStringLiteral("км//ч"));
    auto* heatUnit = w.findChild<TMLabel*>(QStringLiteral("Q_HUnit"));
    ASSERT_NE(heatUnit, nullptr);
    EXPECT_EQ(heatUnit->text(), QStringLiteral("кДж//кг"));
    const QList<TMLabel*> units = w.findChildren<TMLabel*>(QRegularExpression(QStringLiteral("Unit$")));
    // Guards the loop below: were the labels renamed, the search would find nothing and the loop
    // would pass without checking a unit.
    EXPECT_GT(units.size(), 20);
    for (const TMLabel* unit : units)
        EXPECT_NO_THROW(ParseFormulaText(unit->text())) << qPrintable(unit->text());

    // The schedule shows the shifts or the daily panels; the scheme its own 6.5 panel, none for д.
    EXPECT_FALSE(f.ShiftPanel->isHidden());
    EXPECT_TRUE(f.DailyPanel->isHidden());
    // A choice is taken from the activated signal, which Qt does not send when code changes the
    // index. The argument is the row chosen, and it is the value expected in WORK_MODE.
    emit f.ScheduleChoice->activated(1);
    EXPECT_EQ(value(QStringLiteral("select WORK_MODE from FDEPO_LIST where ID = 800001")), QStringLiteral("1"));
    EXPECT_TRUE(f.ShiftPanel->isHidden());
    EXPECT_FALSE(f.DailyPanel->isHidden());
    // There are four panels, so index 3 shows the last one and index 4 matches none. Scheme 4
    // comes last because the agent checks below rely on it to use the stored fire area.
    for (int scheme : {3, 4}) {
        emit f.SchemeChoice->activated(scheme);
        for (int panel = 0; panel < 4; ++panel)
            EXPECT_EQ(f.SchemePanels[panel]->isHidden(), panel != scheme) << scheme << " " << panel;
    }

    // The road surface comes from its reference and is stored by its ID.
    ASSERT_GT(f.PathChoice->count(), 0);
    emit f.PathChoice->activated(0);
    // The stored value is compared with the item's data, since its position in the list need not
    // equal its ID.
    EXPECT_EQ(value(QStringLiteral("select PATH_TYPE from FDEPO_LIST where ID = 800001")), f.PathChoice->itemData(0).toString());

    // The current agent's page: foam solution on the stored fire area of scheme д, then powder of class С.
    mdm::DM->ExecSQL(QStringLiteral("update FDEPO_LIST set S_POJ = 100 where ID = 800001"));
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_OV (ID, ID1, N, TYP_OV, Q_Z, Q_CT, K1, Q_P) values (800005, 800001, 1, 1, 0, 5, 2, 40)"));
    // The agent row went in by SQL, so the list is opened again to load it and make it current;
    // the page follows the current row.
    w.Agents->Open(w.CurrentCalc());
    EXPECT_EQ(w.AgentPages->currentWidget(), w.WaterPage);
    QLineEdit* intensity = f.AgentEdit(QStringLiteral("J_TP"));
    // With S_POJ 100 the flow Q_TP is 0.1 · 100 = 10, and at Q_CT 5 that makes N_CT 10 / 5 = 2.
    intensity->setText(QStringLiteral("0.1"));
    emit intensity->editingFinished();
    EXPECT_EQ(f.AgentEdit(QStringLiteral("Q_TP"))->text(), QStringLiteral("10"));
    EXPECT_EQ(f.AgentEdit(QStringLiteral("N_CT"))->text(), QStringLiteral("2"));
    w.Agents->Rows->Edit();
    // The field takes the agent's name as text, though the column holds a code: the rows inserted
    // by SQL use 1 for foam solution.
    w.Agents->Rows->FieldByName(QStringLiteral("TYP_OV"))->SetText(QStringLiteral("порошковый состав"));
    // The page is expected to change on Post, when the edited row is stored, without the list
    // being opened again.
    w.Agents->Rows->Post();
    EXPECT_EQ(w.AgentPages->currentWidget(), w.PowderPage);
    // The class is stored by its index, so С goes in as 2, while its heat formula sits in the
    // second panel, index 1.
    emit f.ClassChoice->activated(2);
    EXPECT_EQ(value(QStringLiteral("select KLASS_POJ from FDEPO_OV where ID = 800005")), QStringLiteral("2"));
    EXPECT_TRUE(f.HeatPanels[0]->isHidden());
    EXPECT_FALSE(f.HeatPanels[1]->isHidden()) << "class С has (36)";
}

TEST_F(FDepoCalcWindow, PremisesListsKeepTheAreasOfStoreysAndBuildings)
{
    TFDepoCalcWnd& w = open();
    w.InsCalcButton->click();
    w.Buildings->InsButton->click();
    // The lists are chained: a new row becomes current and the list below takes it as its parent.
    // If this failed, the storey would be attached to the wrong building and the areas below would
    // mean nothing.
    ASSERT_EQ(w.Floors->Parent(), w.Buildings->CurrentID());
    w.Floors->InsButton->click();
    ASSERT_EQ(w.Rooms->Parent(), w.Floors->CurrentID());
    // A list without rows has nothing to delete; the button is checked before the first room is
    // added.
    EXPECT_FALSE(w.Rooms->DelButton->isEnabled());
    w.Rooms->InsButton->click();
    TkvIBDataSet* room = w.Rooms->Rows;
    room->Edit();
    room->FieldByName(QStringLiteral("SQ"))->SetAsFloat(120);
    // Typed in lower case on purpose: the field stores the flag and shows its own spelling, "Да",
    // below.
    room->FieldByName(QStringLiteral("CHK"))->SetText(QStringLiteral("да"));
    // The name is read from the reference and not written out, so the test holds for whichever
    // type comes first.
    const QString firstType = value(QStringLiteral("select first 1 NAME from KL_OBJ_PAR where KL_ID = 1 and KODP = '0' order by ID"));
    room->FieldByName(QStringLiteral("TYP"))->SetText(firstType);
    // Posting the room starts the chain checked below: the area of a served room is summed into
    // SQ_CHK of its storey and then of its building.
    room->Post();
    EXPECT_EQ(room->FieldByName(QStringLiteral("CHK"))->DisplayText(), QStringLiteral("Да"));
    EXPECT_EQ(room->FieldByName(QStringLiteral("TYP"))->DisplayText(), firstType);
    EXPECT_EQ(value(QStringLiteral("select cast(SQ_CHK as integer) from FDEPO_FLOOR where ID = ?"), {w.Floors->CurrentID()}),
              QStringLiteral("120"));
    EXPECT_EQ(w.Buildings->Rows->FieldByName(QStringLiteral("SQ_CHK"))->AsInteger(), 120) << "the building's row shows it at once";
    // Refreshing the sums of the upper lists could move them and so reload the rooms; the room
    // just edited must still be the current one.
    EXPECT_EQ(w.Rooms->CurrentID(), room->FieldByName(QStringLiteral("ID"))->AsString()) << "the room stays current";

    // Shifts and agents are numbered after the last; a room deleted on Yes takes its area with it.
    w.Shifts->InsButton->click();
    w.Shifts->InsButton->click();
    EXPECT_EQ(w.Shifts->Rows->FieldByName(QStringLiteral("K"))->AsInteger(), 2);
    w.Agents->InsButton->click();
    EXPECT_EQ(w.Agents->Rows->FieldByName(QStringLiteral("N"))->AsInteger(), 1);
    // Set up before the click, because the click does not return until the question has been
    // answered.
    WhenModal([](QWidget* box) {
        if (auto* question = qobject_cast<QMessageBox*>(box)) {
            EXPECT_EQ(question->text(), QStringLiteral("Удалить запись?"));
            question->button(QMessageBox::Yes)->click();
        }
    });
    w.Rooms->DelButton->click();
    EXPECT_EQ(w.Rooms->RowCount(), 0);
    // The room held the whole 120, so the building's sum falls back to zero.
    EXPECT_EQ(w.Buildings->Rows->FieldByName(QStringLiteral("SQ_CHK"))->AsInteger(), 0);

    // A type row's values typed in "Прочие параметры" are stored on Enter, a typed count staying through
    // the recalculation; a type of no count is grey throughout, otherwise only its count is.
    TkvIBDataSet* types = w.TypeRows[0]->Rows;
    ASSERT_GT(w.TypeRows[0]->RowCount(), 0);
    // Asks the grid's colour handler directly, without painting. The shade starts as blue, a
    // colour no check expects, so a handler that leaves it alone is noticed.
    const auto background = [&](const char* field) {
        QFont font;
        QColor text, shade(Qt::blue);
        w.TypeRows[0]->Grid->OnGetCellParams(nullptr, types->FieldByName(QLatin1String(field)), font, text, shade, false);
        return shade;
    };
    EXPECT_EQ(background("P"), DerivedBackground());
    const QString type = types->FieldByName(QStringLiteral("TYP"))->AsString();
    types->Edit();
    types->FieldByName(QStringLiteral("P"))->SetAsFloat(3);
    types->FieldByName(QStringLiteral("M"))->SetAsFloat(2);
    // Return on the grid has to post the row; the state check below would still find it in edit
    // mode if the key were ignored.
    QTest::keyClick(w.TypeRows[0]->Grid, Qt::Key_Return);
    EXPECT_EQ(types->State(), dsBrowse);
    // Reading the row from the table shows that the recalculation after the post kept the typed M
    // of 2 and did not put a computed one in its place.
    EXPECT_EQ(value(QStringLiteral("select cast(P as integer) || '|' || cast(M as integer) from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 1 and TYP = ?"),
                    {w.CurrentCalc(), type}),
              QStringLiteral("3|2"));
    EXPECT_EQ(background("P"), QColor(Qt::white));
    EXPECT_EQ(background("M"), DerivedBackground());

    // The list's first column takes what the others leave.
    const int first = w.CalcGrid->Columns()[0]->Width();
    // The window grows by 200 pixels and the first column must gain more than 150, which leaves
    // room for margins while ruling out an even split between the columns.
    w.resize(w.width() + 200, w.height());
    QApplication::processEvents();
    EXPECT_GT(w.CalcGrid->Columns()[0]->Width(), first + 150);

    // The type rows' header: each formula centred in the panel over its column.
    w.PageControl1->setCurrentIndex(0);
    w.findChild<QTabWidget*>(QStringLiteral("SourcePages"))->setCurrentIndex(2);
    // Geometry is settled when the pending layout events are handled; without this the widths
    // below could still be those of a hidden page.
    QApplication::processEvents();
    const QList<TMLabel*> formulas = w.TypeRows[0]->findChildren<TMLabel*>();
    ASSERT_EQ(formulas.size(), 3);
    const QWidget* panel = formulas[1]->parentWidget();
    EXPECT_EQ(panel->width(), w.TypeRows[0]->Grid->ColumnWidth(2) + 1) << "P_пбk over the column P";
    // One pixel of tolerance covers the rounding of a centre when a width is even.
    EXPECT_NEAR(formulas[1]->geometry().center().x(), panel->rect().center().x(), 1);
}

TEST_F(FDepoCalcWindow, NewTerritoryTypeAsksUntilAPlainInteger)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_LIST (ID, KODP, NUM, P_TER) values (800001, ?, '1', 1)"), {StaffKodp});
    TFDepoCalcWnd& w = open();
    QStringList asked;
    // The name cancelled, then "05", "5 " and a cancel (its default "5 " again) before "7".
    AnswerInput(QString(), asked, [&] {
        // Each answer is set up from inside the box before it, so the order of nesting is the
        // order of the boxes.
        AnswerInput(QStringLiteral("05"), asked, [&] {
            AnswerInput(QStringLiteral("5 "), asked, [&] {
                AnswerInput(QString(), asked, [&] { AnswerInput(QStringLiteral("7"), asked, {}); });
            });
        });
    });
    // The click returns after all five boxes have been closed.
    w.AddTerTypeButton->click();
    // Each entry is the label and the offered text. A refused answer comes back as the next
    // default, "05" and then "5 ", and a cancel does not end the questions: the box returns with
    // "5 " until "7" is accepted.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Наименование нового типа территории|"), QStringLiteral("Число контролируемых признаков|0"),
                                  QStringLiteral("Число контролируемых признаков|05"), QStringLiteral("Число контролируемых признаков|5 "),
                                  QStringLiteral("Число контролируемых признаков|5 ")}));
    const QString type = value(QStringLiteral("select TER_TYPE from FDEPO_LIST where ID = 800001"));
    // The type is added although its name was cancelled, and it is stored under the object's own
    // KODP, not among the shared '0' rows.
    EXPECT_EQ(value(QStringLiteral("select cast(PARAM1 as integer) from KL_OBJ_PAR where KL_ID = 4 and ID = ? and KODP = ?"), {type, StaffKodp}),
              QStringLiteral("7"));
    // The calculation takes the new type at once, so its V_T follows the count just entered.
    EXPECT_EQ(value(QStringLiteral("select cast(V_T as integer) from FDEPO_LIST where ID = 800001")), QStringLiteral("7"));
    EXPECT_EQ(w.TerTypeCombo->currentData().toString(), type);
}

TEST_F(FDepoCalcWindow, PreventionPageAddsNewTypesAndTheRoomsNotServed)
{
    TFDepoCalcWnd& w = open();
    w.InsCalcButton->click();
    const QString calc = w.CurrentCalc();
    // These values differ from the reference on purpose: if opening the page rebuilt the existing
    // rows, 99 and 3 would be lost.
    mdm::DM->ExecSQL(QStringLiteral("update FDEPO_ROOM_TYPE set Q = 99, P = 3 where ID1 = ? and PARAM = 1 and TYP = 1"), {calc});
    // Added after the calculation was made, so the calculation has no row for type 77 yet.
    mdm::DM->ExecSQL(QStringLiteral("insert into KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) values (1, 77, ?, 'Своя', 4)"), {StaffKodp});
    // Showing the prevention page is what adds the missing type rows.
    w.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(value(QStringLiteral("select cast(Q as integer) || '/' || cast(P as integer) from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 1 and TYP = 1"),
                    {calc}),
              QStringLiteral("99/3"));
    // The added row takes its Q from the type's PARAM1, here 4.
    EXPECT_EQ(value(QStringLiteral("select cast(Q as integer) from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = 1 and TYP = 77"), {calc}),
              QStringLiteral("4"));

    // A room not served counts in S_н.пом once its mode is automatic.
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_BUILD (ID, ID1) values (800011, ?)"), {calc});
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_FLOOR (ID, ID1, NUM) values (800012, 800011, 1)"));
    // CHK 0 marks the room as not served, so its 35 belongs to the sum tested here and not to the
    // served area.
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_ROOM (ID, ID1, SQ, CHK) values (800013, 800012, 35, 0)"));
    // The manual mode is chosen first so that the change to automatic comes after the room exists
    // and sums it.
    w.SNonChkManual->click();
    EXPECT_FALSE(w.SNonChkEdit->isReadOnly());
    w.SNonChkAuto->click();
    EXPECT_EQ(w.SNonChkEdit->text(), QStringLiteral("35"));
    EXPECT_TRUE(w.SNonChkEdit->isReadOnly());
}

// Under (5) the room types with their areas, and for the current type its served rooms named by
// building, storey and room, a dash for a name that is missing.
TEST_F(FDepoCalcWindow, PreventionPageListsTheServedRoomsOfTheCurrentType)
{
    TFDepoCalcWnd& w = open();
    w.InsCalcButton->click();
    const QString calc = w.CurrentCalc();
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_BUILD (ID, ID1, NAME) values (800021, ?, 'Цех')"), {calc});
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_BUILD (ID, ID1) values (800022, ?)"), {calc});
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_FLOOR (ID, ID1, NUM) values (800023, 800021, 1)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_FLOOR (ID, ID1, NUM) values (800024, 800022, 2)"));
    // Type 1 has three served rooms, 40 + 10 + 20 = 70. The room of 5 has CHK 0 and the one of 7
    // is of type 2, so neither may appear in the list or the sum.
    for (const QVariantList& room : std::vector<QVariantList>{{800025, 800023, QStringLiteral("Щитовая"), 40, 1, 1},
                                                              {800026, 800023, QVariant(), 10, 1, 1},
                                                              {800027, 800024, QStringLiteral("Склад"), 20, 1, 1},
                                                              {800028, 800024, QStringLiteral("Кладовая"), 5, 0, 1},
                                                              {800029, 800024, QStringLiteral("Котельная"), 7, 1, 2}})
        mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_ROOM (ID, ID1, NAME, SQ, CHK, TYP) values (?, ?, ?, ?, ?, ?)"), room);
    w.PageControl1->setCurrentIndex(1);
    ASSERT_GT(w.TypeAreas->RowCount(), 0);
    EXPECT_EQ(w.TypeAreas->Rows->FieldByName(QStringLiteral("TYP"))->AsInteger(), 1);
    EXPECT_EQ(w.TypeAreas->Rows->FieldByName(QStringLiteral("SQ"))->AsInteger(), 70) << "served rooms only";
    ASSERT_EQ(w.TypeRooms->rowCount(), 3);
    QStringList names;
    for (int r = 0; r < 3; ++r)
        names << w.TypeRooms->item(r, 0)->text() + QLatin1Char('|') + w.TypeRooms->item(r, 1)->text();
    // The spaces around the backslashes differ between a present name and a dash, and the
    // comparison is exact, so the texts must be kept to the character.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Цех\\Этаж 1 \\ Щитовая|40"), QStringLiteral("Цех\\Этаж 1\\ - |10"),
                                  QStringLiteral(" - \\Этаж 2 \\ Склад|20")}));
    // The rows of the prevention formula hold the same area as the list, so the two cannot drift
    // apart unnoticed.
    EXPECT_EQ(w.PreventionTypeRows[0]->Rows->FieldByName(QStringLiteral("SQ"))->AsInteger(), 70);

    // Another type: its own rooms.
    w.TypeAreas->Rows->Next();
    // Moving the current type refills the room list; type 2 has the one served room of 7.
    EXPECT_EQ(w.TypeRooms->rowCount(), 1);
    EXPECT_EQ(w.TypeRooms->item(0, 0)->text(), QStringLiteral(" - \\Этаж 2 \\ Котельная"));

    // The rooms' names take four parts of the width, their areas one, also after a resize.
    for (const int windowWidth : {900, 1300}) {
        w.resize(windowWidth, 700);
        QApplication::processEvents();
        const int width = w.TypeRooms->viewport()->width();
        ASSERT_GT(width, 0);
        // Integer division leaves the remainder to the names: a width of 873 gives 174 for the
        // areas and 699 for the names, and the two always fill the view.
        EXPECT_EQ(w.TypeRooms->columnWidth(1), width / 5) << windowWidth;
        EXPECT_EQ(w.TypeRooms->columnWidth(0), width - width / 5) << windowWidth;
    }
}

// The demo calculation printed: the PDF holds the total N_ИЛС. VESTRA_SCREENSHOTS=<folder> saves the
// window on its prevention page as brigades-staffing-window.png:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/brigadeplan_tests --gtest_filter='FDepoCalcDemo.*'
TEST(FDepoCalcDemo, PrintHoldsTheTotalStaff)
{
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    // The copy returns an error text, so an empty string means success. Working on a copy keeps
    // the recalculation on opening out of the demo database itself.
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    DBName = demo;
    DBUser = QStringLiteral("SYSDBA");
    InstallModuleHooks();
    mdm::OpenModuleData();
    // ProgramPath is a global shared with the other tests of the program, so it is kept here and
    // put back at the end.
    const QString programPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');   // the templates and the Java bridge
    {
        // The inner block destroys the window before the module data is closed after it.
        TFDepoCalcWnd w;
        w.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), 2026);
        w.SchemaSync();
        w.resize(1100, 800);
        w.show();
        ASSERT_EQ(w.CurrentCalc(), QStringLiteral("1832000"));
        // The expected total is read after opening has recomputed it, so label, table and print
        // are all compared with one value.
        const QString total = mdm::DM->GetSQL(QStringLiteral("select cast(N_LCP as integer) from FDEPO_LIST where ID = 1832000"));
        ASSERT_FALSE(total.isEmpty());
        EXPECT_EQ(w.TotalLabel->text(), QStringLiteral("N_ИЛС = ") + total);

        const QString pdf = folder.filePath(QStringLiteral("staffing.pdf"));
        // The redirection must be in place before the button is pressed, and it is lifted again
        // once the wait is over.
        PrintShownReportInto(pdf);
        w.PrintButton->click();
        // The wait keeps the event loop running, so a report finished by later events can still be
        // written; it gives up after 10 seconds.
        QTest::qWaitFor([&] { return QFile::exists(pdf); }, 10000);
        StopPrintingShownReports();
        const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
        const qsizetype totalRow = printed.indexOf(QStringLiteral("N_ИЛС"));
        ASSERT_GE(totalRow, 0) << qPrintable(printed);
        // Cuts out the text from N_ИЛС to the end of its line and checks that it ends in the
        // total. On the last line no newline is found, the length becomes negative, and mid then
        // takes the rest of the text.
        EXPECT_TRUE(printed.mid(totalRow, printed.indexOf(QLatin1Char('\n'), totalRow) - totalRow).endsWith(total)) << qPrintable(printed);
        EXPECT_TRUE(printed.contains(QStringLiteral("Численность оперативного личного состава"))) << qPrintable(printed);

        w.PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        // Without the variable no picture is written, so an ordinary run leaves no files outside
        // the temporary folder.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            EXPECT_TRUE(w.grab().save(pictures + QStringLiteral("/brigades-staffing-window.png")));
        w.close();
    }
    ProgramPath = programPath;
    mdm::CloseModuleData();
}

// The raw-material balance window, offscreen against the test database, with doubles of the
// production reference and the waste directory answering their pickers: standalone, docked in the
// host, read-only and run by its opener.

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/initialdata/RawBalance.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/initialdata/SourceMoveWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"

#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

using namespace waste;

namespace {

// Drives the raw-material balance window through its actions, pickers and edits, and checks the
// outcome in the tables, the journal, the message boxes and the print. The pickers of sibling
// libraries are replaced by functions that return Answer and note their names in PickerCalls, so a
// test sets Answer before it triggers an action. The reference data is inserted once for the suite
// and shared by its tests, which therefore depend on mode, project and code to keep their rows
// apart.
QString Answer;
QStringList PickerCalls;

// Stands in for both the production reference and the waste directory. It hands back Answer as a
// short string in the caller's buffer and records which classifier was asked for, converting the
// name from Windows-1251 first.
void AnswerShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                  std::uint8_t, const char*, const unsigned char*)
{
    PickerCalls.append(FromWin1251(name));
    ToShortString(Answer, result);
}

// The enterprise can be ignored because AnswerShowKl answers the same whatever enterprise is set.
void IgnoreSetFactory(const char*) {}

class RawBalanceWindowTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // Three groups of rows matter here: project 70 with reference row 701 for the process
        // balance, technology rows 712 and 714 for filling the movement balance, and row 720 as
        // the old list that filling must remove. Subdivision 0000001001 belongs to the group
        // because its code starts with the head's 0000001.
        for (const char* statement : {
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (70, '0000001', '46', 0, 2028)",
                 "insert into OKP (KOD, NAME) values ('2111', 'Сталь листовая')",
                 "insert into OKP (KOD, NAME) values ('2112', 'Краска')",
                 "insert into OKP (KOD, NAME) values ('3000', 'Изделия штампованные')",
                 "insert into OKP (KOD, NAME) values ('3001', 'Изделия окрашенные')",
                 "insert into KLOKPD2 (KOD, NAME) values ('24.10', 'Прокат стальной')",
                 "insert into SPRPSR (ID, KODP, OKP, KOD34, KEI) values (701, '0000001', '2111', '24.10', 168)",
                 "insert into KLEIK (KEI, NAME) values (168, 'т')",
                 "insert into KLEIK (KEI, NAME) values (166, 'кг')",
                 "insert into KLTO (KTP, NAME) values ('101', 'Штамповка')",
                 "insert into PRODREF (KP, KODP, NAME) values ('10', '0000001', 'Прессовое производство')",
                 "insert into B0100 (NZ, KODP, NAME) values ('1', '0000001', 'Цех штамповки')",
                 // the technology characteristics of the group head and of its subdivision in 2024
                 "insert into SPISOK (KODP, OTX) values ('0000001', 1)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
                 "(711, '0000001', '46', 1, '2024-01-01', 2, 72)",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ, KP, KTP, KOBS, KEI) values (712, 711, '0000001', '1', '10', "
                 "'101', '2112', 168)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
                 "(713, '0000001001', '46203', 1, '2024-01-01', 2, 72)",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ, KTP, KOBS, KEI) values (714, 713, '0000001001', '2', '101', "
                 "'2111', 168)",
                 // an earlier list of the movement balance
                 "insert into WASTE_RAWMATERIAL (ID, KODP, REG, YEAR_, DATEN, MODE, KOBS) values "
                 "(720, '0000001', '46', 1, '2024-01-01', 0, '9999')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
        // The temporary folder gets a link to catlib and becomes the module folder. The trailing
        // slash is added because QTemporaryDir::path() returns none.
        QFile::link(BuildPath(QStringLiteral("bin/catlib.so")), folder.filePath(QStringLiteral("catlib.so")));
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        LoadSiblingLibraries();
        // The doubles are assigned after the libraries are loaded, so that loading cannot put
        // other entries in their place.
        Siblings.ProdSetFactory = IgnoreSetFactory;
        Siblings.ProdShowKl = AnswerShowKl;
        Siblings.WasteCatShowKl = AnswerShowKl;
        // The list is global and outlives a test, so calls recorded by an earlier one would spoil
        // the comparisons.
        PickerCalls.clear();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    // A number of the database in the text the module shows it in (a decimal comma).
    static double number(const QString& sql) { return value(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
    // Gives the newest entry for one table, the highest ID, as note, row ID and action type.
    // Several steps write to the same journal, so call it right after the action being checked.
    static QString journal(const QString& table)
    {
        return value(QStringLiteral("select first 1 NOTE || '|' || coalesce(WID, '') || '|' || ACTION_TYPE from "
                                    "RIZOZUR_UVURE where TABLE_NAME = '%1' order by ID desc").arg(table));
    }
    // Types the text into the window's edit of the field and leaves it, as the user does.
    static void type(TSourceMoveWnd& window, const char* field, const QString& text)
    {
        // Edits are found by object name, the field name followed by "Edit". If one is missing,
        // the ASSERT leaves this helper but not the calling test, which goes on with the failure
        // recorded.
        auto* edit = window.findChild<TDBEdit*>(QLatin1String(field) + QStringLiteral("Edit"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // Selecting the old text makes the typed keys replace it instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Passes the edit's text to the dataset, which stands in for the focus leaving the field.
        edit->UpdateRecord();
    }

    QTemporaryDir folder;
};

TEST_F(RawBalanceWindowTest, ProcessBalanceKeepsItsCodesAndBuildsTheWastesOfAProcess)
{
    // The constructor takes the project ID before the balance kind; the opener tested at the end
    // takes them the other way round.
    TSourceMoveWnd window(nullptr, QStringLiteral("70"), ProcessBalance);
    window.resize(1100, 700);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Материальный баланс технологических процессов"));
    EXPECT_TRUE(window.PageControl->isTabVisible(1));
    EXPECT_FALSE(window.PageControl->isTabVisible(0));

    // a raw material of the reference is kept by its codes, not by its row
    Answer = QStringLiteral("701");
    // The active grid decides which table the add, select and delete actions work on, so it is set
    // before each group of steps.
    window.SetActiveGrid(window.KVGrid);
    window.AddAct->trigger();
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("sprpsr")});
    const QString raw = window.WASTE_RAWMATERIAL->FieldByName(QStringLiteral("ID"))->AsString();
    // Picker answer 701 is the ID of the reference row. What gets stored is that row's codes 2111
    // and 24.10 plus the name looked up for 24.10, so the balance does not hang on the reference
    // row.
    EXPECT_EQ(value(QStringLiteral("select KOBS || '|' || KOBS34 || '|' || NKOBS34 || '|' || MODE || '|' || ID_LIMIT "
                                   "from WASTE_RAWMATERIAL where ID = ") + raw),
              QStringLiteral("2111|24.10|Прокат стальной|1|70"));
    EXPECT_TRUE(journal(QStringLiteral("WASTE_RAWMATERIAL"))
                    .startsWith(QStringLiteral("Материально-сырьевой баланс. Добавлено сырье (материал) Сталь листовая из "
                                               "ПНООЛР ID_LIMIT=70|") + raw));

    // a process from the shops, then its production, its process and a product: the codes of the
    // raw material stay
    window.SetActiveGrid(window.TechnoGrid);
    // The picker opens inside the action, so its answer has to be prepared before the trigger. The
    // same order is repeated for each pick below.
    AnswerClassifierPicker({QStringLiteral("1")});
    window.AddAct->trigger();
    ASSERT_FALSE(window.WASTE_TECHNO->IsEmpty());
    const QString process = window.WASTE_TECHNO->FieldByName(QStringLiteral("ID"))->AsString();
    AnswerClassifierPicker({QStringLiteral("10")});
    window.ChangeAddPar(2, QStringLiteral("kp"), QString(), QString(), QStringLiteral("klproiz"));
    AnswerClassifierPicker({QStringLiteral("101")});
    window.ChangeAddPar(2, QStringLiteral("ktp"), QString(), QString(), QStringLiteral("klto"));
    // IDM ties the process to the raw material. PNAME holds the name of the shop picked first, and
    // choosing production 10 afterwards does not overwrite it.
    EXPECT_EQ(value(QStringLiteral("select IDM || '|' || NZ || '|' || KP || '|' || KTP || '|' || PNAME || '|' || NKTP "
                                   "from WASTE_RAWTECHNO where ID = ") + process),
              raw + QStringLiteral("|1|10|101|Цех штамповки|Штамповка"));
    window.SetActiveGrid(window.ProductGrid);
    AnswerClassifierPicker({QStringLiteral("3000")});
    window.AddAct->trigger();
    // Selecting changes the current product instead of adding one: 3000 becomes 3001 together with
    // its name.
    AnswerClassifierPicker({QStringLiteral("3001")});
    window.SelectAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select IDM || '|' || KOBM || '|' || NKOBM from WASTE_RAWMATPROD")),
              process + QStringLiteral("|3001|Изделия окрашенные"));
    EXPECT_EQ(value(QStringLiteral("select KOBS34 from WASTE_RAWMATERIAL where ID = ") + raw), QStringLiteral("24.10"));

    // the first waste picked creates the wastes row of the process under its ID; a typed quantity
    // posts at once
    Answer = QStringLiteral("72");
    PickerCalls.clear();
    // Button indexes start at 0 and the waste columns at 1, so button 1 fills ID_WASTE2 and
    // WASTE2.
    window.PickWasteButtons[1]->click();
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("klotx")});
    // The wastes row has the same ID as its process, which makes the two one to one and lets the
    // journal entry below name the process ID.
    EXPECT_EQ(value(QStringLiteral("select ID || '|' || ID_WASTE2 || '|' || WASTE2 from WASTE_RAWMATWASTE")),
              process + QStringLiteral("|72|Спецодежда"));
    // The page is brought to the front before typing, because Qt puts off setFocus for a widget
    // that is not visible.
    window.LowerPages->setCurrentIndex(2);
    type(window, "NW2", QStringLiteral("1,5"));
    type(window, "FACT", QStringLiteral("12"));
    // The two edits lie side by side in the test but write to different tables: NW2 to the wastes
    // row, FACT to the process.
    EXPECT_EQ(number(QStringLiteral("select NW2 from WASTE_RAWMATWASTE")), 1.5);
    EXPECT_EQ(number(QStringLiteral("select FACT from WASTE_RAWTECHNO where ID = ") + process), 12.0);
    // Clearing empties the waste in its column and keeps the row; coalesce turns the resulting
    // null into 0. The journal still names the waste that was removed.
    window.ClearWasteButtons[1]->click();
    EXPECT_EQ(value(QStringLiteral("select coalesce(ID_WASTE2, 0) from WASTE_RAWMATWASTE")), QStringLiteral("0"));
    EXPECT_EQ(journal(QStringLiteral("WASTE_RAWMATWASTE")),
              QStringLiteral("Материально-сырьевой баланс. Удалена отход Спецодежда технология Штамповка сырье (материал) "
                             "Сталь листовая из ПНООЛР ID_LIMIT=70|") + process + QStringLiteral("|1"));

    // with a project "Материальный баланс" only opens the menu of its prints
    WS.Guideline2014 = false;
    {
        // Watches for message boxes during printing; none may appear, since the choice is offered
        // by the menu instead.
        MessageBoxWatch boxes;
        window.PrintAct->trigger();
        // Lets the event loop run briefly so that the menu is really on screen when it is checked.
        QTest::qWait(20);
        EXPECT_TRUE(window.BalanceMenu->isVisible());
        window.BalanceMenu->hide();
        EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    }
    // The third print exists in both modes and is merely hidden here, so its index stays valid
    // whichever guideline is set.
    EXPECT_EQ(window.BalancePrintActs.size(), 3);
    EXPECT_FALSE(window.BalancePrintActs[2]->isVisible());
    // Saves a picture of the window when the environment variable names a folder; an ordinary run
    // skips this.
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.SetActiveGrid(window.TechnoGrid);
        window.LowerPages->setCurrentIndex(1);
        QTest::qWait(20);
        window.grab().save(shots + QStringLiteral("/waste-raw-balance-window.png"));
    }

    // the deleted process is journalled with its own table; its product and wastes go with it
    window.SetActiveGrid(window.TechnoGrid);
    {
        // The watcher has to exist before the trigger, since the question is asked and answered
        // Yes inside it.
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.DelAct->trigger();
        // The question names the production and its code, whereas the journal entry names the
        // process "Штамповка".
        EXPECT_EQ(boxes.Boxes, QStringList{QStringLiteral("Вопрос...|Удалить Прессовое производство (10)?")});
    }
    EXPECT_EQ(journal(QStringLiteral("WASTE_RAWTECHNO")),
              QStringLiteral("Материально-сырьевой баланс. Удалено техпроцесс Штамповка сырье (материал) Сталь листовая из "
                             "ПНООЛР ID_LIMIT=70|") + process + QStringLiteral("|1"));
    // Adds the row counts of the three tables, so 0 means each is empty. RDB$DATABASE serves as
    // Firebird's one-row table, and the raw material, which stays, is not counted.
    EXPECT_EQ(value(QStringLiteral("select (select count(*) from WASTE_RAWTECHNO) + (select count(*) from WASTE_RAWMATPROD) + "
                                   "(select count(*) from WASTE_RAWMATWASTE) from RDB$DATABASE")),
              QStringLiteral("0"));
    window.close();

    // in the 2014-guideline mode the menu has a third print; the host and the main window create
    // the window by its class name
    WS.Guideline2014 = true;
    // The arguments are project 70 and kind 1, which the check below matches with ProcessBalance.
    // The unique_ptr owns the window, and the cast would give null if another class were
    // registered under this name.
    std::unique_ptr<TVestraForm> docked(CreateRegisteredWindow(QStringLiteral("TSourceMoveWnd"), {QStringLiteral("70"), 1}));
    auto* balance = qobject_cast<TSourceMoveWnd*>(docked.get());
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->BalanceKind, ProcessBalance);
    EXPECT_TRUE(balance->BalancePrintActs[2]->isVisible());
    EXPECT_TRUE(balance->Print01Act->isVisible());
}

TEST_F(RawBalanceWindowTest, FillingTheMovementBalanceFromTheTechnologyOfAGroup)
{
    // An empty project ID opens the list of the enterprise's period rather than that of a project.
    TSourceMoveWnd window(nullptr, QString(), MovementBalance);
    window.resize(1000, 650);
    window.show();
    ASSERT_EQ(window.DataCollection, 1);
    // The one row is 720 with code 9999. Rows of project 70 do not show up here, even when the
    // process balance test has run on the same database.
    EXPECT_EQ(window.WASTE_RAWMATERIAL->RecordCount(), 1);

    // the existing list is cleared after the warning; a group takes its subdivisions' raw materials
    {
        // Yes answers the question and also dismisses the notice that follows, so both texts are
        // collected in order.
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.CopyRawMatAct->trigger();
        ASSERT_EQ(boxes.Boxes.size(), 2);
        EXPECT_EQ(boxes.Boxes[0], QStringLiteral("Вопрос...|Копировать список сырья, материалов из \"Характеристики "
                                                 "технологии производства...\"?\r\nСуществующий список будет очищен."));
        EXPECT_TRUE(boxes.Boxes[1].startsWith(QStringLiteral("Внимание...|Если в гр. 5 отсутствует значение")));
    }
    // 2111 comes from the subdivision's technology row 714 and 2112 from the head's row 712.
    // Finding both shows that the whole group was read, and the order is by code.
    EXPECT_EQ(ColumnTexts(window.WASTE_RAWMATERIAL, QStringLiteral("KOBS")),
              (QStringList{QStringLiteral("2111"), QStringLiteral("2112")}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_RAWMATERIAL where KOBS = '9999'")), QStringLiteral("0"));

    // typed quantities post at once; the marked raw material prints
    ASSERT_TRUE(window.WASTE_RAWMATERIAL->Locate(QStringLiteral("KOBS"), QStringLiteral("2112"), {}));
    type(window, "N1", QStringLiteral("40"));
    type(window, "N7", QStringLiteral("2,5"));
    EXPECT_EQ(number(QStringLiteral("select N1 from WASTE_RAWMATERIAL where KOBS = '2112'")), 40.0);
    EXPECT_EQ(number(QStringLiteral("select N7 from WASTE_RAWMATERIAL where KOBS = '2112'")), 2.5);
    // Marking flips the action's caption to "remove the mark", so the same action would undo it.
    window.CheckAct->trigger();
    EXPECT_EQ(window.CheckAct->text(), QStringLiteral("Снять отметку"));
    // Two raw materials are in the list but one is marked, so "Краска" (2112) must be printed and
    // "Сталь листовая" (2111) must not.
    const QStringList lines = PrintedByModule([&] { window.PrintAct->trigger(); });
    const QString printed = lines.join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Материально-сырьевой баланс"))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Краска")));
    EXPECT_FALSE(printed.contains(QStringLiteral("Сталь листовая")));
    window.close();
}

TEST_F(RawBalanceWindowTest, ARawMaterialLeavesTheCurrentPeriodAndStaysInEarlierOnes)
{
    // Inserted before the window is created, so the row is in the list when the window opens its
    // dataset.
    DM->ExecSql(QStringLiteral("insert into WASTE_RAWMATERIAL (ID, KODP, REG, YEAR_, DATEN, MODE, KOBS) values "
                               "(730, '0000001', '46', 1, '2024-01-01', 0, '3000')"));
    {
        TSourceMoveWnd window(nullptr, QString(), MovementBalance);
        ASSERT_TRUE(window.WASTE_RAWMATERIAL->Locate(QStringLiteral("KOBS"), QStringLiteral("3000"), {}));
        window.SetActiveGrid(window.KVGrid);
        ASSERT_TRUE(window.DelPeriodAct->isEnabled());
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.DelPeriodAct->trigger();
        EXPECT_EQ(boxes.Boxes,
                  QStringList{QStringLiteral("Вопрос...|Удалить Изделия штампованные (3000) в текущем периоде?")});
        // The row is closed, not deleted: DATEK becomes 31.12.2023, the day before 1 January 2024.
        // It remains in the table while the window's list no longer shows it.
        EXPECT_EQ(value(QStringLiteral("select DATEK from WASTE_RAWMATERIAL where ID=730")), QStringLiteral("31.12.2023"));
        EXPECT_FALSE(ColumnTexts(window.WASTE_RAWMATERIAL, QStringLiteral("KOBS")).contains(QStringLiteral("3000")));
    }
    // a project has no periods
    TSourceMoveWnd project(nullptr, QStringLiteral("70"), MovementBalance);
    project.SetActiveGrid(project.KVGrid);
    EXPECT_FALSE(project.DelPeriodAct->isEnabled());
    // The table is shared by the suite, and a leftover row would upset a test that counts the
    // period's rows.
    DM->ExecSql(QStringLiteral("delete from WASTE_RAWMATERIAL where ID=730"));
}

TEST_F(RawBalanceWindowTest, ReadOnlyOrDockedInTheHostTheBalanceIsOnlyShown)
{
    WS.ReadOnly = true;
    {
        TSourceMoveWnd window(nullptr, QStringLiteral("70"), ProcessBalance);
        // Both layers are checked: the actions and pick buttons here, then the dataset's own
        // rights, since a disabled button alone would not stop editing in the grid.
        for (QAction* locked : {window.AddAct, window.SelectAct, window.DelAct, window.CopyRawMatAct, window.CheckAct})
            EXPECT_FALSE(locked->isEnabled()) << qPrintable(locked->objectName());
        EXPECT_FALSE(window.PickWasteButtons[0]->isEnabled());
        EXPECT_FALSE(window.WASTE_RAWMATERIAL->CanEdit || window.WASTE_RAWMATERIAL->CanInsert ||
                     window.WASTE_RAWMATERIAL->CanDelete);
    }
    // Switched off before docking, so that the restrictions found below come from the host and not
    // from the read-only setting.
    WS.ReadOnly = false;
    {
        TDockWnd host(7, 1);
        host.resize(1200, 800);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The docked window is looked up after the trees are hooked and the host has prepared its
        // display.
        host.HookTrees();
        host.PrepareShow();
        auto* window = qobject_cast<TSourceMoveWnd*>(host.DockedWindow.data());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->BalanceKind, MovementBalance);
        // In the host the adding action is hidden, while printing remains available through the
        // host's own toolbar.
        EXPECT_FALSE(window->AddAct->isVisible());
        EXPECT_FALSE(window->CopyRawMatAct->isEnabled());
        EXPECT_TRUE(host.ToolBar->actions().contains(window->PrintAct));
        EXPECT_FALSE(window->WASTE_RAWMATERIAL->CanEdit);
        host.close();
    }
    // Closing the host must clear this global flag, which outlives the window.
    EXPECT_FALSE(DockWndOpen);
}

TEST_F(RawBalanceWindowTest, TheOpenerRunsTheWindowModallyAndFreesIt)
{
    // Windows and openers are found by name, so registration precedes the call.
    RegisterModuleWindows();
    // A QPointer turns null when its object is destroyed, which is how the last check sees that
    // the window was freed.
    QPointer<TSourceMoveWnd> shown;
    bool found = false;
    // RunOpener does not return until the window closes, so the checks are queued beforehand and
    // run from the modal window's event loop.
    QTimer::singleShot(0, [&shown, &found] {
        QWidget* modal = QApplication::activeModalWidget();
        shown = qobject_cast<TSourceMoveWnd*>(modal);
        // Remembered separately, because by the end the pointer is null whether the window was
        // freed or never appeared.
        found = !shown.isNull();
        if (found) {
            EXPECT_EQ(shown->BalanceKind, ProcessBalance);
            EXPECT_EQ(shown->ProjectId, QStringLiteral("70"));
            EXPECT_TRUE(shown->isMaximized());
        }
        // Closes whichever modal widget is up, even an unexpected one, so that the test fails
        // instead of waiting forever.
        if (modal)
            modal->close();
    });
    RunOpener(QStringLiteral("ShowSourceMoveWnd"), {ProcessBalance, QStringLiteral("70")});
    EXPECT_TRUE(found);
    EXPECT_TRUE(shown.isNull());   // freed when it closed
}

}   // namespace

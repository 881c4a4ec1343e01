// The technology characteristics window, the technology card and the technology reference picker,
// offscreen against the test database, with the classifier library and the waste directory stand-ins
// in the module folder and a double of the production reference library answering from a fixture.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='*Technology*Picture*'

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/technology/Inv2Wnd.h"
#include "modules/waste/ui/technology/TechInfoWnd.h"
#include "modules/waste/ui/technology/TechnoListForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBGridColumns.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace waste;

namespace {

// The production reference library's double: the equipment raw-material picker answers these lines.
QStringList ProdrefLines;
// Logs the calls in the order they come, so a test can check that the enterprise and the
// parameters are set before the picker opens.
QStringList ProdrefCalls;

// The library's interface passes bytes in Windows-1251, so the doubles decode their arguments
// before logging them.
void ProdrefSetFactory(const char* kodp)
{
    ProdrefCalls.append(QStringLiteral("SetFactory ") + FromWin1251(kodp));
}

void ProdrefSetParam(const char* name, const char* value)
{
    ProdrefCalls.append(QStringLiteral("SetParam ") + FromWin1251(name) + QLatin1Char('=') + FromWin1251(value));
}

// The picker for a single choice: only the first prepared line is returned, as a short string
// written to result. With no lines prepared the answer is empty.
void ProdrefShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                   std::uint8_t, const char*, const unsigned char*)
{
    ProdrefCalls.append(QStringLiteral("ShowKl ") + FromWin1251(name));
    ToShortString(ProdrefLines.value(0), result);
}

// The picker for several choices: all prepared lines come back in one buffer, separated by CR LF,
// and the result tells whether there were any.
std::int32_t ProdrefShowKlM(const char*, const char*, const char*, const char* name, char* buffer, std::uint8_t,
                            std::uint8_t, const char*, const unsigned char*)
{
    ProdrefCalls.append(QStringLiteral("ShowKlM ") + FromWin1251(name));
    const QByteArray lines = ToWin1251(ProdrefLines.join(QStringLiteral("\r\n")));
    // The extra byte is the terminating zero that QByteArray keeps after its data. The caller
    // provides the buffer and it must have room for all lines.
    std::memcpy(buffer, lines.constData(), static_cast<std::size_t>(lines.size()) + 1);
    return ProdrefLines.isEmpty() ? 0 : 1;
}

// Runs the real windows offscreen. Pickers are answered in code, either through the prepared
// classifier answer or through the library doubles, so no test waits for a person.
class TechnologyWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // Technology 841 starts with waste 72 as its only secondary waste, PRG 0 and one
        // monitoring row, which the card test relies on. Here element 805 hangs directly under
        // process 803 with no operation between. The update without a condition gives every waste,
        // also those of the base fixture, its KOD as KTV.
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 40000",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (70, '0000001', '46', 0, 2028, 'основной')",
                 "insert into KLOTX (ID, KODP, KOD, KTV, NAME, KL_OP) values (75, '0000001', '30000000000', '30000000000', 'Стружка', 4)",
                 "insert into KLOTX (ID, KODP, KOD, KTV, NAME, KL_OP) values (76, '0000001', '91000000000', '91000000000', 'Шлам', 3)",
                 "update KLOTX set KTV = KOD",
                 "insert into KLTO (KTP, NAME) values ('101', 'Синтез аммиака')",
                 "insert into KLTO (KTP, NAME) values ('1011', 'Компрессия газа')",
                 "insert into PRODREF (KP, KODP, NAME) values ('01', '0000001', 'Производство аммиака')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (801, '0000001', null, 1, '1')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (802, '0000001', 801, 2, '01')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, OKPP) values (803, '0000001', 802, 3, '101', '2114')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (805, '0000001', 803, 6, 'INV-7')",
                 "insert into SPRINV (KODP, IN_, KOB, MAR, NKOB) values ('0000001', 'INV-7', 5, 'К-2', 'Компрессор')",
                 "insert into WASTE_TECHNLIST (ID, KODP, TYPETECHN, NAME, INVNMB, PRG) values "
                 "(841, '0000001', 1, 'Сжигание в печи', '15', 0)",
                 "insert into WASTE_TECHNLIST (ID, KODP, TYPETECHN, NAME, INVNMB) values (842, '0000001', 1, 'Брикетирование', '16')",
                 "insert into WASTE_SECONDW (IDM, ID_WASTE, SECONDPRS) values (841, 72, 10)",
                 "insert into WASTE_TECHNMONITOR (ID, IDM, ID_MON) values (843, 841, 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The windows read through the data module, so the seed is committed before it is used.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
        WS.FactoryName = DM->GetEnterpriseShortName(WS.Kodp);
        // Links just these two built libraries into the test's own folder, so the module folder
        // holds nothing else to load.
        for (const char* name : {"catlib.so", "wastecat.so"})
            QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)), folder.filePath(QLatin1String(name)));
        // The slash at the end belongs to the value.
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        LoadSiblingLibraries();
        // The doubles are put in after the libraries are loaded, so that loading cannot replace
        // them.
        Siblings.ProdSetFactory = ProdrefSetFactory;
        Siblings.ProdSetParam = ProdrefSetParam;
        Siblings.ProdShowKl = ProdrefShowKl;
        Siblings.ProdShowKlM = ProdrefShowKlM;
        ProdrefCalls.clear();
    }
    // Each SetUp loads the libraries again, so they are let go after every test, while the
    // temporary folder with the links still exists.
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    static QString text(TDataSet* set, const char* field) { return set->FieldByName(QLatin1String(field))->AsString(); }
    // The newest entry is the one with the highest ID. Without the coalesce an entry with no WID
    // would come back as an empty string, table name included.
    static QString lastJournal()
    {
        return value(QStringLiteral("select first 1 TABLE_NAME || ' ' || coalesce(WID, '') from RIZOZUR_UVURE order by ID desc"));
    }

    // Enter on the grid with the picker's answer.
    static void enter(TInv2Wnd& window, TKVGrid* grid, const QStringList& codes, QStringList* offered = nullptr)
    {
        window.SetActiveGrid(grid);
        // The answer has to be ready before the action is triggered, because the picker opens and
        // closes inside trigger(). The codes it was offered go to the given list.
        AnswerClassifierPicker(codes, offered);
        window.AddAct->trigger();
    }

    // Made anew for each test and removed together with the fixture object, which is after
    // TearDown.
    QTemporaryDir folder;
};

// One long session in a single window: wastes, kinds, steps, purposes, operations, printing and
// deletion. Each part starts from the rows the part before it left.
TEST_F(TechnologyWindowsTest, WastesKindsPurposesAndOperationsOfTheMainWindowsProject)
{
    WS.Year = 0;   // the main window runs its projects with year 0
    TInv2Wnd window(nullptr, QStringLiteral("70"), QString());
    window.resize(1100, 700);
    window.show();

    enter(window, window.KVGrid, {QStringLiteral("72"), QStringLiteral("75")});
    // Both wastes arrive with year 0 and kind 2, the kind of an ordinary waste of the
    // characteristics.
    EXPECT_EQ(value(QStringLiteral("select list(YEAR_ || ':' || WKIND) from LIMIT_PHSV where ID_LIMIT=70")),
              QStringLiteral("0:2,0:2"));
    {
        // Already listed wastes warn once each; only the new one is added.
        MessageBoxWatch watch;
        enter(window, window.KVGrid, {QStringLiteral("72"), QStringLiteral("75"), QStringLiteral("76")});
        // 72 and 75 give one message each and 76 gives none; a duplicate does not stop the rest of
        // the choice, so the list grows from two to three.
        EXPECT_EQ(watch.Boxes.size(), 2);
        EXPECT_TRUE(watch.Boxes.value(0).startsWith(QStringLiteral("Предупреждение...|Данный отход")));
        EXPECT_EQ(window.Wastes->RecordCount(), 3);
    }

    // "ТБО" on a secondary waste makes it household waste, and then another waste, not secondary again.
    window.Wastes->Locate(QStringLiteral("ID_WASTE"), 76, {});
    // A waste picked in the grid gets kind 2, so the secondary kind 3 is written directly and the
    // list is then read again.
    DM->ExecSql(QStringLiteral("update LIMIT_PHSV set WKIND=3 where ID=?"), {text(window.Wastes, "ID")});
    window.Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    window.SetActiveGrid(window.KVGrid);
    window.TBOAct->trigger();
    // The path is 3, then 4, then 2: the command does not remember that the waste was secondary.
    EXPECT_EQ(text(window.Wastes, "WKIND"), QStringLiteral("4"));
    window.TBOAct->trigger();
    EXPECT_EQ(text(window.Wastes, "WKIND"), QStringLiteral("2"));

    // A step of the waste 72 from a picked process; then its purposes.
    window.Wastes->Locate(QStringLiteral("ID_WASTE"), 72, {});
    window.SetActiveGrid(window.DBGrid);
    AnswerClassifierPicker({QStringLiteral("01")});
    // There is no step yet, so picking a value for column 1 creates one. The production code 01
    // brings the name shown in NKP.
    window.ChangeColumn(1, 0);
    ASSERT_EQ(window.WASTE_TECHNO->RecordCount(), 1);
    EXPECT_EQ(text(window.WASTE_TECHNO, "NKP"), QStringLiteral("Производство аммиака"));
    EXPECT_EQ(text(window.WASTE_TECHNO, "ID_LIMIT"), QStringLiteral("70"));

    QStringList offered;
    enter(window, window.CPGrid, {QStringLiteral("1")}, &offered);
    // The first offer holds five codes; each later one lacks the codes already taken, so 1 goes
    // first and then 3 as well.
    EXPECT_EQ(offered, (QStringList{"1", "2", "3", "4", "12"}));
    offered.clear();
    enter(window, window.CPGrid, {QStringLiteral("3")}, &offered);
    EXPECT_EQ(offered, (QStringList{"2", "3", "4", "12"}));   // never 5 to 11 nor a code the step has
    offered.clear();
    enter(window, window.CPGrid, {QStringLiteral("12")}, &offered);
    EXPECT_EQ(offered, (QStringList{"2", "4", "12"}));

    // Operations: purpose 1 takes them; purpose 3 hides them; above 4 "Ввод" is off as well.
    window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 1, {});
    enter(window, window.OpGrid, {QStringLiteral("2")});
    EXPECT_EQ(text(window.WASTE_PURPOPERATE, "NAME"), QStringLiteral("Использование для получения энергии"));
    // The type is stored with the operation and matches its purpose-independent code 2 here.
    EXPECT_EQ(text(window.WASTE_PURPOPERATE, "OTYPE"), QStringLiteral("2"));
    // isHidden() reports what was set on the grid itself, whatever the state of its parents, so it
    // suits an offscreen window better than isVisible().
    EXPECT_FALSE(window.OpGrid->isHidden());
    window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 3, {});
    EXPECT_TRUE(window.OpGrid->isHidden());
    window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 12, {});
    // Activating the grid makes the window judge "Ввод" for the current purpose, 12, which is
    // above 4.
    window.SetActiveGrid(window.OpGrid);
    EXPECT_FALSE(window.AddAct->isEnabled());
    EXPECT_TRUE(window.OpGrid->isHidden());

    // Deleting a purpose journals the step (its IDM) as the row.
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.SetActiveGrid(window.CPGrid);
        window.DelAct->trigger();
        // The question names the current purpose, which is 12 after the last Locate, and not the
        // one added or used last for operations.
        EXPECT_EQ(watch.Boxes.value(0), QStringLiteral("Вопрос...|Удалить \"Прочие цели\"?"));
    }
    // WASTE_PURPOSES rows are entered in the journal under the step's ID, so the check compares
    // with the current step.
    EXPECT_EQ(lastJournal(), QStringLiteral("WASTE_PURPOSES ") + text(window.WASTE_TECHNO, "ID"));
    EXPECT_EQ(window.WASTE_PURPOSES->RecordCount(), 2);

    // "3.4 ..." prints the project's steps.
    QAction* steps = window.findChild<QAction*>(QStringLiteral("Print4Act"));
    // The action is looked up by its object name; the assertion guards the uses of the pointer
    // that follow.
    ASSERT_TRUE(steps && steps->isVisible());
    EXPECT_EQ(steps->text(), QStringLiteral("3.4 Краткая характеристика технологии производства и технологического оборудования"));
    // The step has had just a production so far. Process 101 gives the report a name to print,
    // "Синтез аммиака" from KLTO.
    DM->ExecSql(QStringLiteral("update WASTE_TECHNO set KTP='101' where IDM=?"), {text(window.Wastes, "ID")});
    const QStringList lines = PrintedByModule([&] { steps->trigger(); });
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Синтез аммиака"))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Спецодежда")));

    // Clearing the last code of a step deletes it after the message, journalled.
    window.WASTE_TECHNO->ReQueryAndRelocate(QStringLiteral("ID"));
    // Kept now because the row is gone when the journal is checked.
    const QString step = text(window.WASTE_TECHNO, "ID");
    // Column 2 holds the process. The production in column 1 is still there, so the step stays;
    // clearing that one next leaves no code and triggers the message.
    window.ClearFieldVal(2);
    ASSERT_EQ(window.WASTE_TECHNO->RecordCount(), 1);
    {
        MessageBoxWatch watch;
        window.ClearFieldVal(1);
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Внимание...|Пустая строка будет удалена")});
    }
    EXPECT_EQ(window.WASTE_TECHNO->RecordCount(), 0);
    EXPECT_EQ(lastJournal(), QStringLiteral("WASTE_TECHNO ") + step);
    // The purposes of the step go with it, although only the step was cleared.
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_PURPOSES where IDM=") + step), QStringLiteral("0"));
    window.close();
    // The other tests open project 70 too and expect to find it empty.
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 70"));
}

// Brings two elements of the production reference in one answer and checks the whole chain: the
// library calls, the steps, the equipment and the process link.
TEST_F(TechnologyWindowsTest, WholeRowsComeFromTheProductionReferenceWithTheirEquipment)
{
    TInv2Wnd window(nullptr, QStringLiteral("70"), QString());
    window.show();
    enter(window, window.KVGrid, {QStringLiteral("72")});
    window.SetActiveGrid(window.DBGrid);
    // The minus marks an element without a raw material, so each line becomes one step.
    ProdrefLines = {QStringLiteral("-805"), QStringLiteral("-803")};
    window.AddShop(0);
    // The enterprise and the waste are passed first because the picker call itself does not carry
    // them. ShowKlM is the picker that can return several lines.
    EXPECT_EQ(ProdrefCalls, (QStringList{"SetFactory 0000001", "SetParam ID_WASTE=72", "ShowKlM SPRINVPS"}));
    ASSERT_EQ(window.WASTE_TECHNO->RecordCount(), 2);
    const QString waste = text(window.Wastes, "ID");
    // Both steps carry process 101: 803 is that process and 805 lies under it. 803 brings its own
    // product code 2114, while 805 has none and does not take over the one above, which the
    // coalesce shows as a dash.
    EXPECT_EQ(value(QStringLiteral("select list(T.ID_PR || ':' || T.KTP || ':' || coalesce(T.KOBM, '-'), ' ') from "
                                   "(select * from WASTE_TECHNO where IDM=%1 order by ID_PR) T").arg(waste)),
              QStringLiteral("803:101:2114 805:101:-"));
    // Just 805 is equipment, so the process 803 adds no row here.
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_EQUIPMENT E join WASTE_TECHNO T on T.ID=E.IDM where T.IDM=") +
                    waste),
              QStringLiteral("1"));
    // Two steps with the same process still make a single link for waste 72.
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTECATPR where ID1=72 and KTP='101'")), QStringLiteral("1"));
    window.close();
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 70"));
}

// Works on the seeded technology 841 and puts its rows back at the end, since the suite shares
// them.
TEST_F(TechnologyWindowsTest, TheCardAddsSecondaryWastesAndRatesTheMonitoring)
{
    ShowTechnologyWnd(QString(), QString(), 1);   // shows nothing: no modal window to close
    EXPECT_TRUE(TechInfoWnd().isNull());

    TTechInfoWnd card(nullptr, QStringLiteral("999"));
    // The technology and its type are set before OpenBase, which opens the card's data for them.
    card.TechnologyId = QStringLiteral("841");
    card.SetTechnologyType(1);
    card.OpenBase(nullptr);
    card.resize(900, 700);
    card.show();
    EXPECT_EQ(card.windowTitle(), QStringLiteral("Информация о технологии использования отходов"));
    // The box shows item PRG minus 1: 0 gives -1, no choice, and further down item 1 is stored as
    // 2.
    EXPECT_EQ(card.PrgBox->currentIndex(), -1);   // PRG 0: no choice

    // Three chosen wastes of which one is listed: two rows.
    card.SetActiveGrid(card.SecondGrid);
    {
        MessageBoxWatch errors;
        AnswerClassifierPicker({QStringLiteral("72"), QStringLiteral("75"), QStringLiteral("76")});
        card.AddAct->trigger();
        // Unlike the list of the characteristics window, the card passes over the listed waste 72
        // without a message.
        EXPECT_EQ(errors.Boxes, QStringList());
    }
    EXPECT_EQ(value(QStringLiteral("select list(ID_WASTE) from (select ID_WASTE from WASTE_SECONDW where IDM=841 order by ID_WASTE)")),
              QStringLiteral("72,75,76"));
    EXPECT_EQ(card.waste_secondw->RecordCount(), 3);

    // A declined deletion still tells to check the list of the characteristics window.
    {
        MessageBoxWatch watch(QMessageBox::No);
        card.DelAct->trigger();
        // The size is asserted because the second box is read by index right after.
        ASSERT_EQ(watch.Boxes.size(), 2);
        EXPECT_TRUE(watch.Boxes[1].startsWith(QStringLiteral("Информация...|Проверьте и, при необходимости")));
    }
    EXPECT_EQ(card.waste_secondw->RecordCount(), 3);

    // "Выбор" on the compliance column drops the three statements down; one is stored.
    card.PageControl->setCurrentIndex(2);
    card.SetActiveGrid(card.MonitorGrid);
    // The command depends on the selected column, and column 2 is the one with the compliance
    // statement.
    card.MonitorGrid->SetSelectedIndex(2);
    {
        MessageBoxWatch errors;
        card.SelectAct->trigger();
        EXPECT_EQ(errors.Boxes, QStringList());
    }
    // The menu is open but does not block, so trigger() has already returned and the test can go
    // on with its items.
    ASSERT_TRUE(card.QualityMenu->isVisible());
    ASSERT_EQ(card.QualityMenu->actions().size(), 3);
    {
        MessageBoxWatch errors;
        // Triggering an item in code does not close the menu as a click would, so it is hidden by
        // hand.
        card.QualityMenu->actions()[1]->trigger();
        card.QualityMenu->hide();
        EXPECT_EQ(errors.Boxes, QStringList());
    }
    EXPECT_EQ(text(card.WASTE_TECHNMONITOR, "SRESULT"), QStringLiteral("наблюдается превышение по отдельным показателям"));

    // A choice box writes its item's number.
    card.PrgBox->setCurrentIndex(1);
    // In Qt setCurrentIndex() does not send activated(), which stands for a choice by the user. It
    // is emitted here so that the card stores the value.
    emit card.PrgBox->activated(1);
    EXPECT_EQ(value(QStringLiteral("select PRG from WASTE_TECHNLIST where ID=841")), QStringLiteral("2"));
    card.close();
    // Leaves waste 72 and PRG 0 as they were seeded for the suite.
    DM->ExecSql(QStringLiteral("delete from WASTE_SECONDW where IDM=841 and ID_WASTE<>72"));
    DM->ExecSql(QStringLiteral("update WASTE_TECHNLIST set PRG=0 where ID=841"));
}

// Covers the picker alone, the picker as a modal question, and the way its width decides whether
// the card is docked.
TEST_F(TechnologyWindowsTest, ThePickerKeepsItsTypeAndDocksTheCardWhenWide)
{
    {
        TTechnoListForm picker;
        picker.Open(7, QString(), true);
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Справочник технологий"));
        EXPECT_EQ(picker.Grid->Columns()[1]->Title(), QStringLiteral("Наименование"));
        picker.AddAct->trigger();
        picker.List->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Своя технология"));
        picker.List->Post();
        // The test fills in just the name; the type 7 given to Open and the enterprise come from
        // the picker.
        EXPECT_EQ(value(QStringLiteral("select TYPETECHN || ' ' || KODP from WASTE_TECHNLIST where NAME='Своя технология'")),
                  QStringLiteral("7 0000001"));
    }
    // "Назад" answers nothing after the cursor moved; "Выбор" the current technology.
    QTimer::singleShot(0, [] {
        // The timer fires once the call below has entered its modal loop; by then the picker is
        // the active modal window. It must close the picker, or the call would not return. A
        // failed assertion leaves just this lambda.
        auto* picker = qobject_cast<TTechnoListForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        // Moves the cursor on purpose, so that an answer taken from the current row would give
        // itself away.
        picker->List->Last();
        picker->CloseAct->trigger();
    });
    EXPECT_EQ(SelectWasteTechnology(1, QString(), true), QString());
    QTimer::singleShot(0, [] {
        auto* picker = qobject_cast<TTechnoListForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        picker->List->Locate(QStringLiteral("NAME"), QStringLiteral("Брикетирование"), {});
        picker->SelectAct->trigger();
    });
    // 842 is the ID seeded for "Брикетирование", so the answer is the row and not its position.
    EXPECT_EQ(SelectWasteTechnology(1, QString(), true), QStringLiteral("842"));

    TTechnoListForm picker;
    picker.Open(1, QString(), true);
    picker.resize(650, 600);
    picker.show();
    // Lets the resize event be handled; the card is shown or dropped in response to it. The same
    // wait follows each later resize.
    QTest::qWait(10);
    EXPECT_FALSE(picker.CardShown);
    {
        // 701 to 750 pixels: the card opens as a free window.
        MessageBoxWatch watch(QMessageBox::Ok, true);
        // The watch is told to look at windows as well as message boxes, and records one as
        // "window|" and its title.
        picker.resize(720, 600);
        QTest::qWait(30);
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("window|Информация о технологии использования отходов")});
    }
    EXPECT_FALSE(picker.CardShown);
    picker.resize(900, 600);
    QTest::qWait(10);
    // Asserted before the card is used, as the pointer is null while no card is open.
    ASSERT_TRUE(picker.CardShown);
    ASSERT_FALSE(TechInfoWnd().isNull());
    EXPECT_TRUE(TechInfoWnd()->Docked());
    EXPECT_EQ(TechInfoWnd()->WASTE_TECHNLIST->FieldByName(QStringLiteral("ID"))->AsString(),
              picker.List->FieldByName(QStringLiteral("ID"))->AsString());
    // The card follows the list; another card call leaves the docked one alone.
    picker.List->Next();
    // Type 1 has at least the technologies 841 and 842, so the list has a second row to move to.
    EXPECT_EQ(TechInfoWnd()->WASTE_TECHNLIST->FieldByName(QStringLiteral("ID"))->AsString(),
              picker.List->FieldByName(QStringLiteral("ID"))->AsString());
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        // The watch stands by in case a free window were to open. What counts afterwards is that
        // the card is still there and still docked.
        ShowTechnologyWnd(QStringLiteral("841"), QString(), 1);
    }
    ASSERT_FALSE(TechInfoWnd().isNull());
    EXPECT_TRUE(TechInfoWnd()->Docked());
    // Back under the limit the picker closes the card, and the shared pointer becomes null with
    // it.
    picker.resize(650, 600);
    QTest::qWait(10);
    EXPECT_FALSE(picker.CardShown);
    EXPECT_TRUE(TechInfoWnd().isNull());
}

TEST_F(TechnologyWindowsTest, ThePictureShowsTheKindsInTheirColours)
{
    // One waste of each kind 2, 3 and 4, so that all the colours appear in the grid. The rows are
    // written directly because picked wastes would all be of kind 2.
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                               "(701, '0000001', '46', 0, 70, 2, 72)"));
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                               "(702, '0000001', '46', 0, 70, 3, 75)"));
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                               "(703, '0000001', '46', 0, 70, 4, 76)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_TECHNO (ID, IDM, KODP, NZ, KP, KTP, KTO) values (711, 701, '0000001', '1', '01', '101', '1011')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_TECHNO (ID, IDM, KODP, KTP, SECOND_WID) values (712, 701, '0000001', '101', 841)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP) values (711, 1)"));
    WS.Year = 0;
    TInv2Wnd window(nullptr, QStringLiteral("70"), QString());
    *ColorList() = QStringList{QStringLiteral("2=0|16777215|"), QStringLiteral("3=128|14745599|"),
                               QStringLiteral("4=32768|15138790|")};
    // The window was built with the earlier list, so the legend has to be coloured again after the
    // change.
    window.ColourLegend();
    // Each entry reads kind, text colour, background, and the lowest byte of a colour is red. For
    // kind 3 the text is 128, which is red 128 with no green or blue.
    EXPECT_EQ(window.SecondLegend->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // The background of kind 4 is 15138790, in hexadecimal E6FFE6, which gives 230, 255 and 230.
    EXPECT_EQ(window.HouseholdLegend->palette().color(QPalette::Window), QColor(230, 255, 230));
    window.resize(1200, 720);
    window.show();
    window.Wastes->Locate(QStringLiteral("ID"), 701, {});
    // Step 711 has a purpose, so making it current fills the grid below as well.
    window.WASTE_TECHNO->Locate(QStringLiteral("ID"), 711, {});
    window.PageControl->setCurrentIndex(2);
    // Gives the window time to paint. The picture is saved only when the environment variable
    // names a folder; otherwise the test checks the colours alone.
    QTest::qWait(20);
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/waste-technology-window.png"));
    window.close();
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT = 70"));
}

}   // namespace

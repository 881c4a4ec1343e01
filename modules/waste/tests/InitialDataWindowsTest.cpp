// The initial data, local technologies, equipment and source characteristics windows, offscreen
// against the test database, with doubles of the production reference library answering the
// inventory pickers, of the waste directory's single choice and of the disposal objects library.

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/initialdata/CharWnd.h"
#include "modules/waste/ui/initialdata/EquipmentWnd.h"
#include "modules/waste/ui/initialdata/Inv3Wnd.h"
#include "modules/waste/ui/initialdata/LocalTechnoWnd.h"
#include "modules/waste/ui/technology/TechnoListForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBEdit.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>

using namespace waste;

namespace {

// The doubles are called through plain function pointers and cannot capture anything, so their
// answers and call logs are file-level variables. SetUp clears only the logs; a test has to set
// its answer before it triggers the action that opens a picker.
QString InventoryAnswer;
QStringList InventoryPickerCalls;

// Parameters and picker calls go into the same log, so a test can check that the waste was passed
// before the picker opened and not merely that both happened.
void InventorySetParam(const char* name, const char* value)
{
    InventoryPickerCalls.append(FromWin1251(name) + QLatin1Char('=') + FromWin1251(value));
}

// The single choice returns its answer through the result buffer as a length-prefixed string, so
// there is no return value to check.
void InventoryShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                   std::uint8_t, const char*, const unsigned char*)
{
    InventoryPickerCalls.append(FromWin1251(name));
    ToShortString(InventoryAnswer, result);
}

QStringList InventoryAnswers;

// The multiple choice writes its answers into the buffer as Windows-1251 lines separated by CR LF
// and returns how many there are. The copy takes one byte more than the text, which is the
// terminating zero that QByteArray keeps behind its data.
std::int32_t InventoryShowKlM(const char*, const char*, const char*, const char* name, char* buffer, std::uint8_t,
                              std::uint8_t, const char*, const unsigned char*)
{
    InventoryPickerCalls.append(FromWin1251(name));
    const QByteArray lines = ToWin1251(InventoryAnswers.join(QStringLiteral("\r\n")));
    std::memcpy(buffer, lines.constData(), lines.size() + 1);
    return InventoryAnswers.size();
}

QString DirectoryAnswer;

// Unlike the inventory double this one logs nothing; the tests judge the directory's choice by
// what the window stores.
void DirectoryShowKl(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                     std::uint8_t, const char*, const unsigned char*)
{
    ToShortString(DirectoryAnswer, result);
}

QStringList DirectoryAnswers;

// The return value is 1 even for two lines, so it is not the number of answers. The test that
// chooses 72 and 73 together relies on the window reading the lines from the buffer.
std::int32_t DirectoryShowKlM(const char*, const char*, const char*, const char*, char* buffer, std::uint8_t,
                              std::uint8_t, const char*, const unsigned char*)
{
    const QByteArray lines = ToWin1251(DirectoryAnswers.join(QStringLiteral("\r\n")));
    std::memcpy(buffer, lines.constData(), lines.size() + 1);
    return 1;
}

QStringList DisposalCalls;

// Only the enterprise, year, region and task are logged, in that order. The result 0 comes back at
// once, without a window being opened.
std::intptr_t DisposalShow(const char*, const char*, const char*, const char* kodp, const char* year, const char* region,
                           const char* task)
{
    DisposalCalls.append(QStringList{FromWin1251(kodp), FromWin1251(year), FromWin1251(region), FromWin1251(task)}.join(
        QLatin1Char('|')));
    return 0;
}

// The seeds serve as a project (60) and as current data from 2024 (621 and 622) for the same
// enterprise. The windows choose between them by the project id they are given: an empty string
// means the current data.
class InitialDataWindowsTest : public WasteFixture
{
public:
    // The current data hold two wastes with different units, 72 with KEI 168 and 71 with KEI 113,
    // because the storage page changes with the unit. Inventory item 701 has an inventory number
    // and 702 has none, which decides whether a step brings equipment.
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // The generator starts at 50000 to keep new ids clear of the fixed ids in the seeds, which
        // the tests use to find their rows.
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 50000",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (60, '0000001', '46', 0, 2028)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                 "(601, '0000001', '46', 0, 60, 2, 72)",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (602, 601, '0000001', '3')",
                 "insert into SPRINV (KODP, IN_, KOB, MAR, NKOB) values ('0000001', 'INV-5', 5, 'К-2', 'Компрессор')",
                 "insert into WASTE_TECHNLIST (ID, KODP, TYPETECHN, NAME, INVNMB) values (611, '0000001', 1, 'Брикетирование', '16')",
                 "insert into WASTE_TECHNLIST (ID, KODP, TYPETECHN, NAME, INVNMB) values (612, '0000001', 1, 'Прессование', '17')",
                 "insert into WASTE_TECHREC (ID, ID_WASTE, ID_LIMIT, TYPETECHN, ID_TECHN, N) values (613, 72, 60, 1, 611, 1)",
                 "insert into KLGOUOB (KGU, NAME) values (1102, 'Циклон')",
                 "insert into KLGOUOB (KGU, NAME) values (2301, 'Скруббер')",
                 "insert into KLGOUOB (KGU, NAME) values (3100, 'Фильтр')",
                 // the current data from 2024: waste 72 in tonnes, waste 71 in m3
                 "insert into B1001OT (ID1, KEI) values (72, 168)",
                 "insert into B1001OT (ID1, KEI, WP) values (71, 113, 1.5)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(621, '0000001', '46', 1, '2024-01-01', 2, 72, '40211001624', 'Спецодежда')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(622, '0000001', '46', 1, '2024-01-01', 2, 71, '73310001724', 'Мусор')",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ, KTP) values (623, 621, '0000001', '1', '101')",
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, NAME, KOVX, NOB, S1_OB, VK_OB, V1_OB) values "
                 "(631, '0000001', 'Площадка', '1', '7', 40, 12, 20)",
                 // the inventory, products and operations the steps come from
                 "insert into SPRINVP (ID, KODP, IN_, KPP, KTP, NZ, KTO, OKPS, OKPP) values "
                 "(701, '0000001', 'INV-5', 11, 205, 4, '31', '0811', '2410')",
                 "insert into SPRINVP (ID, KODP, KPP, KTP, NZ) values (702, '0000001', 12, 205, 5)",
                 "insert into SPRPPR (ID, KODP, KOD34, GOST, NAMEGOST) values (711, '0000001', '24.10', 'ГОСТ 380', 'Сталь')",
                 "insert into KLTO (KTP, NAME) values ('31', 'Сушка')",
                 "insert into KLOTX (ID, KODP, KOD, NAME) values (73, '0000001', '30523001434', 'Опилки')",
                 // the project's step transfers its waste to a consumer and uses it
                 "insert into WASTE_PURPOSES (IDM, KCP) values (602, 12)",
                 "insert into WASTE_PURPOSES (IDM, KCP) values (602, 1)",
                 "insert into INVDOG (ID, KODP, VID, REGD, NAIM) values (650, '0000001', 2, '46', 'ООО Вторресурс')",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, IDDOG, KDO, YEAR_) values (640, 72, 60, 650, 10, 0)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT, KOLOTX) values (640, 1, 1.5, 1.5)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    // Only the two real libraries are linked into an empty folder, and the module folder is
    // pointed there. The production reference, the directory's choices and the disposal library
    // are then answered by the doubles.
    void SetUp() override
    {
        UseHeadEnterprise();
        for (const char* name : {"catlib.so", "wastecat.so"})
            QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)), folder.filePath(QLatin1String(name)));
        // The slash is added because QTemporaryDir returns its path without one.
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        // The libraries are loaded before the doubles are assigned; loading afterwards could put
        // other functions back into the same pointers.
        LoadSiblingLibraries();
        Siblings.ProdSetParam = InventorySetParam;
        Siblings.ProdShowKl = InventoryShowKl;
        Siblings.ProdShowKlM = InventoryShowKlM;
        Siblings.WasteCatShowKl = DirectoryShowKl;
        Siblings.WasteCatShowKlM = DirectoryShowKlM;
        Siblings.DumpShow = DisposalShow;
        InventoryPickerCalls.clear();
        DisposalCalls.clear();
    }
    // The release runs in the opposite order to SetUp: the libraries first, then the data module.
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    // It is static so that the lambdas in the tests can call it without capturing the fixture.
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    // AddAct works on the active grid, so the grid is set first. The answer is also prepared
    // before the trigger, because the picker opens and closes inside that call. With offered
    // given, the codes the picker showed are returned as well.
    static void enter(TInv3Wnd& window, TKVGrid* grid, const QStringList& codes, QStringList* offered = nullptr)
    {
        window.SetActiveGrid(grid);
        AnswerClassifierPicker(codes, offered);
        window.AddAct->trigger();
    }

    // The folder is a member, so it is removed with the fixture object after TearDown, when the
    // libraries linked in it have been released.
    QTemporaryDir folder;
};

// The window lists only the rows of its own project, yet the number it gives a new row counts the
// rows of other projects too.
TEST_F(InitialDataWindowsTest, LocalTechnologiesKeepToTheirProjectAndNumberOverAllProjects)
{
    {
        TLocalTechnoWnd window(QStringLiteral("72"), 1, QString());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Технологий использования отхода"));
        // the project's technology does not show in the current data
        EXPECT_TRUE(window.List->IsEmpty());
        // The picker is modal, so trigger() does not return until it is closed. The timer is
        // queued beforehand and fires in the picker's own event loop, where it finds the window
        // and chooses from it.
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<TTechnoListForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(picker);
            picker->List->Locate(QStringLiteral("NAME"), QStringLiteral("Прессование"), {});
            picker->SelectAct->trigger();
        });
        window.AddAct->trigger();
        ASSERT_EQ(window.List->RecordCount(), 1);
        EXPECT_EQ(window.List->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Прессование"));
        EXPECT_EQ(window.List->FieldByName(QStringLiteral("INV"))->AsString(), QStringLiteral("17"));
        // Only one row is visible, but it gets number 2: row 613 of project 60 already has number
        // 1 for the same waste and type. The null is written out because it would otherwise blank
        // the joined text.
        EXPECT_EQ(value(QStringLiteral("select N || '|' || coalesce(ID_LIMIT, 'null') || '|' || TYPETECHN "
                                       "from WASTE_TECHREC where ID_TECHN=612")),
                  QStringLiteral("2|null|1"));
        // The journal is checked through its newest row. ACTION_TYPE is 0 for an added row here
        // and 1 for a removed one in the tests below.
        EXPECT_EQ(value(QStringLiteral("select first 1 TABLE_NAME || ' ' || ACTION_TYPE from RIZOZUR_UVURE order by ID desc")),
                  QStringLiteral("WASTE_TECHREC 0"));
        // a cancelled picker adds nothing; a row the grid starts by itself is refused
        QTimer::singleShot(0, [] {
            auto* picker = qobject_cast<TTechnoListForm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(picker);
            picker->CloseAct->trigger();
        });
        window.AddAct->trigger();
        EXPECT_THROW(window.List->Append(), EAbort);
        EXPECT_EQ(window.List->RecordCount(), 1);
        // The watch answers the confirmation with Yes and has to exist before the delete is
        // triggered, as the box blocks inside that call.
        MessageBoxWatch watch(QMessageBox::Yes);
        window.DelAct->trigger();
        EXPECT_TRUE(window.List->IsEmpty());
    }
    TLocalTechnoWnd project(QStringLiteral("72"), 1, QStringLiteral("60"));
    // The project still has its row 613, so the deletion in the current data did not reach it.
    EXPECT_EQ(project.List->RecordCount(), 1);
    // The flag is set before the third window is built, and only that window is checked. The
    // action has to be both hidden and disabled.
    WS.ReadOnly = true;
    TLocalTechnoWnd readOnly(QStringLiteral("72"), 1, QStringLiteral("60"));
    EXPECT_FALSE(readOnly.AddAct->isVisible() || readOnly.AddAct->isEnabled());
}

// The window finds the waste from the step: 602 belongs to 601, which holds waste 72. That waste
// is passed to the inventory picker and decides whether the choice is offered at all.
TEST_F(InitialDataWindowsTest, EquipmentOfAStepIsChosenFromTheInventoryAndRepeatedWithoutNumber)
{
    TEquipmentWnd step(QStringLiteral("602"), nullptr);
    EXPECT_EQ(step.WasteId, QStringLiteral("72"));
    step.AddAct->trigger();
    ASSERT_EQ(step.List->RecordCount(), 1);
    EXPECT_TRUE(step.SelectAct->isEnabled());
    InventoryAnswer = QStringLiteral("INV-5");
    // The choice adds a row of its own and does not fill the empty one. That is why three rows are
    // expected later: the empty one, the chosen one and its repeat.
    step.SelectAct->trigger();
    // The order in the log matters: the picker has to know the waste before it opens.
    EXPECT_EQ(InventoryPickerCalls, (QStringList{QStringLiteral("ID_WASTE=72"), QStringLiteral("SPRINV")}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IDM=602 and NKOB='Компрессор'")),
              QStringLiteral("1"));
    // The repeat copies the current row, so the cursor is first put on the chosen equipment; from
    // the empty row the copy would have no name.
    step.List->Locate(QStringLiteral("IN_"), QStringLiteral("INV-5"), {});
    step.RepeatAct->trigger();
    // The rows are fetched to the end so that the count covers the whole list.
    step.List->FetchAll();
    EXPECT_EQ(step.List->RecordCount(), 3);
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IDM=602 and NKOB='Компрессор' and IN_ is null")),
              QStringLiteral("1"));

    // a treatment source has no waste: no inventory choice, but typing and repeating work
    TEquipmentWnd source(QStringLiteral("999"), nullptr);
    EXPECT_TRUE(source.WasteId.isEmpty());
    source.AddAct->trigger();
    EXPECT_FALSE(source.SelectAct->isEnabled());
    EXPECT_TRUE(source.RepeatAct->isEnabled());
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IDM=999")), QStringLiteral("1"));
}

// The technology window reaches these windows by opener name, so a missing or misspelt
// registration would show only when a button is pressed. This test finds it earlier.
TEST_F(InitialDataWindowsTest, TheTechnologyWindowsButtonsReachTheseWindows)
{
    RegisterModuleWindows();
    for (const char* opener : {"ShowEquipmentWnd", "ShowLocalTechWnd", "ShowCharacteristicWnd", "ShowInv3Wnd"})
        EXPECT_TRUE(HasOpener(QString::fromLatin1(opener))) << opener;
}

// The first constructor argument selects the kind of source: 1 shows the moisture row and the
// equipment action, 2 hides both.
TEST_F(InitialDataWindowsTest, GasCleaningSourcesTakeTheirMethodFromTheDeviceBelow3000)
{
    {
        TCharWnd water(1, QStringLiteral("641"), nullptr);
        // The window is not shown, so isVisible() would be false for any of its widgets.
        // isVisibleTo() tells whether the row would appear together with the window.
        EXPECT_TRUE(water.MoistureRow->isVisibleTo(&water));
        EXPECT_TRUE(water.EquipmentAct->isVisible());
    }
    TCharWnd gas(2, QStringLiteral("642"), nullptr);
    EXPECT_FALSE(gas.MoistureRow->isVisibleTo(&gas));
    EXPECT_FALSE(gas.EquipmentAct->isVisible());
    gas.AddAct->trigger();
    gas.Sources->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Очистка"));
    // The new source is posted before a device is chosen, so the device is set on a stored row.
    gas.Sources->Post();
    struct TCase
    {
        const char* Code;
        const char* Method;
        bool Open;
    };
    // The order of the cases matters. Code 3100 sets no method of its own, so the box keeps
    // "Мокрая" from 2301 and is merely opened for editing; placed after 1102 it would show
    // "Сухая".
    for (const TCase& item : {TCase{"1102", "Сухая", false}, TCase{"2301", "Мокрая", false}, TCase{"3100", "Мокрая", true}}) {
        AnswerClassifierPicker({QString::fromLatin1(item.Code)});
        gas.DeviceAct->trigger();
        EXPECT_EQ(gas.MethodBox->currentText(), QString::fromUtf8(item.Method)) << item.Code;
        EXPECT_EQ(gas.MethodBox->isEnabled(), item.Open) << item.Code;
    }
}

// One window is used throughout, so later checks build on earlier steps: the handling entered
// first opens the consumers, and the storage row chosen next is the one that receives the texts.
TEST_F(InitialDataWindowsTest, HandlingOffersItsCodesOnceAndTheStoragePageFollowsTheUnit)
{
    TInv3Wnd window(nullptr, QString(), QString());
    window.resize(1100, 700);
    // The window is really shown, because several checks below ask isVisible(), which is false for
    // a child of a hidden window.
    window.show();
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID"), 621, {}));
    QStringList offered;
    enter(window, window.CPGrid, {QStringLiteral("12")}, &offered);
    // Waste 72 has no handling in the current data yet, so the picker offers the full set of
    // codes.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12")}));
    offered.clear();
    // An empty answer cancels the second picker. Nothing is added, but the offered codes are still
    // reported, and 12 is missing because it was just entered.
    enter(window, window.CPGrid, {}, &offered);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    ASSERT_TRUE(window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 12, {}));
    // The panel beside the handling follows its current row: code 12 turns it into the list of
    // consumers.
    EXPECT_EQ(window.TechTitle->text(), QStringLiteral("Потребители отхода"));
    EXPECT_TRUE(window.SentPanel->isVisibleTo(&window));

    // the storage page of a waste in tonnes: four columns, no third sum, no unit parameter
    window.PageControl->setCurrentIndex(TInv3Wnd::StoragePage);
    window.SetActiveGrid(window.StoreGrid);
    enter(window, window.StoreGrid, {QStringLiteral("631")});
    // The new row takes VK_OB 12 from storage place 631 and remembers it in KL_ID. The unit 168
    // comes from the waste and not from the place.
    EXPECT_EQ(value(QStringLiteral("select KL_ID || '|' || KEI || '|' || cast(VK_OB as integer) from WASTE_TEMPSTORE where IDM=72")),
              QStringLiteral("631|168|12"));
    EXPECT_EQ(window.WASTE_WORK->FieldByName(QStringLiteral("S1_OB"))->AsFloat(), 40.0);
    // Index 4 is the fifth column, which is hidden for this unit along with the third sum.
    EXPECT_FALSE(window.StoreGrid->Columns()[4]->Visible());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Sum3"))->isVisible());
    EXPECT_FALSE(window.UnitParameter->isVisible());
    // The second pass shows that the chosen text is appended after a comma and that a repeated
    // choice is not filtered out. The first one adds no leading comma because the field is still
    // empty.
    for (int twice = 0; twice < 2; ++twice) {
        AnswerClassifierPicker({QStringLiteral("2")});
        window.AppendStoreText("NKTPOVX_STR", QStringLiteral("KLTPOVX"));
    }
    EXPECT_EQ(value(QStringLiteral("select NKTPOVX_STR from WASTE_TEMPSTORE where IDM=72")), QStringLiteral("Навес, Навес"));
    AnswerClassifierPicker({QStringLiteral("1")});
    window.ChooseStorageOperation();
    // Only the operation code is chosen here; the year 2024 and the place are filled in by the
    // window.
    EXPECT_EQ(value(QStringLiteral("select YEAR_ || '|' || KOR || '|' || PLACE from WASTE_ACCOMODATION where IDM=72")),
              QStringLiteral("2024|1|1"));

    // a waste in m3 shows its density
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID"), 622, {}));
    // The short wait lets the event loop run, so that the page has adapted to the new row before
    // it is checked.
    QTest::qWait(10);
    EXPECT_TRUE(window.UnitParameter->isVisible());
    EXPECT_EQ(window.UnitParameterLabel->text(), QStringLiteral("Плотность отхода:"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("CapacityUnit"))->text(), QStringLiteral("м3"));
    EXPECT_TRUE(window.StoreGrid->Columns()[4]->Visible());
    // The picture is taken only when the environment variable names a folder, so a normal run
    // writes no file. The window returns to waste 72 first, as that is the waste with storage
    // data.
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.Wastes->Locate(QStringLiteral("ID"), 621, {});
        QTest::qWait(20);
        window.grab().save(shots + QStringLiteral("/waste-initial-data-window.png"));
    }
    window.close();

    // a new year starts without a storage operation
    WS.Year = 2025;
    {
        // The year is changed before a new window is built. Waste row 621 applies from 2024 on and
        // is still listed in 2025, but the operation stored for 2024 must not appear.
        TInv3Wnd next(nullptr, QString(), QString());
        next.PageControl->setCurrentIndex(TInv3Wnd::StoragePage);
        ASSERT_TRUE(next.Wastes->Locate(QStringLiteral("ID"), 621, {}));
        EXPECT_TRUE(next.WASTE_ACCOMODATION->IsEmpty());
    }
}

// A step taken from the inventory carries several codes and one entered from a classifier carries
// a single code. Clearing a code keeps the row while another code remains and removes it with the
// last one.
TEST_F(InitialDataWindowsTest, StepsComeFromTheInventoryAndLoseTheirCodesOneByOne)
{
    TInv3Wnd window(nullptr, QString(), QString());
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID"), 621, {}));
    const auto steps = [] { return value(QStringLiteral("select count(*) from WASTE_TECHNO where IDM=621")).toInt(); };
    // The counts are compared with the starting number, so the test does not depend on how many
    // steps the waste already has.
    const int before = steps();
    InventoryAnswers = {QStringLiteral("701"), QStringLiteral("702")};
    window.AddShop(0);
    EXPECT_EQ(InventoryPickerCalls, (QStringList{QStringLiteral("ID_WASTE=72"), QStringLiteral("SPRINVP")}));
    EXPECT_EQ(steps(), before + 2);
    // The step copies its codes from item 701 under its own column names: OKPS 0811 becomes KOBS
    // and OKPP 2410 becomes KOBM. ID_PR keeps the link to the item.
    EXPECT_EQ(value(QStringLiteral("select NZ || '|' || KP || '|' || KTP || '|' || KTO || '|' || KOBS || '|' || KOBM "
                                   "from WASTE_TECHNO where IDM=621 and ID_PR=701")),
              QStringLiteral("4|11|205|31|0811|2410"));
    // both items name one process; only the item with an inventory number brings equipment
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTECATPR where ID1=72 and KTP='205'")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select list(E.NKOB) from WASTE_EQUIPMENT E join WASTE_TECHNO T on T.ID=E.IDM "
                                   "where T.IDM=621")),
              QStringLiteral("Компрессор"));

    // the product of the current step brings its standard
    ASSERT_TRUE(window.WASTE_TECHNO->Locate(QStringLiteral("ID_PR"), 702, {}));
    InventoryAnswer = QStringLiteral("711");
    window.ChangeAddPar(5, 1);
    EXPECT_EQ(value(QStringLiteral("select GOST || '|' || NAMEGOST || '|' || VKOBM34 from WASTE_TECHNO where ID_PR=702")),
              QStringLiteral("ГОСТ 380|Сталь|24.10"));

    // a step of one operation loses its row with its last code
    AnswerClassifierPicker({QStringLiteral("31")});
    // The menu entries are reached by position, so a change in the order of the menu has to be
    // followed here and in the delete menu below.
    window.StepAddMenu->actions().value(4)->trigger();   // "Тех. операция"
    EXPECT_EQ(steps(), before + 3);
    EXPECT_EQ(window.WASTE_TECHNO->FieldByName(QStringLiteral("KTO"))->AsString(), QStringLiteral("31"));
    {
        // The watch lives only in this block, so its list holds just the notice about the empty
        // row.
        MessageBoxWatch watch;
        window.StepDeleteMenu->actions().value(4)->trigger();   // "Очистить код тех. операции"
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Внимание...|Пустая строка будет удалена")});
    }
    EXPECT_EQ(steps(), before + 2);
    EXPECT_EQ(value(QStringLiteral("select first 1 TABLE_NAME || ' ' || ACTION_TYPE from RIZOZUR_UVURE order by ID desc")),
              QStringLiteral("WASTE_TECHNO 1"));
    // a step that keeps a code stays
    ASSERT_TRUE(window.WASTE_TECHNO->Locate(QStringLiteral("ID_PR"), 702, {}));
    // Clearing column 0 removes NZ, but step 702 still has its KP and KTP, so no row is lost.
    window.ClearStepColumn(0);
    EXPECT_EQ(steps(), before + 2);
    EXPECT_TRUE(window.WASTE_TECHNO->FieldByName(QStringLiteral("NZ"))->IsNull());

    // the tool button's "Удалить" opens the step menu on the step grid only
    window.show();
    // The delete button looks at the active grid. On the step grid it opens a menu of codes to
    // clear instead of deleting the row at once.
    window.SetActiveGrid(window.DBGrid);
    window.DeleteTool->trigger();
    EXPECT_TRUE(window.StepDeleteMenu->isVisible());
    window.StepDeleteMenu->close();
    // The two steps are removed because later tests open the same current data of waste 72.
    DM->ExecSql(QStringLiteral("delete from WASTE_TECHNO where ID_PR in (701, 702)"));
}

// Project 60 has one step, 602, with codes 12 and 1 and one consumer. Code 1 is deleted first to
// show that the consumer depends on the transfer alone.
TEST_F(InitialDataWindowsTest, ConsumersLeaveWithTheLastTransferAndPrintWithTheirPurposes)
{
    TInv3Wnd window(nullptr, QStringLiteral("60"), QString());
    ASSERT_TRUE(window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 12, {}));
    // The name comes from contract 650, to which the consumer points by IDDOG, and not from the
    // consumer's own row.
    ASSERT_EQ(window.WASTE_SUPPLIERS->RecordCount(), 1);
    EXPECT_EQ(window.WASTE_SUPPLIERS->FieldByName(QStringLiteral("NAIM"))->AsString(), QStringLiteral("ООО Вторресурс"));

    // The printed lines are captured and only searched for the consumer's name, so the layout of
    // the report may change freely.
    const QStringList lines = PrintedByModule([&window] { window.Print(2); });
    EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Вторресурс"))) << qPrintable(lines.join(QLatin1Char('\n')));
    // The report is tied to the row of the waste in the project, 601, and not to the waste's own
    // id 72.
    EXPECT_EQ(WS.ReportId, QStringLiteral("601"));

    const auto consumers = [] { return value(QStringLiteral("select count(*) from WASTE_SUPPLIERS where IDM=72 and ID_LIMIT=60")); };
    MessageBoxWatch watch(QMessageBox::Yes);
    ASSERT_TRUE(window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 1, {}));
    window.SetActiveGrid(window.CPGrid);
    window.DelAct->trigger();
    EXPECT_EQ(consumers(), QStringLiteral("1"));
    // WID in the journal names the owner: 602 is the step from which the purpose was removed.
    EXPECT_EQ(value(QStringLiteral("select first 1 TABLE_NAME || ' ' || ACTION_TYPE || ' ' || WID from RIZOZUR_UVURE order by ID desc")),
              QStringLiteral("WASTE_PURPOSES 1 602"));
    // The cursor is placed again because the previous deletion moved it. Deleting the wrong row
    // would leave the consumer in place.
    ASSERT_TRUE(window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 12, {}));
    window.SetActiveGrid(window.CPGrid);
    window.DelAct->trigger();
    EXPECT_EQ(consumers(), QStringLiteral("0"));
    // The question quotes the name of the handling from the classifier, so the expected text is
    // read from there and not written out here.
    EXPECT_TRUE(watch.Boxes.contains(QStringLiteral("Вопрос...|Удалить \"") +
                                     value(QStringLiteral("select NAME from KLCPO where KCP=12")) + QStringLiteral("\"?")))
        << qPrintable(watch.Boxes.join(QLatin1Char('\n')));
}

// A waste may stand only once in the list. The single choice warns and changes nothing, while the
// multiple choice leaves out those present and adds the rest.
TEST_F(InitialDataWindowsTest, WastesAreChosenOnceEachAndThePlacementPageOpensTheLibrary)
{
    TInv3Wnd window(nullptr, QString(), QString());
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID"), 622, {}));
    window.SetActiveGrid(window.KVGrid);
    {
        MessageBoxWatch watch;
        // Waste 72 is already listed as row 621, so row 622 has to keep waste 71.
        DirectoryAnswer = QStringLiteral("72");
        window.ChangeAct->trigger();
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Предупреждение...|Данный отход уже есть в списке.")));
    }
    EXPECT_EQ(value(QStringLiteral("select ID_WASTE from LIMIT_PHSV where ID=622")), QStringLiteral("71"));
    DirectoryAnswer = QStringLiteral("73");
    window.ChangeAct->trigger();
    EXPECT_EQ(window.Wastes->FieldByName(QStringLiteral("NKTV"))->AsString(), QStringLiteral("Опилки"));
    // The note ends with an empty ID_LIMIT because the window works on the current data, which
    // belong to no project.
    EXPECT_EQ(value(QStringLiteral("select first 1 NOTE || '|' || TABLE_NAME || '|' || WID from RIZOZUR_UVURE order by ID desc")),
              QStringLiteral("Исх. данные, доп. инф. Добавлен отход 30523001434 Опилки ID_WASTE=73 из ПНООЛР ID_LIMIT=|"
                             "LIMIT_PHSV|622"));
    // Row 622 gets waste 71 back. Otherwise 73 would already be listed and the multiple choice
    // below would have nothing to add.
    DirectoryAnswer = QStringLiteral("71");
    window.ChangeAct->trigger();

    // the multiple choice adds the wastes not yet listed and names them in the journal
    DirectoryAnswers = {QStringLiteral("72"), QStringLiteral("73")};
    window.AddAct->trigger();
    // Of the two ids chosen only 73 appears in the note, since 72 was left out as already present.
    EXPECT_EQ(value(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE order by ID desc")),
              QStringLiteral("Исх. данные, доп. инф. Добавлен перечень отходов (klotx.ID='73') ПНООЛР ID_LIMIT="));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_PHSV where WKIND=2 and ID_LIMIT is null and ID_WASTE=72")),
              QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_WASTE=73"));

    // The placement page has no content of its own to stay on: selecting it calls the disposal
    // library, and the window then returns to the handling page.
    window.PageControl->setCurrentIndex(TInv3Wnd::PlacementPage);
    EXPECT_EQ(DisposalCalls, QStringList{QStringLiteral("0000001|2024|46|51131;%1;%2;").arg(WS.AppType).arg(WS.TaskValue)});
    EXPECT_EQ(window.PageControl->currentIndex(), TInv3Wnd::HandlingPage);
}

// The first part prints one report with data. The second only prepares the query of each template,
// which lets the server check its tables and columns without running it.
TEST_F(InitialDataWindowsTest, EveryTemplateOfTheInitialDataReadsTheDatabase)
{
    // the characteristic of the object of a waste's technology
    {
        TLocalTechnoWnd window(QStringLiteral("72"), 1, QStringLiteral("60"));
        ASSERT_FALSE(window.List->IsEmpty());
        const QStringList lines = PrintedByModule([&window] { window.PrintObject(); });
        EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("Брикетирование")))
            << qPrintable(lines.join(QLatin1Char('\n')));
    }
    for (const char* name : {"waste_t01.dbr", "waste_t02.dbr", "waste_t03.dbr", "Лимиты_Объекты703.dbr"}) {
        QFile file(SourcePath(QStringLiteral("modules/waste/templates/") + QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QString text = FromWin1251(file.readAll().constData());
        // The query is the text of the first CDATA section; 9 is the length of the opening mark.
        // The end is searched from there on, so an earlier "]]>" cannot be taken for it.
        const qsizetype start = text.indexOf(QStringLiteral("<![CDATA[")) + 9;
        TIBSQL& sql = DM->ExecQuery;
        // The shared query object is closed before its text is replaced, as the previous template
        // may have left it in use.
        sql.Close();
        sql.SetSQL(text.mid(start, text.indexOf(QStringLiteral("]]>"), start) - start));
        EXPECT_NO_THROW(sql.Prepare()) << name;
    }
}

// The window receives the caller's data source and shows the step and waste that are current
// there. The kind of caller decides what may be edited: the quantity is open from the current data
// and read-only from a project.
TEST_F(InitialDataWindowsTest, SourceCharacteristicsShowTheCallersStepAndWaste)
{
    TInv3Wnd current(nullptr, QString(), QString());
    ASSERT_TRUE(current.Wastes->Locate(QStringLiteral("ID"), 621, {}));
    {
        TCharWnd water(1, QStringLiteral("641"), current.TechnoSource);
        EXPECT_EQ(water.findChild<TDBEdit*>(QStringLiteral("CallerNKTVEdit"))->text(), QStringLiteral("Спецодежда"));
        EXPECT_FALSE(water.findChild<TDBEdit*>(QStringLiteral("CallerKOLSEdit"))->isReadOnly());
        // isHidden() is asked because neither window is shown yet. It reports only whether the
        // widget itself was hidden.
        EXPECT_FALSE(water.DailyQuantity->isHidden());
    }
    TInv3Wnd project(nullptr, QStringLiteral("60"), QString());
    TCharWnd gas(2, QStringLiteral("642"), project.TechnoSource);
    EXPECT_TRUE(gas.findChild<TDBEdit*>(QStringLiteral("CallerKOLSEdit"))->isReadOnly());
    EXPECT_TRUE(gas.DailyQuantity->isHidden());
    EXPECT_EQ(gas.QuantityLabel->text(), QStringLiteral("Количество"));
    // A hidden window receives its resize event only when shown, so it is shown before the two
    // sizes are tried. The tab text is short at 600 and written out at 1000.
    gas.show();
    gas.resize(600, 500);
    QTest::qWait(10);
    EXPECT_EQ(gas.PageControl->tabText(0), QStringLiteral("Хар-ка очистного устройства"));
    gas.resize(1000, 700);
    QTest::qWait(10);
    EXPECT_EQ(gas.PageControl->tabText(0), QStringLiteral("Характеристика очистного устройства"));
}

// With no project the fill stops at a message. With exactly one it asks only for confirmation, so
// a single box is expected and no choice of project.
TEST_F(InitialDataWindowsTest, TheCurrentDataAreFilledFromTheEnterprisesOnlyProject)
{
    // The seeds give enterprise 0000002 no project. The code is set before the window is built and
    // put back before the next one.
    WS.Kodp = QStringLiteral("0000002");
    {
        TInv3Wnd none(nullptr, QString(), QString());
        MessageBoxWatch watch;
        none.FillFromProjectAct->trigger();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Сообщение...|ПНООЛР отсутствуют")});
    }
    WS.Kodp = QStringLiteral("0000001");
    TInv3Wnd window(nullptr, QString(), QString());
    MessageBoxWatch watch(QMessageBox::Yes);
    window.FillFromProjectAct->trigger();
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Вопрос...|Заполнить доп. информацию данными из ПНООЛР?")));
    // the project's step of waste 72 replaces the current one
    EXPECT_EQ(value(QStringLiteral("select list(NZ) from WASTE_TECHNO where IDM=621")), QStringLiteral("3"));
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID"), 621, {}));
    // The same value is read from the window's own dataset, which proves that the window reloaded
    // its data after the fill.
    EXPECT_EQ(window.WASTE_TECHNO->FieldByName(QStringLiteral("NZ"))->AsString(), QStringLiteral("3"));
}

}   // namespace

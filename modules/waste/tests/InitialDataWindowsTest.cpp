// The local technologies and equipment windows, offscreen against the test database, with a double
// of the production reference library answering the inventory picker.

#include "ClassifierPickerAnswer.h"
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

#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace waste;

namespace {

QString InventoryAnswer;
QStringList InventoryPickerCalls;

void InventorySetParam(const char* name, const char* value)
{
    InventoryPickerCalls.append(FromWin1251(name) + QLatin1Char('=') + FromWin1251(value));
}

void InventoryShowKl(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                   std::uint8_t, const char*, const unsigned char*)
{
    InventoryPickerCalls.append(FromWin1251(name));
    ToShortString(InventoryAnswer, result);
}

class InitialDataWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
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
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        for (const char* name : {"catlib.so", "wastecat.so"})
            QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)), folder.filePath(QLatin1String(name)));
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        LoadSiblingLibraries();
        Siblings.ProdSetParam = InventorySetParam;
        Siblings.ProdShowKl = InventoryShowKl;
        InventoryPickerCalls.clear();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    static void enter(TInv3Wnd& window, TKVGrid* grid, const QStringList& codes, QStringList* offered = nullptr)
    {
        window.SetActiveGrid(grid);
        AnswerClassifierPicker(codes, offered);
        window.AddAct->trigger();
    }

    QTemporaryDir folder;
};

TEST_F(InitialDataWindowsTest, LocalTechnologiesKeepToTheirProjectAndNumberOverAllProjects)
{
    {
        TLocalTechnoWnd window(QStringLiteral("72"), 1, QString());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Технологий использования отхода"));
        // the project's technology does not show in the current data
        EXPECT_TRUE(window.List->IsEmpty());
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
        EXPECT_EQ(value(QStringLiteral("select N || '|' || coalesce(ID_LIMIT, 'null') || '|' || TYPETECHN "
                                       "from WASTE_TECHREC where ID_TECHN=612")),
                  QStringLiteral("2|null|1"));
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
        MessageBoxWatch watch(QMessageBox::Yes);
        window.DelAct->trigger();
        EXPECT_TRUE(window.List->IsEmpty());
    }
    TLocalTechnoWnd project(QStringLiteral("72"), 1, QStringLiteral("60"));
    EXPECT_EQ(project.List->RecordCount(), 1);
    WS.ReadOnly = true;
    TLocalTechnoWnd readOnly(QStringLiteral("72"), 1, QStringLiteral("60"));
    EXPECT_FALSE(readOnly.AddAct->isVisible() || readOnly.AddAct->isEnabled());
}

TEST_F(InitialDataWindowsTest, EquipmentOfAStepIsChosenFromTheInventoryAndRepeatedWithoutNumber)
{
    TEquipmentWnd step(QStringLiteral("602"), nullptr);
    EXPECT_EQ(step.WasteId, QStringLiteral("72"));
    step.AddAct->trigger();
    ASSERT_EQ(step.List->RecordCount(), 1);
    EXPECT_TRUE(step.SelectAct->isEnabled());
    InventoryAnswer = QStringLiteral("INV-5");
    step.SelectAct->trigger();
    EXPECT_EQ(InventoryPickerCalls, (QStringList{QStringLiteral("ID_WASTE=72"), QStringLiteral("SPRINV")}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IDM=602 and NKOB='Компрессор'")),
              QStringLiteral("1"));
    step.List->Locate(QStringLiteral("IN_"), QStringLiteral("INV-5"), {});
    step.RepeatAct->trigger();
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

TEST_F(InitialDataWindowsTest, TheTechnologyWindowsButtonsReachTheseWindows)
{
    RegisterModuleWindows();
    for (const char* opener : {"ShowEquipmentWnd", "ShowLocalTechWnd", "ShowCharacteristicWnd", "ShowInv3Wnd"})
        EXPECT_TRUE(HasOpener(QString::fromLatin1(opener))) << opener;
}

TEST_F(InitialDataWindowsTest, GasCleaningSourcesTakeTheirMethodFromTheDeviceBelow3000)
{
    {
        TCharWnd water(1, QStringLiteral("641"), nullptr);
        EXPECT_TRUE(water.MoistureRow->isVisibleTo(&water));
        EXPECT_TRUE(water.EquipmentAct->isVisible());
    }
    TCharWnd gas(2, QStringLiteral("642"), nullptr);
    EXPECT_FALSE(gas.MoistureRow->isVisibleTo(&gas));
    EXPECT_FALSE(gas.EquipmentAct->isVisible());
    gas.AddAct->trigger();
    gas.Sources->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Очистка"));
    gas.Sources->Post();
    struct TCase
    {
        const char* Code;
        const char* Method;
        bool Open;
    };
    for (const TCase& item : {TCase{"1102", "Сухая", false}, TCase{"2301", "Мокрая", false}, TCase{"3100", "Мокрая", true}}) {
        AnswerClassifierPicker({QString::fromLatin1(item.Code)});
        gas.DeviceAct->trigger();
        EXPECT_EQ(gas.MethodBox->currentText(), QString::fromUtf8(item.Method)) << item.Code;
        EXPECT_EQ(gas.MethodBox->isEnabled(), item.Open) << item.Code;
    }
}

TEST_F(InitialDataWindowsTest, HandlingOffersItsCodesOnceAndTheStoragePageFollowsTheUnit)
{
    TInv3Wnd window(nullptr, QString(), QString());
    window.resize(1100, 700);
    window.show();
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID"), 621, {}));
    QStringList offered;
    enter(window, window.CPGrid, {QStringLiteral("12")}, &offered);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12")}));
    offered.clear();
    enter(window, window.CPGrid, {}, &offered);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    ASSERT_TRUE(window.WASTE_PURPOSES->Locate(QStringLiteral("KCP"), 12, {}));
    EXPECT_EQ(window.TechTitle->text(), QStringLiteral("Потребители отхода"));
    EXPECT_TRUE(window.SentPanel->isVisibleTo(&window));

    // the storage page of a waste in tonnes: four columns, no third sum, no unit parameter
    window.PageControl->setCurrentIndex(1);
    window.SetActiveGrid(window.StoreGrid);
    enter(window, window.StoreGrid, {QStringLiteral("631")});
    EXPECT_EQ(value(QStringLiteral("select KL_ID || '|' || KEI || '|' || cast(VK_OB as integer) from WASTE_TEMPSTORE where IDM=72")),
              QStringLiteral("631|168|12"));
    EXPECT_EQ(window.WASTE_WORK->FieldByName(QStringLiteral("S1_OB"))->AsFloat(), 40.0);
    EXPECT_FALSE(window.StoreGrid->Columns()[4]->Visible());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Sum3"))->isVisible());
    EXPECT_FALSE(window.UnitParameter->isVisible());
    for (int twice = 0; twice < 2; ++twice) {
        AnswerClassifierPicker({QStringLiteral("2")});
        window.AppendStoreText("NKTPOVX_STR", QStringLiteral("KLTPOVX"));
    }
    EXPECT_EQ(value(QStringLiteral("select NKTPOVX_STR from WASTE_TEMPSTORE where IDM=72")), QStringLiteral("Навес, Навес"));
    AnswerClassifierPicker({QStringLiteral("1")});
    window.ChooseStorageOperation();
    EXPECT_EQ(value(QStringLiteral("select YEAR_ || '|' || KOR || '|' || PLACE from WASTE_ACCOMODATION where IDM=72")),
              QStringLiteral("2024|1|1"));

    // a waste in m3 shows its density
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID"), 622, {}));
    QTest::qWait(10);
    EXPECT_TRUE(window.UnitParameter->isVisible());
    EXPECT_EQ(window.UnitParameterLabel->text(), QStringLiteral("Плотность отхода:"));
    EXPECT_TRUE(window.StoreGrid->Columns()[4]->Visible());
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.Wastes->Locate(QStringLiteral("ID"), 621, {});
        QTest::qWait(20);
        window.grab().save(shots + QStringLiteral("/waste-initial-data-window.png"));
    }
    window.close();

    // a new year starts without a storage operation
    WS.Year = 2025;
    {
        TInv3Wnd next(nullptr, QString(), QString());
        next.PageControl->setCurrentIndex(1);
        ASSERT_TRUE(next.Wastes->Locate(QStringLiteral("ID"), 621, {}));
        EXPECT_TRUE(next.WASTE_ACCOMODATION->IsEmpty());
    }
}

}   // namespace

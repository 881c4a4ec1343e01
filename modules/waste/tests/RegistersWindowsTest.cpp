// The state registers' windows offscreen against the test database with the registers' demo rows:
// the disposal-object viewer and picker, the registration-number view, the actions that need the
// operator's tax number, the negative-impact objects and the permits, and the register's picture.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='RegistersWindows*Picture*'

#include "MessageBoxWatch.h"
#include "RegisterRows.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/registers/GroroWnd.h"
#include "modules/waste/ui/registers/KerWnd.h"
#include "modules/waste/ui/registers/NatureUserPanel.h"
#include "modules/waste/ui/registers/OnvWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace waste;

namespace {

using RecordedCallsFunc = const char* (*)();

class RegistersWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        LoadRegisterRows(*Database);
        for (const char* statement : {
                 "update KLREG set TIP=2 where KOD in ('45', '46')",
                 "insert into KLOKATO (KOD, NAME, TER, KOD1) values ('45000000000', 'г. Москва', '45', 0)",
                 "insert into KLOKATO (KOD, NAME, TER, KOD1) values ('46000000000', 'Московская область', '46', 0)",
                 "insert into KLOKATO (KOD, NAME) values ('46204000000', 'Балашихинский район')",
                 "insert into B0002 (KOD, PNAZ, INN) values ('0000050', 'ООО \"Экоресурс\"', '5001000001')",
                 "insert into EREN16 (KODP, REGN) values ('0000001', '46-0150-001234-П')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
        WS.EditAllowed = 1;
        QFile::link(BuildPath(QStringLiteral("bin/catlib.so")), folder.filePath(QStringLiteral("catlib.so")));
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        WS.IniPath = folder.filePath(QStringLiteral("vestra.ini"));
        LoadSiblingLibraries();
    }
    void TearDown() override
    {
        SetUrlOpener({});
        FreeSiblingLibraries();
        DM->MainTR.Rollback();
        FreeDataModule();
    }

    // Runs the opener; Inspect sees its modal window, which is closed afterwards.
    template <class Window, class Inspect>
    static QString runModal(const QString& opener, const QVariantList& args, Inspect inspect)
    {
        QTimer::singleShot(0, [inspect] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            inspect(window);
            window->close();
        });
        return RunOpener(opener, args);
    }

    static QString count(const QString& sql) { return DM->GetSqlValue(sql); }

    QTemporaryDir folder;
};

TEST_F(RegistersWindowsTest, ViewerOpensOnActiveObjectsWithoutTheCheckMark)
{
    WS.Region.clear();
    runModal<TGROROWnd>(QStringLiteral("ShowGroroWnd"), {}, [](TGROROWnd* window) {
        EXPECT_FALSE(window->ActiveAct->isChecked());
        EXPECT_FALSE(window->SelectAct->isVisible());
        EXPECT_FALSE(window->CopyAct->isVisible());
        EXPECT_EQ(window->RegionBox->currentText(), QStringLiteral("РФ"));
        EXPECT_EQ(window->Objects->RecordCount(), 2);   // the excluded object is left out
        EXPECT_EQ(window->CountLabel->text(), QStringLiteral("2"));
        // The data module stays while a register window is open.
        EXPECT_TRUE(AnyCallbackWindowOpen({TCallbackWindow::Registers}));
    });
    EXPECT_FALSE(AnyCallbackWindowOpen({TCallbackWindow::Registers}));
    WS.Region = QStringLiteral("46");
    WS.CopyGroro = true;
    runModal<TGROROWnd>(QStringLiteral("ShowGroroWnd"), {}, [](TGROROWnd* window) {
        EXPECT_EQ(window->RegionBox->currentText(), QStringLiteral("Московская область"));
        EXPECT_TRUE(window->CopyAct->isVisible());
    });
}

TEST_F(RegistersWindowsTest, PickerLocatesByLengthAndAnswersIdOrNumber)
{
    const QString number = QStringLiteral("46-00002-ХЗ-00479-010814");
    EXPECT_EQ(runModal<TGROROWnd>(QStringLiteral("SelectGroroObject"), {number, QString(), 1, 1, 1},
                                  [](TGROROWnd* window) {
                                      EXPECT_TRUE(window->SelectAct->isVisible());
                                      window->SelectAct->trigger();
                                  }),
              number);
    EXPECT_EQ(runModal<TGROROWnd>(QStringLiteral("SelectGroroObject"), {QStringLiteral("68001"), QString(), 1, 1, 0},
                                  [](TGROROWnd* window) { window->SelectAct->trigger(); }),
              QStringLiteral("68001"));
    // Another module's waste code keeps the objects that hold it; a text that is no comparison selects nothing.
    runModal<TGROROWnd>(QStringLiteral("SelectGroroObject"), {QString(), QStringLiteral("*36122101424"), 1, 1, 0},
                        [](TGROROWnd* window) { EXPECT_EQ(window->Objects->RecordCount(), 1); });
    runModal<TGROROWnd>(QStringLiteral("SelectGroroObject"), {QString(), QStringLiteral("1=1 or ID>0"), 1, 1, 0},
                        [](TGROROWnd* window) {
                            EXPECT_TRUE(window->ConditionRefused);
                            EXPECT_EQ(window->Objects->RecordCount(), 0);
                        });
    // Closed without "Выбор": nothing chosen.
    EXPECT_EQ(runModal<TGROROWnd>(QStringLiteral("SelectGroroObject"), {number, QString(), 1, 1, 1}, [](TGROROWnd*) {}),
              QString());
}

TEST_F(RegistersWindowsTest, ClosingWritesOnlyTheMarkedObjects)
{
    {
        TGROROWnd window;
        window.SetRegion(QStringLiteral("46"));
        window.LoadObjects();
        ASSERT_EQ(window.Objects->RecordCount(), 2);
        EXPECT_EQ(window.MarkAct->text(), QStringLiteral("Отметить"));
        window.ToggleMark();
        EXPECT_EQ(window.MarkAct->text(), QStringLiteral("Снять отм."));
        window.show();
        window.close();
    }
    EXPECT_EQ(count(QStringLiteral("select list(KL_ID) from WASTE_ORO_LIST")), QStringLiteral("68001"));
    {
        TGROROWnd window(TGroroView::RegistrationNumbers);
        window.LoadObjects();
        window.Objects->Last();
        window.ToggleMark();
        window.show();
        window.close();
        EXPECT_FALSE(window.MarkAct->isVisible());
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from WASTE_ORO_LIST")), QStringLiteral("1"));
    // "Только используемые" shows the objects the list holds, drawn as usual.
    TGROROWnd window;
    window.UsedOnlyAct->setChecked(true);
    window.LoadObjects();
    EXPECT_EQ(window.Objects->RecordCount(), 1);
    EXPECT_TRUE(window.Marks.contains(QStringLiteral("68001")));
}

TEST_F(RegistersWindowsTest, FilterItemsReplaceEachOtherAndTheForbiddenItemOutlivesTheReset)
{
    TGROROWnd window;
    window.LoadObjects();
    ASSERT_EQ(window.Objects->RecordCount(), 3);
    window.ForbiddenAct->trigger();
    EXPECT_EQ(window.Objects->RecordCount(), 1);
    EXPECT_EQ(window.Wastes->RecordCount(), 1);   // only the forbidden waste
    window.ForbiddenAct->setChecked(false);
    window.OperationActs[0]->trigger();
    EXPECT_EQ(window.Objects->RecordCount(), 2);
    window.ApplyValidity(false);
    EXPECT_TRUE(window.InactiveAct->isChecked());
    EXPECT_FALSE(window.ActiveAct->isChecked());
    EXPECT_EQ(window.Objects->RecordCount(), 1);
    window.ForbiddenAct->setChecked(true);
    window.ClearFilters();
    EXPECT_FALSE(window.InactiveAct->isChecked());
    EXPECT_FALSE(window.OperationActs[0]->isChecked());
    EXPECT_TRUE(window.ForbiddenAct->isChecked());
    EXPECT_EQ(window.Objects->RecordCount(), 1);
    // A copy takes the object's own columns and its wastes under a new identifier.
    window.ForbiddenAct->setChecked(false);
    window.SetRegion(QStringLiteral("46"));
    window.LoadObjects();
    window.CopyObject();
    EXPECT_EQ(window.Text("ID"), QStringLiteral("68001"));
    EXPECT_EQ(count(QStringLiteral("select count(*)||'|'||max(W.GRORO) from KLGRORO G join KLGRORO_WASTES W on W.IDM=G.ID "
                                   "where G.GRORO='46-00001-З-00479-010814' and G.ID<>68001")),
              QStringLiteral("2|46-00001-З-00479-010814"));
}

TEST_F(RegistersWindowsTest, ActionsWithoutTaxNumberOrEnterpriseOnlyTellTheUser)
{
    QString opened;
    SetUrlOpener([&opened](const QString& url) { opened = url; });
    TGROROWnd window;
    window.SetRegion(QStringLiteral("45"));
    window.LoadObjects();
    ASSERT_EQ(window.Text("ID"), QStringLiteral("68003"));
    {
        MessageBoxWatch watch;
        window.LicencesAct->trigger();
        window.ExpertiseAct->trigger();
        window.SanitaryAct->trigger();
        QTest::qWait(50);
        ASSERT_EQ(watch.Boxes.size(), 3);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Сообщение...|Сведения о лицензиях отсутствуют")));
        EXPECT_TRUE(watch.Boxes[1].startsWith(QStringLiteral("Сообщение...|Сведения о прохождении ГЭЭ отсутствуют")));
        EXPECT_TRUE(watch.Boxes[2].startsWith(QStringLiteral("Сообщение...|Сведения для получения заключений")));
    }
    EXPECT_TRUE(opened.isEmpty());
    // A card needs the tax number, the negative-impact codes or a known enterprise.
    {
        MessageBoxWatch watch;
        window.CardAct->trigger();
        QTest::qWait(50);
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].endsWith(QStringLiteral("либо код ОНВ, либо ОНВ ТКО")));
        EXPECT_EQ(window.InnLabel->styleSheet(), QStringLiteral("color: red"));
    }
    // With the tax number the sanitary search opens on the configured host.
    QFile ini(WS.IniPath);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[REGISTERS]\nSANITARY=https://sanitary.example/\n");
    ini.close();
    window.SetRegion(QStringLiteral("46"));
    window.LoadObjects();
    window.SanitaryAct->trigger();
    EXPECT_EQ(opened, QStringLiteral("https://sanitary.example/service/?oper=s&type=max&firmget_inn=5001000001"));
}

TEST_F(RegistersWindowsTest, CancelledOperatorChoiceAsksNothing)
{
    TGROROWnd window;
    window.SetRegion(QStringLiteral("46"));
    window.LoadObjects();
    window.show();
    MessageBoxWatch watch(QMessageBox::Ok, true);
    window.findChild<QToolButton*>(QStringLiteral("OwnerButton"))->click();
    QTest::qWait(50);
    // Only the picker itself was closed.
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("window|")));
    EXPECT_TRUE(window.Text("KODP").isEmpty());
}

TEST_F(RegistersWindowsTest, PassportItemsHandTheirTasksToTheRegisterLibraries)
{
    const QString recording = BuildPath(QStringLiteral("modules/air/tests/recording.so"));
    QFile::link(recording, folder.filePath(QStringLiteral("vura.so")));
    LibraryHandle library = LoadLibraryFile(folder.filePath(QStringLiteral("vura.so")));
    ASSERT_NE(library, nullptr);
    LibraryFunction<void (*)()>(library, "ClearRecordedCalls")();
    WS.Task = 5445;
    TGROROWnd window(TGroroView::RegistrationNumbers);
    window.SetRegion(QStringLiteral("46"));
    window.LoadObjects();
    ASSERT_EQ(window.Text("ID"), QStringLiteral("68001"));
    for (int item : {0, 1, 2, 3, 8})
        window.PassportMenu->actions()[item]->trigger();
    const QString calls = QString::fromUtf8(LibraryFunction<RecordedCallsFunc>(library, "RecordedCalls")());
    FreeLibraryHandle(library);
    QStringList tasks;
    for (const QString& line : calls.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        tasks << line.section(QLatin1Char('|'), 4, 7);
    EXPECT_EQ(tasks, (QStringList{QStringLiteral("0000001|2024|46|2011;1;0;68001;0;5445"),
                                  QStringLiteral("0000001|2024|46|2013;1;0;68001;0;5445"),
                                  QStringLiteral("0000001|2024|46|2040;1;0;68001;0;5445"),
                                  QStringLiteral("0000001|2024|46|2028;1;0;68001;0;5445")}))
        << calls.toStdString();
    EXPECT_EQ(window.Grid->Column(5)->FullName, QStringLiteral("Регистрационный номер \"Объект размещения отходов\""));
}

TEST_F(RegistersWindowsTest, ImpactRegisterWithAFullCodeStaysUnrestrictedAndFirstLooksUpByTaxNumber)
{
    {
        TRegONVWnd window;
        window.PositionRegion(QString(18, QLatin1Char('4')));
        EXPECT_EQ(window.RegionBox->currentIndex(), 0);
        EXPECT_TRUE(window.CodeRestriction.Sql.isEmpty());
    }
    TRegONVWnd window;
    window.PositionRegion(QStringLiteral("46-0150-001234-П"));
    window.LocateText = QStringLiteral("46-0150-001234-П");
    window.LoadObjects();
    EXPECT_EQ(window.RegionBox->currentText(), QStringLiteral("Московская область"));
    ASSERT_EQ(window.Objects->RecordCount(), 1);
    window.show();
    window.ShowEnterprisesBox->setChecked(true);
    // the enterprise's name takes what the tax number leaves
    QCoreApplication::processEvents();
    TKVGrid* enterprises = window.EnterprisePanel->Grid;
    EXPECT_EQ(enterprises->Columns()[1]->Width(), enterprises->viewport()->width() - enterprises->Columns()[0]->Width() - 14);
    EXPECT_FALSE(window.EnterprisePanel->ByCode());
    EXPECT_EQ(window.EnterprisePanel->Enterprises->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("0000050"));
    window.EnterprisePanel->ByCodeAct->trigger();
    EXPECT_EQ(window.EnterprisePanel->Enterprises->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("0000001"));
    // The object's permits open in mode 1, restricted to its code.
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* permits = qobject_cast<TPublicKERWnd*>(QApplication::activeModalWidget());
        ASSERT_NE(permits, nullptr);
        shown = true;
        EXPECT_EQ(permits->Mode, 1);
        EXPECT_FALSE(permits->OnvAct->isEnabled());
        EXPECT_EQ(permits->Permits->RecordCount(), 1);
        permits->close();
    });
    window.KerAct->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(RegistersWindowsTest, PermitsFromTheImpactRegisterCannotGoBackToIt)
{
    {
        TPublicKERWnd window({}, 1);
        EXPECT_FALSE(window.OnvAct->isEnabled());
    }
    runModal<TPublicKERWnd>(QStringLiteral("ShowPublicKerWnd"), {QString(), 0}, [](TPublicKERWnd* window) {
        EXPECT_TRUE(window->OnvAct->isEnabled());
        EXPECT_EQ(window->RegionBox->currentText(), QStringLiteral("РФ"));
        ASSERT_EQ(window->Permits->RecordCount(), 1);
        EXPECT_EQ(window->Plots->RecordCount(), 1);
        EXPECT_EQ(window->Text("NOTFOUND"), QStringLiteral("0"));
    });
    EXPECT_EQ(WS.Region, QStringLiteral("00"));
}

TEST_F(RegistersWindowsTest, OrderListGoesToTheBridgeAsItsFirstDataSet)
{
    TGROROWnd window;
    {
        MessageBoxWatch watch;
        window.PrintOrderList();
        QTest::qWait(50);
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Ошибка...|Отсутствует шаблон ")));
    }
    QFile::link(SourcePath(QStringLiteral("modules/waste/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        window.PrintOrderList();
        QTest::qWait(50);
    }
    EXPECT_EQ(window.NameLabel->text(), QStringLiteral("Наименование:"));
    ASSERT_NE(JbridgeHandle, nullptr);
    const QString report = FromWin1251(LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport")());
    EXPECT_TRUE(report.contains(QStringLiteral("[DS1]"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Приказ № 58 от 01.02.2020"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Не распознан 45-00003-Х-00120-15031"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("~PKODP=0000001~PYEAR=2024"))) << report.toStdString();
}

TEST_F(RegistersWindowsTest, RegisterPicture)
{
    TGROROWnd window;
    window.SetRegion(QStringLiteral("46"));
    window.LoadObjects();
    window.resize(1400, 900);
    window.show();
    ASSERT_EQ(window.Wastes->RecordCount(), 2);
    // The mercury lamps are forbidden, the household waste is municipal solid waste.
    EXPECT_EQ(window.Wastes->FieldByName(QStringLiteral("YZAP"))->AsString(), QStringLiteral("1"));
    window.Wastes->Last();
    EXPECT_EQ(window.Wastes->FieldByName(QStringLiteral("ISTKO"))->AsString(), QStringLiteral("1"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        QTest::qWait(50);
        EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/waste-disposal-object-register.png")));
    }
}

}   // namespace

// Show, ShowKl and printing in the module's own code: the window openers they reach with their
// arguments, the region an OKATO code stands for, the pickers' parameters, and templates printed
// through the report engine.

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/WasteShow.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace waste;

namespace {

class ShowDispatchTest : public WasteFixture
{
protected:
    void SetUp() override { ResetState(); }
    void TearDown() override
    {
        for (const QString& name : registered)
            UnregisterOpener(name);
    }

    // Registers a recording opener: each call adds "name(args) region" to the calls.
    void record(const QString& name, const QString& answer = QString())
    {
        registered.append(name);
        RegisterOpener(name, [this, name, answer](const QVariantList& args) {
            QStringList values;
            for (const QVariant& arg : args)
                values.append(arg.toString());
            calls.append(name + QLatin1Char('(') + values.join(QStringLiteral(", ")) + QStringLiteral(") ") + WS.Region);
            return answer;
        });
    }

    int show(const QString& kodp, const QString& region, const QString& task)
    {
        return RunWasteShow(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), kodp,
                       QStringLiteral("2024"), region, task);
    }

    QStringList registered;
    QStringList calls;
};


TEST_F(ShowDispatchTest, OkatoRegionResolvesThroughTheEnterpriseOrItsDigits)
{
    record(QStringLiteral("ShowListOfLimitWnd"));
    record(QStringLiteral("ShowDockWnd"));
    EXPECT_EQ(show(QStringLiteral("0000001001"), QStringLiteral("45000000000"), QStringLiteral("5035;1")), 1);
    EXPECT_EQ(show(QString(), QStringLiteral("46204000000"), QStringLiteral("5043;1")), 1);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ShowListOfLimitWnd(1) 46203"), QStringLiteral("ShowDockWnd(15, 1) 46204")}));
    EXPECT_EQ(DM, nullptr);
}

TEST_F(ShowDispatchTest, TaskStringItemsReachTheOpeners)
{
    for (const char* name : {"ShowTechnologyWnd", "ShowF2tpListWnd", "ShowSummaryLimitWnd", "ShowF2tpForm"})
        record(QString::fromLatin1(name));
    show(QString(), QStringLiteral("46"), QStringLiteral("5401;1;0;'T7';2"));
    show(QString(), QStringLiteral("46"), QStringLiteral("5531;1"));
    show(QStringLiteral("0000002"), QStringLiteral("46"), QStringLiteral("5447;1;0;;'88'"));
    show(QStringLiteral("0000002"), QStringLiteral("46"), QStringLiteral("50168;1;0;;3"));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ShowTechnologyWnd(T7, 999, 2) 46"), QStringLiteral("ShowF2tpListWnd(28) 46"),
                                  QStringLiteral("ShowSummaryLimitWnd(88, ) 46"), QStringLiteral("ShowF2tpForm(3) 46")}));
    EXPECT_EQ(WS.Task, 50168);
    EXPECT_EQ(WS.SecondNumber, 3);
}

TEST_F(ShowDispatchTest, PickerGetsTheTechnologyTypeAndParametersServeOneCall)
{
    record(QStringLiteral("SelectWasteTechnology"), QString(300, QLatin1Char('7')));
    SetParamValue(QStringLiteral("kodp"), QStringLiteral("0000001"));
    SetParamValue(QStringLiteral("KODP"), QStringLiteral("0000002"));
    SetParamValue(QStringLiteral("reg"), QStringLiteral("46"));
    EXPECT_EQ(GetParamValue(QStringLiteral("Kodp")), QStringLiteral("0000002"));
    EXPECT_EQ(WS.Params.size(), 2);
    const QString chosen = RunShowKl(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(),
                                     QStringLiteral("waste_technlist"), 1, true, QStringLiteral("id=1 and typetechn=2"),
                                     QStringLiteral("15"));
    EXPECT_EQ(chosen, QString(255, QLatin1Char('7')));
    EXPECT_EQ(calls, QStringList{QStringLiteral("SelectWasteTechnology(2, 15) 46")});
    EXPECT_EQ(WS.Kodp, QStringLiteral("0000002"));
    EXPECT_TRUE(WS.Params.isEmpty());
    EXPECT_EQ(RunShowKl(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), QStringLiteral("НЕТ"),
                        1, true, QString(), QString()),
              QString());
}

TEST_F(ShowDispatchTest, PickerKeepsTheDataModuleOfAnOpenMainWindow)
{
    EnsureDataModule();
    TDM* const open = DM;
    SetCallbackWindowOpen(TCallbackWindow::Main, true);
    RunShowKl(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), QStringLiteral("НЕТ"), 1, true,
              QString(), QString());
    EXPECT_EQ(DM, open);
    SetCallbackWindowOpen(TCallbackWindow::Main, false);
    RunShowKl(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), Database->Path(), QStringLiteral("НЕТ"), 1, true,
              QString(), QString());
    EXPECT_EQ(DM, nullptr);
}

TEST_F(ShowDispatchTest, JavaReportReachesTheBridgeWithoutEmptyEntries)
{
    EnsureDataModule();
    WS.Region = QStringLiteral("46");
    WS.Kodp = QStringLiteral("0000002");
    WS.Year = 2024;
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    const QStringList extra{QStringLiteral("ПУСТО="), QStringLiteral("ID=5")};
    MessageBoxWatch watch;
    EXPECT_FALSE(PrintJavaReport(QStringLiteral("нет_такого"), &extra, false));   // the bridge has no such template
    FreeDataModule();
    ASSERT_NE(JbridgeHandle, nullptr);
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_NE(lastCall, nullptr);
    EXPECT_EQ(FromWin1251(lastCall()),
              QStringLiteral("print|нет_такого|~_Регион=Московская область~_Район=Московская область"
                             "~_РегионРайон=Московская область~_Год=2024~KODP=0000002~YEAR_=2024~REG=46~ID=5|0"));
}

TEST_F(ShowDispatchTest, EngineReportPrintsThePeriodAndTheEnterprise)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so"))));
    ASSERT_TRUE(QFile::link(SourcePath(QStringLiteral("modules/waste/tests/templates")),
                            folder.filePath(QStringLiteral("шаблоны"))));
    WS.ModuleFolder = folder.path() + QLatin1Char('/');
    WS.FactoryName = QStringLiteral("ООО \"Полигон\"");
    WS.PeriodStart = QDate(2024, 1, 1);
    WS.PeriodEnd = QDate(2024, 6, 30);

    const QString printed =
        CapturedReportLines([] { ShowEngineReport(QStringLiteral("period.dbr")); }).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("I полугодие 2024 года"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("ООО \"Полигон\""))) << qPrintable(printed);
}

TEST_F(ShowDispatchTest, WasteUnitIsStoredOnlyWhenChosen)
{
    EnsureDataModule();
    const auto unit = [] {
        return SelectWasteUnit(QStringLiteral("501"), QStringLiteral("KEI"), QStringLiteral("kleik"),
                               QStringLiteral("kei=113 or kei=168 or kei=796"), QString());
    };
    {
        MessageBoxWatch watch;   // without catlib its stand-by answers nothing
        EXPECT_EQ(unit(), 0);
        EXPECT_EQ(watch.Boxes.size(), 1);
    }
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from B1001OT")), QStringLiteral("0"));
    const ShowKlFunc standby = Siblings.CatShowKl;
    Siblings.CatShowKl = [](unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                            std::uint8_t, const char*, const unsigned char*) { ToShortString(QStringLiteral("168"), result); };
    EXPECT_EQ(unit(), 168);
    Siblings.CatShowKl = [](unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t,
                            std::uint8_t, const char*, const unsigned char*) { ToShortString(QStringLiteral("113"), result); };
    EXPECT_EQ(unit(), 113);
    Siblings.CatShowKl = standby;
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) || ' ' || max(KEI) from B1001OT where ID1 = 501")),
              QStringLiteral("1 113"));
    FreeDataModule();
}

TEST_F(ShowDispatchTest, OtherModuleTaskRunsThroughItsShow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/limit.so")), folder.filePath(QStringLiteral("limit.so"))));
    WS.ModuleFolder = folder.path() + QLatin1Char('/');
    WS.Region = QStringLiteral("46");
    WS.Year = 2024;
    EXPECT_EQ(ShowOtherModuleTask(QStringLiteral("missing.dll"), QString(), 5043, 0, QString()), 0);
    MessageBoxWatch watch;
    EXPECT_EQ(ShowOtherModuleTask(QStringLiteral("limit.dll"), QString(), 5043, 0, QStringLiteral("0000002")), 0);
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Ошибка|Выберите субъект РФ, а не природопользователя")});
}

}   // namespace

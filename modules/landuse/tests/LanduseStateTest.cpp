// The module context the exports keep: SetParam's settings list, the task list and years, Show's
// context and the navigator's region filter.

#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/core/LanduseTasks.h"

#include "shared/data/ModuleSettings.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace landuse;

namespace {

void WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}   // namespace

TEST(LanduseState, SetParamAddsReplacesAndRemovesAndANewRegOrYearSetsTheContext)
{
    LS = TLanduseState();
    CurRegion.clear();
    SetLanduseParam(QStringLiteral("REG"), QStringLiteral("77"));
    EXPECT_EQ(LS.Settings, QStringList{QStringLiteral("REG=77")});
    EXPECT_EQ(CurRegion, QStringLiteral("77"));
    SetLanduseParam(QStringLiteral("REG"), QStringLiteral("78"));
    EXPECT_EQ(LS.Settings, QStringList{QStringLiteral("REG=78")});
    EXPECT_EQ(CurRegion, QStringLiteral("77"));   // only a new line sets the region
    SetLanduseParam(QStringLiteral("REG"), std::nullopt);
    EXPECT_TRUE(LS.Settings.isEmpty());
    SetLanduseParam(QStringLiteral("year"), QStringLiteral("x"));
    EXPECT_EQ(CurYear, 0);
    SetLanduseParam(QStringLiteral("Year"), QStringLiteral("2023"));   // names are case-sensitive: a new line
    EXPECT_EQ(CurYear, 2023);
    EXPECT_EQ(LanduseSetting(QStringLiteral("year")), QStringLiteral("x"));
}

TEST(LanduseState, TaskNumbersNeedASeparatorAndKeepTheVariant)
{
    EXPECT_FALSE(TaskNumbersOf(QStringLiteral("1")));
    EXPECT_EQ(TaskNumbersOf(QStringLiteral("1;2")),
              QStringLiteral("1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n406\r\n4061\r\n407\r\n4071\r\n2"));
    EXPECT_EQ(LS.Variant, 2);
    TaskNumbersOf(QStringLiteral("3;"));
    EXPECT_EQ(LS.Variant, 1);
    EXPECT_THROW(TaskNumbersOf(QStringLiteral("x;1")), EConvertError);
    EXPECT_EQ(TaskYearsText(QDate(2026, 5, 1)), QStringLiteral("2025\r\n2026\r\n"));
}

TEST(LanduseState, ShowContextTrimsAndANonNumericYearSetsNoNavigatorYear)
{
    LS = TLanduseState();
    SetShowContext(QStringLiteral(" 0000001001 "), QStringLiteral("x"), QStringLiteral(" 50 "));
    EXPECT_EQ(CurKODP, QStringLiteral("0000001001"));
    EXPECT_EQ(CurRegion, QStringLiteral("50"));
    EXPECT_EQ(CurYear, 0);
    const TNavigatorSettings none = NavigatorSettingsOfTask(*TaskOfNumber(1), QStringLiteral(" 0000001001 "));
    EXPECT_FALSE(none.Year);
    EXPECT_EQ(none.Factory, QStringLiteral(" 0000001001 "));
    EXPECT_FALSE(none.TableBird);   // no mark settings in the list
    SetShowContext(QStringLiteral("1"), QStringLiteral("2024"), QStringLiteral("50"));
    EXPECT_EQ(NavigatorSettingsOfTask(*TaskOfNumber(7), QString()).Year, QStringLiteral("2024"));
    EXPECT_FALSE(NavigatorSettingsOfTask(*TaskOfNumber(2), QString()).Year);
}

TEST(LanduseState, TaskTableGivesCaptionsPagesAndHelpLinks)
{
    LS.ModuleFolder = QStringLiteral("/opt/vestra");
    EXPECT_FALSE(TaskOfNumber(8));
    const TLanduseTask allotment = *TaskOfNumber(3);
    EXPECT_EQ(allotment.Caption, QStringLiteral("Сведения о землеотводе"));
    EXPECT_EQ(allotment.Page, 1);
    EXPECT_EQ(TaskOfNumber(6)->Page, 3);
    EXPECT_EQ(TaskOfNumber(5)->Page, 4);
    const TNavigatorSettings reclamation = NavigatorSettingsOfTask(*TaskOfNumber(7), QString());
    EXPECT_EQ(reclamation.Help_Form, QStringLiteral("/opt/vestra/help/zem_help.chm`genplan.htm"));
    EXPECT_EQ(reclamation.Help_Instruction, QStringLiteral("/opt/vestra/help/zem_norm.chm`N24.htm"));
    EXPECT_EQ(NavigatorSettingsOfTask(*TaskOfNumber(407), QString()).Help_Form,
              QStringLiteral("/opt/vestra/help/zem_help.chm"));
    EXPECT_EQ(TaskOfNumber(751)->Kind, TTaskKind::PassportPrint);
    EXPECT_EQ(TaskOfNumber(712)->Kind, TTaskKind::NavigatorPrint);
}

TEST(LanduseState, RegionFilterFromThePerUserFileOfTheVariantElseFromTheIni)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    LS = TLanduseState();
    LS.ModuleFolder = home.path();
    WriteFile(home.filePath(QStringLiteral("vestra.ini")), "[DBPARAMS]\nREGIONS=77;50\n");
    LS.Variant = 1;
    EXPECT_EQ(GetRegionFilterString(), QStringLiteral("77*;50*;"));
    WriteFile(home.filePath(QStringLiteral(".korveco/mossgate.conf")),
              "<app-settings><properties><property key=\"regions\">77,50</property></properties></app-settings>");
    LS.Variant = 2;
    EXPECT_EQ(GetRegionFilterString(), QStringLiteral("77;50;"));
    EXPECT_EQ(RegionFilter, QStringLiteral("77;50;"));
    qputenv("HOME", savedHome);
}

// The prints of the shared template printing (table 6.3.2 of the forest window) find the module's
// templates under the module's folder, wherever the program was started from.
TEST(LanduseState, StartupPointsTheTemplatesFolderAtTheModuleFolder)
{
    QTemporaryDir folder;
    ProgramPath.clear();
    qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
    ModuleStartup();
    qunsetenv("VESTRA_MODULE_FOLDER");
    EXPECT_EQ(QDir::cleanPath(GetTemplatesFolder()), QDir::cleanPath(folder.filePath(QStringLiteral("шаблоны"))));
    EXPECT_EQ(LS.ModuleFolder, folder.path());
}

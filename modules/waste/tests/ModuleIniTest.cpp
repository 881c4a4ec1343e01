// The waste module's settings: the ini file of the application type and the per-user
// configuration file whose region lists override the ini's.

#include "modules/waste/core/ModuleIni.h"
#include "modules/waste/core/WasteState.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class ModuleIniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        WS = TWasteState{};
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    QTemporaryDir home;
    QTemporaryDir folder;
    QByteArray savedHome;
};

TEST_F(ModuleIniTest, IniOfTheApplicationTypeAndItsDefaults)
{
    WriteFile(folder.filePath(QStringLiteral("tarvik.ini")),
              "[DBPARAMS]\nREGIONS=46;45*\n[APPPARAMS]\nPROJECT=1\nTYPE=3\n[WASTE]\nSHOW_LIMIT_Q=0\n");
    ReadModuleIni();
    EXPECT_EQ(WS.RegionList, QString());
    EXPECT_TRUE(WS.ShowLimitQuestion);
    EXPECT_EQ(WS.IniPath, folder.filePath(QStringLiteral("vestra.ini")));
    WS.AppType = 2;
    ReadModuleIni();
    EXPECT_EQ(WS.RegionList, QStringLiteral("46;45*"));
    EXPECT_EQ(WS.EditAllowed, 1);
    EXPECT_EQ(WS.IniType, 3);
    EXPECT_FALSE(WS.ShowLimitQuestion);
    WS.ShowLimitQuestion = true;
    SaveModuleIni();
    ReadModuleIni();
    EXPECT_TRUE(WS.ShowLimitQuestion);
}

TEST_F(ModuleIniTest, UserConfigurationOverridesTheRegionLists)
{
    const QString conf = home.filePath(QStringLiteral(".korveco/vestra.conf"));
    WS.RegionList = QStringLiteral("46;");
    WriteFile(conf, "<app-settings><other><property key=\"regions\">77;</property></other></app-settings>");
    ReadUserConfig();
    EXPECT_EQ(WS.RegionList, QStringLiteral("46;"));
    WriteFile(conf, "<app-settings><properties><property key=\"regions\">45;50;</property>"
                    "<property key=\"okato-regions\">45</property></properties></app-settings>");
    ReadUserConfig();
    EXPECT_EQ(WS.RegionList, QStringLiteral("45;50;"));
    EXPECT_EQ(WS.OkatoRegionList, QStringLiteral("45"));
}

}   // namespace

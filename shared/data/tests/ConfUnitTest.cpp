#include "shared/data/ConfUnit.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/FileNames.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A user profile and a module folder of their own for each test; both files of the first product
// variant hold the same keys with different values.
class ConfUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedHome = qgetenv("HOME");
        savedProgramPath = ProgramPath;
        qputenv("HOME", profile.path().toUtf8());
        ProgramPath = IncludeTrailingPathDelimiter(moduleFolder.path());
        ProductVariant = 1;
        QDir(profile.path()).mkpath(QStringLiteral(".korveco"));
        write(confPath(QStringLiteral("vestra.conf")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<app-settings><brigadeplan_setting>"
              "<property key=\"Scale\">5</property><property key=\"Grid\">TRUE</property>"
              "<property key=\"Name\">Депо</property><property key=\"Bad\">5x</property>"
              "</brigadeplan_setting><DBPARAMS><property key=\"PORT\">40000</property></DBPARAMS></app-settings>\n");
        write(iniPath(QStringLiteral("vestra.ini")),
              "[brigadeplan_setting]\r\nScale=9\r\nOnlyIni=7\r\nGrid=0\r\nBad=5x\r\n[DBPARAMS]\r\nREGIONS=50\r\n");
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        ProgramPath = savedProgramPath;
        ProductVariant = -1;
    }

    QString confPath(const QString& name) const { return profile.path() + QStringLiteral("/.korveco/") + name; }
    QString iniPath(const QString& name) const { return ProgramPath + name; }
    static void write(const QString& fileName, const QByteArray& content)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir profile;
    QTemporaryDir moduleFolder;
    QByteArray savedHome;
    QString savedProgramPath;
    const QString section = QStringLiteral("brigadeplan_setting");
};

TEST_F(ConfUnitTest, TheProductVariantAndTheCommandLineChooseTheFiles)
{
    const struct
    {
        int variant;
        const char* conf;
        const char* ini;
    } variants[] = {{2, "mossgate.conf", "tarvik.ini"}, {1, "vestra.conf", "vestra.ini"},
                    {0, "vestra.conf", "tarvik.ini"}, {-1, "vestra.conf", "tarvik.ini"}};
    for (const auto& expected : variants) {
        ProductVariant = expected.variant;
        EXPECT_EQ(GetUserConfigPath(), confPath(QString::fromLatin1(expected.conf))) << expected.variant;
        EXPECT_EQ(SettingsIniName({QStringLiteral("/opt/vestra/vestra"), QStringLiteral("-log")}, expected.variant),
                  QString::fromLatin1(expected.ini));
    }

    const struct
    {
        QStringList commandLine;
        const char* name;
    } commandLines[] = {
        {{"/opt/vestra/vestra", "ini=test.ini"}, "test.ini"},
        {{"/opt/vestra/vestra", "first.ini", "-log", "ini=a=b.ini"}, "a=b.ini"},   // the last one, after its first "="
        {{"/opt/vestra/vestra", "other.ini"}, "other.ini"},
        {{"/opt/vestra/vestra", "INI=upper.ini"}, "upper.ini"},   // "ini" only in its value
        {{"/home/Administrator/vestra", "-log"}, "vestra.ini"},     // the program path never names it
        {{"/opt/vestra/vestra", "INI=x", "-Ini"}, "vestra.ini"},   // "ini" in lower case only
    };
    for (const auto& expected : commandLines)
        EXPECT_EQ(SettingsIniName(expected.commandLine, 1), QString::fromLatin1(expected.name))
            << expected.commandLine.join(QLatin1Char(' ')).toStdString();
}

TEST_F(ConfUnitTest, TheSelectorChoosesTheSourceAndAnExistingUserFileHidesTheIni)
{
    const auto integer = [&](const char* key, int source) {
        return ReadSettingInteger(section, QString::fromLatin1(key), source, -5);
    };
    EXPECT_EQ(integer("Scale", 0), 5);
    EXPECT_EQ(integer("Scale", 3), 5);
    EXPECT_EQ(integer("Scale", 2), 5);
    EXPECT_EQ(integer("Scale", 1), 9);
    EXPECT_EQ(integer("OnlyIni", 0), -5);   // the user file exists: the ini is not consulted
    EXPECT_EQ(integer("OnlyIni", 1), 7);
    EXPECT_EQ(integer("Missing", 1), -5);
    EXPECT_EQ(ReadSettingInteger(QStringLiteral("DBPARAMS"), QStringLiteral("PORT"), 1, 30009), 30009);
    EXPECT_EQ(ReadSettingString(section, QStringLiteral("Name"), 0, QString()), QStringLiteral("Депо"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("NoSection"), QStringLiteral("Name"), 0, QStringLiteral("d")),
              QStringLiteral("d"));

    QFile::remove(confPath(QStringLiteral("vestra.conf")));
    EXPECT_EQ(integer("Scale", 0), 9);   // without the user file the ini answers
    EXPECT_EQ(integer("Scale", 2), -5);
    EXPECT_EQ(ReadSettingString(section, QStringLiteral("Scale"), 2, QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(ConfUnitTest, UserFileTextsThatDoNotConvertRaiseWhileTheIniGivesTheDefault)
{
    EXPECT_THROW(ReadSettingInteger(section, QStringLiteral("Bad"), 0, 1), EConvertError);
    EXPECT_THROW(ReadSettingBool(section, QStringLiteral("Name"), 0, false), EConvertError);
    EXPECT_TRUE(ReadSettingBool(section, QStringLiteral("Grid"), 0, false));   // "TRUE" in any case
    EXPECT_EQ(ReadSettingInteger(section, QStringLiteral("Bad"), 1, 1), 1);
    EXPECT_FALSE(ReadSettingBool(section, QStringLiteral("Grid"), 1, true));
    EXPECT_TRUE(ReadSettingBool(section, QStringLiteral("Bad"), 1, true));

    // A failed read still closes the file: the next read sees a new one.
    write(confPath(QStringLiteral("vestra.conf")),
          "<app-settings><brigadeplan_setting><property key=\"Bad\">1</property></brigadeplan_setting></app-settings>");
    EXPECT_EQ(ReadSettingInteger(section, QStringLiteral("Bad"), 0, 0), 1);
}

TEST_F(ConfUnitTest, WritesGoToTheFirstAllowedSourceOnly)
{
    const QByteArray ini = read(iniPath(QStringLiteral("vestra.ini")));
    WriteSettingString(section, QStringLiteral("Zoom"), 0, QStringLiteral("1"));
    WriteSettingString(section, QStringLiteral("Zoom"), 0, QStringLiteral("2"));
    EXPECT_EQ(read(confPath(QStringLiteral("vestra.conf"))).count("key=\"Zoom\""), 1);
    EXPECT_EQ(ReadSettingString(section, QStringLiteral("Zoom"), 2, QString()), QStringLiteral("2"));
    EXPECT_EQ(read(iniPath(QStringLiteral("vestra.ini"))), ini);

    const QByteArray conf = read(confPath(QStringLiteral("vestra.conf")));
    WriteSettingString(QStringLiteral("NoSection"), QStringLiteral("Zoom"), 0, QStringLiteral("3"));
    EXPECT_EQ(read(confPath(QStringLiteral("vestra.conf"))), conf);   // a missing section changes nothing
    EXPECT_EQ(read(iniPath(QStringLiteral("vestra.ini"))), ini);

    WriteSettingString(section, QStringLiteral("Zoom"), 1, QStringLiteral("4"));
    EXPECT_EQ(ReadSettingString(section, QStringLiteral("Zoom"), 1, QString()), QStringLiteral("4"));
    EXPECT_EQ(read(confPath(QStringLiteral("vestra.conf"))), conf);

    QFile::remove(confPath(QStringLiteral("vestra.conf")));
    WriteSettingString(section, QStringLiteral("Zoom"), 2, QStringLiteral("5"));   // no user file: nothing
    EXPECT_FALSE(QFile::exists(confPath(QStringLiteral("vestra.conf"))));
    EXPECT_EQ(ReadSettingString(section, QStringLiteral("Zoom"), 1, QString()), QStringLiteral("4"));
    WriteSettingString(section, QStringLiteral("Zoom"), 0, QStringLiteral("6"));   // falls to the ini
    EXPECT_EQ(ReadSettingString(section, QStringLiteral("Zoom"), 1, QString()), QStringLiteral("6"));
}

}   // namespace

/*
 * Checks the settings that the whole process shares: where the settings file is found, what is
 * read from it, and what is built from the values, such as the caption, the templates folder and
 * the call into the Java bridge. A test sets the global variables, puts files into temporary
 * folders, calls one function and compares its result or the variables it changed. Because
 * variables, handlers and the loaded bridge outlive a test, the fixture resets most of them around
 * each one, and tests that change anything else undo it themselves. The bridge handle in
 * particular must be released before a library from another folder can be tried.
 */
#include "TestSupport.h"

#include "shared/data/ModuleSettings.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/debugUnit.h"

#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/text/DateTime.h"
#include "platform/testing/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Each test starts from the variables' initial values and a module folder of its own.
class ModuleSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The module folder is taken from this environment variable, which keeps the files written
        // here away from the real program folder.
        qputenv("VESTRA_MODULE_FOLDER", moduleFolder.path().toUtf8());
        AppType = 0;
        SecondPath.clear();
        ProgramPath.clear();
        DBName.clear();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        CurKODP.clear();
        PredprName.clear();
        CurYear = 0;
        ShowYearInCaption = true;
        KVDefault = -2;
        // An empty sink swallows trace lines; a test that wants them installs its own.
        SetTraceSink([](const QString&) {});
    }
    // The environment variable and both handlers belong to the process. Handlers set by tests
    // capture local lists that are already gone at this point, so they must not stay installed.
    void TearDown() override
    {
        qunsetenv("VESTRA_MODULE_FOLDER");
        SetTraceSink({});
        SetErrorMessageHandler({});
    }
    QString module(const QString& name) const { return IncludeTrailingPathDelimiter(moduleFolder.path()) + name; }
    QString second(const QString& name) const { return IncludeTrailingPathDelimiter(secondFolder.path()) + name; }

    QTemporaryDir moduleFolder;
    QTemporaryDir secondFolder;
};

TEST_F(ModuleSettingsTest, IniFileIsSearchedByVariantInModuleFolderThenSecondPath)
{
    // When no candidate exists the answer is still a path: the host program's own name with the
    // .ini extension, whether or not that file is there.
    const QString hostIni = ChangeFileExt(HostProgramPath(), QStringLiteral(".ini"));
    EXPECT_EQ(GetIniFileName(), hostIni);

    SecondPath = IncludeTrailingPathDelimiter(secondFolder.path());
    WriteTestFile(second(QStringLiteral("vestra.ini")));
    EXPECT_EQ(GetIniFileName(), second(QStringLiteral("vestra.ini")));
    // Both folders now hold the file, and the module folder wins.
    WriteTestFile(module(QStringLiteral("vestra.ini")));
    EXPECT_EQ(GetIniFileName(), module(QStringLiteral("vestra.ini")));

    // The second variant never falls back to vestra.ini.
    AppType = 2;
    // Both vestra.ini files still exist at this point, so only the variant can have changed the
    // answer.
    EXPECT_EQ(GetIniFileName(), hostIni);
    WriteTestFile(second(QStringLiteral("tarvik.ini")));
    EXPECT_EQ(GetIniFileName(), second(QStringLiteral("tarvik.ini")));
}

TEST_F(ModuleSettingsTest, ProductVariantFromProgramNameThenArguments)
{
    // The program name decides first, without its extension and in any letter case; the argument
    // for the other variant is then ignored.
    EXPECT_EQ(ProductVariantOf(QStringLiteral("/opt/suite/Tarvik.exe"), {QStringLiteral("-vestra")}, 0), 2);
    EXPECT_EQ(ProductVariantOf(QStringLiteral("/opt/suite/vestra"), {}, 0), 1);
    // Unknown arguments are skipped and the first known one wins, so "-tarvik" beats the later
    // "-vestra".
    EXPECT_EQ(ProductVariantOf(QStringLiteral("/opt/suite/host"), {QStringLiteral("x"), QStringLiteral("-tarvik"), QStringLiteral("-vestra")}, 0), 2);
    // Unlike the program name, arguments are matched with their case. "-Vestra" is unknown, and
    // the variant passed in, 7, comes back unchanged.
    EXPECT_EQ(ProductVariantOf(QStringLiteral("/opt/suite/host"), {QStringLiteral("-Vestra")}, 7), 7);
}

TEST_F(ModuleSettingsTest, SettingsFileFillsTheVariables)
{
    // AppType is 0 here, which makes vestra.ini the file that is read. It names no user, so that
    // one setting shows what happens to an absent key.
    WriteTestFile(module(QStringLiteral("vestra.ini")),
              "[DBPARAMS]\nDBNAME=/data/eco.fdb\nPASSWORD=secret\nREGIONS=43;44\n"
              "[DEFPARAMS]\nKODP=0001\nYEAR=2023\n[PARAMS]\nVILLAGE=1\nKVDEF=5\nDEFDATE=15.03.2024\n");
    ReadModuleSettings();
    EXPECT_EQ(DBName, QStringLiteral("/data/eco.fdb"));
    EXPECT_EQ(DBUser, QStringLiteral("SYSDBA"));   // absent key keeps the current value
    EXPECT_EQ(DBPassword, QStringLiteral("secret"));
    EXPECT_EQ(Regions, QStringLiteral("43;44"));
    EXPECT_EQ(CurKODP, QStringLiteral("0001"));
    EXPECT_EQ(CurYear, 2023);
    // VILLAGE=1 also lengthens region codes, because the maximum length depends on the village
    // level.
    EXPECT_TRUE(VillageLevel);
    EXPECT_EQ(GetRegionCodeMaxLength(), 12);
    EXPECT_EQ(KVDefault, 5);
    // The date is read as day, month, year: 15.03.2024 is 15 March.
    EXPECT_EQ(DefDate, EncodeDate(2024, 3, 15));
}

TEST_F(ModuleSettingsTest, MissingFileGivesDefaultsAndKeepsAPresetKVDefault)
{
    KVDefault = 3;
    // Taken before the read, since a missing date falls back to the current moment and DefDate can
    // then be no earlier than this.
    const TDateTime before = Now();
    ReadModuleSettings();
    EXPECT_EQ(KVDefault, 3);
    EXPECT_TRUE(DBPassword.isEmpty());
    EXPECT_EQ(CurYear, 0);
    EXPECT_FALSE(VillageLevel);
    EXPECT_GE(DefDate, before);
}

TEST_F(ModuleSettingsTest, YearSetterTracesTheStoredYear)
{
    QStringList lines;
    SetTraceSink([&](const QString& line) { lines.append(line); });
    SetYearPR(2024);
    ASSERT_FALSE(lines.isEmpty());
    // The line shows the year that was passed, in brackets the year now stored, and the address of
    // CurYear as a decimal number. The address tells which copy of the variable was written.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("SetYearPR year=2024(2024)    %1").arg(quintptr(&CurYear))))
        << lines[0].toStdString();
}

TEST_F(ModuleSettingsTest, CaptionWithAndWithoutYear)
{
    CurKODP = QStringLiteral("0001");
    PredprName = QStringLiteral("ОАО Завод");
    CurYear = 2024;
    // The parts are joined by four spaces. A year of 0 stands for project data, and switching the
    // year off drops the whole last part together with its spaces.
    EXPECT_EQ(GetModuleCaption(), QStringLiteral("0001    ОАО Завод    Данные за 2024 год"));
    CurYear = 0;
    EXPECT_EQ(GetModuleCaption(), QStringLiteral("0001    ОАО Завод    Проектные данные"));
    CurYear = 2024;
    ShowYearInCaption = false;
    EXPECT_EQ(GetModuleCaption(), QStringLiteral("0001    ОАО Завод"));
}

TEST_F(ModuleSettingsTest, TemplatesFolderIsFoundInProgramPathSecondPathOrCurrentFolder)
{
    const QString saved = QDir::currentPath();
    QTemporaryDir current;
    // The current folder is the lowest priority, so it has to be one that holds no templates. It
    // is a property of the process, hence the saved path.
    QDir::setCurrent(current.path());
    ProgramPath = IncludeTrailingPathDelimiter(moduleFolder.path());
    SecondPath = IncludeTrailingPathDelimiter(secondFolder.path());
    EXPECT_EQ(FindTemplatesFolder(), QString());
    // The folders are created from the lowest priority to the highest. Every new one must
    // therefore win over those already there: current folder, then SecondPath, then ProgramPath.
    // Only the current folder gives a relative path.
    QDir(current.path()).mkdir(QStringLiteral("шаблоны"));
    EXPECT_EQ(FindTemplatesFolder(), QStringLiteral("шаблоны/"));
    QDir(secondFolder.path()).mkdir(QStringLiteral("шаблоны"));
    EXPECT_EQ(FindTemplatesFolder(), SecondPath + QStringLiteral("шаблоны/"));
    QDir(moduleFolder.path()).mkdir(QStringLiteral("шаблоны"));
    EXPECT_EQ(FindTemplatesFolder(), ProgramPath + QStringLiteral("шаблоны/"));
    EXPECT_EQ(GetTemplatesFolder(), ProgramPath + QStringLiteral("шаблоны/"));
    // Leaves the temporary folder before it is deleted at the end of the test.
    QDir::setCurrent(saved);
}

TEST_F(ModuleSettingsTest, DatabaseErrorTexts)
{
    EXPECT_EQ(GetIBErrorText(335544665), QStringLiteral("Значение поля не уникально"));
    // Two different codes share this text. Zero and codes without a text of their own give an
    // empty string, so a caller can tell that nothing is known about the error.
    EXPECT_EQ(GetIBErrorText(335544336), QStringLiteral("Ошибка при совместном доступе"));
    EXPECT_EQ(GetIBErrorText(335544345), QStringLiteral("Ошибка при совместном доступе"));
    EXPECT_EQ(GetIBErrorText(335544741), QStringLiteral("Потеряно соединение с базой данных"));
    EXPECT_EQ(GetIBErrorText(335544569), QStringLiteral("Ошибка в SQL выражении"));
    EXPECT_EQ(GetIBErrorText(0), QString());
    EXPECT_EQ(GetIBErrorText(335544333), QString());
}

TEST_F(ModuleSettingsTest, HostCallbackDecidesWhichEnterprisesShow)
{
    // With no callback installed the enterprise is shown.
    EXPECT_TRUE(HostAllowsEnterprise(QStringLiteral("0001")));
    const THostCallback onlyFirst = [](const char* code) -> std::uint8_t { return std::string(code) == "0001"; };
    // The setter returns the callback now in force. The lambda captures nothing, which is what
    // lets it become a plain function pointer.
    EXPECT_EQ(SetHostCallback(onlyFirst), onlyFirst);
    EXPECT_TRUE(HostAllowsEnterprise(QStringLiteral("0001")));
    EXPECT_FALSE(HostAllowsEnterprise(QStringLiteral("0002")));
    // TearDown does not touch the callback, so it is removed here; otherwise later tests would see
    // only enterprise 0001.
    SetHostCallback(nullptr);
}

TEST_F(ModuleSettingsTest, JavaServiceReportsAMissingBridgeOrExportAndKeepsTheLibrary)
{
    QStringList messages;
    SetErrorMessageHandler([&](const QString& text, const QString& caption) { messages.append(caption + ':' + text); });
    ProgramPath = IncludeTrailingPathDelimiter(moduleFolder.path());
    const QString bridge = ProgramPath + QStringLiteral("jbridge.so");

    // The bridge file does not exist yet: the error names its full path and the handle stays null,
    // so a later call can try again.
    CallJavaService(QStringLiteral("report"), QString());
    EXPECT_EQ(messages.value(0), QStringLiteral("Ошибка:Не найдена библиотека - ") + bridge);
    EXPECT_EQ(JbridgeHandle, nullptr);

    // This library loads but lacks the wanted function, which leads to the other message while the
    // handle is kept.
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_LIBRARY_WITHOUT_EXPORTS)), bridge));
    CallJavaService(QStringLiteral("report"), QString());
    QFile::remove(bridge);   // a second call must not need the file again
    CallJavaService(QStringLiteral("report"), QString());
    EXPECT_EQ(messages.value(1), QStringLiteral("Ошибка:Не найдена функция в библиотеке - ") + bridge);
    // The same message again, with the file deleted, shows that the second call used the library
    // already loaded. A reload would have reported a missing library.
    EXPECT_EQ(messages.value(2), messages.value(1));
    EXPECT_NE(JbridgeHandle, nullptr);
    // While the handle is set no other library is loaded, so it is freed and cleared before
    // ProgramPath moves to the second folder.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;

    ProgramPath = IncludeTrailingPathDelimiter(secondFolder.path());
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), ProgramPath + QStringLiteral("jbridge.so")));
    DBUser = QStringLiteral("SYSDBA");
    DBPassword = QStringLiteral("pw");
    DBName = QStringLiteral("eco.fdb");
    CallJavaService(QStringLiteral("Отчет"), QStringLiteral("a=1"));
    ASSERT_NE(JbridgeHandle, nullptr);
    // The test bridge records what it was called with; its own function is looked up by name
    // through the same handle.
    const auto lastCall = reinterpret_cast<const char* (*)()>(dlsym(JbridgeHandle, "LastCall"));
    ASSERT_NE(lastCall, nullptr);
    // The text reaches the bridge in Windows-1251, one byte a letter, so the report name takes
    // five bytes.
    EXPECT_EQ(QByteArray(lastCall()), QByteArray("CallService|SYSDBA|eco.fdb|\xCE\xF2\xF7\xE5\xF2|a=1"));   // no password
    // Still the three earlier messages: a successful call reports nothing.
    EXPECT_EQ(messages.size(), 3);
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
}

}   // namespace

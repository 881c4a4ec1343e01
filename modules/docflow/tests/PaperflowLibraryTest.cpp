// The document-flow module as the host loads it: paperflow.so alone in a module folder (every
// sibling library missing), with or without its paperflow.ini, driven through its exports.

#include "modules/waste/tests/MessageBoxWatch.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/files/IniFile.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

using TaskYearFunc = std::uint8_t (*)(const char*, const char*, const char*, unsigned, char*);

class PaperflowLibraryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        Database->Exec(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('0000001', 'АО \"Демохимзавод\"')"));
        Database->Transaction().Commit();
        StoreFolder = new QTemporaryDir;
        TIBDatabase store;
        store.DatabaseName = StorePath();
        store.UserName = QStringLiteral("SYSDBA");
        store.ForcedWrites = false;
        store.CreateDatabase();
        RunScriptFolder(store, SourcePath(QStringLiteral("db/docstore")));
        store.Close();
        Folder = new QTemporaryDir;
        QFile::link(BuildPath(QStringLiteral("bin/paperflow.so")), Folder->filePath(QStringLiteral("paperflow.so")));
    }
    static void TearDownTestSuite()
    {
        delete Database;
        delete StoreFolder;
        delete Folder;
    }
    static QString StorePath() { return StoreFolder->filePath(QStringLiteral("docstore.fdb")); }

    void SetUp() override
    {
        QFile::remove(iniPath());
        library = LoadLibraryFile(Folder->filePath(QStringLiteral("paperflow.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
        path = ToWin1251(Database->Path());
    }
    void TearDown() override { FreeLibraryHandle(library); }

    QString iniPath() const { return Folder->filePath(QStringLiteral("paperflow.ini")); }
    void writeIni()
    {
        TIniFile ini(iniPath());
        ini.WriteString(QStringLiteral("DBPARAMS"), QStringLiteral("DBNAME"), StorePath());
    }
    QString iniValue(const char* ident) const
    {
        return TIniFile(iniPath()).ReadString(QStringLiteral("ADDPARAMS"), QString::fromLatin1(ident), QStringLiteral("-"));
    }

    template <typename Function>
    Function bound(const char* name)
    {
        auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    // Show's answer and its message boxes ("caption|text").
    std::pair<std::intptr_t, QStringList> show(const char* region, const char* task, const char* year = "2024")
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        const std::intptr_t result =
            bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), "0000001", year, region, task);
        return {result, watch.Boxes};
    }

    static inline TempDatabase* Database = nullptr;
    static inline QTemporaryDir* StoreFolder = nullptr;
    // One module folder for the suite: the loaded library keeps the folder it was first loaded from.
    static inline QTemporaryDir* Folder = nullptr;
    LibraryHandle library = nullptr;
    QByteArray path;
};

const QString NoEnterprise = QStringLiteral("Ошибка|Выберите природопользователя и субъект РФ");

TEST_F(PaperflowLibraryTest, TaskNumbersAndYear)
{
    const char* numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers")("SYSDBA", "", path.constData(), "", "", "50", "0;1");
    EXPECT_EQ(FromWin1251(numbers), QStringLiteral("2001\r\n2002\r\n2003\r\n2004"));
    char buffer[64] = "старое";
    EXPECT_EQ(bound<TaskYearFunc>("GetTaskYear")(nullptr, "50", nullptr, 2001, buffer), 1);
    EXPECT_EQ(FromWin1251(buffer), QStringLiteral("%1\r\n").arg(QDate::currentDate().year()));
}

TEST_F(PaperflowLibraryTest, WithoutItsSettingsFileNothingHappens)
{
    const auto [result, boxes] = show("", "2002;1;0");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(boxes, QStringList());
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(PaperflowLibraryTest, ShowChecksTheRegionAndKeepsTheViewMode)
{
    writeIni();
    {
        const auto [result, boxes] = show("", "2002;1;0");
        EXPECT_EQ(result, 1);
        EXPECT_EQ(boxes, QStringList{NoEnterprise});
    }
    {
        // a task of no window, and no year chosen: nothing opens, the settings are written back
        const auto [result, boxes] = show("50", "2007;1;0", "0");
        EXPECT_EQ(result, 1);
        EXPECT_EQ(boxes, QStringList());
        EXPECT_EQ(iniValue("MAIN_VIEW_MODE"), QStringLiteral("0"));
        EXPECT_EQ(iniValue("AUTO_ADD_PERMITS"), QStringLiteral("0"));
    }
    {
        const auto [result, boxes] = show("50", "x;1");
        EXPECT_EQ(result, 1);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("Администрирование документооборота |Ошибка: ")))
            << qPrintable(boxes.front());
    }
}

TEST_F(PaperflowLibraryTest, CasePickerNeedsAnEnterprise)
{
    writeIni();
    unsigned char out[ShortStringSize] = {3, 'a', 'b', 'c'};
    MessageBoxWatch watch(QMessageBox::Ok, true);
    bound<ShowKlFunc>("ShowKl")(out, "SYSDBA", "", path.constData(), "docs_main", 1, 1, "77;", nullptr);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(watch.Boxes, QStringList{NoEnterprise});
}

TEST_F(PaperflowLibraryTest, TheCasePickerOfSection4AnswersTheChosenCase)
{
    writeIni();
    Database->Exec(QStringLiteral("update or insert into DOCS_KINDS (ID, NAME) values (4, 'Лимит на размещение отходов') matching (ID)"));
    Database->Exec(QStringLiteral("insert into DOCS_MAIN (ID, NMB, KODP, REG, DOCK_KIND) values (7701, '1', '0000001', '77', 0)"));
    Database->Exec(QStringLiteral("insert into DOCS_MAIN (ID, NMB, KODP, REG, DOCK_KIND) values (7702, '2', '0000001', '77', 4)"));
    Database->Transaction().Commit();
    QString title;
    WhenModal([&title](QWidget* window) {
        title = window->windowTitle();
        window->findChild<QAction*>(QStringLiteral("SelectAct"))->trigger();
    });
    unsigned char out[ShortStringSize] = {3, 'a', 'b', 'c'};
    const unsigned char current[] = {4, '7', '7', '0', '2'};
    bound<ShowKlFunc>("ShowKl")(out, "SYSDBA", "", path.constData(), "docs_main", 1, 1, "77;0000001;4;", current);
    EXPECT_EQ(title, QStringLiteral("Лимит на размещение отходов. Документооборот"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out + 1), out[0]), QByteArray("7702"));
}

TEST_F(PaperflowLibraryTest, LeavingByTheInterfaceSwitchStoresTheOtherView)
{
    writeIni();
    MessageBoxWatch yes(QMessageBox::Yes);
    QStringList windows;
    WhenModal([&windows](QWidget* window) {
        windows << window->objectName();
        window->findChild<QAction*>(QStringLiteral("SwitchAct"))->trigger();
    });
    // the view loop then opens the documents by direction, which is closed plainly
    QTimer byDirection;
    byDirection.setInterval(20);
    QObject::connect(&byDirection, &QTimer::timeout, [&windows] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->objectName() == QLatin1String("DocsByModeWnd")) {
                windows << window->objectName();
                window->close();
            }
    });
    byDirection.start();
    EXPECT_EQ(bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), "0000001", "2024", "50", "2001;1;0"), 1);
    EXPECT_EQ(windows, (QStringList{QStringLiteral("MainDockWnd"), QStringLiteral("DocsByModeWnd")}));
    EXPECT_EQ(yes.Boxes, QStringList{QStringLiteral("Вопрос...|Переключить интерфейс?")});
    EXPECT_EQ(iniValue("MAIN_VIEW_MODE"), QStringLiteral("1"));
}

TEST_F(PaperflowLibraryTest, ExportDataJournalsTheTemplateExport)
{
    writeIni();
    EXPECT_EQ(bound<ExportDataFunc>("ExportData")("SYSDBA", "", path.constData(), "0000001", "2024", "50", "1;"), 0);
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select ACTION_TYPE || '|' || TASK || '|' || SNAZ from RIZOZUR_UVURE "
                                                  "where NOTE = 'Выгрузка шаблонов документов'")),
              QStringLiteral("5|1|АО \"Демохимзавод\""));
    EXPECT_EQ(FromWin1251(bound<ImportDataFunc>("ImportData")("SYSDBA", "", path.constData(), "0000001", "2024", "50",
                                                               "1;")),
              QString());
}

}   // namespace

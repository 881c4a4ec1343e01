#include "HazardFixture.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QTemporaryDir>
#include <cstring>

// The exports as the host reaches them: through the loaded library file.
class HeldraLibrary : public HazardFixture
{
protected:
    void SetUp() override
    {
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
        library = LoadLibraryFile(BuildPath(QStringLiteral("bin/heldra.so")));
        ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    }
    void TearDown() override
    {
        FreeLibraryHandle(library);
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    template <typename Function>
    Function bind(const char* name)
    {
        const auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    QByteArray path() const { return Database->Path().toUtf8(); }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
};

using HeldraShowKlFunc = void (*)(char*, const char*, const char*, const char*, const char*, std::uint8_t, std::uint8_t,
                                  const char*, const unsigned char*);
using VoidFunc = void (*)();
using TaskListFunc = const char* (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                     const char*);
using TaskYearFunc = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t, char*);

TEST_F(HeldraLibrary, ShowAnswersOneAndSaysWhatIsMissing)
{
    const auto show = bind<ShowFunc>("Show");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(show("SYSDBA", "", path().constData(), "0000001", "2010", "", "2900;1;0;900;"), 1);
    EXPECT_EQ(seen.Text, QStringLiteral("Выберите природопользователя и субъект РФ"));
    // the air-emission list of the first method
    QString opened;
    WhenModal([&](QWidget* window) {
        opened = window->objectName();
        window->close();
    });
    EXPECT_EQ(show("SYSDBA", "", path().constData(), "", "", "", "2013;1;0;;"), 1);
    EXPECT_EQ(opened, QStringLiteral("AirCalcWnd"));
    // the settings go back to the ini file with both keys
    QFile ini(folder.path() + QStringLiteral("/vestra.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("[FAILURE]") && text.contains("IMG_FOLDER=") && text.contains("LIBARRAY=0")) << text.constData();
}

TEST_F(HeldraLibrary, ShowKlInPrintModeNeedsAnInitialValue)
{
    const auto showKl = bind<HeldraShowKlFunc>("ShowKl");
    char output[256];
    std::memset(output, 'x', sizeof output);
    const unsigned char empty[1] = {0};
    showKl(output, "SYSDBA", "", path().constData(), "PHELDRA_FAILURE_P", 0, 1, "0000001;50;2010;;", empty);
    EXPECT_STREQ(output, "");
}

TEST_F(HeldraLibrary, ShowKlAllowsTheChoiceByItsSecondFlag)
{
    const auto showKl = bind<HeldraShowKlFunc>("ShowKl");
    char output[256];
    const unsigned char empty[1] = {0};
    for (const auto& [flagA, flagB] : {std::pair<std::uint8_t, std::uint8_t>{0, 1}, {1, 0}}) {
        bool choiceShown = !flagB;
        WhenModal([&choiceShown](QWidget* window) {
            choiceShown = false;
            for (const QAction* action : window->findChildren<QAction*>())
                if (action->text() == QStringLiteral("Выбор"))
                    choiceShown = action->isVisible() && action->isEnabled();
            window->close();
        });
        showKl(output, "SYSDBA", "", path().constData(), "HELDRA_FAILURE_R", flagA, flagB, "0000001;50;2010;;", empty);
        EXPECT_EQ(choiceShown, flagB == 1) << int(flagA) << int(flagB);
    }
}

TEST_F(HeldraLibrary, TaskListsAndImports)
{
    const auto getTaskNumbers = bind<TaskListFunc>("GetTaskNumbers");
    EXPECT_STREQ(getTaskNumbers("SYSDBA", "", path().constData(), "0000001", "", "50", "0;2"), "");
    EXPECT_TRUE(QByteArray(getTaskNumbers("SYSDBA", "", path().constData(), "0000001", "", "50", "0;1")).startsWith("1000\r\n3001\r\n"));

    const auto importData = bind<TaskListFunc>("ImportData");
    const char* answer = importData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "808;file");
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "");
    // no exception reaches the host: a code that is no number gives the failure answer
    EXPECT_EQ(importData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "abc;file"), nullptr);

    char years[256];
    const auto getTaskYear = bind<TaskYearFunc>("GetTaskYear");
    EXPECT_EQ(getTaskYear(nullptr, "50", 0, 0, years), 1);
    EXPECT_STREQ(years, "2010\r\n2011\r\n");
}

TEST_F(HeldraLibrary, EveryExportIsThere)
{
    for (const char* name : {"SetHandle", "SetUser", "SetParam", "FindCallPr", "GetTaskNumbers", "GetTaskYear", "Show",
                             "ShowKl", "ExportData", "ImportData", "StorePopupList", "RestorePopupList"})
        EXPECT_NE(LibraryExport(library, name), nullptr) << name;
    bind<VoidFunc>("StorePopupList")();
    bind<VoidFunc>("RestorePopupList")();
    const auto setParam = bind<SetParamFunc>("SetParam");
    setParam("a", "1");
    setParam("A", "2");
}

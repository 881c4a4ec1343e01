// The monitoring library as the modules bind it: by file name, each export by its name.

#include "platform/db/testing/TempDatabase.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shares one database and one loaded library among all tests of the suite, so the rows put in at
// set-up are what each test counts on.
class WatchpostTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        db->Exec("insert into SPRLAB (NSVID, NAME) values (1, 'Лаборатория цеха № 1')");
        db->Exec("insert into SPRLAB (NSVID, NAME) values (2, 'Центральная заводская лаборатория')");
        // Enterprise 0000001 and year 2024 are the ones the Show helper passes, so this is the
        // single row the monitoring window finds.
        db->Exec("insert into MONTPOKREZ (SREDA, KODP, YEAR_, NPER, NT, KODZW, MKZW, SKZW, POKM) "
                 "values (4, '0000001', 2024, 5, 1, 301, 0.5, 0.4, 0.02)");
        // The library reads through its own connection, so the rows must be committed first.
        db->Transaction().Commit();
        library = LoadLibraryFrom(QFileInfo(BuildPath(QStringLiteral(TEST_WATCHPOST))).path(),
                                  QStringLiteral("watchpost.dll"));
        setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle");
        show = LibraryFunction<ShowFunc>(library, "Show");
        showKl = LibraryFunction<ShowKlFunc>(library, "ShowKl");
        lastCall = LibraryFunction<const char* (*)()>(library, "LastCall");
    }
    static void TearDownTestSuite()
    {
        FreeLibraryHandle(library);
        delete db;
    }

    // Fixes every argument but the task, so tests differ only in the task text.
    static std::intptr_t Show(const char* task)
    {
        const QByteArray path = db->Path().toLocal8Bit();
        return show("SYSDBA", "secret", path.constData(), "0000001", "2024", "50", task);
    }

    static inline SetHandleFunc setHandle = nullptr;
    static inline ShowFunc show = nullptr;
    static inline ShowKlFunc showKl = nullptr;
    static inline const char* (*lastCall)() = nullptr;
    static TempDatabase* db;
    static LibraryHandle library;
};

TempDatabase* WatchpostTest::db = nullptr;
LibraryHandle WatchpostTest::library = nullptr;

// Works the modal window that opens next.
void OnWindow(std::function<void(QWidget*)> action)
{
    // The timer fires once an event loop runs, which happens inside the modal window's own loop.
    // So OnWindow must be called before the export that blocks, and the action is copied because
    // it runs after OnWindow has returned.
    QTimer::singleShot(0, [action] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        action(window);
        // Ends the modal loop when the action has only read the window; without it the exported
        // call would not return.
        window->close();
    });
}

TEST_F(WatchpostTest, TheLaboratoryListAnswersTheChosenLaboratory)
{
    ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    ASSERT_TRUE(setHandle && show && showKl && lastCall);
    EXPECT_EQ(setHandle(nullptr), 0);
    const QByteArray path = db->Path().toLocal8Bit();
    // Calls ShowKl as a module would, with "1" as the current position, and unpacks the short
    // string it fills in.
    const auto pick = [&path](const char* list) {
        unsigned char result[ShortStringSize] = {};
        unsigned char position[ShortStringSize] = {};
        ToShortString(QStringLiteral("1"), position);
        showKl(result, "SYSDBA", "", path.constData(), list, 1, 1, "", position);
        return FromShortString(result);
    };
    OnWindow([](QWidget* window) {
        auto* grid = window->findChild<QTableView*>(QStringLiteral("Grid"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model()->rowCount(), 2);
        EXPECT_EQ(grid->currentIndex().row(), 0);   // the current laboratory
        // The second row is laboratory 2, so accepting it must answer "2" although the position
        // passed in was "1".
        grid->selectRow(1);
        window->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    EXPECT_EQ(pick("SPRLAB"), QStringLiteral("2"));
    // The filter is empty, so the record ends with a bare separator. The text is read before the
    // next pick, which overwrites it.
    EXPECT_EQ(QByteArray(lastCall()), "ShowKl|SYSDBA|" + path + "|SPRLAB|");
    // No OnWindow is needed: ShowKl answers an empty string for another list before any picker
    // opens.
    EXPECT_EQ(pick("KLZAV"), QString());   // no other list
}

TEST_F(WatchpostTest, MonitoringTasksShowTheKeptResultsUnderTheirCaptions)
{
    const struct
    {
        const char* task;
        const char* caption;
    } tasks[] = {
        {"21;1;0", "Программа производственного экологического контроля"},
        {"5319;1;0", "Мониторинг"},
        {"5327;1;1;12", "Мониторинг очистного сооружения № 12"},
    };
    // The references captured below stay valid because the window opens and closes within the Show
    // call of the same pass.
    for (const auto& expected : tasks) {
        QString caption;
        // Starts at -1 so that a window that never opened cannot pass for an empty grid.
        int rows = -1;
        OnWindow([&](QWidget* window) {
            caption = window->windowTitle();
            rows = window->findChild<QTableWidget*>(QStringLiteral("ResultGrid"))->rowCount();
        });
        // For "5327;1;1;12" the fourth item, 12, becomes the plant number at the end of the
        // caption.
        EXPECT_EQ(Show(expected.task), 1) << expected.task;
        EXPECT_EQ(caption, QString::fromUtf8(expected.caption));
        EXPECT_EQ(rows, 1);
    }
    // the call is recorded without the password
    EXPECT_EQ(QByteArray(lastCall()), "Show|SYSDBA|" + db->Path().toLocal8Bit() + "|0000001|2024|50|5327;1;1;12");
    // This task has no caption and is not 53051, so Show returns 1 without opening a window, and
    // no OnWindow is set up.
    EXPECT_EQ(Show("3041;1;0"), 1);   // the journal opens and closes
}

}   // namespace

// The suite's modules as a new user first meets them: each started by the host on a fresh demo
// database in the year of the calendar opens its main window with rows in it.

#include "outside/host/HostSettings.h"
#include "outside/host/ModuleCatalog.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The most rows any list or grid of the window shows.
int ShownRows(const QWidget* window)
{
    int rows = 0;
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->model())
            rows = qMax(rows, view->model()->rowCount());
    return rows;
}

// While the module runs: notes the rows and title of the first modal window with a list or grid
// and closes it. Wait messages pass; message boxes are noted and answered; a window still modal
// after a minute is closed, so that a module never holds the test.
void WhenModalWithRows(int& rows, QString& title, const QElapsedTimer& clock)
{
    QTimer::singleShot(20, [&rows, &title, &clock] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            if (!modal->findChildren<QAbstractItemView*>().isEmpty()) {
                // A window may read its rows once it is up: a few seconds for them to come.
                QElapsedTimer shown;
                shown.start();
                while (ShownRows(modal) == 0 && shown.elapsed() < 5000)
                    QApplication::processEvents(QEventLoop::AllEvents, 50);
                rows = ShownRows(modal);
                title = modal->windowTitle();
                modal->close();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                title += box->text() + QLatin1Char(' ');
                box->done(QMessageBox::Ok);
            } else if (clock.elapsed() > 60000) {
                title += modal->windowTitle() + QLatin1Char(' ');
                modal->close();
                return;
            }
        }
        if (clock.elapsed() < 120000)
            WhenModalWithRows(rows, title, clock);
    });
}

}   // namespace

TEST(DemoModules, EachModuleOpensWithRowsOfTheCurrentYear)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(database), QString());
    std::vector<THostModule> modules = FindModules(BuildPath(QStringLiteral("bin")));
    const QString year = QString::number(QDate::currentDate().year());
    const struct
    {
        const char* library;
        const char* task;   // a task that opens a main window of the module
        int rows;           // the fewest rows it shows
    } cases[] = {
        {"airguard", "3121;1;0", 1},     // the emission sources of the year
        {"heldra", "5;1;0", 3},          // the accident register of the year: two room explosions and a fireball
        {"limit", "5015;1;0", 1},        // the 2-TP (waste) of the year
        {"methodbook", "101;1;0", 5},    // the reference book of boiler fire-boxes
        {"methodbook", "11;1;0", 1},     // the boiler calculations of the enterprise
        {"methodbook", "6;1;0", 1},      // its tank calculations
        {"methodbook", "2;1;0", 1},      // its flare calculations
    };
    for (const auto& c : cases) {
        const QString library = QString::fromLatin1(c.library);
        const auto module = std::find_if(modules.begin(), modules.end(),
                                         [&](const THostModule& m) { return m.Name == library; });
        ASSERT_NE(module, modules.end()) << c.library;
        int rows = -1;
        QString title;
        QElapsedTimer clock;
        clock.start();
        WhenModalWithRows(rows, title, clock);
        RunModule(*module, nullptr,
                  {QStringLiteral("SYSDBA"), QString(), database, QStringLiteral("0000001"), year, QStringLiteral("50"),
                   QString::fromLatin1(c.task)});
        // A window the module leaves open without waiting for it.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && rows < 0 && !window->findChildren<QAbstractItemView*>().isEmpty()) {
                rows = ShownRows(window);
                title = window->windowTitle();
                window->close();
            }
        EXPECT_GE(rows, c.rows) << c.library << " " << c.task << ": " << qPrintable(title);
    }
}

// What the host lists: every module by its Russian name, every task it offers by its name.
TEST(DemoModules, EveryListedModuleAndTaskHasItsRussianName)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(database), QString());
    const QString year = QString::number(QDate::currentDate().year());
    for (const QString& enterprise : {QStringLiteral("0000001"), QString()}) {
        const TShowArguments arguments{QStringLiteral("SYSDBA"), QString(), database, enterprise, year,
                                       QStringLiteral("50"), QString()};
        for (const THostModule& module : FindModules(BuildPath(QStringLiteral("bin")))) {
            EXPECT_FALSE(module.Caption.isEmpty()) << qPrintable(module.Name);
            const QStringList tasks = ModuleTasks(module, arguments);
            const QHash<QString, QString> names = ModuleTaskNames(module, arguments);
            for (const QString& task : tasks)
                EXPECT_FALSE(TaskName(names, task.trimmed()).isEmpty()) << qPrintable(module.Name + QLatin1Char(' ') + task);
        }
    }
}

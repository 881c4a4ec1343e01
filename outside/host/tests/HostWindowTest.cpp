#include "outside/host/ElidedLabel.h"
#include "outside/host/HostNavigator.h"
#include "outside/host/HostWindow.h"

#include "shared/nav/RFormObj.h"

#include "platform/db/testing/TestDatabases.h"

#include "platform/text/Encoding.h"
#include "platform/testing/TestPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
THostSettings DemoSettings()
{
    THostSettings settings;
    settings.DBUser = QStringLiteral("SYSDBA");
    settings.KODP = QStringLiteral("4501");
    settings.Year = QStringLiteral("2023");
    return settings;
}
} // namespace

TEST(HostWindow, SaysSoWhenNoModulesAreFound)
{
    QTemporaryDir dir;
    THostWindow window(DemoSettings(), QStringLiteral("АО \"Демохимзавод\""), FindModules(dir.path()), dir.path());
    window.show();
    EXPECT_EQ(window.ModuleList->count(), 0);
    EXPECT_TRUE(window.EmptyLabel->isVisible());
    EXPECT_TRUE(window.EmptyLabel->text().startsWith(QStringLiteral("Модули не найдены в папке программы")));
    EXPECT_FALSE(window.RunButton->isEnabled());
    EXPECT_EQ(window.DatabaseLabel->FullText(), QStringLiteral("База данных: ") + DemoDatabasePath());
    EXPECT_EQ(window.EnterpriseLabel->text(), QStringLiteral("Предприятие: 4501 АО \"Демохимзавод\"    Год: 2023"));
}

TEST(HostWindow, RunsTheChosenModuleWithTheTaskString)
{
    std::vector<THostModule> modules = FindModules(BuildPath(QStringLiteral(TEST_MODULE_FOLDER)));
    ASSERT_EQ(modules.size(), 1u);
    const LibraryHandle library = modules[0].Library;
    THostWindow window(DemoSettings(), QString(), std::move(modules), BuildPath(QStringLiteral(TEST_MODULE_FOLDER)));
    window.show();
    EXPECT_FALSE(window.EmptyLabel->isVisible());
    ASSERT_EQ(window.ModuleList->count(), 1);
    EXPECT_EQ(window.ModuleList->item(0)->text(), QStringLiteral("probemodule"));
    window.TaskEdit->setText(QStringLiteral("5;1;0"));
    window.RunButton->click();
    const auto lastCall = [library] { return FromWin1251(LibraryFunction<const char* (*)()>(library, "LastCall")()); };
    EXPECT_TRUE(lastCall().contains(QStringLiteral("GetTaskNumbers(4501,1;1)|")));
    EXPECT_TRUE(lastCall().endsWith(QStringLiteral("|4501|2023||5;1;0|SetHandle(null)|"))) << lastCall().toStdString();

    // The module's tasks and years: choosing a task and a year runs it with them.
    ASSERT_EQ(window.TaskList->count(), 2);
    EXPECT_EQ(window.TaskList->item(1)->text(), QStringLiteral("33401"));
    ASSERT_EQ(window.YearBox->count(), 2);
    EXPECT_EQ(window.YearBox->itemText(1), QStringLiteral("2022"));
    window.TaskList->setCurrentRow(0);
    EXPECT_EQ(window.TaskEdit->text(), QStringLiteral("3252;1;0"));
    window.YearBox->setCurrentIndex(1);
    window.RunButton->click();
    EXPECT_TRUE(lastCall().endsWith(QStringLiteral("|4501|2022||3252;1;0|SetHandle(null)|"))) << lastCall().toStdString();
}

// The first start: the host over a fresh demo database and the suite's modules, in the year of the
// calendar, with the modules by their Russian names and the waste module's tasks by theirs.
TEST(HostWindow, StartsOnTheDemoDatabaseInTheCurrentYear)
{
    QTemporaryDir dir;
    THostSettings settings = DemoSettings();
    settings.DBName = dir.filePath(QStringLiteral("demo.fdb"));
    settings.KODP = QStringLiteral("0000001");
    settings.Regions = QStringLiteral("50");
    settings.Year = QStringLiteral("0");
    ASSERT_EQ(CopyDemoDatabase(settings.DBName), QString());
    THostWindow window(settings, QString(), FindModules(BuildPath(QStringLiteral("bin"))), dir.path());
    window.resize(420, 300);
    window.show();
    const QString thisYear = QString::number(QDate::currentDate().year());
    const QString lastYear = QString::number(QDate::currentDate().year() - 1);
    EXPECT_EQ(window.YearBox->currentText(), thisYear);

    const auto row = [&](const QString& title) {
        const QList<QListWidgetItem*> found = window.ModuleList->findItems(title, Qt::MatchExactly);
        return found.isEmpty() ? -1 : window.ModuleList->row(found.first());
    };
    const int air = row(QStringLiteral("Охрана атмосферного воздуха (airguard)"));
    const int waste = row(QStringLiteral("Отходы производства и потребления (limit)"));
    ASSERT_GE(air, 0);
    ASSERT_GE(waste, 0);
    EXPECT_GE(row(QStringLiteral("Аварии на опасных производственных объектах (heldra)")), 0);
    EXPECT_GE(row(QStringLiteral("Методики расчета выбросов (methodbook)")), 0);

    window.ModuleList->setCurrentRow(waste);
    const QList<QListWidgetItem*> report = window.TaskList->findItems(QStringLiteral("50151"), Qt::MatchStartsWith);
    ASSERT_EQ(report.size(), 1);
    EXPECT_EQ(report.first()->text(), QStringLiteral("50151  Формирование отчета по форме 2-тп(отходы)"));
    window.TaskList->setCurrentItem(report.first());
    EXPECT_EQ(window.TaskEdit->text(), QStringLiteral("50151;1;0"));
    EXPECT_TRUE(window.RunButton->isEnabled());

    // Another module: the year chosen stays, the task string goes.
    window.YearBox->setCurrentText(lastYear);
    window.ModuleList->setCurrentRow(air);
    EXPECT_EQ(window.YearBox->currentText(), lastYear);
    EXPECT_TRUE(window.EnterpriseLabel->text().endsWith(QStringLiteral("Год: ") + lastYear));
    EXPECT_GE(window.YearBox->findText(thisYear), 0);
    EXPECT_TRUE(window.TaskEdit->text().isEmpty());
    EXPECT_FALSE(window.RunButton->isEnabled());
    // a task the module's tree does not name is listed by the title of the window it opens
    const QList<QListWidgetItem*> limits = window.TaskList->findItems(QStringLiteral("3051"), Qt::MatchStartsWith);
    ASSERT_EQ(limits.size(), 1);
    EXPECT_EQ(limits.first()->text(), QStringLiteral("3051  Нормативы, лимиты выбросов загрязняющих веществ"));

    // the libraries only other modules open are named under the list, not offered as modules
    THostWindow beside(settings, QString(), {}, BuildPath(QStringLiteral("bin")));
    EXPECT_TRUE(beside.OpenedFromLabel->text().contains(QStringLiteral("Параметры вещества (substinfo): из модулей heldra")));
    EXPECT_TRUE(beside.OpenedFromLabel->text().contains(QStringLiteral("(dispbridge3): из модулей airguard")));

    // The whole path of the database is there, shortened in its middle where the bar is narrow.
    EXPECT_EQ(window.DatabaseLabel->FullText(), QStringLiteral("База данных: ") + settings.DBName);
    EXPECT_TRUE(window.DatabaseLabel->text().contains(QChar(0x2026)));
    EXPECT_TRUE(window.DatabaseLabel->text().endsWith(QStringLiteral("demo.fdb")));
}

// The navigator over a fresh demo database: the demo region's enterprises, the first one chosen
// and shown in the docked form. The picture docs/navigator.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/vestra_host_tests --gtest_filter='*Navigator*'
TEST(HostWindow, ShowsTheNavigatorOverTheDemoDatabase)
{
    QTemporaryDir dir;
    THostSettings settings = DemoSettings();
    settings.DBName = dir.filePath(QStringLiteral("demo.fdb"));
    settings.Regions = QStringLiteral("50");
    settings.Year = QStringLiteral("2024");
    ASSERT_EQ(CopyDemoDatabase(settings.DBName), QString());
    THostWindow window(settings, QString(), {}, dir.path());
    bool shown = false;
    ShowHostNavigator(settings, &window, [&](TRFormObj* navigator) {
        QTimer::singleShot(0, navigator, [&, navigator] {
            TRF* frame = navigator->Window();
            EXPECT_EQ(frame->RowCount, 3);
            EXPECT_EQ(frame->SubjView->topLevelItem(0)->text(0), QStringLiteral("Московская область"));
            auto* chosen = frame->findChild<QLabel*>(QStringLiteral("Chosen"));
            ASSERT_NE(chosen, nullptr);
            EXPECT_TRUE(chosen->text().startsWith(QStringLiteral("Предприятие: 0000001\nРегион: 50"))) << chosen->text().toStdString();
            const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS");
            if (!folder.isEmpty()) {
                frame->resize(980, 620);
                QApplication::processEvents();
                frame->grab().save(folder + QStringLiteral("/navigator.png"));
            }
            shown = true;
            frame->close();
        });
    });
    EXPECT_TRUE(shown);
}

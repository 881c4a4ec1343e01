// The water windows on the demo database: the demo enterprise's systems, its journal, its journal
// of order No. 903, its structure and its shops (their pictures go under docs/ with VESTRA_SCREENSHOTS=docs).

#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WPrJUW.h"
#include "modules/water/ui/WPrJUW_N.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WPrMain.h"
#include "modules/water/ui/WPrS.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/forms/DTree.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TestDatabases.h"

#include <QApplication>
#include <QFile>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hydrouse;

namespace {

// Gives the path of the copy inside the folder, or an empty string when CopyDemoDatabase returns a
// non-empty text; SetUp takes the empty path as failure. The copy lives in the caller's temporary
// folder, so that folder must outlive its use.
QString DemoDatabase(const QTemporaryDir& folder)
{
    const QString copy = folder.filePath(QStringLiteral("demo.fdb"));
    return CopyDemoDatabase(copy).isEmpty() ? copy : QString();
}

// The module's data open on a copy of the demo database, for the demo enterprise.
class SystemsDemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DBName = DemoDatabase(folder);
        // A fatal failure here leaves SetUp at once and skips the test body, but GoogleTest still
        // runs TearDown.
        ASSERT_FALSE(DBName.isEmpty());
        InstallModuleHooks();
        ProgramPath = folder.path() + QLatin1Char('/');
        CurKODP = QStringLiteral("0000001");
        mdm::OpenModuleData();
    }
    void TearDown() override
    {
        // The count is still zero when SetUp stopped before OpenModuleData, so closing is
        // conditional.
        if (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }
    // Removed from disk together with the database copy when the fixture is destroyed, which
    // happens after TearDown has closed the module data.
    QTemporaryDir folder;
};

TEST_F(SystemsDemo, TheDemoEnterprisesSystemsAreListed)
{
    {
        // The window is local to the test body, so it is gone before TearDown closes the data it
        // shows.
        TFWPrS window;
        // This test works in the previous year, while the other tests in the fixture use the
        // current one.
        window.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), QDate::currentDate().year() - 1);
        window.ShowSystemKinds(QStringLiteral("0,1,2,3,4"));
        QStringList names;
        for (window.sys->First(); !window.sys->Eof(); window.sys->Next())
            names << window.sys->FieldByName(QStringLiteral("NAME"))->AsString();
        // The whole list is compared, so an extra, missing or reordered system fails as well as a
        // wrong name.
        EXPECT_EQ(names, (QStringList{"Сист 1", "ВС 1", "ПС 1", "ЛОУ 1", "Вып 1"}));
        // Makes the system with this ID the current row. Pages count from 0, so the check below
        // wants the second page in front once that row is current, with no explicit page switch in
        // the test.
        window.sys->Locate(QStringLiteral("ID"), QStringLiteral("9100002"), {});
        EXPECT_EQ(window.PageControl1->currentIndex(), 1);
        // Without the variable the test ends with its checks. Otherwise its value is the target
        // folder, which must already exist because saving a pixmap does not create it; a relative
        // value such as docs is resolved against the working directory.
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            window.showNormal();
            window.resize(1000, 560);
            // Lets the pending show and resize events be handled, so that the grabbed picture has
            // the final layout.
            QApplication::processEvents();
            window.grab().save(shots + QStringLiteral("/water-systems.png"));
        }
    }
}

TEST_F(SystemsDemo, TheDemoEnterprisesJournalIsListed)
{
    {
        // The year follows the clock while the expected values below are fixed, so the demo data
        // has to give the same readings for whichever year the test runs in.
        const int year = QDate::currentDate().year();
        TFWPrJUW window;
        window.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), year);
        window.ApplyTask(11, QString());
        window.OpenEnterprise(QStringLiteral("0000001"), QStringLiteral("50"));
        EXPECT_EQ(window.Points->FieldByName(QStringLiteral("NOB"))->AsString(), QStringLiteral("Сист 1 ист.№1"));
        EXPECT_EQ(window.JournalSet->FieldByName(QStringLiteral("VIDOB"))->AsString(), QStringLiteral("Расходомер"));
        // The range covers the whole year and is set before ShowJournal, after which the readings
        // are walked.
        window.ReadingStart = EncodeDate(year, 1, 1);
        window.ReadingEnd = EncodeDate(year, 12, 31);
        window.ShowJournal();
        QStringList volumes;
        for (window.Readings->First(); !window.Readings->Eof(); window.Readings->Next())
            volumes << window.Readings->FieldByName(QStringLiteral("REZ"))->AsString();
        // Volumes are compared as text, so the decimal comma and the row order count too: 12,5
        // does not match 12.5.
        EXPECT_EQ(volumes, (QStringList{"12,5", "11,75", "12,75"}));
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            window.showNormal();
            window.resize(1100, 640);
            QApplication::processEvents();
            window.grab().save(shots + QStringLiteral("/water-journals.png"));
        }
    }
}

TEST_F(SystemsDemo, TheDemoEnterprisesJournalOfOrder903IsFormed)
{
    {
        const int year = QDate::currentDate().year();
        TFWPrJUW_N window;
        window.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), year);
        window.SetInit();
        // The first quarter only, against the full year in the previous journal test; three rows
        // are expected in both.
        window.PeriodStart = EncodeDate(year, 1, 1);
        window.PeriodEnd = EncodeDate(year, 3, 31);
        window.OpenEnterprise(QStringLiteral("0000001"), QStringLiteral("50"));
        window.SetKind(1);
        EXPECT_EQ(window.Points->FieldByName(QStringLiteral("NOB"))->AsString(), QStringLiteral("Сист 1 ист.№1"));
        QStringList volumes;
        for (window.Journal->First(); !window.Journal->Eof(); window.Journal->Next())
            volumes << window.Journal->FieldByName(QStringLiteral("VOLSTR"))->DisplayText();
        // DisplayText gives the text as shown to the user, here with the unit: the 12,5 of the
        // other journal appears as 12,5 тыс.м3.
        EXPECT_EQ(volumes, (QStringList{"12,5 тыс.м3", "11,75 тыс.м3", "12,75 тыс.м3"}));
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            // The page switch and the totals come after the checks and only serve the picture, so
            // they cannot affect the expected rows.
            window.InstrumentPages->setCurrentIndex(1);
            window.ShowTotals();
            window.showNormal();
            window.resize(1100, 680);
            QApplication::processEvents();
            window.grab().save(shots + QStringLiteral("/water-journals-903.png"));
        }
    }
}

TEST_F(SystemsDemo, TheDemoEnterprisesStructureIsShown)
{
    {
        TWPrMain window;
        window.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), QDate::currentDate().year());
        window.SchemaSync();
        QTreeWidgetItem* root = window.PR->topLevelItem(0);
        // Fatal on purpose: child() returns null for an index out of range, and the lines below
        // dereference children 0 and 2.
        ASSERT_EQ(root->childCount(), 3);
        EXPECT_EQ(root->child(0)->child(0)->text(0), QStringLiteral("Хозяйственно-бытовые нужды"));
        QTreeWidgetItem* workshop = root->child(2);
        EXPECT_EQ(workshop->text(0), QStringLiteral("Механический цех"));
        // The consumers checked below are those of the workshop, so it is made current before the
        // second tab is chosen and the rows are read.
        window.PR->setCurrentItem(workshop);
        window.TabControl1->setCurrentIndex(1);
        QStringList names;
        for (window.WP_POTR->First(); !window.WP_POTR->Eof(); window.WP_POTR->Next())
            names << window.WP_POTR->FieldByName(QStringLiteral("OBJNAME"))->DisplayText();
        EXPECT_EQ(names, (QStringList{"Ванна обезжиривания ВО-1 Инв №701", "Ванна промывки ВП-2 Инв №702"}));
        // The loop above leaves the set at its end; going back makes the first consumer the
        // current row for the picture.
        window.WP_POTR->First();
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            root->setExpanded(true);
            window.showNormal();
            window.resize(1280, 720);
            QApplication::processEvents();
            window.grab().save(shots + QStringLiteral("/water-structure.png"));
        }
    }
}

// Every shop of the water-use window's consumers section shows its number and the workshop's name.
TEST_F(SystemsDemo, TheDemoEnterprisesShopsAreNumberedAndNamed)
{
    TFWPrM use;
    use.SetWorkContext(QStringLiteral("0000001"), QStringLiteral("50"), QDate::currentDate().year());
    use.RFOpenBase(QStringLiteral("0000001"), QStringLiteral("50"));
    QStringList shown;
    // The texts are read through the grid's first two columns instead of by field name, so the
    // test also covers which fields those columns are bound to. Moving the set changes the row
    // that the columns' fields give.
    for (use.cx->First(); !use.cx->Eof(); use.cx->Next())
        shown << use.KVGrid1->Column(0)->Field()->DisplayText() + QLatin1Char(' ') +
                     use.KVGrid1->Column(1)->Field()->DisplayText();
    // Number and name are joined by a space, as in 7 Механический цех. The repeated 3 Котельная is
    // expected: the set has two rows with that number and name, and they are not merged.
    EXPECT_EQ(shown, (QStringList{"0 Предприятие в целом", "3 Котельная", "3 Котельная", "7 Механический цех"}));
}

}   // namespace

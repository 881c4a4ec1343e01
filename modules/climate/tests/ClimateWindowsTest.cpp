// The climate module's windows on the test database: the monitoring journal, its dialogs and the
// processing it starts, the main window's section tree, and the demo database's rows in the docked
// journal. Its picture for the documentation:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/climate_tests --gtest_filter='*Picture*'

#include "ClimateFixture.h"

#include "modules/climate/core/MonitoringJournal.h"
#include "modules/climate/ui/ClimateModuleData.h"
#include "modules/climate/ui/MainForm.h"
#include "modules/climate/ui/ProcessMonitoringWnd.h"
#include "modules/climate/ui/TempMonitoringWnd.h"
#include "modules/climate/ui/TimeDialogs.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace climate;

namespace {

class ClimateWindowsTest : public ClimateFixture
{
protected:
    void SetUp() override
    {
        UseTestConnection();
        InstallClimateModuleData();
        CreateDM();
    }
    void TearDown() override { UseTestConnection(); }

    static QString value(const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)); }
    // The journal's rows, all fetched.
    static int rows(TTempMonitoringWnd& window)
    {
        window.Data->Last();
        const int count = window.Data->RecordCount();
        window.Data->First();
        return count;
    }
    static void click(QWidget* window, const char* button)
    {
        window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
};

TEST_F(ClimateWindowsTest, TypedTimeIsStoredWithTwoDigitsOrRefused)
{
    TTempMonitoringWnd window(nullptr);
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), QStringLiteral("M2"), {}));
    TField* time = window.Data->FieldByName(QStringLiteral("FTIME"));
    window.Data->Edit();
    time->SetText(QStringLiteral("7:5"));
    window.SaveAll();
    EXPECT_EQ(value("select FTIME from CLIMATE_TMONITOR where ID = 'M2'"), QStringLiteral("07:05:00"));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.Data->Edit();
    time->SetText(QStringLiteral("24:00:00"));
    window.SaveAll();
    EXPECT_EQ(seen.Caption + QLatin1Char('|') + seen.Text, QStringLiteral("Ошибка...|Неверный формат времени"));
    EXPECT_EQ(value("select FTIME from CLIMATE_TMONITOR where ID = 'M2'"), QStringLiteral("00:00:00"));
    DM->ExecSql(QStringLiteral("update CLIMATE_TMONITOR set FTIME = '08:00:00' where ID = 'M2'"));
}

TEST_F(ClimateWindowsTest, WindDirectionSetsItsDegreesAndTheWindPictureShowsThem)
{
    TTempMonitoringWnd window(nullptr);
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), QStringLiteral("M2"), {}));
    const auto choose = [&](const QString& direction) {
        window.WindBox->setCurrentText(direction);
        emit window.WindBox->activated(window.WindBox->currentIndex());
        return value("select WIND_DIRECTION || ' ' || WIND_DEGREE from CLIMATE_TMONITOR where ID = 'M2'");
    };
    EXPECT_EQ(choose(QStringLiteral("Южный")), QStringLiteral("6 180.0000000000000"));
    EXPECT_EQ(choose(QStringLiteral("Штиль")), QStringLiteral("1 180.0000000000000"));
    EXPECT_EQ(choose(QStringLiteral("Северный")), QStringLiteral("2 0.000000000000000"));

    EXPECT_EQ(WindLineStart(0), QPoint(35, 80));
    EXPECT_EQ(WindLineStart(90), QPoint(-10, 35));
    const QImage picture = window.WindImage->pixmap().toImage();
    EXPECT_EQ(picture.pixelColor(35, 60), QColor(0, 0, 128));   // the navy line over the blue one
    EXPECT_EQ(picture.pixelColor(35, 20), QColor(Qt::red));
}

TEST_F(ClimateWindowsTest, PointPickWithoutTheClassifierLibrarySaysSo)
{
    TTempMonitoringWnd window(nullptr);
    ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), QStringLiteral("M2"), {}));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.SelectPoint();
    EXPECT_EQ(seen.Caption + QLatin1Char('|') + seen.Text,
              QStringLiteral("Ошибка...|Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
    EXPECT_EQ(value("select POINT_ID from CLIMATE_TMONITOR where ID = 'M2'"), QStringLiteral("P1"));
}

// «Удалить» needs a row, «Выбор» a row and the point column; the read-only picker offers neither.
TEST_F(ClimateWindowsTest, DeleteAndPointChoiceFollowTheRowTheColumnAndTheRights)
{
    {
        TTempMonitoringWnd window(nullptr);
        ASSERT_GT(rows(window), 0);
        window.KVGrid->SetSelectedIndex(TTempMonitoringWnd::PointColumn);
        EXPECT_TRUE(window.SelectAct->isEnabled());
        EXPECT_TRUE(window.DeleteAct->isEnabled());
        window.KVGrid->SetSelectedIndex(0);
        EXPECT_FALSE(window.SelectAct->isEnabled());
        EXPECT_TRUE(window.DeleteAct->isEnabled());
        window.PeriodStart = window.PeriodEnd = QDate(1990, 1, 1);
        window.UpdateData(QString(), false, 0);
        window.KVGrid->SetSelectedIndex(TTempMonitoringWnd::PointColumn);
        EXPECT_FALSE(window.SelectAct->isEnabled());
        EXPECT_FALSE(window.DeleteAct->isEnabled());
    }
    Climate.PickerReadOnly = true;
    TTempMonitoringWnd picker(nullptr);
    picker.KVGrid->SetSelectedIndex(TTempMonitoringWnd::PointColumn);
    EXPECT_FALSE(picker.SelectAct->isEnabled());
    EXPECT_FALSE(picker.DeleteAct->isEnabled());
    Climate.PickerReadOnly = false;
}

TEST_F(ClimateWindowsTest, DayModeShowsOneDayAndOffersTheChoice)
{
    Climate.DayMode = true;
    Climate.DayText = QStringLiteral("01.06.2024");
    TTempMonitoringWnd window(nullptr);
    EXPECT_EQ(rows(window), 2);   // the raw and the processed row, not the temporary one
    EXPECT_TRUE(window.GetResultAct->isVisible());
    EXPECT_EQ(window.GetResultAct->toolTip(), QStringLiteral("Выбор результата наблюдения"));
    EXPECT_EQ(window.SelectAct->text(), QStringLiteral("Справочник"));
    EXPECT_TRUE(window.TitleLabel->text().contains(QStringLiteral("01.06.2024")));
    window.ChooseResult();
    EXPECT_EQ(window.ChosenId, QStringLiteral("M3"));   // the latest comes first

    Climate.DayMode = false;
    TTempMonitoringWnd year(nullptr);
    EXPECT_FALSE(year.GetResultAct->isVisible());
}

TEST_F(ClimateWindowsTest, WeatherReportPrintsARowPerDayAndTimeOrSaysTheTemplateIsMissing)
{
    DM->ExecSql(QStringLiteral("insert into CLIMATE_TIMESTEP (ID, KODP, VAL01) values ('T1', '0000001', '09:00:00')"));
    DM->ExecSql(QStringLiteral("insert into CLIMATE_TIMESTEP (ID, KODP, VAL01) values ('T2', '0000001', '15:00:00')"));
    Climate.DayMode = true;
    Climate.DayText = QStringLiteral("01.06.2024");
    SetModuleFolder();   // the test program's folder holds the module's templates
    TTempMonitoringWnd window(nullptr);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("meteo.pdf"));
    PrintShownReportInto(pdf);
    window.PrintMeteoData();
    StopPrintingShownReports();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("09:00:00"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("15:00:00"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("24,5")) || printed.contains(QStringLiteral("24.5"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("01.06.2024"))) << qPrintable(printed);

    ProgramPath = folder.path() + QLatin1Char('/');
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.PrintMeteoData();
    EXPECT_EQ(seen.Text, QStringLiteral("Отсутствует шаблон ") + ProgramPath + QStringLiteral("шаблоны/Климат_309.dbr"));
    SetModuleFolder();
    DM->ExecSql(QStringLiteral("delete from CLIMATE_TIMESTEP"));
}

TEST_F(ClimateWindowsTest, MeasurementTimesAreSeededEvenWhenCancelled)
{
    WhenModal([](QWidget* dialog) { click(dialog, "CancelButton"); });
    EXPECT_EQ(SelectPrintTimes(nullptr), 1);
    EXPECT_EQ(value("select count(*) || ' ' || min(VAL01) || ' ' || max(VAL01) from CLIMATE_TIMESTEP where KODP = '0000001'"),
              QStringLiteral("8 02:00:00 23:00:00"));
    WhenModal([](QWidget* dialog) { click(dialog, "OkButton"); });
    EXPECT_EQ(SelectPrintTimes(nullptr), 0);
    EXPECT_EQ(value("select count(*) from CLIMATE_TIMESTEP"), QStringLiteral("8"));
    DM->ExecSql(QStringLiteral("delete from CLIMATE_TIMESTEP"));
}

TEST_F(ClimateWindowsTest, CancellingTheIntervalDropsTheTimeFilter)
{
    TTempMonitoringWnd window(nullptr);
    WhenModal([](QWidget* dialog) {
        static_cast<TTimeIntervalDlgWnd*>(dialog)->FromEdit->setText(QStringLiteral("10:00:00"));
        click(dialog, "OkButton");
    });
    window.ChooseInterval();
    EXPECT_EQ(window.TimeFrom, QStringLiteral("10:00:00"));
    EXPECT_EQ(rows(window), 1);
    WhenModal([](QWidget* dialog) { click(dialog, "CancelButton"); });
    window.ChooseInterval();
    EXPECT_TRUE(window.TimeFrom.isEmpty());
    EXPECT_EQ(rows(window), 2);
}

TEST_F(ClimateWindowsTest, KeptObservationsShowOnlyTheTemporaryResultsUntilTheJournalCloses)
{
    {
        TTempMonitoringWnd window(nullptr);
        ASSERT_TRUE(window.Data->Locate(QStringLiteral("ID"), QStringLiteral("M2"), {}));
        WhenModal([](QWidget* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("KeepBox"))->setChecked(true);
            click(dialog, "OkButton");
        });
        window.ProcessData();
        EXPECT_TRUE(window.TempResults);
        ASSERT_EQ(rows(window), 1);
        EXPECT_EQ(window.Data->FieldByName(QStringLiteral("FTIME"))->AsString(), QStringLiteral("12:00:00"));
        EXPECT_EQ(window.Data->FieldByName(QStringLiteral("KIND"))->AsInteger(), 2);
        window.CloseForm();
    }
    EXPECT_EQ(value("select count(*) from CLIMATE_TMONITOR where KIND = 2"), QStringLiteral("0"));
    EXPECT_EQ(value("select count(*) from CLIMATE_TMONITOR where ID = 'M2'"), QStringLiteral("1"));
}

TEST_F(ClimateWindowsTest, UnattendedProcessingRecordsTheDateAndWalksEveryPoint)
{
    const QDate today = QDate::currentDate();
    // observations of the year's first day, which an unattended run of any day of the year reaches
    const QString newYear = QDate(today.year(), 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
    for (const char* point : {"P1", "P2"})
        DM->ExecSql(QStringLiteral("insert into CLIMATE_TMONITOR (ID, KODP, REG, PDATE, FTIME, POINT_ID, TEMPERATURE) "
                                   "values (?, '0000001', '50', ?, '03:00:00', ?, 5)"),
                    {QStringLiteral("B") + QLatin1String(point), newYear, QLatin1String(point)});
    EXPECT_EQ(RunBatchProcessing(QStringLiteral(";0;;06:00;0")), 1);
    EXPECT_EQ(value("select VAL from CONST where ID = 880088"), today.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(POINT_ID || ' ' || FTIME) from (select POINT_ID, FTIME from "
                                             "CLIMATE_TMONITOR where PDATE = ? and KIND = 1 order by POINT_ID)"),
                              {QDate(today.year(), 1, 1)}),
              QStringLiteral("P1 06:00:00,P2 06:00:00"));

    DM->ExecSql(QStringLiteral("update CONST set VAL = '01.01.2000' where ID = 880088"));
    EXPECT_EQ(RunBatchProcessing(today.addDays(1).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(";0;;06:00;0")), 1);
    EXPECT_EQ(value("select VAL from CONST where ID = 880088"), QStringLiteral("01.01.2000"));
    DM->ExecSql(QStringLiteral("delete from CONST where ID = 880088"));
    DM->ExecSql(QStringLiteral("delete from CLIMATE_TMONITOR where PDATE = ?"), {QDate(today.year(), 1, 1)});
}

TEST_F(ClimateWindowsTest, GroupNodeOpensNothingAndTheFirstClickOnlyArms)
{
    TMainForm window(nullptr);
    window.resize(1100, 700);
    window.show();
    window.SetTaskTree(0);
    QTreeWidgetItem* group = window.TreeView->topLevelItem(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(0), QStringLiteral("Метеорологический мониторинг"));
    ASSERT_EQ(group->childCount(), 2);
    QTreeWidgetItem* journal = group->child(0);
    window.TreeView->setCurrentItem(journal);
    EXPECT_TRUE(window.Docked.isNull());   // not armed yet
    emit window.TreeView->itemClicked(journal, 0);
    window.TreeView->setCurrentItem(group);
    EXPECT_TRUE(window.Docked.isNull());
    EXPECT_TRUE(window.EmptyHint->isVisible());   // the empty pane says what to choose
    window.TreeView->setCurrentItem(journal);
    ASSERT_FALSE(window.Docked.isNull());
    EXPECT_EQ(window.Docked->objectName(), QStringLiteral("TempMonitoringWnd"));
    EXPECT_FALSE(window.EmptyHint->isVisible());
    window.TreeView->setCurrentItem(group->child(1));   // a section without a window yet
    EXPECT_TRUE(window.Docked.isNull());
    window.close();
}

TEST_F(ClimateWindowsTest, MainWindowPictureOnTheDemoDatabaseShowsItsObservations)
{
    QTemporaryDir folder;
    ASSERT_TRUE(UseDemoDatabase(folder));
    {
        TMainForm window(nullptr);
        window.resize(1200, 760);
        window.show();
        window.SetCaption();
        window.Armed = true;
        window.SetTaskTree(110);
        ASSERT_FALSE(window.Docked.isNull());
        auto* journal = static_cast<TTempMonitoringWnd*>(window.Docked.data());
        EXPECT_EQ(rows(*journal), 9);
        QStringList shown;
        for (journal->Data->First(); !journal->Data->Eof(); journal->Data->Next())
            shown << journal->Data->FieldByName(QStringLiteral("POINT_NAME"))->AsString();
        EXPECT_EQ(shown.count(QStringLiteral("Метеопост у проходной")), 9);
        const QString name = DM->GetSqlValue(QStringLiteral("select NAIP from SPISOK where KODP = '0000001'"));
        EXPECT_TRUE(!name.isEmpty() && window.EnterpriseLabel->text().contains(name)) << qPrintable(name);
        const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        if (!pictures.isEmpty()) {
            journal->Data->First();
            EXPECT_TRUE(window.grab().save(pictures + QStringLiteral("/climate-main-window.png")));
        }
        window.close();
    }
    FreeDM();
}

}   // namespace

// The journal window on the test database: a calling module's condition, the variant's filter,
// sorting, clearing a period and the print.

#include "TattlerFixture.h"

#include "modules/journal/ui/JournalWnd.h"
#include "modules/journal/ui/TattlerModuleData.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/SetUpActionsWnd.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/text/Exception.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace tattler {

namespace {

// Tests here compare the list of IDs a window shows. The fixture's June 2024 rows are 901, 902 and
// 903, so a change to that data shifts the expected lists.
class JournalWndTest : public TattlerFixture
{
protected:
    static void SetUpTestSuite()
    {
        // The module data goes in before the shared set-up runs. This function hides the base's
        // static one of the same name, so without the explicit call below the base set-up would be
        // skipped.
        InstallTattlerModuleData();
        TattlerFixture::SetUpTestSuite();
    }

    // The window on June 2024.
    std::unique_ptr<TMainWnd> open(const QString& condition = QString())
    {
        auto window = std::make_unique<TMainWnd>();
        window->PeriodStart = QDate(2024, 6, 1);
        window->PeriodEnd = QDate(2024, 6, 30);
        window->ExtraCondition = condition;
        // The filter is reset before the read below. With Tattler.AppType at 2 that read returns
        // 902 and 903 alone, so a test of a variant has to set it before calling open.
        window->ClearFilter();
        window->UpdateData(false, QStringLiteral("PDATE"));
        return window;
    }
    // IDs come in the dataset's own order, so the lists check sorting as well as filtering.
    // Nothing is read again from the database, but the window's cursor is left at the end.
    static QStringList ids(TMainWnd& window)
    {
        QStringList shown;
        TkvIBDataSet& rows = *window.RIZOZUR_UVURE;
        for (rows.First(); !rows.Eof(); rows.Next())
            shown.append(rows.FieldByName(QStringLiteral("ID"))->AsString());
        return shown;
    }
};

}   // namespace

TEST_F(JournalWndTest, CallerConditionShowsItsRowsUntilTheFilterIsDropped)
{
    auto window = open(QStringLiteral("and TASK=5002 and KODP starting '0000001'"));
    EXPECT_EQ(ids(*window), QStringList{"901"});
    EXPECT_EQ(window->StaticText->text(),
              QStringLiteral("Журнал регистрации системных событий и действий пользователей за июнь 2024 года"));
    EXPECT_EQ(window->CountPanel->text(), QStringLiteral("1"));
    // Dropping the filter also drops the caller's condition and reads again: 901 alone becomes all
    // three rows.
    window->ClearFilterAct->trigger();
    EXPECT_EQ(ids(*window), (QStringList{"901", "902", "903"}));
    EXPECT_EQ(window->CountPanel->text(), QStringLiteral("3"));   // every row of the period, however few are read

    // A condition carrying a second statement is refused whole: no rows are shown and the heading
    // says so, instead of part of it being applied.
    auto refused = open(QStringLiteral("and TASK=5002 or 1=1; delete from KLREG"));
    EXPECT_EQ(ids(*refused), QStringList());
    EXPECT_TRUE(refused->StaticText->text().contains(QStringLiteral("не принято"))) << qPrintable(refused->StaticText->text());
}

TEST_F(JournalWndTest, TheVariantFilterStandsAndComesBack)
{
    Tattler.AppType = 2;
    auto window = open();
    EXPECT_EQ(ids(*window), (QStringList{"902", "903"}));
    EXPECT_EQ(window->RIZOZUR_UVURE->FieldByName(QStringLiteral("APPNAME"))->AsString(), QStringLiteral("ТАРВИК"));
    // An empty filter put in directly bypasses the reset, and all three rows appear. The variant's
    // limit therefore lives in Filter, and the reset below has to restore it.
    window->Filter = TJournalFilter{};
    window->UpdateData(false, QStringLiteral("PDATE"));
    EXPECT_EQ(ids(*window).size(), 3);
    window->ClearFilterAct->trigger();
    EXPECT_EQ(window->Filter.AppType, 2);
    EXPECT_EQ(ids(*window), (QStringList{"902", "903"}));
}

TEST_F(JournalWndTest, TheFilterDialogOffersThePeriodsValuesAndCancelResetsWithoutReading)
{
    auto window = open();
    // The handler is registered before the trigger, because the trigger does not return until the
    // modal dialog is closed.
    WhenModal([](QWidget* dialog) {
        auto* tasks = dialog->findChild<QComboBox*>(QStringLiteral("TaskBox"));
        EXPECT_EQ(tasks->itemText(0), QStringLiteral("Все приложения"));
        EXPECT_EQ(tasks->findText(QStringLiteral("2001 ")), 1);   // a task without a name
        tasks->setCurrentIndex(1);
        dialog->findChild<QAction*>(QStringLiteral("OkAct"))->trigger();
    });
    window->FilterAct->trigger();
    EXPECT_EQ(window->Filter.Task, QStringLiteral("2001"));
    EXPECT_EQ(ids(*window), QStringList{"903"});
    WhenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("TaskBox"))->currentText(), QStringLiteral("2001 "));
        // Cancel empties the task but leaves the rows alone, so the filter and the grid disagree
        // until the next read.
        dialog->findChild<QAction*>(QStringLiteral("CancelAct"))->trigger();
    });
    window->FilterAct->trigger();
    EXPECT_EQ(window->Filter.Task, QString());
    EXPECT_EQ(ids(*window), QStringList{"903"});   // not read again
}

TEST_F(JournalWndTest, TwoClicksOnTimeSortDescending)
{
    auto window = open();
    // The title index counts from zero, SortColumn from one with a minus for descending: column 2
    // clicked twice gives -3. A third click turns the order back to ascending.
    window->KVGridTitleClick(2);
    EXPECT_EQ(ids(*window), (QStringList{"901", "903", "902"}));
    window->KVGridTitleClick(2);
    EXPECT_EQ(window->KVGrid->SortColumn, -3);
    EXPECT_EQ(ids(*window), (QStringList{"902", "903", "901"}));
    window->KVGridTitleClick(2);
    EXPECT_EQ(ids(*window), (QStringList{"901", "903", "902"}));
}

TEST_F(JournalWndTest, ClearingAFilteredPeriodDeletesAllItsRowsThenWritesItsOwn)
{
    // Both rows lie in March 2023 but differ in APPTYPE. The filter shows 81 only, so an empty
    // month after clearing proves that the hidden row 80 went too.
    Exec({"insert into RIZOZUR_UVURE (ID, PDATE, TASK, APPTYPE) values (80, '2023-03-02', '1', 1)",
          "insert into RIZOZUR_UVURE (ID, PDATE, TASK, APPTYPE) values (81, '2023-03-30', '1', 2)"});
    auto window = open();
    window->PeriodStart = QDate(2023, 3, 1);
    window->PeriodEnd = QDate(2023, 3, 31);
    window->Filter.AppType = 2;
    window->UpdateData(false, QStringLiteral("PDATE"));
    EXPECT_EQ(ids(*window), QStringList{"81"});
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window->ClearJornalAct->trigger();
        ASSERT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|Очистить журнал регистрации за март 2023 года?")});
    }
    EXPECT_EQ(Count("select count(*) from RIZOZUR_UVURE where PDATE between '2023-03-01' and '2023-03-31'"), 0);
    // The window's own entry is dated today, outside the cleared month, so it does not disturb the
    // zero count above.
    EXPECT_EQ(Count("select count(*) from RIZOZUR_UVURE where PDATE = current_date and NOTE = 'Очищен журнал "
                    "регистрации заМарт 2023 года'"),
              1);
}

TEST_F(JournalWndTest, ThePrintCarriesTheUnsetFiltersAsMinusOne)
{
    QTemporaryDir folder;
    // The temporary folder stands in for the program's folder: links to the report library and the
    // templates are enough, and ProgramPath has to end with a slash.
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/journal/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    auto window = open();
    // The task is set without a read, so the window still holds all three rows. The print has to
    // follow the filter, not what is on screen.
    window->Filter.Task = QStringLiteral("5002");
    const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
    PrintShownReportInto(pdf);
    window->PrintActExecute();
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    for (const char* shown : {"Журнал регистрации", "Июнь 2024 года", "ivanov", "petrov", "-1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " in " << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Выгрузка"))) << qPrintable(text);   // task 2001 is filtered out
    EXPECT_EQ(Tattler.ReportPid, QStringLiteral("-1"));
    EXPECT_EQ(Tattler.ReportPidm, QStringLiteral("-1"));
    EXPECT_EQ(Tattler.MainKodp, QStringLiteral("5002"));
}

TEST_F(JournalWndTest, ActionTypesGetTheirPicturesInTheirList)
{
    auto window = open();
    EXPECT_TRUE(window->ActionImages.isEmpty());
    WhenModal([](QWidget* list) {
        auto* actions = static_cast<TSetUpActionsWnd*>(list);
        EXPECT_FALSE(actions->SelectAct->isVisible());
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Действия производимые над базой данных"));
        actions->AddAct->trigger();
        actions->Data->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Изменение"));
        actions->Data->Post();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("tattler-action.bmp"));
        ASSERT_TRUE(picture.save(file, "BMP"));
        // The file is deleted straight after this call, so the picture has to be taken in here and
        // not when the window later collects its images.
        actions->SetPicture(file);
        QFile::remove(file);
        actions->CloseAct->trigger();
    });
    window->SetUpActionsAct->trigger();
    ASSERT_EQ(window->ActionImages.size(), 1);
    EXPECT_EQ(window->ActionImages.front().first, QStringLiteral("0"));
    EXPECT_EQ(NextJournalActionCode(*DM), 1);
}

// A code typed that another action has is refused in Russian; the row stays for the code to be
// corrected.
TEST_F(JournalWndTest, ARepeatedActionCodeIsRefusedAndTheRowKept)
{
    auto window = open();
    TMessageBoxSeen refused;
    int first = -1;
    WhenModal([&](QWidget* list) {
        auto* actions = static_cast<TSetUpActionsWnd*>(list);
        actions->AddAct->trigger();
        actions->Data->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Изменение"));
        actions->Data->Post();
        first = actions->Data->FieldByName(QStringLiteral("ID"))->AsInteger();
        actions->AddAct->trigger();
        actions->Data->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Удаление"));
        // The code given by AddAct is overwritten with the first row's, which makes the next Post
        // collide. The message box handler must be in place before that Post.
        actions->Data->FieldByName(QStringLiteral("ID"))->SetAsInteger(first);
        WhenMessageBox(refused);
        EXPECT_THROW(actions->Data->Post(), EAbort);
        // Still in insert state, the row can take a new code and be posted again without retyping
        // the name.
        EXPECT_EQ(actions->Data->State(), dsInsert);
        actions->Data->FieldByName(QStringLiteral("ID"))->SetAsInteger(first + 1);
        actions->Data->Post();
        actions->CloseAct->trigger();
    });
    window->SetUpActionsAct->trigger();
    EXPECT_EQ(refused.Text, QStringLiteral("Такой код уже есть в списке"));
    // Codes first and first + 1 are now taken; with first at 0 the next one is 2.
    EXPECT_EQ(NextJournalActionCode(*DM), first + 2);
}

}   // namespace tattler

// The document card: cases by section standalone and docked, refused new cases, the stored sort,
// the period menu, filters, the picker, and the journal of its cases.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/ui/CaseJournalPrint.h"
#include "modules/docflow/ui/DocsWnd.h"
#include "modules/docflow/ui/SiblingLibraries.h"

#include "shared/data/RaisingModuleData.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/ColorSetupWnd.h"
#include "shared/grids/KVGrid.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/text/DateTime.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace paperflow {
namespace {

// The tests open the card over the fixture's databases, drive it through its actions, grids and
// dialogs, and check what reached DOCS_MAIN, DOCS_STORAGE and the journal. ActiveGrid tells the
// card whether a command means the cases or their materials, so tests set it before inserting,
// filtering or picking. A handler for a modal window is set before the call that opens it, because
// that call returns after the window has closed.
class DocsWndTest : public DocflowFixture
{
protected:
    static QStringList CaseIds(TDocsWnd& card)
    {
        QStringList ids;
        // Walking to the end moves the card's current case, so a test that depends on the position
        // must not call this first. The IDs are sorted as text to keep the comparison free of the
        // list's own order.
        for (card.Cases->First(); !card.Cases->Eof(); card.Cases->Next())
            ids << card.Cases->FieldByName(QStringLiteral("ID"))->AsString();
        ids.sort();
        return ids;
    }
};

TEST_F(DocsWndTest, AStandaloneSectionShowsItsCasesAndThoseOfNoSectionDockedOnlyItsOwn)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 1);
    AddCase(QStringLiteral("103"), QStringLiteral("0000001"), 2);
    AddCase(QStringLiteral("104"), QStringLiteral("0000011"), 2);   // the subdivision's
    AddCase(QStringLiteral("105"), QStringLiteral("0000002"), 2);   // another enterprise's
    {
        TDocsWnd card(2, QString());
        // Case 101 has section 0 and 103 the card's section 2. Case 102 falls out by its section,
        // 104 and 105 by their enterprise, although both have section 2.
        EXPECT_EQ(CaseIds(card), (QStringList{QStringLiteral("101"), QStringLiteral("103")}));
        EXPECT_EQ(card.windowTitle(), QStringLiteral("Разрешение на выброс. Документооборот"));
    }
    {
        TDocsWnd card(0, QString());
        // Section 0 does not narrow the list: cases 101, 102 and 103 of the enterprise are shown
        // whatever their section.
        EXPECT_EQ(CaseIds(card).size(), 3);
    }
    TkvIBDataSet master(&DM->MainDB, &DM->MainTR);
    // The master row supplies both the enterprise and the section under the field names the card
    // uses, here with a constant 2 as the section.
    master.SelectSQL().SetText(QStringLiteral("select KOD KODP, 2 DOCK_KIND from B0002 where KOD = '0000001'"));
    master.Open();
    // The master is open before the card is built on it and, being declared earlier, is destroyed
    // after it.
    TDocsWnd docked(2, QString(), &master);
    // A docked card drops 101, which has no section, but takes in 104 of the subdivision 0000011,
    // which the standalone card left out.
    EXPECT_EQ(CaseIds(docked), (QStringList{QStringLiteral("103"), QStringLiteral("104")}));
}

TEST_F(DocsWndTest, WithoutAnEnterpriseNoCaseIsAdded)
{
    // An empty code and "0" both mean that no enterprise is chosen, and both must refuse the
    // insert.
    for (const QString& kodp : {QString(), QStringLiteral("0")}) {
        CurKODP = kodp;
        TDocsWnd card(1, QString());
        card.ActiveGrid = card.KVGrid;
        card.InsertAct->trigger();
        // The dataset must not even enter insert state; a refusal at post time would leave a
        // half-made case in the grid.
        EXPECT_NE(card.Cases->State(), dsInsert);
        EXPECT_EQ(Rows(*card.Cases), 0);
    }
    CurKODP = QStringLiteral("0000001");
    TDocsWnd card(1, QString());
    card.ActiveGrid = card.KVGrid;
    card.InsertRow();
    card.Cases->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Новое дело"));
    card.Cases->Post();
    // The test fills in just NAME. The enterprise comes from CurKODP, the section 1 from the
    // card's first argument, and the first case gets number 1.
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select KODP || '|' || REG || '|' || DOCK_KIND || '|' || NMB from DOCS_MAIN")),
              QStringLiteral("0000001|50|1|1"));
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE = "
                                                  "'Документооборот. Изменено или добавлено дело: 1 \"Новое дело\"'")),
              QStringLiteral("1"));
    // a material of the case goes to the store, of the kind selected
    card.ModeComboBox->setCurrentIndex(0);
    card.ActiveGrid = card.DBGrid;
    card.InsertRow();
    card.Materials->FieldByName(QStringLiteral("NPP"))->SetAsInteger(1);
    card.Materials->Post();
    // The material takes its case's ID as IDM and the enterprise as KODP without the test setting
    // either.
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select IDM || '|' || KODP || '|' || DOCS_TYPE from DOCS_STORAGE")),
              card.Cases->FieldByName(QStringLiteral("ID"))->AsString() + QStringLiteral("|0000001|0"));
}

TEST_F(DocsWndTest, ASortClickIsStoredAndANewCardStartsWithIt)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0, QStringLiteral("2"));
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 0, QStringLiteral("1"));
    {
        TDocsWnd card(0, QString());
        // With no sort stored yet the card falls back to ZNUM.
        EXPECT_EQ(card.SortColumn, QStringLiteral("ZNUM"));
        card.SortCases(3);
        EXPECT_EQ(Database->FirstValue(QStringLiteral("select TEXT || '|' || VAL from CONST where ID = 1246")),
                  QStringLiteral("INNMB|сортировка в документообороте"));
        // The grid counts sort columns from 1 and uses the sign for the direction: column 3 is
        // held as 4, and a second click on it turns that into -4. Counting from 0 would leave the
        // first column without a sign.
        EXPECT_EQ(card.KVGrid->SortColumn, 4);
        card.SortCases(3);
        EXPECT_EQ(card.KVGrid->SortColumn, -4);
    }
    TDocsWnd card(0, QString());
    EXPECT_EQ(card.SortColumn, QStringLiteral("INNMB"));
    // a stored name that is no column of the list is not used
    DM->ExecSql(QStringLiteral("update CONST set TEXT = 'ID; drop table B0002' where ID = 1246"));
    // A temporary card is enough, because the stored name is read and checked while the card is
    // being built.
    EXPECT_EQ(TDocsWnd(0, QString()).SortColumn, QStringLiteral("ZNUM"));
}

TEST_F(DocsWndTest, ACancelledPeriodLeavesNoItemChecked)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    TDocsWnd card(0, QString());
    // Item 3 sets its period without a dialog and gives the test a checked item that the cancelled
    // choice must clear.
    card.ChoosePeriod(3);
    EXPECT_TRUE(card.PeriodItems[3]->isChecked());
    // Item 1 asks for the period in a dialog, which this handler cancels.
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    card.ChoosePeriod(1);
    for (QAction* item : card.PeriodItems)
        EXPECT_FALSE(item->isChecked());
    // With no period chosen the index is -1, in step with the unchecked menu items.
    EXPECT_EQ(card.PeriodItem, -1);
    card.UpdateData(false, card.SortColumn);
    // Reading the list again without a period still shows the case, so the cancel left no half-set
    // condition behind.
    EXPECT_EQ(Rows(*card.Cases), 1);
}

TEST_F(DocsWndTest, ClearingTheCaseFiltersKeepsTheMaterialConditions)
{
    TDocsWnd card(0, QString());
    card.CaseFilters.Set(TCardFilter::Person, QStringLiteral("1"));
    card.MaterialFilters.Set(TCardFilter::Status, QStringLiteral("2"));
    // FilterOff clears the conditions of the active grid's list, so with the cases active the
    // material filter has to survive.
    card.ActiveGrid = card.KVGrid;
    card.FilterOff();
    EXPECT_TRUE(card.CaseFilters.IsEmpty());
    EXPECT_FALSE(card.MaterialFilters.IsEmpty());
}

TEST_F(DocsWndTest, ANewActionWritesOneHistoryRowANewPersonNone)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/catlib.so")), folder.filePath(QStringLiteral("catlib.so")));
    // The path has to be set before BindSiblingLibraries, which loads the library from the program
    // folder.
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    // The picker comes from this library, so without it the rest of the test could not run.
    ASSERT_NE(Libraries.Catlib, nullptr);
    {
        // The block closes the card before the library it uses is released.
        TDocsWnd card(0, QString());
        card.ActiveGrid = card.KVGrid;
        // Column 5 holds the action and column 6 the person; both go through the same picker but
        // differ in whether they leave history.
        for (int column : {5, 6}) {
            card.KVGrid->SetSelectedIndex(column);
            QString seen;
            // Takes the first row of whichever classifier is shown and records the dialog's name,
            // so the check below also proves that the picker really opened.
            WhenModal([&seen](QWidget* picker) {
                seen = picker->objectName();
                auto* rows = picker->findChild<QTableView*>(QStringLiteral("Grid"));
                rows->setCurrentIndex(rows->model()->index(0, 0));
                picker->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
            });
            EXPECT_TRUE(card.ClassifierEnabled()) << column;
            card.RunClassifier();
            EXPECT_EQ(seen, QStringLiteral("ClassifierDialog"));
        }
    }
    FreeSiblingLibraries();
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select JOB_CODE || '|' || PERSON_CODE from DOCS_MAIN")), QStringLiteral("7|12"));
    // Both fields changed but just the action is recorded. The min calls allow the values to be
    // read beside the count and are exact because there is one row; an action that was empty is
    // written as "не назначено".
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select count(*) || '|' || min(LAST_VALUE) || '|' || min(CURRENT_VALUE) "
                                                  "from DOCS_HISTORY where IDM = 101")),
              QStringLiteral("1|не назначено|Проверка"));
}

TEST_F(DocsWndTest, TheLegendOfTheActionColumnSetsTheActionsColours)
{
    TDocsWnd card(0, QString());
    card.ActiveGrid = card.KVGrid;
    // The legend depends on the selected column, and column 5 makes it the colours of the actions.
    card.KVGrid->SetSelectedIndex(5);
    WhenModal([](QWidget* window) {
        // The cast relies on the legend opening this very window; its current row is the action
        // whose colour gets changed.
        auto* colours = static_cast<TColorSetupWnd*>(window);
        EXPECT_EQ(colours->WorkTable->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Проверка"));
        colours->SetBackgroundColor(QColor(255, 0, 0));
        colours->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    card.OpenLegend();
    // Pure red is stored as 255 between bars, so red sits in the low byte, unlike in Qt's own RGB
    // value.
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select COLOR_VAL from DOCS_KLWORK where CODE = 7")), QStringLiteral("|255|"));
}

TEST_F(DocsWndTest, ASection404CaseUpdatesOnlyTheGivenFieldsOfItsWasteLimit)
{
    AddCase(QStringLiteral("404001"), QStringLiteral("0000001"), 404);
    // With both fields null on the case, a post that copied them blindly would wipe the number
    // already held by the waste limit.
    DM->ExecSql(QStringLiteral("update DOCS_MAIN set ZNUM = null, BDATE = null where ID = 404001"));
    // The waste limit has the same ID as its case, which is how the post finds it.
    DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, ZNUM, INNMB) values (404001, 'старый', 'вх-1')"));
    TDocsWnd card(0, QString());
    ASSERT_EQ(Rows(*card.Cases), 1);
    card.Cases->Edit();
    card.Cases->FieldByName(QStringLiteral("NOTE"))->SetAsString(QStringLiteral("без полей"));
    card.Cases->Post();
    // Posting a note alone leaves both values as they were, since the empty ZNUM of the case is
    // not carried over.
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select ZNUM || '|' || INNMB from WASTE_PMAIN")), QStringLiteral("старый|вх-1"));
    card.Cases->Edit();
    card.Cases->FieldByName(QStringLiteral("ZNUM"))->SetAsString(QStringLiteral("З-7"));
    card.Cases->Post();
    // Now that ZNUM is given it replaces the old one, while INNMB keeps its own value.
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select ZNUM || '|' || INNMB from WASTE_PMAIN")), QStringLiteral("З-7|вх-1"));
}

TEST_F(DocsWndTest, ThePickerAnswersTheChosenCaseAndNothingAfterExit)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 0);
    QPointer<QWidget> wait;
    WhenModal([](QWidget* window) { static_cast<TDocsWnd*>(window)->ExitAct->trigger(); });
    // Case 102 was passed as the one to start on, yet leaving by Exit answers an empty string and
    // not that starting case.
    EXPECT_EQ(PickDocumentCase(wait, 4, QStringLiteral("102")), QString());
    WhenModal([](QWidget* window) {
        auto* card = static_cast<TDocsWnd*>(window);
        EXPECT_TRUE(card->SelectAct->isEnabled());
        card->SelectAct->trigger();
    });
    // The handler moves to no other row, so the answer also shows that the picker opened on the
    // case it was given.
    EXPECT_EQ(PickDocumentCase(wait, 4, QStringLiteral("102")), QStringLiteral("102"));
    // the picker's section goes onto the chosen case
    EXPECT_EQ(Database->FirstValue(QStringLiteral("select DOCK_KIND from DOCS_MAIN where ID = 102")), QStringLiteral("4"));
}

TEST_F(DocsWndTest, TheJournalNumbersEveryLineAndACaseWithoutMaterialsHasItsLineOnly)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0, QStringLiteral("1"));
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 0, QStringLiteral("2"));
    AddMaterial(QStringLiteral("901"), QStringLiteral("101"), 0, 1);
    AddMaterial(QStringLiteral("902"), QStringLiteral("101"), 1, 1);
    AddMaterial(QStringLiteral("903"), QStringLiteral("101"), 1, 2);
    // The card starts on the second case, so collecting the journal has to travel away from it and
    // come back.
    TDocsWnd card(0, QStringLiteral("102"));
    const QList<TJournalLine> lines = CollectCaseJournal(card);
    QStringList shape;
    for (int i = 0; i < lines.size(); ++i) {
        // The number runs over the lines of cases, kinds and documents together and does not
        // restart under a new case.
        EXPECT_EQ(lines[i].value(QStringLiteral("NMB")).toInt(), i + 1);
        // A case line has no DOCDESCRIPTOR, so the default passed here puts its ZNUM into the
        // shape instead.
        shape << lines[i].value(QStringLiteral("LVL")).toString() + QLatin1Char(':') +
                     lines[i].value(QStringLiteral("DOCDESCRIPTOR"), lines[i].value(QStringLiteral("ZNUM"))).toString();
    }
    // Level 0 is a case, 1 a kind of document and 2 a document. Case 101 gets no heading for the
    // kind it has no documents of, and 102 is a bare "0:2".
    EXPECT_EQ(shape, (QStringList{"0:1", "1:Входящие", "2:Документ 901", "1:Исходящие", "2:Документ 902", "2:Документ 903",
                                  "0:2"}));
    // back on the case it was on, showing its other documents
    EXPECT_EQ(card.Cases->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("102"));
    EXPECT_EQ(card.ModeComboBox->currentIndex(), 2);
}

TEST_F(DocsWndTest, TheJournalIsPrintedWithTheCaseEnterpriseAndLeavesTheModuleNameAsItWas)
{
    // The case belongs to the subdivision, whose name "Цех 1" must show up in the print.
    AddCase(QStringLiteral("101"), QStringLiteral("0000011"), 0, QStringLiteral("З-15"));
    AddMaterial(QStringLiteral("901"), QStringLiteral("101"), 2, 1);
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/docflow/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ProgramPath = folder.path() + QLatin1Char('/');
    // Printing needs the name of the case's enterprise, so the module's name is kept here to prove
    // afterwards that the print did not leave it changed.
    const QString name = PredprName;
    CurKODP = QStringLiteral("0000011");   // the subdivision's card
    TDocsWnd card(0, QString());
    const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
    // Sends the report into a file until StopPrintingShownReports; the text can be read once the
    // print has returned.
    PrintShownReportInto(pdf);
    card.PrintJornal();
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    for (const char* shown : {"Журнал документов", "Цех 1", "З-15", "Прочие", "Документ 901"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " in " << qPrintable(text);
    EXPECT_EQ(PredprName, name);
    // without the template the card says which one it misses
    ProgramPath = QDir::tempPath() + QStringLiteral("/no-such-folder/");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    card.PrintJornal();
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка..."));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Отсутствует шаблон "))) << qPrintable(seen.Text);
}

TEST_F(DocsWndTest, ACalendarButtonPutsTheChosenDayIntoItsDateFieldAndEscChangesNothing)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    AddMaterial(QStringLiteral("901"), QStringLiteral("101"), 1, 1);
    // Gives one of the five fields a date of its own, so the test covers a calendar that opens on
    // a stored day as well as ones that open on today.
    DM->ExecSql(QStringLiteral("update DOCS_MAIN set EDATE='2024-07-01'"));
    TDocsWnd card(0, QString());
    card.show();
    card.activateWindow();
    // The keys below go to the application's focus widget, and without an active window there
    // would be none.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
    // Reads the first row of the table, which is enough because the test keeps one case and one
    // material.
    const auto stored = [](TRaisingModuleData& data, const char* table, const char* field) {
        return data.GetRows(QStringLiteral("select %1 from %2").arg(QString::fromLatin1(field), QString::fromLatin1(table)))
            .front().value(0).toDate();
    };
    // Opens the cell's editor with F2 and clicks its visible button, if it has one. The calendar
    // is looked up as a child of the grid and is returned even when hidden, so callers check its
    // visibility themselves.
    const auto openCalendar = [](TKVGrid* grid, int column) {
        grid->setFocus();
        grid->SetSelectedIndex(column);
        QTest::keyClick(grid, Qt::Key_F2);
        for (QToolButton* button : grid->InplaceEditor()->findChildren<QToolButton*>())
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        return grid->findChild<QCalendarWidget*>(QStringLiteral("MonthCalendar"));
    };
    struct Button
    {
        TKVGrid* Grid;
        // LeftColumn is the column whose right edge the calendar lines up with. It equals Column
        // except for EDATE, edited in column 8 with its calendar placed after column 6.
        int Column, LeftColumn;
        TRaisingModuleData* Data;
        const char *Table, *Field;
        QDate Opened;   // the field's date, today when empty
    };
    const QDate today = QDate::currentDate();
    const QList<Button> buttons{{card.KVGrid, 2, 2, DM, "DOCS_MAIN", "ZDATE", today},
                                {card.KVGrid, 4, 4, DM, "DOCS_MAIN", "BDATE", today},
                                {card.KVGrid, 8, 6, DM, "DOCS_MAIN", "EDATE", QDate(2024, 7, 1)},
                                {card.DBGrid, 2, 2, DataModuleDocs, "DOCS_STORAGE", "OUTDATE", today},
                                {card.DBGrid, 5, 5, DataModuleDocs, "DOCS_STORAGE", "INDATE", today}};
    QDate day(2025, 3, 1);
    // The day advances before each choice, so the five fields get 2 to 6 March 2025 and a date
    // written into the wrong field would be noticed.
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.Field);
        QCalendarWidget* calendar = openCalendar(button.Grid, button.Column);
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->selectedDate(), button.Opened);
        // Adds up the widths from column 0 through LeftColumn, which gives that column's right
        // edge within the grid.
        int left = 0;
        for (int i = 0; i <= button.LeftColumn; ++i)
            left += button.Grid->ColumnWidth(i);
        EXPECT_EQ(calendar->x(), left);
        day = day.addDays(1);
        calendar->setSelectedDate(day);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // as a double click on the day
        EXPECT_FALSE(calendar->isVisible());
        // The value is read from the database straight away, so choosing a day must post the
        // record without a further step.
        EXPECT_EQ(stored(*button.Data, button.Table, button.Field), day);
    }
    // Esc leaves the field as it was
    QCalendarWidget* calendar = openCalendar(card.KVGrid, 2);
    // ZDATE was the first of the five fields and got 2 March; day has since reached 6 March, hence
    // four days back.
    EXPECT_EQ(calendar->selectedDate(), day.addDays(-4));
    calendar->setSelectedDate(QDate(2020, 1, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(stored(*DM, "DOCS_MAIN", "ZDATE"), day.addDays(-4));
    // a column without a button opens nothing
    EXPECT_EQ(openCalendar(card.KVGrid, 1)->isVisible(), false);
}

TEST_F(DocsWndTest, TheHiddenReviewPageHoldsTheMeasuresOfTheCurrentCaseByNumber)
{
    AddCase(QStringLiteral("101"), QStringLiteral("0000001"), 0);
    AddCase(QStringLiteral("102"), QStringLiteral("0000001"), 0);
    // "Проверка" is added first but has number 2, so the expected order tells sorting by NMB from
    // the order of insertion.
    for (const auto& [id, idm, nmb, name] : {std::tuple{"1", "101", 2, "Проверка"}, std::tuple{"2", "101", 1, "Осмотр"},
                                            std::tuple{"3", "102", 1, "Заключение"}})
        DM->ExecSql(QStringLiteral("insert into DOCS_OPERATIONS (ID, IDM, NMB, NAME) values (?, ?, ?, ?)"),
                    {QString::fromLatin1(id), QString::fromLatin1(idm), nmb, QString::fromUtf8(name)});
    const auto names = [](TDataSet& data) {
        QStringList list;
        for (data.First(); !data.Eof(); data.Next())
            list << data.FieldByName(QStringLiteral("NAME"))->AsString();
        return list;
    };
    TDocsWnd card(0, QStringLiteral("101"));
    EXPECT_EQ(card.PageControl->tabText(2), QStringLiteral("Рассмотрение"));
    // The page exists and keeps its title while its tab is hidden, so its data can be tested
    // through Measures without showing it.
    EXPECT_FALSE(card.PageControl->isTabVisible(2));
    EXPECT_EQ(names(*card.Measures), (QStringList{QStringLiteral("Осмотр"), QStringLiteral("Проверка")}));
    // Moving the current case is enough to switch the measures; the test doesn't reopen them.
    card.Cases->Locate(QStringLiteral("ID"), QStringLiteral("102"), {});
    EXPECT_EQ(names(*card.Measures), QStringList{QStringLiteral("Заключение")});
    // a new measure gets its key and the current case
    card.Measures->Append();
    card.Measures->FieldByName(QStringLiteral("NMB"))->SetAsInteger(2);
    card.Measures->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Ответ"));
    // The dataset keeps dates in its own date type, so the Qt date is converted before it is set.
    card.Measures->FieldByName(QStringLiteral("PDATE8"))->SetAsDateTime(DateFromQt(QDate(2025, 5, 6)));
    card.Measures->Post();
    const std::vector<QVariantList> rows =
        DM->GetRows(QStringLiteral("select ID, IDM, PDATE8 from DOCS_OPERATIONS where NAME=?"), {QStringLiteral("Ответ")});
    // Stops if the row was not stored, as front() on an empty result is undefined.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows.front().value(0).toString().isEmpty());
    // The test set neither ID nor IDM: the key is generated and 102 is the case located above, not
    // the 101 the card was opened on.
    EXPECT_EQ(rows.front().value(1).toString(), QStringLiteral("102"));
    EXPECT_EQ(rows.front().value(2).toDate(), QDate(2025, 5, 6));
}

}   // namespace
}   // namespace paperflow

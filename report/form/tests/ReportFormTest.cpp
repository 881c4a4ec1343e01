// The viewer window: loading and saving report files with their sheets and styles, printing to PDF,
// the preview, the module's callbacks and the close query.

#include "ViewerFixture.h"

#include "report/form/DesGridReport.h"
#include "report/grid/tests/PrintedPages.h"
#include "report/grid/ui/PreviewForm.h"

#include "platform/gfx/testing/InkBox.h"
#include "platform/text/StringList.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/zip/ZipArchive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Sheet i carries the title "Раздел i" and puts "текст i" into cell (1, 1), so a test can tell
// from the text alone which sheet it got. The one style has index 0, the ID those cells name. Only
// sheet 2 is written as hidden: Report(3) gives a visible, a hidden and a visible sheet, Report(1)
// none hidden.
QByteArray Report(int sheets)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\r\n<repcore Version=\"6\">"
                                  "<DocReport><Styles><Style><Font FontName=\"Arial\" Size=\"10\" /></Style></Styles>");
    // The first arg(i) fills both places marked %1; the next arg then takes %2, the lowest marker
    // left. For every sheet but the second it puts in an empty string, so no Visible element is
    // written.
    for (int i = 1; i <= sheets; ++i)
        text += QStringLiteral("<Sheet><ReportGrid><ReportTitle>Раздел %1</ReportTitle><ColCount>2</ColCount>"
                               "<RowCount>2</RowCount><Rows><row N=\"0\" H=\"45\"></row><row N=\"1\" H=\"45\">"
                               "<cell c=\"1\" ID=\"0\"><t>текст %1</t></cell></row></Rows>%2</ReportGrid></Sheet>")
                    .arg(i)
                    .arg(i == 2 ? QStringLiteral("<Visible>false</Visible>") : QString());
    // The bytes have to match the encoding named in the XML declaration, or the Cyrillic titles
    // and texts would be read wrongly.
    return ToWin1251(text + QStringLiteral("</DocReport></repcore>"));
}

// Returns the full path, ready for LoadFile. A file of the same name is overwritten. The folder
// must outlive every use of the path, since QTemporaryDir deletes its content when it is
// destroyed.
QString WriteReport(const QTemporaryDir& folder, const QByteArray& content, const char* name = "report.rpt")
{
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The data may still sit in the buffer after this call; the QFile destructor flushes and
    // closes the file on return, before a caller loads it.
    file.write(content);
    return path;
}

}   // namespace

TEST_F(ViewerFixture, ANewViewerHasOneEmptySheetAndTheSevenVariables)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Новый отчет"));
    EXPECT_EQ(form->DocRepGrid->objectName(), QStringLiteral("DocRepGrid"));
    EXPECT_EQ(Grid().ColCount(), 2);
    EXPECT_EQ(Grid().RowCount(), 2);
    // A single sheet stands in the window without tabs, so code that uses the page control has to
    // expect null.
    EXPECT_EQ(form->PageControl(), nullptr);
    const TStringList& variables = *form->GetVariables();
    // An ASSERT, because the indexes up to 6 read below need all seven entries; a wrong count ends
    // the test here.
    ASSERT_EQ(variables.Count(), 7);
    EXPECT_EQ(variables.Names(0), QStringLiteral("_ДАТА"));
    EXPECT_FALSE(variables.ValueFromIndex(0).isEmpty());
    EXPECT_FALSE(variables.ValueFromIndex(1).isEmpty());
    EXPECT_EQ(variables.Names(6), QStringLiteral("_ЯЧЕЙКА"));
    EXPECT_EQ(form->GetReportElementName(), QStringLiteral("DocReport"));
}

TEST_F(ViewerFixture, SheetsOfAReportFileComeOnTabsAndTheirStylesAreShared)
{
    QTemporaryDir folder;
    // The index -1 loads the whole file; a sheet index, as in the later call, loads into one place
    // only.
    ASSERT_TRUE(form->LoadFile(WriteReport(folder, Report(3)), -1));
    ASSERT_EQ(form->SheetCount(), 3);
    ASSERT_NE(form->PageControl(), nullptr);
    EXPECT_EQ(form->PageControl()->widget(0), form->DocRepGrid);   // the first grid moved onto a tab
    EXPECT_EQ(form->PageControl()->tabText(2), QStringLiteral("Раздел 3"));
    EXPECT_FALSE(form->SheetTabVisible(1));   // a hidden grid hides its tab
    EXPECT_EQ(form->GetSheetGrid(2)->GetCellText(1, 1), QStringLiteral("текст 3"));
    EXPECT_EQ(form->GetSheetGrid(2)->GetCellFont(1, 1).Name, QStringLiteral("Arial"));
    // The file's single style is entered once for the form, not once for each of the three sheets.
    EXPECT_EQ(form->GetStyleList()->Count(), 1);
    EXPECT_EQ(form->FileName, folder.filePath(QStringLiteral("report.rpt")));

    // one sheet beyond the last adds a sheet; its styles come after the form's own
    form->LoadFile(WriteReport(folder, Report(1), "one.rpt"), 5);
    // Index 5 leaves no gap: with sheets 0 to 2 present, the new one becomes sheet 3.
    ASSERT_EQ(form->SheetCount(), 4);
    EXPECT_EQ(form->GetSheetGrid(3)->GetCellText(1, 1), QStringLiteral("текст 1"));
    // The file says ID 0, but the list already holds one style from the first load, so the cell's
    // index is shifted by one: 0 + 1 = 1. An equal style is not merged at this point.
    EXPECT_EQ(form->GetSheetGrid(3)->GetCellProp(1, 1)->StyleIndex, 1);

    // a whole file replaces the sheets: those it lacks go
    TDocRepForm other;
    // Two sheets added to the initial one make three, so the one-sheet file has two to remove.
    other.AddSheet();
    other.AddSheet();
    ASSERT_TRUE(other.LoadFile(folder.filePath(QStringLiteral("one.rpt")), -1));
    EXPECT_EQ(other.SheetCount(), 1);
    // a first element other than the root is refused
    TMessageBoxSeen seen;
    // Has to be set up before LoadFile, which shows its message while it is still running.
    WhenMessageBox(seen);
    EXPECT_FALSE(other.LoadFile(WriteReport(folder, "<?xml version=\"1.0\"?><Book/>", "book.xml"), -1));
    EXPECT_EQ(seen.Text, QStringLiteral("Недопустимый элемент - Book!"));

    // deleting sheet 0 makes the next grid the viewer's own
    TRepcoreGrid* second = form->GetSheetGrid(1);
    form->DeleteSheet(0);
    EXPECT_EQ(form->DocRepGrid, second);
    EXPECT_EQ(second->objectName(), QStringLiteral("DocRepGrid"));
}

TEST_F(ViewerFixture, ATemplateLoadedIntoOneSheetBuildsThatSheetOnly)
{
    QTemporaryDir folder;
    // Sheet 0 stays as the witness that nothing else is touched; sheet 1, which held "текст 2" in
    // cell (1, 1), is the target.
    form->LoadFile(WriteReport(folder, Report(2)), -1);
    // Only cell (2, 2) has text here. Cell (1, 1) is left out on purpose of the check below:
    // whatever it shows after loading could come only from the old sheet.
    const QString templateText = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"windows-1251\" ?><repcore Version=\"6\"><DesignReport><Styles></Styles>"
        "<Sheet><DesReportGrid><ReportTitle>Шаблон</ReportTitle><ColCount>3</ColCount><RowCount>3</RowCount><Rows>"
        "<row N=\"0\" H=\"45\"></row><row N=\"2\" H=\"45\"><cell c=\"2\" ID=\"-1\"><t>из шаблона</t></cell></row>"
        "</Rows><PrintImmediate>1</PrintImmediate></DesReportGrid></Sheet></DesignReport></repcore>");
    int asked = 0;
    form->QueryCallback = [&](const QString&, int, int) { ++asked; };
    form->LoadFile(WriteReport(folder, ToWin1251(templateText), "template.dbr"), 1);
    EXPECT_EQ(form->FileName, QString());   // a template is no report file: saving asks for a name
    EXPECT_EQ(form->GetSheetGrid(0)->GetCellText(1, 1), QStringLiteral("текст 1"));
    EXPECT_EQ(form->GetSheetGrid(1)->GetCellText(1, 1), QString());   // reset before it was built
    EXPECT_EQ(form->GetSheetGrid(1)->GetCellText(2, 2), QStringLiteral("из шаблона"));
    // The value 1 of PrintImmediate in the template arrives as piPreview, and it is kept in the
    // template grid RepGrid, not in the sheet built from it.
    EXPECT_EQ(form->RepGrid->PrintImmediate, TDesGridReport::piPreview);
    EXPECT_EQ(asked, 0);   // the template has no data sets
}

TEST_F(ViewerFixture, SavingCompactsTheStylesAndWritesAZipWithTheOneEntry)
{
    QTemporaryDir folder;
    FillSampleReport(Grid());
    TCellStyle unused;
    unused.Background = clRed;
    // No cell refers to this style, so compacting has at least one entry to drop; the count is
    // taken after it is registered.
    form->GetStyleList()->Register(unused);
    const int before = form->GetStyleList()->Count();
    Grid().Modify = true;
    const QString path = folder.filePath(QStringLiteral("saved.txt"));
    EXPECT_TRUE(form->SaveDocument(path, false));
    EXPECT_LT(form->GetStyleList()->Count(), before);
    EXPECT_EQ(form->FileName, path);
    // A successful save clears the changed flag set above and takes over the path as the form's
    // file name.
    EXPECT_FALSE(form->GetModified());
    TZipArchive zip;
    zip.Open(path, TZipArchive::OpenMode::Read);
    EXPECT_EQ(zip.EntryNames(), QStringList{QStringLiteral("RepGrid")});
    // A missing entry turns into an empty array, so it shows up as a failed comparison. The entry
    // is the same XML that ReportXml returns, byte for byte.
    EXPECT_EQ(zip.ReadEntry(QStringLiteral("RepGrid")).value_or(QByteArray()), form->ReportXml(false));

    // read back: the same report
    TDocRepForm copy;
    // The same call that takes plain XML in the other tests opens the zip, although the name ends
    // in .txt.
    ASSERT_TRUE(copy.LoadFile(path, -1));
    EXPECT_EQ(copy.GetActiveGrid()->GetCellText(2, 10), QStringLiteral("Вещество 7"));
    // Asking for a cell inside a merged area gives the whole area: it starts at column 1, row 1
    // and is 4 columns wide and 1 row high, so it covers columns 1 to 4.
    EXPECT_EQ(copy.GetActiveGrid()->CellArea(3, 1), QRect(1, 1, 4, 1));
}

TEST_F(ViewerFixture, TheViewerShowsPagesAndPrintsTheSheetsToPdf)
{
    QTemporaryDir folder;
    FillSampleReport(Grid());
    form->AddSheet();
    FillSampleReport(*form->GetSheetGrid(1));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));

    int pages = 0;
    int shownPage = 0;
    // Registered before the preview is opened, because PreviewActiveSheet returns only after the
    // modal window is closed. The close at the end of the handler is what lets the test go on.
    WhenModal([&](QWidget* window) {
        auto* preview = qobject_cast<TPreviewForm*>(window);
        ASSERT_NE(preview, nullptr);
        pages = preview->RepPreview->Engine()->PageCount();
        preview->NextPage->trigger();
        shownPage = preview->RepPreview->PageNumber();
        preview->close();
    });
    form->PreviewActiveSheet();
    EXPECT_GE(pages, 2);
    EXPECT_EQ(shownPage, 2);

    // With a file name set, PrintAll writes PDF files. The first sheet takes the name itself, the
    // second gets "-2" before the extension.
    form->PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
    // The run with the skipped sheet must come first: after a full run report-2.pdf would exist
    // and the check for its absence would mean nothing.
    form->GetSheetGrid(1)->NotPrint = true;
    form->PrintAll();
    EXPECT_EQ(PdfPageCount(form->PrintOutputFile), pages);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("report-2.pdf"))));   // the skipped sheet
    form->GetSheetGrid(1)->NotPrint = false;
    form->PrintAll();
    // Both sheets hold the same sample, so the second file has as many pages as the preview
    // counted.
    EXPECT_EQ(PdfPageCount(folder.filePath(QStringLiteral("report-2.pdf"))), pages);
}

// Without a printer "Печать" says so and writes the PDF file the print dialog names; a dialog
// cancelled prints nothing.
TEST_F(ViewerFixture, WithoutAPrinterPrintingWritesThePdfChosenInThePrintDialog)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));
    FillSampleReport(Grid());
    form->show();
    // Prints once and returns the text of the notice; an empty file name stands for cancelling the
    // dialog. Two modal windows follow each other, so their handlers are nested.
    const auto printInto = [&](const QString& file) {
        QString notice;
        WhenModal([&](QWidget* box) {
            notice = static_cast<QMessageBox*>(box)->text();
            // The handler for the print dialog is set before the notice is accepted, since the
            // dialog appears only after that.
            WhenModal([&](QWidget* dialog) {
                ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
                // Found by its object name inside Qt's dialog; a dialog built differently would
                // give null here.
                auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                ASSERT_NE(fileName, nullptr);
                if (file.isEmpty()) {
                    static_cast<QDialog*>(dialog)->reject();
                    return;
                }
                fileName->setText(file);
                static_cast<QDialog*>(dialog)->accept();
            });
            static_cast<QMessageBox*>(box)->accept();
        });
        // The trigger returns after both windows are closed, so the notice is already filled in.
        form->Commands()->Action(QStringLiteral("PrintAct"))->trigger();
        return notice;
    };
    EXPECT_TRUE(printInto(QString()).startsWith(QStringLiteral("Принтер не установлен")));
    // Must be checked before the second run, which puts a file into this folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    printInto(chosen);
    EXPECT_GE(PdfPageCount(chosen), 1);
    // The name chosen in the dialog serves that one print and is not kept in the form.
    EXPECT_TRUE(form->PrintOutputFile.isEmpty());
}

TEST_F(ViewerFixture, TheModuleRefreshesRunsCommandsAndDrillsDown)
{
    FillSampleReport(Grid());
    int refreshed = 0;
    // The action depends on the callback: it is disabled until SetRefreshCallback has been called.
    EXPECT_FALSE(Act("RefreshAct")->isEnabled());
    form->SetRefreshCallback([&](TDocRepForm& target) {
        ++refreshed;
        EXPECT_EQ(target.GetActiveGrid()->RowCount(), 2);   // reset before the module fills it
        target.GetActiveGrid()->SetCellText(1, 1, QStringLiteral("новое"));
    });
    ASSERT_TRUE(Act("RefreshAct")->isEnabled());
    Act("RefreshAct")->trigger();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Grid().GetCellText(1, 1), QStringLiteral("новое"));

    std::vector<std::tuple<int, int, int>> commands;
    form->CommandCallback = [&](int command, int col, int row) { commands.emplace_back(command, col, row); };
    EXPECT_EQ(form->AddCommand(QStringLiteral("Первая")), 0);
    EXPECT_EQ(form->AddCommand(QStringLiteral("Вторая")), 1);
    EXPECT_TRUE(form->ServiceItem->menuAction()->isVisible());
    form->ServiceItem->actions().at(1)->trigger();
    // The numbers are command, column and row: index 1 as AddCommand returned it for "Вторая",
    // then the current cell (1, 1).
    EXPECT_EQ(commands, (std::vector<std::tuple<int, int, int>>{{1, 1, 1}}));

    // both drill-down actions run for a cell that asks for both, the first first
    QStringList calls;
    // The last argument is the slot: 0 belongs to efAction1 and 1 to efAction2, the flags set on
    // the cell below.
    form->SetCellAction([&](TRepGridEditing&, int, int, const QString& text) { calls << QStringLiteral("1:") + text; }, 0);
    form->SetCellAction([&](TRepGridEditing&, int, int, const QString& text) { calls << QStringLiteral("2:") + text; }, 1);
    TCellProp* cell = Grid().GetCellProp(1, 1);
    cell->ExtFlags |= efAction1 | efAction2;
    // Of these three lines the callbacks get only "KODP=7" with a line end: the first line, which
    // is no name and value pair, and YEAR_ with its empty value are left out.
    cell->GetProps()->SetText(QStringLiteral("12\r\nYEAR_=\r\nKODP=7"));
    // OnDblClick takes no coordinates and works on the current cell, so the cell is selected
    // first.
    Grid().GoToCell(1, 1, true);
    Grid().OnDblClick();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("1:KODP=7\r\n"), QStringLiteral("2:KODP=7\r\n")}));
}

TEST_F(ViewerFixture, AChangedReportGoesToTheModuleOnlyWhenTheUserSaysYes)
{
    FillSampleReport(Grid());
    // an unnamed report without a save callback closes without a question
    Grid().Modify = true;
    EXPECT_TRUE(form->CloseQuery());

    QByteArray packed;
    form->SaveCallback = [&](const QByteArray& bytes) { packed = bytes; };
    // Only Cancel keeps the form open. The flag is set anew in each round so that there is a
    // change to ask about, and Yes comes last so that the checks below see the state after a save.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes}) {
        Grid().Modify = true;
        WhenModal([answer](QWidget* box) { static_cast<QMessageBox*>(box)->button(answer)->click(); });
        EXPECT_EQ(form->CloseQuery(), answer != QMessageBox::Cancel);
    }
    ASSERT_FALSE(packed.isEmpty());
    EXPECT_FALSE(form->GetModified());
    TDocRepForm copy;
    // The callback's bytes are a complete report: another form restores it from them without a
    // file.
    copy.LoadFromBuffer(packed);
    EXPECT_EQ(copy.GetActiveGrid()->GetCellText(2, 4), QStringLiteral("Вещество 1"));
}

TEST_F(ViewerFixture, AFormShownWithoutWaitingFreesItselfOnClose)
{
    form->show();
    form->close();
    // A deferred deletion is only a posted event, and no event loop runs here to deliver it, so
    // the test sends it itself. The guarded pointer then turns null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// VESTRA_REPORT_VIEWER_SCREENSHOT=<file.png> saves the picture of the viewer for the documentation.
TEST_F(ViewerFixture, TheViewerWindowShowsTheSampleReport)
{
    FillSampleReport(Grid());
    form->AddSheet();
    form->GetSheetGrid(1)->ReportTitle = QStringLiteral("Источники выбросов");
    form->UpdateCaptions();
    // The sample is on sheet 0 and the added sheet is empty, so sheet 0 has to be in front for the
    // picture.
    form->SetActiveSheet(0);
    // A maximized window would not keep the size asked for in the next line.
    form->setWindowState(Qt::WindowNoState);
    form->resize(980, 620);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    Grid().setFocus();
    Grid().GoToCell(2, 8, true);
    form->Commands()->UpdateActions();
    const QImage shot = form->grab().toImage();
    // The grid's corner is mapped into the form's coordinates, because the picture is of the whole
    // form. Ink is then looked for in the grid's part alone, where toolbars cannot stand in for
    // it.
    const QRect sheet(Grid().mapTo(form.data(), QPoint(0, 0)), Grid().size());
    EXPECT_FALSE(InkBox(shot, sheet).isEmpty());
    const QString path = qEnvironmentVariable("VESTRA_REPORT_VIEWER_SCREENSHOT");
    // An unset variable reads as an empty string, so an ordinary run writes no picture.
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path));
    }
}

/*
 * Tests the print preview window together with the print engine it shows. Pages are stored in the
 * engine, a window is built on it, and actions, keys and closing are checked by their effect on
 * the preview, the status line and the engine. A closed window frees itself through a deferred
 * delete, so the tests hold it by QPointer and run those deletes by hand before looking at it. The
 * last test lays out a whole sheet instead of using ready pages.
 */
#include "report/grid/ui/PreviewForm.h"
#include "report/grid/ui/CustomRepGrid.h"
#include "report/grid/tests/PrintedPages.h"
#include "TestSheets.h"
#include "StoredPages.h"

#include "platform/gfx/testing/InkBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Lets a window that freed itself go.
void DeleteClosedWindows()
{
    // With no event loop running, processEvents does not carry out a posted deferred delete, so
    // that event type is sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The engine is declared first and the window deleted in the destructor's body, so the window goes
// before the engine it points to. QPointer turns null when a window has freed itself, and the
// delete then does nothing.
struct PreviewFormFixture : ::testing::Test
{
    TRepPrinter engine;
    QPointer<TPreviewForm> form;

    PreviewFormFixture()
    {
        engine.Title = QStringLiteral("Выбросы");
        // The pages are stored before the window is made, so its status line can start at 1/3.
        StorePages(engine, 3);
        form = new TPreviewForm(nullptr, &engine);
    }
    ~PreviewFormFixture() override
    {
        delete form.data();
        DeleteClosedWindows();
    }

    QString Status() const { return form->StatusPanels[0]->text(); }
};

TEST_F(PreviewFormFixture, Layout)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Просмотр  Выбросы"));
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form->findChild<TPreview*>(QStringLiteral("RepPreview")), form->RepPreview);
    EXPECT_EQ(form->findChild<QStatusBar*>(QStringLiteral("StatusBar1")), form->StatusBar1);
    EXPECT_EQ(form->RepPreview->Engine(), &engine);
    EXPECT_EQ(form->StatusPanels[0]->width(), 150);
    EXPECT_EQ(form->StatusPanels[1]->width(), 200);
    EXPECT_EQ(Status(), QStringLiteral("Страница 1/3"));
    EXPECT_EQ(form->CloseButton->text(), QStringLiteral("Закрыть"));

    struct TButton
    {
        QAction* Action;
        const char* Name;
        const char* Caption;
        const char* Hint;
    };
    const TButton buttons[] = {
        {form->ZoomToFit, "ZoomToFit", "", "Уменьшить"},
        {form->Mash100, "Mash100", "", "Масштаб 100%"},
        {form->ZoomToWidth, "ZoomToWidth", "", "Уменьшить по ширине"},
        {form->FirstPage, "FirstPage", "", "Первая страница"},
        {form->PrevPage, "PrevPage", "", "Предыдущая страница"},
        {form->NextPage, "NextPage", "", "Следующая страница"},
        {form->LastPage, "LastPage", "", "Последняя страница"},
        {form->PrintRep, "PrintRep", "Печать", "Печать"},
        {form->PrintSetup, "PrintSetup", "Настройка принтера...", "Установка принтера"},
        {form->OpenRep, "OpenRep", "Открыть", "Загрузить из файла"},
        {form->SaveRep, "SaveRep", "Сохранить", "Сохранить в файле"},
        {form->HTMLAct, "HTMLAct", "", "Сохранить как Web-страницу"},
    };
    for (const TButton& button : buttons) {
        SCOPED_TRACE(button.Name);
        EXPECT_EQ(button.Action->objectName(), QString::fromLatin1(button.Name));
        EXPECT_EQ(button.Action->text(), QString::fromUtf8(button.Caption));
        EXPECT_EQ(button.Action->toolTip(), QString::fromUtf8(button.Hint));
        EXPECT_FALSE(button.Action->icon().isNull());
        EXPECT_EQ(form->ToolBar1->widgetForAction(button.Action)->size(), QSize(25, 25));
    }
    EXPECT_EQ(form->PrevPage->shortcut(), QKeySequence(Qt::Key_PageUp));
    EXPECT_EQ(form->NextPage->shortcut(), QKeySequence(Qt::Key_PageDown));
    EXPECT_TRUE(form->ZoomGroup->isExclusive());
    EXPECT_TRUE(form->ZoomToFit->isChecked());

    // open, save and web page only with the engine's handlers
    for (QAction* action : {form->OpenRep, form->SaveRep, form->HTMLAct})
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
    // Each start value differs from the expected one, so a handler that did not run shows up:
    // opening must pass null, while saving and the web page must pass the window.
    QObject* openSender = form;
    QObject* saveSender = nullptr;
    QObject* htmlSender = nullptr;
    engine.OnOpenSheet = [&](QObject* sender) { openSender = sender; };
    engine.OnSaveSheet = [&](QObject* sender) { saveSender = sender; };
    engine.OnSaveHTML = [&](QObject* sender) { htmlSender = sender; };
    // The three actions were hidden while the engine had no handlers; this makes the window look
    // at the handlers again.
    form->UpdateActions();
    form->OpenRep->trigger();
    form->SaveRep->trigger();
    form->HTMLAct->trigger();
    EXPECT_TRUE(form->OpenRep->isVisible());
    EXPECT_TRUE(form->HTMLAct->isVisible());
    EXPECT_EQ(openSender, nullptr);
    EXPECT_EQ(saveSender, form.data());
    EXPECT_EQ(htmlSender, form.data());
}

TEST_F(PreviewFormFixture, PagesForwardAndBack)
{
    form->show();
    QApplication::processEvents();
    const auto page = [&] { return form->RepPreview->PageNumber(); };
    form->PrevPage->trigger();   // nothing before page 1
    EXPECT_EQ(page(), 1);
    form->NextPage->trigger();
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(Status(), QStringLiteral("Страница 2/3"));
    form->LastPage->trigger();
    form->NextPage->trigger();   // nothing after the last page
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(Status(), QStringLiteral("Страница 3/3"));
    form->FirstPage->trigger();
    EXPECT_EQ(page(), 1);

    form->activateWindow();
    // Page Up and Page Down are action shortcuts, which Qt matches only in an active window. From
    // page 1, two downs and one up give page 2.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_PageDown);
    QTest::keyClick(form, Qt::Key_PageDown);
    EXPECT_EQ(page(), 3);
    QTest::keyClick(form, Qt::Key_PageUp);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(Status(), QStringLiteral("Страница 2/3"));
}

TEST_F(PreviewFormFixture, ZoomButtons)
{
    form->show();
    QApplication::processEvents();
    TPreview& preview = *form->RepPreview;
    EXPECT_EQ(preview.ZoomMode, TPreview::zmWholePage);   // fitted on show
    EXPECT_LE(preview.Image()->height(), preview.height());

    form->Mash100->trigger();
    EXPECT_EQ(preview.Zoom(), 100);
    EXPECT_EQ(preview.ZoomMode, TPreview::zmPercent);
    EXPECT_TRUE(form->Mash100->isChecked());
    EXPECT_FALSE(form->ZoomToFit->isChecked());
    form->ZoomToWidth->trigger();
    EXPECT_EQ(preview.ZoomMode, TPreview::zmPageWidth);
    EXPECT_TRUE(form->ZoomToWidth->isChecked());
    // The fitted page takes nine tenths of the preview's width, give or take 3 pixels.
    EXPECT_NEAR(preview.Image()->width(), preview.width() * 0.9, 3);
    form->ZoomToFit->trigger();
    EXPECT_EQ(preview.ZoomMode, TPreview::zmWholePage);
    EXPECT_TRUE(form->ZoomToFit->isChecked());
}

TEST_F(PreviewFormFixture, PrinterSetupAndPrinting)
{
    form->show();
    QApplication::processEvents();
    // Starts on page 3, which the new layout no longer has, so the preview must fall back to the
    // new last page, 2.
    form->LastPage->trigger();
    // the setup lays the report out again, on two landscape pages
    engine.OnPrintSetup = [&] {
        engine.SetOrientation(TPrinterOrientation::poLandscape);
        engine.ResetEngine();
        StorePages(engine, 2);
    };
    // Leaves whole-page zoom first, so the check below proves that the setup brings it back.
    form->Mash100->trigger();
    form->PrintSetup->trigger();
    EXPECT_EQ(form->RepPreview->PageNumber(), 2);
    EXPECT_TRUE(form->RepPreview->Image()->HasPicture());
    EXPECT_EQ(form->RepPreview->ZoomMode, TPreview::zmWholePage);
    EXPECT_GT(form->RepPreview->Image()->width(), form->RepPreview->Image()->height());
    EXPECT_EQ(Status(), QStringLiteral("Страница 2/2"));

    QTemporaryDir folder;
    // With an output file name the print goes to a PDF, whose pages can be counted without a
    // printer.
    engine.OutputFileName = folder.filePath("preview.pdf");
    form->PrintRep->trigger();
    EXPECT_EQ(PdfPageCount(engine.OutputFileName), 2);
    DeleteClosedWindows();
    EXPECT_TRUE(form.isNull());   // printing closes the window
    EXPECT_FALSE(engine.PreviewAttached());
}

TEST_F(PreviewFormFixture, ClosingCancelsAJobStillRunning)
{
    engine.ResetEngine();
    // The false leaves the job unfinished, so closing the window has something to cancel.
    StorePages(engine, 2, false);
    int closed = 0;
    engine.OnPreviewClosed = [&] { ++closed; };
    form->show();
    QApplication::processEvents();
    EXPECT_TRUE(form->RepPreview->Image()->HasPicture());   // page 1 is there already
    form->CloseButton->click();
    DeleteClosedWindows();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(engine.Cancelled());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine.Preview, nullptr);

    // Escape closes the window the same way
    engine.ResetEngine();
    // The first window has freed itself, so a second is made on the same engine; the counter runs
    // on from 1 to 2.
    form = new TPreviewForm(nullptr, &engine);
    form->show();
    QApplication::processEvents();
    form->reject();
    DeleteClosedWindows();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(closed, 2);
}

TEST_F(PreviewFormFixture, TheEngineOpensAWindowOfItsOwn)
{
    // Removes the fixture's window first, so the preview found among the top-level windows must be
    // the one the engine opened.
    delete form.data();
    engine.ShowPreview();
    TPreviewForm* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TPreviewForm*>(window); preview && preview->isVisible())
            shown = preview;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isModal());
    EXPECT_EQ(shown->RepPreview->Engine(), &engine);
    shown->close();
    DeleteClosedWindows();
    EXPECT_FALSE(engine.PreviewAttached());

    // the caller's handler comes first
    bool handled = false;
    engine.OnPreview = [&] { handled = true; };
    engine.ShowPreview();
    EXPECT_TRUE(handled);
}



namespace {

// Emissions of forty substances under a merged title and bordered headers: two A4 pages.
void FillSampleSheet(TTextSheet& sheet)
{
    sheet.ReportTitle = QStringLiteral("Выбросы загрязняющих веществ за 2024 год");
    sheet.SetColCount(5);
    // Row 1 is the title, row 2 the headings and rows 3 to 42 the data; row 43 stays empty. The
    // used rows are 34 + 40 + 40 * 24 = 1034 pixels high, which the test below expects to fill two
    // pages.
    sheet.SetRowCount(44);
    // Indexed by column; the 0 only fills the place of column 0, which the loop leaves out.
    const int widths[] = {0, 50, 330, 130, 110};
    for (int col = 1; col <= 4; ++col)
        sheet.SetColWidth(col, widths[col]);
    sheet.SetRowHeight(1, 34);
    sheet.SetRowHeight(2, 40);

    TRepFont titleFont;
    titleFont.Name = QStringLiteral("Arial");
    titleFont.SetSize(13);
    titleFont.Bold = true;
    TRepFont bodyFont;
    bodyFont.Name = QStringLiteral("Arial");
    bodyFont.SetSize(10);
    TRepFont headerFont = bodyFont;
    headerFont.Bold = true;
    const TLineStyle line(1);

    TCellProp* title = sheet.GetCellProp(1, 1);
    title->Text = sheet.ReportTitle;
    title->SetColSpan(3);
    sheet.SetCellFont(1, 1, titleFont);
    title->ApplyAlignmentKind(1);
    title->ApplyAlignmentKind(4);

    const QStringList headers{QStringLiteral("№"), QStringLiteral("Загрязняющее вещество"),
                              QStringLiteral("Код"), QStringLiteral("Выброс, т/год")};
    const QStringList substances{
        QStringLiteral("Азота диоксид"), QStringLiteral("Азота оксид"), QStringLiteral("Углерод (сажа)"),
        QStringLiteral("Серы диоксид"), QStringLiteral("Сероводород"), QStringLiteral("Углерода оксид"),
        QStringLiteral("Метан"), QStringLiteral("Бензол"), QStringLiteral("Ксилол"), QStringLiteral("Толуол")};
    for (int col = 1; col <= 4; ++col) {
        sheet.SetCellText(col, 2, headers[col - 1]);
        sheet.SetCellFont(col, 2, headerFont);
        TCellProp* cell = sheet.GetCellProp(col, 2);
        cell->SetColor(0xF0E6D2);
        cell->ApplyAlignmentKind(1);
        cell->ApplyAlignmentKind(4);
    }
    for (int i = 0; i < 40; ++i) {
        const int row = 3 + i;
        sheet.SetRowHeight(row, 24);
        sheet.SetCellText(1, row, QString::number(i + 1));
        // The ten names repeat with a workshop number that rises every ten rows: i = 23 takes the
        // name at index 3 and workshop 23 / 10 + 1 = 3.
        sheet.SetCellText(2, row, substances[i % substances.size()] + QStringLiteral(", цех %1").arg(i / 10 + 1));
        sheet.SetCellText(3, row, QString::number(301 + i));
        // QString::number writes a point whatever the locale, so it is changed to a comma. For i =
        // 8 the amount is 0.125 * 9 * 2 = 2.25, written as "2,250".
        sheet.SetCellText(4, row, QString::number(0.125 * (i + 1) * (i % 7 + 1), 'f', 3).replace('.', ','));
        for (int col = 1; col <= 4; ++col) {
            sheet.SetCellFont(col, row, bodyFont);
            TCellProp* cell = sheet.GetCellProp(col, row);
            cell->ApplyAlignmentKind(4);
            // Column 2 gets no second kind and keeps its default; the amounts in column 4 get kind
            // 2, columns 1 and 3 kind 1.
            if (col != 2)
                cell->ApplyAlignmentKind(col == 4 ? 2 : 1);
        }
    }
    for (int row = 2; row <= 42; ++row)
        for (int col = 1; col <= 4; ++col)
            for (int side = 0; side < 4; ++side)
                sheet.GetCellProp(col, row)->SetBorder(side, &line);
    sheet.RefreshSpans();
}

} // namespace

// The preview command's way: a window on a fresh engine, the pagination, then the window shown. Saved
// as a picture when VESTRA_PRINT_PREVIEW_SCREENSHOT names a file.
TEST(PreviewOfASheet, ShowsThePaginatedSheet)
{
    TOwnerForm owner;
    auto* sheet = new TTextSheet(&owner);
    FillSampleSheet(*sheet);
    // The sheet owns the engine and the form owns the sheet, so the preview, which has no parent,
    // has to be closed before this test ends.
    sheet->PrintEngine = std::make_unique<TRepPrinter>();
    TRepPrinter& engine = *sheet->PrintEngine;
    engine.SetPrintTarget(TRepPrinter::ptPreview);

    // The window is attached before PrintGrid lays out the pages, so the engine already has its
    // preview while they are made.
    QPointer<TPreviewForm> form = new TPreviewForm(nullptr, &engine);
    sheet->PrintGrid();
    // The window starts maximised; the normal state lets the size below take effect, so the
    // picture's size does not follow the screen.
    form->setWindowState(Qt::WindowNoState);
    form->resize(900, 720);
    form->show();
    QApplication::processEvents();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Просмотр  Выбросы загрязняющих веществ за 2024 год"));
    EXPECT_EQ(engine.PageCount(), 2);
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Страница 1/2"));
    EXPECT_TRUE(form->RepPreview->Image()->HasPicture());
    form->ZoomToWidth->trigger();
    QApplication::processEvents();

    const QImage shot = form->grab().toImage();
    // The page's place is known within the preview's viewport, so it is moved to the form's
    // coordinates to fit the picture.
    const QRect page = form->RepPreview->Image()->geometry().translated(
        form->RepPreview->viewport()->mapTo(form, QPoint()));
    // Twenty pixels are cut off all round to leave out the page's edge; what remains must hold
    // some of the sheet's drawing.
    EXPECT_FALSE(InkBox(shot, page.adjusted(20, 20, -20, -20)).isEmpty());
    const QString path = qEnvironmentVariable("VESTRA_PRINT_PREVIEW_SCREENSHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path));
    }
    form->close();
    DeleteClosedWindows();
    EXPECT_FALSE(engine.PreviewAttached());
}

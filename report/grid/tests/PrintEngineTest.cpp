/*
 * Checks the print engine from drawing a page to counting the pages of the PDF, and the page store
 * below it. A job runs from BeginJob through NewJobPage for every page to EndJob, and either
 * prints directly or keeps the pages as pictures for later. The store tests show when pages move
 * from memory to a temporary file and that they come back byte for byte.
 */
#include "report/grid/RepPrinter.h"
#include "PrintedPages.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Needs a job already begun, since NewJobPage throws without one. Positions and sizes are in
// tenths of a millimetre, so the frame is 100 by 50 mm.
void DrawPages(TRepPrinter& printer, int pages)
{
    for (int page = 1; page <= pages; ++page) {
        printer.NewJobPage();
        printer.Canvas()->drawText(printer.XPos(200), printer.YPos(200), QStringLiteral("Страница %1").arg(page));
        printer.Canvas()->drawRect(printer.XPos(100), printer.YPos(100), printer.XSize(1000), printer.YSize(500));
    }
}

} // namespace

TEST(PrintEngine, PrintsPagesIntoPdf)
{
    // Declared before the printer, so the folder is removed after the printer is gone.
    QTemporaryDir folder;
    TRepPrinter printer;
    printer.OutputFileName = folder.filePath("two.pdf");
    printer.Title = QStringLiteral("Отчет");
    bool afterPrint = false;
    printer.OnAfterPrint = [&] { afterPrint = true; };
    printer.SetPrintTarget(TRepPrinter::ptPrinter);
    printer.BeginJob();
    // The factor is device dots per tenth of a millimetre, with 254 tenths to the inch: 600 dpi
    // would give 2.36.
    EXPECT_NEAR(printer.XFactor, printer.Printer()->logicalDpiX() / 254.0, 1e-9);
    DrawPages(printer, 2);
    printer.EndJob();
    EXPECT_EQ(PdfPageCount(printer.OutputFileName), 2);
    EXPECT_TRUE(afterPrint);
    EXPECT_EQ(printer.JobStatus(), TRepPrinter::jsFinished);

    // pages outside the range are drawn but not printed
    printer.OutputFileName = folder.filePath("range.pdf");
    printer.FirstPage = 2;
    printer.LastPage = 3;
    // The same printer runs a second job, so the engine is reset before it begins. Of the four
    // pages drawn, 2 and 3 reach the file, while the page count still says 4.
    printer.ResetEngine();
    printer.BeginJob();
    DrawPages(printer, 4);
    printer.EndJob();
    EXPECT_EQ(printer.PageCount(), 4);
    EXPECT_EQ(PdfPageCount(printer.OutputFileName), 2);
}

// No print target is set here, so the job keeps its pages as pictures. They can be fetched while
// the job is still open, and are printed afterwards without being drawn again.
TEST(PrintEngine, StoredPagesPrintLater)
{
    QTemporaryDir folder;
    TRepPrinter printer;
    printer.SetPaperSize(psA4);
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(printer.PaperWidth(), 2970);
    EXPECT_EQ(printer.PaperHeight(), 2100);
    printer.BeginJob();
    DrawPages(printer, 3);
    EXPECT_NE(printer.GetPagePicture(2), nullptr);
    printer.EndJob();
    EXPECT_EQ(printer.LastReportedPage(), 3);
    EXPECT_EQ(printer.GetPagePicture(4), nullptr);
    EXPECT_FALSE(printer.GetPagePicture(3)->boundingRect().isEmpty());

    printer.OutputFileName = folder.filePath("stored.pdf");
    printer.PrintStoredPages();
    EXPECT_EQ(PdfPageCount(printer.OutputFileName), 3);
}

TEST(PrintEngine, MisuseIsRefused)
{
    TRepPrinter printer;
    try {
        printer.NewJobPage();
        FAIL();
    } catch (const EPrintEngineError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Неправильный вызов NewPage"));
    }
    // This job stays open on purpose: the second BeginJob is refused because of it, and taking the
    // preview away below cancels it.
    printer.BeginJob();
    try {
        printer.BeginJob();
        FAIL();
    } catch (const EPrintEngineError& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Принтер не готов"));
    }
    bool closed = false;
    printer.OnPreviewClosed = [&] { closed = true; };
    printer.SetPreviewAttached(true);
    printer.SetPreviewAttached(false);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(printer.Cancelled());
}

TEST(PageStore, SpillsToAFileAndReadsBack)
{
    // Kept outside the block, so the name is still known when the store has been destroyed and its
    // file must be gone.
    QString spilledFile;
    {
        // The limit is 100000 bytes. A page image has 120 * 120 * 4 = 57600 bytes before any
        // packing, and noise hardly packs, so five pages go well past it.
        TRepStream store(100000);
        TPageList pages;
        pages.SetStream(&store);
        std::vector<QByteArray> written;
        for (int page = 1; page <= 5; ++page) {
            QImage image(120, 120, QImage::Format_RGB32);   // noise: the picture stays large
            // Seeded with the page number, which makes the noise repeatable and different on each
            // page.
            QRandomGenerator noise(page);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, noise.generate());
            QPicture picture;
            QPainter painter(&picture);
            painter.drawImage(0, 0, image);
            painter.drawText(10, 10, QString::number(page));
            painter.end();
            pages.AddPage(picture);
            written.emplace_back(picture.data(), picture.size());
        }
        pages.WriteHeader();
        ASSERT_TRUE(store.InFile());
        spilledFile = store.FileName();
        EXPECT_TRUE(QFileInfo(spilledFile).fileName().startsWith("QRP"));
        EXPECT_TRUE(QFile::exists(spilledFile));

        // Jumps back and forth and asks for page 3 twice, so a page must be found by its number
        // and not by where the last read stopped.
        for (int page : {3, 1, 5, 4, 2, 3}) {
            const auto picture = pages.GetPage(page);
            ASSERT_NE(picture, nullptr) << page;
            EXPECT_EQ(QByteArray(picture->data(), picture->size()), written[page - 1]) << page;
        }
        EXPECT_EQ(pages.GetPage(6), nullptr);

        store.Seek(0);
        const QByteArray header = store.Read(TPageList::HeaderSize);
        // The lengths are given because the expected bytes contain zeros, at which a plain literal
        // would end. The low byte comes first: 05 00 00 00 is the count of five pages.
        EXPECT_EQ(header.left(2), QByteArray("\x03\x00", 2));
        EXPECT_EQ(header.mid(2, 2), QByteArray("\xCF\x00", 2));
        EXPECT_EQ(header.mid(8, 4), QByteArray("\x05\x00\x00\x00", 4));
    }
    EXPECT_FALSE(QFile::exists(spilledFile));

    TRepStream small;
    // Exactly 100000 bytes still stay in memory, and one more moves the store to a file.
    small.Write(QByteArray(100000, 'x'));
    EXPECT_FALSE(small.InFile());
    small.Write("y");
    EXPECT_TRUE(small.InFile());
    // Reads across the point of the move: the last x was written in memory, the y came after it.
    small.Seek(99999);
    EXPECT_EQ(small.Read(2), "xy");
}

/*
 * Checks the preview widget together with a print engine that StorePages fills with numbered
 * pages. The tests drive the preview through its setters, through window resizes and through
 * notices from the engine, then read back zoom, mode, page number and image size. Because a
 * preview and its engine know each other, the tests also follow both ends of that link when the
 * engine is replaced or the preview destroyed. Painting is checked on pixels: Grab renders the
 * image widget off screen, and BlockHeight measures the black block whose height tells the page
 * number.
 */
#include "report/grid/ui/Preview.h"
#include "StoredPages.h"

#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// Renders the widget into an image of its own size, so image pixels equal widget coordinates. The
// empty render flags keep Qt from adding a window background or children; whatever the widget does
// not paint itself stays magenta and fails a colour check.
QImage Grab(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The height of the black block of the page shown, in image pixels.
int BlockHeight(const QImage& image)
{
    // The block runs from 20 mm to 70 mm on paper 210 mm wide, hence 45 of 210. The multiplication
    // comes first, since 45 / 210 alone is 0 in whole numbers.
    const int x = image.width() * 45 / 210;   // in the middle of the block
    int height = 0;
    // The three outer rows at each end are left out because the frame and the shadow are black too
    // and would be counted as part of the block.
    for (int y = 3; y < image.height() - 3; ++y)
        height += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    return height;
}

} // namespace

TEST(Preview, WithoutAnEngine)
{
    TPreview preview;
    EXPECT_EQ(preview.size(), QSize(250, 250));
    EXPECT_EQ(preview.Image()->size(), QSize(100, 50));
    EXPECT_EQ(preview.PageNumber(), 1);
    // The mode is already whole page while the zoom is still 100: nothing is fitted until FitPage
    // runs.
    EXPECT_EQ(preview.Zoom(), 100);
    EXPECT_EQ(preview.ZoomMode, TPreview::zmWholePage);
    EXPECT_EQ(preview.Engine(), nullptr);

    // the page counts as Letter paper's numbers
    preview.FitPage();
    // The height decides, as the width alone would allow 250 / 215.9 * 95, about 110.
    EXPECT_EQ(preview.Zoom(), 85);   // 250 / 279.4 * 95
    EXPECT_EQ(preview.ZoomMode, TPreview::zmWholePage);
    EXPECT_EQ(preview.Image()->size(), QSize(qRound(215.9 * 0.85) + 4, qRound(279.4 * 0.85) + 4));
    // With no engine there is no second page to go to, so the number stays 1.
    preview.SetPageNumber(2);
    EXPECT_EQ(preview.PageNumber(), 1);

    // zooms outside 2..2000 are refused and leave the mode
    for (int refused : {1, 2001, 0, -5}) {
        preview.SetZoom(refused);
        EXPECT_EQ(preview.Zoom(), 85) << refused;
        EXPECT_EQ(preview.ZoomMode, TPreview::zmWholePage) << refused;
    }
    // The upper limit itself is accepted, and an accepted zoom switches the mode to a fixed
    // percentage.
    preview.SetZoom(2000);
    EXPECT_EQ(preview.Zoom(), 2000);
    EXPECT_EQ(preview.ZoomMode, TPreview::zmPercent);
}

TEST(Preview, AttachesToTheEngineAndPagesThroughIt)
{
    TRepPrinter engine;
    StorePages(engine, 3);
    int closed = 0;
    engine.OnPreviewClosed = [&] { ++closed; };
    {
        // The inner block destroys the preview while the engine is still alive, so the engine's
        // side of the link can be checked afterwards.
        TPreview preview;
        preview.SetEngine(&engine);
        EXPECT_EQ(engine.Preview, &preview);
        EXPECT_TRUE(engine.PreviewAttached());
        EXPECT_TRUE(preview.Image()->HasPicture());

        preview.resize(400, 300);
        preview.SetZoom(300);   // larger than the preview: scroll bars
        preview.show();
        QApplication::processEvents();
        // Scrolled down first, so that the value 0 below proves that a page change returns to the
        // top of the page.
        preview.verticalScrollBar()->setValue(100);
        preview.SetPageNumber(3);
        EXPECT_EQ(preview.PageNumber(), 3);
        EXPECT_EQ(preview.Image()->PageNumber, 3);
        EXPECT_EQ(preview.verticalScrollBar()->value(), 0);
        for (int ignored : {0, -1, 4}) {
            preview.SetPageNumber(ignored);
            EXPECT_EQ(preview.PageNumber(), 3) << ignored;
        }

        // another engine takes the place of the first, which learns of it
        TRepPrinter other;
        StorePages(other, 1);
        // Changing engines clears the first one's Preview pointer, reports one close to it and
        // takes the page number from 3 back to 1.
        preview.SetEngine(&other);
        EXPECT_EQ(engine.Preview, nullptr);
        EXPECT_FALSE(engine.PreviewAttached());
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(preview.PageNumber(), 1);
        // `other` is declared after the preview and so destroyed before it; the preview goes back
        // to the first engine in time. The end of the block then closes that link again, which
        // makes two closes.
        preview.SetEngine(&engine);
    }
    // destroying the preview detaches it
    EXPECT_EQ(engine.Preview, nullptr);
    EXPECT_FALSE(engine.PreviewAttached());
    EXPECT_EQ(closed, 2);
}

TEST(Preview, ZoomFitsThePageOrItsWidth)
{
    TRepPrinter engine;
    StorePages(engine, 1);
    TPreview preview;
    preview.SetEngine(&engine);
    preview.resize(600, 500);
    preview.show();
    QApplication::processEvents();

    const double pageWidth = engine.XSize(engine.PaperWidth());
    const double pageHeight = engine.YSize(engine.PaperHeight());
    preview.FitPage();
    // The tighter side decides and 95 leaves a margin around the page. For A4 in 600 x 500, 500 /
    // 297 is less than 600 / 210, so here it is the height.
    const int whole = qMin(qRound(600 / pageWidth * 95), qRound(500 / pageHeight * 95));
    EXPECT_EQ(preview.Zoom(), whole);
    EXPECT_EQ(preview.Image()->Zoom, whole);
    // The paper size is in tenths of a millimetre, 2100 x 2970 for A4. The 4 extra pixels hold the
    // frame and the shadow.
    const QSize image(engine.XSize(2100 * whole / 100.0) + 4, engine.YSize(2970 * whole / 100.0) + 4);
    EXPECT_EQ(preview.Image()->size(), image);
    // a page smaller than the preview stands in its middle
    EXPECT_NEAR(preview.Image()->x(), (preview.viewport()->width() - image.width()) / 2, 1);
    EXPECT_NEAR(preview.Image()->y(), (preview.viewport()->height() - image.height()) / 2, 1);

    // resizing fits the page again, and the width in page-width mode
    preview.resize(300, 500);
    QApplication::processEvents();
    // At 300 x 500 the width has become the tighter side: 300 / 210 is less than 500 / 297.
    EXPECT_EQ(preview.Zoom(), qMin(qRound(300 / pageWidth * 95), qRound(500 / pageHeight * 95)));
    preview.FitWidth();
    EXPECT_EQ(preview.ZoomMode, TPreview::zmPageWidth);
    // Page-width mode uses a factor of 90 instead of 95 and ignores the height.
    EXPECT_EQ(preview.Zoom(), qRound(300 / pageWidth * 90));
    preview.resize(500, 500);
    QApplication::processEvents();
    EXPECT_EQ(preview.Zoom(), qRound(500 / pageWidth * 90));
    EXPECT_EQ(preview.Image()->x(), (preview.viewport()->width() - preview.Image()->width()) / 2);

    // a fixed percentage stays
    preview.SetZoom(150);
    preview.resize(350, 450);
    QApplication::processEvents();
    EXPECT_EQ(preview.Zoom(), 150);
    EXPECT_EQ(preview.ZoomMode, TPreview::zmPercent);
    // The page is now wider than the viewport, so it starts at the left edge instead of being
    // centred.
    EXPECT_EQ(preview.Image()->x(), 0);
}

TEST(Preview, ShowsAPageAsSoonAsTheEngineHasIt)
{
    TRepPrinter engine;
    TPreview preview;
    preview.resize(400, 400);
    std::vector<int> available;
    preview.OnPageAvailable = [&](TPreview* sender, int page) {
        EXPECT_EQ(sender, &preview);
        available.push_back(page);
    };
    preview.SetEngine(&engine);
    EXPECT_FALSE(preview.Image()->HasPicture());

    // Starting page 2 is what finishes page 1, so only page 1 can be announced before EndJob.
    StorePages(engine, 2, false);   // page 1 is finished, page 2 still open
    EXPECT_FALSE(preview.Image()->HasPicture());   // the notice comes after the engine's work
    // Sets percent mode on purpose: the whole-page mode expected below shows that the first page's
    // arrival fits the page again.
    preview.SetZoom(10);
    QApplication::processEvents();
    EXPECT_EQ(available, std::vector<int>{1});
    EXPECT_TRUE(preview.Image()->HasPicture());
    EXPECT_EQ(preview.ZoomMode, TPreview::zmWholePage);
    engine.EndJob();
    QApplication::processEvents();
    EXPECT_EQ(available, (std::vector<int>{1, 2}));

    int progress = 0;
    preview.OnProgressUpdate = [&](TPreview*, int value) { progress = value; };
    // The value reaches the handler within the call, with no event processing in between.
    preview.ProgressUpdate(40);
    EXPECT_EQ(progress, 40);
}

TEST(Preview, PaintsThePageOnPaperWithAShadow)
{
    TRepPrinter engine;
    StorePages(engine, 2);
    TPreview preview;
    preview.SetEngine(&engine);
    preview.SetZoom(50);
    // The same image widget serves all pages, so the reference stays good after SetPageNumber.
    TPreviewImage& image = *preview.Image();
    QImage shot = Grab(image);
    const int w = shot.width();
    const int h = shot.height();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));               // frame
    // The paper's right frame stands at w - 3, with the shadow beyond it.
    EXPECT_EQ(shot.pixelColor(w - 3, h / 2), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(w - 1, h - 1), QColor(Qt::black));       // shadow
    const QColor background = image.palette().color(image.backgroundRole());
    // The shadow is shifted downwards, so the top right corner shows plain background.
    EXPECT_EQ(shot.pixelColor(w - 1, 0), background);                  // beside the shadow
    // Three quarters down is about 22 cm on the paper, well below the block, which ends 3 cm from
    // the top on page 1.
    EXPECT_EQ(shot.pixelColor(w / 2, h * 3 / 4), QColor(Qt::white));   // paper
    const int pageOne = BlockHeight(shot);
    // Without the 4 extra pixels h is the 29.7 cm of the paper, so the quotient is one centimetre.
    // The tolerance of 2 takes up rounding at this small zoom.
    EXPECT_NEAR(pageOne, (h - 4) / 29.7, 2);   // one centimetre of 29.7

    preview.SetPageNumber(2);
    shot = Grab(image);
    EXPECT_NEAR(BlockHeight(shot), 2 * pageOne, 2);

    // without a picture nothing is painted
    TPreview empty;
    const QImage blank = Grab(*empty.Image());
    // Background instead of Grab's magenta shows that the widget fills its own area even with no
    // page.
    EXPECT_EQ(blank.pixelColor(0, 0), background);
    EXPECT_EQ(blank.pixelColor(50, 25), background);
}

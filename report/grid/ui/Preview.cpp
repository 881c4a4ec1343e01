/*
 * Shows one stored page of a print engine in a scroll area. SetEngine links preview and engine
 * both ways, ShowPage fetches the page picture, and the zoom methods size the image widget, whose
 * painting stretches the picture to fit. Notices of finished pages come back through the event
 * queue and fill in a page that was requested before it existed.
 */
#include "report/grid/ui/Preview.h"

#include <QPainter>
#include <QScrollBar>

TPreviewImage::TPreviewImage(QWidget* parent) : QWidget(parent)
{
    resize(100, 50);
}

void TPreviewImage::ShowPage(int page)
{
    // The number is kept even when no picture comes back, so that PageAvailableNotice can tell
    // which page is still awaited.
    PageNumber = page;
    picture_.reset();
    if (Engine)
        picture_ = Engine->GetPagePicture(page);
    update();
}

void TPreviewImage::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter canvas(this);
    const int w = width();
    const int h = height();
    // QRect takes inclusive corners. At 100 by 50 the paper spans columns 1 to 96, the frame runs
    // from 0 to 97 and the shadow fills 98 and 99.
    canvas.fillRect(QRect(QPoint(1, 1), QPoint(w - 4, h - 4)), Qt::white);
    const QRect source = picture_->boundingRect();
    // An empty picture would divide by zero below. The restore brings back device pixels, so the
    // frame's line is not scaled with the page.
    if (source.width() > 0 && source.height() > 0) {
        canvas.save();
        canvas.scale(double(w) / source.width(), double(h) / source.height());
        canvas.drawPicture(-source.topLeft(), *picture_);
        canvas.restore();
    }
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::NoBrush);
    const QPoint frame[] = {{0, 0}, {0, h - 3}, {w - 3, h - 3}, {w - 3, 0}, {0, 0}};
    canvas.drawPolyline(frame, 5);
    canvas.fillRect(QRect(QPoint(w - 2, 2), QPoint(w - 1, h - 1)), Qt::black);
    canvas.fillRect(QRect(QPoint(2, h - 2), QPoint(w - 1, h - 1)), Qt::black);
}

TPreview::TPreview(QWidget* parent) : QScrollArea(parent), image_(new TPreviewImage)
{
    resize(250, 250);
    setAlignment(Qt::AlignCenter);   // a smaller page stands in the middle
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    setWidget(image_);
}

TPreview::~TPreview()
{
    DetachEngine();
}

void TPreview::DetachEngine()
{
    // The engine may by now refer to another preview, whose link must stay untouched.
    if (engine_ && engine_->Preview == this) {
        engine_->SetPreviewAttached(false);
        engine_->Preview = nullptr;
    }
}

void TPreview::SetEngine(TRepPrinter* engine)
{
    DetachEngine();
    engine_ = engine;
    image_->Engine = engine;
    if (engine) {
        engine->Preview = this;
        engine->SetPreviewAttached(true);
    }
    image_->ShowPage(1);
    update();
}

void TPreview::SetPageNumber(int page)
{
    // The current page is let through again while it has no picture, which allows a retry.
    if ((page == image_->PageNumber && image_->HasPicture()) || page <= 0 || !engine_ || page > engine_->PageCount())
        return;
    image_->ShowPage(page);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TPreview::SetZoom(int zoom)
{
    if (zoom < 2 || zoom > 2000)
        return;
    ZoomMode = zmPercent;
    zoom_ = zoom;
    ApplyZoom();
}

QSizeF TPreview::PageSize() const
{
    if (!engine_)
        return {215.9, 279.4};
    return QSizeF(engine_->XSize(engine_->PaperWidth()), engine_->YSize(engine_->PaperHeight()));
}

void TPreview::FitPage()
{
    const QSizeF page = PageSize();
    // For a view of 800 by 600 and a page of 1000 by 1500, the candidates are 76 and 38, and 38
    // makes both sides fit. The mode is set afterwards because SetZoom changes it to zmPercent.
    if (page.width() > 0 && page.height() > 0)
        SetZoom(qMin(qRound(width() / page.width() * 95), qRound(height() / page.height() * 95)));
    ZoomMode = zmWholePage;
}

void TPreview::FitWidth()
{
    const QSizeF page = PageSize();
    if (page.width() > 0)
        SetZoom(qRound(width() / page.width() * 90));
    ZoomMode = zmPageWidth;
}

void TPreview::ApplyZoom()
{
    QSize size;
    if (engine_)
        size = QSize(engine_->XSize(engine_->PaperWidth() * zoom_ / 100.0),
                     engine_->YSize(engine_->PaperHeight() * zoom_ / 100.0));
    else
        size = (PageSize() * zoom_ / 100.0).toSize();
    // The 4 extra pixels each way make room for the frame and shadow that paintEvent draws.
    image_->resize(size + QSize(4, 4));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    image_->Zoom = zoom_;
}

void TPreview::RefreshAfterSetup()
{
    if (engine_ && image_->PageNumber > engine_->PageCount())
        image_->ShowPage(engine_->PageCount());
    FitPage();
    // SetPageNumber would ignore a page already shown, so the picture is reloaded directly.
    image_->ShowPage(image_->PageNumber);
}

void TPreview::PageAvailable(int page)
{
    // With this as the context object, Qt drops a notice still queued when the preview is
    // destroyed.
    QMetaObject::invokeMethod(this, [this, page] { PageAvailableNotice(page); }, Qt::QueuedConnection);
}

void TPreview::PageAvailableNotice(int page)
{
    if (page == image_->PageNumber && !image_->HasPicture() && engine_ && engine_->PageCount() >= page) {
        FitPage();
        image_->ShowPage(page);
    }
    if (OnPageAvailable)
        OnPageAvailable(this, page);
}

void TPreview::ProgressUpdate(int progress)
{
    if (OnProgressUpdate)
        OnProgressUpdate(this, progress);
}

void TPreview::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Both fit modes recompute the zoom for the new size; a fixed percentage stays as it is.
    if (ZoomMode == zmWholePage)
        FitPage();
    else if (ZoomMode == zmPageWidth)
        FitWidth();
}

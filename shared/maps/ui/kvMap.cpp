/*
 * Puts the map core into a Qt widget: the core's drawing hooks paint into panel_, an image of the
 * widget's size, and paintEvent merely copies that image to the screen. Showing or resizing the
 * widget queues one DrawMap, while mouse and zoom bar events go straight to the core. Those calls
 * run inside runShowingErrors, which turns their exceptions into an error box. The coordinate
 * readout is drawn into the same image, so readoutStrip_ has to be dropped whenever the pixels
 * under it are replaced.
 */
#include "shared/maps/ui/kvMap.h"

#include "shared/maps/ui/ProxyUnit.h"

#include "platform/text/Exception.h"
#include "shared/data/ErrorMessage.h"
#include "shared/forms/MesFormUnit.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QUrl>

namespace {

// Height in pixels of the strip at the panel's bottom that showReadout saves and puts back.
const int ReadoutHeight = 22;

}   // namespace

TkvMap::TkvMap(QWidget* parent) : QWidget(parent), ZoomBar(new QSlider(Qt::Horizontal, this))
{
    setMouseTracking(true);   // the readout follows the mouse without a button held
    ZoomBar->setObjectName(QStringLiteral("ZoomBar"));
    ZoomBar->setRange(1, 17);
    // Set before the connect below, so taking over the current level does not call SetZoom.
    ZoomBar->setValue(Zoom());
    ZoomBar->move(10, 10);
    ZoomBar->resize(150, ZoomBar->sizeHint().height());
    connect(ZoomBar, &QSlider::valueChanged, this, [this](int value) {
        if (value != Zoom())
            runShowingErrors([this, value] { SetZoom(value); });
    });
}

// EAbort ends the step silently and an Exception is shown by its message; an exception of another
// type passes through to the caller.
void TkvMap::runShowingErrors(const std::function<void()>& step)
{
    try {
        step();
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        ShowErrorMessage(error.Message);
    }
}

void TkvMap::ShowConnectionError(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
    box.exec();
}

bool TkvMap::ShowProxySettings()
{
    return ShowProxyWindow(this);
}

// A level outside the bar's range leaves the bar at its end without moving the level back.
void TkvMap::ZoomStored()
{
    if (ZoomBar->value() == Zoom())
        return;
    // Without the blocker a bar stopped at its end would change the level: for level 18 the bar
    // goes to 17, and its handler would then call SetZoom(17).
    const QSignalBlocker blocker(ZoomBar);
    ZoomBar->setValue(Zoom());
}

// ---- the panel ----

QImage& TkvMap::panelImage()
{
    if (panel_.size() != size()) {
        panel_ = QImage(size(), QImage::Format_RGB32);
        panel_.fill(TileBackgroundColor());
        // The saved strip belongs to the old image; restoring it into the new one would paint
        // stale pixels.
        readoutStrip_ = QImage();
    }
    return panel_;
}

void TkvMap::ShowLoadProgress(int done, int total)
{
    QImage& panel = panelImage();
    {
        // The inner block ends this painter before repaint, whose paintEvent reads the same image.
        QPainter painter(&panel);
        painter.setFont(font());
        const QFontMetrics metrics = fontMetrics();
        const int top = height() - 20;
        // The area is measured for the text with "100 из 100", so a shorter count fully replaces a
        // longer one drawn before.
        painter.fillRect(QRect(20, top, metrics.horizontalAdvance(QStringLiteral("Идет загрузка карты 100 из 100")),
                               metrics.boundingRect(QStringLiteral("0")).height()),
                         TileBackgroundColor());
        painter.setPen(Qt::gray);
        painter.drawText(20, top + metrics.ascent(), QStringLiteral("Идет загрузка карты %1 из %2").arg(done).arg(total));
    }
    repaint();   // the tiles load on this thread: show the count now
}

void TkvMap::PaintPanel()
{
    QImage& panel = panelImage();
    QPainter painter(&panel);
    painter.fillRect(panel.rect(), TileBackgroundColor());
    const QPoint offset = BufferOffset();
    // The buffer is shifted back by the offset: with an offset of (100, 50) its pixel (100, 50)
    // lands in the panel's top-left corner.
    painter.drawImage(-offset.x(), -offset.y(), Buffer.Image);
    // The readout has just been painted over, so there is nothing left to put back.
    readoutStrip_ = QImage();
    if (ShowMarker) {
        const QPoint centre = GeoToScreen(Center(), Zoom());
        painter.setPen(Qt::red);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(centre - QPoint(4, 4), QSize(8, 8)));
    }
    const QString attribution = QStringLiteral("© OpenStreetMap");
    const QFontMetrics metrics = fontMetrics();
    const QSize text(metrics.horizontalAdvance(attribution), metrics.height());
    // Kept for mouseReleaseEvent, which tests clicks against the place where the text was drawn
    // last.
    attribution_ = QRect(QPoint(width() - text.width(), height() - text.height()), text);
    painter.setFont(font());
    painter.setPen(Qt::blue);
    painter.drawText(attribution_.left(), attribution_.top() + metrics.ascent(), attribution);
    painter.end();
    update();
}

// Draws into the image and not on the widget, so the result survives later paint events; the next
// PaintPanel wipes it.
void TkvMap::DrawOnPanel(const std::function<void(QPainter&)>& draw)
{
    QPainter painter(&panelImage());
    draw(painter);
    painter.end();
    update();
}

void TkvMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // After a resize the image keeps its old size until the queued draw has run; plain background
    // fills that gap.
    if (panel_.size() == size())
        painter.drawImage(0, 0, panel_);
    else
        painter.fillRect(rect(), TileBackgroundColor());
}

void TkvMap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    queueDraw();
}

void TkvMap::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    queueDraw();
}

// The zero timer fires when control returns to the event loop, so a show followed by a resize
// costs one draw. The flag is cleared before DrawMap, so a request made during the draw queues
// another one. With this as the timer's context, nothing runs if the map is destroyed first.
void TkvMap::queueDraw()
{
    if (drawQueued_)
        return;
    drawQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        drawQueued_ = false;
        runShowingErrors([this] { DrawMap(); });
    });
}

// The strip keeps what lay under the last readout, so the next one puts it back first.
void TkvMap::showReadout(int x, int y)
{
    QImage& panel = panelImage();
    const int top = height() - ReadoutHeight;
    if (!readoutStrip_.isNull()) {
        QPainter restore(&panel);
        restore.drawImage(10, top, readoutStrip_);
    }
    const QString text = ReadoutText(x, y);
    const QFontMetrics metrics = fontMetrics();
    // Saved after the old strip is back and before the new text is drawn, so it holds clean map
    // pixels. Its width is that of the new text, which is what the next call has to cover.
    readoutStrip_ = panel.copy(10, top, metrics.horizontalAdvance(text), ReadoutHeight);
    QPainter painter(&panel);
    painter.setFont(font());
    painter.setPen(Qt::blue);
    painter.drawText(10, height() - 21 + metrics.ascent(), text);
    painter.end();
    update();
}

// ---- the mouse ----

void TkvMap::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The map itself reacts to the left button while enabled; OnMouseDown hears of every button,
    // after the map.
    if (event->button() == Qt::LeftButton && isEnabled())
        runShowingErrors([&] { MouseDownAt(at.x(), at.y()); });
    if (OnMouseDown)
        OnMouseDown(*this, event->button(), event->modifiers(), at.x(), at.y());
}

void TkvMap::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The map handles the move before OnMouseMove is called, so a listener that asks for DragMode
    // gets the state after this move. The readout comes last, on top of whatever the move redrew.
    runShowingErrors([&] { MouseMoveTo(event->buttons().testFlag(Qt::LeftButton), at.x(), at.y()); });
    if (OnMouseMove)
        OnMouseMove(*this, event->buttons(), event->modifiers(), at.x(), at.y());
    if (ShowKoord > 0)
        showReadout(at.x(), at.y());
}

void TkvMap::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Before the first PaintPanel the rectangle is empty and no position matches.
    if (attribution_.left() < at.x() && at.x() < attribution_.left() + attribution_.width() &&
        attribution_.top() < at.y() && at.y() < attribution_.top() + attribution_.height())
        QDesktopServices::openUrl(QUrl(Addresses.Attribution));
    runShowingErrors([&] { ClickDotsAt(at.x(), at.y()); });
    if (OnMouseUp)
        OnMouseUp(*this, event->button(), event->modifiers(), at.x(), at.y());
    // Comes last, so ClickDotsAt and OnMouseUp run before the drag is ended.
    runShowingErrors([this] { EndDrag(); });
}

// ---- the progress window of an area rendering ----

int TkvMap::OpenRenderProgress(const QString& text)
{
    // The returned slot identifies the window in the range, step and close calls below.
    return ShowProgressWindow(nullptr, text, 1);
}

void TkvMap::SetRenderProgressRange(int slot, int count)
{
    SetProgressRange(slot, 0, count);
}

void TkvMap::StepRenderProgress(int slot)
{
    StepProgress(slot, 0);
}

void TkvMap::CloseRenderProgress(int slot)
{
    CloseProgressWindow(slot);
}

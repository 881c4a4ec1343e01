/*
 * Connects the sheet's interaction logic to a Qt scroll area. Qt events are translated into calls
 * such as GridKeyDown, MouseDown and HandleScrollBar, and the logic answers through the overridden
 * hooks that repaint, place the scroll thumbs, run the timer and show the drag lines. Scrolling
 * goes by cells: the bars only display a thumb position from 0 to 127 and never shift pixels.
 * Drawing is deferred, since the hooks only mark areas for update and paintEvent does the
 * painting. The mouse handlers leave the last pointer position for the timer.
 */
#include "report/grid/ui/CustomRepGrid.h"

#include "report/grid/ui/InplaceEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace {

// The search starts at the owner itself and goes up the parents. The cast is dynamic because
// IReportOwner is a separate interface that a widget may or may not implement.
IReportOwner* FindReportOwner(QWidget* owner)
{
    for (QWidget* widget = owner; widget; widget = widget->parentWidget())
        if (auto* reportOwner = dynamic_cast<IReportOwner*>(widget))
            return reportOwner;
    return nullptr;
}

} // namespace

TCustomRepGrid::TCustomRepGrid(QWidget* owner)
    : QAbstractScrollArea(owner), TRepGridInteraction(FindReportOwner(owner))
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);   // the cursor tells borders and action cells
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { ScrollBarAction(false, action); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { ScrollBarAction(true, action); });
    // With thumb tracking off, ScrollBarAction ignores the drag, so the release is what moves the
    // sheet to the final position.
    connect(horizontalScrollBar(), &QAbstractSlider::sliderReleased, this,
            [this] { HandleScrollBar(false, scPosition, horizontalScrollBar()->sliderPosition()); });
    connect(verticalScrollBar(), &QAbstractSlider::sliderReleased, this,
            [this] { HandleScrollBar(true, scPosition, verticalScrollBar()->sliderPosition()); });
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // the grid paints every pixel itself, and nothing at all while disabled
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    SetScrollBars(ssBoth);
    resize(ColCount() * DefaultColWidth(), RowCount() * DefaultRowHeight());
}

// The editor goes first: its focus handling calls back into the sheet.
TCustomRepGrid::~TCustomRepGrid()
{
    // In this body the base parts are still whole; they are destroyed afterwards,
    // TRepGridInteraction first. When no editor was ever created the pointer is null and the
    // delete does nothing.
    delete cellEditor_;
}

void TCustomRepGrid::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
    const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // An empty range keeps an as-needed bar hidden until UpdateScrollRange finds something to
    // scroll.
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
}

void TCustomRepGrid::SetBorderStyle(TBorderStyle borderStyle)
{
    setFrameStyle(borderStyle == bsNone ? QFrame::NoFrame : (QFrame::StyledPanel | QFrame::Sunken));
}

bool TCustomRepGrid::GridVisible() const
{
    // the stored flag: the sheets' page control hides every page but the current one
    return TRepGridStorage::GridVisible();
}

void TCustomRepGrid::SetGridVisible(bool visible)
{
    TRepGridStorage::SetGridVisible(visible);
    setVisible(visible);
}

void TCustomRepGrid::CopyToClipboard()
{
    // The slot is called by name, so a derived grid may return another kind of editor from
    // ShownCellEditor as long as it has that slot.
    if (QWidget* editor = ShownCellEditor())
        QMetaObject::invokeMethod(editor, "copy");
    else
        TRepGridEditing::CopyToClipboard();
}

void TCustomRepGrid::CutToClipboard()
{
    if (QWidget* editor = ShownCellEditor())
        QMetaObject::invokeMethod(editor, "cut");
    else
        TRepGridEditing::CutToClipboard();
}

void TCustomRepGrid::PasteFromClipboard()
{
    // The text check comes before the choice of target, so a clipboard without text leaves both
    // the editor and the cells alone.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    if (QWidget* editor = ShownCellEditor())
        QMetaObject::invokeMethod(editor, "paste");
    else
        PasteText(data->text());
}

void TCustomRepGrid::Repaint()
{
    viewport()->update();
}

void TCustomRepGrid::InvalidateRect(const QRect& rect)
{
    viewport()->update(rect);
}

QWidget* TCustomRepGrid::ShownCellEditor() const
{
    // isHidden looks at the editor's own state, whereas isVisible would also be false whenever a
    // parent is hidden. An open editor on a sheet that is not the current page therefore still
    // counts as shown.
    return cellEditor_ && !cellEditor_->isHidden() ? cellEditor_ : nullptr;
}

TGridPaintState TCustomRepGrid::PaintState() const
{
    return {HasFocus(), ShownCellEditor() != nullptr};
}

void TCustomRepGrid::paintEvent(QPaintEvent* event)
{
    if (!isEnabled())
        return;
    QPainter canvas(viewport());
    canvas.setClipRegion(event->region());
    TRepGridPainter(*this).Paint(canvas, PaintState());
    // the drag lines invert what lies under them
    canvas.setCompositionMode(QPainter::CompositionMode_Difference);
    // Difference with white gives 255 minus the value beneath, so 200 becomes 55; the dense
    // pattern does this to only part of the pixels. The lines come after the sheet because they
    // need its pixels to invert.
    if (!sizingLine_.isNull())
        canvas.fillRect(sizingLine_, QBrush(Qt::white, Qt::Dense4Pattern));
    if (!moveLine_.isNull())
        canvas.fillRect(moveLine_, QBrush(Qt::white, Qt::Dense4Pattern));
}

void TCustomRepGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ClientSize = viewport()->size();
}

bool TCustomRepGrid::viewportEvent(QEvent* event)
{
    // The new size is stored before the range is worked out. The base call then passes the event
    // on to resizeEvent.
    if (event->type() == QEvent::Resize) {
        ClientSize = viewport()->size();
        UpdateScrollRange();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TCustomRepGrid::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    UpdateScrollRange();
}

// Qt calls this whenever a bar's value changes, also after setValue in UpdateScrollPos; the base
// version would repaint the viewport each time.
void TCustomRepGrid::scrollContentsBy(int, int)
{
    // the first visible cell, not a pixel offset, says what the sheet shows
}

void TCustomRepGrid::UpdateScrollRange()
{
    // An axis that can scroll gets 128 thumb positions whatever its number of cells; one that
    // cannot gets an empty range.
    horizontalScrollBar()->setRange(0, CanScroll(false) ? 127 : 0);
    verticalScrollBar()->setRange(0, CanScroll(true) ? 127 : 0);
    TRepGridInteraction::UpdateScrollRange();
}

void TCustomRepGrid::UpdateScrollPos()
{
    if (scrollBars_ == ssNone)
        return;
    for (const bool vertical : {false, true}) {
        QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
        // setValue does not emit actionTriggered, so placing the thumb here does not come back as
        // a scroll command.
        if (const int thumb = ScrollThumb(vertical); bar->value() != thumb)
            bar->setValue(thumb);
    }
}

void TCustomRepGrid::ScrollBarAction(bool vertical, int action)
{
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    TScrollCode code;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
    case QAbstractSlider::SliderToMinimum: code = scTop; break;
    case QAbstractSlider::SliderToMaximum: code = scBottom; break;
    case QAbstractSlider::SliderMove:
        // without thumb tracking the thumb moves alone until it is released
        if (!(Options() & goThumbTracking))
            return;
        code = scTrack;
        break;
    default: return;
    }
    // The sheet scrolls first, and the thumb is then set from where it ended up. If a line step
    // proposes 6 but ScrollThumb still gives 5, the bar stays at 5.
    HandleScrollBar(vertical, code, bar->sliderPosition());
    // the bar applies its slider position after this action
    bar->setSliderPosition(ScrollThumb(vertical));
}

void TCustomRepGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    // One Qt event serves both as key press and as typed character, in that order. It is accepted
    // in either case, so parents do not see it.
    GridKeyDown(key, event->modifiers());
    if (QChar ch = TypedChar(*event); !ch.isNull())
        GridChar(ch);
    event->accept();
}

void TCustomRepGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pointer_ = event->position().toPoint();
    MouseDown(pointer_, event->modifiers(), false);
    // The editor is tested after MouseDown, so one created during that call gets the click time as
    // well.
    if (cellEditor_)
        cellEditor_->LastGridClickTime = event->timestamp();
}

void TCustomRepGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pointer_ = event->position().toPoint();
    // Qt sends a normal press before the double click, so MouseDown has already run once with
    // false for the same gesture.
    MouseDown(pointer_, event->modifiers(), true);
}

void TCustomRepGrid::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position().toPoint();
    MouseMove(pointer_);
    // Mouse tracking is on, so this also runs with no button held and the cursor follows what lies
    // under the pointer.
    viewport()->setCursor(CursorAt(pointer_));
}

void TCustomRepGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pointer_ = event->position().toPoint();
    MouseUp(pointer_);
}

void TCustomRepGrid::wheelEvent(QWheelEvent* event)
{
    // Only the sign counts: a delta of -120 or -240 is one step either way. Purely horizontal
    // wheel movement does nothing.
    if (const int delta = event->angleDelta().y(); delta != 0)
        WheelStep(delta < 0);
    event->accept();
}

void TCustomRepGrid::timerEvent(QTimerEvent* event)
{
    // The tick reuses the last pointer position, so it works while the mouse is held still and no
    // move events come.
    if (event->timerId() == timer1_.timerId())
        TimerTick(pointer_);
    else
        QAbstractScrollArea::timerEvent(event);
}

void TCustomRepGrid::StartTimer()
{
    timer1_.start(60, this);
}

void TCustomRepGrid::StopTimer()
{
    timer1_.stop();
}

bool TCustomRepGrid::FocusOutside() const
{
    const QWidget* focused = QApplication::focusWidget();
    // No focus widget at all, as when another application is active, counts as outside. The editor
    // counts as inside by being a descendant of the sheet.
    return !focused || (focused != this && !isAncestorOf(focused));
}

bool TCustomRepGrid::HasFocus() const
{
    return !FocusOutside();
}

bool TCustomRepGrid::TakeFocus()
{
    // hasFocus() is about this widget alone, so while the editor has the focus the sheet does take
    // it over.
    if (focusPolicy() != Qt::NoFocus && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    return true;
}

IInplaceEditor* TCustomRepGrid::CreateCellEditor()
{
    // The same object is kept as a widget for the focus and clipboard checks and returned as the
    // interface the interaction works with; the destructor deletes it.
    cellEditor_ = new TRepInplaceEdit(*this);
    return cellEditor_;
}

void TCustomRepGrid::InvalidateSelection()
{
    InvalidateRange(GetSelectionRect());
}

void TCustomRepGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // When the focus merely returns from the editor, the selection is not repainted and the editor
    // is not synchronised again. The flag holds for one focus event and is then cleared.
    if (!focusFromEditor_) {
        InvalidateSelection();
        SyncCellEditor();
    }
    focusFromEditor_ = false;
}

void TCustomRepGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    InvalidateSelection();
    // a popup menu over the sheet leaves the focus where it is
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // Focus moving into the editor must not close it; any other move does.
    if (!cellEditor_ || QApplication::focusWidget() != cellEditor_)
        CloseCellEditor();
    // Only when the focus has left both sheet and editor is a running drag cancelled and the sheet
    // told of the exit.
    if (FocusOutside()) {
        CancelMode();
        GridExit();
    }
}

// Qt updates the focus widget before it sends the focus-out event, so the new holder is already
// known here. If it is the sheet, the flag is set for the focusInEvent that follows; if it is some
// other part of the sheet, nothing happens.
void TCustomRepGrid::EditorLostFocus()
{
    if (QApplication::focusWidget() == this)
        focusFromEditor_ = true;
    else if (FocusOutside())
        GridExit();
}

// Answering false tells Qt that the focus did not move, and the Tab press then goes on to
// keyPressEvent.
bool TCustomRepGrid::focusNextPrevChild(bool next)
{
    // with tabs on, Tab moves between cells
    return (Options() & goTabs) ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

QRect TCustomRepGrid::MoveLineRect() const
{
    TGridAxisInfo cols, rows;
    CalcAxisInfo(cols, rows);
    const bool columns = MouseState == msColMoving;
    const TGridAxisInfo& axis = columns ? cols : rows;
    // the drop side: before the target when moving back, after it when moving on
    int position = axis.CellStart(MoveTo);
    // For a target that starts at 100 and is 50 wide, moving back puts the line around 100, and
    // moving on puts it around 150. The 5 pixel band then covers 98 to 102 or 148 to 152.
    if (MoveTo > MoveFrom)
        position += axis.Extent(MoveTo);
    const QSize client = viewport()->size();
    return columns ? QRect(position - 2, 0, 5, client.height()) : QRect(0, position - 2, client.width(), 5);
}

void TCustomRepGrid::DrawSizingLine()
{
    // Each call toggles the line: a null rectangle means not shown. To follow a new SizingPos it
    // has to be called twice, once to remove the old line and once to show the new one.
    if (!sizingLine_.isNull()) {
        viewport()->update(sizingLine_);
        sizingLine_ = QRect();
        return;
    }
    const QSize client = viewport()->size();
    sizingLine_ = MouseState == msColSizing ? QRect(SizingPos, 0, 1, client.height())
                                            : QRect(0, SizingPos, client.width(), 1);
    viewport()->update(sizingLine_);
}

void TCustomRepGrid::DrawMoveLine()
{
    // The stored rectangle is the one cleared, so MoveTo may already have changed by the time the
    // old line is removed.
    if (!moveLine_.isNull()) {
        viewport()->update(moveLine_);
        moveLine_ = QRect();
        return;
    }
    moveLine_ = MoveLineRect();
    viewport()->update(moveLine_);
}

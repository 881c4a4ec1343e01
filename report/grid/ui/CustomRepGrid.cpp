#include "report/grid/ui/CustomRepGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace {

IReportOwner* FindReportOwner(QWidget* owner)
{
    for (QWidget* widget = owner; widget; widget = widget->parentWidget())
        if (auto* reportOwner = dynamic_cast<IReportOwner*>(widget))
            return reportOwner;
    return nullptr;
}

} // namespace

TCustomRepGrid::TCustomRepGrid(QWidget* owner) : QAbstractScrollArea(owner), TRepGridEditing(FindReportOwner(owner))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // the grid paints every pixel itself, and nothing at all while disabled
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    SetScrollBars(ssBoth);
    resize(ColCount() * DefaultColWidth(), RowCount() * DefaultRowHeight());
}

void TCustomRepGrid::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
    const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
}

void TCustomRepGrid::SetBorderStyle(TBorderStyle borderStyle)
{
    setFrameStyle(borderStyle == bsNone ? QFrame::NoFrame : (QFrame::StyledPanel | QFrame::Sunken));
}

bool TCustomRepGrid::GridVisible() const
{
    return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void TCustomRepGrid::SetGridVisible(bool visible)
{
    setVisible(visible);
}

void TCustomRepGrid::CopyToClipboard()
{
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

TGridPaintState TCustomRepGrid::PaintState() const
{
    const QWidget* focused = QApplication::focusWidget();
    return {focused && (focused == this || isAncestorOf(focused)), false};
}

void TCustomRepGrid::paintEvent(QPaintEvent* event)
{
    if (!isEnabled())
        return;
    QPainter canvas(viewport());
    canvas.setClipRegion(event->region());
    TRepGridPainter(*this).Paint(canvas, PaintState());
}

void TCustomRepGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    ClientSize = viewport()->size();
}

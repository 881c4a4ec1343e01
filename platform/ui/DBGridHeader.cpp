#include "platform/ui/DBGridHeader.h"

#include "platform/ui/DBGrid.h"

#include <QMouseEvent>
#include <QPainter>

TDBGridHeader::TDBGridHeader(Qt::Orientation orientation, TDBGrid* grid)
    : QHeaderView(orientation, grid), grid_(grid)
{
    // Pressing a section must not select cells behind the grid's back.
    setSectionsClickable(false);
    setHighlightSections(false);
}

// The style leaves the painter clipped to nothing when it had no clipping before: what is drawn
// over the section afterwards needs the painter as it was.
void TDBGridHeader::PaintDefault(QPainter* painter, const QRect& rect, int section) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, section);
    painter->restore();
}

void TDBGridHeader::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    grid_->paintFixedSection(this, *painter, rect, section);
}

void TDBGridHeader::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    grid_->headerPressed(this, event);
}

void TDBGridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    grid_->headerReleased(this, event);
}

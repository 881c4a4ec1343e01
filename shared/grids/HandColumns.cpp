/*
 * A filter on the grid's viewport asks a caller's function at each mouse move whether to show the
 * hand. ShowHandOverColumns only wraps a column list and an optional condition into such a
 * function.
 */
#include "shared/grids/HandColumns.h"

#include "platform/ui/DBGrid.h"

#include <QEvent>
#include <QList>
#include <QMouseEvent>

namespace {

class THandColumns : public QObject
{
public:
    THandColumns(TDBGrid* grid, std::function<bool(int, const QPoint&)> hand)
        : QObject(grid), grid_(grid), hand_(std::move(hand))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
            const bool hand = hand_(grid_->DataColumnAt(position.x()), position);
            // The arrow is set explicitly, as the hand would otherwise stay after leaving the
            // column.
            grid_->viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TDBGrid* grid_;
    std::function<bool(int, const QPoint&)> hand_;
};

}   // namespace

void ShowHandWhere(TDBGrid* grid, std::function<bool(int dataColumn, const QPoint& position)> hand)
{
    // Without tracking, Qt sends move events only while a button is held.
    grid->viewport()->setMouseTracking(true);
    grid->viewport()->installEventFilter(new THandColumns(grid, std::move(hand)));
}

void ShowHandOverColumns(TDBGrid* grid, std::initializer_list<int> columns, std::function<bool()> when)
{
    ShowHandWhere(grid, [columns = QList<int>(columns), when = std::move(when)](int column, const QPoint&) {
        // The condition is asked anew at each move over a listed column, so a change shows at the
        // next move; an empty one means no condition.
        return columns.contains(column) && (!when || when());
    });
}

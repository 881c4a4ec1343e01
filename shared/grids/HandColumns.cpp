#include "shared/grids/HandColumns.h"

#include "platform/ui/DBGrid.h"

#include <QEvent>
#include <QList>
#include <QMouseEvent>

namespace {

class THandColumns : public QObject
{
public:
    THandColumns(TDBGrid* grid, std::initializer_list<int> columns, std::function<bool()> when)
        : QObject(grid), grid_(grid), columns_(columns), when_(std::move(when))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
            const bool hand = columns_.contains(grid_->DataColumnAt(x)) && (!when_ || when_());
            grid_->viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TDBGrid* grid_;
    QList<int> columns_;
    std::function<bool()> when_;
};

}   // namespace

void ShowHandOverColumns(TDBGrid* grid, std::initializer_list<int> columns, std::function<bool()> when)
{
    grid->viewport()->setMouseTracking(true);
    grid->viewport()->installEventFilter(new THandColumns(grid, columns, std::move(when)));
}

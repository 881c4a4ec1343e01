/*
 * An event filter, owned by the grid it watches, turns a press of either Enter key into a Post of
 * the grid's data set; every other event passes through to the grid.
 */
#include "shared/grids/EnterPostsRow.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageBoxes.h"

#include <QKeyEvent>

namespace {

class TEnterPostsRow : public QObject
{
public:
    explicit TEnterPostsRow(TDBGrid* grid) : QObject(grid), grid_(grid) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        TDataSet* set = grid_->DataSource() ? grid_->DataSource()->DataSet() : nullptr;
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || grid_->EditorMode() || !set ||
            (set->State() != dsEdit && set->State() != dsInsert))
            return false;
        ShowingErrors(grid_, [set] { set->Post(); })();
        // Consuming the key keeps the grid from handling the same Enter and opening its editor.
        return true;
    }

private:
    TDBGrid* grid_;
};

}   // namespace

void PostRowOnEnter(TDBGrid* grid)
{
    grid->installEventFilter(new TEnterPostsRow(grid));
}

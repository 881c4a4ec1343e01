#include "modules/impact/ui/EnterPostsRecord.h"

#include "modules/impact/core/DM.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QKeyEvent>
#include <QPointer>

namespace impactreg {

TEnterPostsRecord::TEnterPostsRecord(QWidget* root) : QObject(root)
{
    for (TKVGrid* grid : root->findChildren<TKVGrid*>()) {
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }
    for (QWidget* edit : root->findChildren<TDBEdit*>())
        edit->installEventFilter(this);
    for (QWidget* memo : root->findChildren<TDBMemo*>())
        memo->installEventFilter(this);
}

bool TEnterPostsRecord::eventFilter(QObject* watched, QEvent* event)
{
    // The cell editor of a grid is made on its first use: it gets the filter too.
    if (event->type() == QEvent::ChildAdded && watched->parent() && qobject_cast<TKVGrid*>(watched->parent())) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->installEventFilter(this);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    try {
        return enterPressed(watched);
    } catch (...) {   // a value the field refuses: said, and the record stays in edit
        ShowCurrentException(qobject_cast<QWidget*>(watched));
        return true;
    }
}

// Enter in an edit or memo writes it and posts the record; a grid's row is posted once the grid has
// written its cell. Answers whether the key was used.
bool TEnterPostsRecord::enterPressed(QObject* watched)
{
    TDataSource* source = nullptr;
    if (auto* edit = qobject_cast<TDBEdit*>(watched)) {
        edit->UpdateRecord();
        source = edit->DataSource();
    } else if (auto* memo = qobject_cast<TDBMemo*>(watched)) {
        memo->UpdateRecord();
        source = memo->DataSource();
    } else {
        // A grid writes the cell on Enter itself; the row is posted once it has.
        for (QObject* parent = watched; parent; parent = parent->parent())
            if (auto* grid = qobject_cast<TKVGrid*>(parent)) {
                if (grid->DataSource())
                    postAndEditLater(grid->DataSource()->DataSet());
                break;
            }
        return false;
    }
    TDataSet* data = source ? source->DataSet() : nullptr;
    if (data && (data->State() == dsEdit || data->State() == dsInsert)) {
        DM->PostAndCommit(*data, false);
        data->Edit();
    }
    return true;
}

void TEnterPostsRecord::postAndEditLater(TDataSet* data)
{
    QPointer<TEnterPostsRecord> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, data] {
            if (self && DM && data->Active() && (data->State() == dsEdit || data->State() == dsInsert))
                ShowingErrors(nullptr, [data] {
                    DM->PostAndCommit(*data, false);
                    data->Edit();
                })();
        },
        Qt::QueuedConnection);
}

}   // namespace impactreg

#include "modules/waste/ui/form2tp/ListKeys.h"

#include "shared/grids/KVGrid.h"

#include <QApplication>
#include <QKeyEvent>

namespace waste {

bool MoveFocusOutsideGrids(QWidget* window, QKeyEvent* event)
{
    const int key = event->key();
    if (qobject_cast<TKVGrid*>(window->focusWidget()) ||
        (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    // the window moves the focus along its chain as for Tab and Shift+Tab
    QKeyEvent tab(QEvent::KeyPress, key == Qt::Key_Up ? Qt::Key_Backtab : Qt::Key_Tab,
                  key == Qt::Key_Up ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(window, &tab);
    event->accept();
    return true;
}

}   // namespace waste

#pragma once
// What the capacity windows and the project list share: the territory their title lines start
// with, the wait window around a reload, the actions of their tool bars and their modal showing.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/forms/WaitWindow.h"

#include <QToolBar>

namespace waste {

// The full name of the work region, "Российская федерация" for none or "0".
QString WorkRegionTitle();

// Runs the body behind the wait window "Подождите, идет поиск данных..." when asked.
template <class Body>
void WithSearchWait(bool showWait, Body body)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), body);
}

// A window action with its hint, placed on the tool bar.
template <class Slot>
QAction* AddToolAction(QWidget* window, QToolBar* tools, const QString& caption, const char* name, const QString& hint,
                       const QKeySequence& keys, Slot slot)
{
    QAction* created = AddWindowAction(window, caption, name, keys, slot);
    created->setToolTip(hint);
    tools->addAction(created);
    return created;
}

// Makes the window behind the wait window the caller showed (which closes also when making
// fails), shows it modal and maximised, and answers what Result reads of it before it is freed.
template <class Window, class Make, class Result>
auto ShowModalMaximised(Make make, Result result)
{
    Window* window = nullptr;
    try {
        window = make();
    } catch (...) {
        FreeMessageWindow();
        throw;
    }
    window->setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window->ShowModal();
    const auto answer = result(*window);
    delete window;
    return answer;
}

}   // namespace waste

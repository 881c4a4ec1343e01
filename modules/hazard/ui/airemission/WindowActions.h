#pragma once
// What the air-emission windows build alike: actions whose failures are shown rather than thrown
// into the event loop, drop-down menu buttons and grid columns with a long name.

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class TKVGrid;

namespace heldra {

// Runs the work; a failure shows in an error box over Parent, the silent abort shows nothing.
void RunGuarded(QWidget* parent, const std::function<void()>& work);
// An action of the window named Name that runs its work guarded; the window's shortcuts reach it.
QAction* NewWindowAction(QWidget* window, const char* name, const QString& caption, std::function<void()> work);
QToolButton* AddMenuButton(QToolBar* bar, QMenu* menu);
// The drop-down buttons "Файл" (the actions, a separator, Close) and "Помощь" (Help, a separator,
// the normative documents) of the air-emission windows.
void AddFileAndHelpMenus(QToolBar* bar, const QList<QAction*>& fileActions, QAction* close, QAction* help,
                         QAction* documents);
void AddGridColumn(TKVGrid* grid, const char* field, const QString& title, int width, const QString& longName);

}   // namespace heldra

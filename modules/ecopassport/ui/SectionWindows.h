#pragma once
// The passport's windows by the command of their section (the main window's numbering: 201 table
// 2.1, 501 table 5.1, 60411 table 6.4.11, ...). Each table's unit registers its window in
// RegisterPassportWindows; the main window and Show create them from here. A window is a TChildForm
// or a TVestraForm; it frees itself when it closes.

#include <QString>
#include <functional>

class QWidget;

namespace naturecard {

using TWindowFactory = std::function<QWidget*()>;

void RegisterSectionWindow(int command, TWindowFactory create);
void UnregisterSectionWindow(int command);
bool HasSectionWindow(int command);
// A new window of the command; none for a command without a window.
QWidget* CreateSectionWindow(int command);
// Registers every window the module has (once).
void RegisterPassportWindows();

// The section command of a table task of Show (5001 table 5.1 is command 501, 6042 table 6.4.11 is
// command 60411); the task itself for the others.
int TableTaskCommand(int task);

// Shows the window modally and maximised and returns when it is gone (freed).
void ShowWindowModally(QWidget* window);

}   // namespace naturecard

#pragma once
// What the windows' layer does when the data module opens and goes: the report engine is bound,
// the shared windows see the connection (the library's windows take no part in change notices)
// and the reference-book menus are made at the first use, all of it undone with the last; errors
// of code without windows show in boxes.

namespace methodbook {

void InstallModuleHooks();

// True while the connection answers; otherwise the reconnect window: true once it is restored,
// and when the user gives up the application ends and the answer is false.
bool CheckConnection();

}   // namespace methodbook

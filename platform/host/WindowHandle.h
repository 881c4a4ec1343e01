#pragma once
// A window handle that crosses library borders is a QWidget pointer (null: no window).

class QWidget;

using WindowHandle = QWidget*;

// The window that owns this library's windows: the host's window handed to the library's SetHandle
// export. Each module library keeps its own. The library passes it on to the libraries it loads.
WindowHandle ApplicationWindow();
void SetApplicationWindow(WindowHandle window);

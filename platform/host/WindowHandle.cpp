#include "platform/host/WindowHandle.h"

namespace {
WindowHandle applicationWindow = nullptr;
}

WindowHandle ApplicationWindow()
{
    return applicationWindow;
}

void SetApplicationWindow(WindowHandle window)
{
    applicationWindow = window;
}

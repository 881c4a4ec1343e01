#pragma once
// Function types of the plug-in exports that every module library offers and that hosts (the host
// program, a window showing another module in a panel) call by name. Texts are zero-terminated
// Windows-1251 strings.

#include "platform/host/WindowHandle.h"

#include <cstdint>

// Makes the window the owner of the library's windows (null releases it): 0 on success, 1 on failure.
using SetHandleFunc = int (*)(WindowHandle window);
// Runs a task: user, password, database, enterprise code, year, region, task string. The result is
// the module's status or, for a window shown in a host's panel, that window's handle.
using ShowFunc = std::intptr_t (*)(const char* user, const char* password, const char* database,
                                   const char* enterpriseCode, const char* year, const char* region,
                                   const char* task);

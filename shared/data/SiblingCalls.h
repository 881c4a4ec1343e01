#pragma once
// What a module library does with the sibling libraries it loads by file name from its own folder:
// loading one, and calling a ShowKl picker with the module's database account.

#include "shared/data/JbridgeFunc.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"

#include <QString>
#include <cstdint>
#include <vector>

// The module folder's library file (ProgramPath, the name mapped to the platform's), its handle
// kept in Handles; null when the file is missing or does not load.
LibraryHandle LoadSiblingLibrary(const char* fileName, std::vector<LibraryHandle>& handles);

// The picker's answer (a short string read back); empty when nothing was chosen. An export without
// a stand-by must be bound: the callers test it first.
QString PickWithShowKl(const TBridgeFunction<ShowKlFunc>& showKl, const QString& classifier, std::uint8_t flagA,
                       std::uint8_t flagB, const QString& param, const QString& current);

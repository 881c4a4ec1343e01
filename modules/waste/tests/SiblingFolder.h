#pragma once
// A module folder for window tests: the classifier and waste directory stand-ins linked into it, the
// module state pointed at it and the sibling libraries loaded from it.

#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"

#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>

inline void LoadSiblingsFrom(const QTemporaryDir& folder)
{
    for (const char* name : {"catlib.so", "wastecat.so"})
        QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)), folder.filePath(QLatin1String(name)));
    WS.ModuleFolder = folder.path() + QLatin1Char('/');
    LoadSiblingLibraries();
}

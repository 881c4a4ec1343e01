#pragma once
// The recording stand-in of a sibling library for the land-use window tests: linked under the
// library's file name into the module folder, loaded with no calls recorded yet.

#include "modules/landuse/core/LanduseState.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"

#include <QFile>
#include <QString>

inline LibraryHandle LoadRecordingAs(const QString& folder, const QString& fileName)
{
    landuse::LS.ModuleFolder = folder;
    const QString path = folder + QLatin1Char('/') + fileName;
    QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), path);
    LibraryHandle library = LoadLibraryFile(path);
    if (library)
        LibraryFunction<void (*)()>(library, "ClearRecordedCalls")();
    return library;
}

inline QString RecordedCalls(LibraryHandle library)
{
    return QString::fromUtf8(LibraryFunction<const char* (*)()>(library, "RecordedCalls")());
}

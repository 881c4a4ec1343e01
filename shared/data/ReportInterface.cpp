#include "shared/data/ReportInterface.h"

#include "platform/host/PluginExports.h"

void* CreateReportIntf = nullptr;

LibraryHandle LoadReportInterfaceLibrary(const QString& folder)
{
    const LibraryHandle library = LoadLibraryFrom(folder, QStringLiteral("repcore.dll"));
    if (!library)
        return nullptr;
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(library, "SetHandle"))
        setHandle(ApplicationWindow());
    CreateReportIntf = LibraryExport(library, "CreateReportIntf");
    return library;
}

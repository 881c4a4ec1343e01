#include "modules/air/core/MethodLibrary.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"

LibraryHandle MethodLibraryHandle = nullptr;

void LoadMethodLibrary(QString& folder)
{
    folder = ProgramPath;
    if (MethodLibraryHandle)
        return;
    MethodLibraryHandle = LoadLibraryFile(ProgramPath + QStringLiteral("Methodbook.dll"));
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(MethodLibraryHandle, "SetHandle"))
        setHandle(ApplicationWindow());
}

void FreeMethodLibrary()
{
    // Also called while the library is unloaded at exit: with none loaded there is nothing to ask
    // (asking would note the failure in texts already destroyed).
    if (!MethodLibraryHandle)
        return;
    if (const auto setHandle = LibraryFunction<SetHandleFunc>(MethodLibraryHandle, "SetHandle"))
        setHandle(nullptr);
    FreeLibraryHandle(MethodLibraryHandle);
    MethodLibraryHandle = nullptr;
}

void WriteMethodsPath(const QString& path)
{
    TIniFile ini(GetIniFileName());
    ini.WriteString(QStringLiteral("METODICS"), QStringLiteral("PATH"), path);
}

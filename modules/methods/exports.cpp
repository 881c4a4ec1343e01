// The exports of the method library: Windows-1251 texts in, and no exception crosses to the caller
// (a failed call shows its error and returns).

#include "modules/methods/core/MethodCall.h"
#include "modules/methods/ui/LibraryExports.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/ModuleHooks.h"

#include "shared/data/ExportGuard.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/MessageForm.h"

#include "platform/host/MethodExports.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <cstdint>
#include <cstring>

using namespace methodbook;

#define METHODS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The bridge goes with the library.
struct TUnload
{
    ~TUnload() { GuardedExport([] { ReleaseJavaMethodBridge(); return 0; }, 0); }
} Unload;

}   // namespace

METHODS_EXPORT void CallMetodic(const char* user, const char* password, const char* database, const char* folder,
                                const char* params, MethodResultCallback callback)
{
    GuardedExport(
        [&] {
            InstallModuleHooks();
            RunCallMetodic({database != nullptr, ExportText(user), ExportText(password), ExportText(database)},
                           ExportText(folder), ExportText(params), callback, RunMethodCall);
            return 0;
        },
        0, [] { ShowDatabaseError(std::current_exception()); });
}

// ---- the plug-in exports: reference books and calculation lists by task number, the enterprise
// window, the method list and the export of method data ----

namespace {

// The GetTaskNumbers answer, kept (and enlarged when needed) until the library goes.
QByteArray TaskNumbersBuffer;

void ShowExportError()
{
    FreeMessageWindow();
    ShowError(ExceptionMessage(std::current_exception()));
}

}   // namespace

METHODS_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

METHODS_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t, std::int32_t, char*)
{
    return 0;
}

METHODS_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char* kodp, const char*,
                                          const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            TaskNumbersBuffer = ToWin1251(TaskNumbersText(ExportText(kodp), ExportText(region), ExportText(task)));
            return TaskNumbersBuffer.constData();
        },
        "");
}

METHODS_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                  const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            InstallModuleHooks();
            const QString yearText = ExportText(year);
            return RunShowTask({database != nullptr, ExportText(user), ExportText(password), ExportText(database)},
                               ExportText(kodp), year ? &yearText : nullptr, ExportText(region), ExportText(task));
        },
        1, ShowExportError);
}

METHODS_EXPORT void ShowMetodics(const char* folder, const char* params)
{
    GuardedExport(
        [&] {
            InstallModuleHooks();
            RunShowMetodics(ExportText(folder), ExportText(params));
            return 0;
        },
        0, ShowExportError);
}

// Buffer null: only the length of the packet's text.
METHODS_EXPORT std::int32_t ListMetodics(std::int32_t group, const char* folder, char* buffer)
{
    return GuardedExport<std::int32_t>(
        [&] {
            InstallModuleHooks();
            const QByteArray packet = RunListMetodics(group, ExportText(folder));
            if (buffer)
                std::memcpy(buffer, packet.constData(), size_t(packet.size()) + 1);
            return std::int32_t(packet.size());
        },
        0, [] { ShowDatabaseError(std::current_exception()); });
}

METHODS_EXPORT void ExportMetodics()
{
    GuardedExport(
        [] {
            InstallModuleHooks();
            RunExportMetodics();
            return 0;
        },
        0, ShowExportError);
}

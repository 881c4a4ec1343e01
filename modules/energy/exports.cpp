// The exports of the energy passport module library: Windows-1251 texts in, and no exception
// crosses to the host.

#include "modules/energy/ui/PowerShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/WindowHandle.h"

#include <cstdint>

using namespace powerdoc;

// C linkage keeps the names unmangled so the host can find them by plain name, and default
// visibility keeps them exported even if the library is built with hidden symbols.
#define POWERDOC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The values are filled in by position, so their order must follow the fields of TShellCall. It is
// called inside the guarded lambdas, which puts the text conversion under the guard too.
TShellCall Call(const char* user, const char* password, const char* database, const char* kodp, const char* year,
                const char* region, const char* task)
{
    return {ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
            ExportText(year), ExportText(region), ExportText(task)};
}

}   // namespace

POWERDOC_EXPORT int SetHandle(WindowHandle handle)
{
    return SetShellHandle(handle);
}

POWERDOC_EXPORT void SetUser(const char* userName)
{
    // The 0 only gives the guard a value to return and is dropped. If the conversion throws, the
    // assignment is not reached and the previous name stays.
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

// The module works on its own connection.
POWERDOC_EXPORT void SetDBHandle(void*)
{
}

POWERDOC_EXPORT void SetParam(const char* name, const char* value)
{
    SetShellParamText(name, value);
}

// A shorthand for SetParam with the name KODP.
POWERDOC_EXPORT void SetFactory(const char* enterpriseCode)
{
    SetParam("KODP", enterpriseCode);
}

// The host gets null when an exception ends the call.
POWERDOC_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                           const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] { return KeepTaskNumbers(RunGetTaskNumbers(Call(user, password, database, kodp, year, region, task))); },
        nullptr);
}

POWERDOC_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                   const char* year, const char* region, const char* task)
{
    // Here and in ExportData a failure is told by -1.
    return GuardedExport<std::intptr_t>(
        [&] { return RunShow(Call(user, password, database, kodp, year, region, task)); }, -1);
}

POWERDOC_EXPORT std::int32_t ExportData(const char* user, const char* password, const char* database,
                                        const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] { return RunExportData(Call(user, password, database, kodp, year, region, task)); }, -1);
}

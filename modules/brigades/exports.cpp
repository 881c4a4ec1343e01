// The exports of the fire-depot module library: Windows-1251 texts in, and no exception crosses to
// the host.

#include "modules/brigades/core/BrigadeTasks.h"
#include "modules/brigades/ui/BrigadeShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/host/WindowHandle.h"

#include <cstdint>

using namespace brigadeplan;

#define BRIGADEPLAN_EXPORT extern "C" __attribute__((visibility("default")))

BRIGADEPLAN_EXPORT int SetHandle(WindowHandle handle)
{
    return SetShellHandle(handle);
}

BRIGADEPLAN_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

BRIGADEPLAN_EXPORT void SetParam(const char* name, const char* value)
{
    SetShellParamText(name, value);
}

BRIGADEPLAN_EXPORT void SetFactory(const char* enterpriseCode)
{
    SetParam("KODP", enterpriseCode);
}

// Only the enterprise code is looked at: any code, even an empty one, lists the tasks; none lists nothing.
BRIGADEPLAN_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char* kodp, const char*,
                                              const char*, const char*)
{
    return GuardedExport<const char*>([&]() -> const char* {
        TraceLog(QStringLiteral("GetTaskNumbers"));
        return kodp ? KeepTaskNumbers(TaskNumbers()) : nullptr;
    }, nullptr);
}

BRIGADEPLAN_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                      const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>([&] {
        return RunShow({ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                        ExportText(year), ExportText(region), ExportText(task)});
    }, -1);
}

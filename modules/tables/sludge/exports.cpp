// The exports of the sludge module library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/TablesExports.h"

#include "shared/data/ExportGuard.h"

using namespace tables;

#define SLUDGE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

TTablesLibraryLife LibraryLife;

}   // namespace

SLUDGE_EXPORT int SetHandle(WindowHandle window)
{
    return SetTablesHandle(window);
}

SLUDGE_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { TS.User = ExportText(userName); return 0; }, 0);
}

// The navigator's callback is taken and not kept.
SLUDGE_EXPORT void* FindCallPr(void*)
{
    return nullptr;
}

SLUDGE_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database, const char* kodp,
                                         const char* year, const char* region, const char* task)
{
    return GuardedTaskNumbers(RunSludgeTaskNumbers, ExportCall(user, password, database, kodp, year, region, task));
}

SLUDGE_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t, std::int32_t, char* buffer)
{
    WriteTaskYears(buffer);
    return 1;
}

SLUDGE_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                 const char* year, const char* region, const char* task)
{
    return GuardedTablesShow(RunSludgeShow, ExportCall(user, password, database, kodp, year, region, task));
}

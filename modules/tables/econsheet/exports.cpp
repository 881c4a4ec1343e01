// The exports of the econsheet module library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/tables/ui/TablesExports.h"

using namespace tables;

#define ECONSHEET_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

TTablesLibraryLife LibraryLife;

}   // namespace

ECONSHEET_EXPORT int SetHandle(WindowHandle window)
{
    return SetTablesHandle(window);
}

ECONSHEET_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                            const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedTaskNumbers(RunEconsheetTaskNumbers, ExportCall(user, password, database, kodp, year, region, task));
}

ECONSHEET_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t, std::int32_t, char* buffer)
{
    WriteTaskYears(buffer);
    return 1;
}

ECONSHEET_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                    const char* year, const char* region, const char* task)
{
    return GuardedTablesShow(RunEconsheetShow, ExportCall(user, password, database, kodp, year, region, task));
}

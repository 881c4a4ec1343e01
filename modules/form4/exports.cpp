// The exports of the Form 4-OS module library: Windows-1251 texts in, and no exception crosses to
// the host.

#include "modules/form4/ui/FormfourShow.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/WindowHandle.h"

#include <cstdint>

using namespace formfour;

#define FORMFOUR_EXPORT extern "C" __attribute__((visibility("default")))

FORMFOUR_EXPORT int SetHandle(WindowHandle handle)
{
    return SetShellHandle(handle);
}

// Task 9051, which Show serves as well, is not announced.
FORMFOUR_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char*, const char*,
                                           const char*, const char*)
{
    return GuardedExport<const char*>([] { return KeepTaskNumbers({QStringLiteral("5002")}); }, nullptr);
}

// The host passes no size with its buffer: the module writes at most TaskYearBufferSize bytes, the
// terminator included (two hundred years and more), and cuts a longer text.
constexpr int TaskYearBufferSize = 1024;

FORMFOUR_EXPORT std::uint8_t GetTaskYear(const char* kodp, const char*, const char*, std::int32_t, char* buffer)
{
    return GuardedExport<std::uint8_t>([&]() -> std::uint8_t {
        CopyExportText(ToWin1251(RunGetTaskYear(ExportText(kodp))), buffer, TaskYearBufferSize);
        return 1;
    }, 1);
}

FORMFOUR_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                   const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>([&] {
        return RunShow({ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                        ExportText(year), ExportText(region), ExportText(task)});
    }, -1);
}

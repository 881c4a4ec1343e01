// The exports of the Form 4-OS module library: Windows-1251 texts in, and no exception crosses to
// the host.

#include "modules/form4/ui/FormfourShow.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/WindowHandle.h"

#include <cstdint>
#include <cstring>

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

// The caller's buffer takes the whole text: its size is a matter between host and module.
FORMFOUR_EXPORT std::uint8_t GetTaskYear(const char* kodp, const char*, const char*, std::int32_t, char* buffer)
{
    return GuardedExport<std::uint8_t>([&]() -> std::uint8_t {
        const QByteArray years = ToWin1251(RunGetTaskYear(ExportText(kodp)));
        if (buffer)
            std::memcpy(buffer, years.constData(), years.size() + 1);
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

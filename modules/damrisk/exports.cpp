// The exports of the hydrodynamic accident module library: Windows-1251 texts in, and no exception
// crosses to the host.

#include "modules/damrisk/core/DamTasks.h"
#include "modules/damrisk/ui/DamShow.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/WindowHandle.h"

#include <cstdint>

using namespace damrisk;

// C linkage keeps the plain names by which a host looks the functions up, and default visibility
// keeps them exported even when the library is built with hidden symbols.
#define DAMRISK_EXPORT extern "C" __attribute__((visibility("default")))

DAMRISK_EXPORT int SetHandle(WindowHandle handle)
{
    return SetShellHandle(handle);
}

DAMRISK_EXPORT void SetParam(const char* name, const char* value)
{
    SetShellParamText(name, value);
}

DAMRISK_EXPORT void SetFactory(const char* enterpriseCode)
{
    // The code is kept twice: in FactoryCode as converted text, and as the parameter KODP in its
    // raw form. The lambda returns 0 only because the guard passes a value through; the result is
    // dropped.
    GuardedExport([&] { FactoryCode = ExportText(enterpriseCode); return 0; }, 0);
    SetParam("KODP", enterpriseCode);
}

DAMRISK_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database, const char* kodp,
                                          const char* year, const char* region, const char* task)
{
    // The host receives a bare pointer, so the text has to outlive the call; both outcomes
    // therefore go through KeepTaskNumbers. The fallback is an ordinary argument: it is evaluated
    // on each call, before the lambda runs, and not just after a failure.
    return GuardedExport<const char*>([&] {
        return KeepTaskNumbers(RunGetTaskNumbers({ExportText(user), ExportText(password), ExportText(database),
                                                  ExportText(kodp), ExportText(year), ExportText(region),
                                                  ExportText(task)}));
    }, KeepTaskNumbers(TaskNumbers()));
}

// The module reports no years: an empty text, and true.
DAMRISK_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t, std::int32_t, char* buffer)
{
    // One byte is written, so the smallest buffer is enough, and a null buffer is accepted.
    if (buffer)
        buffer[0] = 0;
    return 1;
}

DAMRISK_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                  const char* year, const char* region, const char* task)
{
    // The result type is spelled out because the fallback -1 is a plain int. The host gets -1 when
    // the call ends in an exception.
    return GuardedExport<std::intptr_t>([&] {
        return RunShow({ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                        ExportText(year), ExportText(region), ExportText(task)});
    }, -1);
}

// Out: a short string of 256 bytes, left empty (no class of the module answers a code).
DAMRISK_EXPORT void ShowKl(unsigned char* out, const char* user, const char* password, const char* database,
                           const char* className, std::uint8_t, std::uint8_t, const char* params,
                           const unsigned char*)
{
    // The first byte of a short string is its length, so a zero there empties it and the other 255
    // bytes can stay as they are. It is set before the guarded call, so the host finds an empty
    // string even if that call fails.
    if (out)
        out[0] = 0;
    GuardedExport([&] {
        RunShowKl(ExportText(user), ExportText(password), ExportText(database), ExportText(className),
                  ExportText(params));
        return 0;
    }, 0);
}

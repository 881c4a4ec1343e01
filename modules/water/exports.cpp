// The exports of the water-use module library: Windows-1251 texts in, and no exception crosses to
// the host.

#include "modules/water/core/HydroState.h"
#include "modules/water/ui/HydroShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <cstdint>
#include <type_traits>

using namespace hydrouse;

#define HYDROUSE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// GetTaskYear's buffer belongs to the host, which gives no size: the years are written within this.
constexpr int TaskYearBufferSize = 1024;

}   // namespace

HYDROUSE_EXPORT std::int32_t GetTaskYear(const char*, const char*, const char*, std::int32_t task, char* buffer)
{
    return GuardedExport<std::int32_t>(
        [&] {
            if (buffer)
                CopyExportText(ToWin1251(RunGetTaskYear(task)), buffer, TaskYearBufferSize);
            return 1;
        },
        1);
}

HYDROUSE_EXPORT HostAccessFunc FindCallPr(HostAccessFunc callback)
{
    HostCallback = callback;
    return callback;
}

HYDROUSE_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char* kodp, const char*,
                                           const char*, const char* task)
{
    static QByteArray numbers;
    return GuardedExport<const char*>(
        [&] {
            numbers = ToWin1251(RunGetTaskNumbers(ExportText(task), ExportText(kodp)).join(QStringLiteral("\r\n")));
            return numbers.constData();
        },
        "");
}

HYDROUSE_EXPORT void SetFactory(const char* enterpriseCode)
{
    GuardedExport([&] { CurKODP = ExportText(enterpriseCode); return 0; }, 0);
}

HYDROUSE_EXPORT void SetParam(const char* name, const char* value)
{
    GuardedExport([&] { SetHydroParam(ExportText(name), ExportText(value)); return 0; }, 0);
}

HYDROUSE_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

HYDROUSE_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

HYDROUSE_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                   const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            return RunShow({ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                            ExportText(year), ExportText(region), ExportText(task)});
        },
        0);
}

static_assert(std::is_same_v<decltype(&FindCallPr), FindCallPrFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);

// The exports of the event-journal module library: Windows-1251 texts in and out, and no exception
// crosses to the host, except where the host is told of a failure by one: GetTaskNumbers with a task
// string that does not read and GetTaskYear without a database answer their failure value.

#include "modules/journal/core/TattlerState.h"
#include "modules/journal/ui/TattlerShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <cstdint>
#include <type_traits>

#define TATTLER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The last GetTaskNumbers answer, kept until the next call.
QByteArray TaskNumberText;
// GetTaskYear's caller passes no size: the years of a century and their CR LF fit.
constexpr int TaskYearBufferSize = 600;
HostAccessFunc HostCallbackPointer = nullptr;

}   // namespace

TATTLER_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

TATTLER_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

TATTLER_EXPORT void SetFactory(const char* code)
{
    GuardedExport([&] { CurKODP = ExportText(code); return 0; }, 0);
}

TATTLER_EXPORT void SetParam(const char* name, const char* value)
{
    GuardedExport([&] { tattler::SetParam(ExportText(name), ExportText(value)); return 0; }, 0);
}

// Kept, never called.
TATTLER_EXPORT HostAccessFunc FindCallPr(HostAccessFunc pointer)
{
    HostCallbackPointer = pointer;
    return HostCallbackPointer;
}

TATTLER_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                          const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            TaskNumberText =
                ToWin1251(tattler::RunGetTaskNumbers(ExportText(user), ExportText(password), ExportText(database),
                                                     ExportText(kodp), ExportText(year), ExportText(region),
                                                     ExportText(task)));
            return TaskNumberText.constData();
        },
        "");
}

// (not used) x 3, task number (not used), output buffer; always 1.
TATTLER_EXPORT std::int32_t GetTaskYear(const char*, const char*, const char*, unsigned, char* buffer)
{
    CopyExportText(QByteArray(), buffer, TaskYearBufferSize);
    GuardedExport(
        [&] {
            CopyExportText(ToWin1251(tattler::RunGetTaskYear()), buffer, TaskYearBufferSize);
            return 0;
        },
        0);
    return 1;
}

TATTLER_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                  const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            return tattler::RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                    ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

TATTLER_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                           const char* table, std::uint8_t, std::uint8_t, const char* condition,
                           const unsigned char*)
{
    if (result)
        result[0] = 0;
    GuardedExport(
        [&] {
            tattler::RunShowKl(ExportText(user), ExportText(password), ExportText(database), ExportText(table),
                               ExportText(condition));
            return 0;
        },
        0);
}

static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&FindCallPr), FindCallPrFunc>);

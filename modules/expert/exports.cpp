// The exports of the expertise module library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/ExpertShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <cstdint>
#include <type_traits>

// C linkage keeps the function names unmangled so the host can look them up, and default
// visibility exports them even when the library is built with hidden symbols.
#define EXPERT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The last GetTaskNumbers answer, kept until the next call.
QByteArray TaskNumberText;
// The year and CR LF fit any buffer the host passes.
constexpr int TaskYearBufferSize = 16;
HostAccessFunc HostCallbackPointer = nullptr;

}   // namespace

EXPERT_EXPORT int SetHandle(WindowHandle handle)
{
    // The second argument is the answer when the body throws, so the host gets 0 on success and 1
    // on failure.
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

EXPERT_EXPORT void SetUser(const char* userName)
{
    // Both outcomes give 0 and the export returns nothing, so the host cannot see a failure here.
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

EXPERT_EXPORT void SetParam(const char* name, const char* value)
{
    // The qualifier selects the module's own function, since this export has the same name.
    GuardedExport([&] { expert::SetParam(ExportText(name), ExportText(value)); return 0; }, 0);
}

// Kept, never called.
EXPERT_EXPORT HostAccessFunc FindCallPr(HostAccessFunc pointer)
{
    HostCallbackPointer = pointer;
    return HostCallbackPointer;
}

EXPERT_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                         const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            // The bytes must outlive the call because the host receives a bare pointer into them;
            // a local array would be gone on return. The next successful call replaces them and
            // ends the old pointer's validity.
            TaskNumberText = ToWin1251(expert::RunGetTaskNumbers(ExportText(user), ExportText(password),
                                                                 ExportText(database), ExportText(kodp),
                                                                 ExportText(year), ExportText(region), ExportText(task)));
            return TaskNumberText.constData();
        },
        "9200");
}

// (not used), region, (not used), task number, output buffer; always true.
EXPERT_EXPORT std::uint8_t GetTaskYear(const char*, const char*, const char*, unsigned, char* buffer)
{
    // The guard's result is dropped, so the return value does not tell the host whether the buffer
    // was filled.
    GuardedExport(
        [&] {
            CopyExportText(ToWin1251(expert::RunGetTaskYear()), buffer, TaskYearBufferSize);
            return 0;
        },
        0);
    return 1;
}

EXPERT_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                 const char* year, const char* region, const char* task)
{
    // The explicit type gives the result of RunShow and the fallback 1 one common return type.
    return GuardedExport<std::intptr_t>(
        [&] {
            return expert::RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                   ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

// These checks stop the build when an export's signature drifts from the function type declared
// for the host side, a mismatch that C linkage would otherwise hide until the call.
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&FindCallPr), FindCallPrFunc>);

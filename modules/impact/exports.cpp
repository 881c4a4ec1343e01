// The exports of the impact register library impactreg: Windows-1251 texts in and out, and no
// exception crosses to the host.

#include "modules/impact/core/ImpactState.h"
#include "modules/impact/ui/ImpactShow.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QDate>
#include <type_traits>

using namespace impactreg;

// Carries the host's plain C calls into the module: texts are converted on the way in and out, and
// GuardedExport turns a thrown exception into a fixed return value. EnsureStarted runs first
// wherever the module's settings or state are used, so the host makes no separate start call;
// GetTaskYear needs only today's date and skips it. The calls share the state in IR, and the
// static Unload ends the module when the library goes.
#define IMPACTREG_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int TaskYearBufferSize = 1024;
QByteArray TaskListText;   // the latest answer of GetTaskNumbers

// The settings are read before the host's first call; the data module goes with the library.
void EnsureStarted()
{
    static bool started = false;
    if (!started) {
        // The flag is set before the start, so a StartModule that throws is not run again by the
        // next call.
        started = true;
        StartModule();
    }
}

struct TUnload
{
    // Runs among the static destructors, where an escaping exception would terminate the process,
    // hence the guard.
    ~TUnload() { GuardedExport([] { EndModule(); return 0; }, 0); }
} Unload;

// A task that failed: its message, and nothing of it left open.
void ReportFailedTask()
{
    ShowCurrentException();
    ReleaseTask();
}

}   // namespace

IMPACTREG_EXPORT int SetHandle(WindowHandle window)
{
    // 0 tells the host that the window was taken, 1 that something threw.
    return GuardedExport([&] { EnsureStarted(); SetApplicationWindow(window); return 0; }, 1);
}

IMPACTREG_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { EnsureStarted(); IR.User = ExportText(userName); return 0; }, 0);
}

IMPACTREG_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char* factory, const char*,
                                            const char* region, const char* task)
{
    // The return type is spelled out because nullptr and constData() differ in type. The host gets
    // nullptr both for a task text that cannot be read and for an exception.
    return GuardedExport<const char*>(
        [&]() -> const char* {
            EnsureStarted();
            const std::optional<TTaskString> read = ReadTaskString(ExportText(task));
            if (!read)
                return nullptr;
            IR.AppType = read->Variant;
            // The pointer returned leads into this static array, so it holds only until a later
            // call replaces the text; a local array would be gone on return.
            TaskListText = ToWin1251(TaskNumberList(ExportText(region), ExportText(factory), read->Variant));
            return TaskListText.constData();
        },
        nullptr);
}

IMPACTREG_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t, std::int32_t, char* buffer)
{
    // The limit is the constant, not an argument, so the host's buffer must have room for 1024
    // bytes.
    CopyExportText(ToWin1251(TaskYearText(QDate::currentDate())), buffer, TaskYearBufferSize);
    return 1;
}

IMPACTREG_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* factory,
                                    const char* year, const char* region, const char* task)
{
    // The host gets 0 after success and failure alike; a failure shows only in the message.
    return GuardedExport<std::intptr_t>(
        [&] {
            EnsureStarted();
            RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(factory),
                    ExportText(year), ExportText(region), ExportText(task));
            return 0;
        },
        0, ReportFailedTask);
}

IMPACTREG_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                             const char* tableName, std::uint8_t editable, std::uint8_t selectMode, const char* filter,
                             const unsigned char* initialCode)
{
    GuardedExport(
        [&] {
            EnsureStarted();
            const std::optional<QString> chosen =
                RunShowKl(ExportText(user), ExportText(password), ExportText(database), ExportText(tableName),
                          editable != 0, selectMode != 0, ExportText(filter),
                          initialCode ? FromShortString(initialCode) : QString());
            // Without a choice the host's result buffer is left as it was.
            if (chosen && result)
                ToShortString(*chosen, result);
            return 0;
        },
        0, ReportFailedTask);
}

// The state-registration application's export of its data; nothing to do for the other tasks.
IMPACTREG_EXPORT std::int32_t ExportData(const char* user, const char* password, const char* database,
                                         const char* factory, const char* year, const char* region, const char* task)
{
    // 1 stands for an exception; otherwise the host gets RunExportData's own value. Unlike in
    // Show, a failure here does not release the task.
    return GuardedExport<std::int32_t>(
        [&] {
            EnsureStarted();
            return RunExportData(ExportText(user), ExportText(password), ExportText(database), ExportText(factory),
                                 ExportText(year), ExportText(region), ExportText(task));
        },
        1, [] { ShowCurrentException(); });
}

// Names exported as extern "C" carry no parameter types, so a signature that drifted from the
// host's declaration would still link; these checks stop the build instead.
static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&GetTaskYear), GetTaskYearFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);
static_assert(std::is_same_v<decltype(&ExportData), ExportDataFunc>);

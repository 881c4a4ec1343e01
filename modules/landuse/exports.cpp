// The exports of the land-use module library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/ui/LanduseShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QDate>
#include <type_traits>

using namespace landuse;

#define LANDUSE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// GetTaskYear's buffer belongs to the host, which gives no size: the years are written within this.
constexpr int TaskYearBufferSize = 1024;
QByteArray TaskListText;   // the latest answer of GetTaskNumbers

// The module's start runs with the first export the host calls, once the library's own data exists.
void EnsureStarted()
{
    static bool started = false;
    if (!started) {
        started = true;
        ModuleStartup();
    }
}

// The data module goes with the library (the settings list is a static of its own, which may be
// gone already when this runs).
struct TUnload
{
    ~TUnload() { GuardedExport([] { delete std::exchange(DM, nullptr); return 0; }, 0); }
} Unload;

}   // namespace

LANDUSE_EXPORT int SetHandle(WindowHandle window)
{
    return GuardedExport([&] { EnsureStarted(); SetApplicationWindow(window); return 0; }, 1);
}

LANDUSE_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { EnsureStarted(); HostUserName = ExportText(userName); return 0; }, 0);
}

LANDUSE_EXPORT void SetFactory(const char* enterpriseCode)
{
    GuardedExport([&] { EnsureStarted(); CurKODP = ExportText(enterpriseCode); return 0; }, 0);
}

LANDUSE_EXPORT void SetParam(const char* name, const char* value)
{
    GuardedExport(
        [&] {
            EnsureStarted();
            SetLanduseParam(ExportText(name), value ? std::optional<QString>(ExportText(value)) : std::nullopt);
            return 0;
        },
        0);
}

LANDUSE_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char*, const char*,
                                          const char*, const char* task)
{
    return GuardedExport<const char*>(
        [&]() -> const char* {
            EnsureStarted();
            const std::optional<QString> numbers = TaskNumbersOf(ExportText(task));
            if (!numbers)
                return nullptr;
            // a fresh block each call: the caller's pointer of the call before is not reused
            QByteArray text = ToWin1251(*numbers);
            TaskListText = QByteArray(text.constData(), text.size());
            return TaskListText.constData();
        },
        nullptr);
}

LANDUSE_EXPORT std::int32_t GetTaskYear(const char*, const char*, const char*, const char*, char* buffer)
{
    CopyExportText(ToWin1251(TaskYearsText(QDate::currentDate())), buffer, TaskYearBufferSize);
    return 1;
}

LANDUSE_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                  const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            EnsureStarted();
            RunShow({ExportText(user), ExportText(password), ExportText(database), ExportText(kodp), ExportText(year),
                     ExportText(region), ExportText(task)});
            return 0;
        },
        0, ReportFailedShow);
}

static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&SetFactory), SetFactoryFunc>);
static_assert(std::is_same_v<decltype(&SetParam), SetParamFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);

// The exports of the climate module library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/climate/ui/ClimateShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <QDate>
#include <cstdint>
#include <type_traits>

#define CLIMATE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The last GetTaskNumbers answer, kept until the next call.
QByteArray TaskNumberText;
// The years of GetTaskYear, each followed by CR LF, fit the host's buffer.
constexpr int TaskYearBufferSize = 1024;

}   // namespace

CLIMATE_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

CLIMATE_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

CLIMATE_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                          const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            TaskNumberText = ToWin1251(climate::RunGetTaskNumbers(ExportText(user), ExportText(password),
                                                                  ExportText(database), ExportText(kodp),
                                                                  ExportText(year), ExportText(region), ExportText(task)));
            return TaskNumberText.constData();
        },
        "2004");
}

// (not used), region, (not used), task number, output buffer; always true.
CLIMATE_EXPORT std::uint8_t GetTaskYear(const char*, const char* region, const char*, unsigned task, char* buffer)
{
    CopyExportText(QByteArray(), buffer, TaskYearBufferSize);
    GuardedExport(
        [&] {
            CopyExportText(ToWin1251(climate::RunGetTaskYear(ExportText(region), int(task))), buffer,
                           TaskYearBufferSize);
            return 0;
        },
        0);
    return 1;
}

CLIMATE_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                  const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            return climate::RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                    ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

CLIMATE_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                           const char* table, std::uint8_t readOnly, std::uint8_t keepSize, const char* params,
                           const unsigned char* current)
{
    if (result)
        result[0] = 0;
    GuardedExport(
        [&] {
            const QString chosen =
                climate::RunShowKl(ExportText(user), ExportText(password), ExportText(database), ExportText(table),
                                   readOnly != 0, keepSize != 0, ExportText(params),
                                   current ? FromShortString(current) : QString());
            if (result)
                ToShortString(chosen, result);
            return 0;
        },
        0);
}

static_assert(std::is_same_v<decltype(&SetHandle), SetHandleFunc>);
static_assert(std::is_same_v<decltype(&SetUser), SetUserFunc>);
static_assert(std::is_same_v<decltype(&GetTaskNumbers), GetTaskNumbersFunc>);
static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
static_assert(std::is_same_v<decltype(&ShowKl), ShowKlFunc>);

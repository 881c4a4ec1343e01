// The exports of the permit loader library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/permitload/ui/PermitLoadShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <cstring>

#define PERMITLOAD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The last GetTaskNumbers answer, kept until the next call.
QByteArray TaskNumberText;
constexpr char EmptyText[] = "";

}   // namespace

PERMITLOAD_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

PERMITLOAD_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

PERMITLOAD_EXPORT THostCallback FindCallPr(THostCallback callback)
{
    SetHostCallback(callback);
    return callback;
}

PERMITLOAD_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                             const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            TaskNumberText = ToWin1251(permitload::RunGetTaskNumbers(ExportText(user), ExportText(password),
                                                                     ExportText(database), ExportText(kodp),
                                                                     ExportText(year), ExportText(region),
                                                                     ExportText(task)));
            return TaskNumberText.constData();
        },
        EmptyText);
}

// The region's years with data into the caller's buffer, each followed by CR LF.
PERMITLOAD_EXPORT std::int32_t GetTaskYear(const char*, const char* region, std::int32_t, std::int32_t, char* buffer)
{
    return GuardedExport<std::int32_t>(
        [&] {
            if (!buffer)
                return 1;
            buffer[0] = 0;
            const QByteArray years = ToWin1251(permitload::RunGetTaskYear(ExportText(region)));
            std::memcpy(buffer, years.constData(), size_t(years.size()) + 1);
            return 1;
        },
        1);
}

PERMITLOAD_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                     const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            return permitload::RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                       ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

// The suite's picker call: this library offers no classifier, the result stays as it is.
PERMITLOAD_EXPORT void ShowKl(unsigned char*, const char*, const char*, const char*, const char*, std::uint8_t,
                              std::uint8_t, const char*, const unsigned char*)
{
}

// The exports of the pipelines module library: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/pipes/ui/AverMass.h"
#include "modules/pipes/ui/CalcByLines.h"
#include "modules/pipes/ui/CalcByPipes.h"
#include "modules/pipes/ui/GroundWaterWnd.h"
#include "modules/pipes/ui/MainWnd.h"
#include "modules/pipes/ui/NonCalcableWnd.h"
#include "modules/pipes/ui/PipeInfoWnd.h"
#include "modules/pipes/ui/PipesShow.h"
#include "modules/pipes/ui/SeffCalcWnd.h"
#include "modules/pipes/ui/VuraCalc.h"
#include "modules/pipes/ui/VuraCalck01.h"
#include "modules/pipes/ui/VuraCalck02.h"
#include "modules/pipes/ui/VuraCalck03.h"
#include "modules/pipes/ui/VuraCalck04.h"
#include "modules/pipes/ui/VuraCalck05.h"
#include "modules/pipes/ui/Window10.h"
#include "modules/pipes/ui/Window24.h"
#include "modules/pipes/ui/Window29.h"
#include "modules/pipes/ui/Window31.h"
#include "modules/pipes/ui/Window35.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <cstring>

#define PIPES_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The last GetTaskNumbers answer; the one before is freed by the next call.
QByteArray TaskNumberText;
constexpr char EmptyText[] = "";

// Every window of the library that an entry opens, registered before any entry runs.
void registerWindowEntries()
{
    pipes::RegisterPipelineRegisterEntry();
    pipes::RegisterPipeSectionCardEntry();
    pipes::RegisterSeffCalcEntry();
    pipes::RegisterWindow10Entry();
    pipes::RegisterWindow31Entry();
    pipes::RegisterWindow35Entry();
    pipes::RegisterWindow42Entry();
    pipes::RegisterVuraCalck01Entry();
    pipes::RegisterVuraCalck02Entry();
    pipes::RegisterVuraCalck03Entry();
    pipes::RegisterVuraCalck04Entry();
    pipes::RegisterVuraCalck05Entry();
    pipes::RegisterVuraCalcEntry();
    pipes::RegisterCalcByLinesEntry();
    pipes::RegisterGroundWaterEntry();
    pipes::RegisterWindow24Entry();
    pipes::RegisterWindow29Entry();
    pipes::RegisterCalcByPipesEntry();
    pipes::RegisterAverMassEntry();
    pipes::RegisterNonCalcableEntry();
}

}   // namespace

PIPES_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

PIPES_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

PIPES_EXPORT THostCallback FindCallPr(THostCallback callback)
{
    return SetHostCallback(callback);
}

PIPES_EXPORT void SetFactory(const char* kodp)
{
    GuardedExport([&] { CurKODP = ExportText(kodp); return 0; }, 0);
}

PIPES_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database, const char* kodp,
                                        const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            TaskNumberText = ToWin1251(pipes::RunGetTaskNumbers(ExportText(user), ExportText(password),
                                                                ExportText(database), ExportText(kodp),
                                                                ExportText(year), ExportText(region), ExportText(task)));
            return TaskNumberText.constData();
        },
        EmptyText);
}

// As the host calls it: the enterprise and region (not read), the task number (which does not change
// the answer), a reserved value and the caller's buffer.
PIPES_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t, std::int32_t, char* buffer)
{
    return GuardedExport<std::int32_t>(
        [&] {
            if (!buffer)
                return 1;
            buffer[0] = 0;
            const QByteArray year = ToWin1251(pipes::RunGetTaskYear());
            std::memcpy(buffer, year.constData(), size_t(year.size()) + 1);
            return 1;
        },
        1);
}

PIPES_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            registerWindowEntries();
            return pipes::RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                  ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

// Result: a short string (length byte first) in 256 bytes, emptied at entry; Current: a short string.
PIPES_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                         const char* kind, std::uint8_t flag1, std::uint8_t flag2, const char* params,
                         const unsigned char* current)
{
    GuardedExport(
        [&] {
            if (result)
                result[0] = 0;
            registerWindowEntries();
            const QString chosen =
                pipes::RunShowKl(ExportText(user), ExportText(password), ExportText(database), ExportText(kind), flag1,
                                 flag2, ExportText(params), current ? FromShortString(current) : QString());
            if (result)
                ToShortString(chosen, result);
            return 0;
        },
        0);
}

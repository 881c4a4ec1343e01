// The exports of the hazard module library: Windows-1251 texts in and out, and no exception crosses
// to the host.

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/PopupList.h"
#include "modules/hazard/ui/HeldraShow.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorEntries.h"
#include "modules/hazard/ui/explosion/TankBurstCalculators.h"
#include "modules/hazard/ui/categories/RoomCalculatorEntries.h"
#include "modules/hazard/ui/fire/FireWindowEntries.h"
#include "modules/hazard/ui/fire/FireMapEntries.h"
#include "modules/hazard/ui/fire/PoolFireEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/airemission/AirCalcWnd.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"
#include "modules/hazard/ui/pipeline/PipelineWindowEntries.h"
#include "modules/hazard/ui/explosion/ExplosionWindowEntries.h"
#include "modules/hazard/ui/register/MainWnd.h"
#include "modules/hazard/ui/pipeline/CloudWaveEntries.h"
#include "modules/hazard/ui/pipeline/OutflowWindowEntries.h"
#include "modules/hazard/ui/register/RegisterToolEntries.h"
#include "modules/hazard/ui/releases/ReleaseWindowEntries.h"
#include "modules/hazard/ui/shockwave/ShockWaveEntries.h"
#include "modules/hazard/ui/contamination/FailureMapWnd.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/releases/UnderWaterWnds.h"
#include "modules/hazard/ui/zones/DangerZonesMapWnd.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Encoding.h"

#include <cstring>
#include <deque>

// C linkage keeps the names unmangled, so the host can look them up by plain name, and default
// visibility keeps them exported even when the library is built with hidden symbols. Parameter
// types are not part of such a name: a changed signature still links, and the host would pass the
// wrong arguments.
#define HELDRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Each GetTaskNumbers answer stays valid until the library is unloaded.
std::deque<QByteArray> TaskNumberTexts;
// Has static storage, so its address can be handed to the host. GetTaskNumbers uses it as the
// fallback answer, and ImportData returns it as the non-null sign of success.
constexpr char EmptyText[] = "";

// Every window of the library that an entry opens, registered before any entry runs.
void registerWindowEntries()
{
    // Show, ShowKl, ExportData and ImportData each run this whole list on every call, so a
    // registration has to tolerate being repeated. A new window entry needs its line here before
    // those exports can open it.
    heldra::RegisterAccidentRegisterEntry();
    heldra::RegisterCalculatorEntries();
    heldra::RegisterMapWindowEntries();
    heldra::RegisterRegisterToolEntries();
    heldra::RegisterMassCalculatorEntries();
    heldra::RegisterAirEmissionEntries();
    heldra::RegisterRoomCalculatorEntries();
    heldra::RegisterReleaseWindowEntries();
    heldra::RegisterFireWindowEntries();
    heldra::RegisterTankBurstCalculatorEntries();
    heldra::RegisterFireCalculatorEntries();
    heldra::RegisterFireMapEntries();
    heldra::RegisterPoolFireEntries();
    heldra::RegisterShockWaveEntries();
    heldra::RegisterExplosionWindowEntries();
    heldra::RegisterContaminationEntries();
    heldra::RegisterCloudWaveEntries();
    heldra::RegisterPipelineWindowEntries();
    heldra::RegisterRiskFieldEntries();
    heldra::RegisterDangerZoneEntries();
    heldra::RegisterUnderWaterEntries();
    heldra::RegisterOutflowWindowEntries();
}

}   // namespace

// Returns 0 once the window is set; 1 is the value given to the guard for a failure.
HELDRA_EXPORT int SetHandle(WindowHandle handle)
{
    return GuardedExport([&] { SetApplicationWindow(handle); return 0; }, 1);
}

HELDRA_EXPORT void SetUser(const char* userName)
{
    // The guard works with a return value, so the lambda yields a 0 that this void export drops.
    // The other void exports do the same.
    GuardedExport([&] { HostUserName = ExportText(userName); return 0; }, 0);
}

HELDRA_EXPORT void SetParam(const char* name, const char* value)
{
    GuardedExport([&] { heldra::SetParamValue(ExportText(name), ExportText(value)); return 0; }, 0);
}

HELDRA_EXPORT THostCallback FindCallPr(THostCallback callback)
{
    return SetHostCallback(callback);
}

// The host receives a bare pointer and no ownership, so the bytes have to outlive the call. That
// is why the answer is stored in TaskNumberTexts before its address is taken.
HELDRA_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database, const char* kodp,
                                         const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            // Adding to the end of a deque does not move the elements already there, and stored
            // texts are neither changed nor erased, so pointers from earlier calls stay good.
            // Conversion to Windows-1251 comes first, because the pointer has to refer to the
            // converted bytes.
            TaskNumberTexts.push_back(ToWin1251(heldra::RunGetTaskNumbers(ExportText(user), ExportText(password),
                                                                          ExportText(database), ExportText(kodp),
                                                                          ExportText(year), ExportText(region),
                                                                          ExportText(task))));
            return TaskNumberTexts.back().constData();
        },
        EmptyText);
}

// Of the inputs just the region is used. The unnamed parameters still hold their places in the C
// signature and cannot be dropped without changing the host's call. The result is 1 on each path,
// so the answer is in the buffer, not in the return value.
HELDRA_EXPORT std::int32_t GetTaskYear(const char*, const char* region, std::int32_t, std::int32_t, char* buffer)
{
    return GuardedExport<std::int32_t>(
        [&] {
            if (!buffer)
                return 1;
            // Clearing the buffer before the query leaves the host an empty text if the query
            // throws.
            buffer[0] = 0;
            const QByteArray years = ToWin1251(heldra::RunGetTaskYear(ExportText(region)));
            std::memcpy(buffer, years.constData(), size_t(years.size()) + 1);
            return 1;
        },
        1);
}

HELDRA_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                 const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            // Registration has to precede RunShow, which may open one of the registered windows.
            registerWindowEntries();
            return heldra::RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                   ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

// Output: a zero-terminated text in a buffer of at least 256 bytes; Initial: a short string.
HELDRA_EXPORT void ShowKl(char* output, const char* user, const char* password, const char* database,
                          const char* mode, std::uint8_t flagA, std::uint8_t flagB, const char* source,
                          const unsigned char* initial)
{
    GuardedExport(
        [&] {
            // Done first so that the host finds an empty text when a later step throws. A null
            // output is allowed: the selection still runs and its text is dropped.
            if (output)
                output[0] = 0;
            registerWindowEntries();
            // The cut to 255 bytes plus the terminating zero fills exactly the 256 bytes promised
            // by the caller. It is made after the conversion to Windows-1251, where one character
            // is one byte, so it cannot split a character. A null initial is passed on as a null
            // QString.
            const QByteArray chosen = ToWin1251(heldra::RunShowKl(ExportText(user), ExportText(password),
                                                                  ExportText(database), ExportText(mode), flagA, flagB,
                                                                  ExportText(source), initial ? FromShortString(initial) : QString()))
                                          .left(255);
            if (output)
                std::memcpy(output, chosen.constData(), size_t(chosen.size()) + 1);
            return 0;
        },
        0);
}

// The first three arguments are accepted and ignored. Success and failure both return 0, so the
// host learns nothing about the outcome from the result.
HELDRA_EXPORT std::int32_t ExportData(const char*, const char*, const char*, const char* kodp, const char* year,
                                      const char* region, const char* parameters)
{
    return GuardedExport<std::int32_t>(
        [&] {
            registerWindowEntries();
            heldra::RunExportData(ExportText(kodp), ExportText(year), ExportText(region), ExportText(parameters));
            return 0;
        },
        0);
}

// Reads the last argument alone. The answer is a flag in pointer form: non-null when RunImportData
// reports success, null when it reports failure or throws. The host has to test the pointer, not
// the text.
HELDRA_EXPORT const char* ImportData(const char*, const char*, const char*, const char*, const char*, const char*,
                                     const char* parameters)
{
    return GuardedExport<const char*>(
        [&]() -> const char* {
            registerWindowEntries();
            return heldra::RunImportData(ExportText(parameters)) ? EmptyText : nullptr;
        },
        nullptr);
}

// Counterpart of RestorePopupList. Both forward to the heldra function of the same name, and the
// heldra:: prefix is needed: without it the call would find the export itself and recurse.
HELDRA_EXPORT void StorePopupList()
{
    GuardedExport([] { heldra::StorePopupList(); return 0; }, 0);
}

HELDRA_EXPORT void RestorePopupList()
{
    GuardedExport([] { heldra::RestorePopupList(); return 0; }, 0);
}

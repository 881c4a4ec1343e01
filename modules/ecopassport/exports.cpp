// The exports of the ecological passport module library naturecard: Windows-1251 texts in and out,
// and no exception crosses to the host. Everything a call needs arrives as its arguments.

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/EcoState.h"
#include "modules/ecopassport/core/TaskLists.h"
#include "modules/ecopassport/ui/EcoShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/Vubor.h"

#include "platform/text/Convert.h"

#include <QScopeGuard>
#include <cstdint>

using namespace naturecard;

#define NATURECARD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The callers' buffers for GetTaskName and GetTaskYear.
constexpr int TaskNameBufferSize = 256;
constexpr int TaskYearBufferSize = 8192;

QByteArray ResultText;   // the latest text of GetTaskNumbers or GetTaskTree

const char* KeepResult(const QString& text)
{
    ResultText = ToWin1251(text);
    return ResultText.constData();
}

void StoreCallContext(const char* user, const char* password, const char* database, const char* kodp,
                      const char* year, const char* region)
{
    SetCurrentRegion(ExportText(region));
    CurKODP = ExportText(kodp);
    DBName = ExportText(database);
    DBUser = ExportText(user);
    DBPassword = ExportText(password);
    if (const QString text = ExportText(year); !text.isEmpty())
        SetYearPR(StrToInt(text));
}

// The module's state goes with the library.
struct TUnload
{
    ~TUnload()
    {
        GuardedExport(
            [] {
                delete ListForm();   // the shared picker list
                SetModuleDM(nullptr);
                FreeDataModule();
                return 0;
            },
            0);
    }
} Unload;

}   // namespace

NATURECARD_EXPORT std::int32_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                    const char* year, const char* region, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                           ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

NATURECARD_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                             const char* kodp, const char* year, const char* region, const char*)
{
    return GuardedExport<const char*>(
        [&] {
            StoreCallContext(user, password, database, kodp, year, region);
            return KeepResult(TaskNumbersText(CurKODP));
        },
        KeepResult(QString()));
}

NATURECARD_EXPORT const char* GetTaskTree(const char* user, const char* password, const char* database,
                                          const char* kodp, const char* year, const char* region, const char*,
                                          std::int32_t task)
{
    return GuardedExport<const char*>(
        [&] {
            StoreCallContext(user, password, database, kodp, year, region);
            SetModuleFolder();
            naturecard::ReadModuleSettings();
            return KeepResult(TaskTreeText(CurKODP, task));
        },
        KeepResult(QString()));
}

// The buffer is handed back with the names, as the hosts that read the result expect.
NATURECARD_EXPORT char* GetTaskName(unsigned, char* buffer)
{
    CopyExportText(ToWin1251(TaskNameText()), buffer, TaskNameBufferSize);
    return buffer;
}

NATURECARD_EXPORT std::int32_t GetTaskYear(const char* kodp, const char*, std::int32_t, std::int32_t, char* buffer)
{
    CopyExportText(QByteArray(), buffer, TaskYearBufferSize);
    GuardedExport(
        [&] {
            TDM& dm = EnsureDataModule();
            const auto disconnect = qScopeGuard([&dm] {
                try {
                    dm.DisconnectDatabase();
                } catch (...) {
                    // the connection is gone either way
                }
            });
            dm.ConnectDatabase();
            CopyExportText(ToWin1251(TaskYearText(dm.DevelopmentYears(ExportText(kodp)))), buffer, TaskYearBufferSize);
            return 0;
        },
        0);
    return 1;
}

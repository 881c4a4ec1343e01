// The exports of the air module library: Windows-1251 texts in and out, and no exception crosses
// to the host.

#include "modules/air/core/AirShell.h"
#include "modules/air/ui/AirShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <cstring>
#include <vector>

// C linkage keeps the names unmangled, so the host can look them up by name; default visibility
// keeps them exported even in a build that hides symbols.
#define AIR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// GetTaskNumbers returns a pointer into this buffer, so it has to outlive the call. The next call
// may overwrite or reallocate it: the host must copy the text before then and must not free it.
std::vector<char> TaskListBuffer;
constexpr char EmptyText[] = "";   // what ImportData answers for a task it does not handle

// The module's state goes with the library.
struct TUnload
{
    ~TUnload() { GuardedExport([] { ReleaseAirModule(); return 0; }, 0); }
} Unload;

}   // namespace

// The 1 passed to GuardedExport beside the body differs from the 0 or null the other guarded
// exports pass.
AIR_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                              const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            return RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                           ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

// The window handle is ignored and the answer is always 0.
AIR_EXPORT int SetHandle(WindowHandle)
{
    return 0;
}

AIR_EXPORT void SetUser(const char* userName)
{
    HostUserName = ExportText(userName);
}

AIR_EXPORT HostAccessFunc FindCallPr(HostAccessFunc callback)
{
    return SetHostCallback(callback);
}

AIR_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                      const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&]() -> const char* {
            const QByteArray list =
                ToWin1251(RunGetTaskNumbers(ExportText(user), ExportText(password), ExportText(database),
                                            ExportText(kodp), ExportText(year), ExportText(region),
                                            ExportText(task)));
            // No tasks is reported as a null pointer, not as an empty text.
            if (list.isEmpty())
                return nullptr;
            // The buffer only grows. The extra byte is for the closing zero: a list of 12 bytes
            // needs 13.
            if (size_t(list.size()) + 1 > TaskListBuffer.size())
                TaskListBuffer.assign(size_t(list.size()) + 1, '\0');
            // QByteArray keeps a zero after its data, so copying size + 1 bytes also ends the text
            // and cuts off the rest of a longer earlier list.
            std::memcpy(TaskListBuffer.data(), list.constData(), size_t(list.size()) + 1);
            return TaskListBuffer.data();
        },
        nullptr);
}

AIR_EXPORT std::int32_t GetTaskYear(const char* kodp, const char* region, std::int32_t task, std::int32_t,
                                    char* buffer)
{
    return GuardedExport<std::int32_t>(
        [&] {
            QString years;
            // On 0 the buffer has not been written, so the caller may read it only after a result
            // of 1.
            if (!RunGetTaskYear(ExportText(kodp), ExportText(region), task, years))
                return 0;
            const QByteArray text = ToWin1251(years);
            std::memcpy(buffer, text.constData(), size_t(text.size()) + 1);
            return 1;
        },
        0);
}

// The enterprise, year and region positions are accepted but not read; only the login, the
// database and the task are passed on.
AIR_EXPORT std::int32_t ExportData(const char* user, const char* password, const char* database, const char*,
                                   const char*, const char*, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] { return RunExportData(ExportText(user), ExportText(password), ExportText(database), ExportText(task)); },
        0);
}

AIR_EXPORT const char* ImportData(const char* user, const char* password, const char* database, const char*,
                                  const char*, const char*, const char* task)
{
    return GuardedExport<const char*>(
        [&]() -> const char* {
            const bool emptyText =
                RunImportData(ExportText(user), ExportText(password), ExportText(database), ExportText(task));
            // The caller has to compare the pointer with null, since both answers carry no
            // characters. EmptyText is static, so its pointer stays valid after the return.
            return emptyText ? EmptyText : nullptr;
        },
        nullptr);
}

// The exports of the air-fee module library: Windows-1251 texts in and out, and no exception crosses
// to the caller; an error at the edge (a task number that is no integer) shows "Ошибка" and gives
// the export's failure value.

#include "modules/airfee/core/FeeShell.h"
#include "modules/airfee/ui/FeeShow.h"

#include "shared/data/ExportGuard.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <cstring>
#include <vector>

// The C entry points the host calls: they turn its char texts into QString, pass them to the
// matching Run function and hand back a plain number or pointer. Most run inside GuardedExport
// with a failure value of their own. SetUser keeps the user name in HostUserName for later calls.
// Parameters without a name are ignored but hold their place in the signature the host calls.
#define FEE_EXPORT extern "C" __attribute__((visibility("default")))

using namespace emissionfee;

namespace {

// The texts GetTaskTree and GetTaskNumbers return: one buffer, grown to the longest text.
std::vector<char> ResultBuffer;

// The pointer lasts only until the next GetTaskTree or GetTaskNumbers call, which overwrites or
// moves the buffer, so the host must copy the text first. Empty text gives null.
const char* Result(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    const QByteArray bytes = ToWin1251(text);
    if (size_t(bytes.size()) + 1 > ResultBuffer.size())
        ResultBuffer.resize(size_t(bytes.size()) + 1);
    // The extra byte is the closing zero QByteArray keeps behind its data: 3 characters take 4
    // bytes.
    std::memcpy(ResultBuffer.data(), bytes.constData(), size_t(bytes.size()) + 1);
    return ResultBuffer.data();
}

// Handed to the guard by GetTaskTree, GetTaskNumbers and Show; the other exports pass no handler.
void ShowEdgeError()
{
    ShowCurrentException();
}

// Its destructor runs when the library is unloaded or the process exits. The guard is needed
// because an exception leaving a destructor ends the process.
struct TUnload
{
    ~TUnload() { GuardedExport([] { ReleaseEmissionFee(); return 0; }, 0); }
} Unload;

}   // namespace

FEE_EXPORT int SetHandle(WindowHandle)
{
    return 0;
}

FEE_EXPORT void SetUser(const char* userName)
{
    HostUserName = ExportText(userName);
}

FEE_EXPORT void GetTaskName(unsigned char index, char* buffer)
{
    GuardedExport(
        [&] {
            // The host's buffer must hold GetTaskNameBufferSize bytes.
            CopyExportText(ToWin1251(TaskName(index)), buffer, GetTaskNameBufferSize);
            return 0;
        },
        0);
}

FEE_EXPORT const char* GetTaskTree(const char*, const char*, const char*, const char* kodp, const char* year,
                                   const char* region, const char*, std::int32_t task)
{
    return GuardedExport<const char*>(
        [&] { return Result(RunGetTaskTree(ExportText(kodp), ExportText(year), ExportText(region), task)); }, nullptr,
        ShowEdgeError);
}

FEE_EXPORT std::int32_t GetTaskYear(const char*, const char*, std::int32_t task, std::int32_t, char* buffer)
{
    return GuardedExport<std::int32_t>(
        [&] {
            // Needs a database name set beforehand. Task 3080 and numbers up to 0 pass, while 3081
            // gives 0 and leaves the buffer untouched.
            if (DBName.isEmpty() || (task > 0 && task != 3080))
                return 0;
            const QByteArray years = ToWin1251(TaskYears);
            // No size is passed in, so the buffer must have room for TaskYears and its closing
            // zero.
            std::memcpy(buffer, years.constData(), size_t(years.size()) + 1);
            return 1;
        },
        0);
}

// Here the task comes as text, unlike the number in GetTaskTree.
FEE_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char* kodp,
                                      const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            return Result(RunGetTaskNumbers(ExportText(kodp), ExportText(year), ExportText(region), ExportText(task)));
        },
        nullptr, ShowEdgeError);
}

FEE_EXPORT std::intptr_t Show(const char* user, const char* password, const char* database, const char* kodp,
                              const char* year, const char* region, const char* task)
{
    return GuardedExport<std::intptr_t>(
        [&] {
            // On failure Show gives 1, where the other numeric exports give 0.
            return RunShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                           ExportText(year), ExportText(region), ExportText(task));
        },
        1, ShowEdgeError);
}

FEE_EXPORT std::int32_t NewExport(const char* user, const char* password, const char* database, const char* kodp,
                                  const char* year, const char* region, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return RunNewExport(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                ExportText(year), ExportText(region), ExportText(task));
        },
        0);
}

FEE_EXPORT std::int32_t NewImport(const char* user, const char* password, const char* database, const char* fileName)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return RunNewImport(ExportText(user), ExportText(password), ExportText(database), ExportText(fileName));
        },
        0);
}

FEE_EXPORT std::int32_t AfterImportData(const char* user, const char* password, const char* database, const char*,
                                        const char*, const char*, const char* kindAndPath)
{
    return GuardedExport<std::int32_t>(
        [&] {
            // Kind and path arrive as one text and are passed on unsplit.
            return RunAfterImportData(ExportText(user), ExportText(password), ExportText(database),
                                      ExportText(kindAndPath));
        },
        0);
}

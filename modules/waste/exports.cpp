// The exports of the waste module library limit: Windows-1251 texts in and out, and no exception
// crosses to the host.

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteShow.h"
#include "modules/waste/ui/host/PackageExchange.h"

#include "shared/forms/MessageForm.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"

#include <QDir>
#include <QMessageBox>
#include <cstdint>
#include <cstdlib>
#include <optional>

using namespace waste;

// The exports turn the host's C strings into QString with ExportText, pass each request on to the
// core and window functions, and hand texts back as Windows-1251 bytes. Most of them run inside
// GuardedExport, whose second argument is the answer after an exception. Settings arrive through
// the Set calls or with a call's own arguments; the two task lists store those arguments first and
// then build their text. Texts leave in three ways: in a static buffer shared by the task lists,
// in a buffer of the caller, or in memory the caller takes over.
#define LIMIT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The sizes of the callers' buffers the module writes into.
constexpr int TaskNameBufferSize = 256;
constexpr int TaskYearBufferSize = 1024;

// Both list exports write here, so a pointer returned by either holds only until the next call of
// either; the host has to copy the text before that.
QByteArray TaskListText;   // the latest text of GetTaskTree or GetTaskNumbers

const char* KeepTaskList(const QString& text)
{
    TaskListText = ToWin1251(text);
    return TaskListText.constData();
}

// The module's state goes with the library.
struct TUnload
{
    // Runs when the library's static objects are destroyed. An exception leaving a destructor
    // would end the process, so the freeing is guarded too.
    ~TUnload() { GuardedExport([] { FreeDataModule(); return 0; }, 0); }
} Unload;

}   // namespace

LIMIT_EXPORT int SetHandle(WindowHandle window)
{
    // 0 reports success, 1 that setting the window threw.
    return GuardedExport([&] { SetApplicationWindow(window); return 0; }, 1);
}

LIMIT_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { WS.HostUser = ExportText(userName); return 0; }, 0);
}

LIMIT_EXPORT void SetFactory(const char* enterpriseCode)
{
    GuardedExport([&] { WS.Kodp = ExportText(enterpriseCode); return 0; }, 0);
}

LIMIT_EXPORT void SetParam(const char* name, const char* value)
{
    GuardedExport([&] { SetParamValue(ExportText(name), ExportText(value)); return 0; }, 0);
}

LIMIT_EXPORT THostCallback FindCallPr(THostCallback callback)
{
    WS.HostCallback = callback;
    return callback;
}

LIMIT_EXPORT void GetTaskName(unsigned index, char* buffer)
{
    // Indexes 0, 1 and 2 give the same text; from 3 on the buffer stays as the caller passed it.
    if (index <= 2)
        CopyExportText(ToWin1251(QStringLiteral("5100Блок \"Отходы производства и потребления\"")), buffer,
                       TaskNameBufferSize);
}

LIMIT_EXPORT const char* GetTaskTree(const char* user, const char* password, const char* database, const char* kodp,
                                     const char* year, const char* region, const char* task, std::int32_t rootTask)
{
    // The fallback argument is evaluated before the guarded work starts: it empties TaskListText,
    // which already ends the life of the previous list, and after an exception the host gets an
    // empty text and not a null pointer.
    return GuardedExport<const char*>(
        [&] {
            StoreTaskContext(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                             ExportText(year), ExportText(region), ExportText(task));
            return KeepTaskList(RunGetTaskTree(rootTask));
        },
        KeepTaskList(QString()));
}

LIMIT_EXPORT const char* GetTaskNumbers(const char* user, const char* password, const char* database,
                                        const char* kodp, const char* year, const char* region, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            // Has to come first: RunGetTaskNumbers takes no arguments and relies on the stored
            // context.
            StoreTaskContext(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                             ExportText(year), ExportText(region), ExportText(task));
            return KeepTaskList(RunGetTaskNumbers());
        },
        KeepTaskList(QString()));
}

LIMIT_EXPORT std::uint8_t GetTaskYear(const char*, const char* region, const char*, unsigned taskNumber, char* buffer)
{
    // Emptied up front, so that an exception leaves an empty text in the buffer; the return value
    // is 1 either way and does not tell the two apart.
    CopyExportText(QByteArray(), buffer, TaskYearBufferSize);
    GuardedExport(
        [&] {
            CopyExportText(ToWin1251(RunGetTaskYear(ExportText(region), taskNumber)), buffer, TaskYearBufferSize);
            return 0;
        },
        0);
    return 1;
}

LIMIT_EXPORT std::int32_t Show(const char* user, const char* password, const char* database, const char* kodp,
                               const char* year, const char* region, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return RunWasteShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                           ExportText(year), ExportText(region), ExportText(task));
        },
        1);
}

LIMIT_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                         const char* pickerName, std::int32_t editFlag, std::uint8_t selectFlag, const char* filter,
                         const unsigned char* current)
{
    // A short string keeps its length in byte 0, so a zero there is an empty answer if the picker
    // fails. It is written before current is read, so the two must not be the same buffer.
    if (result)
        result[0] = 0;
    GuardedExport(
        [&] {
            const QString chosen =
                RunShowKl(ExportText(user), ExportText(password), ExportText(database), ExportText(pickerName),
                          editFlag, selectFlag != 0, ExportText(filter), current ? FromShortString(current) : QString());
            // Without a result buffer the picker still runs and the choice is dropped.
            if (result)
                ToShortString(chosen, result);
            return 0;
        },
        0);
}

namespace {

// The result buffer of ImportData: the host reads the path from it.
constexpr int ImportPathBufferSize = 255;

// Reads the exception being handled, so it may be called only while a handler is active.
void ShowExchangeError()
{
    FreeMessageWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()), QMessageBox::Ok);
    box.exec();
}

char* NewImportPath(const QString& path)
{
    const QByteArray text = ToWin1251(QDir::toNativeSeparators(path));
    // The limit counts Windows-1251 bytes and keeps one for the terminating zero: 254 bytes fit,
    // 255 throw.
    if (text.size() >= ImportPathBufferSize)
        throw Exception(QStringLiteral("Путь к загружаемому пакету слишком длинный: ") + path);
    auto* buffer = static_cast<char*>(std::calloc(ImportPathBufferSize, 1));
    CopyExportText(text, buffer, ImportPathBufferSize);
    return buffer;
}

}   // namespace

LIMIT_EXPORT std::int32_t ExportData(const char* user, const char* password, const char* database, const char* kodp,
                                     const char* year, const char* region, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return RunExportData(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                 ExportText(year), ExportText(region), ExportText(task));
        },
        0, ShowExchangeError);
}

LIMIT_EXPORT char* ImportData(const char* user, const char* password, const char* database, const char*, const char*,
                              const char*, const char* kindAndFile)
{
    try {
        const std::optional<QString> path =
            RunImportData(ExportText(user), ExportText(password), ExportText(database), ExportText(kindAndFile));
        // A null pointer means that RunImportData gave no path; a failure is told apart from it by
        // the empty text returned below.
        return path ? NewImportPath(*path) : nullptr;
    } catch (...) {
        // Still inside the handler, so ShowExchangeError sees the import's exception; the guard
        // keeps a failure of the message box itself from reaching the host.
        GuardedExport([] { ShowExchangeError(); return 0; }, 0);
        // Zero-filled memory reads as an empty text. Like the path buffer it comes from calloc and
        // belongs to the caller, so it is released with free.
        return static_cast<char*>(std::calloc(ImportPathBufferSize, 1));
    }
}

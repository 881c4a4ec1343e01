// The exports of the fee module library feecalc: Windows-1251 texts in and out, and no exception
// crosses to the host; an error that reaches an export is shown as "Ошибка: " and its message.

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/TaskLists.h"
#include "modules/fees/ui/FeeShow.h"

#include "shared/data/ExportGuard.h"

#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Exception.h"

#include <QMessageBox>
#include <cstdint>

using namespace feecalc;

#define FEECALC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int TaskYearBufferSize = 64;   // the eight years and their line ends

QByteArray TaskListText;   // the latest text of GetTaskTree, GetTaskNumbers or GetTree

const char* KeepText(const QString& text)
{
    TaskListText = ToWin1251(text);
    return TaskListText.constData();
}

void ShowExportError()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"),
                    QStringLiteral("Ошибка: ") + ExceptionMessage(std::current_exception()), QMessageBox::Ok);
    box.exec();
}

// The module's state goes with the library.
struct TUnload
{
    ~TUnload()
    {
        GuardedExport([] {
            while (DM)
                CloseFeeData();
            return 0;
        }, 0);
    }
} Unload;

}   // namespace

FEECALC_EXPORT int SetHandle(WindowHandle window)
{
    return GuardedExport([&] { SetApplicationWindow(window); return 0; }, 1);
}

FEECALC_EXPORT void SetUser(const char* userName)
{
    GuardedExport([&] { FS.WinUser = ExportText(userName); return 0; }, 0);
}

FEECALC_EXPORT void SetParam(const char* name, const char* value)
{
    GuardedExport(
        [&] {
            const QString key = ExportText(name).toUpper();
            if (key == QLatin1String("KODP"))
                FS.Kodp = ExportText(value);
            else if (key == QLatin1String("REG"))
                FS.Region = ExportText(value);
            else if (key == QLatin1String("YEAR_"))
                FS.Year = ExportText(value);
            return 0;
        },
        0);
}

FEECALC_EXPORT void* FindCallPr(void* callback)
{
    return callback;
}

FEECALC_EXPORT char* GetTaskName(unsigned, char* buffer)
{
    CopyExportText(ToWin1251(TaskName), buffer, GetTaskNameBufferSize);
    return buffer;
}

FEECALC_EXPORT std::uint8_t GetTaskYear(const char*, const char*, const char*, const char*, char* buffer)
{
    CopyExportText(ToWin1251(TaskYearsText()), buffer, TaskYearBufferSize);
    return 1;
}

FEECALC_EXPORT const char* GetTaskTree(const char*, const char*, const char*, const char* kodp, const char*,
                                       const char*, const char* task, std::int32_t treeNumber)
{
    return GuardedExport<const char*>(
        [&] {
            StoreTaskListContext(ExportText(kodp), ExportText(task));
            return KeepText(RunGetTaskTree(treeNumber));
        },
        KeepText(QString()));
}

FEECALC_EXPORT const char* GetTaskNumbers(const char*, const char*, const char*, const char* kodp, const char*,
                                          const char*, const char* task)
{
    return GuardedExport<const char*>(
        [&] {
            StoreTaskListContext(ExportText(kodp), ExportText(task));
            return KeepText(RunGetTaskNumbers());
        },
        KeepText(QString()));
}

FEECALC_EXPORT const char* GetTree(const char*, std::int32_t kind)
{
    return KeepText(DatabaseTreeText(kind));
}

FEECALC_EXPORT std::int32_t Show(const char* user, const char* password, const char* database, const char* kodp,
                                 const char* year, const char* region, const char* task)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return RunFeeShow(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                              ExportText(year), ExportText(region), ExportText(task));
        },
        1, ShowExportError);
}

FEECALC_EXPORT void ShowKl(unsigned char* result, const char* user, const char* password, const char* database,
                           const char*, std::uint8_t editFlag, std::uint8_t selectFlag, const char* code,
                           const unsigned char* code2)
{
    if (result)
        result[0] = 0;
    GuardedExport(
        [&] {
            const QString chosen = RunFeeShowKl(ExportText(user), ExportText(password), ExportText(database),
                                                editFlag != 0, selectFlag != 0, ExportText(code),
                                                code2 ? FromShortString(code2) : QString());
            if (result)
                ToShortString(chosen, result);
            return 0;
        },
        0, ShowExportError);
}

FEECALC_EXPORT std::int32_t ExportData(const char* user, const char* password, const char* database, const char* kodp,
                                       const char* year, const char* region, const char* kind)
{
    return GuardedExport<std::int32_t>(
        [&] {
            return RunFeeExportData(ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
                                    ExportText(year), ExportText(region), ExportText(kind));
        },
        1, ShowExportError);
}

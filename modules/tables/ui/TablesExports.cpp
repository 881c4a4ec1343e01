/*
 * Stands between the library's C-style exports and the tasks: it turns raw strings into a call
 * record, runs the task behind GuardedExport and gives back plain numbers or pointers. A failure
 * becomes a fixed answer, 1 for showing a window and null for the task numbers.
 */
#include "modules/tables/ui/TablesExports.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/ExportGuard.h"

#include <QDate>
#include <cstring>

namespace tables {

namespace {

// Owns the text whose pointer KeepTaskNumbers returns, so that pointer holds until the next list
// is stored.
QByteArray TaskNumbersText;

}   // namespace

TTablesLibraryLife::TTablesLibraryLife()
{
    GuardedExport([] { LoadModuleSettings(); return 0; }, 0);
}

TTablesLibraryLife::~TTablesLibraryLife()
{
    GuardedExport([] {
        // Several shares of the data module may be open, so closing repeats until none is left.
        while (TablesDataOpen())
            CloseTablesData();
        return 0;
    }, 0);
}

TTablesCall ExportCall(const char* user, const char* password, const char* database, const char* kodp,
                       const char* year, const char* region, const char* task)
{
    return {ExportText(user), ExportText(password), ExportText(database), ExportText(kodp),
            ExportText(year), ExportText(region), ExportText(task)};
}

const char* KeepTaskNumbers(const std::optional<QStringList>& numbers)
{
    if (!numbers)
        return nullptr;
    TaskNumbersText = ToWin1251(JoinTaskNumbers(*numbers));
    return TaskNumbersText.constData();
}

void WriteTaskYears(char* buffer)
{
    if (!buffer)
        return;
    const QByteArray years = TaskYearText(QDate::currentDate()).toLatin1();
    // The closing zero is copied too: two four-digit years with CR LF take 12 characters, so the
    // buffer needs 13 bytes.
    std::memcpy(buffer, years.constData(), years.size() + 1);
}

int SetTablesHandle(WindowHandle window)
{
    return GuardedExport([&] { SetApplicationWindow(window); return 0; }, 1);
}

std::intptr_t GuardedTablesShow(int (*show)(const TTablesCall&), const TTablesCall& call)
{
    return GuardedExport<std::intptr_t>([&] { return show(call); }, 1, [] { HideWaitWindow(); });
}

const char* GuardedTaskNumbers(std::optional<QStringList> (*numbers)(const TTablesCall&), const TTablesCall& call)
{
    return GuardedExport<const char*>([&] { return KeepTaskNumbers(numbers(call)); }, nullptr);
}

}   // namespace tables

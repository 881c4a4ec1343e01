#pragma once
// What the exports of sludge and econsheet share: the library's life (its settings read when it
// loads, a data module still open freed when it goes), the task numbers' buffer and the task years.

#include "modules/tables/ui/TablesShow.h"

#include "platform/host/WindowHandle.h"

#include <cstdint>
#include <optional>

namespace tables {

struct TTablesLibraryLife
{
    TTablesLibraryLife();
    ~TTablesLibraryLife();
};

TTablesCall ExportCall(const char* user, const char* password, const char* database, const char* kodp,
                       const char* year, const char* region, const char* task);
// The numbers kept in the library's buffer until the next call; null for none.
const char* KeepTaskNumbers(const std::optional<QStringList>& numbers);
// The previous and the current year, each followed by CR LF, into the caller's buffer.
void WriteTaskYears(char* buffer);
int SetTablesHandle(WindowHandle window);
// Show behind the guard: an error that escapes closes the wait window and answers 1.
std::intptr_t GuardedTablesShow(int (*show)(const TTablesCall&), const TTablesCall& call);
const char* GuardedTaskNumbers(std::optional<QStringList> (*numbers)(const TTablesCall&), const TTablesCall& call);

}   // namespace tables

#pragma once
// The impact register's exports behind their guards: Show runs one task over the data module and
// opens its window, ShowKl lends the reference of best available techniques to other modules.

#include <QString>
#include <optional>

namespace impactreg {

// Runs the task of the task string; nothing without a ";". Errors reach the caller, which
// releases what the task holds (ReleaseTask).
void RunShow(const QString& user, const QString& password, const QString& database, const QString& factory,
             const QString& year, const QString& region, const QString& taskText);
// The reference's chosen value; none (after "Нет такой таблицы!") for a table that is not one of
// the references.
std::optional<QString> RunShowKl(const QString& user, const QString& password, const QString& database,
                                 const QString& tableName, bool editable, bool selectMode, const QString& filter,
                                 const QString& initialCode);
// The host's export of an enterprise's application: task 101 writes its DATA_PACKET_NI document 1.6
// (into the folder the user picks) and answers 1, other tasks answer 0 and touch nothing. While the
// application window is open the arguments are not read: the document is written from that window.
int RunExportData(const QString& user, const QString& password, const QString& database, const QString& factory,
                  const QString& year, const QString& region, const QString& taskText);
// What a task left behind when it failed: the wait window and its use of the data module.
void ReleaseTask();

// Opens the reference of best available techniques for a table of the SPRNDT family and answers its
// chosen value; none, doing nothing, for any other table.
std::optional<QString> ShowBatReference(const QString& tableName, const QString& filter, const QString& initialCode,
                                        int mode);

// The wait window "Подождите, идет чтение данных..." (a shown one is replaced) and its end.
void ShowWaitWindow();
void HideWaitWindow();

// The library's start: the settings, the login and computer names.
void StartModule();
// The library's end: the data module and catlib when they are still there. The module state may
// be gone already (the library's statics end in no fixed order), so it is not touched.
void EndModule();

}   // namespace impactreg

#pragma once
// The production reference's exports behind their guards: Show runs a task of the host over the
// data module, ShowKl and ShowKlM lend its reference windows to other modules as pickers, CloseKl
// closes the windows left open in dock mode.

#include <QString>
#include <QStringList>
#include <optional>

namespace prodref {

struct TConnectionArgs
{
    QString User, Password, Database;
};

// Runs the task of the task string; nothing without a ";". Errors reach the caller, which
// releases what the task holds (ReleaseTask).
void RunShow(const TConnectionArgs& connection, const QString& factory, const QString& year, const QString& region,
             const QString& taskText);
// The keys a picker chose for the table (ShowKl takes the first); none when no result is taken (no
// enterprise set, a name that is not accepted, or KLOBOB for several keys).
std::optional<QStringList> RunPicker(const TConnectionArgs& connection, const QString& tableName, bool editable,
                                     bool canSelect, const QString& filter, const QString& initialCode,
                                     bool multiSelect);
// Closes and frees the windows of DockedForms, the last first, releasing their data module.
void CloseDockedForms();
// SetFactory: the module's enterprise; the windows the host keeps docked open that enterprise's data
// (their own pending rows posted first, as when the navigator moves to another enterprise).
void SetModuleFactory(const QString& code);
// What a task left behind when it failed: the wait window and its use of the data module.
void ReleaseTask();

// The library's start and end.
void StartModule();
void EndModule();

}   // namespace prodref

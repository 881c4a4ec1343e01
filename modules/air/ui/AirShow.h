#pragma once
// What the air module's exports do, with texts already converted: one task per Show, the lists of
// tasks and years, the checks before the host's export and the classifier import. Nothing here
// lets an error of the module's own kind reach the host.

#include <QString>
#include <functional>

// Runs one task: 0 for tasks 0 and 99999 and for tasks handed to the Java bridge, another module
// or the test window, 1 for a dispatched task and after a reported error.
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// The task numbers offered, CR LF separated; empty when none.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database,
                          const QString& kodp, const QString& year, const QString& region, const QString& task);
// The years with source data, each followed by CR LF; false while no database path is known.
bool RunGetTaskYear(const QString& kodp, const QString& region, int task, QString& years);
// 0: the host goes on with its export; 1: it stops.
int RunExportData(const QString& user, const QString& password, const QString& database, const QString& task);
// Task 31 imports a reference book from the folder in item 2 and gives no text (false); every other
// task gives an empty text (true).
bool RunImportData(const QString& user, const QString& password, const QString& database, const QString& task);

// The 2-TP (air) check of the current enterprise before the host exports it (true: it passes; the
// entry window's check), and the reference-book import window over a folder, which its window
// installs: until then the import shows nothing.
extern std::function<bool()> ValidateF2tpAirForExport;
extern std::function<void(const QString& folder)> ShowReferenceImport;

// Ends what the module holds when it is unloaded: the data module, pickers, method library (its
// texts go with their own destructors).
void ReleaseAirModule();

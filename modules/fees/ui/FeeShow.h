#pragma once
// What the fee module's exports do: Show turns a task string into a window, a print, a help topic
// or another module's task; ShowKl opens the personal account as a picker; ExportData prepares the
// settings rows of an export; the task tree and numbers tell the host what the module offers.

#include <QString>

class QWidget;

namespace feecalc {

// The task's result (1 unless the task gives one). Errors reach the caller.
int RunFeeShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
               const QString& year, const QString& region, const QString& task);
// The personal account's choice, at most 255 characters; Code2 the second code given.
QString RunFeeShowKl(const QString& user, const QString& password, const QString& database, bool editFlag,
                     bool selectFlag, const QString& code, const QString& code2);
// 0, or 1 when the user cancels the period of kind 55.
int RunFeeExportData(const QString& user, const QString& password, const QString& database, const QString& kodp,
                     const QString& year, const QString& region, const QString& kindText);

// The product variant (item 2 of the task string, 0 when none) and the enterprise, as given.
void StoreTaskListContext(const QString& kodp, const QString& task);
QString RunGetTaskTree(int treeNumber);
QString RunGetTaskNumbers();

// The module's base window that tasks 0 and 99999 bring forward or close; none when it closes.
void SetFeeBaseWindow(QWidget* window);

}   // namespace feecalc

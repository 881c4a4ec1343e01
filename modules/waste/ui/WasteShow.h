#pragma once
// What the waste module's exports do: Show turns a task string into one of the module's windows,
// ShowKl serves the module's pickers to other modules, and the task tree, numbers and years tell the
// host what the module offers.

#include <QString>

// Frees the wait window when there is one and shows the text in a box without icon.
void CloseWaitAndShowMessage(const QString& text, const QString& caption);

// Always 1; errors are shown as "Ошибка: " and the message.
int RunWasteShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// The chosen value; empty when nothing was chosen or on an error (shown).
QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& pickerName,
                  int editFlag, bool selectFlag, const QString& filter, const QString& current);

// The connection, enterprise, region and year for the task lists and years that follow.
void StoreTaskContext(const QString& user, const QString& password, const QString& database, const QString& kodp,
                      const QString& year, const QString& region, const QString& task);
QString RunGetTaskTree(int rootTask);
QString RunGetTaskNumbers();
// Each year with data followed by CR LF; this year when there is none.
QString RunGetTaskYear(const QString& region, unsigned taskNumber);

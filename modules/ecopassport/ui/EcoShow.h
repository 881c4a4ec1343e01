#pragma once
// The work of the module's Show: the wait window, the work context, the data module's connection
// for the time of the call, the window of the task, and the error box of the module.

#include <QString>
#include <exception>

namespace naturecard {

inline const QString ModuleCaption = QStringLiteral("Экологический паспорт природопользователя");

// 1, or 0 for a task the module does not serve. Errors are shown ("Ошибка: " and the message),
// never raised.
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);

// The error box of a failed database operation: the engine's code in words ("Значение не
// уникально" for a value that is not unique), else the error's message. 1.
int ShowDatabaseError(std::exception_ptr error);

// The shared windows (table frames, pickers) see the data module's connection from now on.
void AttachDataModuleView();

}   // namespace naturecard

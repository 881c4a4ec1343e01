#pragma once
// The Show and GetTaskNumbers bodies of the two module libraries: the task string, the wait window,
// the shared data module and the task's window (docked in the navigator, or a table printed at once).

#include <QString>
#include <QStringList>
#include <optional>

namespace tables {

struct TTablesCall
{
    QString User, Password, Database, Kodp, Year, Region, Task;
};

inline const QString SludgeCaption = QStringLiteral("Шламы и осадки");
inline const QString EconsheetCaption = QStringLiteral("Экологические таблицы");

// sludge: Б2 and Б9 (100, 200) in the navigator, printed at once (101, 201); 0, or 1 after an error
// was shown ("Ошибка: " and its message; a connection that fails stops the task).
int RunSludgeShow(const TTablesCall& call);
// None for a task string without ';'.
std::optional<QStringList> RunSludgeTaskNumbers(const TTablesCall& call);

// econsheet: the passport tables (2 to 7, printed 22 to 27) and the contents of the passport tasks.
int RunEconsheetShow(const TTablesCall& call);
std::optional<QStringList> RunEconsheetTaskNumbers(const TTablesCall& call);

}   // namespace tables

#pragma once
// The tasks of the water-use module: the task string's parts, the task numbers the host offers and
// the window or print each task number runs.

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace hydrouse {

// Task number; variant (1 when absent); read-only (its item is 1); the rest after the third item,
// handed unchanged to the task's window.
struct THydroTask
{
    int Number = 0;
    int Variant = 1;
    bool ReadOnly = false;
    QString Rest;
};

// Raises EConvertError for a task number, variant or (with a rest) flag that is no whole number.
THydroTask ParseHydroTask(const QString& task);

// Empty for a task without ';'. Otherwise Variant is the second item (1 when none) and the list is
// that variant's, with the enterprise's own tasks only for an enterprise; raises EConvertError for a
// task number or variant that is no whole number.
QStringList HydroTaskNumbers(const QString& task, const QString& kodp, int& variant);

// What a task runs: the opener of its window or print with its arguments; no opener for a task the
// module does not serve (218 and 261 among them).
struct THydroWindow
{
    QString Opener;
    QVariantList Args;
};
THydroWindow WindowOfTask(const THydroTask& task, const QString& kodp, const QString& region, int year);

inline const QString Journals205Caption = QStringLiteral("Формы ПОД-11, ПОД-12");

// The water-management passport's template of tasks 201 to 221 and the variable it is printed with;
// an empty name for a task without one.
struct TPassportPrint
{
    QString Template;
    QString Variable;
};
TPassportPrint PassportPrintOfTask(int task);

}   // namespace hydrouse

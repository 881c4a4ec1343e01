#pragma once
// What the module tells its callers without a window: its task name and tree, the task numbers it
// offers by product variant, its years, and how a task number reads.

#include <QString>

namespace emissionfee {

// Item N (from 1) of a task string whose items are separated by ';'.
QString TaskItem(const QString& task, int n);
// Item N as an integer; a text that is no integer raises, an empty one reads Default.
int TaskItemNumber(const QString& task, int n, int defaultValue = 0);

// "3080Блок " and the module's name in double quotes, for index 0 or 1; else empty.
QString TaskName(int index);
// The tree of the module's tasks, lines ending in their task numbers ("0000" for a group).
QString TaskTree();
// The task numbers for the variant: empty when there are none.
QString TaskNumbers(int variant, const QString& kodp, const QString& region);
inline const QString TaskYears = QStringLiteral("2004\r\n2005\r\n2006\r\n2007\r\n2008\r\n");

// The Java forms' tasks: 3191, 3192 and 31950 to 31970.
bool IsJavaTask(int task);

}   // namespace emissionfee

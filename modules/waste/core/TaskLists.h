#pragma once
// What the waste module tells the host about its tasks: the task tree under a root, the task
// numbers it serves and the select that lists a task's years with data.

#include <QString>

// Lines "<tabs><caption><task number>" separated by CR LF; empty for an unknown root.
QString TaskTreeText(int rootTask, int appType, bool withEnterprise);
// The task numbers, separated by CR LF.
QString TaskNumbersText(int appType, bool withEnterprise);
// The select of the task's years (one parameter: the region, matched with "starting"); empty when
// the task has none.
QString TaskYearSelect(unsigned taskNumber);

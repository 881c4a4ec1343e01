#pragma once
// What the air module's exports keep between the host's calls: the task of the running Show, the
// year the host gave, and how a task string and the host's arguments set the module's context.
//
// A task string holds items separated by ';': the task number (its last digit is the variant: a
// quarter 1 to 4, or 0 and 5 to 9 for the year), the application type (first character), the
// read-only flag and the number of the emission source a window positions on.

#include <QString>

extern int ShowYear;              // the host's year of the last Show or GetTaskNumbers; 0 for variant-0 tasks
extern QString TaskText;          // the whole task string of the last dispatched Show
extern int TaskNumber;            // its task number
extern QString SourceNumberText;  // item 4 of the last Show
extern QString ReportTaskList;    // the report tasks every region-mode list ends with

// Item Index (from 1) of the task string, trimmed; empty when missing.
QString TaskItem(const QString& task, int index);
// The item as a whole number; 0 when it is empty or no number.
int TaskItemNumber(const QString& task, int index);

// The enterprise, region, year, application type, read-only flag and source number of a Show.
// The region stays "43" when none is given and becomes empty for a zero code.
void TakeShowArguments(const QString& kodp, const QString& year, const QString& region, const QString& task);
// The variant digit of the task number and the period it names: the whole ShowYear as correction
// date and period, or none (and ShowYear 0) for variant 0 or no year.
void SetTaskPeriod(int taskNumber);

// The task numbers offered for the application type Variant with the current enterprise and region,
// separated by CR LF; empty when the module offers none.
QString TaskNumberList(int variant);
// Every year from First to Last, each followed by CR LF.
QString YearLines(int first, int last);

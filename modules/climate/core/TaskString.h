#pragma once
// The climate module's task strings: Show's items (task, variant, the parameter text of items 4 to 8,
// the "YEAR=" and "TASK=" items) and the task numbers GetTaskNumbers offers.

#include <QString>

namespace climate {

struct TClimateTask
{
    int Number = 0;
    int Variant = 0;
    int Year = 0;          // 0: none
    int SectionCmd = 0;    // the main window's section; 0 none
    QString Param;         // items 4 to 8 joined by ';'
};

// Raises EConvertError for a task number, variant or year argument that is no integer. "YEAR=" of
// more than 8 characters overrides the year argument; a shorter one falls back to it.
TClimateTask ParseClimateTask(const QString& task, const QString& yearArgument);

// "2002"/"2003" for variant 2, else "2001"/"2004", by whether an enterprise is given. A variant
// that is no integer counts as 0.
QString ClimateTaskNumbers(const QString& task, const QString& kodp);

// The journal's day of a '#' parameter text ("#05.03.2012" gives "05.03.2012"); empty otherwise.
QString JournalDayText(const QString& param);

}   // namespace climate

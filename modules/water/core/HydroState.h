#pragma once
// What the water-use module keeps between the host's calls beside the shared module settings
// (enterprise, region, year, account, region filter, village, fetch limit): the task of the current
// Show, its variant, read-only flag and rest, and the change-notice port.

#include "shared/data/TaskString.h"

#include <QString>

namespace hydrouse {

extern int TaskNumber;
extern int TaskVariant;    // 1 unless a task string gives another
// Only the journals of order No. 903 follow it; the shared read-only mode stays off, so the other
// windows are editable whatever the task string says.
extern bool TaskReadOnly;
extern QString TaskRest;
extern int NoticePort;     // [DBPARAMS] PORT; 0 switches change notices off

// SetParam: "REG" (any case) sets the region, "YEAR" the year (0 for a text that is no whole
// number); other names are ignored.
void SetHydroParam(const QString& name, const QString& value);

// At every Show, from the suite's ini: [PARAMS] VILLAGE (0) and MAXFETCH (5000), [DBPARAMS] REGIONS
// (ending with ';' when not empty) and PORT (30009).
void ReadHydroSettings();


// A region code data may be entered for: longer than two characters, or 77, 78, 99 (the cities).
bool IsFullRegion(const QString& region);

// The previous and the current calendar year, each followed by CR LF.
QString CalendarTaskYears();

// A number typed with its unit, for SQL: blanks and a letter end nothing but the number ("1 234,5
// м3" is 1234.5), the first ',' is the decimal point, and only digits, signs and points stay;
// Default (callers pass "null") when no digit is left.
QString NumberTextToPoint(const QString& text, const QString& defaultText);

}   // namespace hydrouse

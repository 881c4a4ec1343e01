#pragma once
// The ecological passport module's work context beyond the shared module settings (enterprise,
// region, current year, account and read-only flag live there): the passport's base years, the
// product variant and the module's ini settings of section NATURECARD.

#include <QDate>
#include <QString>

namespace naturecard {

struct TEcoState
{
    int BaseYear = 0;        // first year of the five-year tables
    int PrintBaseYear = 0;   // GOD of the report queries: 0 until a year table opened
    int ProductVariant = 0;  // 2 the second product variant (tarvik.ini)
    int AllTree = 0;         // 1 puts the contents setup at the head of the contents tree
    QDate BeginYear;
    QDate EndYear;
};

extern TEcoState ES;

// The product variant's ini file: "tarvik.ini" for variant 2, else "vestra.ini", in the program
// folder, else in the second folder whether it exists there or not.
QString GetModuleIniPath();
// BEGIN_YEAR and END_YEAR (first and last day of this year unless set) and ALL_TREE (unchanged
// unless set); an unreadable file leaves the defaults.
void ReadModuleSettings();
// Writes BEGIN_YEAR and END_YEAR back; a failing write is ignored.
void WriteModuleSettings();

}   // namespace naturecard

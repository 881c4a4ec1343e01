#pragma once
// Table 6.4.1 of the passport: the emission of pollutants into the air over the current year and the
// four before it, one year column at a time filled from the air tables through table64data.

#include "modules/ecopassport/core/tables/YearTable.h"

namespace naturecard {

class TDM;

TYearTableSpec Table641Spec();

// The optional row that a fill removes when it holds nothing.
constexpr int Table641OptionalRow = 16;

// Fills the year column (YEAR1 … YEAR5) of the copy of the enterprise, region and current year with
// table64data's values of the calendar year: the column emptied first, then, when the year is given,
// row 16 deleted where its five values add up to 0 and every returned row but 16 written, rounded to
// three decimals. Commits retaining.
void FillTable641Column(TDM& data, const QString& yearField, const QString& calendarYear, const QString& kodp,
                        const QString& region, int currentYear);

}   // namespace naturecard

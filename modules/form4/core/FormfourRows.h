#pragma once
// The statements of the Form 4-OS editor over the open data module: the rows of an order's layout
// with an enterprise's values, the sector, the fill from the database and the sums of subdivisions.

#include "modules/form4/core/FormfourData.h"

#include <QString>
#include <QStringList>

namespace formfour {

// The value columns of a layout's rows: VAL1 to VAL7 for order 412, to VAL16 for order 399.
int ValueColumns(TLayoutMode mode);
// The grid's select (every row of the order with the values of :KODP and :YEAR_) and the
// update-or-insert of a row's values.
QString RowLayoutSelect(TLayoutMode mode);
QString RowLayoutModify(TLayoutMode mode);

// Whether the old layout's row is entered here: one SPISOKKR row of the enterprise, for the region,
// and no subordinate enterprise. Otherwise the old layout shows the sums of the group.
bool OldLayoutEntered(const QString& kodp, const QString& region);
// The old layout's row of the enterprise, year and region, and the sums over the enterprise and
// those SPISOKLEV lists under it in the regions starting with :REG.
QString OldLayoutSelect();
QString OldLayoutSumSelect();

// The sector code (VAL1 of IND 1): 25, 26 or 0.
int SectorCode(const QString& kodp, int year);
void WriteSector(const QString& kodp, int year, int code);
// Whether FORMFOUR holds a row of the enterprise and year.
bool HasFormData(const QString& kodp, int year);
// Fill_F04OC for the enterprise, year and region.
void FillFromDatabase(const QString& kodp, int year, const QString& region);
// VAL1 to VAL16 of IND 102 to 110 of the enterprise := the sums over the other listed enterprises
// for the year; nothing without another one. Answers the rows written.
int SumSubdivisions(const QString& kodp, int year, const QStringList& codes);

}   // namespace formfour

#pragma once
// The rules of the passport's livestock table 4.8 that need no window: the selects of its objects
// and of their pollutants, disinfection, quarantine cases and store covers, the filters of its two
// pickers, and the width of the permissible-emission columns by the width of their grid.

#include <QString>

namespace naturecard {

QString Table48Select();
// A detail list of the current object (:ID its ID): its table, the column it is ordered by and the
// one the delete question names.
struct TLivestockDetail
{
    QString Table;
    QString OrderField;
    QString NameField;
};
// Pollutants (TABLE48L1), disinfection (L2), quarantine (L3), store covers (L4).
const TLivestockDetail& LivestockDetail(int index);
QString LivestockDetailSelect(const TLivestockDetail& detail);

// The output livestock among the products, and the ten pollutants a livestock object emits.
QString LivestockPickerFilter();
QString LivestockPollutantFilter();

// The width of each of the two permissible-emission columns of the pollutants grid: narrow while the
// grid is narrower than 350 pixels.
int EmissionNormColumnWidth(int gridWidth);

}   // namespace naturecard

#pragma once
// The pickers the application and declaration windows share: the applicant of the object chosen
// from the enterprise list, the locality of an address from the territory classifier, the code of
// the current column of a product or raw-material grid, and a person of the enterprise's staff.

#include <QString>

class TKVGrid;
class TkvIBDataSet;

namespace impactreg {

// The applicant of the module's enterprise from "spisok" (the enterprise the module was started
// with, else the main enterprise of the group within the region's first two characters), stored
// as its kodpz; the chosen code, empty when nothing was chosen.
QString ChooseApplicant(const QString& currentApplicant);
// The address row's territory code and locality names from "klcity"; posted with a commit.
void PickAddressLocality(TkvIBDataSet& address);
// The code of the grid's current column (okp, kod34, nkei) from its classifier into the row;
// posted with a commit and read again.
void PickProductColumn(TkvIBDataSet& data, TKVGrid& grid);
// The staff row chosen for the enterprise copied into the nt 76 row (p6 to p10, p15); posted with
// a commit.
void PickStaffContact(TkvIBDataSet& row);

}   // namespace impactreg

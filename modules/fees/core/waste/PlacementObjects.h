#pragma once
// The list of waste placement objects of a nature user's group and year (waste_oro_list) without its
// window: how full it is and its fillings from the register numbers the group's permits name. The
// objects window and the fee calculation's fills share it.

#include <QString>

namespace feecalc {

class TPlacementObjects
{
public:
    QString Kodp;
    QString Region;
    int Year = 0;

    // The rows of the group of the nature user's head enterprise for the year.
    int Count() const;
    // Fills an empty list from the permits (GetListFromLimit); a list with rows stays as it is.
    void UpdateTable();
    // The objects the group's permits place or store at: one row per current register entry.
    void GetListFromLimit();
    // "Заполнить": the places the nature user's permits of the region bury at (own objects first, then
    // those of the suppliers) that the list lacks. An error ends the filling; rows added stay.
    void FillFromPermits();

private:
    void insertRow(const QString& registerId, const QString& groro, const QString& name, const QString& oktmo);
};

}   // namespace feecalc

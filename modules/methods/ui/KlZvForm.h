#pragma once
// The pollutant classifier KLZAV, read only: sorted by a clicked column title (a second click on
// the same title reverses the order), searched by typing.

#include "modules/methods/ui/SprKl.h"

namespace methodbook {

class TKlZvForm : public TSprKlForm
{
public:
    explicit TKlZvForm(QWidget* owner);

    TkvIBDataSet* kvDataSet;
    TKVGrid* KVGrid;
    // The sorted column counted from 1, negative for descending order.
    int SortColumn = 1;

    // Sorts by the column (1-based): the same column again reverses the order.
    void SortBy(int column);
    void FindActExecute() override;

protected:
    void FitColumns() override;
};

}   // namespace methodbook

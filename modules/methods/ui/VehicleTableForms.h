#pragma once
// The read-only windows of the specific emissions of road machines and vehicles: each shows one
// slice of totrzvspr, chosen by its table number and range of categories (road machines with
// engine type 0), with the columns of its kind of operation.

#include "modules/methods/ui/SprKl.h"

class QComboBox;

namespace methodbook {

// One window: its menu item, caption, table number and categories.
struct TVehicleTable
{
    const char* Item;
    const char* Caption;
    int TableNum;
    int FirstCategory, LastCategory;   // road machines: categories below 10
};

enum TVehicleGroup { RoadMachines, CarsBefore94, CarsAfter94, CisTrucks, ForeignTrucks, CisBuses, ForeignBuses };

// The windows in the order of their Show tasks (143 to 164 without the warm-up windows of the
// exhaust-check menu, which share the maintenance ones).
const std::vector<TVehicleTable>& VehicleTables();
const TVehicleTable* FindVehicleTable(const QString& item);

class TToTrSprForm final : public TSprKlForm
{
public:
    TToTrSprForm(QWidget* owner, const TVehicleTable& table);

    TkvIBDataSet* kvDataSet;
    TKVGrid* KVGrid;
    QComboBox* PeriodBox = nullptr;   // warm-up and movement of road machines: "Теплый", "Холодный"

    bool Machines() const { return table_.LastCategory < 10; }
    // The substance columns show the cold (1) or the warm (0) values.
    void PeriodBoxClick(int period);

protected:
    void FitColumns() override;

private:
    TVehicleTable table_;
};

}   // namespace methodbook

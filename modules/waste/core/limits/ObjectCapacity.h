#pragma once
// The capacity of a disposal object (POLIGONS) for a waste's hazard class and the state of its free
// capacity, in C++ for a loaded row and as SQL for a select that computes it per row.

#include <QString>
#include <functional>

namespace waste {

// Capacity in tonnes and cubic metres (the register keeps thousands of both).
struct TObjectCapacity
{
    double Tonnes = 0;
    double CubicMetres = 0;
};

// Classes 1 to 3 take their own pair of columns, 4 adds V6, 5 adds V7; any other class has no
// capacity. Value answers a capacity column (V1_1 .. V7_2); an empty column is 0.
TObjectCapacity ClassCapacity(int hazardClass, const std::function<double(const QString& column)>& value);
// The same as an SQL expression over the alias's columns, tonnes (or cubic metres) for the class.
QString ClassCapacitySql(int hazardClass, bool cubicMetres, const QString& alias);

// The free capacity's state; the item numbers are those of the "Отбор:" list.
enum class TCapacityState { Possible = 1, Exceeded = 2, Exhausted = 3 };
TCapacityState CapacityState(double freeTonnes);
// Item 0 shows every object, the others the objects of their state.
bool CapacityFilterShows(int item, double freeTonnes);

}   // namespace waste

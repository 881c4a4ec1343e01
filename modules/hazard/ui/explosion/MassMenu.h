#pragma once
// The mass menu of the explosion windows: the calculator of each item, by the item's tag.

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

class TDataSource;

namespace heldra {

// The menu's items for the tags, in their order, each with its text; -1 is "Выбор из архива".
QList<std::pair<QString, int>> MassMenuItems(std::initializer_list<int> tags);

// The mass (kg) the item's calculator gives for the method row (Source, its id RowId) of the
// accident: 0 and 5 the substance entering a room or the open, 1 and 6 vapours of several sources,
// 2 the breathing valve, 3 the tank's free surface, 4 a depressurised tank, 7 a liquefied gas
// spill, 8 an overheated liquid, 9 a natural gas calculation (kept in tonnes). 0 when none was
// given or for another tag.
double CalculateMassOfItem(int tag, TDataSource* source, const QString& rowId, const QString& accidentId, int methodCode);

}   // namespace heldra

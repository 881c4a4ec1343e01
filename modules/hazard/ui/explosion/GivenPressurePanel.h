#pragma once
// The list of overpressures the user gives on the map page of the explosion windows: a grid whose
// first column shows each row's isoline colour, the buttons to add, delete and colour a row and to
// open its help, and the hint that the calculation finds their distances.

#include "shared/grids/GridColumnSpecs.h"

#include <initializer_list>

class QWidget;
class TDataSet;
class TDataSource;
class TKVGrid;

namespace heldra {

// The columns of the list's data set that keep the isoline colour and the same colour with red and
// blue exchanged.
struct TIsolineColourColumns
{
    const char* Colour;
    const char* Swapped;
};

// The panel named Name over Source (its data set's rows); Grid answers the list's grid.
QWidget* BuildGivenPressurePanel(QWidget* parent, const QString& name, TDataSource* source, TDataSet* data,
                                 std::initializer_list<TGridColumnSpec> columns, TIsolineColourColumns colours,
                                 TKVGrid*& grid);
// The colour dialog's choice into the current row; nothing for an empty list.
void SetIsolineColour(QWidget* parent, TDataSet* data, TIsolineColourColumns colours);

}   // namespace heldra

#pragma once
// A map area cut from internet tiles into the map file of a data set's current row.

#include <QString>

class TDataSet;

namespace heldra {

// Lets the user cut the area in the map dialog; FileName gets the written file's name without
// folder, or stays empty. A data set without a row gets one first, so that the row has an ID.
void LoadMapFromInternet(TDataSet* dataSet, QString& fileName);

}   // namespace heldra

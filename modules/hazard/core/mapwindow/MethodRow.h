#pragma once
// Reading and writing the method row of a map calculation (the shared TMethodRow) on heldra's data
// module. The windows and the headless risk-field run compute through it alike.

#include "shared/data/AccidentCalc.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace heldra {

using ::TMethodRow;

// The row of the accident and method with the columns (names of the caller's code, never outside
// text); none when there is no such row.
std::optional<TMethodRow> LoadMethodRow(const QString& accidentId, int methodCode, const QStringList& columns);
// A new row of the accident and method with a new id.
TMethodRow InsertMethodRow(const QString& accidentId, int methodCode);
// Writes the changed columns and commits; clears Changed.
void SaveMethodRow(TMethodRow& row);
// The method code of the accident's own kind; Fallback when it has no row or no number there.
int AccidentKind(const QString& accidentId, int fallback);

}   // namespace heldra

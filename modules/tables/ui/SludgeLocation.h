#pragma once
// The location of a temporary storage object or a technology, asked for when it is missing.

#include <QString>

class QWidget;

namespace tables {

// Kind 0 a temporary storage object, 1 a technology of use, 2 one of neutralisation. Empty at once
// in read-only mode; a missing location is asked for (Yes takes the default, No picks a city from
// KLCITY) and stored. The location, empty when none.
QString EnsureLocation(const QString& object, const QString& defaultLocation, int kind, QWidget* parent);

}   // namespace tables

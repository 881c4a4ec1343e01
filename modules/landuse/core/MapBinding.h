#pragma once
// The geographic binding of a map picture (zemkart): its corners' latitudes and longitudes are kept
// as degrees, minutes and seconds, and the binding dialog also shows and takes them as decimal
// degrees.

#include "shared/maps/GeoMath.h"

#include <QString>
#include <QStringList>

class TDataSet;

namespace landuse {

// Degrees and minutes truncated towards zero, seconds with their fraction, all with the value's
// sign (-10.5 gives -10, -30, 0).
TDegreeParts SignedDegreeParts(double value);
// The inverse, negative when any part is; rounded to 6 decimals.
double DecimalDegrees(int degrees, int minutes, double seconds);

// The column stems of the four angles in the dialog's order: lower-left latitude and longitude,
// upper-right latitude and longitude ("lshir" has lshirg, lshirm and lshirs).
inline const QStringList AngleColumns{QStringLiteral("lshir"), QStringLiteral("ldolg"), QStringLiteral("hshir"),
                                      QStringLiteral("hdolg")};

// The record's angle of the stem in decimal degrees.
double RecordAngle(const TDataSet& dataSet, const QString& stem);
// Writes the value into the stem's three columns of the record, which edits.
void StoreRecordAngle(TDataSet& dataSet, const QString& stem, double value);

}   // namespace landuse

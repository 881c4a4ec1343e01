#pragma once
// Plan objects of a fire-depot scenario as the calculations store them: outlines in OBJKOOR (closed:
// one more row repeats point 0) with their millimetre values, and removal of an object with its
// points, parameters and drawing settings.

#include "modules/brigades/core/StreetNetwork.h"

#include <QPoint>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

namespace mdm {
class TDM;
}

namespace brigadeplan {

// The points of an object in NUM order.
QVector<QPoint> ReadOutline(mdm::TDM& dm, const QString& object);
// The first point of an object (NUM 0 when given, else its first row); none without points.
std::optional<QPoint> FirstPoint(mdm::TDM& dm, const QString& object);
// Writes the points as NUM 0 .. count − 1 and point 0 again as NUM count.
void StoreOutline(mdm::TDM& dm, const QString& object, const QVector<QPoint>& points, const TSchemeScale& scale);
// Deletes the object's points, parameter values, drawing settings and row.
void DeletePlanObject(mdm::TDM& dm, const QString& object);
// The same for each object the select (of object IDs) gives.
void DeletePlanObjects(mdm::TDM& dm, const QString& selectIds, const QVariantList& params);

// Area of a closed outline by the shoelace formula with the axes scaled by kx and ky.
double OutlineArea(const QVector<QPoint>& outline, double kx = 1, double ky = 1);
// The area in km² written with three decimals and " кв.км".
QString AreaText(double squareKilometres);

}   // namespace brigadeplan

#pragma once
// The fire scenario calculation of a variant's task: for every depot of the scenario with access to
// the streets and every object it is to protect, the rooms' evacuation times and the goal
// distances, stored in the calculation tables; rows the run did not visit are deleted at the end
// and the others put at rest.

#include <QPoint>
#include <QString>

#include <vector>

namespace brigadeplan {

struct TDepotCalcContext;
struct TSchemeScale;
struct TStreetSection;

// The distance in metres from a point to the nearest street section (the perpendicular when its
// foot falls on the section, else the nearer end); -0.001 without sections.
double StreetAccessDistance(const std::vector<TStreetSection>& streets, const TSchemeScale& scale, QPoint point);

// Progress bar 0 counts the depots, bar 1 the objects of one depot.
void CalcDepots(const TDepotCalcContext& context);

// The message of a depot farther than 50 m from every street.
QString NoAccessText(const QString& depotName);
// The message of an existing depot that is not on the scheme.
QString NotOnSchemeText(const QString& depotName);

}   // namespace brigadeplan

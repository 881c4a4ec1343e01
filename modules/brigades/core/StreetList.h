#pragma once
// The street table of a plan: its street objects (kind 38) with points, cut into sections.

#include "modules/brigades/core/StreetNetwork.h"

namespace mdm {
class TDM;
}

namespace brigadeplan {

struct TCalcProgress;

// The street objects of the plan that have points, each with its polyline.
std::vector<TStreetLine> ReadStreets(mdm::TDM& dm, const QString& plan);
// The sections of the plan's streets; bar 1 counts the street objects.
std::vector<TStreetSection> FillStreetList(mdm::TDM& dm, const QString& plan, const TSchemeScale& scale,
                                           const TCalcProgress& progress);

}   // namespace brigadeplan

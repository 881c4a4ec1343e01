#pragma once
// The use of existing depots in stage 1: the way along the streets from every object to every
// existing depot it is paired with; a pair whose way is longer than the object's distance, or that
// has no way at all, builds no zone.

#include "modules/brigades/core/DepotCalcContext.h"

#include <QString>

#include <vector>

namespace brigadeplan {

struct TExistingDepotPair
{
    QString DepotRow;     // the FIRE_DEPO_DEPO row
    QString DepotObject;
    QString Name;
    bool Reachable = false;
    double Len = 0;       // km along the streets
    double TMin = 0;      // minutes at the depot's speed; 0 for a speed of 0
};

struct TExistingDepotObject
{
    QString BuildRow;     // the object's first FIRE_DEPO_BUILD row
    QString Object;
    QString Name;
    double Lmin = 0;      // km, the L of that row
    std::vector<TExistingDepotPair> Depots;
};

// The objects of the task's zone-building pairs with existing depots, each with its depots; the pairs
// too far or out of reach get CreateZone 0.
std::vector<TExistingDepotObject> CheckExistingDepots(const TDepotCalcContext& context);

}   // namespace brigadeplan

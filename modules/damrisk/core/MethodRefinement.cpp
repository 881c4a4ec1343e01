#include "modules/damrisk/core/MethodRefinement.h"

#include <cmath>

namespace damrisk {

namespace {

bool Near(double d, double bound)
{
    return std::fabs(d - bound) < 0.01;
}

}   // namespace

TRefinementGroups ApplyRefinementGroups(TMethodRefinement& choice)
{
    const double d = choice.ParticleSize;
    TRefinementGroups groups;
    if (Near(d, 0.1))
        groups.Fineness = 0;
    else if (Near(d, 0.6))
        groups.Fineness = 1;
    else if (Near(d, 2.0))
        groups.Fineness = 2;
    if (groups.Fineness < 0)
        choice.FinenessFormula = 0;
    else if (choice.FinenessFormula == 0)
        choice.FinenessFormula = groups.Fineness + 1;

    // The range 0.05 < d <= 0.1 of the method: the bounds as entered (0.05 and 0.1) lie a little
    // above the exact values, so 0.05 falls inside the range and 0.1 outside it.
    if (d >= 0.05 && d < 0.1)
        groups.Scour = 0;
    else if (Near(d, 0.25))
        groups.Scour = 1;
    else if (Near(d, 1.5))
        groups.Scour = 2;
    if (groups.Scour >= 0) {
        if (choice.ScourFormula == 0)
            choice.ScourFormula = groups.Scour + 1;
    } else if (groups.Fineness >= 0) {
        groups.Scour = groups.Fineness;
        choice.ScourFormula = groups.Scour + 1;
    } else {
        choice.ScourFormula = 6;
    }
    return groups;
}

}   // namespace damrisk

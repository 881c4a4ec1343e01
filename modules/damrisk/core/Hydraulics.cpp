/*
 * Computes the Chezy coefficient through Power, so radius 0 gives 0.
 */
#include "modules/damrisk/core/Hydraulics.h"

#include "modules/damrisk/core/CheckedMath.h"

namespace damrisk {

double Chezy(double radius)
{
    return 40 * Power(radius, 1.0 / 6);
}

}   // namespace damrisk

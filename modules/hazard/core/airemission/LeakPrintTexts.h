#pragma once
// The texts the print of a pressure-leak calculation adds to its template: how the leak coefficient
// was obtained, the working time and how the vapour-gas volume was found for the apparatus kind
// last used (HTML, as the template shows them).

#include "modules/hazard/core/airemission/AirEmissionMethod.h"

namespace heldra {

// "mср = 0,5(mдр + mпр)" with the two coefficients.
QString LeakCoefficientText(long double beforeRepair, long double afterRepair);
// The derivation of the vapour-gas volume of apparatus kind CL03 (1 to 8) from the main row's
// inputs; empty for any other kind.
QString VapourVolumeText(const TRowValue& main);
// _РасчетМ (when either coefficient G1, G2 is set), _ВремяРаботы and _РасчетV (for a known kind).
QStringList LeakPrintVariables(const TRowValue& main);

}   // namespace heldra

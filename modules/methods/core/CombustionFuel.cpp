/*
 * Maps fuel codes to the constants used in combustion formulas. The class from the first function
 * is the key for the others, which fall back to a default for codes they do not list.
 */
#include "modules/methods/core/CombustionFuel.h"

namespace methodbook {

int FuelClassOf(int typeClass)
{
    // The numbering is not in sequence: 5 becomes 3 and 6 becomes 2. Unlisted codes become 0,
    // which counts as solid fuel.
    switch (typeClass) {
    case 2: return GasFuelClass;
    case 3: return FuelOilClass;
    case 4: return 1;
    case 5: return 3;
    case 6: return 2;
    default: return 0;
    }
}

double SulphurBindingShare(int fuelClass, int fuelKind, bool liquidSlag)
{
    // The fuel kind matters only in classes 0 and 2, and the slag removal only for kinds 32 and
    // 33.
    switch (fuelClass) {
    case 0:
        if (fuelKind == 31)
            return 0.02;
        if (fuelKind == 32)
            return liquidSlag ? 0.2 : 0.5;
        if (fuelKind == 33)
            return liquidSlag ? 0.05 : 0.2;
        return 0.1;
    case 1:
    case 3: return 0.15;
    case 2: return fuelKind == 7 ? 0.8 : 0.5;
    case GasFuelClass: return 0;
    default: return 0.02;
    }
}

double MechanicalLoss(double q4, int fuelClass, int fuelKind)
{
    // A q4 that is already set wins; the defaults apply to fuel oil alone.
    if (q4 != 0 || fuelClass != FuelOilClass)
        return q4;
    if (fuelKind == 34)
        return 0.1;
    if (fuelKind == 30)
        return 0.08;
    return q4;
}

double CarbonMonoxideShare(int fuelClass)
{
    if (fuelClass == GasFuelClass)
        return 0.5;
    if (fuelClass == FuelOilClass)
        return 0.65;
    return 1.0;
}

}   // namespace methodbook

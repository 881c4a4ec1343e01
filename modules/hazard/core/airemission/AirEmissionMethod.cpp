/*
 * Looks a calculation method up by its code in a fixed table and works out the yearly hours from
 * the fields of a main row. A new method becomes reachable once it has an object and an entry in
 * that table.
 */
#include "modules/hazard/core/airemission/AirEmissionMethod.h"

#include "modules/hazard/core/airemission/EmissionFormulas.h"
#include "modules/hazard/core/airemission/LeakSpillMethod.h"
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"

namespace heldra {

const TAirEmissionMethod* FindAirEmissionMethod(int code)
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // pointer without owning it.
    static const TLeakSpillMethod leakSpill;
    static const TPressureLeakMethod pressureLeak;
    static const TStorageTankMethod storageTank;
    static const TTankFillingMethod tankFilling;
    static const TTankDrainingMethod tankDraining;
    static const TBreatherMethod breather;
    static const TAirEmissionMethod* const methods[] = {&leakSpill, &pressureLeak, &storageTank, &tankFilling,
                                                        &tankDraining, &breather};
    for (const TAirEmissionMethod* method : methods)
        if (method->Code() == code)
            return method;
    return nullptr;
}

long double MainRowOperatingHours(const TRowValue& main)
{
    return OperatingHours(int(main("CL04")), main("Z1"), main("Z2"));
}

}   // namespace heldra

#include "modules/hazard/core/airemission/AirEmissionMethod.h"

#include "modules/hazard/core/airemission/EmissionFormulas.h"
#include "modules/hazard/core/airemission/LeakSpillMethod.h"

namespace heldra {

const TAirEmissionMethod* FindAirEmissionMethod(int code)
{
    static const TLeakSpillMethod leakSpill;
    static const TAirEmissionMethod* const methods[] = {&leakSpill};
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

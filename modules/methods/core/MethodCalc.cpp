/*
 * Turns a NaN or infinite value into an ECalcInput carrying the caller's message.
 */
#include "modules/methods/core/MethodCalc.h"

#include <cmath>

namespace methodbook {

void RequireFinite(double value, const QString& message)
{
    if (!std::isfinite(value))
        throw ECalcInput(message);
}

}   // namespace methodbook

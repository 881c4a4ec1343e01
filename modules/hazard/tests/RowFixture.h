#pragma once
// A row of named numbers standing for a data set's row in the formula tests; 0 for a missing field.

#include "modules/hazard/core/airemission/AirEmissionMethod.h"

#include <map>
#include <string>

inline heldra::TRowValue Row(std::map<std::string, long double> values)
{
    return [values = std::move(values)](const char* field) {
        const auto found = values.find(field);
        return found == values.end() ? 0.0L : found->second;
    };
}

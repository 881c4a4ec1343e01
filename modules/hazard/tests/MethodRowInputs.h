#pragma once
// A method row of the map calculations holding only the given inputs, none of them marked changed.

#include "modules/hazard/core/mapwindow/MethodRow.h"

#include <initializer_list>
#include <utility>

inline heldra::TMethodRow Inputs(std::initializer_list<std::pair<const char*, double>> values)
{
    heldra::TMethodRow row;
    for (const auto& [column, value] : values)
        row.Set(QLatin1String(column), value);
    row.Changed.clear();
    return row;
}

// The inputs with some of them given other values.
inline heldra::TMethodRow Inputs(std::initializer_list<std::pair<const char*, double>> values,
                                 std::initializer_list<std::pair<const char*, double>> changes)
{
    heldra::TMethodRow row = Inputs(values);
    for (const auto& [column, value] : changes)
        row.Set(QLatin1String(column), value);
    row.Changed.clear();
    return row;
}

#pragma once
// Input rows and result lookups of the calculation tests.

#include "modules/methods/core/MethodCalc.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace calc_test {

inline methodbook::TInputRow Row(std::initializer_list<std::pair<const char*, double>> values)
{
    methodbook::TInputRow row;
    for (const auto& [name, value] : values)
        row.Set(QString::fromLatin1(name), value);
    return row;
}

// The pollutant codes in the order they were written.
inline std::vector<int> Codes(const methodbook::TCalcOutput& out)
{
    std::vector<int> codes;
    for (const methodbook::TPollutantRow& row : out.Pollutants)
        codes.push_back(row.Code);
    return codes;
}

inline const methodbook::TPollutantRow* Find(const methodbook::TCalcOutput& out, int code)
{
    for (const methodbook::TPollutantRow& row : out.Pollutants)
        if (row.Code == code)
            return &row;
    return nullptr;
}

}   // namespace calc_test

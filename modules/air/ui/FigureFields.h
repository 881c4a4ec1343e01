#pragma once
// A numeric field read and written as a figure that may be missing: NULL is no figure.

#include "platform/data/Field.h"

#include <optional>

inline std::optional<double> FieldFigure(TField* field)
{
    return field->IsNull() ? std::nullopt : std::optional<double>(field->AsFloat());
}

inline void SetFieldFigure(TField* field, std::optional<double> value)
{
    if (value)
        field->SetAsFloat(*value);
    else
        field->Clear();
}

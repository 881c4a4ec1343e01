#pragma once
// Numbers that may be missing, as the module's statements bind and read them (null for none).

#include <QVariant>
#include <optional>

namespace hydrouse {

inline QVariant NullableNumber(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

inline std::optional<double> OptionalNumber(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
}

}   // namespace hydrouse

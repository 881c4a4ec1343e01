#pragma once
// Numbers that may be missing, as the module's statements bind and read them (null for none), and
// the two derivation forms of the water-use figures, empty when an operand is empty or a divisor zero.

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

// a × b / d
inline std::optional<double> ProductForm(std::optional<double> a, std::optional<double> b, double d)
{
    return a && b && d != 0 ? std::optional<double>(*a * *b / d) : std::nullopt;
}

// a / b × d
inline std::optional<double> QuotientForm(std::optional<double> a, std::optional<double> b, double d)
{
    return a && b && *b != 0 ? std::optional<double>(*a / *b * d) : std::nullopt;
}

}   // namespace hydrouse

/*
 * Divide, Root and Power test their operands first and pass the result through Finite, so a bad
 * operand gets its own message and an overflow the general one.
 */
#include "modules/damrisk/core/CheckedMath.h"

#include <cmath>

namespace damrisk {

double Finite(double value)
{
    if (!std::isfinite(value))
        throw EMathError(QStringLiteral("Недопустимая операция с плавающей точкой"));
    return value;
}

double Divide(double numerator, double denominator)
{
    if (denominator == 0)
        throw EMathError(QStringLiteral("Деление на ноль"));
    return Finite(numerator / denominator);
}

double Root(double value)
{
    if (value < 0)
        throw EMathError(QStringLiteral("Корень из отрицательного числа"));
    return Finite(std::sqrt(value));
}

double Power(double base, double exponent)
{
    // A base of 0 with a negative exponent goes on to pow, whose infinity Finite rejects.
    if (base == 0 && exponent > 0)
        return 0;
    if (base < 0 && exponent != std::trunc(exponent))
        throw EMathError(QStringLiteral("Степень отрицательного числа"));
    return Finite(std::pow(base, exponent));
}

}   // namespace damrisk

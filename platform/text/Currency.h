#pragma once
// The original platform's currency type: a 64-bit integer scaled by 10000 (four exact decimals).
// Money is kept in this type wherever it is summed or stored, so no binary rounding creeps in.

#include <cmath>
#include <compare>
#include <cstdint>

struct Currency
{
    static constexpr std::int64_t Scale = 10000;

    std::int64_t raw = 0;   // value * 10000

    constexpr Currency() = default;
    static constexpr Currency FromRaw(std::int64_t r) { Currency c; c.raw = r; return c; }
    static constexpr Currency FromInt(std::int64_t v) { return FromRaw(v * Scale); }
    // Conversion from a double rounds the fifth decimal half to even, as the platform did.
    static Currency FromDouble(double v)
    {
        return FromRaw(static_cast<std::int64_t>(std::nearbyint(v * static_cast<double>(Scale))));
    }

    double ToDouble() const { return static_cast<double>(raw) / static_cast<double>(Scale); }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr Currency operator+(Currency o) const { return FromRaw(raw + o.raw); }
    constexpr Currency operator-(Currency o) const { return FromRaw(raw - o.raw); }
    constexpr Currency operator-() const { return FromRaw(-raw); }
    Currency& operator+=(Currency o) { raw += o.raw; return *this; }
    Currency& operator-=(Currency o) { raw -= o.raw; return *this; }
    // Products and quotients round to four decimals half to even (through long double, exact for
    // the magnitudes money reaches).
    Currency operator*(Currency o) const
    {
        return FromRaw(static_cast<std::int64_t>(
            std::nearbyintl(static_cast<long double>(raw) * o.raw / Scale)));
    }
    Currency operator/(Currency o) const
    {
        return FromRaw(static_cast<std::int64_t>(
            std::nearbyintl(static_cast<long double>(raw) * Scale / o.raw)));
    }
};

/*
 * Calculates the emissions of a plant that burns household waste, with or without additional fuel.
 * WasteMix must run first: it averages the components into one composition and blends in the fuel,
 * and CalculateHouseholdWaste takes the burnt mixture from it. The flue gas volume is worked out
 * before the pollutants that depend on it. Two independent helpers give the vanadium content from
 * sulphur and trim a share so that a composition stays within 100 %.
 */
#include "modules/methods/core/HouseholdWasteCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>
#include <cmath>

namespace methodbook {

namespace {

// Pointers to members let one loop treat all these fields alike. The heat value Q is left out
// because it is blended by a different rule when fuel is added.
double TWasteComposition::*const Elements[] = {&TWasteComposition::C, &TWasteComposition::H, &TWasteComposition::O,
                                               &TWasteComposition::N, &TWasteComposition::S, &TWasteComposition::A,
                                               &TWasteComposition::W};

// The consumption of the largest listed heat value not above the waste's.
double fuelConsumption(const TWasteFuel& fuel, double q)
{
    // The list may be in any order. For heat values 4, 6 and 8 and a waste of 7, the row of 6 is
    // taken; a waste of 3 finds none and raises the error.
    const std::pair<double, double>* best = nullptr;
    for (const auto& row : fuel.Consumption)
        if (row.first <= q && (!best || row.first > best->first))
            best = &row;
    if (!best)
        throw ECalcInput(QStringLiteral("Не задан расход дополнительного топлива для теплоты сгорания отходов %1 МДж/кг.")
                             .arg(q),
                         QStringLiteral("TOPL"));
    return best->second;
}

}   // namespace

TWasteMix WasteMix(const std::vector<TWasteComponent>& components, const std::optional<TWasteFuel>& fuel)
{
    TWasteMix mix;
    for (const TWasteComponent& component : components) {
        if (component.Share <= 0)
            continue;
        // Each contribution is rounded before it is added: a share of 33.3 with an element at 7.25
        // adds 2.41, not 2.41425.
        for (auto element : Elements)
            mix.Waste.*element += RoundDigits(component.Share * component.Element.*element / 100, 2);
        mix.Waste.Q += RoundDigits(component.Share * component.Element.Q / 100, 2);
    }
    mix.Burnt = mix.Waste;
    if (!fuel)
        return mix;
    const double d = fuel->Portion;
    // Portion is a fraction, not a percentage: 0.1 of fuel with 85 carbon and waste with 30 give
    // 8.5 + 27 = 35.5.
    for (auto element : Elements)
        mix.Burnt.*element = fuel->Element.*element * d + (1 - d) * mix.Waste.*element;
    // The consumption is looked up by the heat value of the waste alone, before any fuel is mixed
    // in.
    mix.X = fuelConsumption(*fuel, mix.Waste.Q);
    // Gas adds its heat on top of the waste, while other fuel displaces part of it. With 40 for
    // the fuel, 8 for the waste and X = 0.1, gas gives 12 and other fuel 11.2.
    mix.Burnt.Q = fuel->Gas ? fuel->Element.Q * mix.X + mix.Waste.Q
                            : fuel->Element.Q * mix.X + mix.Waste.Q * (1 - mix.X);
    return mix;
}

void CalculateHouseholdWaste(const TInputRow& row, const TWasteMix& mix, THouseholdWasteResult& out)
{
    out.Mix = mix;
    const TWasteComposition& c = mix.Burnt;
    const double b = row(QStringLiteral("B")), hours = row(QStringLiteral("T"));
    const double q4 = row(QStringLiteral("Q4"));
    // Takes grams per second and derives tonnes a year: 1 g/s over 1000 hours is 3.6 t.
    const auto add = [&](int code, double g) { out.Add(code, g, g * hours * 0.0036); };
    if (row(QStringLiteral("O2")) == 21)
        throw ECalcInput(QStringLiteral("Содержание кислорода в дымовых газах не может быть равно 21 %."),
                         QStringLiteral("O2"));
    // Excess air factor; O2 = 11 gives 2.1. The check above keeps the divisor from being zero.
    out.Alpha = RoundDigits(21 / (21 - row(QStringLiteral("O2"))), 3);
    const int kelvin = row.Int(QStringLiteral("TR")) + 273;
    out.V1 = RoundDigits(b * 0.278 * ((1.08 * out.Alpha + 0.1) * (6 * c.W + c.Q) / 1000 + 0.0124 * c.W) * kelvin / 273, 3);
    // Unburnt matter is added to the ash as a percentage: Q = 8, Q4 = 4 and A = 20 give 0.98 + 20.
    out.M2902 = RoundDigits(b * row(QStringLiteral("AUN")) * 1000 * (c.Q / 32.7 * q4 + c.A) / 100 *
                                (1 - row(QStringLiteral("N3"))),
                            3);
    add(2902, out.M2902 * 1000 / 3600);
    const double eta = row.Flag(QStringLiteral("ISMOKRZV")) ? row(QStringLiteral("N2")) : 0;
    out.M330 = RoundDigits(b * 0.02 * c.S * (1 - row(QStringLiteral("N1"))) * (1 - eta) * 1000, 3);
    add(330, out.M330 * 1000 / 3600);
    out.Cco = RoundDigits(row(QStringLiteral("Q3")) * 1 * c.Q * 1000 / 1030, 3);
    out.M337 = RoundDigits(b * out.Cco * 0.001 * (1 - q4 / 100) * 1000, 3);
    add(337, out.M337 * 1000 / 3600);
    out.Knox = RoundDigits(0.16 * std::exp(0.012 * row(QStringLiteral("DNOM"))), 3);
    out.M301 = RoundDigits((1 - q4 / 100) * b * c.Q * out.Knox, 3);
    add(301, out.M301 * 1000 / 3600);
    out.M316 = RoundDigits(out.V1 * 3.6 * 0.012, 3);
    add(316, out.M316);
    out.M342 = RoundDigits(out.V1 * 3.6 * 0.025, 3);
    add(342, out.M342);
    if (hours <= 0)
        throw ECalcInput(QStringLiteral("Не задано время работы установки, ч/год."), QStringLiteral("T"));
    // This mass is already yearly, so the next step turns it back into grams per second, dividing
    // by the hours; that is why zero hours are refused above.
    out.M110 = RoundDigits(b * row(QStringLiteral("GV")) * 0.93 * (1 - row(QStringLiteral("NU"))) / 1e6 * hours, 4);
    add(110, out.M110 * 1e6 / (hours * 3600));
}

// At 0.4 or below there is no value rather than a zero, so callers must handle the empty case; 1
// gives 63.8.
std::optional<double> WasteVanadium(double sulphur)
{
    if (sulphur > 0.4)
        return 95.4 * sulphur - 31.6;
    return std::nullopt;
}

// The sum includes the share itself, and the whole excess is taken from it: a sum of 110 cuts 30
// to 20, and 5 to 0 rather than below.
double ShareWithin100(double sum, double share)
{
    return sum > 100 ? std::max(0.0, share - (sum - 100)) : share;
}

}   // namespace methodbook

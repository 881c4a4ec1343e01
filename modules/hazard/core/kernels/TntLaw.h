#pragma once
// The TNT estimate of an explosion: the TNT equivalent of a fuel mass and the radii of the five
// degrees of damage to buildings by R = K·W^(1/3)/(1 + (3180/W)²)^(1/6).

#include <array>

namespace heldra {

// The TNT equivalent W, kg, of Mass kg of a fuel of heat of combustion Heat, J/kg, of which Share
// takes part in the explosion: W = Share·M·q/(0.9·4.5·10⁶).
double TntEquivalent(double mass, double heatOfCombustion, double share = 0.4);
// The radius, m, of the damage of coefficient K around W kg of TNT; 0 for W ≤ 0.
double TntRadius(double k, double tntMass);

// The coefficients K of complete destruction, heavy damage (pulled down), medium damage (restored),
// destroyed window openings and light structures, and partly broken glazing.
inline constexpr std::array<double, 5> TntDamageCoefficients{3.8, 5.6, 9.6, 28, 56};

}   // namespace heldra

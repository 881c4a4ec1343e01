#pragma once
// The probit formulas of the five probabilities of harm by an air blast (walls damaged, buildings
// destroyed, people knocked down, eardrums ruptured, people thrown) in the notation of the formula
// labels: the probit and its terms.

#include <array>
#include <utility>

namespace heldra {

using TProbitFormulaText = std::pair<const char*, const char*>;

inline constexpr std::array<TProbitFormulaText, 4> BlastProbitFormulas{{
    {"P_r1 \\ = \\ 5 \\ - \\ 0,26 ln(V_1 )", "V_1 \\ = \\ ( 17500 / \\Delta P )^8,4 \\ + \\ ( 290 / I )^9,3"},
    {"P_r2 \\ = \\ 5 \\ - \\ 0,22 ln(V_2 )", "V_2 \\ = \\ ( 40000 / \\Delta P )^7,4 \\ + \\ ( 460 / I )^11,3"},
    {"P_r3 \\ = \\ 5 \\ - \\ 5,74 ln(V_3 )",
     "V_3 \\ = \\ 4,2 / p^-  \\ + \\ 1,3 / i^- \\ где: \\ p^- \\ = \\ 1 \\ + \\ \\Delta P / P _o ; i^- \\ = \\ I / "
     "( P _o ^1/2 m ^1/3 )"},
    {"P_r4 \\ = \\ -12,6 \\ + \\ 1,524 ln( \\Delta P )", "\\Delta \\ P \\ - \\ уровень \\ перепада \\ давления \\ ВУВ"},
}};
// The throw probit, written with stars and, in the pressure-wave window, with centred dots.
inline constexpr TProbitFormulaText ThrowProbitFormula{
    "P_r5 \\ = \\ 5 \\ - \\ 2,44 ln( V _5 )", "V _5 \\ = \\ 7,38*10 ^3 / \\Delta P \\ + \\ 1,3*10^9 / \\Delta P * I"};
inline constexpr TProbitFormulaText ThrowProbitFormulaDotted{
    "P_r5 \\ = \\ 5 \\ - \\ 2,44 ln( V _5 )",
    "V _5 \\ = \\ 7,38 \\cdot 10 ^3 / \\Delta P \\ + \\ 1,3 \\cdot 10 ^9 / \\Delta P \\cdot I"};

}   // namespace heldra

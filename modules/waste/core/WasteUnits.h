#pragma once
// The units of measure a waste is kept in (codes of the unit classifier).

namespace waste {

constexpr int CubicMetreUnit = 113;
constexpr int TonneUnit = 168;
constexpr int PieceUnit = 796;

}   // namespace waste

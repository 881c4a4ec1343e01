/*
 * Sorts an overpressure into a degree of destruction by a type's four limits, then turns a table
 * of overpressure over distance into one radius per degree. DestructionRadii classifies each row
 * through DestructionOf, so the band edges are set in one place. Limits and table must both be in
 * MPa.
 */
#include "modules/hazard/core/kernels/BuildingDestruction.h"

#include <algorithm>

namespace heldra {

const std::array<TBuildingType, 13> BuildingTypes{{
    {"Промышленные здания с легким каркасом и бескаркасной конструкцией", {0.01, 0.025, 0.035, 0.045}},
    {"Складские кирпичные здания", {0.01, 0.02, 0.03, 0.04}},
    {"Одноэтажные складские помещения с металлическим каркасом и стеновым заполнением из листового металла",
     {0.005, 0.007, 0.01, 0.015}},
    {"Бетонные и железобетонные здания и антисейсмические конструкции", {0.025, 0.08, 0.15, 0.2}},
    {"Здания железобетонные монолитные повышенной этажности", {0.025, 0.045, 0.105, 0.17}},
    {"Котельные, регуляторные станции в кирпичных зданиях", {0.01, 0.015, 0.025, 0.035}},
    {"Деревянные дома", {0.006, 0.008, 0.012, 0.02}},
    {"Подземные сети, трубопроводы", {0.4, 0.6, 1.0, 1.5}},
    {"Трубопроводы наземные", {0, 0.02, 0.05, 0.13}},
    {"Кабельные подземные линии", {0, 0.8, 1.0, 1.5}},
    {"Цистерны для перевозки нефтепродуктов", {0.03, 0.05, 0.07, 0.08}},
    {"Резервуары и емкости стальные наземные", {0.035, 0.055, 0.08, 0.09}},
    {"Поземные резервуары", {0.045, 0.075, 0.15, 0.2}},
}};

// Tested from the highest limit down, so each step needs only its lower bound. With the limits
// 0.006, 0.008, 0.012 and 0.02, a pressure of 0.008 is still weak and 0.0081 is medium.
TDestruction DestructionOf(const TBuildingType& type, double overpressure)
{
    const auto& [t0, t1, t2, t3] = type.Limits;
    if (overpressure > t3)
        return TDestruction::Complete;
    if (overpressure > t2)
        return TDestruction::Strong;
    if (overpressure > t1)
        return TDestruction::Medium;
    if (overpressure >= t0)
        return TDestruction::Weak;
    return TDestruction::None;
}

// The rows may come in any order, as only minima and maxima are taken. With the same limits,
// pressures 0.03, 0.015, 0.01 and 0.007 at 10, 20, 30 and 40 m give complete 10, strong 20, medium
// 30 and weak 40.
TDestructionRadii DestructionRadii(const TBuildingType& type, const std::vector<std::pair<double, double>>& table)
{
    TDestructionRadii radii;
    const auto nearest = [](std::optional<double>& radius, double distance) {
        radius = radius ? std::min(*radius, distance) : distance;
    };
    for (const auto& [distance, overpressure] : table) {
        switch (DestructionOf(type, overpressure)) {
        case TDestruction::Weak:
            nearest(radii.Weak, distance);
            break;
        case TDestruction::Medium:
            nearest(radii.Medium, distance);
            break;
        case TDestruction::Strong:
            nearest(radii.Strong, distance);
            break;
        case TDestruction::Complete:
            // Complete destruction reaches inward to the centre, so its outer edge is kept, unlike
            // the nearest edge of the other bands.
            radii.Complete = std::max(radii.Complete, distance);
            break;
        case TDestruction::None:
            break;
        }
    }
    return radii;
}

}   // namespace heldra

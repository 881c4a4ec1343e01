/*
 * Computes the mass of dust suspended in a room in stages, each a pure function whose result the
 * caller passes to the next. Settled masses lead to the whirled part, which is added to the
 * apparatus dust and then limited by the cloud's concentration. The Check functions return
 * messages and should run first, since two of the stages divide by the values they test.
 */
#include "modules/hazard/core/calculators/DustMassFormulas.h"

#include <cmath>

namespace heldra {

QStringList CheckDustSettlingInputs(const TDustSettlingInputs& in)
{
    // The shares are typed to a few decimals: compare with a tolerance, not exactly.
    if (std::abs(in.HardToReach + in.Accessible - 1) > 1e-9)
        return {QStringLiteral("- сумма коэффициентов в1 и в2 должна быть равна 1")};
    return {};
}

TDustSettling DustSettling(const TDustSettlingInputs& in)
{
    TDustSettling out;
    // Released stays false here, which tells zero masses apart from a calculation that was not
    // made.
    if (in.Equipment.empty() || in.Kind == TDustFormation::None)
        return out;
    for (const TDustingEquipment& unit : in.Equipment) {
        if (in.Kind == TDustFormation::ByEquipment) {
            out.GeneralRelease += unit.First;
            out.CurrentRelease += unit.Second;
        } else {
            // Rate times area times interval: 0.001 · 20 · 1000 gives 20 kg. With half exhausted
            // and a hard-to-reach share of 0.3, 3 kg of it remain.
            out.GeneralRelease += unit.FirstRate * unit.First * in.GeneralInterval;
            out.CurrentRelease += unit.SecondRate * unit.Second * in.CurrentInterval;
        }
    }
    out.Released = true;
    out.HardToReachMass = out.GeneralRelease * (1 - in.Exhausted) * in.HardToReach;
    out.AccessibleMass = out.CurrentRelease * (1 - in.Exhausted) * in.Accessible;
    return out;
}

QStringList CheckWhirledDustInputs(double cleaningEfficiency)
{
    if (cleaningEfficiency == 0)
        return {QStringLiteral("- коэффициент эффективности пылеуборки")};
    return {};
}

TWhirledDust WhirledDust(double combustibleShare, double cleaningEfficiency, double settledMass, double suspendable)
{
    TWhirledDust out;
    // The efficiency must not be 0. For example, 0.8 / 0.5 · 3 kg gives 4.8 kg.
    out.Deposited = combustibleShare / cleaningEfficiency * settledMass;
    out.Whirled = suspendable * out.Deposited;
    return out;
}

double ApparatusDust(double inflowRate, double shutOffTime, double apparatusMass, double dustingFactor)
{
    return (inflowRate * shutOffTime + apparatusMass) * dustingFactor;
}

QStringList CheckSuspendedDustInputs(double participation)
{
    if (participation == 0)
        return {QStringLiteral("- коэффициент участия взвешенной пыли в горении")};
    return {};
}

TSuspendedDust SuspendedDust(double whirled, double apparatus, double stoichiometric, double cloudVolume,
                             double participation)
{
    TSuspendedDust out;
    out.Released = whirled + apparatus;
    out.Bound = stoichiometric * cloudVolume / participation;
    // With 10 kg released and a bound of 0.1 · 20 / 0.5 = 4 kg, the mass is 4. With no cloud
    // volume the bound is 0 and this flag can still be true, so Mass is the figure to use.
    out.BoundApplies = out.Bound < out.Released;
    // Without a cloud volume the concentration bound is not applied.
    out.Mass = (cloudVolume != 0 && out.BoundApplies) ? out.Bound : out.Released;
    return out;
}

}   // namespace heldra

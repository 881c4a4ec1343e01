#pragma once
// The design mass of combustible dust suspended in a room: dust settled between cleanings, the part
// whirled up in the accident, the dust thrown in from the apparatus, and the mass bounded by the
// stoichiometric concentration of the cloud.

#include <QStringList>

#include <vector>

namespace heldra {

// CL01 of the calculation row.
enum class TDustFormation { None = 0, ByEquipment = 1, Measured = 2 };

// One dusting machine (HELDRA_ADDONS): per-unit masses for ByEquipment, areas and deposit
// intensities for Measured.
struct TDustingEquipment
{
    double First = 0;           // Mi1, kg, or Fi1, m2 (VAR1)
    double Second = 0;          // Mi2, kg, or Fi2, m2 (VAR3)
    double FirstRate = 0;       // Gi1, kg/(m2·s) (VAR4)
    double SecondRate = 0;      // Gi2, kg/(m2·s) (VAR5)
};

struct TDustSettlingInputs
{
    TDustFormation Kind = TDustFormation::None;
    std::vector<TDustingEquipment> Equipment;
    double GeneralInterval = 0;   // τ1, s (TOP_)
    double CurrentInterval = 0;   // τ2, s (LEFT_)
    double Exhausted = 0;         // α (H)
    double HardToReach = 0;       // β1 (D)
    double Accessible = 0;        // β2 (DT)
};

struct TDustSettling
{
    bool Released = false;        // M1, M2 computed (equipment and a kind given)
    double GeneralRelease = 0;    // M1, kg (S1)
    double CurrentRelease = 0;    // M2, kg (S2)
    double HardToReachMass = 0;   // m1, kg (K3)
    double AccessibleMass = 0;    // m2, kg (K4)
};

QStringList CheckDustSettlingInputs(const TDustSettlingInputs& in);
TDustSettling DustSettling(const TDustSettlingInputs& in);

QStringList CheckWhirledDustInputs(double cleaningEfficiency);
struct TWhirledDust
{
    double Deposited = 0;         // mп = Kг/Kу·(m1 + m2) (QE1)
    double Whirled = 0;           // mвз = Kвз·mп (QE2)
};
TWhirledDust WhirledDust(double combustibleShare, double cleaningEfficiency, double settledMass, double suspendable);

// mав = (q·T + mап)·Kп
double ApparatusDust(double inflowRate, double shutOffTime, double apparatusMass, double dustingFactor);

QStringList CheckSuspendedDustInputs(double participation);
struct TSuspendedDust
{
    double Released = 0;          // mвз + mав (G1)
    double Bound = 0;             // ρст·Vав/Z (G2)
    double Mass = 0;              // m (G)
    bool BoundApplies = false;    // the page's sign reads ">" (the bound is the smaller)
};
TSuspendedDust SuspendedDust(double whirled, double apparatus, double stoichiometric, double cloudVolume,
                             double participation);

}   // namespace heldra

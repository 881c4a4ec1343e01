#include "modules/hazard/core/calculators/DustMassFormulas.h"
#include "modules/hazard/core/calculators/ZCoefficientFormulas.h"
#include "modules/hazard/core/categories/ExcessPressureFormulas.h"

#include <gtest/gtest.h>

using namespace heldra;

namespace {

TExcessPressureInputs IndividualGas()
{
    TExcessPressureInputs in;
    in.MaxPressure = 900;
    in.InitialPressure = 101;
    in.Mass = 1;
    in.Participation = 0.5;
    in.FreeVolume = 100;
    in.GasDensity = 2;
    in.Stoichiometric = 4;
    in.Leakiness = 3;
    return in;
}

TExcessPressureInputs HeatOfCombustion()
{
    TExcessPressureInputs in;
    in.CombustionHeat = 46e6;
    in.Mass = 1;
    in.InitialPressure = 101;
    in.Participation = 0.5;
    in.FreeVolume = 100;
    in.AirDensity = 1.2;
    in.AirHeatCapacity = 1010;
    in.AirTemperature = 293;
    in.Leakiness = 3;
    return in;
}

TZInputs Room(TFuelState state, TAirMobility mobility)
{
    TZInputs in;
    in.State = state;
    in.Mobility = mobility;
    return in;
}

}   // namespace

TEST(ExcessPressureFormulas, ComputeEachClassByItsFormula)
{
    EXPECT_NEAR(ExcessPressure(TPressureClass::Individual, IndividualGas()), 16.646, 5e-4);
    for (TPressureClass kind : {TPressureClass::Other, TPressureClass::Dust, TPressureClass::WaterReactive})
        EXPECT_NEAR(ExcessPressure(kind, HeatOfCombustion()), 21.805, 5e-4);
    EXPECT_EQ(ExcessPressure(TPressureClass::Mixture, HeatOfCombustion()), 0);
    // Neither the mass nor Pmax ≤ P0 is checked: a non-positive pressure is given as computed.
    TExcessPressureInputs weak = IndividualGas();
    weak.MaxPressure = 50;
    EXPECT_LT(ExcessPressure(TPressureClass::Individual, weak), 0);
}

TEST(ExcessPressureFormulas, MissingInputsGiveTheMessageAndZero)
{
    TExcessPressureInputs noLeakiness = IndividualGas();
    noLeakiness.Leakiness = 0;
    EXPECT_EQ(CheckExcessPressureInputs(TPressureClass::Individual, noLeakiness),
              QStringList{"- не указан коэффициент, учитывающий негерметичность помещения и "
                          "неадиабатичность процесса горения"});
    EXPECT_EQ(ExcessPressure(TPressureClass::Individual, noLeakiness), 0);

    TExcessPressureInputs noVolume = HeatOfCombustion();
    noVolume.FreeVolume = 0;
    noVolume.AirTemperature = 0;
    EXPECT_EQ(CheckExcessPressureInputs(TPressureClass::Dust, noVolume),
              (QStringList{"- не указан свободный объем помещения", "- начальная температура воздуха"}));
    EXPECT_EQ(ExcessPressure(TPressureClass::Dust, noVolume), 0);
    // The heat inputs are not asked of the individual class.
    EXPECT_EQ(CheckExcessPressureInputs(TPressureClass::Individual, IndividualGas()), QStringList{});
}

TEST(ExcessPressureFormulas, MixtureSumsItsPartsAndSignalsDanger)
{
    EXPECT_EQ(MixtureExcessPressure({12.5, 7.25}), 19.75);
    EXPECT_EQ(MixtureExcessPressure({0, 0}), std::nullopt);
    EXPECT_EQ(MixtureExcessPressure({}), std::nullopt);
    EXPECT_EQ(ExcessPressureSignal(5), TPressureSignal::Dangerous);
    EXPECT_EQ(ExcessPressureSignal(4.999), TPressureSignal::Safe);
    EXPECT_EQ(ExcessPressureSignal(-1), TPressureSignal::Safe);
    EXPECT_EQ(ExcessPressureSignal(0), TPressureSignal::None);
}

TEST(ZCoefficientFormulas, PreExponentialFactorByStateAndMobility)
{
    TZInputs gas = Room(TFuelState::Gas, TAirMobility::Absent);
    gas.Mass = 1;
    gas.Density = 0.7;
    gas.FreeVolume = 100;
    gas.AtmosphericPressure = 101;
    EXPECT_NEAR(PreExponentialFactor(gas).Factor, 53.857, 5e-4);

    TZInputs still = gas;
    still.Mobility = TAirMobility::Present;
    EXPECT_TRUE(PreExponentialFactor(still).NeedsAirSpeed);
    EXPECT_EQ(PreExponentialFactor(still).Factor, 0);
    still.AirSpeed = 2;
    EXPECT_NEAR(PreExponentialFactor(still).Factor, 300 / 140.0, 1e-12);

    TZInputs liquid = Room(TFuelState::Liquid, TAirMobility::Absent);
    liquid.AtmosphericPressure = 101.325;
    liquid.VapourPressure = 10;
    liquid.Mass = 2;
    liquid.Density = 3;
    liquid.FreeVolume = 200;
    const TPreExponential vapour = PreExponentialFactor(liquid);
    EXPECT_NEAR(vapour.Saturation, 9.8692, 5e-5);
    EXPECT_NEAR(vapour.Factor, 2.4604, 5e-5);

    EXPECT_EQ(PreExponentialFactor(Room(TFuelState::None, TAirMobility::Absent)).Factor, 0);
}

TEST(ZCoefficientFormulas, ChecksListTheMissingInputs)
{
    TZInputs liquid = Room(TFuelState::Liquid, TAirMobility::Absent);
    liquid.AtmosphericPressure = 101;
    liquid.FreeVolume = 100;
    // A liquid without Pн would divide by its zero saturated concentration.
    EXPECT_EQ(CheckPreExponentialInputs(liquid),
              (QStringList{"- плотность газа", "- давление насыщенных паров ЛВЖ при расчетной температуре"}));
    TZInputs gas = Room(TFuelState::Gas, TAirMobility::Absent);
    gas.AtmosphericPressure = 101;
    gas.Density = 1;
    gas.FreeVolume = 100;
    EXPECT_EQ(CheckPreExponentialInputs(gas), QStringList{});
    EXPECT_EQ(CheckDistanceInputs(gas).size(), 1);
    EXPECT_EQ(CheckParticipationInputs(gas).size(), 2);
}

TEST(ZCoefficientFormulas, DistancesAndZ)
{
    TZInputs in = Room(TFuelState::Gas, TAirMobility::Absent);
    in.Mass = 1;
    in.Density = 0.7;
    in.Length = 10;
    in.Width = 4;
    in.Height = 3;
    in.LowerLimit = 5;
    in.Deviation = 1.5;
    const double co = 53.857;

    // ln(δ·Co/Cнкпр) ≤ 0: the cloud never reaches the limit, and Z comes out 0.
    const TLimitDistances none = LimitDistances(in, 3);
    EXPECT_EQ(none.X + none.Y + none.Z, 0);
    EXPECT_EQ(ParticipationCoefficient(in, 3, none), 0);

    const TLimitDistances far = LimitDistances(in, co);
    const double root = std::sqrt(std::log(1.5 * co / 5));
    EXPECT_NEAR(far.X, 1.1314 * 10 * root, 1e-9);
    EXPECT_NEAR(far.Z, 0.0253 * 3 * root, 1e-9);
    EXPECT_EQ(far.FloorArea, 40);
    // X > L/2: the floor-area formula.
    ASSERT_FALSE(CloudWithinRoom(in, far));
    const double common = 0.7 * (5 / 1.5 + co) / 1;
    EXPECT_NEAR(ParticipationCoefficient(in, co, far), 5e-3 * common * 40 * far.Z, 1e-12);

    TLimitDistances near = far;
    near.X = 4;
    near.Y = 2;
    ASSERT_TRUE(CloudWithinRoom(in, near));
    EXPECT_NEAR(ParticipationCoefficient(in, co, near), 5e-3 * std::numbers::pi * common * 4 * 2 * far.Z, 1e-12);

    // A liquid's K2 follows its entry time; an unchosen mobility keeps the stored coefficients.
    TZInputs liquid = Room(TFuelState::Liquid, TAirMobility::Present);
    liquid.EntryTime = 1800;
    EXPECT_EQ(DistanceCoefficients(liquid).K2, 0.5);
    EXPECT_EQ(DistanceCoefficients(liquid).K3, 0.3536);
    TZInputs stored = Room(TFuelState::Gas, TAirMobility::None);
    stored.K1 = 7;
    EXPECT_EQ(DistanceCoefficients(stored).K1, 7);

    EXPECT_EQ(DustParticipation(1), 0.5);
}

TEST(DustMassFormulas, StepsOfTheSuspendedMass)
{
    TDustSettlingInputs in;
    in.Kind = TDustFormation::ByEquipment;
    in.Equipment = {{2, 1, 0, 0}, {3, 1, 0, 0}};
    in.Exhausted = 0.2;
    in.HardToReach = 0.25;
    in.Accessible = 0.75;
    ASSERT_EQ(CheckDustSettlingInputs(in), QStringList{});
    const TDustSettling settled = DustSettling(in);
    EXPECT_DOUBLE_EQ(settled.GeneralRelease, 5);
    EXPECT_DOUBLE_EQ(settled.CurrentRelease, 2);
    EXPECT_DOUBLE_EQ(settled.HardToReachMass, 1);
    EXPECT_DOUBLE_EQ(settled.AccessibleMass, 1.2);

    in.Kind = TDustFormation::Measured;
    in.GeneralInterval = 10;
    in.CurrentInterval = 100;
    in.Equipment = {{2, 4, 0.5, 0.01}};
    EXPECT_DOUBLE_EQ(DustSettling(in).GeneralRelease, 10);
    EXPECT_DOUBLE_EQ(DustSettling(in).CurrentRelease, 4);
    in.Equipment.clear();
    EXPECT_FALSE(DustSettling(in).Released);
    in.HardToReach = 0.5;
    in.Accessible = 0.6;
    EXPECT_EQ(CheckDustSettlingInputs(in).size(), 1);

    const TWhirledDust whirled = WhirledDust(1, 0.6, 2.2, 0.9);
    EXPECT_NEAR(whirled.Deposited, 3.6667, 5e-5);
    EXPECT_NEAR(whirled.Whirled, 3.3, 1e-12);
    EXPECT_EQ(CheckWhirledDustInputs(0).size(), 1);

    EXPECT_DOUBLE_EQ(ApparatusDust(0.5, 120, 10, 1), 70);

    const TSuspendedDust bounded = SuspendedDust(3.3, 70, 0.05, 100, 0.5);
    EXPECT_DOUBLE_EQ(bounded.Bound, 10);
    EXPECT_DOUBLE_EQ(bounded.Mass, 10);
    EXPECT_TRUE(bounded.BoundApplies);
    // Without a cloud volume the concentration bound is not applied.
    EXPECT_DOUBLE_EQ(SuspendedDust(3.3, 70, 0.05, 0, 0.5).Mass, 73.3);
    EXPECT_FALSE(SuspendedDust(1, 1, 0.05, 100, 0.5).BoundApplies);
    EXPECT_EQ(CheckSuspendedDustInputs(0).size(), 1);
}

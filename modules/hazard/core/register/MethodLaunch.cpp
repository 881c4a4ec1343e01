/*
 * Looks up the window of a method by task number and works out the accident code it is opened
 * with, then handles a calculated row that is switched to another method. FindLaunchEntry gives
 * the table entry, and LaunchCode turns its code into the one for the current mode. For a switch,
 * MethodSwitchOf decides but changes nothing itself; RelabelDetailRows and DeleteDetailRows carry
 * out its answers. These two write to HELDRA_INFO alone, so the KIND of the accident row is left
 * to the caller.
 */
#include "modules/hazard/core/register/MethodLaunch.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/register/AccidentRecords.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace heldra {

namespace {

// By task number, ascending.
constexpr TLaunchEntry LaunchTable[] = {
    {1002, "ShowFlameTiltCalc", 1166, true, TLaunchShape::Own},  // (wait window, row ID, 1166, 0, out result)
    {1004, "ShowFireSpill", 180, false, TLaunchShape::E},
    {1008, "ShowUnderWater01Window", 204, false, TLaunchShape::ENoDecl},
    {1010, "ShowFireSpillGost", 182, false, TLaunchShape::E},
    {1014, "ShowUnderWater02Window", 205, false, TLaunchShape::ENoDecl},
    {1018, "ShowSCFragmentsWindow", 206, false, TLaunchShape::O},
    {1025, "ShowHeatOfEvaporationCalc", 1159, true, TLaunchShape::Own},  // (row ID, 1159, row ZV_NAME); a result of -1 marks the row chosen
    {1028, "ShowStoichiometricConcentrationMassCalc", 1160, true, TLaunchShape::Own},  // (data source on the row's HELDRA_INFO row, 0)
    {1029, "ShowStoichiometricConcentrationExtendedMassCalc", 1161, true, TLaunchShape::Own},  // (data source on the row's HELDRA_INFO row, 0)
    {1030, "ShowCondensedExplosiveWindow", 1185, true, TLaunchShape::O},
    {1032, "ShowMassAndRadiusCalcWindow", 189, false, TLaunchShape::E},
    {1033, "ShowMassAndRadiusCalcV2Window", 190, false, TLaunchShape::E},
    {1035, "ShowStoichiometricConcentrationExtendedCalc", 1193, true, TLaunchShape::Own},  // (row ID)
    {1036, "ShowStoichiometricConcentrationMassCalc", 1194, true, TLaunchShape::Own},  // (data source on the row's HELDRA_INFO row, 2)
    {1037, "ShowBurningRateOneComponentCalc", 1195, true, TLaunchShape::R},
    {1038, "ShowQIOutflowLiquidsWindow", 198, false, TLaunchShape::E},
    {1051, "ShowPressureVesselRuptureWave", 210, false, TLaunchShape::O},
    {1052, "ShowGasPipelineRuptureWave", 209, false, TLaunchShape::O},
    {1053, "ShowWaveOfPressureMapWindow", 197, false, TLaunchShape::E},
    {1054, "ShowSCFragmentsWindow", 196, false, TLaunchShape::O},
    {1068, "ShowP500R01Window", 1136, true, TLaunchShape::E},
    {1069, "ShowBurningRateOneComponentCalc", 1075, true, TLaunchShape::R},
    {1070, "ShowBurningRateEmpiricalCalc", 1169, true, TLaunchShape::R},
    {1071, "ShowBurningRateGost12044Calc", 1170, true, TLaunchShape::R},
    {1072, "ShowBurningRateHydrocarbonCalc", 1174, true, TLaunchShape::R},
    {1073, "ShowEfOilProductsCalc", 1073, true, TLaunchShape::Own},  // (row ID, 1073, 1, 0)
    {1074, "ShowEfOneComponentLiquidCalc", 1074, true, TLaunchShape::Own},  // (row ID, 1074, 1, 0, 0, 0)
    {1075, "ShowBurningRateStableHydrocarbonCalc", 1215, true, TLaunchShape::R},
    {1076, "ShowFireBallMap", 216, false, TLaunchShape::E},
    {1077, "ShowDangerZonesMapWindow", 217, false, TLaunchShape::E},
    {1078, "ShowBlastMapWindow", 218, false, TLaunchShape::O},
    {1079, "ShowWaveOfPressureMapWindow", 219, false, TLaunchShape::E},
    {1080, "ShowHeatRadiationMap", 220, false, TLaunchShape::E},
    {1081, "ShowUnheatedLiquidEvaporationCalc", 221, false, TLaunchShape::T},
    {1082, "ShowTorchlightMap", 222, false, TLaunchShape::E},
    {1083, "ShowOutflowLiquidsWindow", 223, false, TLaunchShape::E},
    {1084, "ShowOutflowCompGasWindow", 224, false, TLaunchShape::E},
    {1085, "ShowOutflowLiqGasWindow", 225, false, TLaunchShape::E},
    {1086, "ShowQIOutflowLiquidsWindow", 226, false, TLaunchShape::E},
    {1087, "ShowTankDepressurisationCalc", 227, false, TLaunchShape::S},
    {1089, "ShowBreathingValveVapourMassCalc", 228, false, TLaunchShape::S},
    {1090, "ShowTankSurfaceVapourMassCalc", 229, false, TLaunchShape::S},
    {1091, "ShowGOST31610_1Window", 1230, true, TLaunchShape::E},
    {1092, "ShowGOST31610_2Window", 1231, true, TLaunchShape::E},
    {2002, "ShowContaminationMapWindow", 0, false, TLaunchShape::O},
    {2004, "ShowBlastMapWindow", 1, false, TLaunchShape::O},
    {2010, "ShowMassAndRadiusCalcV3Window", 137, false, TLaunchShape::E},
    {2011, "ShowSaturatedVapourPressureCalc", -1, false, TLaunchShape::Own},  // (wait window, row ID, row ZV_NAME)
    {2012, "ShowMassAndRadiusCalcV3Window", 152, false, TLaunchShape::E},
    {2019, "ShowMassAndRadiusCalcWindow", 148, false, TLaunchShape::E},
    {2020, "ShowMassAndRadiusCalcV2Window", 149, false, TLaunchShape::E},
    {2021, "ShowMassAndRadiusCalcV2Window", 153, false, TLaunchShape::E},
    {2050, "ShowBlastMapWindow", 5, false, TLaunchShape::O},
    {2052, "ShowWaveOfPressureMapWindow", 7, false, TLaunchShape::E},
    {2054, "ShowDangerZonesMapWindow", 8, false, TLaunchShape::E},
    {2056, "ShowHeatRadiationMap", 9, false, TLaunchShape::E},
    {2058, "ShowFireBallMap", 10, false, TLaunchShape::E},
    {2060, "ShowDangerZonesMapWindow", 11, false, TLaunchShape::E},
    {2062, "ShowTorchlightMap", 12, false, TLaunchShape::E},
    {2064, "ShowOutflowLiquidsWindow", 13, false, TLaunchShape::E},
    {2066, "ShowOutflowCompGasWindow", 14, false, TLaunchShape::E},
    {2068, "ShowOutflowLiqGasWindow", 15, false, TLaunchShape::E},
    {2070, "ShowExcessPressureCalc", 16, false, TLaunchShape::E},
    {2072, "ShowExcessPressureCalc", 17, false, TLaunchShape::E},
    {2074, "ShowExcessPressureMixtureCalc", 18, false, TLaunchShape::E},
    {2076, "ShowExcessPressureCalc", 19, false, TLaunchShape::E},
    {2078, "ShowWaveOfPressureMapWindow", 20, false, TLaunchShape::E},
    {2080, "ShowWaveOfPressureMapWindow", 21, false, TLaunchShape::E},
    {2082, "ShowHeatRadiationMap", 22, false, TLaunchShape::E},
    {2084, "ShowHeatRadiationMap", 23, false, TLaunchShape::E},
    {2086, "ShowFireBallMap", 24, false, TLaunchShape::E},
    {2088, "ShowFireBallMap", 25, false, TLaunchShape::E},
    {2090, "ShowDangerZonesMapWindow", 26, false, TLaunchShape::E},
    {2092, "ShowDangerZonesMapWindow", 27, false, TLaunchShape::E},
    {2094, "ShowHeatRadiationMap", 28, false, TLaunchShape::E},
    {2096, "ShowFireBallMap", 29, false, TLaunchShape::E},
    {2098, "ShowWaveOfPressureMapWindow", 30, false, TLaunchShape::E},
    {2100, "ShowExcessPressureCalc", 31, false, TLaunchShape::ESubstance},
    {2102, "ShowExcessPressureCalc", 32, false, TLaunchShape::ESubstance},
    {2104, "ShowTorchlightMap", 33, false, TLaunchShape::E},
    {2106, "ShowBlastMapWindow", 85, false, TLaunchShape::O},
    {2107, "ShowDangerZonesMapWindow", 105, false, TLaunchShape::E},
    {2108, "ShowMassAndRadiusCalcWindow", 106, false, TLaunchShape::E},
    {2109, "ShowMassAndRadiusCalcV2Window", 107, false, TLaunchShape::E},
    {2110, "ShowMassAndRadiusCalcV2Window", 151, false, TLaunchShape::E},
    {2811, "ShowMassOfGas", 110, false, TLaunchShape::E},
    {2812, "ShowMassOfLiq", 111, false, TLaunchShape::E},
    {2813, "ShowMassConsumptionWindow", 112, false, TLaunchShape::E},
    {2814, "ShowMultistrandPipeWindow", 114, false, TLaunchShape::E},
    {2815, "ShowTechLinePipeWindow", 115, false, TLaunchShape::E},
    {4001, "ShowBreathingValveVapourMassCalc", 36, false, TLaunchShape::S},
    {4003, "ShowTankSurfaceVapourMassCalc", 37, false, TLaunchShape::S},
    {4005, "ShowTankDepressurisationCalc", 35, false, TLaunchShape::S},
    {4007, "ShowUnheatedLiquidEvaporationCalc", 38, false, TLaunchShape::T},
    {4009, "ShowLocalCalc14Window", 39, false, TLaunchShape::T},
    {4011, "ShowDustMassCalc", 41, false, TLaunchShape::Own},  // (wait window, code, row ID, row ID, out result)
    {4012, "ShowRoomSubstanceMassCalc", 42, false, TLaunchShape::S},
    {4013, "ShowMultiSourceVapourMassCalc", 43, false, TLaunchShape::Own},  // (row ID, code)
    {4014, "ShowOverheatedLiquidVapourCalc", 44, false, TLaunchShape::S},
    {4015, "ShowLpgSpillEvaporationCalc", 45, false, TLaunchShape::S},
    {4016, "ShowFreeSurfaceEvaporationCalc", 49, false, TLaunchShape::T},
    {5055, "ShowDangerZonesMapWindow", 79, false, TLaunchShape::E},
    {5057, "ShowHeatRadiationMap", 72, false, TLaunchShape::E},
    {5058, "ShowFireBallMap", 76, false, TLaunchShape::E},
    {8567, "ShowSplintersWindow", 97, false, TLaunchShape::O},
    {8568, "ShowDeltaPPipeWindow", 98, false, TLaunchShape::E},
    {8569, "ShowTorchlightPipeWindow", 100, false, TLaunchShape::E},
    {8570, "ShowTorchlightPipeC2Window", 102, false, TLaunchShape::E},
    {8571, "ShowAirWavePipeWindow", 103, false, TLaunchShape::E},
    {8572, "ShowHRPipeWindow", 104, false, TLaunchShape::E},
    {9006, "ShowBlastMapWindow", 150, false, TLaunchShape::O},
    {9010, "ShowExcessPressureCalc", 1131, true, TLaunchShape::E},
    {9901, "ShowExplosionHazardEstimate", 122, false, TLaunchShape::E},
    {9902, "ShowDetonationShockWaveMap", 124, false, TLaunchShape::E},
    {9903, "ShowGasCloudShockWaveMap", 125, false, TLaunchShape::E},
    {9904, "ShowThrownObjectsCalc", 128, false, TLaunchShape::E},
    {9905, "ShowUndergroundTankShockWave", 129, false, TLaunchShape::E},
    {9906, "ShowReleasedAmountCalc", 1086, true, TLaunchShape::S},
    {9907, "ShowReleasedAmountCalc", 1087, true, TLaunchShape::S},
};

}   // namespace

// The task number is the key because a window name is not unique: ShowBlastMapWindow stands under
// 1078 with code 218 and under 2004 with code 1. The pointer leads into the static table, so it
// stays valid for the life of the program and must not be deleted.
const TLaunchEntry* FindLaunchEntry(int task)
{
    const auto* end = std::end(LaunchTable);
    // This is a binary search, so LaunchTable must stay sorted by Task; an entry added out of
    // order could be missed, or hide others, without an error. The comparison takes an entry and a
    // bare number, which saves building a TLaunchEntry to search with.
    const auto* found = std::lower_bound(std::begin(LaunchTable), end, task,
                                         [](const TLaunchEntry& entry, int t) { return entry.Task < t; });
    // The search gives the first entry not below the task, which need not be the task itself. Task
    // 1088 lands on 1089 and is refused by the comparison; 9908 lands on the end, which must be
    // tested before the entry is read.
    return found != end && found->Task == task ? found : nullptr;
}

int LaunchCode(const TLaunchEntry& entry, bool project)
{
    // The condition groups as Both or a negative code. Task 1002 thus passes 1166 in both modes,
    // and 2011 keeps -1 as its mark for no code, which an offset of 1000 would turn into 999.
    // Other entries go through MethodCodeOf: code 180 of task 1004 becomes 1180 in the project
    // mode.
    return entry.Both || entry.Code < 0 ? entry.Code : MethodCodeOf(entry.Code, project);
}

// Expects accident codes without the project offset: 1020 and 1021 are not recognised, so
// MethodSwitchOf takes the 1000 off first. Equal codes are not a pair.
bool ArePairedMethods(int oldCode, int newCode)
{
    // Both codes of a pair open the same window in LaunchTable: ShowWaveOfPressureMapWindow for 20
    // and 21, ShowHeatRadiationMap for 22 and 23, ShowFireBallMap for 24 and 25. Sharing a window
    // does not make a pair by itself, as 26 and 27 share one too and are not listed. Neighbours
    // from different pairs, such as 21 and 22, do not match either.
    for (const auto& [a, b] : std::array<std::pair<int, int>, 3>{{{20, 21}, {22, 23}, {24, 25}}})
        if ((oldCode == a && newCode == b) || (oldCode == b && newCode == a))
            return true;
    return false;
}

// Compares the two methods on one scale: the KIND loses its project offset, and the tag, a method
// ID, is one more than the accident code. The mode the row was calculated in therefore plays no
// part in the answer.
TMethodSwitch MethodSwitchOf(std::optional<int> kind, int tag)
{
    // A null KIND names no earlier method whose detail rows would have to be moved or deleted.
    if (!kind)
        return TMethodSwitch::Keep;
    // KIND 20 stays 20 and 1020 becomes 20 as well; 999 is the largest value taken as it stands.
    const int oldCode = *kind > 999 ? *kind - 1000 : *kind;
    // KIND 1020 with tag 21 is the same method, because 20 + 1 equals the tag.
    if (tag == oldCode + 1)
        return TMethodSwitch::Keep;
    // The tag less 1 is the new accident code. KIND 20 with tag 22 compares 20 and 21 and gives
    // Relabel; KIND 20 with tag 23 compares 20 and 22 and gives Replace.
    return ArePairedMethods(oldCode, tag - 1) ? TMethodSwitch::Relabel : TMethodSwitch::Replace;
}

// Serves the Relabel answer of MethodSwitchOf. The old KIND is passed as stored, project offset
// included, because it is compared with PKIND unchanged. It must differ from the new method's
// kind: the delete runs first and would otherwise take the very rows that are to be moved.
void RelabelDetailRows(const QString& accidentId, int oldKind, int tag, bool project)
{
    const int newKind = KindOfMethodId(tag, project);
    // The target kind is emptied before the move. Rows left there from an earlier calculation
    // would otherwise mix with the moved ones, and IDM and PKIND could no longer tell them apart.
    DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=? and PKIND=?"), {accidentId, newKind});
    // PKIND alone changes, so the other columns of the rows carry over to the paired method. An
    // accident without rows of the old kind ends with none under the new one.
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set PKIND=? where IDM=? and PKIND=?"), {newKind, accidentId, oldKind});
}

// Serves the Replace answer of MethodSwitchOf. Nothing here asks the user, so the question has to
// be answered before the call.
void DeleteDetailRows(const QString& accidentId, int oldKind)
{
    // Both conditions are needed: IDM spares the rows of other accidents, PKIND the rows this
    // accident has under other kinds.
    DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM=? and PKIND=?"), {accidentId, oldKind});
}

}   // namespace heldra

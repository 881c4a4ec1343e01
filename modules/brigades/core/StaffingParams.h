#pragma once
// The staffing of a plan object of type 0 ("Предприятие") kept as its parameters (OBJ_PAR, type 0,
// one variant): the brigade window's recalculation reads the entered parameters, derives equations
// (1) to (22) and writes the derived ones marked as calculated (ISCALC 7). The rooms below the
// object (type 23, area parameter 19, room type parameter 81) give the type areas S_k, the counts
// m_пбk and the area of the storeys above the first.

#include <QHash>
#include <QString>

#include <vector>

namespace mdm {
class TDM;
}

namespace brigadeplan {

struct TFireStaffing;

// The object's parameters of fire-prevention work (blknum 0).
enum TStaffingParam {
    ParS_TERR = 104, ParS_PRED = 105, ParS_NONCHK_TERR = 106, ParS_POM = 107, ParS_ZAS = 108, ParS_NONCHK = 109,
    ParT_POM = 110, ParT_TERR = 111, ParT_m = 112, ParS_1 = 113, ParS_2 = 114, ParQ_TER = 115, ParP_TER = 116,
    ParV_minT = 117, ParV_PB = 118, ParV_OP = 119, ParV_A = 120, ParV_T = 121, ParM_PB = 122, ParV_MINPB = 123,
    ParM_OP = 124, ParV_MINOP = 125, ParM_A = 126, ParV_MINA = 127, ParK_POM = 128, ParK_TER = 129, ParT_PPR = 130,
    ParN_K = 131, ParWorkMode = 132, ParK_DOK = 133, ParN_CM = 134, ParT_CMK = 135, ParK_REZ = 136, ParN_LC = 137,
    ParT_RAB = 138, ParT_OTD = 139,
};
// Per type k of the three reference tables (k from 1 to 49).
enum TStaffingTypeParam { ParTypeArea = 1000, ParRoomP = 1100, ParRoomM = 1200, ParWorkM = 1300, ParWorkP = 1400,
                          ParUnitM = 1500, ParUnitP = 1600 };
// Per shift block (blknum 1, 2, ...): the name, P_смk, K_смk, T_пред,k, T_проф,k, t_смk and N_k.
enum TShiftParam { ParShiftName = 150, ParShiftP = 151, ParShiftK = 152, ParShiftPred = 153, ParShiftProf = 154,
                   ParShiftT = ParT_CMK, ParShiftN = ParN_K };

// The ISCALC mark of a calculated parameter value.
constexpr int CalculatedMark = 7;

// How a recalculation treats derived parameters typed by hand (rows without the calculated mark).
enum TParamRecalc { RecalcKeepTyped = 2, RecalcAll = 3 };

// The object's entered values as the derivation takes them.
TFireStaffing ReadStaffingParams(mdm::TDM& dm, const QString& objectId, int variant);

// What the brigade window's staffing page shows of the object.
struct TStaffingTypeRow
{
    int Num = 0;   // the type k
    QString Name;
    double Area = 0;   // S_k (room types)
    double Q = 0;      // controlled features, from the reference
    double P = 0;
    double M = 0;
};
struct TStaffingShiftRow
{
    QString Name;
    double P = 0, K = 0, Pred = 0, Prof = 0, T = 0, N = 0;
};
struct TStaffingPageData
{
    QHash<int, QString> Values;   // the single parameters (blknum 0) with two decimals, empty when blank
    int Mode = 0;                 // the schedule (132)
    std::vector<TStaffingTypeRow> TypeAreas;   // the object's S_k parameters
    std::vector<TStaffingTypeRow> Types[3];    // every type of the rooms', works' and control units' references
    std::vector<TStaffingShiftRow> Shifts;
};
TStaffingPageData ReadStaffingPage(mdm::TDM& dm, const QString& objectId, int variant);

// A room below the object of the type: its path of three names and its area.
struct TRoomOfType
{
    QString Name;
    double Area = 0;
};
std::vector<TRoomOfType> RoomsOfType(mdm::TDM& dm, const QString& objectId, int variant, int type);

// Recomputes the object's staffing parameters of the variant and returns N_ЛС (137).
double RecalcStaffingParams(mdm::TDM& dm, const QString& objectId, int variant, TParamRecalc mode);

}   // namespace brigadeplan

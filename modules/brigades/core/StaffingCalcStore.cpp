/*
 * Loads one staffing calculation with its rooms, works, shifts and agents into a TFireStaffing,
 * lets DeriveFireStaffing work on it and stores the derived values. RecalcStaffing first refreshes
 * the sums and counts in the database, because ReadStaffingCalc takes them from there, and only
 * then reads, derives and writes. Two lists pair column names with members, and both the SQL text
 * and the transfer of values are built from them. FillTypeRows and AddTerritoryType end with a
 * recalculation, so that their changes reach the results.
 */
#include "modules/brigades/core/StaffingCalcStore.h"

#include "modules/brigades/core/FireStaffing.h"
#include "modules/brigades/core/StaffingParams.h"

#include "shared/data/MDM.h"

#include <QStringList>

#include <vector>

namespace brigadeplan {

namespace {

using TMember = double TFireStaffing::*;
// One database column and the member it belongs to. The pointer to member lets a single loop read
// or write any of the fields, so a further number needs only an entry in the fitting list.
struct TColumn
{
    const char* Name;
    TMember Member;
};

// The entered columns of FDEPO_LIST (S_POJ stays entered under scheme д).
const std::vector<TColumn> EnteredColumns = {
    {"S_ZAS", &TFireStaffing::S_ZAS}, {"S_NONCHK", &TFireStaffing::S_NONCHK}, {"S_PRED", &TFireStaffing::S_PRED},
    {"S_NONCHK_TERR", &TFireStaffing::S_NONCHK_TERR}, {"T_M", &TFireStaffing::T_m}, {"S_1", &TFireStaffing::S_1},
    {"S_2", &TFireStaffing::S_2}, {"Q_TER", &TFireStaffing::Q_TER}, {"P_TER", &TFireStaffing::P_TER},
    {"V_MINT", &TFireStaffing::V_minT}, {"K_DOK", &TFireStaffing::K_DOK}, {"T_CMK", &TFireStaffing::T_CMK},
    {"T_RAB", &TFireStaffing::T_RAB}, {"T_OTD", &TFireStaffing::T_OTD}, {"K_REZ", &TFireStaffing::K_REZ},
    {"L", &TFireStaffing::L}, {"NU_CL", &TFireStaffing::NU_CL}, {"T_OB", &TFireStaffing::T_OB},
    {"T_C", &TFireStaffing::T_C}, {"T_CB", &TFireStaffing::T_CB}, {"T_P", &TFireStaffing::T_P},
    {"NU_LV", &TFireStaffing::NU_Lv}, {"A", &TFireStaffing::A}, {"N", &TFireStaffing::N},
    {"RHO_L", &TFireStaffing::RHO_L}, {"G_A", &TFireStaffing::G_A}, {"PSI", &TFireStaffing::PSI},
    {"H", &TFireStaffing::H}, {"F_P", &TFireStaffing::F_P}, {"G_N", &TFireStaffing::G_N},
    {"T_ZAK", &TFireStaffing::T_ZAK}, {"S_POJ", &TFireStaffing::S_POJ}, {"K_REZO", &TFireStaffing::K_REZO},
    {"N_CM0", &TFireStaffing::N_CM0}, {"N_CT", &TFireStaffing::N_CT}, {"N_OD", &TFireStaffing::N_OD},
};

// The derived columns of FDEPO_LIST beside S_NONCHK (automatic mode only) and S_POJ (schemes а to г).
const std::vector<TColumn> DerivedColumns = {
    {"S_POM", &TFireStaffing::S_POM}, {"S_FULL", &TFireStaffing::S_FULL},
    {"S_TERR", &TFireStaffing::S_TERR}, {"T_POM", &TFireStaffing::T_POM}, {"T_TERR", &TFireStaffing::T_TERR},
    {"V_PB", &TFireStaffing::V_PB}, {"V_OP", &TFireStaffing::V_OP}, {"V_A", &TFireStaffing::V_A},
    {"V_T", &TFireStaffing::V_T}, {"M_PB", &TFireStaffing::M_PB}, {"V_MINPB", &TFireStaffing::V_MINPB},
    {"M_OP", &TFireStaffing::M_OP}, {"V_MINOP", &TFireStaffing::V_MINOP}, {"M_A", &TFireStaffing::M_A},
    {"V_MINA", &TFireStaffing::V_MINA}, {"K_POM", &TFireStaffing::K_POM}, {"K_TER", &TFireStaffing::K_TER},
    {"T_PPR", &TFireStaffing::T_PPR}, {"N_K", &TFireStaffing::N_K}, {"N_CM", &TFireStaffing::N_CM},
    {"N_LC", &TFireStaffing::N_LC}, {"T_CL", &TFireStaffing::T_CL}, {"T_NA", &TFireStaffing::T_NA},
    {"V", &TFireStaffing::V}, {"N_LCO", &TFireStaffing::N_LCO},
    {"N_LCP", &TFireStaffing::N_LCP},
};

// An empty database field counts as 0, so the calculation cannot tell it from an entered zero.
double Number(const QVariant& value)
{
    return value.isNull() ? 0 : value.toDouble();
}

QString ColumnList(const std::vector<TColumn>& columns)
{
    QStringList names;
    for (const TColumn& c : columns)
        names << QLatin1String(c.Name);
    return names.join(QLatin1String(", "));
}

// The storeys' and buildings' areas of served and not served rooms.
void UpdateRoomAreas(mdm::TDM& dm, const QString& calcId)
{
    const QString roomSum = QStringLiteral("(select sum(r.SQ) from FDEPO_ROOM r where r.ID1 = FDEPO_FLOOR.ID and %1)");
    // The storeys come first, as the buildings add up the storeys' results. A room with an empty
    // CHK counts as not served: rooms of 20 (CHK 1), 15 (CHK 0) and 10 (CHK empty) give SQ_CHK 20
    // and SQ_NONCHK 25.
    dm.ExecSQL(QStringLiteral("update FDEPO_FLOOR set SQ_CHK = %1, SQ_NONCHK = %2 "
                              "where ID1 in (select ID from FDEPO_BUILD where ID1 = ?)")
                   .arg(roomSum.arg(QLatin1String("r.CHK <> 0")), roomSum.arg(QLatin1String("coalesce(r.CHK, 0) = 0"))),
               {calcId});
    dm.ExecSQL(QStringLiteral("update FDEPO_BUILD set SQ_CHK = (select sum(f.SQ_CHK) from FDEPO_FLOOR f where f.ID1 = FDEPO_BUILD.ID), "
                              "SQ_NONCHK = (select sum(f.SQ_NONCHK) from FDEPO_FLOOR f where f.ID1 = FDEPO_BUILD.ID) where ID1 = ?"),
               {calcId});
}

// The areas and counts of the type rows: S_k and m_пбk from the served rooms of the type, m_opk from
// the works of the kind, m_ak from the rooms holding a control unit of the kind; a count the user
// typed (M_TYPED 1) stays, that of the control units is always counted.
void UpdateTypeRows(mdm::TDM& dm, const QString& calcId)
{
    const QString rooms = QStringLiteral(
        "from FDEPO_ROOM r join FDEPO_FLOOR f on f.ID = r.ID1 join FDEPO_BUILD b on b.ID = f.ID1 "
        "where b.ID1 = FDEPO_ROOM_TYPE.ID1 and %1");
    // One arg call fills both places of %1, so area and count are taken over the same rooms. The
    // area is summed again even when the count was typed.
    dm.ExecSQL(QStringLiteral("update FDEPO_ROOM_TYPE set SQ = (select sum(r.SQ) %1), "
                              "M = iif(M_TYPED = 1, M, (select count(*) %1)) where ID1 = ? and PARAM = 1")
                   .arg(rooms.arg(QLatin1String("r.TYP = FDEPO_ROOM_TYPE.TYP and r.CHK <> 0"))),
               {calcId});
    dm.ExecSQL(QStringLiteral("update FDEPO_ROOM_TYPE set M = iif(M_TYPED = 1, M, (select count(*) from FDEPO_WORK w "
                              "where w.ID1 = FDEPO_ROOM_TYPE.ID1 and w.TYP = FDEPO_ROOM_TYPE.TYP)) where ID1 = ? and PARAM = 2"),
               {calcId});
    // The rooms are matched by CPZ without a test of CHK, so rooms that are not served count too.
    dm.ExecSQL(QStringLiteral("update FDEPO_ROOM_TYPE set M = (select count(*) %1) where ID1 = ? and PARAM = 3")
                   .arg(rooms.arg(QLatin1String("r.CPZ = FDEPO_ROOM_TYPE.TYP"))),
               {calcId});
}

QVector<TStaffingType> TypeRows(mdm::TDM& dm, const QString& calcId, int param)
{
    QVector<TStaffingType> types;
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select SQ, Q, P, M from FDEPO_ROOM_TYPE where ID1 = ? and PARAM = ? order by TYP"),
                      {calcId, param}))
        types.append({Number(row[0]), Number(row[1]), Number(row[2]), Number(row[3])});
    return types;
}

}   // namespace

TFireStaffing ReadStaffingCalc(mdm::TDM& dm, const QString& calcId)
{
    TFireStaffing s;
    const auto list = dm.QueryRows(
        QStringLiteral("select WORK_MODE, FIRE_SHEMA, M_S_NONCHK, %1 from FDEPO_LIST where ID = ?").arg(ColumnList(EnteredColumns)),
        {calcId});
    // An unknown calculation gives a TFireStaffing with its initial values, not an error.
    if (list.empty())
        return s;
    const QVariantList& row = list.front();
    s.WorkMode = static_cast<int>(Number(row[0]));
    s.FireShema = static_cast<int>(Number(row[1]));
    // The three columns selected before the list cause the offset: S_ZAS, entry 0, is in row[3].
    // The select must follow the order of EnteredColumns, and a further column put before the list
    // has to move the offset with it.
    for (size_t i = 0; i < EnteredColumns.size(); ++i)
        s.*EnteredColumns[i].Member = Number(row[int(i) + 3]);

    // The rooms of every storey but the first; the rooms not served when their area is automatic.
    const QString buildRooms = QStringLiteral(
        "select sum(r.SQ) from FDEPO_ROOM r join FDEPO_FLOOR f on f.ID = r.ID1 join FDEPO_BUILD b on b.ID = f.ID1 where b.ID1 = ? and %1");
    // A storey without a number is taken as 0 and so counts among those that are not the first.
    s.S_FULL = dm.GetFSQL(buildRooms.arg(QLatin1String("coalesce(f.NUM, 0) <> 1")), {calcId});
    if (Number(row[2]) == 1)
        s.S_NONCHK = dm.GetFSQL(buildRooms.arg(QLatin1String("coalesce(r.CHK, 0) = 0")), {calcId});

    s.Rooms = TypeRows(dm, calcId, 1);
    s.Works = TypeRows(dm, calcId, 2);
    s.Units = TypeRows(dm, calcId, 3);
    // RecalcStaffing writes the shift results back by position, so the order K, ID must be the
    // same here and in its own select; the same holds for N, ID of the agents.
    for (const QVariantList& r : dm.QueryRows(
             QStringLiteral("select P_CMK, T_PRED, T_PROF, T_CMK from FDEPO_WORKSHIFT where ID1 = ? order by K, ID"), {calcId}))
        s.Shifts.append({Number(r[0]), Number(r[1]), Number(r[2]), Number(r[3])});
    for (const QVariantList& r : dm.QueryRows(
             QStringLiteral("select TYP_OV, KLASS_POJ, J_TP, Q_Z, Q_CT, K1, Q_P, Q_H, PSI, ETA, V_R, RO_R, K2, EPSILON, L_PA "
                            "from FDEPO_OV where ID1 = ? order by N, ID"),
             {calcId})) {
        TStaffingAgent a;
        a.Typ = r[0].isNull() ? AgentPowder : r[0].toInt();
        a.Klass = static_cast<int>(Number(r[1]));
        // The pointers follow the select from its third column on: entered[0], J_TP, takes r[2]
        // and entered[12], L_PA, takes r[14]. A new column must be added to both lists and to the
        // loop's count.
        double* entered[] = {&a.J_TP, &a.Q_Z, &a.Q_CT, &a.K1, &a.Q_P, &a.Q_H, &a.PSI, &a.ETA, &a.V_R, &a.RO_R, &a.K2, &a.EPSILON, &a.L_PA};
        for (int i = 0; i < 13; ++i)
            *entered[i] = Number(r[i + 2]);
        s.Agents.append(a);
    }
    return s;
}

void RecalcStaffing(mdm::TDM& dm, const QString& calcId)
{
    UpdateRoomAreas(dm, calcId);
    UpdateTypeRows(dm, calcId);
    TFireStaffing s = ReadStaffingCalc(dm, calcId);
    DeriveFireStaffing(s);
    const bool automaticNonServed =
        dm.GetIntSQL(QStringLiteral("select M_S_NONCHK from FDEPO_LIST where ID = ?"), 0, {calcId}) == 1;

    QStringList sets;
    QVariantList values;
    std::vector<TColumn> derived = DerivedColumns;
    // S_NONCHK and S_POJ can be entered as well as derived. Each is stored only in the case where
    // it is derived, so that the update does not write over an entered value.
    if (automaticNonServed)
        derived.push_back({"S_NONCHK", &TFireStaffing::S_NONCHK});
    if (s.FireShema != SchemeBounded)
        derived.push_back({"S_POJ", &TFireStaffing::S_POJ});
    // Names and values are collected in one loop, so each placeholder meets its own value; the
    // calculation's ID is appended last for the condition.
    for (const TColumn& c : derived) {
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(c.Name));
        values << s.*c.Member;
    }
    values << calcId;
    dm.ExecSQL(QStringLiteral("update FDEPO_LIST set %1 where ID = ?").arg(sets.join(QLatin1String(", "))), values);

    const auto shiftIds = dm.QueryRows(QStringLiteral("select ID from FDEPO_WORKSHIFT where ID1 = ? order by K, ID"), {calcId});
    // The IDs are read again in the order ReadStaffingCalc used, and the n-th result goes to the
    // n-th ID. The second bound keeps the index valid when there are fewer IDs than results.
    for (int i = 0; i < s.Shifts.size() && i < int(shiftIds.size()); ++i)
        dm.ExecSQL(QStringLiteral("update FDEPO_WORKSHIFT set K_CMK = ?, N_K = ? where ID = ?"),
                   {s.Shifts[i].K_CMK, s.Shifts[i].N_K, shiftIds[i][0]});
    const auto agentIds = dm.QueryRows(QStringLiteral("select ID from FDEPO_OV where ID1 = ? order by N, ID"), {calcId});
    for (int i = 0; i < s.Agents.size() && i < int(agentIds.size()); ++i) {
        const TStaffingAgent& a = s.Agents[i];
        dm.ExecSQL(QStringLiteral("update FDEPO_OV set Q_TP = ?, N_CT = ?, N_LCT = ?, N_PA = ?, W = ?, L_NORM = ? where ID = ?"),
                   {a.Q_TP, a.N_CT, a.N_LCT, a.N_PA, a.W, a.L_NORM, agentIds[i][0]});
        // PSI is otherwise an entered value; it is written back only for powder under the free
        // spill scheme.
        if (a.Typ == AgentPowder && s.FireShema == SchemeFreeSpill)
            dm.ExecSQL(QStringLiteral("update FDEPO_OV set PSI = ? where ID = ?"), {a.PSI, agentIds[i][0]});
    }
}

std::optional<double> BuildingsPlanArea(mdm::TDM& dm, const QString& calcId)
{
    const auto rows = dm.QueryRows(QStringLiteral("select sum(SQ_P) from FDEPO_BUILD where ID1 = ?"), {calcId});
    // A sum over no buildings, or over buildings without an area, is null; returning no value
    // keeps this apart from an area of 0.
    if (rows.empty() || rows.front()[0].isNull())
        return std::nullopt;
    return rows.front()[0].toDouble();
}

void RecalcEnterpriseStaffing(mdm::TDM& dm, const QString& kodp)
{
    for (const QVariantList& row : dm.QueryRows(QStringLiteral("select ID from FDEPO_LIST where KODP = ? order by ID"), {kodp}))
        RecalcStaffing(dm, row[0].toString());
}

void FillTypeRows(mdm::TDM& dm, const QString& calcId, const QString& kodp)
{
    // The loop number is both the KL_ID of the source list and the PARAM of the new rows. Entries
    // with KODP '0' and those of the enterprise are taken, and the not exists condition lets the
    // function run again without duplicating rows or touching entered values.
    for (int param = 1; param <= 3; ++param)
        dm.ExecSQL(QStringLiteral("insert into FDEPO_ROOM_TYPE (TYP, PARAM, ID1, Q, P) "
                                  "select distinct a.ID, a.KL_ID, ?, a.PARAM1, iif(a.KL_ID = 3, 1, null) from KL_OBJ_PAR a "
                                  "where a.KL_ID = ? and (a.KODP = '0' or a.KODP = ?) and not exists "
                                  "(select * from FDEPO_ROOM_TYPE b where b.TYP = a.ID and b.PARAM = a.KL_ID and b.ID1 = ?)"),
                   {calcId, param, kodp, calcId});
    // The insert sets P only in the rows it adds; this reaches rows of kind 3 that were already
    // there with an empty P.
    dm.ExecSQL(QStringLiteral("update FDEPO_ROOM_TYPE set P = 1 where PARAM = 3 and ID1 = ? and P is null"), {calcId});
    RecalcStaffing(dm, calcId);
}

std::vector<TRoomOfType> CalcRoomsOfType(mdm::TDM& dm, const QString& calcId, const QVariant& type)
{
    std::vector<TRoomOfType> rooms;
    const auto part = [](const QVariant& name, const QString& before) {
        return name.toString().isEmpty() ? QStringLiteral("\\ - ") : before + name.toString();
    };
    for (const QVariantList& row : dm.QueryRows(
             QStringLiteral("select a.NAME, 'Этаж ' || b.NUM, c.NAME, c.SQ from FDEPO_BUILD a "
                            "left join FDEPO_FLOOR b on b.ID1 = a.ID left join FDEPO_ROOM c on c.ID1 = b.ID "
                            "where a.ID1 = ? and c.TYP = ? and c.CHK = 1 order by a.ID, b.ID, c.ID"),
             {calcId, type})) {
        const QString building = row[0].toString().isEmpty() ? QStringLiteral(" - ") : row[0].toString();
        rooms.push_back({building + part(row[1], QStringLiteral("\\")) + part(row[2], QStringLiteral(" \\ ")), row[3].toDouble()});
    }
    return rooms;
}

bool IsPlainInteger(const QString& text)
{
    bool ok = false;
    // Writing the number back and comparing rejects text that toInt accepts in another form: 007
    // comes back as 7 and +5 as 5, so both give false. A number outside the range of int already
    // fails in ok.
    const int value = text.toInt(&ok);
    return ok && QString::number(value) == text;
}

int AddTerritoryType(mdm::TDM& dm, const QString& calcId, const QString& kodp, const QString& name, int features)
{
    // Entries with KODP '0' take part in the maximum, so that the new ID does not repeat one of
    // theirs: after a largest ID of 3 the new one is 4.
    const int id = dm.GetIntSQL(
        QStringLiteral("select coalesce(max(ID), 0) + 1 from KL_OBJ_PAR where KL_ID = 4 and (KODP = '0' or KODP = ?)"), 1, {kodp});
    dm.ExecSQL(QStringLiteral("insert into KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) values (4, ?, ?, ?, ?)"),
               {id, kodp, name, features});
    // Q_TER is an entered column, so it must be stored before RecalcStaffing reads the
    // calculation.
    dm.ExecSQL(QStringLiteral("update FDEPO_LIST set TER_TYPE = ?, Q_TER = ? where ID = ?"), {id, features, calcId});
    RecalcStaffing(dm, calcId);
    return id;
}

}   // namespace brigadeplan

/*
 * Turns the parameter rows of one object and variant into a TFireStaffing, lets DerivePrevention
 * compute on it and stores the results as rows marked calculated. The rows are first loaded into a
 * hash keyed by block and parameter, which the helpers then query without going back to the
 * database. The mark decides on the next run whether a value is a hand entry to respect or an old
 * result to replace. The page reader shows only what is stored, so a recalculation has to come
 * before it for fresh figures.
 */
#include "modules/brigades/core/StaffingParams.h"

#include "modules/brigades/core/FireStaffing.h"
#include "modules/brigades/core/PlanKinds.h"

#include "shared/data/MDM.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace brigadeplan {

namespace {

constexpr int RoomAreaPar = 19;
constexpr int RoomTypePar = 81;
// The type number is added to parameter bases that lie 100 apart, so the limit keeps the ranges
// from meeting: type 49 of ParRoomP is 1149, still below ParRoomM at 1200.
constexpr int TypeCount = 49;

using TMember = double TFireStaffing::*;

// Block 0 parameters copied straight into double members; a new entered quantity needs just a line
// here. WorkMode is read separately because it is converted to an integer.
const std::vector<std::pair<int, TMember>> EnteredParams = {
    {ParS_PRED, &TFireStaffing::S_PRED}, {ParS_NONCHK_TERR, &TFireStaffing::S_NONCHK_TERR}, {ParS_ZAS, &TFireStaffing::S_ZAS},
    {ParS_NONCHK, &TFireStaffing::S_NONCHK}, {ParT_m, &TFireStaffing::T_m}, {ParS_1, &TFireStaffing::S_1},
    {ParS_2, &TFireStaffing::S_2}, {ParQ_TER, &TFireStaffing::Q_TER}, {ParP_TER, &TFireStaffing::P_TER},
    {ParV_minT, &TFireStaffing::V_minT}, {ParK_DOK, &TFireStaffing::K_DOK}, {ParT_CMK, &TFireStaffing::T_CMK},
    {ParK_REZ, &TFireStaffing::K_REZ}, {ParT_RAB, &TFireStaffing::T_RAB}, {ParT_OTD, &TFireStaffing::T_OTD},
};

// Results written to block 0 after the derivation. No parameter may stand in both tables, or a
// recalculation would overwrite its own input.
const std::vector<std::pair<int, TMember>> DerivedParams = {
    {ParS_TERR, &TFireStaffing::S_TERR}, {ParS_POM, &TFireStaffing::S_POM}, {ParT_POM, &TFireStaffing::T_POM},
    {ParT_TERR, &TFireStaffing::T_TERR}, {ParV_PB, &TFireStaffing::V_PB}, {ParV_OP, &TFireStaffing::V_OP},
    {ParV_A, &TFireStaffing::V_A}, {ParV_T, &TFireStaffing::V_T}, {ParM_PB, &TFireStaffing::M_PB},
    {ParV_MINPB, &TFireStaffing::V_MINPB}, {ParM_OP, &TFireStaffing::M_OP}, {ParV_MINOP, &TFireStaffing::V_MINOP},
    {ParM_A, &TFireStaffing::M_A}, {ParV_MINA, &TFireStaffing::V_MINA}, {ParK_POM, &TFireStaffing::K_POM},
    {ParK_TER, &TFireStaffing::K_TER}, {ParT_PPR, &TFireStaffing::T_PPR}, {ParN_K, &TFireStaffing::N_K},
    {ParN_CM, &TFireStaffing::N_CM}, {ParN_LC, &TFireStaffing::N_LC},
};

struct TParValue
{
    // Kept as stored text, so that a blank value can be told from an entered zero.
    QString Val;
    // A null mark reads as 0, which makes the value count as typed by hand.
    int IsCalc = 0;
};

// The object's values of the variant by block and parameter.
using TParValues = QHash<QPair<int, int>, TParValue>;

TParValues ReadValues(mdm::TDM& dm, const QString& objectId, int variant)
{
    TParValues values;
    // Block 0 holds the single parameters and the per-type ones, higher blocks the shifts. The
    // same number can occur in both: 135 is ParT_CMK in block 0 and ParShiftT in a shift block,
    // hence the paired key.
    for (const QVariantList& row : dm.QueryRows(
             QStringLiteral("select BLKNUM, PARID, VAL, ISCALC from OBJ_PAR where ID = ? and TYP = ? and VARIANT = ?"),
             {objectId, EnterpriseKind, variant}))
        values.insert({row[0].toInt(), row[1].toInt()}, {row[2].toString(), row[3].toInt()});
    return values;
}

double Num(const TParValues& values, int par, int block = 0)
{
    // Accepts a decimal comma, so "12,5" gives 12.5. A missing row, a blank and text that is no
    // number all give 0; use IsTyped where blank and zero must differ.
    return values.value({block, par}).Val.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A value typed by hand: present and not calculated.
bool IsTyped(const TParValues& values, int par, int block = 0)
{
    const auto it = values.constFind({block, par});
    return it != values.constEnd() && !it->Val.trimmed().isEmpty() && it->IsCalc != CalculatedMark;
}

// The shift blocks of the object in order.
QList<int> ShiftBlocks(const TParValues& values)
{
    QList<int> blocks;
    // One stored parameter is enough for a block to exist. Rows (2,151), (1,153) and (2,135) give
    // blocks 1 and 2.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (it.key().first > 0 && !blocks.contains(it.key().first))
            blocks << it.key().first;
    // Hash iteration has no fixed order, and callers match shifts to blocks by position, so the
    // list must be sorted.
    std::sort(blocks.begin(), blocks.end());
    return blocks;
}

// The rooms below the object: area and type, and whether their storey is above the first.
struct TPlanRoom
{
    double Area = 0;
    int Type = 0;
    bool Upper = false;
};

// Walks the object tree to any depth and returns the rooms with their direct parent's number,
// which decides Upper. Area and type come from subqueries rather than joins, so a room lacking
// either still appears, with 0 in its place; type 0 matches no reference type.
std::vector<TPlanRoom> PlanRooms(mdm::TDM& dm, const QString& objectId, int variant)
{
    std::vector<TPlanRoom> rooms;
    const QString sql = QStringLiteral(
        "with recursive TREE (ID, TYP, NUM, PARENTNUM) as ("
        " select ID, TYP, NUM, cast(null as varchar(50)) from OBJSTR where ID1 = ?"
        " union all select o.ID, o.TYP, o.NUM, t.NUM from OBJSTR o join TREE t on o.ID1 = t.ID) "
        "select (select VAL from OBJ_PAR where ID = t.ID and PARID = ? and TYP = ? and VARIANT = ? and BLKNUM = 0), "
        "(select VAL from OBJ_PAR where ID = t.ID and PARID = ? and TYP = ? and VARIANT = ? and BLKNUM = 0), t.PARENTNUM "
        "from TREE t where t.TYP = ?");
    // The placeholders are positional: the root object, then parameter, kind and variant for the
    // area, the same three for the type, and last the kind of the rows wanted.
    for (const QVariantList& row : dm.QueryRows(
             sql, {objectId, RoomAreaPar, RoomKind, variant, RoomTypePar, RoomKind, variant, RoomKind}))
        rooms.push_back({row[0].toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), row[1].toInt(),
                         row[2].toString().trimmed() != QLatin1String("1")});
    return rooms;
}

// A type can have several rows in a reference, hence the distinct. The fixed order matters:
// RecalcStaffingParams calls this again and pairs the result by index with the rows built by
// ReadStaffingParams.
QList<int> ReferenceTypes(mdm::TDM& dm, int kind)
{
    QList<int> types;
    for (const QVariantList& row : dm.QueryRows(
             QStringLiteral("select distinct ID from KL_OBJ_PAR where KL_ID = ? and ID between 1 and ? order by ID"), {kind, TypeCount}))
        types << row[0].toInt();
    return types;
}

double Features(mdm::TDM& dm, int kind, int type)
{
    // When several rows share the type, the first by KODP supplies the number; ReferenceName
    // orders the same way.
    return dm.GetFSQL(QStringLiteral("select first 1 PARAM1 from KL_OBJ_PAR where KL_ID = ? and ID = ? order by KODP"), {kind, type});
}

void WriteValue(mdm::TDM& dm, const QString& objectId, int variant, int block, int par, double value)
{
    // The matching list is the row's identity, so a repeated write replaces the value instead of
    // adding a second row. The number is stored with a decimal point and up to 12 significant
    // digits.
    dm.ExecSQL(QStringLiteral("update or insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL, ISCALC) "
                              "values (?, ?, ?, ?, ?, ?, ?) matching (ID, PARID, TYP, VARIANT, BLKNUM)"),
               {objectId, par, EnterpriseKind, variant, block, QString::number(value, 'g', 12), CalculatedMark});
}

}   // namespace

// Builds the input of the derivation without writing anything. Type rows are appended in
// ReferenceTypes order and shifts in ShiftBlocks order, and RecalcStaffingParams relies on both.
TFireStaffing ReadStaffingParams(mdm::TDM& dm, const QString& objectId, int variant)
{
    const TParValues values = ReadValues(dm, objectId, variant);
    TFireStaffing s;
    for (const auto& [par, member] : EnteredParams)
        s.*member = Num(values, par);
    s.WorkMode = static_cast<int>(Num(values, ParWorkMode));

    const std::vector<TPlanRoom> rooms = PlanRooms(dm, objectId, variant);
    // Rooms of any type count here, including those without one.
    for (const TPlanRoom& room : rooms)
        if (room.Upper)
            s.S_FULL += room.Area;
    for (int k : ReferenceTypes(dm, 1)) {
        TStaffingType t{0, Features(dm, 1, k), Num(values, ParRoomP + k), 0};
        double count = 0;
        for (const TPlanRoom& room : rooms)
            if (room.Type == k) {
                t.S += room.Area;
                ++count;
            }
        // A typed count replaces the counted one but leaves the area alone. Rooms of 20, 30 and 50
        // give S 100 and M 3; with 5 typed, M is 5 and S stays 100.
        t.M = IsTyped(values, ParRoomM + k) ? Num(values, ParRoomM + k) : count;
        s.Rooms.append(t);
    }
    for (int k : ReferenceTypes(dm, 2))
        s.Works.append({0, Features(dm, 2, k), Num(values, ParWorkP + k), Num(values, ParWorkM + k)});
    for (int k : ReferenceTypes(dm, 3)) {
        // Only a typed value replaces the default of 1, so a typed 0 stays 0.
        const double p = IsTyped(values, ParUnitP + k) ? Num(values, ParUnitP + k) : 1;
        s.Units.append({0, Features(dm, 3, k), p, Num(values, ParUnitM + k)});
    }
    const QList<int> blocks = ShiftBlocks(values);
    for (int b : blocks)
        s.Shifts.append({Num(values, ParShiftP, b), Num(values, ParShiftPred, b), Num(values, ParShiftProf, b), Num(values, ParShiftT, b)});
    return s;
}

// Reads, derives, then writes. The result is the freshly computed N_LC, which can differ from the
// stored one when a typed value was kept.
double RecalcStaffingParams(mdm::TDM& dm, const QString& objectId, int variant, TParamRecalc mode)
{
    TFireStaffing s = ReadStaffingParams(dm, objectId, variant);
    DerivePrevention(s);
    // Taken before the first write, so the typed checks below see the marks as they were, not
    // those this run sets.
    const TParValues values = ReadValues(dm, objectId, variant);
    // With RecalcKeepTyped a hand entry survives; with RecalcAll it is overwritten and becomes a
    // calculated value.
    const auto write = [&](int block, int par, double value) {
        if (mode == RecalcKeepTyped && IsTyped(values, par, block))
            return;
        WriteValue(dm, objectId, variant, block, par, value);
    };
    for (const auto& [par, member] : DerivedParams)
        write(0, par, s.*member);

    const QList<int> roomTypes = ReferenceTypes(dm, 1);
    for (int i = 0; i < roomTypes.size(); ++i) {
        write(0, ParTypeArea + roomTypes[i], s.Rooms[i].S);
        // A typed count is an input that the derivation has just used, so it is kept in both
        // modes, unlike the area above.
        if (!IsTyped(values, ParRoomM + roomTypes[i]))
            WriteValue(dm, objectId, variant, 0, ParRoomM + roomTypes[i], s.Rooms[i].M);
    }
    const QList<int> blocks = ShiftBlocks(values);
    // Blocks and s.Shifts correspond by position, since both follow the sorted block numbers.
    for (int i = 0; i < blocks.size(); ++i) {
        write(blocks[i], ParShiftK, s.Shifts[i].K_CMK);
        write(blocks[i], ParShiftN, s.Shifts[i].N_K);
    }
    return s.N_LC;
}

namespace {

QString Shown(const TParValues& values, int par, int block = 0)
{
    // A blank stays an empty string instead of turning into 0.00; "12,5" is shown as 12.50.
    const auto it = values.constFind({block, par});
    if (it == values.constEnd() || it->Val.trimmed().isEmpty())
        return {};
    return QString::number(Num(values, par, block), 'f', 2);
}

QString ReferenceName(mdm::TDM& dm, int kind, int type)
{
    return dm.GetSQL(QStringLiteral("select first 1 NAME from KL_OBJ_PAR where KL_ID = ? and ID = ? order by KODP"), {kind, type});
}

}   // namespace

TStaffingPageData ReadStaffingPage(mdm::TDM& dm, const QString& objectId, int variant)
{
    const TParValues values = ReadValues(dm, objectId, variant);
    TStaffingPageData page;
    // The bound keeps the per-type parameters, from 1000 up, out of the single values.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (it.key().first == 0 && it.key().second < ParTypeArea)
            page.Values.insert(it.key().second, Shown(values, it.key().second));
    page.Mode = static_cast<int>(Num(values, ParWorkMode));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Parameter 1007 gives type 7. Only areas with a stored row are listed here, while the
        // Types tables below take their rows from the references.
        const int k = it.key().second - ParTypeArea;
        if (it.key().first == 0 && k > 0 && k < 50)
            page.TypeAreas.push_back({k, ReferenceName(dm, 1, k), Num(values, it.key().second), 0, 0, 0});
    }
    // The rows were collected in hash order.
    std::sort(page.TypeAreas.begin(), page.TypeAreas.end(), [](const auto& a, const auto& b) { return a.Num < b.Num; });
    // Indexed by kind - 1, with the P base first and the M base second; the works' and units' M
    // bases are the lower numbers, so the order here matters.
    const std::pair<int, int> parsOfKind[3] = {{ParRoomP, ParRoomM}, {ParWorkP, ParWorkM}, {ParUnitP, ParUnitM}};
    for (int kind = 1; kind <= 3; ++kind)
        for (int k : ReferenceTypes(dm, kind))
            page.Types[kind - 1].push_back({k, ReferenceName(dm, kind, k), kind == 1 ? Num(values, ParTypeArea + k) : 0,
                                            Features(dm, kind, k), Num(values, parsOfKind[kind - 1].first + k),
                                            Num(values, parsOfKind[kind - 1].second + k)});
    for (int b : ShiftBlocks(values))
        if (values.contains({b, ParShiftName}))
            page.Shifts.push_back({values.value({b, ParShiftName}).Val, Num(values, ParShiftP, b), Num(values, ParShiftK, b),
                                   Num(values, ParShiftPred, b), Num(values, ParShiftProf, b), Num(values, ParShiftT, b),
                                   Num(values, ParShiftN, b)});
    return page;
}

// Lists rooms by grandparent, parent and own name joined with slashes; a missing name leaves its
// part empty. The inner join on the area drops rooms without an area row.
std::vector<TRoomOfType> RoomsOfType(mdm::TDM& dm, const QString& objectId, int variant, int type)
{
    std::vector<TRoomOfType> rooms;
    const QString sql = QStringLiteral(
        "with recursive TREE (ID, ID1, NAME, TYP) as ("
        " select ID, ID1, NAME, TYP from OBJSTR where ID1 = ?"
        " union all select o.ID, o.ID1, o.NAME, o.TYP from OBJSTR o join TREE t on o.ID1 = t.ID) "
        "select (select NAME from OBJSTR where ID = (select ID1 from OBJSTR where ID = t.ID1)), "
        "(select NAME from OBJSTR where ID = t.ID1), t.NAME, a.VAL "
        "from TREE t join OBJ_PAR a on a.ID = t.ID and a.PARID = ? and a.TYP = ? and a.VARIANT = ? and a.BLKNUM = 0 "
        "where t.TYP = ? and exists (select * from OBJ_PAR b where b.ID = t.ID and b.PARID = ? and b.TYP = ? "
        "and b.VARIANT = ? and b.BLKNUM = 0 and b.VAL = ?) order by t.ID");
    // The type is bound as text because VAL is compared as text, so the stored value has to be
    // written just as the number prints.
    for (const QVariantList& row : dm.QueryRows(sql, {objectId, RoomAreaPar, RoomKind, variant, RoomKind, RoomTypePar,
                                                      RoomKind, variant, QString::number(type)}))
        rooms.push_back({row[0].toString() + QLatin1Char('/') + row[1].toString() + QLatin1Char('/') + row[2].toString(),
                         row[3].toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble()});
    return rooms;
}

}   // namespace brigadeplan

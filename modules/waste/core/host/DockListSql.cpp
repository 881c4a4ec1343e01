/*
 * Puts together the enterprise list select of the docked window from tables instead of one
 * statement per mode. GroupOf maps the mode to a group, that is a row source with five cells;
 * BuildDockListSelect picks a cell by code, group flag and tree kind, and the cell says how the
 * code is compared and whether the region counts. The Has flags of the result tell the caller
 * which named parameters the text contains, so text and flags must change together.
 * DockListOrderClause makes the order clause separately and keeps its state in the caller's
 * variable.
 */
#include "modules/waste/core/host/DockListSql.h"

#include <QStringList>

namespace {

// The row source decides the from part, the table the code is compared with and the region
// condition, so a new value needs a branch in SelectOf, TableOf and RegionCondition.
enum class TSource { Limits, RawMaterials, Enterprises, Projects };

// How the enterprise column meets the code.
enum class TKey { OwnerIsCode, EnterpriseIsCode, NoOwner, Checked, None };

// One entry of the mode tables: the comparison with the code, and whether the region condition is
// added to it.
struct TCell
{
    TKey Key;
    bool Region;
};

// PRFLAG: the number of subdivisions of the row's enterprise.
QString Subdivisions(const char* enterprise)
{
    // A correlated subselect rather than a join, so it adds no rows to the list and gives 0 for an
    // enterprise without subdivisions.
    return QStringLiteral("(select count(C.KOD) from B0002 C where C.OWNERID = %1) as PRFLAG")
        .arg(QLatin1String(enterprise));
}

// The three sources that can hold many rows for one enterprise select distinct, so equal rows
// collapse into one. B0002 is read directly and needs no distinct.
QString SelectOf(TSource source)
{
    // The enterprise argument must be a column of the from part, because the PRFLAG subselect
    // refers to it from inside.
    const auto select = [](const char* columns, const char* enterprise, const char* from) {
        return QStringLiteral("select ") + QLatin1String(columns) + QStringLiteral(", ") + Subdivisions(enterprise)
               + QStringLiteral(" from ") + QLatin1String(from);
    };
    switch (source) {
    case TSource::Limits:
        return select("distinct LIMIT_PHSV.KODP, LIMIT_PHSV.NGDU, B0002.INN, B0002.OKPO, B0002.SNAZ as NAIP",
                      "LIMIT_PHSV.KODP", "LIMIT_PHSV left join B0002 on B0002.KOD = LIMIT_PHSV.KODP");
    case TSource::RawMaterials:
        return select("distinct WASTE_RAWMATERIAL.KODP, WASTE_RAWMATERIAL.NGDU, B0002.INN, B0002.OKPO, "
                      "B0002.SNAZ as NAIP",
                      "WASTE_RAWMATERIAL.KODP", "WASTE_RAWMATERIAL left join B0002 on B0002.KOD = WASTE_RAWMATERIAL.KODP");
    case TSource::Enterprises:
        return select("B0002.KOD as KODP, B0002.OWNERID as NGDU, B0002.INN, B0002.OKPO, B0002.SNAZ as NAIP",
                      "B0002.KOD", "B0002");
    case TSource::Projects:
        return select("distinct LIM_TIT.KODP, B0002.OWNERID as NGDU, LIM_TIT.INN, LIM_TIT.OKPO, B0002.SNAZ as NAIP",
                      "LIM_TIT.KODP", "LIM_TIT left join B0002 on B0002.KOD = LIM_TIT.KODP");
    }
    return {};
}

QString TableOf(TSource source)
{
    switch (source) {
    case TSource::Limits: return QStringLiteral("LIMIT_PHSV");
    case TSource::RawMaterials: return QStringLiteral("WASTE_RAWMATERIAL");
    case TSource::Enterprises: return QStringLiteral("B0002");
    // Projects are read from LIM_TIT, but owner and enterprise are compared on the joined B0002
    // row.
    case TSource::Projects: return QStringLiteral("B0002");
    }
    return {};
}

QString KeyCondition(TSource source, TKey key)
{
    const QString table = TableOf(source);
    // The limit and raw material tables carry owner and enterprise themselves as NGDU and KODP; in
    // B0002 the same pair is OWNERID and KOD.
    const bool ownTable = source == TSource::Limits || source == TSource::RawMaterials;
    const QString owner = table + (ownTable ? QStringLiteral(".NGDU") : QStringLiteral(".OWNERID"));
    const QString enterprise = table + (ownTable ? QStringLiteral(".KODP") : QStringLiteral(".KOD"));
    switch (key) {
    case TKey::OwnerIsCode: return owner + QStringLiteral(" = :pCODE");
    case TKey::EnterpriseIsCode: return enterprise + QStringLiteral(" = :pCODE");
    // For projects this also holds when the left join finds no B0002 row, since OWNERID is null
    // then.
    case TKey::NoOwner: return owner + QStringLiteral(" is null");
    case TKey::Checked:
        // Names B0002 directly, so it works for sources that have B0002 in their from part. It
        // contains no parameter.
        return QStringLiteral("B0002.KOD in (select KODP from WASTE_FACTORYLIST where FLAG = 1)");
    case TKey::None: return QStringLiteral("1 = 0");
    }
    return {};
}

QString RegionCondition(TSource source, bool okato)
{
    // The OKATO prefix is compared with B0002 whatever the source, so a row without a joined B0002
    // record drops out.
    if (okato)
        return QStringLiteral("B0002.OKCM starting with :pREG");
    switch (source) {
    case TSource::Limits: return QStringLiteral("LIMIT_PHSV.REG starting with :pREG");
    case TSource::RawMaterials: return QStringLiteral("WASTE_RAWMATERIAL.REG starting with :pREG");
    default:
        // An exists test instead of a join, so an enterprise with several SPISOKKR rows under the
        // region is still listed once.
        return QStringLiteral("exists (select 1 from SPISOKKR where SPISOKKR.KODP = B0002.KOD and "
                              "SPISOKKR.NGDU starting with :pREG)");
    }
}

// The five cases of a mode group: code with the group flag (own trees, list), code without it
// (own trees, list), and no code.
struct TModeGroup
{
    TSource Source;
    TCell Cells[5];
};

// Here the group flag alone separates subdivisions from the enterprise itself; the tree kind makes
// no difference, and the region counts in all five cells.
const TModeGroup LimitsWithOwner{TSource::Limits,
                                 {{TKey::OwnerIsCode, true}, {TKey::OwnerIsCode, true}, {TKey::EnterpriseIsCode, true},
                                  {TKey::EnterpriseIsCode, true}, {TKey::NoOwner, true}}};
// Own trees show the one enterprise of the code without looking at the region. The list form adds
// the region and, with the group flag, goes down to the subdivisions.
const TModeGroup LimitsByEnterprise{TSource::Limits,
                                    {{TKey::EnterpriseIsCode, false}, {TKey::OwnerIsCode, true},
                                     {TKey::EnterpriseIsCode, false}, {TKey::EnterpriseIsCode, true},
                                     {TKey::NoOwner, true}}};
const TModeGroup EnterprisesByCode{TSource::Enterprises,
                                   {{TKey::EnterpriseIsCode, false}, {TKey::OwnerIsCode, true},
                                    {TKey::EnterpriseIsCode, false}, {TKey::EnterpriseIsCode, true},
                                    {TKey::NoOwner, true}}};
// In the list form a project select does not use the code at all: it shows the top-level
// enterprises of the region.
const TModeGroup ProjectsByCode{TSource::Projects,
                                {{TKey::EnterpriseIsCode, false}, {TKey::NoOwner, true}, {TKey::EnterpriseIsCode, false},
                                 {TKey::NoOwner, true}, {TKey::NoOwner, true}}};

const TModeGroup* GroupOf(int mode)
{
    // Reuses the cells of LimitsWithOwner with another source, so a change there also changes
    // modes 7 and 8. Being static, it outlives the call that returns its address.
    static const TModeGroup rawMaterials{TSource::RawMaterials, {LimitsWithOwner.Cells[0], LimitsWithOwner.Cells[1],
                                                                 LimitsWithOwner.Cells[2], LimitsWithOwner.Cells[3],
                                                                 LimitsWithOwner.Cells[4]}};
    switch (mode) {
    case 1: case 4: return &LimitsWithOwner;
    case 7: case 8: return &rawMaterials;
    case 2: case 3: case 5: case 6: case 9: case 10: case 15: return &LimitsByEnterprise;
    case 11: case 12: case 13: case 14: case 16: case 17: return &EnterprisesByCode;
    case 18: return &ProjectsByCode;
    default: return nullptr;
    }
}

// The modes whose first region node lists the ticked enterprises. Their sources are Enterprises
// and Projects, which both have the B0002 columns that the Checked condition needs.
bool ListsCheckedAtCountryNode(int mode)
{
    return mode == 13 || mode == 14 || mode == 16 || mode == 17 || mode == 18;
}

}   // namespace

TDockListSelect BuildDockListSelect(const TDockListRequest& request)
{
    TDockListSelect result;
    const TModeGroup* group = GroupOf(request.Mode);
    // An unknown mode still gets a valid statement with the usual columns but no rows, and all Has
    // flags stay false.
    if (!group) {
        result.Sql = SelectOf(TSource::Enterprises) + QStringLiteral(" where 1 = 0");
        return result;
    }
    const bool own = request.TreeKind != 0;
    const bool hasCode = !request.Code.isEmpty();
    // Turns the request into a cell index. With a code, the group flag and TreeKind 0 it is 0 + 1
    // = 1; with a code, no flag and TreeKind 2 it is 2 + 0 = 2; without a code it is 4, whatever
    // the other two say.
    const int column = !hasCode ? 4 : (request.GroupFlag ? 0 : 2) + (own ? 0 : 1);
    TCell cell = group->Cells[column];
    // Replaces the cell's own comparison, so neither the code nor the region ends up in the
    // statement and both flags stay false.
    if (column == 0 && request.FirstRegionNode && ListsCheckedAtCountryNode(request.Mode))
        cell = {TKey::Checked, false};

    QStringList conditions{KeyCondition(group->Source, cell.Key)};
    // Has to match the cases of KeyCondition that contain pCODE.
    result.HasCode = cell.Key == TKey::OwnerIsCode || cell.Key == TKey::EnterpriseIsCode;
    if (cell.Region) {
        // Without a code the projects are filtered by the region of the project row itself; with a
        // code, or in OKATO mode, by the region of the enterprise.
        const bool projectRegion = group->Source == TSource::Projects && !hasCode && !request.OkatoMode;
        conditions.append(projectRegion ? QStringLiteral("LIM_TIT.REG starting with :pREG")
                                        : RegionCondition(group->Source, request.OkatoMode));
        result.HasRegion = true;
    }
    // Mode 4 shares its cells with mode 1 and differs by this condition, which keeps limits whose
    // waste has a WASTE_TECHREC row.
    if (request.Mode == 4)
        conditions.append(QStringLiteral("exists (select 1 from WASTE_TECHREC where WASTE_TECHREC.ID_WASTE = "
                                         "LIMIT_PHSV.ID_WASTE)"));
    if (group->Source == TSource::RawMaterials) {
        // Keeps rows whose validity overlaps the period: begun by pED and not ended before pBD,
        // where a null DATEK means no end.
        conditions.append(QStringLiteral("WASTE_RAWMATERIAL.DATEN <= :pED and (WASTE_RAWMATERIAL.DATEK >= :pBD or "
                                         "WASTE_RAWMATERIAL.DATEK is null) and WASTE_RAWMATERIAL.YEAR_ = 1"));
        result.HasPeriod = true;
    }
    // Each condition gets its own parentheses, so an "or" inside one cannot loosen the others.
    result.Sql = SelectOf(group->Source) + QStringLiteral(" where (") + conditions.join(QStringLiteral(") and ("))
                 + QLatin1Char(')');
    return result;
}

QString DockListOrderClause(int clickedColumn, int& sorted)
{
    static const char* const fields[] = {nullptr, "INN", "OKPO", "SNAZ"};
    // Starting from 0, a click on column 2 gives 2 (OKPO ascending), the next gives -2
    // (descending), the one after that 2 again. A click on another title starts ascending.
    if (clickedColumn >= 1 && clickedColumn <= 3)
        sorted = sorted == clickedColumn ? -clickedColumn : clickedColumn;
    const int column = sorted < 0 ? -sorted : sorted;
    // Nothing sorted yet, or a value out of range: the order falls back to INN, and sorted is left
    // as it is.
    if (column < 1 || column > 3)
        return QStringLiteral("order by INN");
    return QStringLiteral("order by ") + QLatin1String(fields[column]) + (sorted < 0 ? QStringLiteral(" desc") : QString());
}

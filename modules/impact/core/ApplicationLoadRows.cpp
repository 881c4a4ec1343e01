/*
 * Supports loading an application document into the database: finds the region and the enterprise,
 * clears the rows of an earlier state and looks up or adds catalogue entries. DeleteLoadedRows
 * clears one group of tables per call. It and CreateDocumentEnterprise commit their work, while
 * AddDocumentWaste leaves that to its caller. The lookups return none when nothing is found, which
 * the caller has to tell apart from an empty value.
 */
#include "modules/impact/core/ApplicationLoadRows.h"

#include "modules/impact/core/DM.h"

namespace impactreg {

// The first five digits with "000" lead from a settlement to the territory above it: 12345678 is
// looked up as 12345000. If several regions match, the lowest kod is taken.
std::optional<TDocumentRegion> RegionOfDocumentTerritory(TDM& dm, const QString& oktmo)
{
    const auto rows = dm.QueryRows(
        QStringLiteral("select first 1 r.kod, r.name from klreg r join klokato o on o.kod=r.okato where "
                       "o.foktmo=:foktmo order by r.kod"),
        {oktmo.left(5) + QStringLiteral("000")});
    if (rows.empty())
        return std::nullopt;
    return TDocumentRegion{rows.front().value(0).toString(), rows.front().value(1).toString()};
}

// None means there is no such enterprise, while an empty text means the row exists without a short
// name.
std::optional<QString> ExistingEnterpriseName(TDM& dm, const QString& code)
{
    const auto rows = dm.QueryRows(QStringLiteral("select snaz from b0002 where kod=:kod"), {code});
    if (rows.empty())
        return std::nullopt;
    return rows.front().value(0).toString();
}

// Does not check whether the code is taken; ExistingEnterpriseName answers that beforehand. The
// three rows are committed together at the end.
void CreateDocumentEnterprise(TDM& dm, const TDocumentEnterprise& enterprise)
{
    // The short name is cut to 60 characters and the INN to 12, while the full name is passed
    // whole.
    dm.ExecQuerySQL(QStringLiteral("insert into b0002 (kod,snaz,pnaz,inn) values (:kod,:snaz,:pnaz,:inn)"),
                    {enterprise.Code, enterprise.ShortName.left(60), enterprise.FullName, enterprise.Inn.left(12)});
    dm.ExecQuerySQL(QStringLiteral("insert into spisokkr (kodp,ngdu) values (:kodp,:ngdu)"),
                    {enterprise.Code, enterprise.Region});
    dm.ExecQuerySQL(QStringLiteral("insert into eren16 (kodp,kodpz,kt,kp) values (:kodp,:kodpz,'00','0000')"),
                    {enterprise.Code, enterprise.Code});
    dm.MainTR.CommitRetaining();
}

// Deletes by enterprise code, and region matters only for Sources. Where one table hangs on
// another, the dependent rows go first.
void DeleteLoadedRows(TDM& dm, TLoadedRows rows, const QString& code, const QString& region)
{
    switch (rows) {
    case TLoadedRows::Measures:
        dm.ExecQuerySQL(QStringLiteral("delete from pek where kodp=:kodp and nt=51 and year_=0"), {code});
        break;
    case TLoadedRows::Technologies:
    case TLoadedRows::Neutralisers:
    case TLoadedRows::MeasureTools: {
        // These three groups share the table pek and differ only in nt, so a wrong number here
        // would delete another group's rows.
        const int nt = rows == TLoadedRows::Technologies ? 2 : rows == TLoadedRows::Neutralisers ? 52 : 53;
        dm.ExecQuerySQL(QStringLiteral("delete from pek where kodp=:kodp and nt=:nt and year_=0"), {code, nt});
        break;
    }
    case TLoadedRows::Products:
        // The subquery finds the dependent rows through sprppr, so it must run while those parent
        // rows still exist.
        dm.ExecQuerySQL(QStringLiteral("delete from sprppry where id1 in (select id from sprppr where kodp=:kodp)"), {code});
        dm.ExecQuerySQL(QStringLiteral("delete from sprppr where kodp=:kodp"), {code});
        break;
    case TLoadedRows::Expertise:
        dm.ExecQuerySQL(QStringLiteral("delete from expert_object where kodp=:kodp"), {code});
        break;
    case TLoadedRows::Points:
        dm.ExecQuerySQL(QStringLiteral("delete from erenkoor where kodp=:kodp"), {code});
        break;
    case TLoadedRows::AirPermits:
        dm.ExecQuerySQL(QStringLiteral("delete from razrvbr where kodp=:kodp"), {code});
        break;
    case TLoadedRows::Sources:
        // the pollutants go with their sources: kept, they would belong to a new source of the number
        dm.ExecQuerySQL(QStringLiteral("delete from b0304 where kodp=:kodp and year_=0"), {code});
        dm.ExecQuerySQL(QStringLiteral("delete from b0302 where kodp=:kodp and year_=0"), {code});
        // The inventory row is kept and only its two fields are reset, for the given region alone.
        dm.ExecQuerySQL(QStringLiteral("update inventory set startyear=0, projlength=0 where nucode=:nucode and "
                                       "year_=0 and region=:region"),
                        {code, region});
        break;
    case TLoadedRows::WaterPermits:
        dm.ExecQuerySQL(QStringLiteral("delete from water_permit_list where kodp=:kodp"), {code});
        break;
    case TLoadedRows::Outlets:
        // Limited to outlets of klass 1, so pollutants of other water objects stay. It has to
        // precede the delete from water_obj, which the subquery reads. The code is bound twice,
        // once for each placeholder.
        dm.ExecQuerySQL(QStringLiteral("delete from water_qual where kodp=:kodp and idwo in (select id from water_obj "
                                       "where kodp=:kodp1 and klass=1)"),
                        {code, code});
        dm.ExecQuerySQL(QStringLiteral("delete from water_obj where kodp=:kodp and klass=1"), {code});
        break;
    case TLoadedRows::WasteDocuments:
        dm.ExecQuerySQL(QStringLiteral("delete from waste_pmain where kodp=:kodp"), {code});
        break;
    case TLoadedRows::DisposalObjects:
        // Same order as for products: the waste lists are found through poligons and must go
        // before it.
        dm.ExecQuerySQL(QStringLiteral("delete from poligonso where id1 in (select id from poligons where kodp=:kodp)"),
                        {code});
        dm.ExecQuerySQL(QStringLiteral("delete from poligons where kodp=:kodp"), {code});
        break;
    }
    dm.MainTR.CommitRetaining();
}

namespace {

// A null in the first column counts as no result, so the callers never convert a null to 0.
std::optional<QVariant> FirstOf(TDM& dm, const QString& select, const QVariantList& params)
{
    const auto rows = dm.QueryRows(select, params);
    if (rows.empty() || rows.front().value(0).isNull())
        return std::nullopt;
    return rows.front().value(0);
}

}   // namespace

// When several attributes carry the name, the smallest id is chosen, which keeps the answer the
// same from load to load.
std::optional<int> CriterionAttribute(TDM& dm, const QString& occId)
{
    const auto id = FirstOf(dm, QStringLiteral("select first 1 id from nu_attr_list where klname=:k order by id"), {occId});
    return id ? std::optional<int>(id->toInt()) : std::nullopt;
}

std::optional<int> UnitOfLetterCode(TDM& dm, const QString& code)
{
    const auto kei = FirstOf(dm, QStringLiteral("select first 1 kei from kleik where alfnat=:a order by kei"), {code});
    return kei ? std::optional<int>(kei->toInt()) : std::nullopt;
}

bool KnownAirPollutant(TDM& dm, const QString& kdzv)
{
    return FirstOf(dm, QStringLiteral("select first 1 kdzv from klzav where kdzv=:k"), {kdzv}).has_value();
}

// Copies the catalogue entry into a waste of the enterprise and returns the new id. The hazard
// class comes from the caller and not from the last digit of the code, as FillWastesFromRegister
// takes it.
std::optional<QString> AddDocumentWaste(TDM& dm, const QString& kodp, const QString& ktv786, int klop)
{
    // Without this test an unknown code would make the insert below select no row, and the
    // function would still return an id that belongs to nothing.
    if (!FirstOf(dm, QStringLiteral("select first 1 id from klor where ktv786=:k"), {ktv786}))
        return std::nullopt;
    const QString id = dm.NewId();
    // The values follow the order of the placeholders in the statement, so klop stands before
    // ktv786. The name and codes are taken from the klor row with the lowest id.
    dm.ExecQuerySQL(QStringLiteral("insert into klotx (id,kodp,ktv,ktv786,name786,kl_op) select first 1 :id,:kodp,ktv,"
                                   "ktv786,name786,:klop from klor where ktv786=:ktv786 order by id"),
                    {id, kodp, klop, ktv786});
    dm.ExecQuerySQL(QStringLiteral("insert into b1001ot (id,id1,kei) values (:id,:id1,168)"), {dm.NewId(), id});
    return id;
}

}   // namespace impactreg

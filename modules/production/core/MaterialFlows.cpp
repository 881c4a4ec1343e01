/*
 * Builds the SQL behind twelve lists of what a unit takes in and gives out, and holds the helpers
 * that edit, check and copy their rows. PrepareFlowDataSet picks the mode: with a unit it loads
 * the editable statements of EquipmentFlowStatements, without one the read-only sums of FlowSums
 * over the units a structure filter selects. Quantities sit apart from the flow rows, in sprrsy by
 * row id and year, and are saved through SaveYearQuantity. The later functions fit equipment into
 * a group and copy one unit's flows to another.
 */
#include "modules/production/core/MaterialFlows.h"

#include "modules/production/core/DM.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QSet>

#include <algorithm>

namespace prodref {

namespace {

// The position is the list number, shared with UnitLists and the array in TableOf, so a list added
// or moved here must move in all three. The fourth value is true exactly for the lists whose unit
// select also reads b.kols.
const TFlowList Lists[flCount] = {
    {"vsr", "SPRINVPS", true, true, "IDS"},       {"vdet", "SPRDETIN", true, true, "IDS"},
    {"ven", "SPRENIN", true, false, "NAME"},      {"vipr", "SPRPPRS", false, true, "IDS"},
    {"videt", "SPRDETIN", false, true, "IDS"},    {"vien", "SPRENIN", false, false, "NAME"},
    {"vvib", "SPRVIBIN", true, false, "KDZV"},    {"vvip", "SPRVIPIN", true, false, "KZW"},
    {"vot", "SPROTIN", true, false, "ID1"},       {"vib", "SPRVIBIN", false, false, "KDZV"},
    {"vip", "SPRVIPIN", false, false, "KZW"},     {"ot", "SPROTIN", false, false, "ID1"},
};

// A list at one unit: its columns, its tables and joins (the year's quantity joined as b), the
// condition of the unit's rows, and its insert and update.
struct TUnitList
{
    const char* Columns;
    const char* Joins;    // after "… and b.year_=Y"
    // Has to name :in_ before :kodp, because CopyEquipmentFlows reuses this text and passes the
    // unit and the enterprise by position.
    const char* Where;
    // The first pair of brackets must hold the plain column list, since InsertColumns cuts the
    // names out of this text for the copy.
    const char* Insert;
    // None of the updates sets in_, so an edited row stays with the unit that holds it.
    const char* Modify;
};

// The rows another unit sends to :in_, and the unit's own inputs.
#define RECEIVED_OR_OWN_INPUT                                                                                          \
    "(a.in_to=:in_ and a.kodp=:kodp) or (a.in_=:in_ and a.kodp=:kodp and a.in_to is null and gnv(a.isin)=1)"
// Says nothing of in_to, so a row sent to another unit still counts as the sender's output. The
// receiver finds the same row through in_to in the condition above: one stored row serves both
// units, and a change on one side shows on the other.
#define OWN_OUTPUT "a.in_=:in_ and a.kodp=:kodp and gnv(a.isin)=0"

// The parameters of the inserts and updates carry the select's field names, not always the
// table's: sprdetin's id1 is read as ids and written from :ids, and sprenin's vid is read as name
// and written from :name. Renaming an alias in Columns means renaming it in the statements too.
const TUnitList UnitLists[flCount] = {
    {"a.id,a.id1,a.ids,a.idp,a.typp,a.kod34 kod,gs(a.name34||' ')||gs(a.gost||' ')||gs(a.namegost) name,a.in_,a.kodp,"
     "b.kolt,c.ves,b.kols,c.nkei",
     " join sprpsr c on a.ids=c.id", "a.in_=:in_ and a.kodp=:kodp",
     "insert into sprinvps (id,id1,ids,idp,typp,in_,kodp)values(:id,:id1,:ids,:idp,:typp,:in_,:kodp)",
     "update sprinvps set ids=:ids,idp=:idp,typp=:typp where id=:id"},
    {"a.id,a.id1 ids,a.kod,a.idp,a.typp,a.name,a.in_,a.in_to,a.isin,a.kodp,b.kolt,c.ves,b.kols,c.nkei",
     " join sprdet c on a.id1=c.id", RECEIVED_OR_OWN_INPUT,
     "insert into sprdetin (id,id1,idp,typp,in_,isin)values(:id,:ids,:idp,:typp,:in_,:isin)",
     "update sprdetin set id1=:ids,idp=:idp,typp=:typp,isin=:isin where id=:id"},
    {"a.id,a.idt,a.in_,a.in_to,a.isin,a.kodp,a.vid name,a.idp,a.typp,b.kolt", "", RECEIVED_OR_OWN_INPUT,
     "insert into sprenin (id,idt,vid,idp,typp,in_,isin,kodp)values(:id,:idt,:name,:idp,:typp,:in_,:isin,:kodp)",
     "update sprenin set idt=:idt,vid=:name,idp=:idp,typp=:typp,isin=:isin where id=:id"},
    {"a.id,a.id1,a.id2 ids,a.in_,a.kodp,a.kod34 kod,gs(a.name34||' ')||gs(a.gost||' ')||gs(a.namegost) name,b.kolt,"
     "c.ves,b.kols,c.nkei",
     " join sprppr c on a.id2=c.id", "a.in_=:in_ and a.kodp=:kodp",
     "insert into sprpprs (id,id1,id2,in_)values(:id,:id1,:ids,:in_)", "update sprpprs set id2=:ids where id=:id"},
    {"a.id,a.id1 ids,a.idp,a.typp,a.in_,a.in_to,a.kodp,a.kod,a.name,b.kolt,c.ves,b.kols,c.nkei",
     " join sprdet c on a.id1=c.id", OWN_OUTPUT,
     "insert into sprdetin (id,id1,in_,in_to,idp,typp)values(:id,:ids,:in_,:in_to,:idp,:typp)",
     "update sprdetin set id1=:ids,in_to=:in_to,idp=:idp,typp=:typp where id=:id"},
    {"a.id,a.idt,a.idp,a.typp,a.in_,a.in_to,a.kodp,a.vid name,b.kolt", "", OWN_OUTPUT,
     "insert into sprenin (id,idt,idp,typp,vid,in_,in_to,kodp)values(:id,:idt,:idp,:typp,:name,:in_,:in_to,:kodp)",
     "update sprenin set idt=:idt,in_to=:in_to,vid=:name,idp=:idp,typp=:typp where id=:id"},
    {"a.id,a.kdzv,a.name,a.in_,a.in_to,a.isin,a.kodp,b.kolt", "", RECEIVED_OR_OWN_INPUT,
     "insert into sprvibin (id,kdzv,in_,isin,kodp)values(:id,:kdzv,:in_,:isin,:kodp)",
     "update sprvibin set kdzv=:kdzv,isin=:isin where id=:id"},
    {"a.id,a.kzw,a.name,a.in_,a.in_to,a.isin,a.kodp,b.kolt", "", RECEIVED_OR_OWN_INPUT,
     "insert into sprvipin (id,kzw,in_,isin,kodp)values(:id,:kzw,:in_,:isin,:kodp)",
     "update sprvipin set kzw=:kzw,isin=:isin where id=:id"},
    {"a.id,a.id1,a.ktv,a.ktv786,a.name,a.in_,a.in_to,a.isin,a.kodp,b.kolt", "", RECEIVED_OR_OWN_INPUT,
     "insert into sprotin (id,id1,in_,isin)values(:id,:id1,:in_,:isin)", "update sprotin set id1=:id1,isin=:isin where id=:id"},
    {"a.id,a.in_,a.in_to,a.kodp,a.kdzv,a.name,b.kolt kolt", "", OWN_OUTPUT,
     "insert into sprvibin (id,in_,in_to,kdzv,kodp)values(:id,:in_,:in_to,:kdzv,:kodp)",
     "update sprvibin set in_to=:in_to,kdzv=:kdzv where id=:id"},
    {"a.id,a.in_,a.in_to,a.kodp,a.kzw,a.name,b.kolt kolt", "", OWN_OUTPUT,
     "insert into sprvipin (id,in_,in_to,kzw,kodp)values(:id,:in_,:in_to,:kzw,:kodp)",
     "update sprvipin set in_to=:in_to,kzw=:kzw where id=:id"},
    {"a.id,a.id1,a.in_,a.in_to,a.kodp,a.ktv,a.ktv786,a.name,a.kcp,a.nazn,b.kolt kolt", "", OWN_OUTPUT,
     "insert into sprotin (id,in_,in_to,id1,kcp)values(:id,:in_,:in_to,:id1,:kcp)",
     "update sprotin set in_to=:in_to,id1=:id1,kcp=:kcp where id=:id"},
};

const char* TableOf(int list)
{
    // Five of the tables serve both an input and an output list; only the Where of the list tells
    // their rows apart.
    static const char* const tables[flCount] = {"sprinvps", "sprdetin", "sprenin",  "sprpprs",  "sprdetin", "sprenin",
                                                "sprvibin", "sprvipin", "sprotin",  "sprvibin", "sprvipin", "sprotin"};
    return tables[list];
}

// The year belongs to the join condition, not to a where clause: a row without a quantity for that
// year then stays in the list with an empty kolt instead of vanishing. The year is an int, so it
// can be written straight into the text.
QString YearJoin(int list, int year)
{
    return QStringLiteral(" from ") + QLatin1String(TableOf(list)) +
           QStringLiteral(" a left join sprrsy b on a.id=b.id and b.year_=") + QString::number(year);
}

// The getallstrucdat columns a filter may name.
bool IsKeyColumn(const QString& key)
{
    // Column names cannot be bound as parameters, so a filter key enters the SQL text only if it
    // stands here. The comparison is case-sensitive, and UnitsBelow leaves out a term with another
    // key.
    static const QSet<QString> keys = {QStringLiteral("IDPP"), QStringLiteral("KPP"), QStringLiteral("KOBJ"),
                                       QStringLiteral("NZ"),   QStringLiteral("KUCH"), QStringLiteral("KTP"),
                                       QStringLiteral("IN_"),  QStringLiteral("KTO")};
    return keys.contains(key);
}

// "(select distinct in_ from getallstrucdat(K) where …)" with its values bound.
QString UnitsBelow(TBoundSql& sql, const QString& enterprise, const QList<TFilterTerm>& filter)
{
    // A filter of KPP = 2 and NZ = 5 gives "… where KPP=<p2> and NZ=<p3>", with the enterprise
    // bound first as the procedure's argument. Without usable terms there is no where clause, and
    // the units are all those the procedure returns for the enterprise.
    QString text = QStringLiteral("(select distinct in_ from getallstrucdat(") + sql.Bind(enterprise) + QLatin1Char(')');
    QStringList terms;
    for (const TFilterTerm& term : filter)
        if (IsKeyColumn(term.Key))
            terms << term.Key + QLatin1Char('=') + sql.Bind(term.Code);
    if (!terms.isEmpty())
        text += QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
    return text + QLatin1Char(')');
}

// The insert columns of a statement "insert into t (a,b,…)values(…)".
QStringList InsertColumns(const QString& insert)
{
    // For "insert into sprotin (id,id1,in_,isin)values(…)" this gives id, id1, in_, isin. The
    // names are not trimmed, so the statements must be written without blanks after the commas.
    const qsizetype open = insert.indexOf(QLatin1Char('('));
    const qsizetype close = insert.indexOf(QLatin1Char(')'), open);
    return insert.mid(open + 1, close - open - 1).split(QLatin1Char(','));
}

// The structure window's own statements of a unit's raw materials and products, which the copy of
// a member writes.
const char* const UnitRawMaterialColumns = "id,id1,ids,agr,templ,press,kolt,kols,in_,kodp,idp,typp";
// In this table id1 takes the structure node given to CopyEquipmentFlows, which therefore replaces
// it in the copy, unlike the id1 of the other tables.
const char* const UnitProductColumns = "id,id1,id2,in_";

}   // namespace

const TFlowList& FlowList(int list)
{
    return Lists[list];
}

const QStringList& EnergyKinds()
{
    // The position in this list is what sprenin.vid stores, so new kinds may only be added at the
    // end: moving one would change the meaning of rows already saved.
    static const QStringList kinds = {
        QStringLiteral("Электроэнергия, кВт*ч"), QStringLiteral("Пар, Гкал"),
        QStringLiteral("Горячая вода, Гкал"),    QStringLiteral("Холодная вода, м3"),
        QStringLiteral("Бензин, т"),             QStringLiteral("Керосин, т"),
        QStringLiteral("Дизельное топливо, т"),  QStringLiteral("Газ, м3"),
        QStringLiteral("Котельное топливо, Т.у.т.")};
    return kinds;
}

// Turns a stored vid into its text: 3 gives "Холодная вода, м3". Null, text that is no number and
// an index outside the list all give an empty string.
QString EnergyKindText(const QVariant& vid)
{
    bool number = false;
    const int index = vid.toInt(&number);
    return number && !vid.isNull() ? EnergyKinds().value(index) : QString();
}

// Select and Refresh share one head of columns and joins, so a row reread by id has the same
// fields as when the list was opened. Only the final condition differs: the unit's rows in order
// of id, or the single row.
TFlowStatements EquipmentFlowStatements(int list, int year)
{
    const TUnitList& unit = UnitLists[list];
    const QString head = QStringLiteral("select ") + QLatin1String(unit.Columns) + YearJoin(list, year) +
                         QLatin1String(unit.Joins) + QStringLiteral(" where ");
    TFlowStatements statements;
    statements.Select = head + QLatin1Char('(') + QLatin1String(unit.Where) + QStringLiteral(") order by a.id");
    statements.Refresh = head + QStringLiteral("a.id=:id");
    statements.Insert = QLatin1String(unit.Insert);
    statements.Modify = QLatin1String(unit.Modify);
    statements.Delete = QStringLiteral("delete from ") + QLatin1String(TableOf(list)) + QStringLiteral(" where id=:id");
    return statements;
}

// Looks a structure node up in the table of its kind and returns name and code, both empty when
// the kind is not handled or no row is found. The code can differ from kod: for processes and
// operations kod is a row id of sprtprio and the result carries ktp, and for a site it is the
// number, or the id when inPath is set.
std::pair<QString, QString> StructuralUnitNameAndCode(TDM& dm, int kind, const QString& kod, const QString& enterprise,
                                                      bool inPath)
{
    std::vector<QVariantList> rows;
    switch (kind) {
    case nkSite:
        rows = dm.QueryRows(inPath ? QStringLiteral("select name,id from lim_prom where id=?")
                                   : QStringLiteral("select name,number from lim_prom where id=?"),
                            {kod});
        break;
    case nkProduction:   // a production's code is unique within its enterprise only
        rows = dm.QueryRows(QStringLiteral("select name,kp from prodref where kp=? and kodp=?"), {kod, enterprise});
        break;
    case nkObject:
    case nkSection:
        rows = dm.QueryRows(QStringLiteral("select pname,kobj from klobj where kobj=? and kodp=?"), {kod, enterprise});
        break;
    case nkWorkshop:
        rows = dm.QueryRows(QStringLiteral("select name,nz from b0100 where nz=? and kodp=?"), {kod, enterprise});
        break;
    case nkProcess:
    case nkOperation:
        rows = dm.QueryRows(QStringLiteral("select nktp,ktp from sprtprio where id=?"), {kod});
        break;
    case nkEquipment:
        rows = dm.QueryRows(QStringLiteral("select gs(nkob)||' '||gs(mar),in_ from sprinv where in_=? and kodp=?"),
                            {kod, enterprise});
        break;
    default: break;
    }
    if (rows.empty())
        return {};
    return {rows.front().value(0).toString(), rows.front().value(1).toString()};
}

// A node's kod can serve as the filter value except for processes and operations, whose kod is a
// row id of sprtprio. Their ktp is fetched first, as the value for the filter column.
TFilterTerm NodeFilterTerm(TDM& dm, int kind, const QString& kod)
{
    const QString key = QLatin1String(NodeKindInfo(kind).KeyColumn);
    if (kind == nkProcess || kind == nkOperation)
        return {key, dm.GetSQL(QStringLiteral("select ktp from sprtprio where id=?"), {kod})};
    return {key, kod};
}

// Assembles the grouped select of one list over the units the filter leaves. Text and bound values
// grow together in sql: head opens the statement up to the enterprise condition, the lambdas add
// which rows count, and each case closes with a group by that must name every selected column
// outside the sum.
TBoundSql FlowSums(int list, const QString& enterprise, int year, const QList<TFilterTerm>& filter)
{
    TBoundSql sql;
    // Each call binds the enterprise and the filter values again, so a statement that needs the
    // subquery twice, as received does, gets a complete set of parameters for each copy.
    const auto below = [&] { return UnitsBelow(sql, enterprise, filter); };
    const auto head = [&](const char* columns) {
        sql << QStringLiteral("select ") + QLatin1String(columns) + YearJoin(list, year) + QStringLiteral(" where a.kodp=") +
                   sql.Bind(enterprise);
    };
    // Own inputs of the units below, or rows sent to one of them.
    const auto received = [&] {
        // The bracket opened here is closed after the second subquery. It keeps the "or" inside
        // the enterprise condition; without it, rows sent to these units would be taken from any
        // enterprise.
        sql << QStringLiteral(" and (in_ in ") + below() + QStringLiteral(" and in_to is null and gnv(a.isin)=1 or in_to in ");
        sql << below() + QLatin1Char(')');
    };
    // Only the side is tested and not the receiver, so output that goes to another of the selected
    // units is included as well.
    const auto outputs = [&] { sql << QStringLiteral(" and a.in_ in ") + below() + QStringLiteral(" and gnv(a.isin)=0"); };
    switch (list) {
    case flRawMaterials:
        // Grouping by material and not by row id adds up the same material over the units: 2 at
        // one and 3 at another show as 5, provided idp and typp agree too.
        head("a.ids,a.idp,a.typp,a.kod34 kod,gs(a.name34||' ')||gs(a.gost||' ')||gs(a.namegost) name,sum(b.kolt) kolt");
        sql << QStringLiteral(" and in_ in ") + below() +
                   QStringLiteral(" group by a.ids,a.idp,a.typp,a.kod34,a.gost,a.namegost,a.name34");
        break;
    case flPartsIn:
        head("a.id,a.kod,a.name,a.idp,a.typp,sum(b.kolt) kolt");
        received();
        sql << QStringLiteral(" and not exists(select id from sprdetin where kodp=") + sql.Bind(enterprise);
        sql << QStringLiteral(" and in_ in ") + below() + QStringLiteral(" and gnv(a.isin)=0)");
        sql << QStringLiteral(" group by a.id,a.kod,a.name,a.idp,a.typp");
        break;
    case flEnergyIn:
        // With a.id in the group each stored row keeps its own line, so the same kind of energy at
        // two units is shown twice.
        head("a.id,a.vid name,a.idt,a.idp,a.typp,sum(b.kolt) kolt");
        received();
        sql << QStringLiteral(" group by a.id,a.vid,a.idt,a.idp,a.typp");
        break;
    case flEmissionsIn:
    case flDischargesIn: {
        // Emissions and discharges differ only in the code column, kdzv against kzw, so one case
        // builds both.
        const QString code = list == flEmissionsIn ? QStringLiteral("a.kdzv") : QStringLiteral("a.kzw");
        head(list == flEmissionsIn ? "a.kdzv,a.name,sum(b.kolt) kolt" : "a.kzw,a.name,sum(b.kolt) kolt");
        received();
        sql << QStringLiteral(" group by ") + code + QStringLiteral(",a.name");
        break;
    }
    case flWasteIn:
        head("a.id1,a.ktv,a.ktv786,a.name,sum(b.kolt) kolt");
        received();
        sql << QStringLiteral(" group by a.id1,a.ktv,a.ktv786,a.name");
        break;
    case flProducts:
        head("a.id2 ids,a.kod34 kod,gs(a.name34||' ')||gs(a.gost||' ')||gs(a.namegost) name,sum(b.kolt) kolt");
        sql << QStringLiteral(" and in_ in ") + below() +
                   QStringLiteral(" group by a.id2,a.kod34,a.gost,a.namegost,a.name34");
        break;
    case flPartsOut:
        // in_to is part of the group, so the same part sent to two receivers makes two lines.
        head("a.id1,a.kod,a.name,a.in_to,a.idp,a.typp,sum(b.kolt) kolt");
        outputs();
        sql << QStringLiteral(" and not exists(select id from sprdetin where kodp=") + sql.Bind(enterprise);
        sql << QStringLiteral(" and (in_ in ") + below() + QStringLiteral(" and in_to is null and gnv(a.isin)=1 or in_to in ");
        sql << below() + QStringLiteral(")) group by a.id1,a.kod,a.name,a.in_to,a.idp,a.typp");
        break;
    case flEnergyOut:
        head("a.id,a.vid name,a.idt,a.idp,a.typp,a.in_to,sum(b.kolt) kolt");
        outputs();
        sql << QStringLiteral(" group by a.id,a.vid,a.idt,a.idp,a.in_to,a.typp");
        break;
    case flEmissionsOut:
    case flDischargesOut: {
        // As on the input side, but split by receiver as well: 4 of a substance sent to one unit
        // and 1 to another stay two lines.
        const QString code = list == flEmissionsOut ? QStringLiteral("a.kdzv") : QStringLiteral("a.kzw");
        head(list == flEmissionsOut ? "a.kdzv,a.name,a.in_to,sum(b.kolt) kolt" : "a.kzw,a.name,a.in_to,sum(b.kolt) kolt");
        outputs();
        sql << QStringLiteral(" group by ") + code + QStringLiteral(",a.name,a.in_to");
        break;
    }
    case flWasteOut:
        head("a.id1,a.ktv,a.ktv786,a.name,a.kcp,a.nazn,a.in_to,sum(b.kolt) kolt");
        outputs();
        sql << QStringLiteral(" group by a.id1,a.ktv,a.ktv786,a.name,a.kcp,a.nazn,a.in_to");
        break;
    }
    return sql;
}

// Readies a data set for one list and leaves opening it to the caller. A non-empty unit gives the
// editable list of that unit and an empty one the read-only sums. The data set may have served
// another list before, so the statements are cleared first and each property that depends on the
// mode is set again in both.
void PrepareFlowDataSet(TkvIBDataSet& dataSet, int list, const QString& enterprise, const QString& unit, int year,
                        const QList<TFilterTerm>& filter)
{
    dataSet.CloseAndClearSql();
    dataSet.SetTablename(QLatin1String(Lists[list].Table));
    dataSet.AutoGen = false;
    dataSet.ForcedRefresh = true;
    dataSet.CanInsert = false;   // rows come from "Ввод" only
    const bool atUnit = !unit.isEmpty();
    // A summed line may stand for several stored rows, so there would be no single row to change
    // or delete.
    dataSet.CanEdit = dataSet.CanDelete = atUnit;
    if (atUnit) {
        const TFlowStatements statements = EquipmentFlowStatements(list, year);
        dataSet.SelectSQL().SetText(statements.Select);
        dataSet.RefreshSQL().SetText(statements.Refresh);
        dataSet.InsertSQL().SetText(statements.Insert);
        dataSet.ModifySQL().SetText(statements.Modify);
        dataSet.DeleteSQL().SetText(statements.Delete);
        dataSet.Params().ParamByName(QStringLiteral("in_")).SetAsString(unit);
        dataSet.Params().ParamByName(QStringLiteral("kodp")).SetAsString(enterprise);
        const bool pair = Lists[list].HasPair;
        // The list's insert and update do not write kolt or kols, so the quantities are handed
        // over here, just before the row itself is posted. Year and pair are captured by value
        // because the handler outlives this call. An empty quantity is passed as 0.
        dataSet.BeforePost = [year, pair](TDataSet* row) {
            const TField* kolt = row->FieldByName(QStringLiteral("KOLT"));
            // Only the lists of raw materials, products and parts select this column, hence the
            // lookup that may find nothing; KOLT is in every unit list.
            const TField* kols = row->FindField(QStringLiteral("KOLS"));
            SaveYearQuantity(*DM, row->FieldByName(QStringLiteral("ID"))->AsString(), year,
                             kolt->IsNull() ? 0.0 : kolt->AsFloat(), kols && !kols->IsNull() ? kols->AsFloat() : 0.0,
                             pair);
        };
    } else {
        const TBoundSql sums = FlowSums(list, enterprise, year, filter);
        dataSet.SelectSQL().SetText(sums.Text);
        const QVariantMap params = sums.Params();
        // FlowSums gives its parameters names of its own, so they are copied by name rather than
        // set one at a time as above.
        for (auto value = params.cbegin(); value != params.cend(); ++value)
            dataSet.Params().ParamByName(value.key()).SetValue(value.value());
        // Removes the handler of an earlier unit list, which would otherwise stay attached with
        // its old year.
        dataSet.BeforePost = nullptr;
    }
}

// Writes the chosen kind into the current row and posts it. NAME is the select's alias of vid, so
// it takes the kind's index and not its text: "Пар, Гкал" is stored as 1. A text outside the list
// returns false before the row is touched.
bool ApplyEnergyKind(TkvIBDataSet& dataSet, const QString& text)
{
    const qsizetype kind = EnergyKinds().indexOf(text);
    if (kind < 0)
        return false;
    TModuleData::StartEdit(dataSet);
    dataSet.FieldByName(QStringLiteral("NAME"))->SetAsInteger(static_cast<int>(kind));
    // IDT is kept for boiler fuel alone; any other kind clears it, so that no reference from an
    // earlier choice stays behind.
    if (kind != BoilerFuelKind)
        dataSet.FieldByName(QStringLiteral("IDT"))->Clear();
    DM->PostAndCommit(dataSet, true);
    return true;
}

// Decides row by row, on top of the data set's own CanEdit. Summed lists refuse every row. At a
// unit, the input lists that can hold rows from elsewhere accept only those without a receiver,
// while raw materials and the output lists accept all.
bool FlowRowEditable(int list, bool unitLevel, const QString& inTo)
{
    if (!unitLevel)
        return false;
    switch (list) {
    case flPartsIn:
    case flEnergyIn:
    case flEmissionsIn:
    case flDischargesIn:
    case flWasteIn:
        return inTo.isEmpty();   // a row sent here is changed on the sending unit
    default:
        return true;
    }
}

// True for operations 1, 2 and 5 only. The null test matters for the meaning, not the result: a
// null would convert to 0, which is not among them.
bool WasteOperationHasReceiver(const QVariant& kcp)
{
    const int operation = kcp.toInt();
    return !kcp.isNull() && (operation == 1 || operation == 2 || operation == 5);
}

// typp chooses the table idp points into: non-zero means a part in sprdet, 0 a product in sprppr,
// whose code and name are put together from two columns each. An empty idp or one without a row
// gives two empty texts.
std::pair<QString, QString> ProductOrPartText(TDM& dm, const QString& idp, int typp)
{
    if (idp.isEmpty())
        return {};
    const std::vector<QVariantList> rows =
        typp != 0 ? dm.QueryRows(QStringLiteral("select kod,name from sprdet where id=?"), {idp})
                  : dm.QueryRows(QStringLiteral("select gs(okp||' ')||gs(gost),gs(nkob||' ')||gs(namegost) from sprppr "
                                                "where id=?"),
                                 {idp});
    if (rows.empty())
        return {};
    return {rows.front().value(0).toString(), rows.front().value(1).toString()};
}

// Takes the quoted value after "ID=": in ID='A7' the quotes stand at 3 and 6, so two characters
// from position 4 give A7. Without "ID=" or an opening quote the result is empty; without a
// closing quote the rest of the text is taken.
QString NodeIdOfChoice(const QString& choice)
{
    const qsizetype at = choice.indexOf(QStringLiteral("ID="));
    if (at < 0)
        return QString();
    const qsizetype open = choice.indexOf(QLatin1Char('\''), at);
    if (open < 0)
        return QString();
    const qsizetype close = choice.indexOf(QLatin1Char('\''), open + 1);
    return choice.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

// Three outcomes: nothing when no node was chosen or it no longer exists, an empty unit with a
// message when the node is not equipment, and otherwise the node's code with an empty message.
// Callers have to look at the message before using the unit.
std::optional<TReceivingUnit> ReceivingUnit(TDM& dm, const QString& nodeId)
{
    if (nodeId.isEmpty())
        return std::nullopt;
    const std::vector<QVariantList> rows = dm.QueryRows(QStringLiteral("select kod,typ from sprstruc where id=?"), {nodeId});
    if (rows.empty())
        return std::nullopt;
    if (rows.front().value(1).toInt() != nkEquipment)
        return TReceivingUnit{QString(), NotEquipmentMessage};
    return TReceivingUnit{rows.front().value(0).toString(), QString()};
}

// Accepts just the six arrangements of 1, 2 and 3, since sorting such a text must give "123":
// "312" is returned as it is, while "113", "12" or an empty text falls back to "123".
QString CheckedPanelOrder(const QString& order)
{
    QString sorted = order;
    std::sort(sorted.begin(), sorted.end());
    return sorted == QStringLiteral("123") ? order : QStringLiteral("123");
}

// Fills in the first # with the workshop and the first $ with the kind, then puts a running number
// in place of the first *. Pattern "#-$-*" with workshop 5, kind 2, count 3 and start 10 gives
// 5-2-10, 5-2-11 and 5-2-12. The numbers are not padded with zeros.
QStringList GeneratedInventoryNumbers(const QString& pattern, const QString& workshop, const QString& kind, int count,
                                      int start)
{
    QString text = pattern;
    if (const qsizetype at = text.indexOf(QLatin1Char('#')); at >= 0)
        text.replace(at, 1, workshop);
    if (const qsizetype at = text.indexOf(QLatin1Char('$')); at >= 0)
        text.replace(at, 1, kind);
    QStringList numbers;
    const qsizetype star = text.indexOf(QLatin1Char('*'));
    // Without a star every number would be the same, so none is made.
    if (star < 0)
        return numbers;
    for (int i = 1; i <= count; ++i)
        numbers << QString(text).replace(star, 1, QString::number(start + i - 1));
    return numbers;
}

bool PlacedUnderGroupParent(TDM& dm, const QString& enterprise, const QString& unit, const TGroupPlace& place)
{
    // A group at the top has no parent node, and in SQL "idp=?" is never true for a null idp; that
    // case needs its own statement with "is null".
    const QString count =
        place.ParentNodeId.isEmpty()
            ? dm.GetSQL(QStringLiteral("select count(*) from sprstruc where kodp=? and typ=6 and kod=? and idp is null"),
                        {enterprise, unit})
            : dm.GetSQL(QStringLiteral("select count(*) from sprstruc where kodp=? and typ=6 and kod=? and idp=?"),
                        {enterprise, unit, place.ParentNodeId});
    return count.toInt() > 0;
}

bool EquipmentFitsGroup(TDM& dm, const QString& enterprise, const QString& unit, const TGroupPlace& place)
{
    const std::vector<QVariantList> rows =
        dm.QueryRows(QStringLiteral("select nz,kobj,kpp,idktp,idpp from sprinv where kodp=? and in_=?"), {enterprise, unit});
    if (rows.empty())
        return false;
    // Same order as the columns of the select above, because the loop pairs them by index.
    const QString group[] = {place.Workshop, place.Section, place.Production, place.Process, place.Site};
    for (int i = 0; i < 5; ++i) {
        const QString stored = rows.front().value(i).isNull() ? QString() : rows.front().value(i).toString();
        // An empty stored place fits any group, but a filled one must equal the group's, even when
        // the group's is empty. Stored workshop 5 fits group workshop 5 and is refused for 6 or
        // for none.
        if (!stored.isEmpty() && stored != group[i])
            return false;
    }
    return true;
}

// Creates the unit's sprinv row or brings an existing one into the group. True means written;
// false means the unit already has a place that contradicts the group, and this is found before
// any update, so nothing has changed. The kob of an existing row is left as it is.
bool WriteMemberEquipment(TDM& dm, const QString& enterprise, const QString& unit, const TGroupPlace& place,
                          const QVariant& kob, const QVariant& vrg, const QVariant& vrs)
{
    if (dm.GetSQL(QStringLiteral("select count(*) from sprinv where kodp=? and in_=?"), {enterprise, unit}).toInt() == 0) {
        dm.ExecQuerySQL(QStringLiteral("insert into sprinv (kodp,in_,kob,vrg,vrs) values (?,?,?,?,?)"),
                        {enterprise, unit, kob, vrg, vrs});
        return true;
    }
    if (!EquipmentFitsGroup(dm, enterprise, unit, place))
        return false;
    dm.ExecQuerySQL(QStringLiteral("update sprinv set vrg=?,vrs=? where kodp=? and in_=?"), {vrg, vrs, enterprise, unit});
    const std::pair<const char*, QString> columns[] = {{"nz", place.Workshop},     {"kobj", place.Section},
                                                       {"kpp", place.Production}, {"idpp", place.Site},
                                                       {"idktp", place.Process}};
    // An empty group place is skipped. EquipmentFitsGroup has let it through only if the stored
    // one is empty too, so the row still agrees with the group.
    for (const auto& [column, value] : columns)
        if (!value.isEmpty())   // the column names are the fixed list above
            dm.ExecQuerySQL(QStringLiteral("update sprinv set ") + QLatin1String(column) +
                                QStringLiteral("=? where kodp=? and in_=?"),
                            {value, enterprise, unit});
    return true;
}

// Gives unit "to" its own copies of the rows in the lists of unit "from", each under a new id and
// with the quantities of the one year. The work is driven by a table: every entry names the
// columns to carry over and the query that finds the source ids. Raw materials and products come
// with fixed column lists, the other ten lists take theirs from UnitLists.
void CopyEquipmentFlows(TDM& dm, const QString& enterprise, const QString& from, const QString& to,
                        const QString& node, int year)
{
    struct TCopied
    {
        const char* Table;
        QStringList Columns;
        QString Rows;   // the ids of the rows the unit's list gives; :in_ used first, then :kodp
        bool Pair;
    };
    QList<TCopied> copied = {
        {"sprinvps", QString::fromLatin1(UnitRawMaterialColumns).split(QLatin1Char(',')),
         QStringLiteral("select a.id from sprinvps a where a.in_=:in_ and a.kodp=:kodp order by a.id"), true},
        {"sprpprs", QString::fromLatin1(UnitProductColumns).split(QLatin1Char(',')),
         QStringLiteral("select a.id from sprpprs a where a.in_=:in_ and a.kodp=:kodp order by a.id"), true},
    };
    for (int list : {flPartsIn, flEnergyIn, flPartsOut, flEnergyOut, flEmissionsIn, flEmissionsOut, flDischargesIn,
                     flDischargesOut, flWasteIn, flWasteOut}) {
        // A row another unit sends to From keeps its receiver and side, which not every insert names.
        QStringList columns = InsertColumns(QLatin1String(UnitLists[list].Insert));
        for (const QString& kept : {QStringLiteral("in_to"), QStringLiteral("isin")})
            if (!columns.contains(kept))
                columns << kept;
        copied << TCopied{TableOf(list), columns,
                          QStringLiteral("select a.id from ") + QLatin1String(TableOf(list)) + QStringLiteral(" a where (") +
                              QLatin1String(UnitLists[list].Where) + QStringLiteral(") order by a.id"),
                          Lists[list].HasPair};
    }
    for (const TCopied& table : copied) {
        // Builds the copy's select: "?" for a value that changes and the column's own name for one
        // taken over unchanged. For sprpprs this gives "insert into sprpprs (id,id1,id2,in_)
        // select ?,?,id2,? from sprpprs where id=?".
        QStringList values;
        for (const QString& column : table.Columns)
            values << (column == QStringLiteral("id") || column == QStringLiteral("in_") ||
                               (column == QStringLiteral("id1") && QByteArray(table.Table) == "sprpprs")
                           ? QStringLiteral("?")
                           : column);
        const QString copy = QStringLiteral("insert into ") + QLatin1String(table.Table) + QLatin1String(" (") +
                             table.Columns.join(QLatin1Char(',')) + QStringLiteral(") select ") + values.join(QLatin1Char(',')) +
                             QStringLiteral(" from ") + QLatin1String(table.Table) + QStringLiteral(" where id=?");
        // The ids are read in full before the first insert, so the new rows cannot turn up in the
        // loop that makes them.
        for (const QVariantList& row : dm.QueryRows(table.Rows, {from, enterprise})) {
            const QString id = dm.NewId();
            QVariantList params;
            // Runs through the columns in the same order and with the same three tests as the
            // building of values, because the parameters are positional. A change to one has to be
            // made in the other.
            for (const QString& column : table.Columns)
                if (column == QStringLiteral("id"))
                    params << id;
                else if (column == QStringLiteral("in_"))
                    params << to;
                else if (column == QStringLiteral("id1") && QByteArray(table.Table) == "sprpprs")
                    params << node;
            // Belongs to the closing "where id=?": the source row, not the new one.
            params << row.value(0);
            dm.ExecQuerySQL(copy, params);
            const std::vector<QVariantList> quantity =
                dm.QueryRows(QStringLiteral("select kolt,kols from sprrsy where id=? and year_=?"), {row.value(0), year});
            // The quantity goes under the new id. A source row without an entry for the year is
            // saved with 0 for both values.
            SaveYearQuantity(dm, id, year, quantity.empty() ? 0.0 : quantity.front().value(0).toDouble(),
                             quantity.empty() ? 0.0 : quantity.front().value(1).toDouble(), table.Pair);
        }
    }
}

}   // namespace prodref

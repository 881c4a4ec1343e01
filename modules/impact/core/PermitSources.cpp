/*
 * Builds the queries over emission sources and their pollutants, and writes the rows that follow
 * from a selection of sources. The query builders only return text and fill the caller's map; the
 * writing functions run their statements at once. Those that take a list of TSourceKey look for an
 * existing row before each insert, read pollutants through SourcePollutants where they need them,
 * and commit once after the whole list. The commit is therefore reached only when every statement
 * before it has succeeded. Inventory rows are read and written under year 0, whereas quota rows
 * carry the application's year.
 */
#include "modules/impact/core/PermitSources.h"

#include "modules/impact/core/DM.h"

#include "platform/text/Format.h"

namespace impactreg {

namespace {

// The enterprise's short name and the site: what the group's lists show of a row's source.
const QString Where = QStringLiteral("(select first 1 b.snaz from b0002 b where b.kod=s.kodp)||coalesce(' '||s.nreg,'') gde");

// The part of a b0302 row that goes into a quota row. A zero figure counts as not given, because
// SourceDescription leaves zeros out.
struct TSourceRow
{
    QString Name;
    // Comes from nz and is saved as p2. When it is filled it also takes part in the search for an
    // existing quota row, unlike ShopName, which only feeds the text in p3.
    QString Shop;
    QString ShopName;
    double Height = 0, Diameter = 0, Speed = 0, Temperature = 0;
};

// The three values are bound by position, so their order must follow the markers in the text. A
// source that is not found yields the empty default row instead of an error, and the callers' work
// goes on with empty texts and zeros.
TSourceRow ReadSource(TDM& dm, const TSourceKey& key)
{
    const QList<QVariantList> rows =
        dm.SelectRows(QStringLiteral("select nkiz,nz,nnz,vs,di,sk,te from b0302 where kodp=:kodp and reg=:reg and "
                                     "year_=0 and niz=:niz"),
                      QVariantList{key.Kodp, key.Reg, key.Niz});
    TSourceRow source;
    if (rows.isEmpty())
        return source;
    // The indexes follow the column order of the select above; a column added there must go at the
    // end or shift these numbers.
    const QVariantList& row = rows.first();
    source.Name = row[0].toString();
    source.Shop = row[1].isNull() ? QString() : row[1].toString();
    source.ShopName = row[2].toString();
    source.Height = row[3].toDouble();
    source.Diameter = row[4].toDouble();
    source.Speed = row[5].toDouble();
    source.Temperature = row[6].toDouble();
    return source;
}

// The source's pollutant codes with their names, class I-II only unless AnyClass.
QList<QVariantList> SourcePollutants(TDM& dm, const TSourceKey& key, bool anyClass)
{
    // Distinct works on the pair of code and name, so several b0304 rows of one pollutant collapse
    // into one, but a code stored under two names still comes back twice.
    QString sql = QStringLiteral("select distinct a.kdzv,a.nzv from b0304 a where a.year_=0 and a.kodp=:kodp and "
                                 "a.reg=:reg and a.niz=:niz");
    if (!anyClass)
        sql += QStringLiteral(" and ") + ClassOneOrTwo(QStringLiteral("a.kdzv"));
    return dm.SelectRows(sql + QStringLiteral(" order by a.kdzv"), QVariantList{key.Kodp, key.Reg, key.Niz});
}

// A row counts as found when its first selected value is not empty text, so the query has to
// select a column that is filled in whenever the row is there.
bool Exists(TDM& dm, const QString& sql, const QVariantList& params)
{
    return !dm.GetSQL(sql, params).isEmpty();
}

// An invalid QVariant stands for SQL null, so an empty text is stored as null and not as an empty
// string.
QVariant NullWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}   // namespace

// FromText splits on the same semicolon, so neither code may contain one. Enterprise 120, region
// 77 and number 5 give "120;77;5".
QString TSourceKey::Text() const
{
    return Kodp + QLatin1Char(';') + Reg + QLatin1Char(';') + QString::number(Niz);
}

// Missing parts become empty strings and a missing or unreadable number becomes 0, so a damaged
// text gives a key that looks ordinary; nothing here reports it. Parts after the third are
// ignored.
TSourceKey TSourceKey::FromText(const QString& text)
{
    const QStringList items = text.split(QLatin1Char(';'));
    return TSourceKey{items.value(0), items.value(1), items.value(2).toInt()};
}

// Uses exists and not a join, so the condition can be added to any query without multiplying its
// rows. A code that is absent from klzav fails the test.
QString ClassOneOrTwo(const QString& kdzvColumn)
{
    return QStringLiteral("exists(select 1 from klzav k where k.kdzv=%1 and gnv(k.kop) between 1 and 2)").arg(kdzvColumn);
}

// The region is left out of ScopeCondition on purpose: in leaf mode that function would demand an
// equal region, while here both modes match by prefix.
QString SectionCondition(const TPermitScope& scope, const QString& alias, QVariantMap& params)
{
    params.insert(QStringLiteral("reg"), scope.Reg);
    return ScopeCondition(scope, alias, params, false) + QStringLiteral(" and %1.reg starting with :reg").arg(alias);
}

QString SourceListSelect(const TPermitScope& scope, QVariantMap& params)
{
    // The shared "gde" expression refers to the alias s, so b0302 must keep that alias here and in
    // ProductSourcesSelect. The class test sits in a subquery, which keeps a source with several
    // matching pollutants on one row.
    return QStringLiteral("select s.*,") + Where + QStringLiteral(" from b0302 s where ") +
           SectionCondition(scope, QStringLiteral("s"), params) +
           QStringLiteral(" and s.year_=0 and exists(select 1 from b0304 e where e.year_=0 and e.kodp=s.kodp and "
                          "e.reg=s.reg and e.niz=s.niz and ") +
           ClassOneOrTwo(QStringLiteral("e.kdzv")) + QStringLiteral(") order by s.niz");
}

QString SourcePollutantsSelect()
{
    return QStringLiteral("select a.*,b.kop from b0304 a join klzav b on b.kdzv=a.kdzv where a.year_=0 and "
                          "a.kodp=:kodp and a.reg=:reg and a.niz=:niz and gnv(b.kop) between 1 and 2 order by a.kdzv");
}

namespace {

// The nt 71 links (aliased "l") of the product, or in group mode of any product of the group.
QString ProductLinks(const TPermitScope& scope, const QString& productId, QVariantMap& params)
{
    // Leaf mode needs only the product's id. Group mode ignores productId and gathers the ids of
    // all products in the scope, cast to text because idm is compared as text.
    if (scope.Leaf) {
        params.insert(QStringLiteral("idm"), productId);
        return QStringLiteral("l.nt=71 and l.year_=0 and l.idm=:idm");
    }
    return QStringLiteral("l.nt=71 and l.year_=0 and l.idm in (select cast(p.id as varchar(20)) from sprppr p where ") +
           ScopeCondition(scope, QStringLiteral("p"), params, false) + QLatin1Char(')');
}

}   // namespace

QString ProductSourcesSelect(const TPermitScope& scope, const QString& productId, QVariantMap& params)
{
    // The link condition is built first, since it also fills the map, and is then placed after the
    // join that introduces the alias l it relies on.
    const QString links = ProductLinks(scope, productId, params);
    // The link's id is selected only in leaf mode. In group mode it would make the rows differ and
    // defeat distinct, so a source linked to three products would appear three times.
    return QStringLiteral("select distinct s.niz,s.nkiz,s.ntiz,s.kodp,s.reg,s.nreg,") + Where +
           (scope.Leaf ? QStringLiteral(",l.id") : QString()) +
           QStringLiteral(" from b0302 s join pek l on l.kodp=s.kodp and l.reg=s.reg and l.num=cast(s.niz as "
                          "varchar(40)) where s.year_=0 and ") +
           links + QStringLiteral(" order by s.kodp,s.niz");
}

QString ProductPollutantsSelect(const TPermitScope& scope, const QString& productId, double capacity, QVariantMap& params)
{
    const QString links = ProductLinks(scope, productId, params);
    params.insert(QStringLiteral("prmosh"), capacity);
    // Rows are grouped by code alone, so the name and the class pass through max to be allowed in
    // the select. A capacity of 0 becomes null through nullif, which makes udel null instead of
    // raising a division error. With mog 3 and 1.5 from two sources with one link each and a
    // capacity of 9, udel is 4.5/9 = 0.5.
    return QStringLiteral("select a.kdzv,max(a.nzv) nzv,max(k.kop) kop,sum(a.mos) mos,sum(a.mog) mog,sum(a.mog)/"
                          "nullif(cast(:prmosh as double precision),0) udel from b0304 a "
                          "join klzav k on k.kdzv=a.kdzv join pek l on l.kodp=a.kodp and l.reg=a.reg and "
                          "l.num=cast(a.niz as varchar(40)) where a.year_=0 and gnv(k.kop) between 1 and 2 and ") +
           links + QStringLiteral(" group by a.kdzv order by a.kdzv");
}

void AddEmissionSource(TDM& dm, const QString& kodp, const QString& reg, const QVariantMap& values,
                       const QStringList& pollutants)
{
    // Only these keys of values are used and others are ignored. The names become part of the SQL
    // text, which is why they come from this fixed list and not from the map's own keys.
    static const QStringList columns{QStringLiteral("NIZ"), QStringLiteral("NKIZ"), QStringLiteral("TIZ"),
                                     QStringLiteral("VS"),  QStringLiteral("DL"),   QStringLiteral("SH"),
                                     QStringLiteral("DI"),  QStringLiteral("TE"),   QStringLiteral("SK"),
                                     QStringLiteral("OB"),  QStringLiteral("GN1"),  QStringLiteral("GN2"),
                                     QStringLiteral("GK1"), QStringLiteral("GK2")};
    QStringList names{QStringLiteral("KODP"), QStringLiteral("REG"), QStringLiteral("YEAR_")};
    QVariantList params{kodp, reg, 0};
    // Names and params grow in step, so the value at each position belongs to the marker at that
    // position. A map with NIZ and VS gives the columns KODP,REG,YEAR_,NIZ,VS and five values;
    // columns without a value are left to the database.
    for (const QString& column : columns)
        if (values.contains(column)) {
            names << column;
            params << values.value(column);
        }
    QStringList marks;
    for (const QString& name : names)
        marks << QLatin1Char(':') + name;
    const int niz = values.value(QStringLiteral("NIZ")).toInt();
    try {
        dm.ExecQuerySQL(QStringLiteral("insert into b0302 (%1) values (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                        params);
        for (const QString& code : pollutants)
            dm.ExecQuerySQL(QStringLiteral("insert into b0304 (year_,kodp,niz,kdzv) values (0,:kodp,:niz,:kdzv)"),
                            {kodp, niz, code});
    } catch (...) {
        // The source and its pollutants stand or fall together. The rollback also undoes earlier
        // uncommitted work in the same transaction, and the rethrow lets the caller see the error.
        dm.MainTR.RollbackRetaining();
        throw;
    }
    dm.MainTR.CommitRetaining();
}

void LinkSourcesToProduct(TDM& dm, const QString& productId, const QList<TSourceKey>& sources)
{
    for (const TSourceKey& key : sources) {
        // The source number is compared and stored as text in num, the same form in which the
        // product queries join it to niz.
        if (Exists(dm, QStringLiteral("select first 1 id from pek where nt=71 and year_=0 and idm=:idm and kodp=:kodp and "
                                      "reg=:reg and num=:num"),
                   {productId, key.Kodp, key.Reg, QString::number(key.Niz)}))
            continue;
        dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,num,year_,nt,idm) values "
                                       "(:id,:kodp,:reg,:num,0,71,:idm)"),
                        {dm.NewId(), key.Kodp, key.Reg, QString::number(key.Niz), productId});
    }
    dm.MainTR.CommitRetaining();
}

QString SourceDescription(const QString& name, double height, double diameter, double speed, double temperature)
{
    // Height 12 and speed 3 with the other two at 0 give the name followed by "; высота 12 м;
    // скорость 3 м/с".
    QString text = name;
    const std::pair<double, const char*> parts[] = {{height, "; высота %1 м"},
                                                    {diameter, "; диаметр %1 м"},
                                                    {speed, "; скорость %1 м/с"},
                                                    {temperature, "; температура %1 град.С"}};
    // The test is for exactly 0, so a negative temperature is still written. The patterns are
    // narrow literals decoded as UTF-8, so this source text must stay in that encoding.
    for (const auto& [value, pattern] : parts)
        if (value != 0)
            text += QString::fromUtf8(pattern).arg(FloatToStr(value));
    return text;
}

void TakeSourcesIntoQuotas(TDM& dm, const TPermitScope& scope, const QList<TSourceKey>& sources, bool anyClass)
{
    // The cast makes max compare numbers: as text, "9" would rank above "14". A largest number of
    // 14 makes the first new row 15, and with no rows yet the empty result reads as 0 and
    // numbering starts at 1.
    int number = dm.GetSQL(QStringLiteral("select max(cast(num as integer)) from pek where nt=8 and kodp=:kodp and "
                                          "reg=:reg and year_=:year_"),
                           {scope.Kodp, scope.Reg, scope.Year})
                     .toInt() +
                 1;
    for (const TSourceKey& key : sources) {
        const TSourceRow source = ReadSource(dm, key);
        // In group mode the sources can belong to different enterprises while the quota rows all
        // lie under the application's own, so the short name of the source's enterprise goes in
        // front of the shop.
        const QString shop =
            scope.Leaf ? source.ShopName
                       : dm.GetSQL(QStringLiteral("select snaz from b0002 where kod=:kod"), {key.Kodp}) + QLatin1Char(' ') +
                             source.ShopName;
        const QString description =
            SourceDescription(source.Name, source.Height, source.Diameter, source.Speed, source.Temperature);
        for (const QVariantList& pollutant : SourcePollutants(dm, key, anyClass)) {
            const QString kdzv = pollutant[0].toString();
            QString sql = QStringLiteral("select first 1 id from pek where nt=8 and kodp=:kodp and reg=:reg and year_=:year_ "
                                         "and p14=:p14 and p4=:p4 and p15=:p15");
            // The row is owned by the application's enterprise in kodp, while p14 holds the
            // enterprise of the source; in group mode the two can differ.
            QVariantList params{scope.Kodp, scope.Reg, scope.Year, key.Kodp, QString::number(key.Niz), kdzv};
            // A comparison with null is never true in SQL, so p2 is tested only when there is a
            // shop. Without one, a row matches whatever its p2 holds.
            if (!source.Shop.isEmpty()) {
                sql += QStringLiteral(" and p2=:p2");
                params << source.Shop;
            }
            QString id = dm.GetSQL(sql, params);
            if (id.isEmpty()) {
                id = dm.NewId();
                dm.ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num,p1,p15,p14,p4,p2) values "
                                               "(:id,:kodp,:reg,8,:year_,:num,:p1,:p15,:p14,:p4,:p2)"),
                                {id, scope.Kodp, scope.Reg, scope.Year, QString::number(number), QString::number(number),
                                 kdzv, key.Kodp, QString::number(key.Niz), NullWhenEmpty(source.Shop)});
                // The counter moves only after an insert, so rows that already existed leave no
                // gaps in the new numbers.
                ++number;
            }
            // Runs for found and new rows alike, which is how a repeated selection refreshes the
            // texts. The other columns of a found row stay untouched, but an empty text replaces
            // the old one with null.
            dm.ExecQuerySQL(QStringLiteral("update pek set p3=:p3,p5=:p5,p7=:p7 where id=:id"),
                            {NullWhenEmpty(shop), NullWhenEmpty(description), NullWhenEmpty(pollutant[1].toString()), id});
        }
    }
    dm.MainTR.CommitRetaining();
}

void TakeSourcesIntoContributions(TDM& dm, const QList<TSourceKey>& sources)
{
    // Passing true takes the pollutants of every class. The substance and the source under it are
    // checked separately, so a substance that is already recorded can still gain a new
    // contributor.
    for (const TSourceKey& key : sources)
        for (const QVariantList& pollutant : SourcePollutants(dm, key, true)) {
            const QString kdzv = pollutant[0].toString();
            if (!Exists(dm, QStringLiteral("select first 1 kdzv from b0304map where kodp=:kodp and reg=:reg and kdzv=:kdzv "
                                           "and year_=0 and np=1"),
                        {key.Kodp, key.Reg, kdzv}))
                dm.ExecQuerySQL(QStringLiteral("insert into b0304map (year_,kodp,reg,kdzv,np) values (0,:kodp,:reg,:kdzv,1)"),
                                {key.Kodp, key.Reg, kdzv});
            if (!Exists(dm, QStringLiteral("select first 1 niz from b0302max where kodp=:kodp and reg=:reg and kdzv=:kdzv "
                                           "and year_=0 and np=1 and niz=:niz"),
                        {key.Kodp, key.Reg, kdzv, key.Niz}))
                dm.ExecQuerySQL(QStringLiteral("insert into b0302max (year_,kodp,reg,kdzv,np,niz) values "
                                               "(0,:kodp,:reg,:kdzv,1,:niz)"),
                                {key.Kodp, key.Reg, kdzv, key.Niz});
        }
    dm.MainTR.CommitRetaining();
}

void TakeSourcesIntoMeasures(TDM& dm, const QList<TSourceKey>& sources)
{
    for (const TSourceKey& key : sources) {
        // Enterprise and number alone identify a measure here; the region of the key serves only
        // to read the pollutants. A measure that exists does not end the step, so pollutant rows
        // still absent from b0304p are added to it.
        if (!Exists(dm, QStringLiteral("select first 1 id from b0309 where kodp=:kodp and niz=:niz and year_=0"),
                    {key.Kodp, key.Niz}))
            dm.ExecQuerySQL(QStringLiteral("insert into b0309 (id,kodp,year_,niz) values (:id,:kodp,0,:niz)"),
                            {dm.NewId(), key.Kodp, key.Niz});
        for (const QVariantList& pollutant : SourcePollutants(dm, key, false))
            if (!Exists(dm, QStringLiteral("select first 1 kdzv from b0304p where kodp=:kodp and niz=:niz and kdzv=:kdzv"),
                        {key.Kodp, key.Niz, pollutant[0]}))
                dm.ExecQuerySQL(QStringLiteral("insert into b0304p (kodp,niz,kdzv) values (:kodp,:niz,:kdzv)"),
                                {key.Kodp, key.Niz, pollutant[0]});
    }
    dm.MainTR.CommitRetaining();
}

void TakeSourcesIntoRegime(TDM& dm, const QList<TSourceKey>& sources, int rejim)
{
    // The regime is part of the search, so belonging to one regime does not keep a source out of
    // another.
    for (const TSourceKey& key : sources)
        if (!Exists(dm, QStringLiteral("select first 1 id from b0302nmu where kodp=:kodp and niz=:niz and year_=0 and "
                                       "rejim=:rejim"),
                    {key.Kodp, key.Niz, rejim}))
            dm.ExecQuerySQL(QStringLiteral("insert into b0302nmu (kodp,year_,niz,rejim,reg) values (:kodp,0,:niz,:rejim,:reg)"),
                            {key.Kodp, key.Niz, rejim, key.Reg});
    dm.MainTR.CommitRetaining();
}

}   // namespace impactreg

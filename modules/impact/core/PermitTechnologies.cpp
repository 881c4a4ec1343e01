/*
 * Reads the technology rows and quota rows kept in pek, works out figures for a technology, and
 * turns a picked technique or document into field values. A technology is tied to techniques by
 * P10 for emissions and P11 for discharges, and TechnologyFigures runs the same helpers once for
 * each. In leaf mode the helpers use the row itself; in group mode they use all technologies of
 * the group that share the technique. Quota queries share one condition that keeps to the
 * application's own enterprise in both modes. The only writing is handed to TakeSourcesIntoQuotas,
 * which also commits.
 */
#include "modules/impact/core/PermitTechnologies.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/PermitSources.h"

#include "platform/text/NumberText.h"

namespace impactreg {

namespace {

// The figures in p10, p12 and p15 arrive as text, which is why totals are added up here and not by
// a sum in SQL.
double Number(const QString& text)
{
    return ReadNumberText(text, PointOrCommaNumberOptions(0));
}

// The group's technologies (aliased "t") with the technique in Column equal to :bat.
QString GroupTechnologies(const TPermitScope& scope, const QString& column, QVariantMap& params)
{
    // Adds the year and the scope's values to the map, but not bat: the caller has to put that in
    // itself. Column is p10 or p11 and becomes part of the text.
    params.insert(QStringLiteral("y"), scope.Year);
    return QStringLiteral("t.nt=77 and t.year_=:y and t.%1=:bat and ").arg(column) +
           SectionCondition(scope, QStringLiteral("t"), params);
}

// The links (kod 0 emission sources, else water outlets) of the row or of the group's technologies
// with the same technique.
int Links(TDM& dm, const TPermitScope& scope, const TTechnologyRow& row, bool emissions)
{
    // Two complementary tests split the links, so a link is counted in C11 or in C11a but not in
    // both.
    const QString kind = emissions ? QStringLiteral("k.kod=0") : QStringLiteral("k.kod<>0");
    if (scope.Leaf)
        return dm.GetSQL(QStringLiteral("select count(*) from kerndt k where k.id1=:id and ") + kind, {row.Id}).toInt();
    // A group row stands for several technologies and its list selects no id, so the links are
    // found through the technique the technologies share.
    QVariantMap params{{QStringLiteral("bat"), emissions ? row.P10 : row.P11}};
    const QString technologies = GroupTechnologies(scope, emissions ? QStringLiteral("p10") : QStringLiteral("p11"), params);
    return dm.SelectRows(QStringLiteral("select count(*) from kerndt k where ") + kind +
                             QStringLiteral(" and k.id1 in (select t.id from pek t where ") + technologies + QLatin1Char(')'),
                         params)
        .value(0)
        .value(0)
        .toInt();
}

double Volume(TDM& dm, const TPermitScope& scope, const TTechnologyRow& row, const QString& column, const QString& bat)
{
    // Without a technique on this side there is no volume to show. In leaf mode a row with both
    // techniques reports its one P15 on both sides; in group mode volumes of 10 and 2.5 for the
    // same technique give 12.5.
    if (bat.isEmpty())
        return 0;
    if (scope.Leaf)
        return Number(row.P15);
    QVariantMap params{{QStringLiteral("bat"), bat}};
    double total = 0;
    for (const QVariantList& volume :
         dm.SelectRows(QStringLiteral("select t.p15 from pek t where ") + GroupTechnologies(scope, column, params), params))
        total += Number(volume.value(0).toString());
    return total;
}

QList<QVariantList> Indicators(TDM& dm, const QString& bat)
{
    // Skips the query when no technique is set, which leaves the count at 0 and the substance text
    // empty.
    if (bat.isEmpty())
        return {};
    return dm.SelectRows(QStringLiteral("select kodzw,namezv from sprndtvp where idm=:idm order by id"), QVariantList{bat});
}

int CodeCount(const QList<QVariantList>& indicators)
{
    QStringList lists;
    for (const QVariantList& indicator : indicators)
        lists << indicator.value(0).toString();
    return PollutantCodeCount(lists);
}

QString Substances(const QString& heading, const QList<QVariantList>& indicators)
{
    // The heading appears only when there are names, and TechnologyFigures relies on the empty
    // result to decide on its separator.
    QStringList names;
    for (const QVariantList& indicator : indicators)
        names << indicator.value(1).toString();
    return names.isEmpty() ? QString() : heading + names.join(QStringLiteral(", "));
}

// The application's quota rows (aliased "p"): the enterprise's own also in group mode.
QString QuotaRows(const TPermitScope& scope, QVariantMap& params)
{
    // TakeSourcesIntoQuotas stores quota rows under the scope's own enterprise and region even for
    // sources of the group. A leaf copy of the scope finds them there by equality; the caller's
    // scope is left unchanged.
    TPermitScope own = scope;
    own.Leaf = true;
    params.insert(QStringLiteral("y"), scope.Year);
    return ScopeCondition(own, QStringLiteral("p"), params) +
           QStringLiteral(" and p.nt=8 and p.year_=:y and p.idpol is null and p.idm is null");
}

}   // namespace

QString TechnologyListSelect(const TPermitScope& scope, QVariantMap& params)
{
    params.insert(QStringLiteral("y"), scope.Year);
    // The cast sorts by number, so 10 comes after 9 and not before 2. A num that is not a whole
    // number would make the query fail.
    if (scope.Leaf)
        return QStringLiteral("select * from pek p where ") + ScopeCondition(scope, QStringLiteral("p"), params) +
               QStringLiteral(" and p.nt=77 and p.year_=:y order by cast(p.num as integer)");
    // Distinct merges equal technologies of several enterprises. Adding id, num or p15 to the
    // columns would split them again.
    return QStringLiteral("select distinct p.p3,p.p1,p.p5,p.p6,p.p7,p.p8,p.p9,p.p10,p.p11,p.p14,p.p17 from pek p where ") +
           SectionCondition(scope, QStringLiteral("p"), params) +
           QStringLiteral(" and p.nt=77 and p.year_=:y order by p.p9,p.p1");
}

// Counts separators, so "a,b", "" and "c" give 2 + 0 + 1 = 3. A code that occurs in two lists
// counts twice, and a trailing comma adds one.
int PollutantCodeCount(const QStringList& codeLists)
{
    int count = 0;
    for (const QString& codes : codeLists)
        if (!codes.isEmpty())
            count += 1 + codes.count(QLatin1Char(','));
    return count;
}

TTechnologyFigures TechnologyFigures(TDM& dm, const TPermitScope& scope, const TTechnologyRow& row)
{
    TTechnologyFigures figures;
    const QList<QVariantList> emissions = Indicators(dm, row.P10);
    const QList<QVariantList> discharges = Indicators(dm, row.P11);
    figures.C11 = Links(dm, scope, row, true);
    figures.C11a = Links(dm, scope, row, false);
    figures.C12 = CodeCount(emissions);
    figures.C12a = CodeCount(discharges);
    figures.C15 = Volume(dm, scope, row, QStringLiteral("p10"), row.P10);
    figures.C15a = Volume(dm, scope, row, QStringLiteral("p11"), row.P11);
    figures.C5a = Substances(QStringLiteral("Опасные выбросы: "), emissions);
    const QString water = Substances(QStringLiteral("Опасные сбросы: "), discharges);
    // The line break goes in only between two filled parts; with one part empty the other stands
    // alone.
    figures.C5 = figures.C5a + (!figures.C5a.isEmpty() && !water.isEmpty() ? QStringLiteral(";\r\n") : QString()) + water;
    return figures;
}

std::optional<QMap<QString, QString>> BatChoiceValues(TDM& dm, int mode, const QString& result, const QString& p1)
{
    QMap<QString, QString> values;
    QString itsCode, process;
    // Mode 0 means result is already a document code. Any other mode is matched against sreda,
    // with result as the technique's id. If that finds nothing, result is used as a document code
    // as well.
    const QList<QVariantList> techniques =
        mode == 0 ? QList<QVariantList>{}
                  : dm.SelectRows(QStringLiteral("select kod,process,xar,shifr,tp from sprndtv where sreda=:sreda and id=:id"),
                                  QVariantList{mode, result});
    if (!techniques.isEmpty()) {
        const QVariantList& technique = techniques.first();
        itsCode = technique[0].toString();
        values.insert(mode == 1 ? QStringLiteral("P10") : QStringLiteral("P11"), result);
        process = technique[1].toString();
        if (const QString xar = technique[2].toString(); !xar.isEmpty())
            process += QLatin1Char(' ') + xar;
        // The technique's text is appended to what P1 already says, unless the two are equal: "A"
        // with process "B" gives "A B", while "B" with "B" stays "B".
        values.insert(QStringLiteral("P1"), p1.isEmpty() || p1 == process ? process : p1 + QLatin1Char(' ') + process);
        // An empty shifr leaves P16 out of the map altogether, whereas P5 is put in even when it
        // is empty.
        if (const QString shifr = technique[3].toString(); !shifr.isEmpty())
            values.insert(QStringLiteral("P16"), shifr);
        values.insert(QStringLiteral("P5"), technique[4].toString());
    } else {
        itsCode = result;
    }
    const QList<QVariantList> documents =
        dm.SelectRows(QStringLiteral("select name,pricmpr,sname from sprndt where kod=:kod"), QVariantList{itsCode});
    // Without the document nothing is returned, not even the technique values collected above, so
    // the caller gets either a full choice or none.
    if (documents.isEmpty())
        return std::nullopt;
    const QVariantList& document = documents.first();
    values.insert(QStringLiteral("P3"), document[0].toString());
    values.insert(QStringLiteral("P6"), document[1].toString());
    values.insert(QStringLiteral("P17"), document[2].toString());
    values.insert(QStringLiteral("P14"), document[1].toString() + QLatin1Char(' ') + process);
    values.insert(QStringLiteral("P9"), itsCode);
    return values;
}

QString QuotaListSelect(const TPermitScope& scope, QVariantMap& params)
{
    return QStringLiteral("select * from pek p where ") + QuotaRows(scope, params) +
           QStringLiteral(" order by p.p14,p.p4,p.p15");
}

QString QuotaPollutantsSelect(const TPermitScope& scope, QVariantMap& params)
{
    // Gives each pair of name and code once. The name in p7 is also what QuotaTotals matches by,
    // so rows whose names differ are totalled apart even under one code.
    return QStringLiteral("select distinct p.p7,p.p15 from pek p where ") + QuotaRows(scope, params) +
           QStringLiteral(" order by p.p15");
}

std::pair<double, double> QuotaTotals(TDM& dm, const TPermitScope& scope, const QString& p7)
{
    QVariantMap params{{QStringLiteral("p7"), p7}};
    std::pair<double, double> totals{0, 0};
    for (const QVariantList& row : dm.SelectRows(QStringLiteral("select p.p10,p.p12 from pek p where ") +
                                                     QuotaRows(scope, params) + QStringLiteral(" and p.p7=:p7"),
                                                 params)) {
        // Adds p10 into first and p12 into second; with no matching rows both stay 0.
        totals.first += Number(row.value(0).toString());
        totals.second += Number(row.value(1).toString());
    }
    return totals;
}

void TakePickedSourcesIntoQuotas(TDM& dm, const TPermitScope& scope, const QStringList& lines)
{
    QList<TSourceKey> sources;
    for (const QString& line : lines) {
        // The line starts with the number and then the enterprise, as in "15;120", the reverse of
        // TSourceKey::Text, so FromText cannot read it.
        const int niz = line.section(QLatin1Char(';'), 0, 0).trimmed().toInt();
        const QString kodp = line.section(QLatin1Char(';'), 1, 1).trimmed();
        // The line's region is not read, so it is looked up in the inventory. A line with no
        // matching source is dropped without a message.
        const QList<QVariantList> found = dm.SelectRows(
            QStringLiteral("select first 1 reg from b0302 where kodp=:kodp and niz=:niz and year_=0"), QVariantList{kodp, niz});
        if (!found.isEmpty())
            sources << TSourceKey{kodp, found.first().value(0).toString(), niz};
    }
    TakeSourcesIntoQuotas(dm, scope, sources, true);
}

}   // namespace impactreg

#include "modules/impact/core/TechnologicalNorms.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/PermitSources.h"
#include "modules/impact/core/PermitTechnologies.h"

#include "platform/text/Format.h"
#include "platform/text/NumberText.h"

#include <algorithm>

namespace impactreg {

const QString NoProductionText = QStringLiteral("мощность?");

namespace {

QString Fixed(double value, int decimals)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, decimals);
}

double NumberOr(const QString& text, double fallback)
{
    double value = fallback;
    if (!TryReadNumberText(text, PointOrCommaNumberOptions(fallback), value))
        return fallback;
    return value;
}

QList<TBatIndicator> LoadIndicators(TDM& dm, const QString& bat)
{
    QList<TBatIndicator> indicators;
    if (bat.isEmpty())
        return indicators;
    for (const QVariantList& row :
         dm.SelectRows(QStringLiteral("select kodzw,namezv,klop,eivibprod,vibprod,kvibprod,eikonc,konc from sprndtvp "
                                      "where idm=:idm order by id"),
                       QVariantList{bat}))
        indicators << TBatIndicator{row[0].toString(), row[1].toString(), row[2].toString(),  row[3].toString(),
                                    row[6].toString(), row[4].toDouble(), row[5].toDouble(), row[7].toDouble()};
    return indicators;
}

// The links of the technology (kod 0 sources, else outlets) as enterprise and number or outlet id;
// in group mode those of the group's technologies with the same technique.
struct TLink
{
    QString Kodp, Niz, Id;
};

QList<TLink> Links(TDM& dm, const TPermitScope& scope, TNormMedium medium,
                                         const QMap<QString, QString>& row)
{
    const bool emissions = medium == TNormMedium::Emissions;
    const QString kind = emissions ? QStringLiteral("k.kod=0") : QStringLiteral("k.kod<>0");
    QVariantMap params;
    QString sql = QStringLiteral("select t.kodp,k.niz,k.id from kerndt k join pek t on t.id=k.id1 where ") + kind;
    if (scope.Leaf) {
        params.insert(QStringLiteral("id"), row.value(QStringLiteral("ID")));
        sql += QStringLiteral(" and k.id1=:id");
    } else {
        params.insert(QStringLiteral("y"), scope.Year);
        params.insert(QStringLiteral("bat"), row.value(emissions ? QStringLiteral("P10") : QStringLiteral("P11")));
        sql += QStringLiteral(" and t.nt=77 and t.year_=:y and t.%1=:bat and ").arg(emissions ? "p10" : "p11") +
               SectionCondition(scope, QStringLiteral("t"), params);
    }
    QList<TLink> links;
    for (const QVariantList& link : dm.SelectRows(sql, params))
        links << TLink{link[0].toString().trimmed(), link[1].toString().trimmed(), link[2].toString()};
    return links;
}

QString GroupName(TDM& dm, const TPermitScope& scope, const QString& name, const QString& kodp)
{
    if (scope.Leaf)
        return name;
    return name + QStringLiteral(" (") + dm.GetSQL(QStringLiteral("select snaz from b0002 where kod=:kod"), {kodp}) +
           QLatin1Char(')');
}

QList<TNormSource> EmissionSources(TDM& dm, const TPermitScope& scope, const QList<TLink>& links,
                                   const QStringList& codes)
{
    QList<TNormSource> sources;
    for (const auto& [kodp, niz, linkId] : links) {
        const QList<QVariantList> found = dm.SelectRows(
            QStringLiteral("select niz,nkiz,ob,vr from b0302 where year_=0 and kodp=:kodp and niz=:niz"), QVariantList{kodp, niz});
        if (found.isEmpty())
            continue;
        TNormSource source{kodp, found[0][0].toString(), GroupName(dm, scope, found[0][1].toString(), kodp), linkId,
                           found[0][2].toDouble(), found[0][3].toDouble(), {}};
        if (!codes.isEmpty())
            for (const QVariantList& row : dm.SelectRows(
                     QStringLiteral("select a.kdzv,a.nzv,(select first 1 z.kop from klzav z where z.kdzv=a.kdzv),a.konc2,"
                                    "a.mos,a.mog from b0304 a where a.year_=0 and a.kodp=:kodp and a.niz=:niz order by a.kdzv"),
                     QVariantList{kodp, niz}))
                if (codes.contains(row[0].toString().trimmed()))
                    source.Pollutants << TNormPollutant{row[0].toString().trimmed(), row[1].toString(), row[2].toString(),
                                                        row[3].toDouble(), row[4].toDouble(), row[5].toDouble()};
        sources << source;
    }
    std::stable_sort(sources.begin(), sources.end(),
                     [](const TNormSource& a, const TNormSource& b) { return a.Number.toInt() < b.Number.toInt(); });
    return sources;
}

QList<TNormSource> Outlets(TDM& dm, const TPermitScope& scope, const QList<TLink>& links,
                           const QStringList& codes)
{
    QList<TNormSource> outlets;
    for (const auto& [kodp, id, linkId] : links) {
        const QList<QVariantList> found = dm.SelectRows(
            QStringLiteral("select o.num,o.naim,coalesce(c.hourondayfact,0)*coalesce(c.dayonyearfact,0),"
                           "coalesce(v.lim,0)+coalesce(v.slim,0)+coalesce(v.blim,0) from water_obj o "
                           "left join water_obj_char c on c.kodp=o.kodp and c.id=o.id and c.year_=:y "
                           "left join water_obj_volume v on v.kodp=o.kodp and v.id=o.id and v.year_=:y and v.monthid=0 "
                           "and v.n_stat=-1 where o.kodp=:kodp and o.id=:id"),
            QVariantMap{{QStringLiteral("y"), scope.Year}, {QStringLiteral("kodp"), kodp}, {QStringLiteral("id"), id}});
        if (found.isEmpty())
            continue;
        TNormSource outlet{kodp, found[0][0].toString(), GroupName(dm, scope, found[0][1].toString(), kodp), linkId,
                           found[0][3].toDouble(), found[0][2].toDouble(), {}};
        // Each pollutant once: after treatment when measured so, else before.
        QStringList taken;
        if (!codes.isEmpty())
            for (const QVariantList& row :
                 dm.SelectRows(QStringLiteral("select kzw,kzw_name,cy from water_qual where year_=:y and kodp=:kodp and "
                                              "idwo=:id order by kzw,bp desc"),
                               QVariantMap{{QStringLiteral("y"), scope.Year}, {QStringLiteral("kodp"), kodp},
                                           {QStringLiteral("id"), id}})) {
                const QString code = row[0].toString().trimmed();
                if (!codes.contains(code) || taken.contains(code))
                    continue;
                taken << code;
                const double concentration = row[2].toDouble();
                TNormPollutant pollutant{code, row[1].toString(), GetWaterPollutantHazardClass(dm, code), concentration, 0,
                                         outlet.Volume * concentration * 0.000000001};
                if (outlet.Hours != 0)
                    pollutant.PerSecond = outlet.Volume * concentration / outlet.Hours * 1000 / 3600;
                outlet.Pollutants << pollutant;
            }
        outlets << outlet;
    }
    std::stable_sort(outlets.begin(), outlets.end(),
                     [](const TNormSource& a, const TNormSource& b) { return a.Number.toInt() < b.Number.toInt(); });
    return outlets;
}

// Rows of one table numbered as they are added.
void Add(QList<TNormRow>& table, TNormRow row)
{
    const QString number = QString::number(table.size() + 1);
    row.Values.insert(QStringLiteral("P2"), number);
    row.Values.insert(QStringLiteral("NUM"), number);
    table << row;
}

}   // namespace

bool IsInCommaList(const QString& code, const QString& list)
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return false;
    for (const QString& item : list.split(QLatin1Char(',')))
        if (item.trimmed() == wanted)
            return true;
    return false;
}

QStringList BatCodes(const QList<TBatIndicator>& indicators)
{
    QStringList codes;
    for (const TBatIndicator& indicator : indicators)
        for (const QString& item : indicator.Codes.split(QLatin1Char(',')))
            if (const QString code = item.trimmed(); !code.isEmpty() && !codes.contains(code))
                codes << code;
    return codes;
}

TObjectIndicator ObjectIndicator(const TBatIndicator& indicator, double volume, const QList<TNormSource>& sources)
{
    TObjectIndicator object;
    const bool specific = indicator.Specific != 0;
    if (!specific && indicator.Concentration == 0)
        return object;
    object.Unit = specific ? indicator.SpecificUnit : indicator.ConcentrationUnit;
    object.Bat = FloatToStr(specific ? indicator.Specific : indicator.Concentration);
    if (specific && volume == 0) {
        object.Object = NoProductionText;
        return object;
    }
    const double factor = specific ? indicator.Divisor / volume : 0;
    double value = 0;
    for (const TNormSource& source : sources)
        for (const TNormPollutant& pollutant : source.Pollutants)
            if (IsInCommaList(pollutant.Code, indicator.Codes)) {
                value = specific ? value + factor * pollutant.Annual : std::max(value, pollutant.Concentration);
                object.Total += pollutant.Annual;
            }
    object.Object = FloatToStr(value);
    const double bat = specific ? indicator.Specific : indicator.Concentration;
    object.BatValue = bat;
    object.Value = value;
    object.Coefficient = value == 0 ? 1.0 : std::min(bat, value) / value;
    return object;
}

QString ComparisonText(double coefficient)
{
    const double ratio = 1 / coefficient;
    if (ratio <= 1)
        return QStringLiteral("Т.п.объекта лучше НДТ");
    return QStringLiteral("Т.п.объекта > НДТ в ") + Fixed(ratio, 6) +
           (ratio < 5 ? QStringLiteral(" раза") : QStringLiteral(" раз"));
}

TIndicatorNorm IndicatorNorm(const TBatIndicator& indicator, const TObjectIndicator& object, double production)
{
    TIndicatorNorm norm;
    if (!object.Coefficient)
        return norm;
    if (indicator.Specific != 0) {
        if (production <= 0 || object.BatValue < 0 || object.Value < 0 || indicator.Divisor == 0)
            return norm;
        norm.Norm = production * std::min(object.BatValue, object.Value) / indicator.Divisor;
    } else {
        norm.Norm = object.Total;
    }
    norm.Coefficient = object.Coefficient;
    if (*norm.Coefficient > 0)
        norm.Comparison = ComparisonText(*norm.Coefficient);
    return norm;
}

std::optional<double> SourceNormOfPollutant(const TNormPollutant& pollutant, const QList<TBatIndicator>& indicators,
                                            const QList<TObjectIndicator>& objects)
{
    std::optional<double> norm;
    for (qsizetype i = 0; i < indicators.size() && i < objects.size(); ++i)
        if (IsInCommaList(pollutant.Code, indicators[i].Codes))
            norm = objects[i].Coefficient ? std::optional<double>(pollutant.Annual * *objects[i].Coefficient) : std::nullopt;
    return norm;
}

QList<TNormPollutant> PollutantTotals(const QList<TNormSource>& sources)
{
    QMap<QString, TNormPollutant> totals;
    for (const TNormSource& source : sources)
        for (const TNormPollutant& pollutant : source.Pollutants) {
            auto found = totals.find(pollutant.Code);
            if (found == totals.end()) {
                totals.insert(pollutant.Code, pollutant);
                continue;
            }
            found->Concentration = std::max(found->Concentration, pollutant.Concentration);
            found->PerSecond += pollutant.PerSecond;
            found->Annual += pollutant.Annual;
        }
    return totals.values();
}

TNormTechnology LoadNormTechnology(TDM& dm, const TPermitScope& scope, TNormMedium medium, const QMap<QString, QString>& row)
{
    const bool emissions = medium == TNormMedium::Emissions;
    TNormTechnology technology;
    const auto value = [&row](const char* column) { return row.value(QString::fromLatin1(column)); };
    technology.Id = value("ID");
    technology.Name = value("P1");
    technology.BatCode = value("P16");
    technology.ItsCode = value("P17");
    technology.Unit = value("P5");
    technology.Production = value("P15");
    const TTechnologyFigures figures = TechnologyFigures(dm, scope, {value("ID"), value("P10"), value("P11"), value("P15")});
    technology.SourceCount = emissions ? figures.C11 : figures.C11a;
    technology.PollutantCount = emissions ? figures.C12 : figures.C12a;
    technology.Volume = emissions ? figures.C15 : figures.C15a;
    if (!scope.Leaf)
        technology.Production = FloatToStr(technology.Volume);
    const QString bat = emissions ? value("P10") : value("P11");
    if (bat.isEmpty())
        return technology;
    technology.Indicators = LoadIndicators(dm, bat);
    const QStringList codes = BatCodes(technology.Indicators);
    const QList<TLink> links = Links(dm, scope, medium, row);
    technology.Sources = emissions ? EmissionSources(dm, scope, links, codes) : Outlets(dm, scope, links, codes);
    for (const TBatIndicator& indicator : technology.Indicators)
        technology.Objects << ObjectIndicator(indicator, technology.Volume, technology.Sources);
    return technology;
}

TNormTables BuildNormTables(TNormMedium medium, const QList<TNormTechnology>& technologies)
{
    const bool emissions = medium == TNormMedium::Emissions;
    TNormTables tables;
    for (const TNormTechnology& technology : technologies) {
        TNormRow summary;
        summary.Values = {{QStringLiteral("P14"), technology.Name},
                          {QStringLiteral("P3"), QString::number(technology.SourceCount)},
                          {QStringLiteral("P4"), QString::number(technology.PollutantCount)}};
        if (emissions) {
            summary.Values.insert(QStringLiteral("P8"), technology.ItsCode);
            summary.Values.insert(QStringLiteral("P7"), technology.BatCode);
        }
        const int summaryIndex = int(tables.Summary.size());
        if (technology.Indicators.isEmpty() && technology.Sources.isEmpty()) {
            Add(tables.Summary, summary);
            continue;
        }
        const auto newRow = [&] {
            TNormRow row;
            if (emissions)
                row.Summary = summaryIndex;
            return row;
        };
        TNormRow current = newRow();
        current.Values = {{QStringLiteral("P14"), technology.Name},
                          {QStringLiteral("P4"), QString::number(technology.SourceCount)},
                          {QStringLiteral("P5"), technology.Unit},
                          {QStringLiteral("P6"), technology.Production}};
        if (emissions)
            summary.Values.insert(QStringLiteral("P6"), QString::number(tables.Calculations.size() + 1));
        const double production = NumberOr(technology.Production, -1);

        QList<std::pair<QString, std::optional<double>>> remembered;
        for (qsizetype i = 0; i < technology.Indicators.size(); ++i) {
            if (i > 0) {
                Add(tables.Calculations, current);
                current = newRow();
            }
            const TBatIndicator& indicator = technology.Indicators[i];
            const TObjectIndicator& object = technology.Objects.value(i);
            QMap<QString, QString>& v = current.Values;
            v.insert(QStringLiteral("P1"), indicator.Name);
            v.insert(QStringLiteral("P7"), indicator.HazardClass);
            v.insert(QStringLiteral("P8"), object.Unit);
            v.insert(QStringLiteral("P9"), object.Bat);
            v.insert(QStringLiteral("P10"), object.Unit);
            v.insert(QStringLiteral("P11"), object.Object);
            const TIndicatorNorm norm = IndicatorNorm(indicator, object, production);
            if (norm.Norm)
                v.insert(QStringLiteral("P16"), Fixed(*norm.Norm, 8));
            if (emissions) {
                v.insert(QStringLiteral("P18"), indicator.Codes);
                v.insert(QStringLiteral("IDPOL"), FloatToStr(object.Total));
                v.insert(QStringLiteral("P19"), norm.Comparison);
            }
            remembered << std::pair{indicator.Codes, norm.Coefficient};
        }

        QString pendingName = technology.Name;
        QString prefix = QStringLiteral("в т.ч. ");
        bool useCurrent = technology.Indicators.isEmpty();
        for (const TNormSource& source : technology.Sources) {
            if (!useCurrent) {
                Add(tables.Calculations, current);
                current = newRow();
            }
            useCurrent = false;
            current.Values.insert(QStringLiteral("P14"), prefix + source.Number + QLatin1Char(' ') + source.Name);
            prefix = QStringLiteral("  ");
            current.Values.insert(QStringLiteral("P12"), emissions ? QStringLiteral("м3/с") : QStringLiteral("м3/год"));
            current.Values.insert(QStringLiteral("P13"), FloatToStr(source.Volume));
            current.Values.insert(QStringLiteral("P17"), FloatToStr(source.Hours));
            bool firstPollutant = true, firstMatch = true;
            for (const TNormPollutant& pollutant : source.Pollutants) {
                TNormRow indicatorRow;
                QMap<QString, QString>& r = indicatorRow.Values;
                r.insert(QStringLiteral("P14"), pendingName);
                pendingName.clear();
                if (firstPollutant) {
                    r.insert(QStringLiteral("P9"), source.Number);
                    r.insert(QStringLiteral("P3"), source.Name);
                }
                firstPollutant = false;
                if (emissions)
                    r.insert(QStringLiteral("P18"), pollutant.Code);
                r.insert(QStringLiteral("P4"), pollutant.Name);
                r.insert(QStringLiteral("P6"), pollutant.HazardClass);
                const auto match = std::find_if(remembered.cbegin(), remembered.cend(),
                                                [&](const auto& item) { return IsInCommaList(pollutant.Code, item.first); });
                const std::optional<double> k = match != remembered.cend() ? match->second : std::nullopt;
                if (k && source.Hours != 0) {
                    const double perHour = pollutant.Annual / source.Hours / 36;
                    r.insert(QStringLiteral("P8"), Fixed(perHour * (emissions ? 10000 : 10000000000.0) * *k, 8));
                    if (source.Volume == 0)
                        r.insert(QStringLiteral("P7"), FloatToStr(pollutant.Concentration));
                    else if (emissions)
                        r.insert(QStringLiteral("P7"), Fixed(perHour / source.Volume * 10000000 * *k, 8));
                    else
                        r.insert(QStringLiteral("P7"), Fixed(pollutant.Annual / source.Volume * 1000000000 * *k, 8));
                } else {
                    r.insert(QStringLiteral("P7"), FloatToStr(pollutant.Concentration));
                    r.insert(QStringLiteral("P8"), FloatToStr(pollutant.PerSecond));
                }
                Add(tables.SourceIndicators, indicatorRow);
                if (match == remembered.cend())
                    continue;
                if (!firstMatch) {
                    Add(tables.Calculations, current);
                    current = newRow();
                }
                firstMatch = false;
                QMap<QString, QString>& v = current.Values;
                v.insert(QStringLiteral("P1"), pollutant.Name);
                v.insert(QStringLiteral("P10"), QStringLiteral("т/год"));
                if (emissions) {
                    v.insert(QStringLiteral("P18"), pollutant.Code);
                    v.insert(QStringLiteral("P20"), FloatToStr(pollutant.Concentration));
                    v.insert(QStringLiteral("P21"), FloatToStr(pollutant.PerSecond));
                    v.insert(QStringLiteral("IDPOL"), FloatToStr(pollutant.Annual));
                } else {
                    v.insert(QStringLiteral("P11"), FloatToStr(pollutant.Annual));
                }
                if (k) {
                    v.insert(QStringLiteral("P15"), Fixed(pollutant.Annual * *k, 8));
                    if (emissions) {
                        v.insert(QStringLiteral("P22"), Fixed(pollutant.Concentration * *k, 8));
                        v.insert(QStringLiteral("P23"), Fixed(pollutant.PerSecond * *k, 8));
                        v.insert(QStringLiteral("P24"), Fixed(*k, 6));
                    }
                }
            }
        }
        Add(tables.Calculations, current);
        Add(tables.Summary, summary);
    }
    return tables;
}

QString SourcePickerFilter(TDM& dm, const TPermitScope& scope, const QList<TBatIndicator>& indicators, bool markedOnly)
{
    QStringList linked;
    for (const QVariantList& row : dm.SelectRows(
             QStringLiteral("select distinct k.niz from kerndt k where k.kod=0 and k.id1 in (select t.id from pek t where "
                            "t.kodp=:kodp and t.reg=:reg and t.nt=77 and t.year_=:y)"),
             QVariantList{scope.Kodp, scope.Reg, scope.Year}))
        linked << row.value(0).toString().trimmed();
    QString filter = linked.isEmpty() ? QString() : QLatin1Char('!') + linked.join(QLatin1Char(';'));
    if (markedOnly) {
        QStringList codes;
        for (const TBatIndicator& indicator : indicators)
            codes << indicator.Codes;
        filter += QLatin1Char('/') + codes.join(QLatin1Char(';'));
    }
    return filter;
}

QList<int> NormTableCodes(TNormMedium medium)
{
    return medium == TNormMedium::Emissions ? QList<int>{67, 68, 78} : QList<int>{69, 70, 79};
}

void WriteNormTables(TDM& dm, const TPermitScope& scope, TNormMedium medium)
{
    const QList<int> codes = NormTableCodes(medium);
    for (int nt : codes)
        dm.ExecQuerySQL(QStringLiteral("delete from pek where kodp=:kodp and reg=:reg and year_=:y and nt=:nt"),
                        {scope.Kodp, scope.Reg, scope.Year, nt});
    QList<TNormTechnology> technologies;
    const QList<QVariantList> list = dm.SelectRows(
        QStringLiteral("select id,p1,p5,p10,p11,p15,p16,p17 from pek where kodp=:kodp and reg=:reg and nt=77 and year_=:y "
                       "order by cast(num as integer)"),
        QVariantList{scope.Kodp, scope.Reg, scope.Year});
    for (const QVariantList& technology : list) {
        if (medium == TNormMedium::Discharges && technology[4].toString().isEmpty())
            continue;
        QMap<QString, QString> row;
        const char* const columns[] = {"ID", "P1", "P5", "P10", "P11", "P15", "P16", "P17"};
        for (int i = 0; i < 8; ++i)
            row.insert(QString::fromLatin1(columns[i]), technology[i].toString());
        technologies << LoadNormTechnology(dm, scope, medium, row);
    }
    const TNormTables tables = BuildNormTables(medium, technologies);
    QStringList summaryIds;
    const auto insert = [&](int nt, const TNormRow& row) {
        const QString id = dm.NewId();
        QStringList columns{QStringLiteral("id"), QStringLiteral("kodp"), QStringLiteral("reg"), QStringLiteral("nt"),
                            QStringLiteral("year_")};
        QVariantList values{id, scope.Kodp, scope.Reg, nt, scope.Year};
        if (row.Summary >= 0) {
            columns << QStringLiteral("idm");
            values << summaryIds.value(row.Summary);
        }
        for (auto it = row.Values.cbegin(); it != row.Values.cend(); ++it) {
            columns << it.key().toLower();
            values << (it.value().isEmpty() ? QVariant() : QVariant(it.value()));
        }
        QStringList marks;
        for (const QString& column : columns)
            marks << QLatin1Char(':') + column;
        dm.ExecQuerySQL(QStringLiteral("insert into pek (%1) values (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                        values);
        return id;
    };
    for (const TNormRow& row : tables.Summary)
        summaryIds << insert(codes[0], row);
    for (const TNormRow& row : tables.Calculations)
        insert(codes[1], row);
    for (const TNormRow& row : tables.SourceIndicators)
        insert(codes[2], row);
    dm.MainTR.CommitRetaining();
}

QString GetWaterPollutantHazardClass(TDM& dm, const QString& code)
{
    const QList<QVariantList> found =
        dm.SelectRows(QStringLiteral("select rkloh,rklor from klzw where kzw=:kzw"), QVariantList{code});
    if (found.isEmpty())
        return QString();
    const QString first = found[0][0].toString().trimmed();
    const QString second = found[0][1].toString().trimmed();
    if (!first.isEmpty() && !second.isEmpty())
        return std::min(first, second);
    return first.isEmpty() ? second : first;
}

std::pair<double, double> SplitWorkingHours(int hours)
{
    if (hours < 366)
        return {1, double(hours)};
    return {double(hours / 365), 365};
}

int WriteOutletBack(TDM& dm, int year, const TOutletEdit& outlet)
{
    const int id = outlet.Niz * 10 + 1;
    dm.ExecQuerySQL(QStringLiteral("update water_obj set num=:num,id=:id,naim=:naim where kodp=:kodp and id=:old"),
                    {outlet.Niz, id, outlet.Name, outlet.Kodp, outlet.OldId});
    const QVariantList key{outlet.Kodp, outlet.OldId, year};
    if (dm.GetSQL(QStringLiteral("select count(*) from water_obj_char where kodp=:kodp and id=:id and year_=:y"), key).toInt() == 0)
        dm.ExecQuerySQL(QStringLiteral("insert into water_obj_char (kodp,id,year_,hourondayfact,dayonyearfact) values "
                                       "(:kodp,:id,:y,:h,:d)"),
                        {outlet.Kodp, id, year, outlet.HoursPerDay, outlet.Days});
    else
        dm.ExecQuerySQL(QStringLiteral("update water_obj_char set id=:id,hourondayfact=:h,dayonyearfact=:d where kodp=:kodp "
                                       "and id=:old and year_=:y"),
                        {id, outlet.HoursPerDay, outlet.Days, outlet.Kodp, outlet.OldId, year});
    if (dm.GetSQL(QStringLiteral("select count(*) from water_obj_volume where kodp=:kodp and id=:id and year_=:y and "
                                 "monthid=0 and n_stat=-1"),
                  key)
            .toInt() == 0)
        dm.ExecQuerySQL(QStringLiteral("insert into water_obj_volume (id,kodp,year_,monthid,n_stat,kkw,blim) values "
                                       "(:id,:kodp,:y,0,-1,'  ',:blim)"),
                        {id, outlet.Kodp, year, outlet.Blim});
    else
        dm.ExecQuerySQL(QStringLiteral("update water_obj_volume set id=:id,blim=:blim where kodp=:kodp and id=:old and "
                                       "year_=:y and monthid=0 and n_stat=-1"),
                        {id, outlet.Blim, outlet.Kodp, outlet.OldId, year});
    // The measurements follow the outlet's new id and number.
    if (id != outlet.OldId)
        dm.ExecQuerySQL(QStringLiteral("update water_qual set idwo=:id,monid=:num where kodp=:kodp and idwo=:old"),
                        {id, QString::number(outlet.Niz), outlet.Kodp, outlet.OldId});
    return id;
}

}   // namespace impactreg

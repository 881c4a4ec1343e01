#include "modules/landuse/core/FarmTables.h"

#include "modules/landuse/core/ContaminationPlots.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseRoutines.h"

#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

#include <QVariant>

#include <cmath>

namespace landuse {

namespace {

QString Fixed(double value, int decimals)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 11, decimals);
}
QString Hectares(const QVariant& m2)
{
    return Fixed(m2.toDouble() / 10000, 3);
}
QString Whole(const QVariant& value, double factor)
{
    return Fixed(value.toDouble() * factor, 0);
}
QString ContentText(double value)
{
    return FormatFloatTrimmed(TFloatFormat::ffFixed, 15, 8, value);
}
QString AreaText(double m2)
{
    return FloatToStrF(m2 / 10000, TFloatFormat::ffFixed, 10, 2);
}
QString Stored(const QVariant& value)
{
    return value.isNull() ? QString() : QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
}
QString RegionFilter(const QString& reg)
{
    return reg == QLatin1String("0") ? QString() : reg;
}
bool IsGroup(TDM& dm, const QString& kodp)
{
    return dm.GetSQL(QStringLiteral("select count(*) from SPISOKALLPRNAME(?)"), {kodp}).toInt() > 1;
}

// The yearly row's columns the 4.6 layouts print, after the plot's name, soil, composition,
// enterprise and its short name.
const QString YearlyColumns = QStringLiteral(
    "t.YEAR_, t.PLOSH, t.NAME34, t.SKULT, t.KOD34, t.KULT, s.MEXSOS, s.SVIDPOCH, t.PROCGUM, t.PH, t.VAZOT, t.VFOSFOR, "
    "t.VKALIY, t.VORG, t.PEST, t.VPEST, (select first 1 w.NAIM from WATER_OBJ w where w.KODP = ? and w.ID = t.NUMIPOL * 10), "
    "t.POLIVP, t.PLOSHPOL, t.PLOSHNAV, t.PLOSHOSU, t.UROJP, t.UROJF, s.NAME, b.SNAZ");

// P1 to P23 of a row of YearlyColumns; First and Last the texts of P1 and P23.
QStringList Table46Row(const QVariantList& r, bool okpd, const QString& first, const QString& last)
{
    return {first,
            QString(),
            Hectares(r[1]),
            (okpd ? r[2] : r[3]).toString(),
            (okpd ? r[4] : r[5]).toString(),
            r[6].toString(),
            r[7].toString(),
            Stored(r[8]),
            Stored(r[9]),
            Whole(r[10], 10),
            Whole(r[11], 10),
            Whole(r[12], 10),
            Whole(r[13], 0.01),
            r[14].toString(),
            Whole(r[15], 10),
            r[16].toString(),
            Stored(r[17]),
            Hectares(r[18]),
            Hectares(r[19]),
            Hectares(r[20]),
            Stored(r[21]),
            Stored(r[22]),
            last};
}

// The plots of table 4.7: the group's current plots of the region.
std::vector<QVariantList> Table47Plots(TDM& dm, const TFarmScope& scope, const QString& order)
{
    return dm.QueryRows(QStringLiteral("select s.ID, s.KODP, s.REG, s.NAME, coalesce((select k.NAME from KLREG k where k.KOD = s.REG), '') "
                                       "|| ' ' || coalesce((select b.SNAZ from B0002 b where b.KOD = s.KODP), '') from ZEMUCHSX s "
                                       "where s.KODP in (select KODP from SPISOKALLPRNAME(?)) and s.REG starting with ? "
                                       "and s.ID1 is null order by ") +
                            order,
                        {scope.Kodp, RegionFilter(scope.Reg)});
}

// A plot's monitoring rows: area, actual irrigation, code, name, unit, kind of norm, norm text,
// norm and average content per pollutant.
std::vector<QVariantList> MonitoringRows(TDM& dm, const QVariantList& plot, int year)
{
    return dm.QueryRows(
        QStringLiteral("select t.PLOSH, t.POLIVF, r.KODZW, r.NAME_ZW, r.EDIZM, r.VIDPDK, r.TEXTPDK, r.PDK, avg(r.SKZW) "
                       "from CALCMONTREZ(?, ?, ?, ?, null, 0, ?, 5) r join ZEMUCHSXTEK t on t.ID1 = ? and t.YEAR_ = ? "
                       "where r.NT in (select NT from ZEMMONT where ID1 = ?) "
                       "group by t.PLOSH, t.POLIVF, r.KODZW, r.NAME_ZW, r.EDIZM, r.VIDPDK, r.TEXTPDK, r.PDK"),
        {plot[1], plot[2], SoilMedium, NoPolygon, year, plot[0], year, plot[0]});
}

}   // namespace

void InsertByContent(QList<TContentArea>& list, const TContentArea& pair, int limit)
{
    int at = 0;
    while (at < list.size() && list[at].Content >= pair.Content)
        ++at;
    list.insert(at, pair);
    while (list.size() > limit)
        list.removeLast();
}

TTableRows FarmTable46(TDM& dm, const TFarmScope& scope)
{
    const bool group = IsGroup(dm, scope.Kodp);
    TTableRows rows;
    for (const QVariantList& r : dm.QueryRows(
             QStringLiteral("select ") + YearlyColumns +
                 QStringLiteral(" from ZEMUCHSX s join ZEMUCHSXTEK t on t.ID1 = s.ID and t.YEAR_ = ? "
                                "join B0002 b on b.KOD = s.KODP where s.KODP in (select KODP from SPISOKALLPRNAME(?)) "
                                "and s.REG starting with ? and s.ID1 is null order by s.NAME, s.ID"),
             {scope.Kodp, scope.Year, scope.Kodp, RegionFilter(scope.Reg)}))
        rows << Table46Row(r, scope.Okpd, r[23].toString(), group ? r[24].toString() : QString());
    return rows;
}

TTableRows FarmProjectTable(TDM& dm, const TFarmScope& scope, qlonglong project)
{
    TTableRows rows;
    for (const QVariantList& r : dm.QueryRows(
             QStringLiteral("select ") + YearlyColumns +
                 QStringLiteral(" from ZEMUCHSX s join ZEMUCHSXTEK t on t.ID1 = s.ID left join B0002 b on b.KOD = s.KODP "
                                "where s.ID1 = ? order by s.NAME, t.YEAR_"),
             {scope.Kodp, project}))
        rows << Table46Row(r, scope.Okpd, r[0].toString(), r[23].toString());
    return rows;
}

TTableRows FarmTable47(TDM& dm, const TFarmScope& scope)
{
    struct TPollutant
    {
        QString Code, Name, NormText;
        QList<TContentArea> Irrigated, Dry;
    };
    QList<TPollutant> pollutants;
    for (const QVariantList& plot : Table47Plots(dm, scope, QStringLiteral("s.ID")))
        for (const QVariantList& r : MonitoringRows(dm, plot, scope.Year)) {
            const QString code = r[2].toString();
            auto found = std::find_if(pollutants.begin(), pollutants.end(), [&](const TPollutant& p) { return p.Code == code; });
            if (found == pollutants.end()) {
                pollutants.append({code, r[3].toString(), r[6].toString(), {}, {}});
                found = pollutants.end() - 1;
            }
            const TContentArea pair{r[8].toDouble(), r[0].toDouble()};
            if (r[1].toDouble() != 0)
                InsertByContent(found->Irrigated, pair, 4);
            else
                InsertByContent(found->Dry, pair, 2);
        }
    TTableRows rows;
    for (const TPollutant& p : std::as_const(pollutants)) {
        QStringList row(15);
        row[0] = p.Name;
        row[1] = p.NormText;
        const double norm = StrToFloatDefPointOrComma(p.NormText, 0);
        double polluted = 0;
        const auto put = [&](const QList<TContentArea>& list, int first) {
            for (int k = 0; k < list.size(); ++k) {
                row[first + 2 * k] = ContentText(list[k].Content);
                row[first + 2 * k + 1] = AreaText(list[k].AreaM2);
                if (list[k].Content > norm)
                    polluted += list[k].AreaM2;
            }
        };
        put(p.Irrigated, 2);
        put(p.Dry, 10);
        if (polluted > 0)
            row[14] = AreaText(polluted);
        rows << row;
    }
    return rows;
}

TTableRows FarmTable47Changed(TDM& dm, const TFarmScope& scope)
{
    struct TEntry
    {
        QString Plot;
        double Hectares = 0, Irrigation = 0, Content = 0;
    };
    struct TPollutant
    {
        QString Code, Name, Unit, NormKind, NormText;
        double Norm = 0, Polluted = 0;
        QList<TEntry> Entries;
    };
    const bool group = IsGroup(dm, scope.Kodp);
    TTableRows rows;
    QList<TPollutant> pollutants;
    QString groupName;
    const auto writeOut = [&] {
        for (const TPollutant& p : std::as_const(pollutants)) {
            const QStringList head{p.Name, p.NormKind, p.Unit, p.NormText};
            for (const TEntry& e : p.Entries)
                rows << head + QStringList{e.Plot, ContentText(e.Hectares), ContentText(e.Irrigation), ContentText(e.Content),
                                           group ? groupName : QString()};
            rows << head + QStringList{QStringLiteral("Всего загрязнено"), QString(), QString(), ContentText(p.Polluted),
                                       group ? groupName : QString()};
        }
        pollutants.clear();
    };
    bool first = true;
    for (const QVariantList& plot : Table47Plots(dm, scope, QStringLiteral("s.REG, s.KODP, s.ID"))) {
        const QString name = plot[4].toString();
        if (first || name != groupName) {
            writeOut();
            groupName = name;
            first = false;
        }
        for (const QVariantList& r : MonitoringRows(dm, plot, scope.Year)) {
            const QString code = r[2].toString();
            auto found = std::find_if(pollutants.begin(), pollutants.end(), [&](const TPollutant& p) { return p.Code == code; });
            if (found == pollutants.end()) {
                pollutants.append({code, r[3].toString(), r[4].toString(), r[5].toString(), r[6].toString(), r[7].toDouble(), 0, {}});
                found = pollutants.end() - 1;
            }
            const double hectares = r[0].toDouble() / 10000;
            found->Entries.append({plot[3].toString(), hectares, r[1].toDouble(), r[8].toDouble()});
            if (r[8].toDouble() > found->Norm)
                found->Polluted += hectares;
        }
    }
    writeOut();
    return rows;
}

TTableRows FarmPlannedTable(TDM& dm, qlonglong project)
{
    struct TResult
    {
        int Year = 0;
        double Hectares = 0, Irrigation = 0, Content = 0;
    };
    struct TPlot
    {
        QString Name;
        QList<TResult> Results;
    };
    struct TPollutant
    {
        QString Code, Name, Kind, Unit, NormText;
        QList<TPlot> Plots;
    };
    QList<TPollutant> pollutants;
    for (const QVariantList& r : dm.QueryRows(
             QStringLiteral("select s.ID, s.NAME, o.KODZW, o.SKZW, k.NAME, coalesce(k.PDK, 0), coalesce(k.ODK, 0), k.NKEDI1, "
                            "o.YEAR_, (select first 1 t.PLOSH from ZEMUCHSXTEK t where t.ID1 = s.ID and t.YEAR_ = o.YEAR_), "
                            "(select first 1 t.POLIVP from ZEMUCHSXTEK t where t.ID1 = s.ID and t.YEAR_ = o.YEAR_) "
                            "from ZEMPOKP o join ZEMUCHSX s on s.ID = o.ID1 join KLZP k on k.KZW = cast(o.KODZW as varchar(20)) "
                            "where s.ID1 = ? order by o.KODZW, s.NAME, o.YEAR_"),
             {project})) {
        const QString code = r[2].toString();
        auto pollutant = std::find_if(pollutants.begin(), pollutants.end(), [&](const TPollutant& p) { return p.Code == code; });
        if (pollutant == pollutants.end()) {
            const bool pdk = r[5].toDouble() != 0;
            pollutants.append({code, r[4].toString(), pdk ? QStringLiteral("ПДК") : QStringLiteral("ОДК"), r[7].toString(),
                               FloatToStr(pdk ? r[5].toDouble() : r[6].toDouble()), {}});
            pollutant = pollutants.end() - 1;
        }
        const QString plotName = r[1].toString();
        auto plot = std::find_if(pollutant->Plots.begin(), pollutant->Plots.end(), [&](const TPlot& p) { return p.Name == plotName; });
        if (plot == pollutant->Plots.end()) {
            pollutant->Plots.append({plotName, {}});
            plot = pollutant->Plots.end() - 1;
        }
        plot->Results.append({r[8].toInt(), r[9].toDouble() / 10000, r[10].toDouble(), r[3].toDouble()});
    }
    TTableRows rows;
    for (const TPollutant& p : std::as_const(pollutants))
        for (const TPlot& plot : p.Plots)
            for (const TResult& result : plot.Results)
                rows << QStringList{p.Name, p.Kind, p.Unit, p.NormText, plot.Name, ContentText(result.Hectares),
                                    ContentText(result.Irrigation), ContentText(result.Content), QString::number(result.Year)};
    return rows;
}

}   // namespace landuse

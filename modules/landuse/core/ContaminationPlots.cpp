#include "modules/landuse/core/ContaminationPlots.h"

#include "modules/landuse/core/LanduseDM.h"

#include "platform/text/Format.h"

namespace landuse {

namespace {

const char* const CopiedPlotColumns =
    "NAME, PLOSH, XLIST, YLIST, TYPDEGR, OPXLAM, CHXLAM, STEPXLAM, OPXLAM1, CHXLAM1, MOSHXLAM1, STEPXLAM1, OPXLAM2, "
    "CHXLAM2, MOSHXLAM2, GLUBXLAM2, STEPXLAM2";

}   // namespace

TIndicatorSelect IndicatorSelect(const QString& kodp, const QString& reg, int year, qlonglong plot,
                                 const std::optional<QString>& point)
{
    if (point)
        return {QStringLiteral("select KODZW, NAME_ZW, EDIZM, VIDPDK, TEXTPDK, PDK, RFK FONS, SKZW, MKZW "
                               "from CALCMONTREZ(?, ?, ?, ?, ?, 0, ?, 5) order by KODZW"),
                {kodp, reg, SoilMedium, NoPolygon, *point, year}};
    return {QStringLiteral("select KODZW, NAME_ZW, EDIZM, VIDPDK, TEXTPDK, PDK, avg(RFK) FONS, avg(SKZW) SKZW, "
                           "max(MKZW) MKZW from CALCMONTREZ(?, ?, ?, ?, null, 0, ?, 5) "
                           "where NT in (select NT from ZEMMONT where ID1 = ?) "
                           "group by KODZW, NAME_ZW, EDIZM, VIDPDK, TEXTPDK, PDK order by KODZW"),
            {kodp, reg, SoilMedium, NoPolygon, year, plot}};
}

QList<TIndicatorRow> ReadIndicatorRows(TDM& dm, const TIndicatorSelect& select)
{
    QList<TIndicatorRow> rows;
    for (const QVariantList& row : dm.QueryRows(select.Sql, select.Params))
        rows << TIndicatorRow{row.value(0).toString(), row.value(1).toString(), row.value(7).toDouble(),
                              row.value(6).toDouble(), row.value(5).toDouble()};
    return rows;
}

TPlannedComponent PlannedComponentOf(TDM& dm, const QString& code)
{
    TPlannedComponent component;
    const std::vector<QVariantList> rows =
        dm.QueryRows(QStringLiteral("select coalesce(PDK, 0), coalesce(ODK, 0), NAME, NKEDI1 from KLZP where KZW = ?"), {code});
    if (rows.empty())
        return component;
    const QVariantList& row = rows.front();
    const bool permissible = row.value(0).toDouble() != 0;
    component.NormKind = permissible ? QStringLiteral("ПДК") : QStringLiteral("ОДК");
    component.Norm = row.value(permissible ? 0 : 1).toDouble();
    component.NormText = FloatToStr(component.Norm);
    component.Name = row.value(2).toString();
    component.Unit = row.value(3).toString();
    return component;
}

QList<TDegradationRow> ReadDegradationRows(TDM& dm, qlonglong plot)
{
    QList<TDegradationRow> rows;
    for (const QVariantList& row :
         dm.QueryRows(QStringLiteral("select a.NAME, a.PRIZ, a.ZNACH, a.ZNACH1, a.ZNACH2, a.ZNACH3, b.ZNACH from ZEMSDEG a "
                                     "left join ZEMSDEGPOK b on a.NUM = b.NUM and b.ID1 = ? order by a.NUM"),
                      {plot})) {
        TDegradationRow degradation;
        degradation.Name = row.value(0).toString();
        degradation.Priz = row.value(1).toInt();
        for (int i = 0; i < 4; ++i)
            degradation.Thresholds[i] = row.value(2 + i).toDouble();
        if (!row.value(6).isNull())
            degradation.Value = row.value(6).toDouble();
        rows << degradation;
    }
    return rows;
}

int AddContaminationProjectYear(TDM& dm, qlonglong project, const QString& kodp, const QString& reg, int windowYear,
                                std::optional<int> from)
{
    const QString latest = dm.GetSQL(QStringLiteral("select max(YEAR_) from ZEMUCHZAG where ID1 = ?"), {project});
    const int year = (latest.isEmpty() ? windowYear - 1 : latest.toInt()) + 1;
    if (latest.isEmpty() || !from) {
        dm.ExecQuerySQL(QStringLiteral("insert into ZEMUCHZAG (ID, ID1, KODP, REG, YEAR_) values (?, ?, ?, ?, ?)"),
                        {dm.NewId().toLongLong(), project, kodp, reg, year});
        return year;
    }
    const QString columns = QLatin1String(CopiedPlotColumns);
    for (const QVariantList& plot :
         dm.QueryRows(QStringLiteral("select ID from ZEMUCHZAG where ID1 = ? and YEAR_ = ? order by ID"), {project, *from})) {
        const qlonglong copy = dm.NewId().toLongLong();
        dm.ExecQuerySQL(QStringLiteral("insert into ZEMUCHZAG (ID, ID1, KODP, REG, YEAR_, ") + columns +
                            QStringLiteral(") select ?, ID1, KODP, REG, ?, ") + columns +
                            QStringLiteral(" from ZEMUCHZAG where ID = ?"),
                        {copy, year, plot.value(0)});
        for (const QVariantList& indicator :
             dm.QueryRows(QStringLiteral("select KODZW, SKZW, FONS from LANDUSEOKP where ID1 = ? order by ID"), {plot.value(0)}))
            dm.ExecQuerySQL(QStringLiteral("insert into LANDUSEOKP (ID, ID1, YEAR_, KODZW, SKZW, FONS) values (?, ?, ?, ?, ?, ?)"),
                            {dm.NewId().toLongLong(), copy, year, indicator.value(0), indicator.value(1), indicator.value(2)});
    }
    return year;
}

}   // namespace landuse

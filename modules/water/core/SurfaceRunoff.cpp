#include "modules/water/core/SurfaceRunoff.h"

#include "modules/water/core/NullableNumbers.h"

#include "shared/data/MDM.h"

#include "platform/text/DateTime.h"

#include <QDate>
#include <QHash>

namespace hydrouse {

int RunoffYearDays(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

int RunoffSiteDays(std::optional<double> days, int year)
{
    return days && *days != 0 ? int(*days) : RunoffYearDays(year);
}

std::optional<double> RunoffAnnualVolume(std::optional<double> daily, int days)
{
    return ProductForm(daily, double(days), 1000);
}

int NextFreeSiteNumber(const QList<int>& taken, int start)
{
    int number = start;
    while (taken.contains(number))
        ++number;
    return number;
}

QList<int> RunoffSiteNumbers(const QString& kodp, int year)
{
    QList<int> numbers;
    for (const QVariantList& row : mdm::DM->QueryRows(QStringLiteral("select VRG1 from WP_POTR where KODP = :KODP and "
                                                                     "YEAR_ = :YEAR_ and TIP = 7 and VRG1 is not null"),
                                                      {kodp, year}))
        numbers << row.value(0).toInt();
    return numbers;
}

QString EnsureOutletSystem(const QString& kodp, const QString& region, const QString& num)
{
    QString id = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from WP_SYS where KODP = :KODP and NUM = :NUM and "
                                                "TIP = 4"),
                                 {kodp, num});
    if (id.isEmpty()) {
        id = mdm::DM->NewId();
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, KODP, REG, TIP, NUM) values (:ID, :KODP, :REG, 4, :NUM)"),
                         {id, kodp, region, num});
    }
    return id;
}

int FillRunoffSitesFromProjects(const QString& kodp, const QString& region, int year)
{
    const int days = RunoffYearDays(year);
    int filled = 0;
    int number = 1;
    for (const QVariantList& object : mdm::DM->QueryRows(
             QStringLiteral("select ID, NUM, NAIM, PLACE from WATER_OBJ where KODP = :KODP and KIW = 82 and (STARTUSE is "
                            "null or STARTUSE <= :LAST) and (ENDUSE is null or ENDUSE >= :FEB) order by NUM"),
             {kodp, QDate(year, 12, 31), QDate(year, 2, 1)})) {
        const std::vector<QVariantList> projects = mdm::DM->QueryRows(
            QStringLiteral("select first 1 p.ID, l.IDCALC from WATER_PROJ_UOUNSET p join WATER_PROJ_UOUNSET_LIST l on "
                           "l.KODP = p.KODP and l.IDPROJ = p.ID where p.KODP = :KODP and p.STATUS = 1 and p.YEAR_ <= :Y "
                           "and :Y2 <= p.YEAR_ + p.NUMYEAR and l.IDWO = :WO"),
            {kodp, year, year, object.value(0)});
        const QString project = projects.empty() ? QString() : projects.front().value(0).toString();
        if (project.isEmpty() || project == QLatin1String("0"))
            continue;
        const QString calculation = projects.front().value(1).toString();
        const QString method =
            mdm::DM->GetSQL(QStringLiteral("select MET from WATER_MET_CALC_LIST where ID = :ID"), {calculation});
        QHash<int, double> values;
        for (const QVariantList& result : mdm::DM->QueryRows(
                 QStringLiteral("select KSUM, VAL from WATER_MET_CALC where ID = :ID and MET = :MET and KZW = '' and VAL "
                                "is not null"),
                 {calculation, method.toInt()}))
            values[result.value(0).toInt()] = result.value(1).toDouble();
        if (values.contains(10) && values[10] == 0)
            continue;
        const QString outlet = EnsureOutletSystem(kodp, region, object.value(1).toString());
        QString site = mdm::DM->GetSQL(QStringLiteral("select first 1 ID from WP_POTR where KODP = :KODP and YEAR_ = :Y "
                                                      "and TIP = 7 and OID = :OID"),
                                       {kodp, year, outlet});
        if (site.isEmpty()) {
            site = mdm::DM->NewId();
            number = NextFreeSiteNumber(RunoffSiteNumbers(kodp, year), number);
            mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, REG, YEAR_, TIP, OID, NAME, VRG1) values (:ID, "
                                            ":KODP, :REG, :Y, 7, :OID, :NAME, :VRG1)"),
                             {site, kodp, region, year, outlet,
                              object.value(2).toString() + QStringLiteral(", ") + object.value(3).toString(), number});
        }
        // a figure without its results stays empty
        const auto quotient = [](std::optional<double> dividend, double divisor) {
            return dividend ? QVariant(*dividend / divisor) : QVariant();
        };
        const auto sum = [&](int a, int b) -> std::optional<double> {
            if (!values.contains(a) || !values.contains(b))
                return std::nullopt;
            return values[a] + values[b];
        };
        const auto one = [&](int code) -> std::optional<double> {
            return values.contains(code) ? std::optional(values[code]) : std::nullopt;
        };
        const QVariant discharge = quotient(sum(20, 30), days);
        const QVariant watering = quotient(one(40), days);
        mdm::DM->ExecSQL(QStringLiteral("update WP_POTR set VRG = :VRG, CALCID = :CALC, ONORM = :ONORM, OGFACT = :OGFACT, "
                                        "OFACT = :OFACT, KOL = :KOL, PNORM = :PNORM, PFACT = :PFACT where ID = :ID"),
                         {days, calculation, discharge, quotient(one(10), 1000), discharge, quotient(one(12), 1000),
                          watering, watering, site});
        ++filled;
    }
    return filled;
}

}   // namespace hydrouse

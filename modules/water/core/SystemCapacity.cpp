#include "modules/water/core/SystemCapacity.h"

#include "modules/water/core/NullableNumbers.h"

#include "shared/data/MDM.h"

namespace hydrouse {

namespace {

QString Figure(double value)
{
    return QString::number(value);
}

QString Percent(double value)
{
    return QString::number(value, 'f', 3);
}

}   // namespace

TCapacity ReadCapacity(const QString& systemId, int year, int mode)
{
    TCapacity c;
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select PFS, PFG, PNS, PNG, OFS, OFG, ONS, ONG, SUFS, SUFG, SUNS, SUNG, UPFS, UPFG, UPNS, UPNG "
                       "from GETMOSH_WP_SYS(:ID, :YEAR_, :MODE_)"),
        {systemId, year, mode});
    if (rows.empty())
        return c;
    double* targets[] = {&c.Pfs,  &c.Pfg,  &c.Pns,  &c.Png,  &c.Ofs,  &c.Ofg,  &c.Ons,  &c.Ong,
                         &c.Sufs, &c.Sufg, &c.Suns, &c.Sung, &c.Upfs, &c.Upfg, &c.Upns, &c.Upng};
    for (int i = 0; i < 16; ++i)
        *targets[i] = rows.front().value(i).toDouble();
    return c;
}

std::array<TCapacityRow, 2> CapacityGridRows(const TCapacity& s, const TLeaks& leaks, double vrg, bool byVolumes)
{
    const double actualBase = byVolumes ? s.Pfg : s.Pfs;
    const double permittedBase = byVolumes ? s.Png : s.Pns;
    const double actualMakeUp = byVolumes ? s.Sufg + leaks.Ufg : s.Sufs + leaks.Ufs;
    const double actualLosses = byVolumes ? s.Sufg : s.Sufs;
    const double permittedLosses = byVolumes ? s.Sung : s.Suns;
    return {TCapacityRow{Figure(s.Pfs), Figure(s.Pfg), Figure(s.Sufs + leaks.Ufs), Figure(s.Sufg + leaks.Ufg),
                         Percent(PercentOf(actualBase, actualMakeUp)), Figure(leaks.Vrs), Figure(s.Sufs),
                         Figure(s.Sufg), Percent(PercentOf(actualBase, actualLosses)), Figure(leaks.Ufs),
                         Figure(leaks.Ufg)},
            TCapacityRow{Figure(s.Pns), Figure(s.Png), Figure(s.Suns), Figure(s.Sung),
                         Percent(PercentOf(permittedBase, permittedLosses)), Figure(vrg), Figure(s.Suns),
                         Figure(s.Sung), Percent(PercentOf(permittedBase, permittedLosses)), QString(), QString()}};
}

QList<TLossLine> ReadLossTable(const QString& systemId, int kind)
{
    QList<TLossLine> lines;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select t.IND, t.NAME, t.MEDIT, v.VALS, v.VALG from WP_SYS_TABL t "
                            "left join WP_SYS_VAL v on v.IND = t.IND and v.ID = :ID where t.TIP = :TIP order by t.IND"),
             {systemId, kind})) {
        TLossLine line{row.value(0).toInt(), row.value(1).toString(), row.value(2).toInt() == 1, {}, {}};
        if (!row.value(3).isNull())
            line.Vals = row.value(3).toDouble();
        if (!row.value(4).isNull())
            line.Valg = row.value(4).toDouble();
        lines << line;
    }
    return lines;
}

void StoreLossValues(const QString& systemId, const TLossLine& line)
{
    mdm::TDM& dm = *mdm::DM;
    if (dm.GetIntSQL(QStringLiteral("select count(*) from WP_SYS_VAL where ID = :ID and IND = :IND"), 0,
                     {systemId, line.Ind}) == 0)
        dm.ExecSQL(QStringLiteral("insert into WP_SYS_VAL (ID, IND, VALS, VALG) values (:ID, :IND, :VALS, :VALG)"),
                   {systemId, line.Ind, NullableNumber(line.Vals), NullableNumber(line.Valg)});
    else
        dm.ExecSQL(QStringLiteral("update WP_SYS_VAL set VALS = :VALS, VALG = :VALG where ID = :ID and IND = :IND"),
                   {NullableNumber(line.Vals), NullableNumber(line.Valg), systemId, line.Ind});
}

TLossSums StoreLossSums(const QString& systemId, QList<TLossLine>& lines)
{
    QList<TLossRow> rows;
    for (const TLossLine& line : lines)
        rows << TLossRow{line.Ind, line.Vals, line.Valg};
    const TLossSums sums = SumLosses(rows);
    for (TLossLine& line : lines) {
        if (line.Ind == 1) {
            line.Vals = sums.ActualDaily;
            line.Valg = sums.ActualYearly;
        } else if (line.Ind == 2) {
            line.Vals = sums.PermittedDaily;
            line.Valg = sums.PermittedYearly;
        } else {
            continue;
        }
        StoreLossValues(systemId, line);
    }
    return sums;
}

void RecalculateLosses(const QString& systemId, QList<TLossLine>& lines, double vrs, double vrg, bool yearly)
{
    for (TLossLine& line : lines) {
        const int kind = LossRowKind(line.Ind);
        if (kind == 0)
            continue;
        const double days = kind == 1 ? vrs : vrg;
        if (yearly)
            line.Valg = YearlyFromDaily(line.Vals.value_or(0), days);
        else if (const std::optional<double> daily = DailyFromYearly(line.Valg.value_or(0), days))
            line.Vals = *daily;
        StoreLossValues(systemId, line);
    }
    StoreLossSums(systemId, lines);
}

std::optional<double> LossPercent(const TLossLine& line, const TCapacity& s, bool byVolumes)
{
    const int kind = LossRowKind(line.Ind);
    if (kind == 0)
        return std::nullopt;
    const double base = kind == 1 ? (byVolumes ? s.Pfg : s.Pfs) : (byVolumes ? s.Png : s.Pns);
    if (base <= 0)
        return std::nullopt;
    return (byVolumes ? line.Valg.value_or(0) : line.Vals.value_or(0)) / base * 100;
}

}   // namespace hydrouse

#include "modules/methods/core/BatteryCalc.h"

#include <algorithm>

namespace methodbook {

TBatteryEmission BatteryCharging(double q, const std::vector<std::pair<int, int>>& batteries, int connected,
                                 int cycle)
{
    long long charged = 0;
    int largest = 0;
    for (const auto& [capacity, charges] : batteries) {
        charged += static_cast<long long>(capacity) * charges;
        largest = std::max(largest, capacity);
    }
    TBatteryEmission emission;
    emission.Mog = q * 0.9 * static_cast<double>(charged) / 1e9;
    emission.Msut = connected * static_cast<double>(largest) * q * 0.9 / 1e9;
    emission.Mos = cycle < 1 ? 0 : emission.Msut * 10000 / (cycle * 36.0);
    return emission;
}

TBatteryEmission BatteryMelting(double q, double surface, int heatings, int seconds)
{
    TBatteryEmission emission;
    emission.Mos = surface * q;
    emission.Mog = heatings * surface * seconds * q / 1e6;
    return emission;
}

QString BatteryReportTemplate(int kind, int process)
{
    if (kind == 1)
        return process == 2 ? QStringLiteral("BATAR11.dbr") : process == 1 ? QStringLiteral("BATAR1.dbr")
                                                                          : QStringLiteral("BATAR2.dbr");
    return QStringLiteral("BATAR2.dbr");
}

TBatteryCalc::TBatteryCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids)
    : rows_(database, transaction), results_(rows_, QStringLiteral("TABBAT3"), ids), ids_(ids)
{
}

void TBatteryCalc::Run()
{
    const auto in = rows_.First(QStringLiteral("select * from TABBAT1 where IDS=:IDS"), {ids_});
    if (!in)
        return;
    std::vector<std::pair<int, int>> batteries;
    for (const TSqlRow& row : rows_.Select(QStringLiteral("select EMK, KOL from TABBAT21 where IDS=:IDS"), {ids_}))
        batteries.emplace_back(row.Int("EMK"), row.Int("KOL"));
    const int kind = in->Int("IDTP");
    for (const TSqlRow& factor :
         rows_.Select(QStringLiteral("select KDZV, KOL from METBAT_ZV where IDTP=:IDTP and IDTO=:IDTO"),
                      {kind, in->Int("IDTO")})) {
        const double q = factor.Num("KOL");
        const TBatteryEmission emission =
            kind == 1 ? BatteryCharging(q, batteries, in->Int("KOL"), in->Int("CIKL"))
                      : BatteryMelting(q, in->Num("PL"), in->Int("KOL2"), in->Int("VR"));
        QVariantMap columns{{QStringLiteral("UDKL"), q},
                            {QStringLiteral("MOS"), emission.Mos},
                            {QStringLiteral("MOG"), emission.Mog}};
        if (kind == 1)
            columns[QStringLiteral("MSUT")] = emission.Msut;
        results_.Write(factor.Int("KDZV"), columns);
    }
}

}   // namespace methodbook

/*
 * Calculates the emissions of engine test stands in two stages. The first goes through every
 * engine on every stand, adds up yearly tonnes for idling and for running under load, and records
 * the highest stand power for diesel and for petrol. The second uses those maxima for the one-time
 * emissions, so it can only run after the loop is complete. Both stages add to the same totals per
 * pollutant and fill one report table each.
 */
#include "modules/methods/core/EngineTestCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>

namespace methodbook {

namespace {

// Returns the first row in which all the given columns equal their keys, or null. The pointer
// leads into the table itself, so callers here finish with it before another row is added.
QVariantMap* FindRow(TReportRows& table, std::initializer_list<std::pair<const char*, QVariant>> keys)
{
    for (QVariantMap& row : table.Rows)
        if (std::all_of(keys.begin(), keys.end(),
                        [&row](const auto& key) { return row.value(QLatin1String(key.first)) == key.second; }))
            return &row;
    return nullptr;
}

}   // namespace

double StandPower(double power, int standType)
{
    // A stand of type 2 counts 30 percent less: 100 becomes 70.
    return standType == 2 ? power - power * 30 / 100 : power;
}

TEngineTestResult CalculateEngineTests(const std::vector<TTestStand>& stands, const std::vector<TEngineFactor>& factors,
                                       double dieselStands, double petrolStands)
{
    TEngineTestResult result;
    result.Engines.Columns = {QStringLiteral("NUM"),    QStringLiteral("MODEL"),    QStringLiteral("KDZV"),
                              QStringLiteral("NZV"),    QStringLiteral("UDVBR0"),   QStringLiteral("MOG0"),
                              QStringLiteral("UDVBR1"), QStringLiteral("MOG1"),     QStringLiteral("POWER"),
                              QStringLiteral("OB"),     QStringLiteral("VR0"),      QStringLiteral("VR1"),
                              QStringLiteral("CIST"),   QStringLiteral("NMODEL"),   QStringLiteral("TIPSTEND"),
                              QStringLiteral("TIPTOPL")};
    result.Engines.Texts = {QStringLiteral("NZV"), QStringLiteral("NMODEL")};
    result.OneTime.Columns = {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("UDVBRB"), QStringLiteral("MOSB"),
                              QStringLiteral("UDVBRD"), QStringLiteral("MOSD")};
    result.OneTime.Texts = {QStringLiteral("NZV")};

    for (const TTestStand& stand : stands)
        for (const TTestEngine& engine : stand.Engines) {
            const double power = StandPower(engine.Power, stand.Type);
            // Idling and load share one row per stand, model and pollutant. Whichever comes first
            // creates it with the engine's data, and the other adds its own two columns. A
            // pollutant with a factor for only one of the two runs leaves the other pair of
            // columns unset.
            const auto engineRow = [&](const TEngineFactor& factor) -> QVariantMap& {
                if (QVariantMap* row = FindRow(result.Engines, {{"NUM", stand.Num}, {"MODEL", engine.Model}, {"KDZV", factor.Code}}))
                    return *row;
                result.Engines.Rows.push_back({{QStringLiteral("NUM"), stand.Num},
                                               {QStringLiteral("MODEL"), engine.Model},
                                               {QStringLiteral("KDZV"), factor.Code},
                                               {QStringLiteral("NZV"), factor.Name},
                                               {QStringLiteral("OB"), engine.Volume},
                                               {QStringLiteral("VR0"), engine.IdleMinutes},
                                               {QStringLiteral("VR1"), engine.LoadMinutes},
                                               {QStringLiteral("CIST"), engine.PerYear},
                                               {QStringLiteral("NMODEL"), engine.Name},
                                               {QStringLiteral("TIPTOPL"), engine.Fuel},
                                               {QStringLiteral("POWER"), power},
                                               {QStringLiteral("TIPSTEND"), stand.Type}});
                return result.Engines.Rows.back();
            };
            for (const TEngineFactor& factor : factors)
                if (factor.Fuel == engine.Fuel && factor.Run == 0) {
                    // Idling depends on the engine volume. Minutes become seconds and grams become
                    // tonnes: 100 engines * 2 * 0.05 * 10 min * 60 / 1000000 = 0.006.
                    const double mog = RoundDigits(
                        engine.PerYear * engine.Volume * factor.Specific * engine.IdleMinutes * 60 / 1000000, 8);
                    // Only the yearly part is added here; the one-time part is 0 until the second
                    // stage.
                    result.Accumulate(factor.Code, 0, mog);
                    QVariantMap& row = engineRow(factor);
                    row.insert(QStringLiteral("UDVBR0"), factor.Specific);
                    row.insert(QStringLiteral("MOG0"), mog);
                }
            // The stand type, not the engine's fuel, decides which maximum is raised, and the
            // power compared is already reduced for type 2. Other types raise neither.
            if (stand.Type == 0 || stand.Type == 3)
                result.MaxPowerDiesel = std::max(result.MaxPowerDiesel, power);
            else if (stand.Type == 1 || stand.Type == 2)
                result.MaxPowerPetrol = std::max(result.MaxPowerPetrol, power);
            for (const TEngineFactor& factor : factors)
                if (factor.Fuel == engine.Fuel && factor.Run == 1) {
                    // Under load the stand power replaces the volume: 50 engines * 70 * 0.01 * 20
                    // min * 60 / 1000000 = 0.042.
                    const double mog =
                        RoundDigits(engine.PerYear * power * factor.Specific * engine.LoadMinutes * 60 / 1000000, 8);
                    result.Accumulate(factor.Code, 0, mog);
                    QVariantMap& row = engineRow(factor);
                    row.insert(QStringLiteral("UDVBR1"), factor.Specific);
                    row.insert(QStringLiteral("MOG1"), mog);
                }
        }

    // Adds the one-time emissions of one fuel, 1 for petrol and 0 for diesel, writing them to the
    // columns named by the caller.
    const auto oneTime = [&](int fuel, double stands, double maxPower, const char* specificColumn, const char* mosColumn) {
        // Without stands of this fuel no rows or totals are added.
        if (stands <= 0)
            return;
        for (const TEngineFactor& factor : factors) {
            // Only the load factors count here; idling has no part in the one-time value.
            if (factor.Fuel != fuel || factor.Run != 1)
                continue;
            // All the stands given are taken to run at the highest power found: 2 * 0.01 * 70 =
            // 1.4.
            const double mos = RoundDigits(stands * factor.Specific * maxPower, 8);
            result.Accumulate(factor.Code, mos, 0);
            // A pollutant emitted by both fuels keeps a single row, where the second call fills
            // the other pair of columns.
            QVariantMap* row = FindRow(result.OneTime, {{"KDZV", factor.Code}});
            if (!row) {
                result.OneTime.Rows.push_back({{QStringLiteral("KDZV"), factor.Code}, {QStringLiteral("NZV"), factor.Name}});
                row = &result.OneTime.Rows.back();
            }
            row->insert(QLatin1String(specificColumn), factor.Specific);
            row->insert(QLatin1String(mosColumn), mos);
        }
    };
    // Petrol goes first, so its pollutants lead the table and diesel appends only those not yet
    // there.
    oneTime(1, petrolStands, result.MaxPowerPetrol, "UDVBRB", "MOSB");
    oneTime(0, dieselStands, result.MaxPowerDiesel, "UDVBRD", "MOSD");
    // The maxima are handed to the report even when a fuel has no stands and its one-time part was
    // skipped.
    result.Print.insert(QStringLiteral("MAXPOWERB"), result.MaxPowerPetrol);
    result.Print.insert(QStringLiteral("MAXPOWERD"), result.MaxPowerDiesel);
    return result;
}

}   // namespace methodbook

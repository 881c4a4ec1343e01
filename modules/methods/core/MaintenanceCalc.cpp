/*
 * Calculates emissions of workshop maintenance jobs: copper works, rubber repair, washing of
 * parts, and fuel equipment. Copper and rubber works fill three tables, one for each kind of work,
 * and add the same figures to totals by pollutant; washing and fuel equipment return totals with
 * values for printing. A kind whose flag is off, or whose hours or counts would make a divisor
 * zero, is passed over. Throughout, emissions are grams a second and tonnes a year.
 */
#include "modules/methods/core/MaintenanceCalc.h"

#include "shared/data/ObFunc.h"

namespace methodbook {

namespace {

constexpr double SecondsPerHour = 3600;
constexpr double GramsPerTonne = 1000000;

TReportRows KindTable(int id)
{
    TReportRows table;
    table.Id = id;
    table.Columns = {QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("UDVBR"), QStringLiteral("MOS"),
                     QStringLiteral("MOG")};
    table.Texts = {QStringLiteral("NZV")};
    return table;
}

// Fills the kind's table and the overall totals together, so a pollutant found in several kinds
// has a row in each table but one summed total.
void AddKindRow(TKindsResult& result, int kind, int code, const QString& name, double specific, double mos, double mog)
{
    result.Kinds[kind].Rows.push_back({{QStringLiteral("KDZV"), code},
                                       {QStringLiteral("NZV"), name},
                                       {QStringLiteral("UDVBR"), specific},
                                       {QStringLiteral("MOS"), mos},
                                       {QStringLiteral("MOG"), mog}});
    result.Accumulate(code, mos, mog);
}

// All three tables get their Id (11, 12, 13) and columns in advance, so a kind that is skipped
// still has a well-formed, empty table.
TKindsResult EmptyKinds()
{
    TKindsResult result;
    for (int kind = 0; kind < 3; ++kind)
        result.Kinds[kind] = KindTable(11 + kind);
    return result;
}

}   // namespace

TKindsResult CalculateCopperWorks(const TInputRow& row, const std::array<std::vector<QVariantMap>, 3>& materials)
{
    TKindsResult result = EmptyKinds();
    for (int kind = 0; kind < 3; ++kind) {
        if (!row.Flag(QLatin1String(CopperKindFlags[kind])))
            continue;
        // Both values are divisors in the grams a second of this kind; the other two kinds divide
        // by no input.
        if (kind == 0 && (row(QStringLiteral("COUNTP1")) <= 0 || row(QStringLiteral("VR1")) <= 0))
            continue;
        for (const QVariantMap& material : materials[kind]) {
            const double specific = material.value(QStringLiteral("UDVBR")).toDouble();
            double mog = 0;
            double mos = 0;
            if (kind == 0) {
                // This kind starts from the annual amount of material and spreads the result over
                // hours and COUNTP1. The other kinds start from a rate and multiply it by time.
                mog = specific * row(QStringLiteral("MPRIP")) / GramsPerTonne;
                mos = mog * GramsPerTonne / (row(QStringLiteral("VR1")) * row(QStringLiteral("COUNTP1")) * SecondsPerHour);
            } else if (kind == 1) {
                mog = specific * row(QStringLiteral("VR2")) * row(QStringLiteral("COUNTP2")) * SecondsPerHour / GramsPerTonne;
                mos = specific * row(QStringLiteral("COUNTIST2"));
            } else {
                // With a specific value of 0.001, PLV 2, 250 days and 4 hours, mos is 0.002 g/s
                // and mog is 0.001 * 2 * 250 * 4 * 3600 / 1000000 = 0.0072 t.
                mog = specific * row(QStringLiteral("PLV")) * row(QStringLiteral("DAYYEAR")) * row(QStringLiteral("VR3")) *
                      SecondsPerHour / GramsPerTonne;
                mos = specific * row(QStringLiteral("PLV"));
            }
            AddKindRow(result, kind, material.value(QStringLiteral("KDZV")).toInt(),
                       material.value(QStringLiteral("NZV")).toString(), specific, mos, mog);
        }
    }
    return result;
}

TKindsResult CalculateRubberRepair(const TInputRow& row)
{
    TKindsResult result = EmptyKinds();
    if (row.Flag(QLatin1String(RubberKindFlags[0]))) {
        // Grams a second for one machine. Two machines give 0.0452 g/s, and over 250 days of 4
        // hours 0.16272 t.
        const double dust = 0.0226;
        const double machines = row(QStringLiteral("COUNTST1"));
        AddKindRow(result, 0, 2978, QStringLiteral("Пыль резинового вулканизатора"), dust, machines * dust,
                   machines * dust * row(QStringLiteral("DAYYEAR1")) * row(QStringLiteral("VR1")) * SecondsPerHour /
                       GramsPerTonne);
    }
    // VR2 is a divisor, so without hours the kind gives no row, not even its annual figure.
    if (row.Flag(QLatin1String(RubberKindFlags[1])) && row(QStringLiteral("VR2")) > 0) {
        const double gasoline = 900;
        // The two figures come from separate amounts: COUNTMATD2 is spread over VR2 for grams a
        // second, COUNTMAT2 gives the tonnes. COUNTMATD2 0.5 in 1 hour gives 0.125 g/s; COUNTMAT2
        // 100 gives 0.09 t.
        AddKindRow(result, 1, 2704, QStringLiteral("Бензин"), gasoline,
                   row(QStringLiteral("COUNTMATD2")) * gasoline / (row(QStringLiteral("VR2")) * SecondsPerHour),
                   row(QStringLiteral("COUNTMAT2")) * gasoline / GramsPerTonne);
    }
    // Days and hours both stand in the divisor below, hence the two lower bounds.
    if (row.Flag(QLatin1String(RubberKindFlags[2])) && row(QStringLiteral("VR3")) > 0 && row(QStringLiteral("DAYYEAR3")) >= 1) {
        const std::pair<int, double> pollutants[] = {{330, 0.0054}, {337, 0.0018}};
        for (const auto& [code, specific] : pollutants) {
            const double mog = row(QStringLiteral("COUNTMAT3")) * specific / GramsPerTonne;
            const double mos = mog * GramsPerTonne * row(QStringLiteral("COUNTST3")) /
                               (row(QStringLiteral("DAYYEAR3")) * row(QStringLiteral("VR3")) * SecondsPerHour);
            AddKindRow(result, 2, code, code == 330 ? QStringLiteral("Сернистый ангидрид") : QStringLiteral("Углерода оксид"),
                       specific, mos, mog);
        }
    }
    return result;
}

// Any value other than 1, including 0 for a kind not chosen, falls to pollutant 2732.
TWashingKind WashingKind(int kind)
{
    return kind == 1 ? TWashingKind{155, 0.0016} : TWashingKind{2732, 0.433};
}

TCalcOutput CalculateWashing(const TInputRow& row)
{
    const TWashingKind kind = WashingKind(row.Int(QStringLiteral("VID")));
    // The specific value is in grams a second per square metre. Kind 1 with one source of 0.5
    // gives 0.0008 g/s, and 200 days of 5 hours make 0.00288 t.
    const double mos = row(QStringLiteral("COUNTIST")) * kind.PerSquareMetre * row(QStringLiteral("PL"));
    TCalcOutput out;
    out.Add(kind.Code, mos, mos * row(QStringLiteral("DAYYEAR")) * row(QStringLiteral("VR")) * SecondsPerHour / GramsPerTonne);
    out.Print.insert(QStringLiteral("UdVbr"), kind.PerSquareMetre);
    return out;
}

TCalcOutput CalculateFuelEquipment(const TInputRow& row)
{
    TCalcOutput out;
    // Rounds before both storing and accumulating, so the totals are sums of exactly the figures
    // printed.
    const auto keep = [&out](int kind, int code, double mos, double mog) {
        mos = RoundDigits(mos, 8);
        mog = RoundDigits(mog, 8);
        out.Print.insert(QStringLiteral("MOS%1").arg(kind), mos);
        out.Print.insert(QStringLiteral("MOG%1").arg(kind), mog);
        out.Accumulate(code, mos, mog);
    };
    // Every print value exists from the start, so a kind that is switched off or has no hours
    // prints 0.
    for (int kind = 1; kind <= 3; ++kind) {
        out.Print.insert(QStringLiteral("MOS%1").arg(kind), 0);
        out.Print.insert(QStringLiteral("MOG%1").arg(kind), 0);
    }
    if (row.Flag(QLatin1String(FuelEquipmentKindFlags[0]))) {
        const double mos = row(QStringLiteral("PL")) * 0.0433;
        keep(1, 2732, mos, mos * row(QStringLiteral("DAYYEAR1")) * row(QStringLiteral("VR1")) * SecondsPerHour / GramsPerTonne);
    }
    // Kind number and specific value of each test. Both report pollutant 2754, which is why keep
    // accumulates.
    const std::pair<int, double> tests[] = {{2, 317}, {3, 788}};
    for (const auto& [kind, specific] : tests) {
        const double hours = row(QStringLiteral("VR%1").arg(kind));
        // Kinds count from 1 as in the field names, the flag array from 0.
        if (!row.Flag(QLatin1String(FuelEquipmentKindFlags[kind - 1])) || hours <= 0)
            continue;
        // COUNTDIZD and VR give the grams a second, COUNTDIZ alone the tonnes. For kind 2,
        // COUNTDIZD2 3.6 in 1 hour gives 3.6 * 317 / 3600 = 0.317 g/s, and COUNTDIZ2 1000 gives
        // 0.317 t.
        keep(kind, 2754, row(QStringLiteral("COUNTDIZD%1").arg(kind)) * specific / (hours * SecondsPerHour),
             row(QStringLiteral("COUNTDIZ%1").arg(kind)) * specific / GramsPerTonne);
    }
    return out;
}

}   // namespace methodbook

#include "modules/water/core/WaterUseRecalc.h"

#include "modules/water/core/NullableNumbers.h"

#include <array>
#include <initializer_list>

namespace hydrouse {

const std::pair<const char*, const char*> FactFromNormColumns[7] = {
    {"norm", "fact"},   {"vrsnorm", "vrs"}, {"vrgnorm", "vrg"}, {"pnorm", "pfact"},
    {"pgnorm", "pgfact"}, {"onorm", "ofact"}, {"ognorm", "ogfact"},
};

namespace {

// target := a × b / d (product form) or a / b × d (quotient form).
struct TDerivation
{
    const char* Target;
    const char* A;
    const char* B;
    double D;
    bool Quotient;
};

using TDerivations = std::initializer_list<TDerivation>;

void Apply(TDerivations derivations, TWaterUseRow& row)
{
    for (const TDerivation& step : derivations) {
        const std::optional<double> a = row.value(QLatin1String(step.A));
        const std::optional<double> b = row.value(QLatin1String(step.B));
        row[QLatin1String(step.Target)] = step.Quotient ? QuotientForm(a, b, step.D) : ProductForm(a, b, step.D);
    }
}

// The equipment's sides are the structure records' figures: hours, days, l/h, m3/day, thousand m3/year.
void RecalculateEquipment(int tag, TWaterUseRow& row)
{
    for (const auto& [hours, days, perHour, perDay, perYear] :
         {std::array{"vrsnorm", "vrgnorm", "norm", "pnorm", "pgnorm"}, std::array{"vrs", "vrg", "fact", "pfact", "pgfact"}}) {
        TWaterUseFigures figures{row.value(QLatin1String(hours)), row.value(QLatin1String(days)),
                                 row.value(QLatin1String(perHour)), row.value(QLatin1String(perDay)),
                                 row.value(QLatin1String(perYear))};
        if (tag == RecalcFromHourly)
            DeriveFromHourly(figures);
        else if (tag == RecalcFromDaily)
            DeriveFromDaily(figures);
        else
            DeriveFromAnnual(figures);
        row[QLatin1String(perHour)] = figures.PerHour;
        row[QLatin1String(perDay)] = figures.PerDay;
        row[QLatin1String(perYear)] = figures.PerYear;
    }
}

// A bath discharges what it takes.
void DischargeAsConsumption(TWaterUseRow& row)
{
    row[QStringLiteral("onorm")] = row.value(QStringLiteral("pnorm"));
    row[QStringLiteral("ognorm")] = row.value(QStringLiteral("pgnorm"));
    row[QStringLiteral("ofact")] = row.value(QStringLiteral("pfact"));
    row[QStringLiteral("ogfact")] = row.value(QStringLiteral("pgfact"));
}

void RecalculateBath(int tag, TWaterUseRow& row)
{
    if (tag == RecalcFromDaily)
        Apply({{"vrg1norm", "vrgnorm", "vrsnorm", 1, false}, {"vrg1", "vrg", "vrs", 1, false}}, row);
    else if (tag == RecalcFromAnnual)
        Apply({{"vrsnorm", "vrg1norm", "vrgnorm", 1, true}, {"vrs", "vrg1", "vrg", 1, true}}, row);
    Apply({{"pnorm", "kol", "vrsnorm", 1000, false},
           {"pgnorm", "pnorm", "vrgnorm", 1000, false},
           {"pfact", "kol", "vrs", 1000, false},
           {"pgfact", "pfact", "vrg", 1000, false}},
          row);
    DischargeAsConsumption(row);
}

// Consumption from the rate on the pages whose rate is per unit: the permitted and actual quantity
// columns and the divisor of the daily volume.
void RecalculateFromRate(const char* normQuantity, const char* factQuantity, double divisor, TWaterUseRow& row)
{
    Apply({{"pnorm", "norm", normQuantity, divisor, false},
           {"pgnorm", "pnorm", "vrgnorm", 1000, false},
           {"pfact", "fact", factQuantity, divisor, false},
           {"pgfact", "pfact", "vrg", 1000, false}},
          row);
}

}   // namespace

void RecalculateWaterUse(TWaterUsePage page, int tag, TWaterUseRow& row)
{
    if (tag == RecalcDischargeFromDaily) {
        Apply({{"ognorm", "onorm", "vrgnorm", 1000, false}, {"ogfact", "ofact", "vrg", 1000, false}}, row);
        return;
    }
    if (tag == RecalcDischargeFromAnnual) {
        Apply({{"onorm", "ognorm", "vrgnorm", 1000, true}, {"ofact", "ogfact", "vrg", 1000, true}}, row);
        return;
    }
    if (tag < RecalcFromHourly || tag > RecalcFromAnnual)
        return;
    if (page == WaterUseEquipment)
        RecalculateEquipment(tag, row);
    else if (page == WaterUseBaths)
        RecalculateBath(tag, row);
    else if (tag != RecalcFromHourly)
        return;
    else if (page == WaterUseConsumers)
        RecalculateFromRate("kol", "kol", 1000, row);
    else if (page == WaterUseProducts)
        RecalculateFromRate("kolnorm", "kol", 1, row);
    else if (page == WaterUsePopulation)
        RecalculateFromRate("kolnorm", "kol", 1000, row);
}

TRecalcMenu RecalcMenuFor(TWaterUsePage page)
{
    switch (page) {
    case WaterUseEquipment:
        return {{{RecalcFromHourly, QStringLiteral("Пересчет от расхода (л/ч)")},
                 {RecalcFromDaily, QStringLiteral("Пересчет от суточного водопотребления")},
                 {RecalcFromAnnual, QStringLiteral("Пересчет от годового водопотребления")}},
                false, true};
    case WaterUseBaths:
        return {{{RecalcFromDaily, QStringLiteral("Пересчет от количествов сливов в сутки")},
                 {RecalcFromAnnual, QStringLiteral("Пересчет от количествов сливов в год")}},
                false, true};
    case WaterUseConsumers:
        return {{{RecalcFromHourly, QStringLiteral("Пересчет от расхода (л/сут)")}}, false, true};
    case WaterUseProducts:
        return {{}, true, false};
    case WaterUseOrganisations:
        return {{}, false, false};
    case WaterUsePopulation:
        return {{}, true, true};
    }
    return {};
}

}   // namespace hydrouse

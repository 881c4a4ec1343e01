/*
 * Reads the specific emissions of vehicles and books the resulting values under pollutant codes. A
 * database row becomes warm and cold arrays indexed by substance. Callers then fill arrays indexed
 * by slot, and BookSlots hands each slot with its code to BookSubstance, where nitrogen oxides
 * part into two codes. The constant arrays are positional, so a change in the enum order of the
 * header has to be repeated in them.
 */
#include "modules/methods/core/VehicleEmissions.h"

namespace methodbook {

namespace {

const char* const WarmColumns[SubstanceCount] = {"CO", "CH", "NO2", "SO2", "C"};
const char* const ColdColumns[SubstanceCount] = {"CO_X", "CH_X", "NO2_X", "SO2_X", "C_X"};
constexpr int SlotCodes[PollutantSlots] = {CarbonMonoxideCode, GasolineCode, KeroseneCode, NitrogenDioxideCode,
                                           SulphurDioxideCode, SootCode};
// Runs parallel to SlotCodes. Both fuel slots take SubstCH, so one engine's hydrocarbons belong in
// one of the two slots; filled into both, they would be booked twice.
constexpr TVehicleSubstance SlotSubstances[PollutantSlots] = {SubstCO, SubstCH, SubstCH, SubstNO2, SubstSO2, SubstSoot};

}   // namespace

QString SpecificEmissionSelect()
{
    return QStringLiteral("select * from totrzvspr where tablenum=:TABLENUM and cat=:CAT and tipdv=:TIPDV");
}

TSpecificEmission SpecificEmissionOf(const QVariantMap& row)
{
    TSpecificEmission values;
    // Set without looking at the row, so this is meant for a row that was really read; a column
    // absent from the map gives 0.
    values.Found = true;
    for (int i = 0; i < SubstanceCount; ++i) {
        values.Warm[i] = row.value(QLatin1String(WarmColumns[i])).toDouble();
        values.Cold[i] = row.value(QLatin1String(ColdColumns[i])).toDouble();
    }
    return values;
}

int HydrocarbonCode(int engineType)
{
    return engineType == 0 ? KeroseneCode : GasolineCode;
}

int SubstanceCode(TVehicleSubstance substance, int engineType)
{
    switch (substance) {
    case SubstCO:
        return CarbonMonoxideCode;
    case SubstCH:
        return HydrocarbonCode(engineType);
    case SubstNO2:
        return NitrogenDioxideCode;
    case SubstSO2:
        return SulphurDioxideCode;
    default:
        return SootCode;
    }
}

QString VehiclePollutantName(int code, bool withOxide)
{
    switch (code) {
    case NitrogenDioxideCode:
        return QStringLiteral("Азота диоксид");
    case NitrogenOxideCode:
        return withOxide ? QStringLiteral("Азота оксид") : QString();
    case SootCode:
        return QStringLiteral("Сажа");
    case SulphurDioxideCode:
        return QStringLiteral("Ангидрид сернистый");
    case CarbonMonoxideCode:
        return QStringLiteral("Углерода  оксид");
    case GasolineCode:
        return QStringLiteral("Бензин");
    case KeroseneCode:
        return QStringLiteral("Керосин");
    default:
        return {};
    }
}

int SlotCode(int slot)
{
    return SlotCodes[slot];
}

int SlotOfCode(int code)
{
    for (int slot = 0; slot < PollutantSlots; ++slot)
        if (SlotCodes[slot] == code)
            return slot;
    // A code outside the slots, 304 for one, gives the same slot as 337.
    return PCO;
}

TVehicleSubstance SlotSubstance(int slot)
{
    return SlotSubstances[slot];
}

void BookSlots(TCalcOutput& out, const TPollutantValues& gramsPerSecond, const TPollutantValues& tonnesPerYear)
{
    for (int slot = 0; slot < PollutantSlots; ++slot)
        BookSubstance(out, SlotCodes[slot], gramsPerSecond[slot], tonnesPerYear[slot]);
}

void BookSubstance(TCalcOutput& out, int code, double gramsPerSecond, double tonnesPerYear)
{
    if (code != NitrogenDioxideCode) {
        out.Accumulate(code, gramsPerSecond, tonnesPerYear);
        return;
    }
    // 10 g/s of oxides become 8 under 301 and 1.3 under 304; the two shares add up to 0.93, not 1.
    out.Accumulate(NitrogenDioxideCode, DioxideShare * gramsPerSecond, DioxideShare * tonnesPerYear);
    out.Accumulate(NitrogenOxideCode, OxideShare * gramsPerSecond, OxideShare * tonnesPerYear);
}

}   // namespace methodbook

/*
 * Applies the spill formula to one pollutant at a time, combining its own properties with the
 * area, mode and coefficient of the main row.
 */
#include "modules/hazard/core/airemission/LeakSpillMethod.h"

#include "modules/hazard/core/airemission/EmissionFormulas.h"

namespace heldra {

QString TLeakSpillMethod::Name() const
{
    return QStringLiteral("Выбросы в атмосферу от утечек и розлива технологических жидкостей");
}

TPollutantEmission TLeakSpillMethod::Compute(const TRowValue& main, const TRowValue& pollutant) const
{
    // V has to suit the mode in CL01: the room's coefficient for 1, the wind speed for 2.
    const TSpillEmission spill = SpillEmission(int(main("CL01")), main("SF"), pollutant("P"), pollutant("M"),
                                               main("V"), pollutant("K1"));
    // Tonnes come from the grams per second because Emission changes its unit with the mode.
    return {spill.Emission, spill.GramsPerSecond, TonnesPerYear(spill.GramsPerSecond, MainRowOperatingHours(main))};
}

QString TLeakSpillMethod::TemplateName(int mode) const
{
    return mode == 2 ? QStringLiteral("aircalck_03.jdbr") : QStringLiteral("aircalck_02.jdbr");
}

QString TLeakSpillMethod::HelpTopic() const
{
    return QStringLiteral("Metodics\\met_netob.htm#i832076");
}

}   // namespace heldra

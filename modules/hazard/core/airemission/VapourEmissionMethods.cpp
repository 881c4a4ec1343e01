/*
 * Binds the columns of calculation rows to the arguments of the emission formulas and converts
 * each result to the units the record needs. A method reads its values by column name from a main
 * row and one pollutant row, so the same column can mean different things in different methods and
 * modes. The three tank methods share one Compute, which picks the open formula of the subclass or
 * the common sealed one by the mode in CL01. The leak and breather methods have no such branch and
 * scale by operating hours instead. The breather also has a closing step over the whole record
 * set.
 */
#include "modules/hazard/core/airemission/VapourEmissionMethods.h"

#include "modules/hazard/core/airemission/BreatherSteps.h"
#include "modules/hazard/core/airemission/LeakPrintTexts.h"
#include "modules/hazard/core/airemission/VapourEmissionFormulas.h"

namespace heldra {

namespace {

// The leak method opens this page as it is; the others append a fragment that selects a place in
// it.
const QString MethodsTopic = QStringLiteral("Metodics\\met_netob.htm");

QString ByMode(int mode, const char* vented, const char* sealed)
{
    // Every mode except 2 falls to the vented name, including values for which
    // TTankMethod::Compute gives 0.
    return QString::fromLatin1(mode == 2 ? sealed : vented);
}

}   // namespace

// ---- leaks of equipment under excess pressure ----

QString TPressureLeakMethod::Name() const
{
    return QStringLiteral("Выбросы через неплотности оборудования, работающего под избыточным давлением");
}

QStringList TPressureLeakMethod::CheckInputs(const TRowValue& main) const
{
    // Zero counts as not filled in, so a temperature of exactly 0 is refused too.
    if (main("T") == 0)
        return {QStringLiteral("- Необходимо указать технологическую температуру в системе")};
    return {};
}

TPollutantEmission TPressureLeakMethod::Compute(const TRowValue& main, const TRowValue& pollutant) const
{
    const long double perHour = SealedLeakEmission(main("ZM"), main("P"), main("V"), pollutant("K1"), pollutant("M"),
                                                   main("T"), pollutant("K4"));
    // The formula's result is taken as kg/h, then turned into g/s and tonnes over the operating
    // hours. For example, 3.6 kg/h is 1 g/s, and 1000 hours make 3.6 t.
    return {perHour, perHour * 1000 / 3600, perHour * MainRowOperatingHours(main) / 1000};
}

QString TPressureLeakMethod::TemplateName(int) const
{
    return QStringLiteral("aircalck_01.jdbr");
}

QString TPressureLeakMethod::HelpTopic() const
{
    return MethodsTopic;
}

QStringList TPressureLeakMethod::MethodPrintVariables(const TRowValue& main) const
{
    return LeakPrintVariables(main);
}

// ---- tanks ----

long double SealedTankEmission(const TRowValue& main, const TRowValue& pollutant)
{
    // T and P trade places compared with TPressureLeakMethod: here T holds the pressure and P the
    // temperature. SF takes the place of ZM as the leak coefficient. Reordering these arguments to
    // match the column names would still compile but give wrong figures.
    return SealedLeakEmission(main("SF"), main("T"), main("V"), pollutant("K1"), pollutant("M"), main("P"),
                              pollutant("K4"));
}

TPollutantEmission TTankMethod::Compute(const TRowValue& main, const TRowValue& pollutant) const
{
    // The column value is cut to a whole number. Mode 1 goes to the subclass, mode 2 to the shared
    // sealed formula, and any other value gives an emission of 0.
    const int mode = int(main("CL01"));
    const long double perYear = mode == 1 ? OpenEmission(main, pollutant)
                                : mode == 2 ? SealedTankEmission(main, pollutant)
                                            : 0;
    // The yearly amount is the base here: 31,536 kg a year becomes 1 g/s and 31.536 t.
    return {perYear, KilogramsPerYearToGramsPerSecond(perYear), perYear / 1000};
}

QString TStorageTankMethod::Name() const
{
    return QStringLiteral("Выбросы из резервуаров хранения жидкостей");
}

long double TStorageTankMethod::OpenEmission(const TRowValue& main, const TRowValue& pollutant) const
{
    // In this mode P and V carry the climate and reduction coefficients, not a pressure and a
    // volume. K2 goes before K1 because the formula takes the equilibrium constant first.
    return StorageTankEmission(main("SF"), pollutant("K2"), pollutant("K1"), pollutant("M"), main("T"), main("P"),
                               main("V"));
}

QString TStorageTankMethod::TemplateName(int mode) const
{
    return ByMode(mode, "aircalck_04.jdbr", "aircalck_05.jdbr");
}

QString TStorageTankMethod::HelpTopic() const
{
    return MethodsTopic + QStringLiteral("#i1048323");
}

QString TTankFillingMethod::Name() const
{
    return QStringLiteral("Выбросы в атмосферу при наливе транспортных цистерн");
}

long double TTankFillingMethod::OpenEmission(const TRowValue& main, const TRowValue& pollutant) const
{
    // Same column order as for storage, but P and V are now the loading and saturation
    // coefficients.
    return TankFillingEmission(main("SF"), pollutant("K2"), pollutant("K1"), pollutant("M"), main("T"), main("P"),
                               main("V"));
}

QString TTankFillingMethod::TemplateName(int mode) const
{
    return ByMode(mode, "aircalck_06.jdbr", "aircalck_07.jdbr");
}

QString TTankFillingMethod::HelpTopic() const
{
    return MethodsTopic + QStringLiteral("#i1237264");
}

QString TTankDrainingMethod::Name() const
{
    return QStringLiteral("Выбросы в атмосферу при сливе транспортных цистерн");
}

long double TTankDrainingMethod::OpenEmission(const TRowValue& main, const TRowValue& pollutant) const
{
    // T is the air temperature here, and P and V are not read in this mode.
    return TankDrainingEmission(main("SF"), pollutant("K2"), pollutant("K1"), pollutant("M"), main("T"));
}

QString TTankDrainingMethod::TemplateName(int mode) const
{
    return ByMode(mode, "aircalck_08.jdbr", "aircalck_09.jdbr");
}

QString TTankDrainingMethod::HelpTopic() const
{
    return MethodsTopic + QStringLiteral("#i1361658");
}

// ---- breather ----

QString TBreatherMethod::Name() const
{
    return QStringLiteral("Расчет вредных выбросов через \"воздушку\"");
}

QStringList TBreatherMethod::CheckInputs(const TRowValue& main) const
{
    if (main("T") == 0)
        return {QStringLiteral("- Необходимо указать температуру жидкости в сосуде")};
    return {};
}

TPollutantEmission TBreatherMethod::Compute(const TRowValue& main, const TRowValue& pollutant) const
{
    // K7 must already hold the pollutant's vapour volume, since this method does not compute it.
    const long double perSecond = BreatherEmission(pollutant("M"), main("T"), pollutant("K7"));
    // The base unit is kg/s, so the yearly figure goes through hours: 0.001 kg/s over 1000 hours
    // is 3600 kg, or 3.6 t.
    return {perSecond, perSecond * 1000, perSecond * 3600 * MainRowOperatingHours(main) / 1000};
}

void TBreatherMethod::CompleteCalculation(TAirCalcRecords& records) const
{
    // The mixture depends on sums over all pollutants, while Compute sees a single one, so this
    // step takes the whole record set.
    CompleteBreatherMixture(records);
}

QString TBreatherMethod::TemplateName(int) const
{
    return QStringLiteral("aircalck_10.jdbr");
}

QString TBreatherMethod::HelpTopic() const
{
    return MethodsTopic + QStringLiteral("#i1568153");
}

}   // namespace heldra

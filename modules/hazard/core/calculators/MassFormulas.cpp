/*
 * Computes masses of gas, liquid and vapour, and evaporation intensities, from plain numbers,
 * keeping no state between calls. The check functions return the lines to show the user, and an
 * empty list is the go-ahead for the matching calculation, which mostly divides without guards of
 * its own. Gas mass runs through a shared interpolation of pressure and temperature along the
 * pipeline, used both by the check and by the calculation. The LPG spill builds its mass from a
 * diameter, a Reynolds number and a diffusivity, which it returns as well. An unknown
 * configuration raises no check line; the result's Computed flag reports it.
 */
#include "modules/hazard/core/calculators/MassFormulas.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

// The square of the mean pressure along a pipeline at the distance x.
double MeanPressureSquared(const TGasMassInputs& in)
{
    // The square of the pressure, not the pressure, falls linearly along the pipe. With 5 MPa at
    // the start, 3 at the end and x halfway, 25 - 16 / 2 = 17, so the pressure there is about 4.12
    // MPa. Length must not be zero.
    const double start = in.StartPressure * in.StartPressure;
    const double end = in.EndPressure * in.EndPressure;
    return start - (start - end) * in.MiddleDistance / in.Length;
}

constexpr double GasFactor = 0.00151;

}   // namespace

// Linear between the two ends: distance 0 gives startK and distance equal to length gives endK.
// With endK 280, startK 300, length 100 and distance 25 it is 280 + 20 * 75 / 100 = 295. Note the
// argument order, the end temperature first; length must not be zero.
double TrunkSectionTemperature(double endK, double startK, double length, double distance)
{
    return endK + (startK - endK) * (length - distance) / length;
}

// Works in two stages: typed values are checked first, and values interpolated from them only when
// the list is still empty, because the interpolation divides by Length. The lines add up, so the
// user sees several problems at once.
QStringList CheckGasMassInputs(const TGasMassInputs& in)
{
    QStringList lines;
    // The line appears only once the interpolated square is below zero. With 5 and 3 MPa over a
    // length of 100, that is past x = 100 * 25 / 16 = 156.25.
    const auto pipelineBeyondItsLength = [&] {
        // x past the point where the pressure square turns negative has no mean pressure.
        if (in.Length != 0 && MeanPressureSquared(in) < 0)
            lines << QStringLiteral("- расстояние x не может превышать длину газопровода: давление в точке x не определено");
    };
    switch (static_cast<TGasConfiguration>(in.Configuration)) {
    case TGasConfiguration::TrunkSection:
        if (in.Length == 0)
            lines << QStringLiteral("- расстояние между двумя последовательными КС не может быть равно 0");
        if (in.EndTemperature <= 0)
            lines << QStringLiteral("- зимняя температура на входе последующей КС в К не может быть меньше или равна 0");
        if (in.StartTemperature <= 0)
            lines << QStringLiteral("- зимняя температура на выходе предыдущей КС в К не может быть меньше или равна 0");
        // Two positive end temperatures can still extrapolate to zero or below when x lies beyond
        // the length, hence the separate test of the interpolated value.
        if (lines.isEmpty()) {
            pipelineBeyondItsLength();
            if (TrunkSectionTemperature(in.EndTemperature, in.StartTemperature, in.Length, in.MiddleDistance) <= 0)
                lines << QStringLiteral("- средняя температура газа в секции (в точке x) в К не может быть меньше или равна 0");
        }
        break;
    case TGasConfiguration::BranchPipeline:
        if (in.Length == 0)
            lines << QStringLiteral("- полная протяженность газопровода-отвода не может быть равна 0");
        if (in.Temperature <= 0)
            lines << QStringLiteral("- средняя зимняя температура в газопроводе-отводе в К не может быть меньше или равна 0");
        if (lines.isEmpty())
            pipelineBeyondItsLength();
        break;
    case TGasConfiguration::ProcessPipeline:
        if (in.Temperature <= 0)
            lines << QStringLiteral("- средняя зимняя температура газа в технологическом газопроводе в К не может быть меньше или равна 0");
        break;
    // For a vessel Length holds the volume, and only the temperature is a divisor, so it alone is
    // checked.
    case TGasConfiguration::Vessel:
        if (in.Temperature <= 0)
            lines << QStringLiteral("- температура (зимняя) газа в сосуде в К не может быть меньше или равна 0");
        break;
    }
    return lines;
}

// Expects inputs for which CheckGasMassInputs returned no lines. Otherwise a zero length or
// temperature divides, and a negative pressure square turns the mass into NaN, while Computed is
// still set to true.
TGasMass GasMass(const TGasMassInputs& in)
{
    TGasMass out;
    // Set before the switch so that the typed temperature is reported in all cases but the trunk
    // section, which replaces it with the interpolated one.
    out.Temperature = in.Temperature;
    const double diameterSquared = in.Diameter * in.Diameter;
    switch (static_cast<TGasConfiguration>(in.Configuration)) {
    case TGasConfiguration::TrunkSection:
        out.Temperature = TrunkSectionTemperature(in.EndTemperature, in.StartTemperature, in.Length, in.MiddleDistance);
        // The mass is that of one section of SectionLength, taken at the pressure and temperature
        // of point x; Length serves only the interpolation.
        out.Mass = std::sqrt(MeanPressureSquared(in)) * diameterSquared * in.SectionLength / out.Temperature * GasFactor;
        break;
    case TGasConfiguration::BranchPipeline:
        // Here the whole Length is filled at the mean pressure found for point x.
        out.Mass = std::sqrt(MeanPressureSquared(in)) * diameterSquared * in.Length / in.Temperature * GasFactor;
        break;
    case TGasConfiguration::ProcessPipeline:
        out.Mass = in.StartPressure * diameterSquared * in.Length * GasFactor / in.Temperature;
        break;
    case TGasConfiguration::Vessel:
        // The diameter plays no part, since Length is already a volume: 5 MPa, 100 m3 and 290 K
        // give 5 * 100 * 1.93 / 290, about 3.33 t.
        out.Mass = in.StartPressure * in.Length * 1.93 / in.Temperature;
        break;
    // An enum with int beneath it can hold a number that has no enumerator. Such a configuration
    // leaves here with Computed false and a mass of 0.
    default:
        return out;
    }
    out.Computed = true;
    return out;
}

// The last two parameters change meaning with the configuration: length and diameter for a
// pipeline, volume and fill factor for a vessel.
TLiquidMass LiquidMass(int configuration, double density, double lengthOrVolume, double diameterOrFill)
{
    // The factor is π/4 times 0.001, which reconciles millimetres squared with kilometres. A 500
    // mm pipe, 10 km long, at 0.85 t/m3 holds 250000 * 7.854e-4 * 0.85 * 10, about 1669 t.
    if (configuration == 1)
        return {true, diameterOrFill * 7.854e-4 * diameterOrFill * density * lengthOrVolume};
    if (configuration == 2)
        return {true, density * diameterOrFill * lengthOrVolume};
    return {};
}

// At 500 kPa a 2 m3 apparatus gives 500 * 0.01 * 2 = 10 m3.
double ApparatusGasVolume(double pressureKPa, double volume)
{
    return pressureKPa * 0.01 * volume;
}

// Adds the gas that flows in until shut-off to the gas left in the pipes. The caller sums radius
// squared times length over the pipe sections beforehand. A flow of 0.5 m3/s for 120 s gives 60
// m3; 500 kPa and a sum of 0.02 add about 0.31.
double PipelineGasVolume(double flowRate, double shutOffTime, double pressureKPa, double sumRadiusSquaredLength)
{
    return flowRate * shutOffTime + sumRadiusSquaredLength * (pressureKPa * PipelineEmptyingFactor);
}

TRoomMass RoomSubstanceMass(double apparatusVolume, double pipelineVolume, double density, bool ventilation,
                            double airExchangeRate, double entryTime)
{
    TRoomMass out;
    out.Mass = (pipelineVolume + apparatusVolume) * density;
    // Ventilation dilutes the mass by K. An air exchange rate of 0.01 per second over 300 s gives
    // K = 4, so 14 kg becomes 3.5. The rate and the time must share one time unit.
    if (ventilation) {
        out.VentilationFactor = entryTime * airExchangeRate + 1;
        if (out.VentilationFactor != 0)
            out.Mass /= out.VentilationFactor;
    }
    return out;
}

double TankSpillMass(double density, double volume)
{
    return density * volume;
}

// Adds the outflow until shut-off to the contents of the section, so the head must come first,
// then the flow rate. With density 1000, column 5 m, coefficient 0.6 and diameter 0.1 m, the head
// is 49050 Pa and the outflow about 46.7 kg/s. After 120 s, with a 100 m section, the mass is
// about 5601 + 785 = 6386 kg.
TPipelineRupture PipelineRuptureMass(double density, double columnHeight, double outflowCoefficient, double diameter,
                                     double shutOffTime, double sectionLength)
{
    constexpr double pi = std::numbers::pi;
    TPipelineRupture out;
    out.Head = columnHeight * density * Gravity;
    out.Outflow = std::sqrt(2 * density * out.Head) * (pi * outflowCoefficient * diameter * diameter / 4);
    out.Mass = out.Outflow * shutOffTime + diameter * diameter * pi / 4 * density * sectionLength;
    return out;
}

// A molar mass of 64, eta of 1 and 10 kPa give 1e-6 * 8 * 10 = 8e-5.
double UnheatedLiquidEvaporation(double eta, double molarMass, double vapourPressureKPa)
{
    return 1e-6 * eta * std::sqrt(molarMass) * vapourPressureKPa;
}

QStringList CheckFreeSurfaceInputs(const TFreeSurfaceInputs& in)
{
    QStringList lines;
    // QStringLiteral accepts only a literal, so a line that arrives as a pointer goes through
    // fromUtf8.
    const auto need = [&lines](double value, const char* line) {
        if (value == 0)
            lines << QString::fromUtf8(line);
    };
    need(in.SurfaceConductivity, "- коэффициент теплопроводности материала, на поверхность которого разливается жидкость");
    need(in.SurfaceHeat, "- удельная теплоемкость материала");
    need(in.SurfaceDensity, "- плотность материала");
    need(in.InitialK, "- начальная температура материала");
    need(in.Time, "- текущее время с момента начала испарения");
    // Zero is left out of this range because it already has its own line above: a time of 0 gives
    // that one, a time of 5 only this one.
    if (in.Time > 0 && in.Time < 10)
        lines << QStringLiteral("- текущее время с момента начала испарения, по методике, не может быть меньше 10 с");
    need(in.AirConductivity, "- коэффициент теплопроводности воздуха при температуре To");
    need(in.AirSpeed, "- скорость воздушного потока над поверхностью испарения");
    need(in.Diameter, "- характерный диаметр пролива");
    need(in.AirViscosity, "- кинематическая вязкость воздуха при To");
    need(in.BoilingK, "- температура кипения СУГ при атмосферном давлении");
    need(in.HeatOfVaporisation, "- удельная теплота парообразования СУГ");
    return lines;
}

// Sums the heat brought by the air and the heat drawn from the surface. Both terms scale with the
// temperature difference, so a surface at the boiling point gives 0. The air term does not depend
// on time, while the surface term falls with its square root: four times the time halves it. Time,
// diameter, viscosity and heat of vaporisation all divide, hence CheckFreeSurfaceInputs first.
double FreeSurfaceEvaporation(const TFreeSurfaceInputs& in)
{
    const double difference = in.InitialK - in.BoilingK;
    const double convective = 0.035 * std::pow(in.AirSpeed, 0.8) * in.AirConductivity * difference
                              / (std::pow(in.AirViscosity, 0.8) * std::pow(in.Diameter, 0.2) * in.HeatOfVaporisation);
    const double conductive = std::sqrt(in.SurfaceConductivity * in.SurfaceHeat * in.SurfaceDensity) * difference
                              / (in.HeatOfVaporisation * std::sqrt(std::numbers::pi * in.Time));
    return convective + conductive;
}

double SourceVapourMass(double area, double intensity, double time)
{
    return area * intensity * time;
}

QStringList CheckLpgSpillInputs(const TLpgSpillInputs& in)
{
    QStringList lines;
    const auto need = [&lines](double value, const char* line) {
        if (value == 0)
            lines << QString::fromUtf8(line);
    };
    need(in.MolarMass, "- молярная масса жидкости");
    need(in.MolarHeat, "- мольная теплота испарения СУГ при начальной температуре СУГ Тж");
    need(in.SurfaceK, "- начальная температура материала, на поверхность которого разливается СУГ");
    need(in.GasK, "- начальная температура СУГ");
    need(in.SurfaceConductivity, "- коэффициент теплопроводности материала, на поверхность которого разливается СУГ");
    need(in.SurfaceHeat, "- теплоемкость материала, на поверхность которого разливается СУГ");
    need(in.SurfaceDensity, "- плотность материала, на поверхность которого разливается СУГ");
    need(in.Time, "- текущее время, принимаемое равным времени полного испарения СУГ");
    need(in.AirSpeed, "- скорость воздушного потока");
    need(in.AirViscosity, "- кинематическая вязкость воздуха");
    need(in.AirConductivity, "- коэффициент теплопроводности воздуха");
    need(in.SpillArea, "- площадь пролива");
    // Compared even when a temperature is missing, so a zero surface temperature with a positive
    // gas temperature yields two lines.
    if (in.SurfaceK < in.GasK)
        lines << QStringLiteral("- начальная температура материала, на поверхность которого разливается СУГ должна быть "
                                "больше начальной температуры СУГ");
    return lines;
}

// The diameter of the circle with the same area: 78.54 m2 gives 10 m.
double SpillDiameter(double area)
{
    return std::sqrt(4 * area / std::numbers::pi);
}

double ReynoldsNumber(double speed, double diameter, double viscosity)
{
    return speed * diameter / viscosity;
}

// The diameter must be found before the Reynolds number, which uses it. The spill area enters only
// through that diameter; it is not a factor of the mass.
TLpgSpill LpgSpillEvaporation(const TLpgSpillInputs& in)
{
    TLpgSpill out;
    out.Diameter = SpillDiameter(in.SpillArea);
    out.Reynolds = ReynoldsNumber(in.AirSpeed, out.Diameter, in.AirViscosity);
    out.Diffusivity = in.SurfaceConductivity / (in.SurfaceDensity * in.SurfaceHeat);
    // Both values are divisors below. The caller still gets the figures computed so far, with a
    // mass of 0.
    if (out.Diameter == 0 || out.Diffusivity == 0)
        return out;
    // The heat from the surface grows with the square root of time, the heat from the air in
    // proportion to it.
    out.Mass = in.MolarMass / in.MolarHeat * (in.SurfaceK - in.GasK)
               * (2 * in.SurfaceConductivity * std::sqrt(in.Time / (std::numbers::pi * out.Diffusivity))
                  + 5.1 * std::sqrt(out.Reynolds) * in.AirConductivity * in.Time / out.Diameter);
    return out;
}

// For 426000 J/kg and 44.1 kg/kmol the result is 18786.6 J/mol, the unit
// TLpgSpillInputs::MolarHeat expects.
double MolarHeatOfEvaporation(double specificHeat, double molarMass)
{
    return specificHeat * molarMass / 1000;
}

// A zero in one of these four would just make the mass 0. The heat of evaporation, the divisor,
// has no line here because OverheatedLiquidVapour handles its zero itself.
QStringList CheckOverheatedLiquidInputs(double molarMass, double vapourPressure, double liquidHeat, double liquidMass)
{
    QStringList lines;
    if (molarMass == 0)
        lines << QStringLiteral("- молярная масса жидкости");
    if (vapourPressure == 0)
        lines << QStringLiteral("- давление насыщенного пара при расчетной температуре жидкости");
    if (liquidHeat == 0)
        lines << QStringLiteral("- удельная теплоемкость жидкости при начальной температуре испарения");
    if (liquidMass == 0)
        lines << QStringLiteral("- масса вышедшей в помещение жидкости");
    return lines;
}

double OverheatedLiquidVapour(double molarMass, double vapourPressure, double liquidHeat, double liquidMass,
                              double heatOfEvaporation)
{
    if (heatOfEvaporation == 0)
        return 0;
    // With M 64, 50 kPa, 2000 J/(kg K), 10 kg and 400000 J/kg this is 0.02 * 8 * 50 * 2000 * 10 /
    // 400000 = 0.4 kg.
    return 0.02 * std::sqrt(molarMass) * vapourPressure * liquidHeat * liquidMass / heatOfEvaporation;
}

// The ratio of the pressures is the vapour's share of the volume, so both need the same unit. At
// 20 of 100 kPa, 50 m3 and 3 kg/m3 the result is 30 kg. The atmospheric pressure must not be zero.
double BreathingValveVapour(double vapourDensity, double vapourPressure, double volume, double atmosphericPressure)
{
    return vapourPressure * vapourDensity * volume / atmosphericPressure;
}

double TankVapourFlow(double surface, double intensity, double typedFlow)
{
    // A zero in either factor counts as not given and selects the typed flow.
    return surface != 0 && intensity != 0 ? intensity * surface : typedFlow;
}

}   // namespace heldra

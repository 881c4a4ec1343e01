/*
 * Describes four small calculators for tanks as data and opens each in a common dialog: gas space
 * temperature, equilibrium constant, and vapour volume for two filling regimes. A specification
 * lists the texts, the input lines and a Compute function; each Show function hands its
 * specification, the caller's row and a field map to ShowValueCalc. Compute reads inputs by role,
 * not by column, so callers can keep the values in other columns. Specifications are built once,
 * on first use, and shared by later calls, so they must hold no state of a particular call.
 */
#include "modules/hazard/ui/airemission/TankCalculators.h"

#include "modules/hazard/ui/airemission/AirClassifiers.h"

namespace heldra {

namespace {

// Shared by the two vapour volume calculators, which differ in formula and inputs but not in what
// they produce. The specifications take these strings when first requested, so none should be
// requested during static initialisation of another unit, when the strings may not exist yet.
const QString VapourVolumeCaption = QStringLiteral("Средний объем паровой фазы в резервуаре");
const QString VapourVolumeResult = QStringLiteral("Vп - объем паровой фазы,  м3:");
const QString TotalVolumeText = QStringLiteral("- суммарный объем группы резервуаров, м3");
const QString FillFactorText = QStringLiteral(" - максимальный коэффициент заполнения резервуара жидкостью");

}   // namespace

// The result is the mean of the liquid's and the outside air's temperature: 10 °C and 6 °C give
// 0.5 · (10 + 6) = 8 °C. Each line's role equals its default column, so a caller without a field
// map works on S1 and S2.
const TCalcSpec& TankGasSpaceTemperatureSpec()
{
    static const TCalcSpec spec{
        .ObjectName = QStringLiteral("CalcVpg09Wnd"),
        .Caption = QStringLiteral("Температура газового пространства резервуара"),
        .Intro = {QStringLiteral("Температура газового пространства резервуара рассчитывается следующим образом:")},
        .Formula = {QStringLiteral("t _гп \\ = \\ 0,5 ( t _ж \\ + \\ t _ов )")},
        .Lines = {{.Role = QStringLiteral("S1"), .DefaultField = QStringLiteral("S1"),
                   .Text = {QStringLiteral("где tж - температура жидкости в резервуаре, °С")}},
                  {.Role = QStringLiteral("S2"), .DefaultField = QStringLiteral("S2"),
                   .Text = {QStringLiteral("tов - среднегодовая температура окружающего воздуха в данном географическом пункте, °С")},
                   .Pick = [](TCalcInputs& inputs) {
                       // The pick yields an optional value; if there is none, S2 keeps what it
                       // held. The value is stored under the role, the same key Compute reads.
                       if (const auto temperature = PickClimateValue(QStringLiteral("T")))
                           inputs.Store(QStringLiteral("S2"), *temperature);
                   }}},
        .ResultText = QStringLiteral("tгп - температура газового пространства резервуара, °С"),
        .Compute = [](TCalcInputs& inputs) {
            // The helper returns a bare number, so Of wraps it into the outcome the dialog
            // expects.
            return TCalcOutcome::Of(TankGasSpaceTemperature(inputs(QStringLiteral("S1")), inputs(QStringLiteral("S2"))));
        }};
    return spec;
}

// The vapour pressure is the only input. Atmospheric pressure appears as a note, not a line,
// because the method fixes it at 760 mm Hg: a vapour pressure of 76 gives Ki = 0.1.
const TCalcSpec& EquilibriumConstantSpec()
{
    static const TCalcSpec spec{
        .ObjectName = QStringLiteral("CalcVpg10Wnd"),
        .Caption = QStringLiteral("Константа равновесия между паром и жидкостью"),
        .Intro = {QStringLiteral("Константа равновесия между паром и жидкостью i-го вещества при температуре газового "
                                 "пространства tгп и атмосферном давлении Ра, определяется по уравнению")},
        .Formula = {QStringLiteral("К _i \\ = \\ Р _i / Р _а")},
        .Notes = {QStringLiteral("Pа - атмосферное давление, мм. рт. ст.: 760")},
        .Lines = {{.Role = QStringLiteral("P"), .DefaultField = QStringLiteral("P"),
                   .Text = {QStringLiteral("где Рi - давление паров i-го вещества, мм рт.ст.")}}},
        .ResultText = QStringLiteral("Кi - константа равновесия между паром и жидкостью"),
        .Compute = [](TCalcInputs& inputs) { return TCalcOutcome::Of(EquilibriumConstant(inputs(QStringLiteral("P")))); }};
    return spec;
}

// For a year in which as much liquid is pumped in as out. With a total volume of 1000 m3 and φmax
// = 0.95 the formula gives (1 - 0.475) · 1000 = 525 m3. The two modes differ only in where φmax
// comes from: in mode 0 it is typed or chosen from the list, in mode 1 it is derived from the tank
// car boiler's useful and full volumes.
const TCalcSpec& TankVapourVolumeSpec()
{
    // In mode 1 the φmax line becomes read-only and loses its choices, since Compute overwrites
    // it, and the lines marked OnlyInMode = 1 appear. The one without a role has no value behind
    // it and just shows how φmax is formed.
    static const TCalcSpec spec{
        .ObjectName = QStringLiteral("CalcVpg11Wnd"),
        .Caption = VapourVolumeCaption,
        .Intro = {QStringLiteral("В случае, когда объемный расход жидкости, м3/год, закачанной в резервуар в течение года "
                                 "Qзак = Qотк - объемному расходу жидкости, откачанной из резервуара в течение года, "
                                 "м3/год, рассчитывается следующим образом:")},
        .Formula = {QStringLiteral("V _п \\ = \\ ( 1 \\ - \\ 0,5 \\phi _max ) \\Sigma V _р")},
        .Lines = {{.Role = QStringLiteral("S1"), .DefaultField = QStringLiteral("S1"),
                   .Symbol = {QStringLiteral("\\Sigma V _р")}, .Text = {TotalVolumeText}},
                  {.Role = QStringLiteral("S2"), .DefaultField = QStringLiteral("S2"),
                   .Symbol = {QStringLiteral("\\phi _max")}, .Text = {FillFactorText}, .ReadOnlyInMode1 = true,
                   .Choices = {{QStringLiteral("0,95 - для капельных жидкостей"), 0.95},
                               {QStringLiteral("0,83 - для сжиженных газов"), 0.83}},
                   .ChoicesOnlyInMode = 0},
                  {.Symbol = {QStringLiteral("\\phi _max \\ = \\ V _кплз / V _кплн")}, .OnlyInMode = 1},
                  {.Role = QStringLiteral("Z1"), .DefaultField = QStringLiteral("Z1"), .Symbol = {QStringLiteral("V _кплз")},
                   .Text = {QStringLiteral(" - полезный объемы котла цистерны, м3:")}, .OnlyInMode = 1},
                  {.Role = QStringLiteral("Z2"), .DefaultField = QStringLiteral("Z2"), .Symbol = {QStringLiteral("V _кплн")},
                   .Text = {QStringLiteral(" - полный объемы котла цистерны, м3:")}, .OnlyInMode = 1}},
        .ResultText = VapourVolumeResult,
        .Compute = [](TCalcInputs& inputs) {
            // The fill factor has to be worked out and stored before the volume is computed,
            // because the final expression reads S2 back. A useful volume of 57 m3 and a full one
            // of 60 m3 give φmax = 0.95.
            if (inputs.Mode() == 1) {
                const TCalcOutcome fill = BoilerFillFactor(inputs(QStringLiteral("Z1")), inputs(QStringLiteral("Z2")));
                // A failed fill factor is returned as the outcome of the whole calculation, before
                // Store, so S2 is not overwritten and no volume is computed from it.
                if (!fill.Ok())
                    return fill;
                // Storing rather than passing the value on also puts it in the read-only φmax
                // line, where the user can see what was used.
                inputs.Store(QStringLiteral("S2"), fill.Value);
            }
            return TCalcOutcome::Of(TankVapourVolume(inputs(QStringLiteral("S1")), inputs(QStringLiteral("S2"))));
        }};
    return spec;
}

// For a year in which more liquid is pumped in than out. The surplus is taken as a share of the
// total volume and added to φmax: 200 m3 left over in a group of 1000 m3 counts as 0.2. With equal
// flows the added share is zero, which is the case TankVapourVolumeSpec covers. There is no mode
// here, so φmax is always typed or chosen.
const TCalcSpec& TankGroupVapourVolumeSpec()
{
    static const TCalcSpec spec{
        .ObjectName = QStringLiteral("CalcVpg12Wnd"),
        .Caption = VapourVolumeCaption,
        .Intro = {QStringLiteral("В случае, когда объемный расход жидкости, м3/год, закачанной в резервуар в течение года "
                                 "Qзак > Qотк - объемномго расхода жидкости, откачанной из резервуара в течение года, "
                                 "м3/год, рассчитывается следующим образом:")},
        .Formula = {QStringLiteral("V _п \\ = \\ [ 1 \\ - \\ 0,5 ( \\phi _max \\ + \\ ( Q _зак \\ - \\ Q _отк )/ \\Sigma V _р ) \\Sigma V _р")},
        .Lines = {{.Role = QStringLiteral("S1"), .DefaultField = QStringLiteral("S1"),
                   .Symbol = {QStringLiteral("\\Sigma V _р")}, .Text = {TotalVolumeText}},
                  {.Role = QStringLiteral("S2"), .DefaultField = QStringLiteral("S2"),
                   .Symbol = {QStringLiteral("\\phi _max")}, .Text = {FillFactorText},
                   .Choices = {{QStringLiteral("- для капельных жидкостей 0,95"), 0.95},
                               {QStringLiteral("- для сжиженных газов 0,83"), 0.83}}},
                  {.Role = QStringLiteral("K4"), .DefaultField = QStringLiteral("K4"),
                   .Text = {QStringLiteral("Qзак - закачиваемый объем жидкости, м3/год:")}},
                  {.Role = QStringLiteral("K5"), .DefaultField = QStringLiteral("K5"),
                   .Text = {QStringLiteral("Qотк - откачиваемый объем жидкости, м3/год:")}}},
        .ResultText = VapourVolumeResult,
        .Compute = [](TCalcInputs& inputs) {
            // The outcome is returned without Of because the helper already supplies one, so a
            // failure it reports reaches the dialog unchanged. Argument order matters: K4 is the
            // volume pumped in and K5 the volume pumped out, and swapping them would reverse the
            // sign of the surplus.
            return TankGroupVapourVolume(inputs(QStringLiteral("S1")), inputs(QStringLiteral("S2")),
                                         inputs(QStringLiteral("K4")), inputs(QStringLiteral("K5")));
        }};
    return spec;
}

// The null argument stands where a substance row would go; the inputs of all four tank calculators
// come from the single source given by the caller.
double ShowTankGasSpaceTemperatureCalc(TDataSource* source, const TFieldMap& fields)
{
    return ShowValueCalc(TankGasSpaceTemperatureSpec(), source, nullptr, fields);
}

// The source here must be the row that holds the vapour pressure, in column P unless the field map
// names another.
double ShowEquilibriumConstantCalc(TDataSource* source, const TFieldMap& fields)
{
    return ShowValueCalc(EquilibriumConstantSpec(), source, nullptr, fields);
}

// The only one of the four that passes a mode: 0 for a typed or chosen φmax, 1 to derive it from
// Z1 and Z2. The caller decides, and Compute sees the same number through inputs.Mode().
double ShowTankVapourVolumeCalc(TDataSource* source, int mode, const TFieldMap& fields)
{
    return ShowValueCalc(TankVapourVolumeSpec(), source, nullptr, fields, mode);
}

// Needs K4 and K5 for the yearly flows as well as S1 and S2; a caller that uses those columns for
// something else has to remap them through the field map.
double ShowTankGroupVapourVolumeCalc(TDataSource* source, const TFieldMap& fields)
{
    return ShowValueCalc(TankGroupVapourVolumeSpec(), source, nullptr, fields);
}

}   // namespace heldra

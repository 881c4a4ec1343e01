/*
 * Describes small calculators for one value each (a leak coefficient, a vapour-phase mole
 * fraction, vapour volumes of apparatus) as data, and opens them. A spec holds the captions, the
 * formula to show, the input lines and a Compute function. The role text given to an input line is
 * also the key by which Compute reads that input, so the two must match. The Show functions keep
 * no result: they pass a spec with the caller's data sources and field map to ShowValueCalc and
 * return its number. Specs are built once, on first use, and shared by later calls.
 */
#include "modules/hazard/ui/airemission/ApparatusCalculators.h"

namespace heldra {

namespace {

// Put into a spec by VolumeSpec, so this one caption labels the result of all the volume
// calculators.
const QString VolumeResult = QStringLiteral("Vпг - объем парогазовой фазы,  м3:");
// Shared by the two reactor and the two tray column calculators; a change of wording shows in all
// four.
const QString DiameterText = QStringLiteral("где Дк - внутренний диаметр аппарата, м");
const QString ShellHeightText = QStringLiteral("Нцил - высота цилиндрической обечайки, м");
// This caption and the three below serve both tray column calculators, which differ only in their
// last input.
const QString TraySpacingText = QStringLiteral("Hт - расстояние между тарелками, м");
const QString TopSpaceText = QStringLiteral("hп - высота парового пространства над верхней тарелкой, м^");
const QString BottomSpaceText = QStringLiteral("hк - расстояние между нижней тарелкой и уровнем жидкости в кубе колонны, м:");
const QString TraysText = QStringLiteral("Nт - число тарелок, шт:");

// The role doubles as the default field, which suits roles that are already field names, such as
// K4 or CL01. A caller whose role is a plain word must set DefaultField afterwards. The text
// becomes a one-item list; a line whose caption depends on the mode gets its list replaced later.
TCalcLine Input(const char* role, const QString& text, QStringList symbol = {})
{
    TCalcLine line;
    line.Role = QString::fromLatin1(role);
    line.DefaultField = line.Role;
    line.Text = {text};
    line.Symbol = std::move(symbol);
    return line;
}

// Fills what the volume calculators have in common. The formula is stored as a one-item list even
// when empty, so a spec with two modes passes an empty string here and must then assign its own
// Formula list.
TCalcSpec VolumeSpec(const char* objectName, const QString& caption, QStringList intro, const QString& formula,
                     std::vector<TCalcLine> lines, std::function<TCalcOutcome(TCalcInputs&)> compute)
{
    TCalcSpec spec;
    spec.ObjectName = QString::fromLatin1(objectName);
    spec.Caption = caption;
    spec.Intro = std::move(intro);
    spec.Formula = {formula};
    spec.Lines = std::move(lines);
    spec.ResultText = VolumeResult;
    spec.Compute = std::move(compute);
    return spec;
}

// The role must be spelled exactly as in the spec's Input call; the compiler can't check that the
// two agree.
long double Value(TCalcInputs& inputs, const char* role)
{
    return inputs(QString::fromLatin1(role));
}

// The cast drops the fraction and doesn't round: an input of 12.9 counts as 12 pieces. The value
// must fit an int, since the conversion is undefined beyond that range.
int Count(TCalcInputs& inputs, const char* role)
{
    return int(Value(inputs, role));
}

}   // namespace

// The formula shown is a plain mean: 0.2 before the repair and 0.4 after it give 0.3. The spec
// lives in a local static, so the returned reference stays valid for later callers.
const TCalcSpec& LeakCoefficientSpec()
{
    static const TCalcSpec spec = [] {
        TCalcSpec made;
        made.ObjectName = QStringLiteral("CNGWnd");
        made.Caption = QStringLiteral("Коэффициент негерметичности ");
        made.Formula = {QStringLiteral("m _ср = 0,5(m _др + m _пр)")};
        made.Notes = {QStringLiteral("где mдр, mпр - коэффициенты негерметичности, полученные при опрессовке аппарата "
                                     "(агрегата) азотом под технологическим давлением до ремонта и после ремонта "
                                     "соответственно.")};
        TCalcLine before = Input("Before", QStringLiteral("- коэфф. негерметичности до ремонта:"), {QStringLiteral("m _др")});
        // Before and After are roles, not field names, so both lines need their default field set
        // by hand, and before they are copied into Lines.
        before.DefaultField = QStringLiteral("Z1");
        TCalcLine after = Input("After", QStringLiteral("- коэфф. негерметичности после ремонта:"), {QStringLiteral("m _пр")});
        after.DefaultField = QStringLiteral("Z2");
        made.Lines = {before, after};
        made.ResultSymbol = QStringLiteral("m _ср");
        made.Compute = [](TCalcInputs& inputs) {
            return TCalcOutcome::Of(LeakCoefficient(Value(inputs, "Before"), Value(inputs, "After")));
        };
        return made;
    }();
    return spec;
}

// Mixes two sources: three inputs belong to the substance row, while the pressure keeps the
// default row of a line. By the formula shown, Pi = 0.5, P = 2 and xi = 0.4 give ki = 0.25 and a
// mole fraction of 0.1.
const TCalcSpec& VapourPhaseCompositionSpec()
{
    static const TCalcSpec spec = [] {
        TCalcSpec made;
        made.ObjectName = QStringLiteral("SteemPhaseWnd");
        made.Caption = QStringLiteral("Состав паровой фазы");
        made.Intro = {QStringLiteral("Если в аппарате существует жидкая фаза, равновесная с паровой, то состав паровой "
                                     "фазы определяется по уравнению:")};
        made.Formula = {QStringLiteral("у _i = k _i x_i = (P _i / P ) x _i")};
        // Takes the line by value and returns the changed copy, so it can wrap an Input call
        // directly inside the list below.
        const auto substance = [](TCalcLine line, const char* field) {
            line.Row = TCalcRow::Substance;
            line.DefaultField = QString::fromLatin1(field);
            return line;
        };
        TCalcLine ki = substance(
            Input("Ki", QStringLiteral("где ki - константа равновесия между паром и жидкостью в аппарате. ki=Pi/P")), "K2");
        // The line is hidden but must stay in Lines, because Compute still reads Ki.
        ki.Hidden = true;
        // Not passed through substance: the pressure belongs to the system as a whole, not to one
        // component.
        TCalcLine pressure = Input("Pressure", QStringLiteral("Р - технологическое давление в системе, ата"));
        pressure.DefaultField = QStringLiteral("T");
        made.Lines = {
            ki,
            substance(Input("Pi", QStringLiteral("Pi - давление паров i-го вещества, при технологической температуре, ата")), "P"),
            substance(Input("Xi", QStringLiteral("xi - мольная доля i-го вещества в жидкой фазе; для однокомпонентной "
                                                 "жидкости xi = 1")), "K3"),
            pressure};
        made.ResultText = QStringLiteral("уi - мольная доля i-го вещества в парогазовой фазе");
        made.EnterMovesFocus = true;
        // VapourPhaseMoleFraction yields a TCalcOutcome itself, so it isn't wrapped in Of. Its
        // arguments go in as Xi, Pi, Pressure, Ki, which is not the order of the lines.
        made.Compute = [](TCalcInputs& inputs) {
            return VapourPhaseMoleFraction(Value(inputs, "Xi"), Value(inputs, "Pi"), Value(inputs, "Pressure"),
                                           Value(inputs, "Ki"));
        };
        return made;
    }();
    return spec;
}

// One spec for two geometries. The inputs D and K4 change meaning with the mode: shell diameter
// and outer tube diameter when condensing in the shell, inner tube diameter and chamber volume
// when condensing in the tubes. That is why Compute passes the mode along with the numbers.
const TCalcSpec& TubularCondenserSpec()
{
    static const TCalcSpec spec = [] {
        TCalcSpec made = VolumeSpec(
            "CalcVpg06Wnd", QStringLiteral("Объем парогазовой фазы для трубчатых конденсаторов"), {}, QString(),
            {Input("D", QString()), Input("H", QStringLiteral("lтр - длина трубок, м")), Input("K4", QString()),
             Input("CL01", QStringLiteral("nтр - число трубок в конденсаторе, шт"))},
            [](TCalcInputs& inputs) {
                return TCalcOutcome::Of(TubularCondenserVapourVolume(inputs.Mode(), Value(inputs, "D"),
                                                                     Value(inputs, "H"), Value(inputs, "K4"),
                                                                     Count(inputs, "CL01")));
            });
        // Formula, the paired captions and ModeItems all list the shell case first and the tube
        // case second; keep them in step. With l = 4, D = 1, d = 0.02 and n = 100, the first
        // formula gives 3.14 * (1 - 0.04) = 3.0144. With a chamber volume of 0.5 and the same
        // tubes, the second gives 1 + 0.1256 = 1.1256.
        made.Formula = {QStringLiteral("V _пг = 0,785 l _тр ( Д _ к ^2 \\ - \\ d _н ^2 n _тр)"),
                        QStringLiteral("V _пг = 2 V _к \\ + \\ 0,785d _вн ^2 n _тр l _тр")};
        // Lines are addressed by position: 0 is D and 2 is K4, both created above without a
        // caption. Reordering the inputs means changing these indexes too.
        made.Lines[0].Text = {QStringLiteral("Дк - внутренний диаметр кожуха, м"), QStringLiteral("внутренний диаметр трубки, м")};
        made.Lines[2].Text = {QStringLiteral("dн - наружный диаметр трубки, м"),
                              QStringLiteral("Vк - объем входной или выходной камеры, м3")};
        made.ModeItems = {QStringLiteral("- при конденсации паров в кожухе"), QStringLiteral("- при конденсации паров в трубках")};
        // CL01 already carries the number of tubes here, so the mode needs a field of its own.
        made.ModeField = QStringLiteral("CL02");
        return made;
    }();
    return spec;
}

// Both sides of the compressor use the same sum of three volumes, so Compute doesn't ask for the
// mode; only formula, symbols and one caption change with it. For example, 1.5, 0.8 and 0.05 add
// up to 2.35 on either side.
const TCalcSpec& CompressorSpec()
{
    static const TCalcSpec spec = [] {
        TCalcSpec made = VolumeSpec(
            "CalcVpg08Wnd", QStringLiteral("Объем парогазовой фазы для компрессорного агрегата"), {}, QString(),
            {Input("D", QStringLiteral("- объем газового ресивера, м3"),
                   {QStringLiteral("V _рес ^вс"), QStringLiteral("V _рес ^нк")}),
             Input("H", QStringLiteral("- объем газовых трубопроводов, м3"), {QStringLiteral("V _тр ^вс"), QStringLiteral("V _тр ^нк")}),
             Input("K4", QString(), {QStringLiteral("V _с ^вс"), QStringLiteral("V _конд ^нк")})},
            [](TCalcInputs& inputs) {
                return TCalcOutcome::Of(CompressorVapourVolume(Value(inputs, "D"), Value(inputs, "H"), Value(inputs, "K4")));
            });
        made.Notes = {QStringLiteral("где")};
        made.Formula = {QStringLiteral("V _пг ^вс \\ = \\ V _рес ^вс \\ + \\ V _тр ^вс \\ + \\ V _с ^вс"),
                        QStringLiteral("V _пг ^нк \\ = \\ V _рес ^нк \\ + \\ V _тр ^нк \\ + \\ V _конд ^нк")};
        // Position 2 is K4, the only input whose caption differs between the sides. D and H keep
        // one caption and change just their symbol, given as a pair above.
        made.Lines[2].Text = {QStringLiteral("- объем коробки сальника, м3"),
                              QStringLiteral("- объем межтрубного пространства трубного конденсатора, м3")};
        made.ModeItems = {QStringLiteral("- для всасывающей (приемной) стороны компрессора"),
                          QStringLiteral("- для нагнетательной стороны компрессора")};
        made.ModeField = QStringLiteral("CL02");
        return made;
    }();
    return spec;
}

// No substance source is passed, since both inputs are read from the main row.
double ShowLeakCoefficientCalc(TDataSource* main, const TFieldMap& fields)
{
    return ShowValueCalc(LeakCoefficientSpec(), main, nullptr, fields);
}

// The only calculator here that needs the substance source, because three of its lines are marked
// as substance inputs.
double ShowVapourPhaseCompositionCalc(TDataSource* main, TDataSource* substance, const TFieldMap& fields)
{
    return ShowValueCalc(VapourPhaseCompositionSpec(), main, substance, fields);
}

// By the formula shown, a 10 m3 vessel holding 4 m3 of liquid has a fill factor of 0.4 and leaves
// 6 m3 of vapour.
double ShowVesselVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    // The static is built during the first call only, so nothing from main or fields may go into
    // it; both are handed to ShowValueCalc anew each time. The lambda is needed because Notes is
    // set after VolumeSpec returns.
    static const TCalcSpec spec = [] {
        TCalcSpec made = VolumeSpec(
            "CalcVpg01Wnd", QStringLiteral("Объем парогазовой фазы для емкостей, сепараторов и барботажных аппаратов"),
            {QStringLiteral("Объем парогазовой фазы для емкостей, сепараторов и барботажных аппаратов рассчитывается "
                            "следующим образом:")},
            QStringLiteral("V _пг \\ =  \\ V _ ап \\ * \\ (1 - \\phi )"),
            {Input("S1", QStringLiteral("где Vап - объем аппарата, м3")),
             Input("S2", QStringLiteral("где: Vж - объем жидкости в аппарате,  м3:"))},
            [](TCalcInputs& inputs) { return VesselVapourVolume(Value(inputs, "S1"), Value(inputs, "S2")); });
        made.Notes = {QStringLiteral("\\phi = V _ж / V _ап"), QStringLiteral(" - коэффициент заполнения аппарата жидкостью")};
        return made;
    }();
    return ShowValueCalc(spec, main, nullptr, fields);
}

// Only the solid share of each layer is subtracted, through the factor 1 - epsilon. With D = 2, H
// = 5 and three layers of 0.5 at a porosity of 0.4, the formula gives 3.14 * (5 - 0.9) = 12.874.
double ShowGasPhaseReactorVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    static const TCalcSpec spec = VolumeSpec(
        "CalcVpg02Wnd",
        QStringLiteral("Объем парогазовой фазы для газо-фазных реакторов с неподвижным слоем катализатора и адсорберов"), {},
        QStringLiteral("V _пг = 0,785Д _к ^2 [Н _цил - h _а N _а (1 - \\epsilon )]"),
        {Input("D", DiameterText), Input("H", ShellHeightText),
         Input("K4", QStringLiteral("hа - высота слоя адсорбента (катализатора), м")),
         Input("CL01", QStringLiteral("Nа - число слоев адсорбента (катализатора), шт")),
         Input("K5", QStringLiteral("- порозность адсорбента (катализатора), м3/м3"), {QStringLiteral("\\epsilon")})},
        [](TCalcInputs& inputs) {
            return TCalcOutcome::Of(GasPhaseReactorVapourVolume(Value(inputs, "D"), Value(inputs, "H"), Value(inputs, "K4"),
                                                                Value(inputs, "CL01"), Value(inputs, "K5")));
        });
    return ShowValueCalc(spec, main, nullptr, fields);
}

// Unlike the gas-phase reactor, the layers are subtracted at full height, with no porosity input,
// and the liquid in the bottom is taken off too. With D = 2, H = 6, three layers of 1 and 0.5 of
// liquid, the formula gives 3.14 * 2.5 = 7.85.
double ShowLiquidPhaseReactorVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    static const TCalcSpec spec = VolumeSpec(
        "CalcVpg03Wnd",
        QStringLiteral("Объем парогазовой фазы для жидко-фазных реакторов с неподвижным слоем катализатора и насадочных колонн"),
        {}, QStringLiteral("V _пг = 0,785 Д _ к ^2 (Н_цил \\ - \\ h_нас N _нас \\ - \\ h _к ^ж )"),
        {Input("D", DiameterText), Input("H", ShellHeightText),
         Input("K4", QStringLiteral("hнас - высота слоя насадки (катализатора), м")),
         Input("CL01", QStringLiteral("Nнас - число слоев насадки (катализатора), шт:")),
         Input("K6", QStringLiteral("- высота цилиндрической части куба, заполненная жидкостью, м:"), {QStringLiteral("h _к ^ж")})},
        [](TCalcInputs& inputs) {
            return TCalcOutcome::Of(LiquidPhaseReactorVapourVolume(Value(inputs, "D"), Value(inputs, "H"),
                                                                   Value(inputs, "K4"), Count(inputs, "CL01"),
                                                                   Value(inputs, "K6")));
        });
    return ShowValueCalc(spec, main, nullptr, fields);
}

// H is the tray spacing here, not the shell height, though the role is the same. The downcomer
// area reduces the section between trays but not the spaces above the top tray and below the
// bottom one. With D = 2, an area of 0.14, ten trays 0.5 apart and both end spaces 1, the formula
// gives 3 * 5 + 3.14 * 2 = 21.28.
double ShowOverflowTrayColumnVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    static const TCalcSpec spec = VolumeSpec(
        "CalcVpg04Wnd", QStringLiteral("Объем парогазовой фазы для для колонн с переливными тарелками"),
        {QStringLiteral("В этих колоннах жидкость находится на тарелках и виде слоя толщиной 60 - 100 мм, а также в "
                        "сливных стаканах, которые заполнены жидкостью на 30 - 50 %. Чтобы упростить расчеты, принято "
                        "допущение, что сливные стаканы целиком заполнены жидкостью:")},
        QStringLiteral("V ^к _пг = (0,785 Д _ к ^2 \\ - \\ S _сл )H_ т N _т  \\ + \\ 0,785 Д _к ^2 (h _ п + h _к )"),
        {Input("D", DiameterText), Input("H", TraySpacingText), Input("K4", TopSpaceText), Input("K6", BottomSpaceText),
         Input("CL01", TraysText),
         Input("K7", QStringLiteral("Sсл - суммарная площадь сливных стаканов на каждой тарелке, м2:"))},
        [](TCalcInputs& inputs) {
            return TCalcOutcome::Of(OverflowTrayColumnVapourVolume(Value(inputs, "D"), Value(inputs, "H"),
                                                                   Value(inputs, "K4"), Value(inputs, "K6"),
                                                                   Count(inputs, "CL01"), Value(inputs, "K7")));
        });
    return ShowValueCalc(spec, main, nullptr, fields);
}

// There are no downcomers, so the full section counts and the liquid held on a tray shortens each
// spacing instead. With D = 2, ten trays 0.5 apart, 0.1 of liquid and both end spaces 1, the
// formula gives 3.14 * (4 + 2) = 18.84.
double ShowDualFlowTrayColumnVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    static const TCalcSpec spec = VolumeSpec(
        "CalcVpg05Wnd", QStringLiteral("Объем парогазовой фазы для колонны с провальными тарелками"), {},
        QStringLiteral("V ^к _пг = 0,785Д _к ^2 [( H _т \\ - \\ H _ж) N _т \\ + \\ h _п \\ + \\ h _к ]"),
        {Input("D", DiameterText), Input("H", TraySpacingText), Input("K4", TopSpaceText), Input("K6", BottomSpaceText),
         Input("CL01", TraysText),
         Input("K8", QStringLiteral("Нж - общее сопротивление продольной тарелки (задержка жидкости на тарелке) м.ст.ж.:"))},
        [](TCalcInputs& inputs) {
            return TCalcOutcome::Of(DualFlowTrayColumnVapourVolume(Value(inputs, "D"), Value(inputs, "H"),
                                                                   Value(inputs, "K4"), Value(inputs, "K6"),
                                                                   Count(inputs, "CL01"), Value(inputs, "K8")));
        });
    return ShowValueCalc(spec, main, nullptr, fields);
}

double ShowTubularCondenserVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    return ShowValueCalc(TubularCondenserSpec(), main, nullptr, fields);
}

// A plain cylinder: a diameter of 0.2 and a length of 100 give 0.785 * 0.04 * 100 = 3.14.
double ShowPipelineVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    static const TCalcSpec spec = VolumeSpec(
        "CalcVpg07Wnd", QStringLiteral("Объем парогазовой фазы для паровых и газовых трубопроводов"), {},
        QStringLiteral("V _пг ^тр \\ =  \\ 0,785 Д _тр ^2 L _тр"),
        {Input("D", QStringLiteral("где Дтр - внутренний диаметр трубопровода, м:")),
         Input("H", QStringLiteral("Lтр - длина трубопровода, м:"))},
        [](TCalcInputs& inputs) { return TCalcOutcome::Of(PipelineVapourVolume(Value(inputs, "D"), Value(inputs, "H"))); });
    return ShowValueCalc(spec, main, nullptr, fields);
}

double ShowCompressorVapourVolumeCalc(TDataSource* main, const TFieldMap& fields)
{
    return ShowValueCalc(CompressorSpec(), main, nullptr, fields);
}

}   // namespace heldra

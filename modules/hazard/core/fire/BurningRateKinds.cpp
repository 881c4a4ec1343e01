/*
 * Describes the burning-rate calculations as constant data and picks the report template and help
 * topic for each. BurningRateSpec finds a kind's record by its numeric value, while the template
 * and the topic are chosen by switches that may also look at the method code or, for one kind, at
 * cl01.
 */
#include "modules/hazard/core/fire/BurningRateKinds.h"

namespace heldra {

namespace {

// Shared by the OneComponent and StableHydrocarbon records, so a change here affects both.
constexpr TReferenceQuery OneComponentFill[] = {{26, 31, "K2"}, {915, 27, "T"}, {341, 21, "K3"}};
constexpr TReferenceQuery EmpiricalFill[] = {
    {308, 107, "K3"}, {908, 107, "K3", 1, true}, {543, 16, "K2"}, {26, 16, "K1"}, {27, 16, "K1", 1, true}};
constexpr TReferenceQuery GostFill[] = {
    {341, 21, "K5"}, {915, 27, "T"}, {401, 26, "M"}, {543, 16, "K3"}, {26, 16, "H"}, {27, 16, "H", 1, true}};
constexpr TReferenceQuery HydrocarbonFill[] = {
    {308, 107, "K3"}, {908, 107, "K3", 1, true}, {543, 17, "K2"}, {341, 21, "K1", 0.001}, {915, 27, "TG"}};

// The records must stand in the numeric order of TBurningRateKind, because BurningRateSpec uses
// the value as the position. The kind stored in each record is not compared during the lookup.
const TBurningRateSpec Specs[] = {
    {TBurningRateKind::OneComponent, "M01CalcWnd", "Удельная массовая скорость выгорания для однокомпонентных жидкостей",
     "Удельная массовая скорость выгорания для однокомпонентных жидкостей:", OneComponentFill, "K1", 6, 1, 1, true,
     "K2", 0.001, true, "K1 K2"},
    {TBurningRateKind::Empirical, "M02CalcWnd", "Скорость выгорания жидкости (эмпирическая формула)",
     "Скорость выгорания жидкости (эмпирическая формула):", EmpiricalFill, "K2", 4, 0, 1000, false, "K1", 1, false,
     "K1 K2 K3"},
    {TBurningRateKind::Gost, "M03CalcWnd", "Скорость выгорания жидкости по ГОСТ 12.1.044-2018",
     "Скорость выгорания жидкости по ГОСТ 12.1.044-89:", GostFill, "K3", 8, 1, 1, false, "H", 0.001, false,
     "T M S2 K1 D SF K7 K8 HISP DT S1 K6 K9 K3 K4 TG H K5 P K2 ANGLE_DELTA"},
    {TBurningRateKind::Hydrocarbon, "M04CalcWnd", "Удельная скорость выгорания углеводородных жидкостей",
     "Удельная скорость выгорания углеводородных жидкостей:", HydrocarbonFill, "K2", 4, 2, 0.001, false, "K4", 1e-6,
     false, "K2 K3 K4"},
    {TBurningRateKind::StableHydrocarbon, "M05CalcWnd",
     "Расчет удельной массовой скорости выгорания и средней по поверхности интенсивности теплового излучения при "
     "пожарах пролива стабильных и нестабильных углеводородных жидкостей",
     "Удельная массовая скорость выгорания для однокомпонентных жидкостей:", OneComponentFill, "K1", 6, 1, 1, true,
     "K2", 0.001, true, "K1 K2 K3 K4"},
};

}   // namespace

const TBurningRateSpec& BurningRateSpec(TBurningRateKind kind)
{
    // Returns a reference into the constant table, with no range check on the kind.
    return Specs[static_cast<int>(kind)];
}

bool IsTechnicalSupervisionCode(int methodCode)
{
    return methodCode == 195 || methodCode == 1195;
}

// Only OneComponent and StableHydrocarbon look at the method code, and only Hydrocarbon looks at
// cl01. OneComponent with code 1195 gives heldra_m06.jdbr, with other codes than 195 and 1195
// heldra_m01.jdbr, which Gost uses too.
QString BurningRateTemplate(TBurningRateKind kind, int methodCode, int cl01)
{
    switch (kind) {
    case TBurningRateKind::OneComponent:
        return IsTechnicalSupervisionCode(methodCode) ? QStringLiteral("heldra_m06.jdbr") : QStringLiteral("heldra_m01.jdbr");
    case TBurningRateKind::Empirical: return QStringLiteral("heldra_m02.jdbr");
    case TBurningRateKind::Gost: return QStringLiteral("heldra_m01.jdbr");
    case TBurningRateKind::Hydrocarbon:
        return cl01 == 1 ? QStringLiteral("heldra_m05.jdbr") : QStringLiteral("heldra_m04.jdbr");
    case TBurningRateKind::StableHydrocarbon:
        // Codes other than 215 and 1215 get an empty name, so a caller has to expect a kind
        // without a template.
        return methodCode == 215 || methodCode == 1215 ? QStringLiteral("heldra_m07.jdbr") : QString();
    }
    return QString();
}

// The method code matters for OneComponent alone; StableHydrocarbon opens the same topic as
// OneComponent does outside codes 195 and 1195.
QString BurningRateHelpTopic(TBurningRateKind kind, int methodCode)
{
    switch (kind) {
    case TBurningRateKind::OneComponent:
        return IsTechnicalSupervisionCode(methodCode) ? QStringLiteral("pr139.htm#p10") : QStringLiteral("p649.htm#b006");
    case TBurningRateKind::Empirical: return QStringLiteral("boom.htm#b006");
    case TBurningRateKind::Gost: return QStringLiteral("GOST1210442018.htm#п20");
    case TBurningRateKind::Hydrocarbon: return QStringLiteral("m04calc.htm#b006");
    case TBurningRateKind::StableHydrocarbon: return QStringLiteral("p649.htm#b006");
    }
    // Reached only by a value outside the listed kinds.
    return QString();
}

}   // namespace heldra

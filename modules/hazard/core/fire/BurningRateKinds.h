#pragma once
// What tells the five burning-rate calculators apart besides their formulas, kept as data: the
// reference values they fill in, where the heats of combustion and evaporation go and in which
// unit, their result line, print templates and help topics.

#include <QString>
#include <QStringList>

#include <span>

namespace heldra {

// The sources of a heat of combustion the calculators offer, by the item's tag: 0 the gas
// calculator, 31 to 33 archived calculations, 3 the substance classifier.
struct TCombustionHeatSource
{
    int Tag;
    const char* Item;
};
inline constexpr TCombustionHeatSource CombustionHeatSources[] = {
    {0, "Для типичных углеводородов Приказ МЧС РФ от 10.07.2009 г. № 404"},
    {31, "По формуле Д.И. Менделеева"},
    {32, "По формуле ТКП 474-2013"},
    {33, "Для смесей"},
    {3, "Из справочника веществ"},
};

enum class TBurningRateKind { OneComponent, Empirical, Gost, Hydrocarbon, StableHydrocarbon };

// One value asked of the classifier: parameter and unit code into Column, times Factor. A query
// marked IfZero runs only while its column is still 0 after the query before it.
struct TReferenceQuery
{
    int Parameter;
    int Unit;
    const char* Column;
    double Factor = 1;
    bool IfZero = false;
};

struct TBurningRateSpec
{
    TBurningRateKind Kind;
    const char* ClassName;
    const char* Caption;
    const char* DescriptorName;               // the result line of the burning rate
    std::span<const TReferenceQuery> ReferenceFill;
    // The heat of combustion: its column, the mode and unit of the gas calculator, the factor on an
    // archived value; whether the reference fill is one of its sources.
    const char* CombustionColumn;
    int CombustionMode;
    int CombustionUnit;
    double ArchiveFactor;
    bool CombustionFromReference;
    // The heat of evaporation: its column and the factor on the calculator's J/kg.
    const char* EvaporationColumn;
    double EvaporationFactor;
    bool HeatCapacityFromArchive;             // the K3 menu of archived heat capacities
    const char* FormattedColumns;             // "#0.000", separated by blanks
};

const TBurningRateSpec& BurningRateSpec(TBurningRateKind kind);

// The template and help topic by the method code (and CL01 of the hydrocarbon calculator); an
// empty template shows the missing-template message.
QString BurningRateTemplate(TBurningRateKind kind, int methodCode, int cl01);
QString BurningRateHelpTopic(TBurningRateKind kind, int methodCode);
// Codes 195 and 1195 of the one-component calculator state the heats in MJ.
bool IsTechnicalSupervisionCode(int methodCode);

}   // namespace heldra

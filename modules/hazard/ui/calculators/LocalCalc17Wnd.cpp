/*
 * Calculates the evaporation intensity W from inputs kept as columns of one calculation row, typed
 * by the user or pulled from pickers and the reference. Open must come first: it binds that row
 * and sets AccidentMadeHere, which later decides whether a descriptor is written. CalcActExecute
 * copies the columns into TFreeSurfaceInputs, checks them and stores W in Q0, and OkExecute takes
 * Result from there. The column names in the constructor and those read in CalcActExecute must
 * agree, since they are tied only by their text.
 */
#include "modules/hazard/ui/calculators/LocalCalc17Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace heldra {

TLocalCalc17Wnd::TLocalCalc17Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc17Wnd"), QStringLiteral("Интенсивность испарения жидкости со свободной поверхности "))
{
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    SetReferenceFillText(QStringLiteral("Заполнить параметры из справочника"));
    // Only the second term holds t: at four times the time it is half as large, while the air term
    // stays the same. Both terms grow with To - Tb and shrink with Lg.
    AddFormula(QStringLiteral("Formula"),
               QStringLiteral("W \\ = \\ 0.035 \\cdot u ^{0.8} \\cdot \\lambda _a \\cdot ( T _o - T _b ) / ( \\nu _a ^{0.8} \\cdot d ^{0.2} \\cdot L _g ) "
                              "\\ + \\ \\sqrt{\\lambda _s \\cdot C _s \\cdot \\rho _s} \\cdot ( T _o - T _b ) / ( L _g \\cdot \\sqrt{\\pi \\cdot t} )"));
    AddEdit(QStringLiteral("MatEdit"), QStringLiteral("Материал поверхности:"), QStringLiteral("FILENAME"), QString(), true);
    AddLineButton(QStringLiteral("GetMatAct"), QStringLiteral("..."), [this] { GetMatActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("λs - коэффициент теплопроводности материала"), QStringLiteral("K1"), QStringLiteral("Вт/(м·К)"));
    AddLineButton(QStringLiteral("ShowLambdaAct"), QStringLiteral("?"), [this] { OpenHelp(QStringLiteral("SP_50.htm#Par3406")); });
    AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("Cs - удельная теплоемкость материала"), QStringLiteral("K2"), QStringLiteral("Дж/(кг·К)"));
    AddEdit(QStringLiteral("KVDBEdit3"), QStringLiteral("ρs - плотность материала"), QStringLiteral("K3"), QStringLiteral("кг/м3"));
    AddEdit(QStringLiteral("KVDBEdit4"), QStringLiteral("To - начальная температура материала"), QStringLiteral("T"), QStringLiteral("К"));
    AddEdit(QStringLiteral("KVDBEdit5"), QStringLiteral("Tb - температура кипения СУГ при атмосферном давлении"), QStringLiteral("TG"), QStringLiteral("К"));
    AddLineButton(QStringLiteral("LocalNMDAct"), QStringLiteral("?"), [this] { OpenHelp(QStringLiteral("entalp.htm")); });
    AddEdit(QStringLiteral("KVDBEdit6"), QStringLiteral("t - текущее время с момента начала испарения"), QStringLiteral("N"), QStringLiteral("с"));
    AddEdit(QStringLiteral("KVDBEdit7"), QStringLiteral("λa - коэффициент теплопроводности воздуха при To"), QStringLiteral("K4"), QStringLiteral("Вт/(м·К)"));
    // One picker serves two lines: it fills K4 here and K5, the viscosity, further down.
    AddLineButton(QStringLiteral("GetAirPar"), QStringLiteral("..."), [this] { GetAirParExecute(); });
    AddEdit(QStringLiteral("KVDBEdit8"), QStringLiteral("u - скорость воздушного потока над поверхностью испарения"), QStringLiteral("V"), QStringLiteral("м/с"));
    AddEdit(QStringLiteral("KVDBEdit9"), QStringLiteral("d - характерный диаметр пролива"), QStringLiteral("X"), QStringLiteral("м"));
    AddEdit(QStringLiteral("KVDBEdit10"), QStringLiteral("νa - кинематическая вязкость воздуха при To"), QStringLiteral("K5"), QStringLiteral("м2/с"));
    AddEdit(QStringLiteral("KVDBEdit11"), QStringLiteral("Lg - удельная теплота парообразования СУГ"), QStringLiteral("K6"), QStringLiteral("Дж/кг"));
    AddLineButton(QStringLiteral("GetLispAct"), QStringLiteral("..."), [this] { GetLispActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit12"), QStringLiteral("W - интенсивность испарения"), QStringLiteral("Q0"), QStringLiteral("кг/(м2·с)"), true);
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_calc40432.jdbr"), PrintVariables(MethodCode, InfoId, Text(QStringLiteral("IDM"))));
            }));
    // The topic is chosen at the click, not when the window is built, so it follows the TaskNumber
    // of that moment.
    connect(NMDButton, &QPushButton::clicked, this, [this] {
        OpenHelp(Heldra.TaskNumber == 4016 ? QStringLiteral("GOST047_12.htm#p34") : QStringLiteral("P404.htm#p001"));
    });
}

void TLocalCalc17Wnd::Open(const QString& infoId, const QString& accidentId, int methodCode)
{
    // Stays at -1 until OkExecute replaces it; CalcActExecute writes only the row, not Result.
    Result = -1;
    AccidentMadeHere = OpenEvaporationRow(*this, infoId, accidentId, methodCode);
}

// Reads the inputs back from the row, not from the edits, so the column names here are the link to
// the fields. When the check fails the method leaves early and Q0 keeps its former value.
void TLocalCalc17Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    // Posts what is still being typed before the columns are read.
    PostRow();
    TFreeSurfaceInputs in;
    in.SurfaceConductivity = Value(QStringLiteral("K1"));
    in.SurfaceHeat = Value(QStringLiteral("K2"));
    in.SurfaceDensity = Value(QStringLiteral("K3"));
    in.InitialK = Value(QStringLiteral("T"));
    in.BoilingK = Value(QStringLiteral("TG"));
    in.Time = Value(QStringLiteral("N"));
    in.AirConductivity = Value(QStringLiteral("K4"));
    in.AirSpeed = Value(QStringLiteral("V"));
    in.Diameter = Value(QStringLiteral("X"));
    in.AirViscosity = Value(QStringLiteral("K5"));
    in.HeatOfVaporisation = Value(QStringLiteral("K6"));
    if (!CheckInputs(CheckFreeSurfaceInputs(in)))
        return;
    // The second PostRow stores the result; the first one came too early to include it.
    SetValue(QStringLiteral("Q0"), FreeSurfaceEvaporation(in));
    PostRow();
}

// Takes Q0 as it stands in the row and does not calculate again.
void TLocalCalc17Wnd::OkExecute()
{
    PostRow();
    Result = Value(QStringLiteral("Q0"));
    // When Open reported that the accident was made here, no descriptor is written; otherwise
    // InfoId receives one with the result and its unit.
    if (!AccidentMadeHere)
        WriteDescriptor(InfoId, {QStringLiteral("Интенсивность испарения жидкости со свободной поверхности :"),
                                 QStringLiteral("кг/м2*с"), Result, 3, MethodCode});
    TCalculatorWnd::OkExecute();
}

// Passes the columns in the order conductivity, heat, density, the same meaning CalcActExecute
// gives to K1, K2 and K3.
void TLocalCalc17Wnd::GetMatActExecute()
{
    FillSurfaceMaterial(*this, QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"));
}

void TLocalCalc17Wnd::GetAirParExecute()
{
    FillAirParameters(*this, QStringLiteral("K4"), QStringLiteral("K5"));
}

void TLocalCalc17Wnd::GetLispActExecute()
{
    if (!HasRow())
        return;
    const double heat = ShowHeatOfEvaporationCalc(InfoId, 0, ZV_Edit->text());
    // A negative answer brings no heat and leaves K6 untouched; zero is accepted as a value.
    if (heat >= 0) {
        SetValue(QStringLiteral("K6"), heat);
        PostRow();
    }
}

void TLocalCalc17Wnd::SubstanceInfoExecute()
{
    const QString owner = Text(QStringLiteral("IDM"));
    ShowSubstanceInfo(owner.isEmpty() ? QString() : DM->GetAccidentSubstanceCode(owner));
}

// Fills only the boiling temperature, looked up by the substance of the row's owner. Without an
// owner or a row nothing is changed.
void TLocalCalc17Wnd::ReferenceFillExecute()
{
    const QString owner = Text(QStringLiteral("IDM"));
    if (owner.isEmpty() || !HasRow())
        return;
    const auto boiling = ReferenceNumber(DM->GetAccidentSubstanceCode(owner), ReferenceConditionsCold, 915, 27);
    // When the reference has no number, TG becomes 0 and the former value is replaced.
    SetValue(QStringLiteral("TG"), boiling.value_or(0));
    PostRow();
}

}   // namespace heldra

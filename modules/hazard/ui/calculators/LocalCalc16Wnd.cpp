/*
 * Calculates how much liquefied gas evaporates from a spill, through heat drawn from the surface
 * and from the air moving over it. Open binds a row of the window's own for the owner and fills in
 * the molar mass; pickers supply the surface material, air properties and heat of evaporation,
 * each writing into that row. CalcActExecute gathers the row into one input structure, checks it
 * and stores the mass with its intermediate values. LocalCalc01Execute gives the spill diameter
 * and Reynolds number alone, as a preview that the full calculation does not depend on.
 */
#include "modules/hazard/ui/calculators/LocalCalc16Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace heldra {

namespace {

// NewRowDefaults stamps this code on new rows, and the select in Open looks for the same number
// written as a literal; the two have to stay equal.
constexpr int LpgRowCode = 1045;

// exec() makes the warning modal, so the calling method continues only after the user closes it.
void MessageBox(QWidget* parent, const QString& text)
{
    QMessageBox(QMessageBox::Warning, QStringLiteral("Сообщение..."), text, QMessageBox::Ok, parent).exec();
}

}   // namespace

TLocalCalc16Wnd::TLocalCalc16Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc16Wnd"), QStringLiteral("Масса испарившегося сжиженного углеводородного газа из пролива"))
{
    CancelValue = 0.0;
    AddSubstanceLine();
    FormulaEdit->setObjectName(QStringLiteral("Edit3"));
    AddFormula(QStringLiteral("Formula"),
               QStringLiteral("m _{суг} \\ = \\ M / L _{исп} \\cdot ( T _o - T _ж ) \\cdot ( 2 \\lambda _{тв} \\sqrt{t / ( \\pi \\alpha )} "
                              "\\ + \\ 5.1 \\sqrt{Re} \\cdot \\lambda _в \\cdot t / d )"));
    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("M - молярная масса"), QStringLiteral("M"), QStringLiteral("кг/моль"));
    AddLineButton(QStringLiteral("GetMAct"), QStringLiteral("..."), [this] { PickValueInto(QStringLiteral("M"), 42); });
    // Heat per mole, unlike the per-kilogram K5 of the LocalCalc15 window; GetLispActExecute does
    // the conversion.
    AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("Lисп - мольная теплота испарения СУГ при начальной температуре Tж"),
            QStringLiteral("K5"), QStringLiteral("Дж/моль"));
    AddLineButton(QStringLiteral("GetLispAct"), QStringLiteral("..."), [this] { GetLispActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit3"), QStringLiteral("To - начальная температура материала"), QStringLiteral("T"), QStringLiteral("К"));
    AddEdit(QStringLiteral("KVDBEdit4"), QStringLiteral("Tж - начальная температура СУГ"), QStringLiteral("N"), QStringLiteral("К"));
    AddEdit(QStringLiteral("MatEdit"), QStringLiteral("Материал поверхности:"), QStringLiteral("FILENAME"), QString(), true);
    AddLineButton(QStringLiteral("GetMatAct"), QStringLiteral("..."), [this] { GetMatActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit5"), QStringLiteral("λтв - коэффициент теплопроводности материала"), QStringLiteral("K1"), QStringLiteral("Вт/(м·К)"));
    AddEdit(QStringLiteral("KVDBEdit6"), QStringLiteral("Cтв - теплоемкость материала"), QStringLiteral("K3"), QStringLiteral("Дж/(кг·К)"));
    AddEdit(QStringLiteral("KVDBEdit7"), QStringLiteral("ρтв - плотность материала"), QStringLiteral("K4"), QStringLiteral("кг/м3"));
    // Written by CalcActExecute from the three values above. A conductivity of 1.5, a heat
    // capacity of 1000 and a density of 2000 give 1.5 / 2000000 = 0.00000075 m2/s.
    AddEdit(QStringLiteral("KVDBEdit8"), QStringLiteral("α = λтв/(Cтв·ρтв) - коэффициент температуропроводности материала"),
            QStringLiteral("K2"), QStringLiteral("м2/с"), true);
    AddEdit(QStringLiteral("KVDBEdit9"), QStringLiteral("t - время, принимаемое равным времени полного испарения"), QStringLiteral("KATM"), QStringLiteral("с"));
    AddEdit(QStringLiteral("KVDBEdit10"), QStringLiteral("U - скорость воздушного потока"), QStringLiteral("WIND_SPEED"), QStringLiteral("м/с"));
    AddEdit(QStringLiteral("KVDBEdit11"), QStringLiteral("Fп - площадь пролива"), QStringLiteral("TG"), QStringLiteral("м2"));
    // The diameter of a circle with the spill's area: 78.54 m2 gives about 10 m.
    AddEdit(QStringLiteral("KVDBEdit12"), QStringLiteral("d = √(4·Fп/π) - характерный размер пролива"), QStringLiteral("S1"), QStringLiteral("м"), true);
    AddEdit(QStringLiteral("KVDBEdit13"), QStringLiteral("νв - кинематическая вязкость воздуха"), QStringLiteral("K7"), QStringLiteral("м2/с"));
    AddLineButton(QStringLiteral("GetAirPar"), QStringLiteral("..."), [this] { GetAirParExecute(); });
    AddEdit(QStringLiteral("KVDBEdit14"), QStringLiteral("λв - коэффициент теплопроводности воздуха"), QStringLiteral("K8"), QStringLiteral("Вт/(м·К)"));
    // With a wind of 2 m/s, d = 10 m and a viscosity of 0.000015 m2/s, Re is about 1333333.
    AddEdit(QStringLiteral("KVDBEdit15"), QStringLiteral("Re = U·d/νв - число Рейнольдса"), QStringLiteral("K6"), QString(), true);
    AddLineButton(QStringLiteral("LocalCalc01"), QStringLiteral("Расчет"), [this] { LocalCalc01Execute(); });
    AddEdit(QStringLiteral("KVDBEdit16"), QStringLiteral("mсуг - масса испарившегося СУГ"), QStringLiteral("Q0"), QStringLiteral("кг"), true);
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_calc18203.jdbr"),
                                 PrintVariables(static_cast<int>(Value(QStringLiteral("PKIND"))), Text(QStringLiteral("ID")),
                                                Text(QStringLiteral("IDM"))));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("182.htm#sub_3019")); });
}

void TLocalCalc16Wnd::Open(TDataSource* source, int methodCode)
{
    Result = 0;
    MethodCode = methodCode;
    const TSourceOwner owner = OwnerOfSource(source);
    OwnerId = owner.OwnerId;
    WriteResultLine = owner.StandAlone;
    // Without an owner there is no key for the row, so the window stays unbound and the formats
    // and lookups below are skipped.
    if (OwnerId.isEmpty()) {
        BindSource(nullptr);
        return;
    }
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=1045 and IDM=:IDM"), {OwnerId});
    SetFormat({QStringLiteral("K5"), QStringLiteral("K3"), QStringLiteral("S1"), QStringLiteral("Q0")}, QStringLiteral("#0.000"));
    // Air viscosity and conductivity are small numbers: 0.000015 m2/s would show as 0.000 with the
    // three decimals used above.
    SetFormat({QStringLiteral("K7"), QStringLiteral("K8")}, QStringLiteral("#0.000000"));
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {OwnerId}));
    GetParamsActExecute();
}

void TLocalCalc16Wnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(LpgRowCode);
}

void TLocalCalc16Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    // Column names say little about their content in this row: N is the gas temperature, KATM the
    // evaporation time and TG the spill area. This block is the place to check which column feeds
    // which input.
    TLpgSpillInputs in;
    in.MolarMass = Value(QStringLiteral("M"));
    in.MolarHeat = Value(QStringLiteral("K5"));
    in.SurfaceK = Value(QStringLiteral("T"));
    in.GasK = Value(QStringLiteral("N"));
    in.SurfaceConductivity = Value(QStringLiteral("K1"));
    in.SurfaceHeat = Value(QStringLiteral("K3"));
    in.SurfaceDensity = Value(QStringLiteral("K4"));
    in.Time = Value(QStringLiteral("KATM"));
    in.AirSpeed = Value(QStringLiteral("WIND_SPEED"));
    in.AirViscosity = Value(QStringLiteral("K7"));
    in.AirConductivity = Value(QStringLiteral("K8"));
    in.SpillArea = Value(QStringLiteral("TG"));
    EditRow();
    // On rejected inputs the row is posted to end the edit, and the earlier diameter, Reynolds
    // number, diffusivity and mass stay as they were.
    if (!CheckInputs(CheckLpgSpillInputs(in))) {
        PostRow();
        return;
    }
    // Derives the diameter, Reynolds number and diffusivity itself from the raw inputs, so S1, K6
    // and K2 are outputs here and are never read back.
    const TLpgSpill spill = LpgSpillEvaporation(in);
    SetValue(QStringLiteral("S1"), spill.Diameter);
    SetValue(QStringLiteral("K6"), spill.Reynolds);
    SetValue(QStringLiteral("K2"), spill.Diffusivity);
    SetValue(QStringLiteral("Q0"), spill.Mass);
    PostRow();
}

void TLocalCalc16Wnd::LocalCalc01Execute()
{
    if (!HasRow())
        return;
    // Posting first stores the pending input, so that the values read below are current; the row
    // is then reopened for the two results.
    PostRow();
    EditRow();
    const double viscosity = Value(QStringLiteral("K7"));
    // Viscosity is the divisor in Re = U·d/ν, so zero has to be stopped before the calculation.
    if (viscosity == 0) {
        MessageBox(this, QStringLiteral("Для расчета необходимо указать кинематическую вязкость воздуха"));
        return;
    }
    const double diameter = SpillDiameter(Value(QStringLiteral("TG")));
    SetValue(QStringLiteral("S1"), diameter);
    SetValue(QStringLiteral("K6"), ReynoldsNumber(Value(QStringLiteral("WIND_SPEED")), diameter, viscosity));
    PostRow();
}

void TLocalCalc16Wnd::GetLispActExecute()
{
    if (!HasRow())
        return;
    const double molarMass = Value(QStringLiteral("M"));
    // Molar mass turns the calculator's heat into heat per mole. It is checked before that window
    // opens, so the user does not work through it for a result that could not be converted.
    if (molarMass == 0) {
        MessageBox(this, QStringLiteral("Для Lисп расчета необходимо указать молярную массу"));
        return;
    }
    const double heat = ShowHeatOfEvaporationCalc(Text(QStringLiteral("ID")), 0, ZV_Edit->text());
    // Only a positive heat is taken; zero or a negative return leaves K5 unchanged.
    if (heat > 0) {
        SetValue(QStringLiteral("K5"), MolarHeatOfEvaporation(heat, molarMass));
        PostRow();
    }
}

void TLocalCalc16Wnd::GetMatActExecute()
{
    // The order of the columns matters: conductivity, heat capacity, then density of the surface.
    FillSurfaceMaterial(*this, QStringLiteral("K1"), QStringLiteral("K3"), QStringLiteral("K4"));
}

void TLocalCalc16Wnd::GetAirParExecute()
{
    // Conductivity goes first and viscosity second, the reverse of the column numbers; swapping
    // them would put each value in the other's line.
    FillAirParameters(*this, QStringLiteral("K8"), QStringLiteral("K7"));
}

void TLocalCalc16Wnd::GetParamsActExecute()
{
    const QString owner = Text(QStringLiteral("IDM"));
    if (owner.isEmpty())
        return;
    // Molar mass is the one value refreshed here; the remaining inputs come from the pickers or
    // from typing.
    FillMolarMass(DM->GetAccidentSubstanceCode(owner), QStringLiteral("M"));
}

void TLocalCalc16Wnd::OkExecute()
{
    // Posted before reading, so that Result equals the mass in the stored row. The mass is the one
    // last calculated; OK does not run CalcActExecute.
    PostRow();
    Result = Value(QStringLiteral("Q0"));
    // The result line goes to the owner only for a stand-alone calculation. It is written before
    // the base class finishes the OK action.
    if (WriteResultLine)
        WriteDescriptor(OwnerId, {QStringLiteral("Масса испарившегося сжиженного углеводородного газа из пролива:"), QStringLiteral("кг"),
                                  Result, 2, MethodCode});
    TCalculatorWnd::OkExecute();
}

void TLocalCalc16Wnd::SubstanceInfoExecute()
{
    const QString owner = Text(QStringLiteral("IDM"));
    if (!owner.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(owner));
}

}   // namespace heldra

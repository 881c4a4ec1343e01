/*
 * Estimates the vapour given off by overheated liquid and keeps the inputs and the result in a row
 * of its own, one per owner. Open finds the owner through the caller's source, binds the row and
 * fills in reference values, which the user can replace by typing or through the pickers.
 * CalcActExecute checks the inputs and writes the mass to Q0. OkExecute hands over the Q0 last
 * stored without recalculating, so a changed input needs a new calculation first.
 */
#include "modules/hazard/ui/calculators/LocalCalc15Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace heldra {

namespace {

// Marks the rows of this window. The select in Open repeats the number as a literal, so both must
// change together, or a new row would not be found again.
constexpr int OverheatedRowCode = 1044;

}   // namespace

TLocalCalc15Wnd::TLocalCalc15Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc15Wnd"),
                     QStringLiteral("Масса паров при испарении жидкости, нагретой выше расчетной температуры, но не выше температуры кипения жидкости"))
{
    CancelValue = 0.0;
    AddSubstanceLine();
    FormulaEdit->setObjectName(QStringLiteral("Edit3"));
    AddFormula(QStringLiteral("Formula"),
               QStringLiteral("m \\ = \\ 0.02 \\sqrt{M} \\cdot P _н \\cdot C _ж \\cdot m _п / L _{исп}"));
    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("M - молярная масса жидкости"), QStringLiteral("M"), QStringLiteral("кг/кмоль"));
    AddLineButton(QStringLiteral("CalcMAct"), QStringLiteral("..."), [this] { PickValueInto(QStringLiteral("M"), 42); });
    AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("Pн - давление насыщенного пара при расчетной температуре жидкости"),
            QStringLiteral("P"), QStringLiteral("кПа"));
    AddLineButton(QStringLiteral("GepPHAct"), QStringLiteral("..."), [this] { GepPHActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit3"), QStringLiteral("Cж - удельная теплоемкость жидкости при начальной температуре испарения"),
            QStringLiteral("K4"), QStringLiteral("Дж/(кг·К)"));
    AddEdit(QStringLiteral("KVDBEdit4"), QStringLiteral("mп - масса вышедшей в помещение жидкости"), QStringLiteral("K3"), QStringLiteral("кг"));
    AddEdit(QStringLiteral("KVDBEdit5"), QStringLiteral("Lисп - удельная теплота испарения при начальной температуре испарения"),
            QStringLiteral("K5"), QStringLiteral("Дж/кг"));
    AddLineButton(QStringLiteral("GetLispAct"), QStringLiteral("..."), [this] { GetLispActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit6"), QStringLiteral("m - масса паров"), QStringLiteral("Q0"), QStringLiteral("кг"), true);
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    // CL01 selects the report. NewRowDefaults sets it to 0, so a new row prints the second report
    // until CL01 becomes 1.
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(Value(QStringLiteral("CL01")) == 1 ? QStringLiteral("heldra_calc18201.jdbr")
                                                                   : QStringLiteral("heldra_calc18202.jdbr"),
                                 PrintVariables(PrintCode, Text(QStringLiteral("ID")), Text(QStringLiteral("IDM"))));
            }));
    // The page depends on the current task and is chosen at the click.
    connect(NMDButton, &QPushButton::clicked, this, [this] {
        OpenHelp(Heldra.TaskNumber == 5014 ? QStringLiteral("GOST047_12.htm#p31") : QStringLiteral("182.htm#sub_1028"));
    });
}

void TLocalCalc15Wnd::Open(TDataSource* source, int methodCode)
{
    Result = 0;
    MethodCode = methodCode;
    const TSourceOwner owner = OwnerOfSource(source);
    OwnerId = owner.OwnerId;
    WriteResultLine = owner.StandAlone;
    // For a calculation opened from another one, the print variables get the method code of the
    // caller's row, although the ID and IDM come from this window's row. Without a source the code
    // is 0.
    PrintCode = owner.StandAlone ? OverheatedRowCode
                                 : (source ? source->DataSet()->FieldByName(QStringLiteral("PKIND"))->AsInteger() : 0);
    // The row is keyed by its owner, so with none there is nothing to select or create, and the
    // window opens unbound.
    if (OwnerId.isEmpty()) {
        BindSource(nullptr);
        return;
    }
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=1044 and IDM=:IDM"), {OwnerId});
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {OwnerId}));
    // The same fill as the reference button runs on each opening with an owner, so stored values
    // may be replaced by reference ones.
    GetParamsActExecute();
}

void TLocalCalc15Wnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(OverheatedRowCode);
    data->FieldByName(QStringLiteral("CL01"))->SetAsFloat(0);
}

void TLocalCalc15Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    const double molarMass = Value(QStringLiteral("M"));
    const double pressure = Value(QStringLiteral("P"));
    // This is the specific heat capacity of the liquid. The heat of evaporation is K5, read
    // separately in the calculation below.
    const double heat = Value(QStringLiteral("K4"));
    const double mass = Value(QStringLiteral("K3"));
    EditRow();
    // When the check fails, Q0 keeps its old value, yet the row is still posted, which ends the
    // edit begun above. By the formula on the window, M = 100, P = 10 kPa, C = 2000 J/(kg·K), 50
    // kg and L = 400000 J/kg give 0.02 · 10 · 10 · 2000 · 50 / 400000 = 0.5 kg.
    if (CheckInputs(CheckOverheatedLiquidInputs(molarMass, pressure, heat, mass)))
        SetValue(QStringLiteral("Q0"), OverheatedLiquidVapour(molarMass, pressure, heat, mass, Value(QStringLiteral("K5"))));
    PostRow();
}

void TLocalCalc15Wnd::GetLispActExecute()
{
    if (!HasRow())
        return;
    const double heat = ShowHeatOfEvaporationCalc(Text(QStringLiteral("ID")), 0, ZV_Edit->text());
    // A negative return means no value to take and leaves K5 as it was; zero is stored.
    if (heat >= 0) {
        SetValue(QStringLiteral("K5"), heat);
        PostRow();
    }
}

void TLocalCalc15Wnd::GepPHActExecute()
{
    if (!HasRow())
        return;
    const double pressure = AskVapourPressure(Text(QStringLiteral("ID")), ZV_Edit->text());
    // Same convention as in GetLispActExecute: only a negative pressure is ignored.
    if (pressure >= 0) {
        SetValue(QStringLiteral("P"), pressure);
        PostRow();
    }
}

void TLocalCalc15Wnd::GetParamsActExecute()
{
    const QString owner = Text(QStringLiteral("IDM"));
    if (owner.isEmpty())
        return;
    const QString code = DM->GetAccidentSubstanceCode(owner);
    FillMolarMass(code, QStringLiteral("M"));
    // The molar mass above is filled regardless of this condition. The heat of evaporation and the
    // heat capacity are written only outside loading and when reference data is present.
    if (!Loading && HasReferenceData()) {
        SetValue(QStringLiteral("K5"), ReferenceNumberOf(code, ReferenceConditionsCold, {{26, 18}}, 1));
        PostRow();
        SetValue(QStringLiteral("K4"), ReferenceNumberOf(code, ReferenceConditionsCold, {{341, 28}}, 1));
        PostRow();
    }
}

void TLocalCalc15Wnd::OkExecute()
{
    // Pending input is posted before Q0 is read, so Result matches the stored row.
    PostRow();
    Result = Value(QStringLiteral("Q0"));
    // Only a stand-alone calculation leaves a result line with its owner; one opened from another
    // calculation just returns the number.
    if (WriteResultLine)
        WriteDescriptor(OwnerId, {QStringLiteral("Масса паров при испарении жидкости, нагретой выше расчетной температуры, но не выше "
                                                 "температуры кипения жидкости:"),
                                  QStringLiteral("кг"), Result, 2, MethodCode});
    TCalculatorWnd::OkExecute();
}

void TLocalCalc15Wnd::SubstanceInfoExecute()
{
    const QString owner = Text(QStringLiteral("IDM"));
    if (!owner.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(owner));
}

}   // namespace heldra

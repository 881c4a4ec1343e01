#include "modules/hazard/ui/calculators/LocalCalc08Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/grids/KVGrid.h"

#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace heldra {

TLocalCalc08Wnd::TLocalCalc08Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc08Wnd"), QStringLiteral("Интенсивность испарения для ненагретых жидкостей"))
{
    AddSubstanceLine(QStringLiteral("Горючее вещество:"));
    FormulaEdit->setObjectName(QStringLiteral("Edit3"));
    AddFormula(QStringLiteral("Formula"), QStringLiteral("W \\ = \\ 10 ^{-6} \\cdot \\eta \\cdot \\sqrt{M} \\cdot P _н"));
    AddEdit(QStringLiteral("KVDBEdit3"),
            QStringLiteral("η - коэффициент, зависящий от скорости и температуры воздушного потока над поверхностью испарения"),
            QStringLiteral("ANGLE_DELTA"), QString(), true);
    AddLineButton(QStringLiteral("SelAct"), QStringLiteral("..."), [this] { SelActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("M - молярная масса"), QStringLiteral("M"), QStringLiteral("кг/кмоль"));
    AddLineButton(QStringLiteral("GetMAct"), QStringLiteral("..."), [this] { PickValueInto(QStringLiteral("M"), 42); });
    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("Pн - давление насыщенного пара при расчетной температуре"),
            QStringLiteral("P"), QStringLiteral("кПа"));
    AddLineButton(QStringLiteral("CalcP"), QStringLiteral("..."), [this] { CalcPExecute(); });
    ResultEdit = AddConstant(QStringLiteral("W - интенсивность испарения"), QString(), QStringLiteral("кг/(м2·с)"));
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_calc40415.jdbr"),
                                 PrintVariables(MethodCode, InfoId, Text(QStringLiteral("IDM")),
                                                {QStringLiteral("_Стр01=") + ResultEdit->text()}));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] {
        const int task = Heldra.TaskNumber;
        OpenHelp((task == 1081                 ? QStringLiteral("p533.htm#Par1660")
                                                      : task == 5007 || task == 5013 ? QStringLiteral("GOST047_12.htm#sub_149")
                                                      : task == 8007                 ? QStringLiteral("404_649.htm#sub_13800")
                                                                                     : QStringLiteral("182.htm#sub_1025")));
    });
}

void TLocalCalc08Wnd::Open(const QString& infoId, const QString& accidentId, int methodCode)
{
    AccidentMadeHere = OpenEvaporationRow(*this, infoId, accidentId, methodCode);
    Result = Value(QStringLiteral("Q0"));
    showResult();
    GetZVParams();
}

double TLocalCalc08Wnd::intensity() const
{
    return UnheatedLiquidEvaporation(Value(QStringLiteral("ANGLE_DELTA")), Value(QStringLiteral("M")), Value(QStringLiteral("P")));
}

void TLocalCalc08Wnd::showResult()
{
    ResultEdit->setText(FloatToStrF(Result, TFloatFormat::ffFixed, 15, 6));
}

void TLocalCalc08Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    PostRow();
    QStringList missing;
    if (Text(QStringLiteral("ANGLE_DELTA")).isEmpty())
        missing << QStringLiteral("- коэффициент зависящий от скорости и температуры воздушного потока над поверхностью испарения");
    if (Text(QStringLiteral("M")).isEmpty())
        missing << QStringLiteral("- молярная масса");
    if (CheckInputs(missing, QStringLiteral("Необходимо указать:"), QStringLiteral("Пердпреждение..."))) {
        Result = intensity();
        SetValue(QStringLiteral("Q0"), Result);
        PostRow();
    } else {
        Result = 0;
    }
    showResult();
}

void TLocalCalc08Wnd::OkExecute()
{
    PostRow();
    // The result line shows the value last calculated and shown; the caller gets W of the fields as they stand.
    if (!AccidentMadeHere)
        WriteDescriptor(InfoId, {QStringLiteral("Интенсивность испарения для ненагретых жидкостей:"), QStringLiteral("кг/м2*с"),
                                 Result, 6, MethodCode});
    Result = intensity();
    TCalculatorWnd::OkExecute();
}

void TLocalCalc08Wnd::SelActExecute()
{
    if (!HasRow())
        return;
    const QString chosen = PickClassifierCode(QStringLiteral("HELDRA_WCOEFF"), QString(), 0);
    if (chosen.isEmpty())
        return;
    const QString eta = DM->GetSqlValue(QStringLiteral("select VAL from HELDRA_WCOEFF where ID=?"), {chosen});
    if (eta.isEmpty())
        return;
    SetValue(QStringLiteral("ANGLE_DELTA"), ParseNumberText(eta, ENumberSigns::Kept));
    PostRow();
}

void TLocalCalc08Wnd::CalcPExecute()
{
    if (!HasRow())
        return;
    const double pressure = AskVapourPressure(InfoId, ZV_Edit->text());
    if (pressure >= 0) {
        SetValue(QStringLiteral("P"), pressure);
        PostRow();
    }
}

void TLocalCalc08Wnd::GetZVParams()
{
    const QString owner = Text(QStringLiteral("IDM"));
    if (owner.isEmpty())
        return;
    FillMolarMass(CalculationSubstanceCode(owner), QStringLiteral("M"));
}

void TLocalCalc08Wnd::SubstanceInfoExecute()
{
    const QString owner = Text(QStringLiteral("IDM"));
    if (!owner.isEmpty())
        ShowSubstanceInfo(CalculationSubstanceCode(owner));
}

}   // namespace heldra

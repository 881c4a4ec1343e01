/*
 * Converts a charge of explosive into the mass of TNT with the same heat of explosion. Open binds
 * a calculation row by its id and shows the result stored there; the mass and the heat are edited
 * in columns CP and K5. The calculation changes Result and the read-only edit, and Ok posts the
 * row before the base class closes the window. The heat can be filled in from the substance of the
 * row's accident.
 */
#include "modules/hazard/ui/explosion/TntEquivalentWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/explosion/TntRadii.h"
#include "modules/hazard/ui/SiblingLibraries.h"

#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace heldra {

namespace {

// The substance list's property of the heat of explosion, asked in kJ/kg like the heat of combustion
// (541) beside it.
constexpr int ExplosionHeatParameter = 542;
// Asks the reference for the unit in which K5 and TntExplosionHeat are given, so that the units
// cancel in the quotient and the result keeps the kilograms of M.
constexpr int KilojoulesPerKilogram = 18;

}   // namespace

TLocalCalc29Wnd::TLocalCalc29Wnd() : TCalculatorWnd(QStringLiteral("LocalCalc29Wnd"), QStringLiteral("Тротиловый эквивалент"))
{
    AddSubstanceLine(QStringLiteral("Взрывчатое вещество:"), false);
    AddFormula(QStringLiteral("Formula"), QStringLiteral("C \\ = \\ M \\cdot Q _вв \\ / \\ Q _трот"));
    AddEdit(QStringLiteral("CPEdit"), QStringLiteral("M - масса взрывчатого вещества, кг:"), QStringLiteral("CP"));
    AddEdit(QStringLiteral("K5Edit"), QStringLiteral("Q_вв - теплота взрыва взрывчатого вещества, кДж/кг "), QStringLiteral("K5"));
    AddConstant(QStringLiteral("Q_трот - теплота взрыва тротила, кДж/кг"), FloatToStr(TntExplosionHeat));
    ResultEdit = new QLineEdit(this);
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    ResultEdit->setReadOnly(true);
    ResultEdit->setFocusPolicy(Qt::NoFocus);
    const int row = InputGrid()->rowCount();
    InputGrid()->addWidget(new QLabel(QStringLiteral("С = "), this), row, 0);
    InputGrid()->addWidget(ResultEdit, row, 1);
    InputGrid()->addWidget(new QLabel(QStringLiteral("кг"), this), row, 2);
    HidePrintButton();
    NMDButton->hide();
    CalcButton->setToolTip(QStringLiteral("Расчет"));
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { PrintActExecute(); }));
}

void TLocalCalc29Wnd::Open(const QString& rowId, const QString& accidentId, int methodKind)
{
    BindRowById(rowId, accidentId, methodKind);
    SetFormat({QStringLiteral("CP"), QStringLiteral("K5")}, QStringLiteral("#0.000"));
    // Result starts from the stored Q0, which is therefore what Ok returns when nothing has been
    // calculated.
    Result = Value(QStringLiteral("Q0"));
    ResultEdit->setText(FloatToStr(Result));
    // The accident is read from the row and not from the argument, so the name shown belongs to
    // the accident the row is really filed under.
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accident}));
}

void TLocalCalc29Wnd::CalcActExecute()
{
    // 50 kg of an explosive whose heat is 1.2 times that of TNT give 60 kg. The value goes to
    // Result and the edit; the row is not written here.
    Result = Value(QStringLiteral("CP")) * Value(QStringLiteral("K5")) / TntExplosionHeat;
    ResultEdit->setText(FloatToStr(Result));
}

void TLocalCalc29Wnd::OkExecute()
{
    // Posts the mass and the heat before the base class finishes, since CalcActExecute leaves them
    // unposted.
    PostRow();
    TCalculatorWnd::OkExecute();
}

void TLocalCalc29Wnd::SubstanceInfoExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    // Besides an accident this needs CatShowKl to be set; otherwise the button does nothing.
    if (!accident.isEmpty() && Libraries.CatShowKl)
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(accident));
}

void TLocalCalc29Wnd::ReferenceFillExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (accident.isEmpty())
        return;
    const std::optional<double> heat = ReferenceNumber(DM->GetAccidentSubstanceCode(accident), ReferenceConditionsCold,
                                                       ExplosionHeatParameter, KilojoulesPerKilogram);
    // When the reference has no number, K5 keeps what was typed. The new value is not posted here
    // but with Ok.
    if (heat)
        SetValue(QStringLiteral("K5"), *heat);
}

void TLocalCalc29Wnd::PrintActExecute()
{
    // PID carries the calculation row and PIDM the accident, the reverse of the prints in the
    // pressure wave window.
    PrintCalculation(QStringLiteral("heldra_calc40416.jdbr"),
                     {QStringLiteral("TTYPE=") + QString::number(MethodCode), QStringLiteral("PID=") + InfoId,
                      QStringLiteral("PIDM=") + OwnerId});
}

double ShowTntEquivalentCalc(const QString& rowId, const QString& accidentId, int methodKind)
{
    TLocalCalc29Wnd window;
    window.Open(rowId, accidentId, methodKind);
    return window.Execute();
}

}   // namespace heldra

/*
 * Computes the temperature of a liquid behind a safety device and the mass fraction of a liquefied
 * gas that flashes off. Both windows keep their inputs in columns of a calculation row: the edits
 * are bound to the columns by name, the calculation reads them back, and its answer is stored in
 * the row and handed out through Result. They differ in where the row comes from, the first taking
 * the caller's data source and the second finding or making a row by its id. Filling from the
 * reference goes from the accident to its substance code and from there to the numbers. The
 * entries at the end open a window, run it and return what Execute answers.
 */
#include "modules/hazard/ui/explosion/TankBurstCalculators.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/explosion/LiquidPhaseFormulas.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"

#include "platform/data/DataSource.h"
#include "platform/data/DataSet.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

// The two kinds under which the flash fraction counts as a calculation of its own. The test
// decides whether a summary is written and takes part in the choice of the help topic.
bool isOwnFlashCalculation(int methodKind)
{
    return methodKind == 39 || methodKind == 1039;
}

QString accidentSubstanceName(const QString& accidentId)
{
    // An empty id answers an empty name without a query.
    return accidentId.isEmpty() ? QString()
                                : DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accidentId});
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// The temperature of the liquid phase

TLocalCalc12Wnd::TLocalCalc12Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc12Wnd"), QStringLiteral("Температура жидкой фазы"))
{
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    auto* note = new QLabel(QStringLiteral("При наличии в резервуаре предохранительного устройства (клапана или мембраны) "
                                           "температура жидкой фазы Т определяется по формуле"),
                            this);
    note->setWordWrap(true);
    FormulaBox()->addWidget(note);
    // By this formula A = 6, B = 1000, Ca = 250 and a set pressure of 100 kPa give lg P = 2, then
    // 1000 / 4 - 250 + 273.15 = 273.15 K.
    AddFormula(QStringLiteral("Formula"), QStringLiteral("T \\ = \\ B \\ / \\ ( A \\ - \\ lg P _val ) \\ - \\ C _a \\ + \\ 273.15"));
    AddEdit(QStringLiteral("PEdit"), QStringLiteral("Pval - давление срабатывания предохранительного устройства"),
            QStringLiteral("G1_1"), QStringLiteral("кПа"));
    AddEdit(QStringLiteral("AEdit"), QStringLiteral("A - константа Антуана"), QStringLiteral("G1_2"));
    AddEdit(QStringLiteral("BEdit"), QStringLiteral("B - константа Антуана"), QStringLiteral("G2_1"));
    AddEdit(QStringLiteral("CaEdit"), QStringLiteral("Ca - константа Антуана"), QStringLiteral("G2_2"));
    AddEdit(QStringLiteral("TEdit"), QStringLiteral("T - температура жидкой фазы"), QStringLiteral("T"), QStringLiteral("К"), true);
    InputGrid()->addWidget(AddDocumentsButton(QStringLiteral("ShowNMD01Act")), InputGrid()->rowCount(), 0, Qt::AlignLeft);
    // What the caller receives after a cancel. The flash fraction window below sets no such value
    // and answers -1.
    CancelValue = 0.0;
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    // Pending input is posted before the report starts. The kind and both ids are read from the
    // bound row, because this window is opened on a data source and not by an id.
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                EditRow();
                PostRow();
                PrintCalculation(QStringLiteral("heldra_calc40428.jdbr"),
                                 PrintVariables(static_cast<int>(Value(QStringLiteral("PKIND"))), Text(QStringLiteral("ID")),
                                                Text(QStringLiteral("IDM"))));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("P404.htm#sub_13500")); });
}

void TLocalCalc12Wnd::Open(TDataSource* source)
{
    BindSource(source);
    // Without a source or a row there is no accident to ask for, and the substance line stays
    // empty.
    if (source && HasRow())
        ZV_Edit->setText(accidentSubstanceName(Text(QStringLiteral("IDM"))));
}

void TLocalCalc12Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    EditRow();
    // The arguments follow the order P, A, B, Ca, while the columns are named G1_1, G1_2, G2_1,
    // G2_2; the column names give no hint of a mix-up.
    SetValue(QStringLiteral("T"), LiquidPhaseTemperature(Value(QStringLiteral("G1_1")), Value(QStringLiteral("G1_2")),
                                                         Value(QStringLiteral("G2_1")), Value(QStringLiteral("G2_2"))));
    PostRow();
}

void TLocalCalc12Wnd::OkExecute()
{
    // Taken from the column and not from the last calculation, so a temperature that was in the
    // row before is accepted without pressing the calculation button.
    Result = Value(QStringLiteral("T"));
    TCalculatorWnd::OkExecute();
}

void TLocalCalc12Wnd::SubstanceInfoExecute()
{
    if (HasRow() && !Text(QStringLiteral("IDM")).isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(Text(QStringLiteral("IDM"))));
}

void TLocalCalc12Wnd::GetZVParams()
{
    if (!HasRow() || Text(QStringLiteral("IDM")).isEmpty() || !HasReferenceData())
        return;
    const QString code = DM->GetAccidentSubstanceCode(Text(QStringLiteral("IDM")));
    const QString conditions = QStringLiteral("1=216;-5\r\n2=402;760\r\n");
    // A goes to G1_2, B to G2_1 and Ca to G2_2, the columns the edits above are bound to. The set
    // pressure belongs to the device and not to the substance, so it stays as typed. The row is
    // posted after each constant.
    for (const auto& [column, parameter] : {std::pair{"G1_2", 460}, {"G2_1", 465}, {"G2_2", 470}}) {
        SetValue(QLatin1String(column), ReferenceNumberOf(code, conditions, {{parameter, 0}}, 1));
        PostRow();
    }
}

// ---------------------------------------------------------------------------------------------
// The flash fraction

TLocalCalc14Wnd::TLocalCalc14Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc14Wnd"), QStringLiteral("Массовая доля мгновенно испарившейся жидкости"))
{
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    AddFormula(QStringLiteral("Formula"),
               QStringLiteral("\\delta \\ = \\ 1 \\ - \\ exp ( - ( C _p \\cdot ( T _a \\ - \\ T _b ) ) / L _g )"));
    AddEdit(QStringLiteral("NEdit"), QStringLiteral("Tb - температура кипения СУГ при атмосферном давлении"), QStringLiteral("N"),
            QStringLiteral("К"));
    AddEdit(QStringLiteral("TEdit"), QStringLiteral("Ta - температура окружающего воздуха"), QStringLiteral("T"), QStringLiteral("К"));
    AddEdit(QStringLiteral("CPEdit"), QStringLiteral("Cp - удельная теплоемкость СУГ"), QStringLiteral("CP"),
            QStringLiteral("Дж/(кг·К)"));
    AddEdit(QStringLiteral("GEdit"), QStringLiteral("Lg - удельная теплота парообразования"), QStringLiteral("G"),
            QStringLiteral("Дж/кг"));
    AddLineButton(QStringLiteral("GetLispAct"), QStringLiteral("..."), [this] { GetLispActExecute(); });
    // This edit is bound to no column: it shows Result, so whoever changes Result must call
    // showResult afterwards.
    ResultEdit = new QLineEdit(this);
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    ResultEdit->setReadOnly(true);
    ResultEdit->setFocusPolicy(Qt::NoFocus);
    const int row = InputGrid()->rowCount();
    InputGrid()->addWidget(new QLabel(QStringLiteral("δ - массовая доля мгновенно испарившейся жидкости"), this), row, 0);
    InputGrid()->addWidget(ResultEdit, row, 1);
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    // The result is passed as the text on screen, so the print agrees with the window even in its
    // number format.
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_calc40416.jdbr"),
                                 PrintVariables(MethodCode, InfoId, OwnerId,
                                                {QStringLiteral("_Расчет=") + windowTitle(),
                                                 QStringLiteral("_Результат=") + ResultEdit->text(), QStringLiteral("_Единица=")}));
            }));
    // The topic is worked out at the click, since MethodCode receives its value in Open, after
    // this constructor has run.
    connect(NMDButton, &QPushButton::clicked, this, [this] {
        OpenHelp(isOwnFlashCalculation(MethodCode) && Heldra.TaskNumber == 8009 ? QStringLiteral("404_649.htm#sub_13027")
                                                                                : QStringLiteral("GOST047_12.htm#p20"));
    });
}

void TLocalCalc14Wnd::Open(const QString& infoId, const QString& accidentId, int methodKind)
{
    // A calculation of its own gets its row under the kind it was opened with.
    BindRowById(infoId.isEmpty() ? DM->NewId() : infoId, accidentId, methodKind);
    SetFormat({QStringLiteral("CP")}, QStringLiteral("#0.000"));
    // Starting from the stored Q0 lets Ok without a new calculation return and store the earlier
    // fraction instead of losing it.
    Result = Value(QStringLiteral("Q0"));
    showResult();
    ZV_Edit->setText(accidentSubstanceName(OwnerId));
}

void TLocalCalc14Wnd::showResult()
{
    ResultEdit->setText(FloatToStr(Result));
}

void TLocalCalc14Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    // Posting first brings the values still being typed into the row before they are read below.
    PostRow();
    // The heat of vaporisation is the divisor in the exponent. At zero the user is warned and the
    // result becomes 0, which is shown and stored in Q0 over the earlier one.
    if (Value(QStringLiteral("G")) == 0) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                    QStringLiteral("Укажите удельную теплоту парообразования СУГ"), QMessageBox::Ok, this)
            .exec();
        Result = 0;
    } else {
        // By the formula in the window, Tb = 230 K, Ta = 290 K, Cp = 2500 and Lg = 300000 give an
        // exponent of -150000 / 300000 = -0.5 and a fraction of 1 - 0.607 = 0.393.
        Result = FlashFraction(Value(QStringLiteral("N")), Value(QStringLiteral("T")), Value(QStringLiteral("CP")),
                               Value(QStringLiteral("G")));
    }
    showResult();
    SetValue(QStringLiteral("Q0"), Result);
    PostRow();
}

void TLocalCalc14Wnd::OkExecute()
{
    // NoDescriptor suppresses the summary as a whole; AddDescriptor then applies its own test of
    // the kind.
    if (!NoDescriptor)
        AddDescriptor();
    if (HasRow()) {
        SetValue(QStringLiteral("Q0"), Result);
        PostRow();
    }
    TCalculatorWnd::OkExecute();
}

void TLocalCalc14Wnd::AddDescriptor()
{
    // Opened for another method's input, the calculator leaves that method's summary alone.
    if (!isOwnFlashCalculation(MethodCode))
        return;
    WriteDescriptor(OwnerId, {QStringLiteral("Массовая доля мгновенно испарившейся жидкости:"), QStringLiteral("доли ед."),
                              Result, 2, MethodCode});
}

void TLocalCalc14Wnd::SubstanceInfoExecute()
{
    if (!OwnerId.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(OwnerId));
}

void TLocalCalc14Wnd::GetZVParams()
{
    if (OwnerId.isEmpty() || !HasRow() || !HasReferenceData())
        return;
    const QString code = DM->GetAccidentSubstanceCode(OwnerId);
    const QString conditions = QStringLiteral("1=216;-5\r\n2=402;760\r\n");
    // Each entry holds the target column, the reference parameter and its qualifier. The air
    // temperature Ta is no property of the substance and is left for the user.
    for (const auto& [column, parameter, qualifier] : {std::tuple{"N", 915, 27}, {"G", 26, 16}, {"CP", 341, 28}}) {
        SetValue(QLatin1String(column), ReferenceNumberOf(code, conditions, {{parameter, qualifier}}, 1));
        PostRow();
    }
}

void TLocalCalc14Wnd::GetLispActExecute()
{
    const double heat = ShowHeatOfEvaporationCalc(InfoId, 0, ZV_Edit->text());
    // A negative answer leaves G untouched. Zero is stored, and CalcActExecute will then ask for
    // the heat.
    if (heat >= 0 && HasRow()) {
        SetValue(QStringLiteral("G"), heat);
        PostRow();
    }
}

// ---------------------------------------------------------------------------------------------
// Entries

double ShowLiquidPhaseTemperatureCalc(TDataSource* source)
{
    // The window edits the caller's own row while it is open, so the row may have changed besides
    // the number returned here.
    TLocalCalc12Wnd window;
    window.Open(source);
    return window.Execute();
}

double ShowLocalCalc14Window(const QString& infoId, const QString& accidentId, int methodKind)
{
    TLocalCalc14Wnd window;
    window.Open(infoId, accidentId, methodKind);
    return window.Execute();
}

void RegisterTankBurstCalculatorEntries()
{
    // The register opens the flash fraction as a calculation of its own on the accident's row.
    RegisterWindowEntry(QStringLiteral("ShowLocalCalc14Window"), [](TWindowCall& call) {
        // The accident's id serves as the row id too, which ties the register's calculation to one
        // row per accident. The answer travels as text: 0.39346934 becomes "0.393469" and a cancel
        // becomes "-1".
        return QString::number(ShowLocalCalc14Window(call.AccidentId, call.AccidentId, call.MethodCode));
    });
}

}   // namespace heldra

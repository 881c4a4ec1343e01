/*
 * Takes the molar mass, two Antoine constants and a start temperature from one HELDRA_INFO row and
 * puts the heat of evaporation back into column K5 of that row. Open comes first: it sets the
 * owner and method code that printing, the substance lookups and the result line rely on, binds
 * the row and refreshes the constants from the reference data. The edits are tied to columns by
 * name, so the calculation reads the row, not the widgets. CalcActExecute checks the inputs and
 * stores K5; OkExecute then passes the stored value on as Result.
 */
#include "modules/hazard/ui/calculators/LocalCalc25Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/PropertyFormulas.h"

#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

TLocalCalc25Wnd::TLocalCalc25Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc25Wnd"),
                     QStringLiteral("Удельная теплота испарения жидкости при начальной температуре испарения"))
{
    AddSubstanceLine();
    // The fraction is shown as two labels, numerator above denominator. With B = 1000, Ta = 300,
    // Ca = 223.2 and M = 50 the bracket is 250, so the formula gives 19173 * 1000 * 90000 / (62500
    // * 50), about 552182 J/kg.
    AddFormula(QStringLiteral("FormulaTop"), QStringLiteral("L _исп \\ = \\ 19,173 \\cdot 10 ^3 \\ \\cdot \\ B \\cdot T _a ^2 "));
    AddFormula(QStringLiteral("FormulaBottom"), QStringLiteral("( T _a \\ + \\ C _a \\ - \\ 273,2 ) ^2 \\ \\cdot M"));
    auto* note = new QLabel(QStringLiteral("Константы уравнения Антуана, определяются по справочным данным для давления "
                                           "насыщенных паров, измеряемого в кПа"),
                            this);
    note->setWordWrap(true);
    FormulaBox()->addWidget(note);
    AddEdit(QStringLiteral("EditM"), QStringLiteral("M - молярная масса жидкости"), QStringLiteral("M"), QStringLiteral("кг/кмоль"));
    // The button is given no edit to belong to, so it is added straight after the molar mass line.
    AddLineButton(QStringLiteral("GetMAct"), QStringLiteral("..."), [this] { GetMActExecute(); });
    AddEdit(QStringLiteral("EditB"), QStringLiteral("B - константа Антуана"), QStringLiteral("G2_1"));
    AddEdit(QStringLiteral("EditCa"), QStringLiteral("Ca - константа Антуана"), QStringLiteral("G2_2"));
    AddEdit(QStringLiteral("EditTa"), QStringLiteral("Ta - начальная температура нагретой жидкости"), QStringLiteral("G1_1"), QStringLiteral("К"));
    AddEdit(QStringLiteral("EditK5"), QStringLiteral("Lисп - удельная теплота испарения"), QStringLiteral("K5"), QStringLiteral("Дж/кг"), true);
    InputGrid()->addWidget(AddDocumentsButton(QStringLiteral("GetXYAct")), InputGrid()->rowCount(), 0, Qt::AlignLeft);
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    // The row's ID and IDM are read at the click, because no row is bound yet while the
    // constructor runs.
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintCalculation(QStringLiteral("heldra_calc18204.jdbr"),
                                 PrintVariables(MethodCode, Text(QStringLiteral("ID")), Text(QStringLiteral("IDM"))));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("182.htm#sub_1028")); });
}

// With an empty owner the window is left without a row, and OwnerId stays empty, which the
// reference and substance methods test before they do anything. An owner that is not an accident
// sets NoDescriptor, so OkExecute writes no result line for it.
void TLocalCalc25Wnd::Open(const QString& ownerId, int methodCode, const QString& substanceName)
{
    MethodCode = methodCode;
    OwnerId = ownerId;
    if (ownerId.isEmpty()) {
        BindSource(nullptr);
        return;
    }
    NoDescriptor = !IsAccident(ownerId);
    // The values follow the order of the placeholders: method code first, then owner. Both are
    // needed, since one owner can hold rows of several methods.
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where PKIND=:PKIND and IDM=:IDM"), {methodCode, ownerId});
    SetFormat({QStringLiteral("M"), QStringLiteral("G2_1"), QStringLiteral("G2_2"), QStringLiteral("G1_1"), QStringLiteral("K5")},
              QStringLiteral("#0.000"));
    ZV_Edit->setText(CalculationSubstanceName(ownerId, substanceName, false));
    GetParamsActExecute();
}

// Zero counts as not entered, so a constant that really is 0 is reported too. The names come back
// in the order of the table: M = 0 and G1_1 = 0 give the molar mass line, then the temperature
// line.
QStringList TLocalCalc25Wnd::CheckAll() const
{
    QStringList missing;
    const std::pair<const char*, const char*> lines[] = {{"M", "- молярная масса жидкости"},
                                                         {"G2_1", "- В - константа Антуана"},
                                                         {"G2_2", "- Са - константа Антуана"},
                                                         {"G1_1", "- начальная температура нагретой жидкости"}};
    for (const auto& [column, text] : lines)
        if (Value(QString::fromLatin1(column)) == 0)
            missing << QString::fromUtf8(text);
    return missing;
}

// The row is posted whether or not the check passes, so it does not stay in edit mode; with inputs
// missing K5 keeps its earlier value.
void TLocalCalc25Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    EditRow();
    // The arguments go in as B, Ta, Ca, M, which is not the order of the lines on the form.
    if (CheckInputs(CheckAll()))
        SetValue(QStringLiteral("K5"), HeatOfEvaporation(Value(QStringLiteral("G2_1")), Value(QStringLiteral("G1_1")),
                                                         Value(QStringLiteral("G2_2")), Value(QStringLiteral("M"))));
    PostRow();
}

// Nothing is recalculated here: the result line and Result both take K5 as the row holds it.
// Result is set before the base class finishes the window.
void TLocalCalc25Wnd::OkExecute()
{
    if (!NoDescriptor)
        WriteDescriptor(OwnerId, {QStringLiteral("Удельная теплота испарения жидкости при начальной температуре испарения:"),
                                  QStringLiteral("Дж/кг"), Value(QStringLiteral("K5")), 2, MethodCode});
    Result = Value(QStringLiteral("K5"));
    PostRow();
    TCalculatorWnd::OkExecute();
}

void TLocalCalc25Wnd::GetParamsActExecute()
{
    if (OwnerId.isEmpty())
        return;
    const QString code = CalculationSubstanceCode(OwnerId);
    const QString& c = ReferenceConditionsWarm;
    // When reference data exist and the row is not being loaded, the constants and the molar mass
    // in the row are overwritten, also on every such Open. The temperature is left as entered.
    if (!Loading && HasReferenceData()) {
        SetValue(QStringLiteral("G2_1"), ReferenceNumberOf(code, c, {{465, 0}}, 1));
        PostRow();
        SetValue(QStringLiteral("G2_2"), ReferenceNumberOf(code, c, {{470, 0}}, 1));
        PostRow();
        SetValue(QStringLiteral("M"), ReferenceNumberOf(code, c, {{401, 26}, {104, 26}}, 1000));
        PostRow();
    }
    // Stands outside the condition, so the substance's formula is shown even when the row's
    // numbers are left alone.
    FormulaEdit->setText(ReferenceFormula(code, c));
}

void TLocalCalc25Wnd::SubstanceInfoExecute()
{
    if (!OwnerId.isEmpty())
        ShowSubstanceInfo(CalculationSubstanceCode(OwnerId));
}

// The substance of the owner accident, of the owner row, or of that row's accident.
void TLocalCalc25Wnd::GetMActExecute()
{
    // A table name cannot be a bound parameter, so it is put into the SQL text; the callers below
    // pass fixed names only, and the id is bound. No row gives a pair of empty strings.
    const auto substanceOf = [](const QString& table, const QString& id) {
        const auto rows = DM->GetRows(QStringLiteral("select KOD, ZV_SIGN from %1 where ID=?").arg(table), {id});
        return rows.empty() ? std::pair<QString, QString>() : std::pair{rows.front().value(0).toString(), rows.front().value(1).toString()};
    };
    // A code of "0" counts as no substance, the same as an empty one. If the owner is a
    // calculation row with KOD "0", the third lookup follows its IDM to the accident and takes the
    // code and sign from there.
    auto [kod, sign] = substanceOf(QStringLiteral("HELDRA_FAILURE"), OwnerId);
    if (kod.isEmpty() || kod == QLatin1String("0")) {
        std::tie(kod, sign) = substanceOf(QStringLiteral("HELDRA_INFO"), OwnerId);
        if (kod.isEmpty() || kod == QLatin1String("0"))
            std::tie(kod, sign) = substanceOf(
                QStringLiteral("HELDRA_FAILURE"), DM->GetSqlValue(QStringLiteral("select IDM from HELDRA_INFO where ID=?"), {OwnerId}));
    }
    PickValueInto(QStringLiteral("M"), 42, kod, sign);
}

}   // namespace heldra

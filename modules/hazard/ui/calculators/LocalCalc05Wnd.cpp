/*
 * Computes the density of a gas or vapour from molar mass and temperature, on columns of the
 * caller's row that a mode picks. The constructor builds the edits, and Open rebinds them to the
 * mode's three columns before it attaches the source. The calculation then reads two of those
 * columns and posts the third, so the row itself carries the data between the steps. Ok returns
 * the density found in the row. The row's PKIND, separate from the mode, decides the temperature's
 * wording and the help topic.
 */
#include "modules/hazard/ui/calculators/LocalCalc05Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/PropertyFormulas.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

struct TDensityColumns
{
    const char* Mass;
    const char* Temperature;
    const char* Density;
};
// Indexed by the mode passed to Open, so the order is fixed by the callers. Modes may share their
// inputs and differ in the target: 4 and 5 both read K4 and Z2, but write D and QE1.
constexpr TDensityColumns DensityModeColumns[] = {{"M", "G2", "D"},    {"Z1", "T", "HISP"}, {"Z1", "T", "K5"},
                                           {"Z1", "Z2", "D"},   {"K4", "Z2", "D"},   {"K4", "Z2", "QE1"},
                                           {"XI1", "XJ1", "K1"}, {"XI1", "XJ1", "K10"}, {"Z1", "GAS_TEMP", "HISP"}};

QString DensityFormula(const QString& volume)
{
    return QStringLiteral("\\rho \\ = \\ M \\ / \\ ") + volume;
}

// Methods 8 and 36, also in their forms raised by 1000, take the initial temperature instead of
// the design one.
bool InitialTemperatureMethod(int code)
{
    return code == 8 || code == 36 || code == 1008 || code == 1036;
}

}   // namespace

TLocalCalc05Wnd::TLocalCalc05Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc05Wnd"), QStringLiteral("Плотность газа или пара при расчетной температуре"))
{
    // With no cancel value, Cancel leaves Result as it was instead of giving -1.
    CancelValue.reset();
    EnterMovesFocus = false;
    AddSubstanceLine();
    FormulaEdit->setObjectName(QStringLiteral("Edit3"));
    volumeLabel_ = AddFormula(QStringLiteral("VolumeLabel"), DensityFormula(QStringLiteral("V _0 ( 1 + 0.00367 * t _p ) ")));
    massEdit_ = AddEdit(QStringLiteral("MEdit"), QStringLiteral("M - молярная масса"), QStringLiteral("M"), QStringLiteral("кг/кмоль"));
    // The column name is read when the button is clicked, so it is the one Open has set, although
    // it is still empty here.
    AddLineButton(QStringLiteral("MCalcAct"), QStringLiteral("..."), [this] { PickValueInto(MassColumn, 42); });
    AddConstant(QStringLiteral("V0 - мольный объем газа"), QStringLiteral("22,413"), QStringLiteral("м3/кмоль"))
        ->setObjectName(QStringLiteral("V0Edit"));
    temperatureEdit_ = AddEdit(QStringLiteral("TEdit"), QStringLiteral("tp - расчетная температура"), QStringLiteral("G2"), QStringLiteral("°C"));
    AddLineButton(QStringLiteral("LocalNMDact"), QStringLiteral("?"), [this] { OpenHelp(QStringLiteral("182.htm#t01")); });
    densityEdit_ = AddEdit(QStringLiteral("DEdit"), QStringLiteral("ρ - плотность"), QStringLiteral("D"), QStringLiteral("кг/м³"));
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                // The mode decides the columns, so the report gets the values themselves.
                PrintCalculation(QStringLiteral("heldra_calc40421.jdbr"),
                                 PrintVariables(static_cast<int>(Value(QStringLiteral("PKIND"))), Text(QStringLiteral("ID")),
                                                Text(QStringLiteral("IDM")),
                                                {QStringLiteral("_M=") + massEdit_->text(),
                                                 QStringLiteral("_t=") + temperatureEdit_->text(),
                                                 QStringLiteral("_Плотность=") + densityEdit_->text()}));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] {
        const int code = static_cast<int>(Value(QStringLiteral("PKIND")));
        // Codes from 1000 up stand for the same method raised by 1000: 1036 becomes 36 and opens
        // the same topic as 36.
        const int method = code >= 1000 ? code - 1000 : code;
        OpenHelp(method == 16 || method == 17 || method == 19 ? QStringLiteral("182.htm#sub_1200")
                 : method == 36                               ? QStringLiteral("p404.htm#sub_13008")
                                                              : QStringLiteral("GOST047_12.htm#p03"));
    });
}

void TLocalCalc05Wnd::Open(TDataSource* source, int mode)
{
    // A mode outside 0 to 8 falls back to the first row. The bound 9 is the table's length and has
    // to change with it.
    const TDensityColumns columns = mode >= 0 && mode < 9 ? DensityModeColumns[mode] : DensityModeColumns[0];
    MassColumn = QString::fromLatin1(columns.Mass);
    TemperatureColumn = QString::fromLatin1(columns.Temperature);
    DensityColumn = QString::fromLatin1(columns.Density);
    BindEdit(massEdit_, MassColumn);
    BindEdit(temperatureEdit_, TemperatureColumn);
    BindEdit(densityEdit_, DensityColumn);
    BindSource(source);
    // Without a source the inputs are disabled and there is no row to read, so the steps below are
    // skipped.
    if (!source)
        return;
    SetFormat({MassColumn, TemperatureColumn, DensityColumn}, QStringLiteral("#0.0000"));
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accident}));
    // Loading is set until the window is executed, so at this point the call brings the chemical
    // formula and leaves the stored molar mass alone. The same call from the reference fill later
    // replaces the mass too.
    GetParams();
    if (InitialTemperatureMethod(static_cast<int>(Value(QStringLiteral("PKIND"))))) {
        volumeLabel_->setText(DensityFormula(QStringLiteral("V _0 ( 1 + 0.00367 * t _o ) ")));
        if (QLabel* label = CaptionOf(temperatureEdit_))
            label->setText(QStringLiteral("to - начальная температура"));
        // Tests the text, not the number, so a stored temperature of 0 is kept and an empty column
        // alone gets 61.
        if (Text(TemperatureColumn).isEmpty())
            SetValue(TemperatureColumn, 61);
    }
}

void TLocalCalc05Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    // Posts pending input before the columns are read; the second post below stores the density.
    PostRow();
    // By the caption's formula, M = 44 at 61 °C gives 44 / (22.413 * (1 + 0.00367 * 61)) = 44 /
    // 27.43, about 1.604 kg/m³.
    const double density = GasDensity(Value(MassColumn), Value(TemperatureColumn));
    SetValue(DensityColumn, density);
    PostRow();
}

void TLocalCalc05Wnd::OkExecute()
{
    // Taken from the column and not from the last calculation, so a density typed by hand is
    // returned as well. It is read before the frame's Ok closes the window.
    Result = Value(DensityColumn);
    TCalculatorWnd::OkExecute();
}

void TLocalCalc05Wnd::GetParams()
{
    // The substance is reached through the accident named in IDM; with no accident or no row there
    // is nothing to look up and the mass stays as it is.
    const QString accident = Text(QStringLiteral("IDM"));
    if (accident.isEmpty())
        return;
    FillMolarMass(DM->GetAccidentSubstanceCode(accident), MassColumn);
}

void TLocalCalc05Wnd::SubstanceInfoExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ShowSubstanceInfo(DM->GetAccidentSubstanceCode(accident));
}

}   // namespace heldra

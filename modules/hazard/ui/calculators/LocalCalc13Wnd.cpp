/*
 * Calculates in three steps the liquid mass released, its volume and the area it spreads over,
 * keeping each input and result in one row found by owner and method code. The combo box chooses
 * between a tank and a pipeline; SetCM adapts the visible lines to it, and CalcActExecute picks
 * the matching formula. The steps feed each other through the row: the mass in K3 is divided by
 * density into K2, and K2 times the spreading coefficient K1 gives the area in Q0. No step
 * triggers the next, so a changed input means running the later ones again. OkExecute returns the
 * mass, and the area is read from the row.
 */
#include "modules/hazard/ui/calculators/LocalCalc13Wnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/MassFormulas.h"
#include "modules/hazard/ui/calculators/MassCalculatorSupport.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace heldra {

namespace {

const QString TankFormula = QStringLiteral("m _a \\ = \\ p _L \\cdot V _R");
const QString PipelineFormula =
    QStringLiteral("m _a \\ = \\ G _L \\cdot \\tau \\ + \\ \\pi / 4 \\cdot d _p ^2 \\cdot ( \\Sigma L _i ) \\cdot p _L");

// Affects the help pages only. Whether the tank or the pipeline formula applies is decided by
// pipeline(), from the combo box.
bool SpillOfTank(int code)
{
    return code != 227 && code != 1227;
}

}   // namespace

TLocalCalc13Wnd::TLocalCalc13Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc13Wnd"), QStringLiteral("Разгерметизация надземного резервуара"))
{
    CancelValue = 0.0;
    EnterMovesFocusEverywhere = true;
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    ZVButton->setToolTip(QStringLiteral("Расчет плотности газа"));
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->addItems({QStringLiteral("Разгерметизация резервуара"), QStringLiteral("Разрушение трубопровода")});
    FormulaBox()->addWidget(ComboBox);
    formula_ = AddFormula(QStringLiteral("FormulaLabel"), TankFormula);

    AddEdit(QStringLiteral("KVDBEdit1"), QStringLiteral("- плотность жидкости, кг/м3:"), QStringLiteral("K4"), QStringLiteral("кг/м3"));
    volumeEdit_ = AddEdit(QStringLiteral("KVDBEdit2"), QStringLiteral("- объем жидкости в резервуаре, м3:"), QStringLiteral("K8"),
                          QStringLiteral("м3"));
    // Lines collected in pipelineLines_ are shown for a pipeline and hidden for a tank. An input
    // that only the pipeline formula uses has to join this list, or it stays visible in both
    // modes. K6 here and K5 below are results that CalcActExecute writes.
    pipelineLines_ << AddEdit(QStringLiteral("KVDBEdit4"),
                              QStringLiteral("- начальный расход жидкости, истекающей\n из резервуара через разгерметизированный трубопровод, кг/с:"),
                              QStringLiteral("K6"), QStringLiteral("кг/с"), true);
    pipelineLines_ << AddEdit(QStringLiteral("KVDBEdit5"), QStringLiteral("- коэффициент истечения:"), QStringLiteral("G1_1"));
    pipelineLines_ << AddLineButton(QStringLiteral("Local01Help"), QStringLiteral("?"), [this] {
        OpenHelp(SpillOfTank(MethodCode) ? QStringLiteral("l05.htm#11") : QStringLiteral("p553.htm#Par1006"));
    });
    pipelineLines_ << AddEdit(QStringLiteral("KVDBEdit6"),
                              QStringLiteral("- расчетное время отключения трубопроводов, связанных с местом разгерметизации, с:"),
                              QStringLiteral("PHI"), QStringLiteral("с"));
    pipelineLines_ << AddEdit(QStringLiteral("KVDBEdit7"), QStringLiteral("- напор столба жидкости в резервуаре, Па:"),
                              QStringLiteral("K5"), QStringLiteral("Па"), true);
    pipelineLines_ << AddEdit(QStringLiteral("KVDBEdit8"), QStringLiteral("- диаметр трубопровода, м:"), QStringLiteral("K7"), QStringLiteral("м"));
    pipelineLines_ << AddEdit(QStringLiteral("KVDBEdit9"),
                              QStringLiteral("- длина участка трубопровода от запорного устройства до места разгерметизации, м:"),
                              QStringLiteral("TG"), QStringLiteral("м"));
    // Shown for information: the value is bound to no column and is not passed to
    // PipelineRuptureMass.
    pipelineLines_ << AddConstant(QStringLiteral("g - ускорение свободного падения (9.81 м/с2)"), QStringLiteral("9,81"),
                                  QStringLiteral("м/с2"));
    AddEdit(QStringLiteral("KVDBEdit3"), QStringLiteral("ma - масса жидкости, поступившей в окружающее пространство:"),
            QStringLiteral("K3"), QStringLiteral("кг"), true);
    AddLineButton(QStringLiteral("CalcAct2"), QStringLiteral("Расчет"), [this] { CalcActExecute(); });
    InputGrid()->addWidget(new QLabel(QStringLiteral("Площадь пролива жидкости при проливе на неограниченную поверхность"), this),
                           InputGrid()->rowCount(), 0, 1, 3);
    AddEdit(QStringLiteral("KVDBEdit10"), QStringLiteral("- коэффициент разлития, 1/м:"), QStringLiteral("K1"), QStringLiteral("1/м"));
    QToolButton* select = AddLineButton(QStringLiteral("SelectFAct"), QStringLiteral("..."), {});
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("FPopupMenu"));
    const std::pair<const char*, double> coefficients[] = {
        {"5 1/м, при проливе на незапланированную грунтовую поверхность", 5},
        {"20 1/м, при проливе на спланированное грунтовое покрытие", 20},
        {"150 1/м,  при проливе на бетонное или асфальтовое покрытие", 150}};
    for (const auto& coefficient : coefficients) {
        // Copied into a local so that each menu action captures its own number; the coefficients
        // array is gone once the constructor returns.
        const double value = coefficient.second;
        connect(FPopupMenu->addAction(QString::fromUtf8(coefficient.first)), &QAction::triggered, this,
                ShowingErrors(this, [this, value] { SetSpreadingCoefficient(value); }));
    }
    // Drops whatever AddLineButton connected to the click for the empty callback, leaving the
    // popup menu as the button's one action.
    disconnect(select, &QToolButton::clicked, nullptr, nullptr);
    connect(select, &QToolButton::clicked, this, [this, select] { FPopupMenu->popup(select->mapToGlobal(QPoint(0, select->height()))); });
    AddEdit(QStringLiteral("KVDBEdit11"),
            QStringLiteral("- объем жидкости, поступившей в окружающее пространство при разгерметизации резервуара, м3:"),
            QStringLiteral("K2"), QStringLiteral("м3"));
    AddLineButton(QStringLiteral("CalcVAct"), QStringLiteral("Расчет"), [this] { CalcVActExecute(); });
    AddEdit(QStringLiteral("KVDBEdit12"), QStringLiteral("Fпр - площадь пролива:"), QStringLiteral("Q0"), QStringLiteral("м2"), true);
    AddLineButton(QStringLiteral("CalcFAct"), QStringLiteral("Расчет"), [this] { CalcFActExecute(); });
    CalcButton->hide();

    // activated is emitted for a choice by the user and not for setCurrentIndex. Open can
    // therefore restore the saved mode without running ComboBoxChange, which would clear the
    // stored inputs.
    connect(ComboBox, &QComboBox::activated, this, [this](int item) { ShowingErrors(this, [this, item] { ComboBoxChange(item); })(); });
    // The print button offers the mass and the spill area.
    auto* printMenu = new QMenu(this);
    printMenu->setObjectName(QStringLiteral("PrintPopupMenu"));
    // Evaluated at the click, so the mass report follows the mode chosen by then; the area report
    // is the same for both modes. The menu handlers hold copies of this lambda, which keeps it
    // usable after the constructor ends.
    const auto print = [this](bool area) {
        const QString name = area ? QStringLiteral("heldra_calc40431.jdbr")
                             : pipeline() ? QStringLiteral("heldra_calc40412.jdbr")
                                          : QStringLiteral("heldra_calc40411.jdbr");
        PrintCalculation(name, PrintVariables(MethodCode, InfoId, OwnerId));
    };
    connect(printMenu->addAction(QStringLiteral("Масса разлившейся жидкости")), &QAction::triggered, this,
            ShowingErrors(this, [print] { print(false); }));
    connect(printMenu->addAction(QStringLiteral("Площадь пролива")), &QAction::triggered, this,
            ShowingErrors(this, [print] { print(true); }));
    connect(PrintButton, &QPushButton::clicked, this,
            [this, printMenu] { printMenu->popup(PrintButton->mapToGlobal(QPoint(0, PrintButton->height()))); });
    connect(NMDButton, &QPushButton::clicked, this,
            [this] { OpenHelp(SpillOfTank(MethodCode) ? QStringLiteral("P404.htm#sub_13201") : QStringLiteral("p553.htm#Par1006")); });
}

void TLocalCalc13Wnd::Open(TDataSource* source, int methodCode)
{
    Result = 0;
    MethodCode = methodCode;
    const TSourceOwner owner = OwnerOfSourceOrNew(source);
    OwnerId = owner.OwnerId;
    // A missing source counts as stand-alone too, so OkExecute writes the result descriptor in
    // that case.
    StandAlone = owner.StandAlone || !source;
    // Has to stay ahead of BindOwnRow, which selects the row by the same owner and method code.
    // The 0.8 is meant for G1_1, the discharge coefficient.
    EnsureMethodRow(OwnerId, MethodCode, QStringLiteral("G1_1"), 0.8);
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where IDM=:IDM and PKIND=:PKIND"), {OwnerId, MethodCode}, false);
    InfoId = Text(QStringLiteral("ID"));
    const QString accident = Text(QStringLiteral("IDM"));
    if (!accident.isEmpty())
        ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accident}));
    // CL03 holds the combo index plus one: 1 is the tank and 2 the pipeline. Any other value, such
    // as 0 in a row where no mode was chosen, opens as the tank.
    const int situation = static_cast<int>(Value(QStringLiteral("CL03")));
    ComboBox->setCurrentIndex(situation == 2 ? 1 : 0);
    // Needed because setting the index in code does not reach ComboBoxChange, so the formula and
    // lines would keep their former state.
    SetCM();
}

bool TLocalCalc13Wnd::pipeline() const
{
    return ComboBox->currentIndex() == 1;
}

void TLocalCalc13Wnd::SetCM()
{
    formula_->setText(pipeline() ? PipelineFormula : TankFormula);
    // K8 serves both modes with different meanings, a volume in m3 for the tank and a column
    // height in m for the pipeline, so its caption has to change with the mode.
    if (QLabel* caption = CaptionOf(volumeEdit_))
        caption->setText(pipeline() ? QStringLiteral("- высота столба жидкости, м:") : QStringLiteral("- объем жидкости в резервуаре, м3:"));
    for (QWidget* line : pipelineLines_)
        SetLineVisible(InputGrid(), line, pipeline());
    // Refits the window to the lines now visible.
    adjustSize();
}

void TLocalCalc13Wnd::ComboBoxChange(int item)
{
    if (HasRow()) {
        SetValue(QStringLiteral("CL03"), item + 1);
        // Old inputs must not carry over, since K8 changes meaning: a tank volume of 50 m3 would
        // be taken for a 50 m liquid column. K1, K2 and Q0, which belong to the spill area, are
        // left alone.
        for (const char* column : {"K4", "K6", "K8", "G1_1", "K3", "PHI", "K7", "TG"})
            ClearValue(QString::fromLatin1(column));
        PostRow();
    }
    // Runs without a row as well, so the layout follows the combo box even when nothing can be
    // saved.
    SetCM();
}

void TLocalCalc13Wnd::CalcActExecute()
{
    if (!HasRow())
        return;
    const double density = Value(QStringLiteral("K4"));
    if (!pipeline()) {
        // By the formula on the window, 800 kg/m3 and 50 m3 give 40000 kg.
        SetValue(QStringLiteral("K3"), TankSpillMass(density, Value(QStringLiteral("K8"))));
    } else {
        // Here K8 is passed as the height of the liquid column. The head and the initial outflow
        // come back along with the mass and are stored too, so that their lines show the
        // intermediate values.
        const TPipelineRupture rupture =
            PipelineRuptureMass(density, Value(QStringLiteral("K8")), Value(QStringLiteral("G1_1")), Value(QStringLiteral("K7")),
                                Value(QStringLiteral("PHI")), Value(QStringLiteral("TG")));
        SetValue(QStringLiteral("K5"), rupture.Head);
        SetValue(QStringLiteral("K6"), rupture.Outflow);
        SetValue(QStringLiteral("K3"), rupture.Mass);
    }
    PostRow();
}

void TLocalCalc13Wnd::CalcVActExecute()
{
    if (!HasRow())
        return;
    const double density = Value(QStringLiteral("K4"));
    // Density is the divisor below. On zero the user is warned and K2 keeps its previous value.
    if (density == 0) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Необходимо указать плотность жидкости"),
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    // Uses the mass already stored in K3, so CalcActExecute comes first: 40000 kg at 800 kg/m3
    // gives 50 m3. K2 can also be typed in by hand.
    SetValue(QStringLiteral("K2"), Value(QStringLiteral("K3")) / density);
    PostRow();
}

void TLocalCalc13Wnd::CalcFActExecute()
{
    if (!HasRow())
        return;
    // With 20 1/m and 50 m3 the area is 1000 m2.
    SetValue(QStringLiteral("Q0"), Value(QStringLiteral("K1")) * Value(QStringLiteral("K2")));
    PostRow();
}

void TLocalCalc13Wnd::SetSpreadingCoefficient(double value)
{
    if (!HasRow())
        return;
    // Stores the coefficient only; the area in Q0 changes when CalcFActExecute next runs.
    SetValue(QStringLiteral("K1"), value);
    PostRow();
}

void TLocalCalc13Wnd::OkExecute()
{
    // The mass is taken as it stands in the row and is not recalculated on OK.
    Result = Value(QStringLiteral("K3"));
    PostRow();
    // The descriptor is written for a stand-alone calculation only; otherwise the caller gets the
    // mass through Result.
    if (StandAlone)
        WriteDescriptor(OwnerId, {QStringLiteral("Масса жидкости, поступившей в окружающее пространство при разгерметизации резервуара:"),
                                  QStringLiteral("кг"), Result, 2, MethodCode});
    // Follows PostRow and WriteDescriptor so that the commit covers both. A retaining commit keeps
    // the transaction context, so work on the data can continue.
    DM->MainTR.CommitRetaining();
    TCalculatorWnd::OkExecute();
}

void TLocalCalc13Wnd::SubstanceInfoExecute()
{
    // Substance details exist for an accident, so an owner of another kind shows nothing.
    if (OwnerId.isEmpty() || !IsAccident(OwnerId))
        return;
    ShowSubstanceInfo(DM->GetAccidentSubstanceCode(OwnerId));
}

void TLocalCalc13Wnd::ReferenceFillExecute()
{
    const QString accident = Text(QStringLiteral("IDM"));
    // Reference density is filled in for the tank only; in pipeline mode the button changes
    // nothing.
    if (accident.isEmpty() || pipeline())
        return;
    if (const auto density = ReferenceNumber(DM->GetAccidentSubstanceCode(accident), QString(), 312, 107)) {
        SetValue(QStringLiteral("K4"), *density);
        PostRow();
    }
}

}   // namespace heldra

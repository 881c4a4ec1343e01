/*
 * Works out the mean surface emissive power of a one-component liquid's flame from four columns of
 * the bound HELDRA_INFO row: burning rate ANGLE_DELTA, heat of combustion K1, flame length S2 and
 * pool diameter S1. The constructor lays out the inputs and two pop-up menus whose handlers fetch
 * the burning rate or the heat of combustion and post it to the row. CalcActExecute saves, reads
 * the row back and passes the result to FinishCalculation of the base class, which stores it in V.
 * The base class also opens the row and calls TakeInputs with what the caller handed over.
 */
#include "modules/hazard/ui/fire/Ef02CalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/fire/BurningRateKinds.h"
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"
#include "modules/hazard/ui/PickerCalls.h"
#include "modules/hazard/ui/ReferenceValues.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"

#include "shared/grids/KVGrid.h"

#include "shared/data/ModuleSettings.h"
#include "shared/formula/ui/MathLabel.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

namespace heldra {

namespace {

// The reference rows the picker of burning rates leaves out.
const QString FlameReferenceFilter = QStringLiteral("(ID<21 or ID>25)");

}   // namespace

TEf02CalcWnd::TEf02CalcWnd()
    : TEfCalcWnd(QStringLiteral("Ef02CalcWnd"),
                 QStringLiteral("Среднеповерхностная интенсивность теплового излучения пламени для однокомпонентных жидкостей"))
{
    SetReferenceFillText(QStringLiteral("Заполнить параметры из справочника"));
    AddFormula(QStringLiteral("Formula"), QStringLiteral("E _f \\ = \\ 0.4 m' H _сг / (1 \\ + \\ 4 L / d)"));
    AddEdit(QStringLiteral("EditS1"), QStringLiteral("d - эффективный диаметр пролива:"), QStringLiteral("S1"), QStringLiteral("м"));
    AddEdit(QStringLiteral("EditAngleDelta"), QStringLiteral("m' - удельная массовая скорость выгорания:"),
            QStringLiteral("ANGLE_DELTA"), QStringLiteral("кг/(м2·с)"));
    Sel01Menu = new QMenu(this);
    Sel01Menu->setObjectName(QStringLiteral("Sel01Menu"));
    const char* rateItems[] = {"Расчет", "Выбор из справочника"};
    // The loop index is the item number BurningRateClick tests, so the order of the texts above
    // decides what each entry does.
    for (int item = 0; item < 2; ++item)
        connect(Sel01Menu->addAction(QString::fromUtf8(rateItems[item])), &QAction::triggered, this,
                ShowingErrors(this, [this, item] { BurningRateClick(item); }));
    // The button is looked up by its object name at the moment of the click, so the name given
    // here and the one searched for must stay equal. The menu opens from the button's lower left
    // corner.
    AddLineButton(QStringLiteral("Sel01Btn"), QStringLiteral("..."), [this] {
        auto* button = findChild<QToolButton*>(QStringLiteral("Sel01Btn"));
        Sel01Menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    AddEdit(QStringLiteral("EditS2"), QStringLiteral("L - длина пламени:"), QStringLiteral("S2"), QStringLiteral("м"));
    AddEdit(QStringLiteral("EditK1"), QStringLiteral("Hсг - удельная теплота сгорания:"), QStringLiteral("K1"), QStringLiteral("кДж/кг"));
    Sel02Menu = new QMenu(this);
    Sel02Menu->setObjectName(QStringLiteral("Sel02Menu"));
    for (const TCombustionHeatSource& source : CombustionHeatSources)
        connect(Sel02Menu->addAction(QString::fromUtf8(source.Item)), &QAction::triggered, this,
                ShowingErrors(this, [this, tag = source.Tag] { CombustionHeatClick(tag); }));
    AddLineButton(QStringLiteral("Sel02Btn"), QStringLiteral("..."), [this] {
        auto* button = findChild<QToolButton*>(QStringLiteral("Sel02Btn"));
        Sel02Menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    ResultEdit = AddEdit(QStringLiteral("EditV"), QStringLiteral("Ef - среднеповерхностная интенсивность теплового излучения:"),
                         QStringLiteral("V"), QStringLiteral("кВт/м2"), true);
}

// Called for a new row and for a stored one whose diameter the caller has changed. It only sets
// fields and leaves posting to the caller; K1 is not among the inputs, so a stored heat of
// combustion survives a refresh.
void TEf02CalcWnd::TakeInputs(TDataSet* data, const TEfInputs& inputs)
{
    data->FieldByName(QStringLiteral("ANGLE_DELTA"))->SetAsFloat(inputs.BurningRate);
    data->FieldByName(QStringLiteral("S2"))->SetAsFloat(inputs.FlameLength);
}

QString TEf02CalcWnd::DescriptorName() const
{
    return QStringLiteral("Среднеповерхностная интенсивность теплового излучения пламени для однокомпонентных жидкостей:");
}

// The diameter is tested before SaveAll, so a refused calculation neither posts the row nor marks
// the accident.
void TEf02CalcWnd::CalcActExecute()
{
    if (WarnNoDiameter())
        return;
    SaveAll();
    // The arguments go in the order m', Hсг, L, d. With m' = 0.1, Hсг = 44000, L = 20 and d = 10
    // the formula gives 0.4·0.1·44000 / (1 + 8) = 1760 / 9, about 195.6 kW/m2.
    const auto ef = OneComponentEmissivePower(Value(QStringLiteral("ANGLE_DELTA")), Value(QStringLiteral("K1")),
                                              Value(QStringLiteral("S2")), Value(QStringLiteral("S1")));
    // No value comes back when the formula cannot be evaluated; V and Result then keep what they
    // had, though the inputs are already posted.
    if (!ef) {
        QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), ZeroDenominatorWarning, QMessageBox::Ok, this).exec();
        return;
    }
    FinishCalculation(*ef);
}

void TEf02CalcWnd::BurningRateClick(int item)
{
    if (!HasRow())
        return;
    // Stays empty until a source really gives a value, so leaving a calculator or picker without a
    // choice does not overwrite ANGLE_DELTA.
    std::optional<double> rate;
    // The calculator gets the method code of the same range as this row: PKIND 1076 leads to 1075,
    // PKIND 76 to 75. An answer of 0 counts as no value.
    if (item == 0) {
        const double calculated =
            ShowBurningRateOneComponentCalc(Text(QStringLiteral("IDM")), Value(QStringLiteral("PKIND")) > 1000 ? 1075 : 75, 0);
        if (calculated != 0)
            rate = calculated;
    } else if (Libraries.CatShowKl) {
        // The classifier is set up just for the picker and closed straight after it, whether or
        // not a row was picked.
        SetClassifierFactory(CurKODP);
        const QString id = PickWithShowKl(Libraries.CatShowKl, QStringLiteral("HELDRA_DENSITYHR"), 0, 1, FlameReferenceFilter, QString());
        CloseClassifier();
        const auto rows = id.isEmpty() ? std::vector<QVariantList>()
                                       : DM->GetRows(QStringLiteral("select M from HELDRA_DENSITYHR where ID=?"), {id});
        if (!rows.empty())
            rate = rows.front().value(0).toDouble();
    }
    if (rate) {
        SetValue(QStringLiteral("ANGLE_DELTA"), *rate);
        PostRow();
    }
}

// The gas calculator works on this window's data source and its return value is not used, so the
// row just needs posting afterwards. Archive tags put the picked value into K1 directly.
void TEf02CalcWnd::CombustionHeatClick(int tag)
{
    if (!HasRow())
        return;
    if (tag == 0) {
        ShowGasCombustionHeatCalc(Source(), 6, 1);
        PostRow();
    } else if (tag == 3) {
        FillFromReference();
    } else {
        SetValue(QStringLiteral("K1"), PickFromArchive(tag));
        PostRow();
    }
}

// Serves both menu tag 3 and the fill command of the substance line. A heat that is missing or not
// positive writes 0, so an earlier K1 is cleared rather than kept.
void TEf02CalcWnd::FillFromReference()
{
    if (!HasRow() || !HasReferenceData())
        return;
    const auto heat = ReferenceNumber(CalculationSubstanceCode(Text(QStringLiteral("IDM"))), ReferenceConditionsCold, 541, 18);
    SetValue(QStringLiteral("K1"), heat && *heat > 0 ? *heat : 0);
    PostRow();
}

}   // namespace heldra

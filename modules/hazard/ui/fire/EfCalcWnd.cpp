/*
 * Keeps the emissive power of a flame in one HELDRA_INFO row per accident and method code and
 * gives the calculators their common life cycle. Open binds or creates the row, the derived
 * window's CalcActExecute computes from its columns, and FinishCalculation writes V and, with save
 * flag 1, the accident's result line. Ok, Cancel, the close box and printing go through SaveAll,
 * which posts the row and marks the accident under the same flag. The window for oil and oil
 * products at the end needs nothing but the diameter.
 */
#include "modules/hazard/ui/fire/EfCalcWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace heldra {

TEfCalcWnd::TEfCalcWnd(const QString& name, const QString& caption)
    : TCalculatorWnd(name, caption)
{
    CancelValue = 0.0;
    AddSubstanceLine(QStringLiteral("Вещество:"), false);
    ZVPopupMenu->actions().front()->setText(QStringLiteral("Информация о веществе"));
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    // The report is told just the method code and the IDs of the row and accident, so edits have
    // to be posted before it runs.
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                SaveAll();
                PrintCalculation(TemplateName(), PrintVariables(Text(QStringLiteral("PKIND")).toInt(), Text(QStringLiteral("ID")),
                                                                Text(QStringLiteral("IDM"))));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(HelpTopic()); });
}

void TEfCalcWnd::Open(const QString& accidentId, int methodCode, int saveFlag, const TEfInputs& inputs)
{
    OwnerId = accidentId;
    MethodCode = methodCode;
    SaveFlag = saveFlag;
    // Must be set before BindOwnRow, because NewRowDefaults fills a newly made row from it.
    opening_ = inputs;
    OwnData()->PostAfterEdit = true;
    const bool created = BindOwnRow(QStringLiteral("select * from HELDRA_INFO where IDM=:IDM and PKIND=:PKIND"),
                                    {accidentId, methodCode});
    // The diameter alone decides on a refresh. With 10 stored, a caller's 12 rewrites the inputs,
    // while 10 or 0 leaves the row untouched even if the burning rate or flame length differs.
    if (!created && inputs.Diameter != 0 && Value(QStringLiteral("S1")) != inputs.Diameter) {
        EditRow();
        Data()->FieldByName(QStringLiteral("S1"))->SetAsFloat(inputs.Diameter);
        TakeInputs(Data(), inputs);
        // The stored result belongs to the old inputs, so it is zeroed until the next calculation.
        Data()->FieldByName(QStringLiteral("V"))->SetAsFloat(0);
        PostRow();
    }
    SetFormat({QStringLiteral("K1")}, QStringLiteral("#0.000"));
    Result = Value(QStringLiteral("V"));
    ZV_Edit->setText(CalculationSubstanceName(accidentId, QString(), false));
}

void TEfCalcWnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("S1"))->SetAsFloat(opening_.Diameter);
    TakeInputs(data, opening_);
}

void TEfCalcWnd::SaveAll()
{
    PostRow();
    if (SaveFlag == 1)
        MarkAccidentMethod(Text(QStringLiteral("IDM")), Text(QStringLiteral("PKIND")));
}

// Takes the figure from V in the row, not from Result, so V has to be set first, as
// FinishCalculation does.
void TEfCalcWnd::AddDescriptor()
{
    WriteDescriptors(Text(QStringLiteral("IDM")),
                     {{DescriptorName(), QStringLiteral("кВт/м2"), Value(QStringLiteral("V")), 6, Text(QStringLiteral("PKIND")).toInt()}});
}

void TEfCalcWnd::FinishCalculation(double ef)
{
    Result = ef;
    SetValue(QStringLiteral("V"), ef);
    PostRow();
    if (SaveFlag == 1)
        AddDescriptor();
}

// True means the warning was shown and the caller has to stop.
bool TEfCalcWnd::WarnNoDiameter()
{
    if (Value(QStringLiteral("S1")) != 0)
        return false;
    QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Укажите эффективный диаметр пролива"),
                QMessageBox::Ok, this)
        .exec();
    return true;
}

void TEfCalcWnd::OkExecute()
{
    SaveAll();
    TCalculatorWnd::OkExecute();
}

// Cancel keeps the edits: the row is saved just as on Ok, and the two differ only in what the base
// class does next.
void TEfCalcWnd::CancelExecute()
{
    SaveAll();
    TCalculatorWnd::CancelExecute();
}

void TEfCalcWnd::SubstanceInfoExecute()
{
    ShowSubstanceInfo(CalculationSubstanceCode(OwnerId));
}

// ---- oil and oil products ----

TEf01CalcWnd::TEf01CalcWnd()
    : TEfCalcWnd(QStringLiteral("Ef01CalcWnd"),
                 QStringLiteral("Среднеповерхностная интенсивность теплового излучения пламени для нефти и нефтепродуктов"))
{
    // Oil products take nothing from the substance classifier.
    if (auto* fill = ZVPopupMenu->findChild<QAction*>(QStringLiteral("ZVFillItem")))
        fill->setVisible(false);
    // For d = 10 the exponent term is about 0.301, which gives 140·0.301 + 20·0.699, about 56
    // kW/m2. The value falls from 140 towards 20 as the pool grows.
    AddFormula(QStringLiteral("Formula"), QStringLiteral("E _f \\ = \\ 140 e ^-0.12d \\ + \\ 20 (1 \\ - \\ e ^-0.12d )"));
    AddEdit(QStringLiteral("EditS1"), QStringLiteral("d - эффективный диаметр пролива:"), QStringLiteral("S1"), QStringLiteral("м"));
    ResultEdit = AddEdit(QStringLiteral("EditV"), QStringLiteral("Ef - среднеповерхностная интенсивность теплового излучения:"),
                         QStringLiteral("V"), QStringLiteral("кВт/м2"), true);
}

QString TEf01CalcWnd::DescriptorName() const
{
    return QStringLiteral("Среднеповерхностная интенсивность теплового излучения пламени для нефти и нефтепродуктов:");
}

void TEf01CalcWnd::CalcActExecute()
{
    SaveAll();
    if (WarnNoDiameter())
        return;
    // The result is dereferenced without a test, so the zero diameter has to be turned away before
    // this line.
    FinishCalculation(*OilProductEmissivePower(Value(QStringLiteral("S1"))));
}

}   // namespace heldra

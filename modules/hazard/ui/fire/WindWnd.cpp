/*
 * Builds the flame tilt window and keeps its data in one HELDRA_INFO row, which the input and
 * result fields share by field name. UpdateData has to run before the window is executed, because
 * it binds that row; the handlers for calculating, switching the dependency and saving do nothing
 * without one. A calculation reads the inputs from the row and writes the results back to it, and
 * saving then passes the stored angle on to the accident's descriptor. CL01 holds the chosen
 * dependency and decides both the visible page and whether a calculation runs.
 */
#include "modules/hazard/ui/fire/WindWnd.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/fire/FlameTilt.h"
#include "shared/forms/WaitWindow.h"

#include "shared/formula/ui/MathLabel.h"

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace heldra {

TWindWnd::TWindWnd()
    : TCalculatorWnd(QStringLiteral("WindWnd"), QStringLiteral("Влияние ветра на параметры пламени горящего пролива"))
{
    // Only a starting value: UpdateData replaces it with the code its caller passes.
    MethodCode = 1166;
    AddSubstanceLine(QStringLiteral("Горючее вещество:"), false);
    ZVButton->hide();
    FormulaBox()->addWidget(new QLabel(QStringLiteral("Зависимость угла наклона пламени от скорости ветра:"), this));
    DependencyBox = new QComboBox(this);
    DependencyBox->setObjectName(QStringLiteral("ComboBox1"));
    // The order matters: CL01 stores the list index plus one, so the first entry is 1 and the
    // second 2, and the pages are added to PageControl in the same order.
    DependencyBox->addItems({QStringLiteral("простая"), QStringLiteral("сложная")});
    FormulaBox()->addWidget(DependencyBox);
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    FormulaBox()->addWidget(PageControl);

    auto* simple = new QWidget(PageControl);
    simple->setObjectName(QStringLiteral("TabSheet1"));
    auto* grid = new QGridLayout(simple);
    PageControl->addWidget(simple);
    // Each label takes the row after the grid's current last one and spans four columns, so the
    // formulas stack in the order of the calls.
    const auto formula = [this, grid](const QString& name, const QString& text) {
        auto* label = new TMathLabel(this);
        label->setObjectName(name);
        label->setText(text);
        grid->addWidget(label, grid->rowCount(), 0, 1, 4);
    };
    formula(QStringLiteral("Formula1"), QStringLiteral("cos \\theta \\ = \\ 1 \\ при \\ u^* \\ < \\ 1"));
    formula(QStringLiteral("Formula2"), QStringLiteral("cos \\theta \\ = \\ 1 / \\sqrt{u^*} \\ при \\ u^* \\ ≥ \\ 1"));
    formula(QStringLiteral("Formula3"), QStringLiteral("u^* \\ = \\ w / ∛( m^* g D / \\rho _п )"));
    // The flag before the grid is false for the four inputs and true for the three values that
    // CalcActExecute fills in.
    AddEdit(QStringLiteral("WindEdit"), QStringLiteral("w - скорость ветра"), QStringLiteral("WIND_SPEED"), QStringLiteral("м/с"),
            false, grid);
    AddEdit(QStringLiteral("BurningEdit"), QStringLiteral("m* - массовая скорость выгорания"), QStringLiteral("K1"),
            QStringLiteral("кг/(м2·с)"), false, grid);
    AddEdit(QStringLiteral("VapourEdit"), QStringLiteral("ρп - плотность насыщенных паров топлива при температуре кипения"),
            QStringLiteral("K2"), QStringLiteral("кг/м3"), false, grid);
    AddEdit(QStringLiteral("DiameterEdit"), QStringLiteral("D - диаметр пролива"), QStringLiteral("D"), QStringLiteral("м"), false,
            grid);
    AddConstant(QStringLiteral("g - ускорение свободного падения"), QStringLiteral("9.81"), QStringLiteral("м/с2"), grid);
    AddEdit(QStringLiteral("UStarEdit"), QStringLiteral("u* - безразмерная скорость ветра"), QStringLiteral("K3"), QString(), true,
            grid);
    AddLineButton(QStringLiteral("LocalCalcAct"), QStringLiteral("="), ShowingErrors(this, [this] { CalcActExecute(); }), grid);
    AddEdit(QStringLiteral("CosEdit"), QStringLiteral("cos θ"), QStringLiteral("K4"), QString(), true, grid);
    AddEdit(QStringLiteral("AngleEdit"), QStringLiteral("θ - угол наклона пламени"), QStringLiteral("ANGLE_DELTA"),
            QStringLiteral("градусы"), true, grid);

    auto* complex = new QWidget(PageControl);
    complex->setObjectName(QStringLiteral("TabSheet2"));
    auto* heading = new TMathLabel(complex);
    heading->setObjectName(QStringLiteral("Formula4"));
    heading->setText(QStringLiteral("tg \\theta \\ / \\ cos \\theta"));
    (new QGridLayout(complex))->addWidget(heading, 0, 0);
    PageControl->addWidget(complex);

    // "Расчет", "Печать" and the method's documents do nothing here; the button beside the results
    // calculates.
    CalcButton->hide();
    PrintButton->hide();
    NMDButton->hide();
    SelectButton = AddButton(QStringLiteral("SelectAct"), QStringLiteral("Выбор"), {});
    OkButton->setText(QStringLiteral("Назад"));
    CancelButton->hide();
    // The activated signal comes only from a user's choice, so showPage can set the list index
    // without coming back into DependencyChange and posting the row again.
    connect(DependencyBox, &QComboBox::activated, this,
            ShowingErrors(this, [this] { DependencyChange(DependencyBox->currentIndex()); }));
}

// The page is shown last because showPage reads CL01 from the row bound here. The query values
// follow the order of the parameters, IDM and then PKIND.
void TWindWnd::UpdateData(const QString& accidentId, int methodCode)
{
    OwnerId = accidentId;
    MethodCode = methodCode;
    BindOwnRow(QStringLiteral("select * from HELDRA_INFO where IDM=:IDM and PKIND=:PKIND"), {accidentId, methodCode});
    SetFormat({QStringLiteral("K1"), QStringLiteral("K2")}, QStringLiteral("#0.000"));
    SetFormat({QStringLiteral("K3"), QStringLiteral("K4")}, QStringLiteral("#0.000000"));
    ZV_Edit->setText(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID=?"), {accidentId}));
    showPage();
}

// Starts a new row on the simple dependency. With 0 in CL01 the pages would be hidden and
// CalcActExecute would return at once.
void TWindWnd::NewRowDefaults(TDataSet* data)
{
    data->FieldByName(QStringLiteral("CL01"))->SetAsInteger(1);
}

void TWindWnd::CalcActExecute()
{
    if (!HasRow() || static_cast<int>(Value(QStringLiteral("CL01"))) != 1)
        return;
    const double burning = Value(QStringLiteral("K1"));
    const double vapour = Value(QStringLiteral("K2"));
    const double diameter = Value(QStringLiteral("D"));
    // Wind speed is not passed to this check, so it is not what stops a calculation here. On a
    // refusal nothing has been written yet, and the earlier results stay in the row.
    if (const QStringList missing = FlameTiltMissing(burning, vapour, diameter); !missing.isEmpty()) {
        QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."),
                    QStringLiteral("Расчет не выполнен т.к.:\r\n") + missing.join(QStringLiteral("\r\n")), QMessageBox::Ok, this)
            .exec();
        return;
    }
    // By the formulas on the page, w = 5, m* = 0.06, vapour density 3 and D = 10 give a cube root
    // of 1.962, about 1.252, so u* is about 3.99, the cosine about 0.50 and the angle about 60
    // degrees. With w = 1, u* is about 0.80, below 1, so the cosine is 1 and the flame stands
    // upright.
    const TFlameTilt tilt = FlameTilt(Value(QStringLiteral("WIND_SPEED")), burning, vapour, diameter);
    SetValue(QStringLiteral("K3"), tilt.UStar);
    SetValue(QStringLiteral("K4"), tilt.CosTheta);
    SetValue(QStringLiteral("ANGLE_DELTA"), tilt.ThetaDeg);
    PostRow();
}

void TWindWnd::DependencyChange(int index)
{
    if (!HasRow())
        return;
    SetValue(QStringLiteral("CL01"), index + 1);
    PostRow();
    showPage();
}

// Takes the choice from the row, not from the list, so a freshly opened row and a user's change
// are shown the same way. A CL01 of 0 hides the pages and leaves the list as it was.
void TWindWnd::showPage()
{
    const int dependency = static_cast<int>(Value(QStringLiteral("CL01")));
    PageControl->setVisible(dependency > 0);
    if (dependency > 0) {
        DependencyBox->setCurrentIndex(dependency - 1);
        // The limit keeps the index within the existing pages: with two pages, a CL01 of 3 gives
        // index 1, the last page.
        PageControl->setCurrentIndex(std::min(dependency, PageControl->count()) - 1);
    }
}

// Posts the row first, then writes the descriptor from the angle held in it; nothing is
// recalculated here. An empty IDM or a zero PKIND skips the descriptor, which needs both as its
// key.
void TWindWnd::save()
{
    if (!HasRow())
        return;
    PostRow();
    const QString accident = Text(QStringLiteral("IDM"));
    const int code = static_cast<int>(Value(QStringLiteral("PKIND")));
    if (!accident.isEmpty() && code != 0)
        WriteFlameTiltDescriptor(accident, code, Value(QStringLiteral("ANGLE_DELTA")));
}

void TWindWnd::OkExecute()
{
    save();
    TCalculatorWnd::OkExecute();
}

void TWindWnd::CloseBoxExecute()
{
    save();
}

QString ShowFlameTiltCalc(QPointer<QWidget> waitForm, const QString& accidentId, int methodCode, bool showSelect)
{
    if (accidentId.isEmpty()) {
        FreeWaitForm(waitForm);
        return {};
    }
    // The window lives on the stack, so it is destroyed when this function returns, after Execute
    // has finished.
    TWindWnd window;
    window.SelectButton->setVisible(showSelect);
    window.SelectButton->setEnabled(showSelect);
    window.UpdateData(accidentId, methodCode);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    FreeWaitForm(waitForm);
    window.Execute();
    return {};
}

}   // namespace heldra

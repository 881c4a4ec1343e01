/*
 * Computes air density from the temperature in K25 of the caller's row and keeps it in Result and
 * ResultEdit without writing it to that row. Open shows the density already stored in Q0,
 * CalcActExecute replaces it, and OkExecute writes the result line, where one is wanted, before
 * the base class finishes.
 */
#include "modules/hazard/ui/calculators/LocalCalc30Wnd.h"

#include "modules/hazard/core/calculators/CalculationRows.h"
#include "modules/hazard/core/calculators/PropertyFormulas.h"

#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace heldra {

TLocalCalc30Wnd::TLocalCalc30Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc30Wnd"), QStringLiteral("Плотность воздуха при начальной температуре"))
{
    AddFormula(QStringLiteral("Formula"), QStringLiteral("\\rho _в \\ = \\ 1.293 \\ / \\ ( 1 + 0.00367 \\cdot t _р )"));
    AddEdit(QStringLiteral("TEdit"), QStringLiteral("tр - начальная температура"), QStringLiteral("K25"), QStringLiteral("°C"));
    // A plain edit filled by code, since the result is not bound to a column of the row.
    ResultEdit = new QLineEdit(this);
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    ResultEdit->setReadOnly(true);
    ResultEdit->setFocusPolicy(Qt::NoFocus);
    // Taken once before adding: rowCount grows with the first widget, and all three must share a
    // line.
    const int row = InputGrid()->rowCount();
    InputGrid()->addWidget(new QLabel(QStringLiteral("ρв - плотность воздуха"), this), row, 0);
    InputGrid()->addWidget(ResultEdit, row, 1);
    InputGrid()->addWidget(new QLabel(QStringLiteral("кг/м3"), this), row, 2);
    HidePrintButton();
    NMDButton->hide();
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(PrintButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                PrintShownResult(ResultEdit->text(), QStringLiteral("кг/м3"));
            }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("TKP-474_2013-_1_2_3_4_.htm")); });
}

void TLocalCalc30Wnd::Open(const QString& infoId, const QString& ownerId, int methodCode)
{
    BindRowById(infoId, ownerId, methodCode);
    // Closing with "Ok" before any calculation therefore hands back the stored Q0.
    Result = Value(QStringLiteral("Q0"));
    ResultEdit->setText(FloatToStr(Result));
}

// By the formula shown, 0 °C gives 1.293 and 20 °C gives 1.293 / 1.0734, about 1.205 kg/m3.
void TLocalCalc30Wnd::CalcActExecute()
{
    Result = AirDensity(Value(QStringLiteral("K25")));
    ResultEdit->setText(FloatToStr(Result));
}

void TLocalCalc30Wnd::OkExecute()
{
    // Result is used rather than a column, as the row does not hold the new density.
    if (!NoDescriptor)
        WriteDescriptor(OwnerId, {windowTitle() + QLatin1Char(':'), QStringLiteral("кг/м3"), Result, 2, MethodCode});
    TCalculatorWnd::OkExecute();
}

}   // namespace heldra

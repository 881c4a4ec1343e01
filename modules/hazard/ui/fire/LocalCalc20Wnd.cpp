#include "modules/hazard/ui/fire/LocalCalc20Wnd.h"

#include "modules/hazard/core/fire/FireCalculatorFormulas.h"

#include "shared/grids/KVGrid.h"

#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace heldra {

namespace {

QString ShownNumber(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 3);
}

}   // namespace

TLocalCalc20Wnd::TLocalCalc20Wnd()
    : TCalculatorWnd(QStringLiteral("LocalCalc20Wnd"), QStringLiteral("Коэффициент излучения в окружающее пространство"))
{
    AddFormula(QStringLiteral("Formula"), QStringLiteral("\\eta \\ = \\ 0.11 \\ + \\ 0.21 exp(-0.000323 U _0 )"));
    const int row = InputGrid()->rowCount();
    VelocityEdit = new QLineEdit(this);
    VelocityEdit->setObjectName(QStringLiteral("VelocityEdit"));
    InputGrid()->addWidget(new QLabel(QStringLiteral("U0 - скорость истечения:"), this), row, 0);
    InputGrid()->addWidget(VelocityEdit, row, 1);
    InputGrid()->addWidget(new QLabel(QStringLiteral("м/с"), this), row, 2);
    ResultEdit = AddConstant(QStringLiteral("η - коэффициент излучения:"), QString());
    ResultEdit->setObjectName(QStringLiteral("ResultEdit"));
    connect(CalcButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { CalcActExecute(); }));
    connect(NMDButton, &QPushButton::clicked, this, [this] { OpenHelp(QStringLiteral("gp2233512009.htm#pr15")); });
    // The print button is there and does nothing: no form is printed for this coefficient.
}

void TLocalCalc20Wnd::Open(double velocity, double currentValue)
{
    VelocityEdit->setText(ShownNumber(velocity));
    Result = currentValue;
    ShowResult();
}

void TLocalCalc20Wnd::CalcActExecute()
{
    Result = EmissivityCoefficientOfText(VelocityEdit->text());
    ShowResult();
}

void TLocalCalc20Wnd::ShowResult()
{
    ResultEdit->setText(ShownNumber(Result));
}

}   // namespace heldra

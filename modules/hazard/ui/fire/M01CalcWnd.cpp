#include "modules/hazard/ui/fire/M01CalcWnd.h"

#include "shared/grids/KVGrid.h"

#include "shared/formula/ui/MathLabel.h"

#include <QBoxLayout>
#include <QLabel>

namespace heldra {

TM01CalcWnd::TM01CalcWnd()
    : TBurningRateWnd(TBurningRateKind::OneComponent)
{
    FormulaBox()->addWidget(new QLabel(QStringLiteral("При отсутствии данных для однокомпонентных жидкостей допускается величину m'"), this));
    FormulaBox()->addWidget(new QLabel(QStringLiteral("определять по формуле:"), this));
    Numerator = AddFormula(QStringLiteral("Numerator"), QString());
    Denominator = AddFormula(QStringLiteral("Denominator"), QString());
    AddHeatBalanceInputs(QStringLiteral("Tb - температура кипения жидкости при атмосферном давлении, К:"));
    AddResultLine(QStringLiteral("m' - удельная массовая скорость выгорания:"));
}

void TM01CalcWnd::SetFormulaLabels()
{
    const bool megajoules = IsTechnicalSupervisionCode(MethodCode);
    Numerator->setText(megajoules ? QStringLiteral("0,001 \\ \\cdot \\ \\Delta H _с ") : QStringLiteral("0,001 \\ \\cdot \\  H _сг "));
    Denominator->setText(megajoules ? QStringLiteral("\\Delta H _v \\ + \\ C _p \\ \\cdot \\ ( T _b \\ - \\ T _a ) ")
                                    : QStringLiteral("L _g \\ + \\ C _p \\ \\cdot \\ ( T _b \\ - \\ T _a ) "));
    CaptionOf(EditK2)->setText(megajoules ? QStringLiteral("ΔHv - удельная теплота испарения жидкости, МДж/кг:")
                                          : QStringLiteral("Lg - удельная теплота испарения жидкости, кДж/кг:"));
    CaptionOf(EditK1)->setText(megajoules ? QStringLiteral("ΔHс - удельная теплота сгорания, МДж/кг:")
                                          : QStringLiteral("Hсг - удельная теплота сгорания, кДж/кг:"));
    CaptionOf(EditK3)->setText(megajoules ? QStringLiteral("Cp - удельная теплоемкость жидкости, МДж/кг*К")
                                          : QStringLiteral("Cp - удельная теплоемкость жидкости, кДж/кг*К"));
}

}   // namespace heldra

#include "modules/hazard/ui/fire/M04CalcWnd.h"

#include "modules/hazard/core/fire/FireCalculatorFormulas.h"
#include "shared/forms/WaitWindow.h"

#include "shared/grids/KVGrid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace heldra {

TM04CalcWnd::TM04CalcWnd()
    : TBurningRateWnd(TBurningRateKind::Hydrocarbon)
{
    FormulaBox()->addWidget(new QLabel(QStringLiteral("Удельная скорость выгорания углеводородных жидкостей"), this));
    FormulaBox()->addWidget(new QLabel(QStringLiteral("вычисляется по формуле:"), this));
    AddFormula(QStringLiteral("Numerator"), QStringLiteral("1,25*10 ^-6 \\ \\rho Q ^p _н"));
    AddFormula(QStringLiteral("Denominator"), QStringLiteral("Q _и \\ + \\ (t _к \\ - \\ t _о ) c _р "));
    AddEdit(QStringLiteral("EditK2"), QStringLiteral("Qрн - теплота сгорания:"), QStringLiteral("K2"), QStringLiteral("МДж/кг"));
    AddCombustionButton();
    AddEdit(QStringLiteral("EditK3"), QStringLiteral("ρж - плотность жидкости:"), QStringLiteral("K3"), QStringLiteral("кг/м3"));
    AddEdit(QStringLiteral("EditK1"), QStringLiteral("cр - средняя теплоемкость жидкости в интервале от tо до tк:"),
            QStringLiteral("K1"), QStringLiteral("МДж/(кг·К)"));
    AddEdit(QStringLiteral("EditT"), QStringLiteral("tо - начальная температура:"), QStringLiteral("T"), QStringLiteral("К"));
    AddEdit(QStringLiteral("EditTG"), QStringLiteral("tк - температура кипения жидкости:"), QStringLiteral("TG"), QStringLiteral("К"));
    AddEdit(QStringLiteral("EditK4"), QStringLiteral("Qи - низшая теплота испарения:"), QStringLiteral("K4"), QStringLiteral("МДж/кг"));
    AddEvaporationButton();
    AddResultLine(QStringLiteral("m - удельная скорость выгорания:"));
}

void TM04CalcWnd::GetParamsActExecute()
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TBurningRateWnd::GetParamsActExecute();
    FreeWaitForm(wait);
}

void TM04CalcWnd::CalcActExecute()
{
    if (!CheckNonZero({{"K2", "Укажите теплоту сгорания жидкости"},
                       {"K3", "Укажите плотность жидкости"},
                       {"K1", "Укажите среднюю теплоемкость жидкости"},
                       {"K4", "Укажите низшую теплоту испарения жидкости"}}))
        return;
    SaveAll();
    const auto rate = HydrocarbonBurningRate(Value(QStringLiteral("K3")), Value(QStringLiteral("K2")), Value(QStringLiteral("K1")),
                                             Value(QStringLiteral("T")), Value(QStringLiteral("TG")), Value(QStringLiteral("K4")));
    if (!rate) {
        Warn(ZeroDenominatorWarning);
        return;
    }
    FinishCalculation(*rate);
}

}   // namespace heldra

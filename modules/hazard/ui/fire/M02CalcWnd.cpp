#include "modules/hazard/ui/fire/M02CalcWnd.h"

#include "modules/hazard/core/fire/FireCalculatorFormulas.h"

#include "shared/grids/KVGrid.h"

#include <QBoxLayout>
#include <QLabel>

namespace heldra {

TM02CalcWnd::TM02CalcWnd()
    : TBurningRateWnd(TBurningRateKind::Empirical)
{
    FormulaBox()->addWidget(new QLabel(QStringLiteral("Для экспертной оценки скорости выгорания "), this));
    FormulaBox()->addWidget(new QLabel(QStringLiteral("можно воспользоваться эмпирической формулой:"), this));
    AddFormula(QStringLiteral("Formula"), QStringLiteral("С \\rho _ж Q^p _н / L _исп"));
    AddConstant(QStringLiteral("С - коэффициент пропорциональности:"), QStringLiteral("0,00000125"), QStringLiteral("м/с"));
    AddEdit(QStringLiteral("EditK3"), QStringLiteral("ρж - плотность жидкости:"), QStringLiteral("K3"), QStringLiteral("кг/м3"));
    AddEdit(QStringLiteral("EditK2"), QStringLiteral("Qрн - низшая теплота сгорания горючего:"), QStringLiteral("K2"), QStringLiteral("Дж/кг"));
    AddCombustionButton();
    AddEdit(QStringLiteral("EditK1"), QStringLiteral("Lисп - скрытая теплота испарения жидкости:"), QStringLiteral("K1"), QStringLiteral("Дж/кг"));
    AddEvaporationButton();
    AddResultLine(QStringLiteral("mвыг - скорость выгорания:"));
}

void TM02CalcWnd::CalcActExecute()
{
    if (!CheckNonZero({{"K2", "Укажите низшую теплоту сгорания жидкости"},
                       {"K3", "Укажите плотность жидкости"},
                       {"K1", "Укажите скрытую теплоту испарения жидкости"}}))
        return;
    SaveAll();
    const auto rate = EmpiricalBurningRate(Value(QStringLiteral("K3")), Value(QStringLiteral("K2")), Value(QStringLiteral("K1")));
    if (rate)
        FinishCalculation(*rate);
}

}   // namespace heldra

#include "modules/fees/core/FeeLaw.h"

#include "modules/fees/core/DM.h"

namespace feecalc {

double LawCoefficient(TFeeRegime regime, int year)
{
    const auto rows =
        DM->QueryRows(QStringLiteral("select COEFF from FEE_LAW_COEFFICIENT(:pREGIME, :pYEAR)"), {int(regime), year});
    return rows.empty() ? 1 : rows.front().value(0).toDouble();
}

}   // namespace feecalc

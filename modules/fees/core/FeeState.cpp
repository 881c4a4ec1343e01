#include "modules/fees/core/FeeState.h"

namespace feecalc {

TFeeState FS;

bool IsChosen(const QString& code)
{
    return !code.isEmpty() && code != QLatin1String("0");
}

}   // namespace feecalc

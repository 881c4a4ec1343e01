#pragma once
// The payment administration's help file "adm_payment.chm" at a topic.

#include "modules/fees/core/FeeState.h"

#include "shared/forms/ShowHelp.h"

namespace feecalc {

inline void ShowPaymentHelp(const QString& topic)
{
    OpenHelpFile(FS.HelpFolder + QStringLiteral("help/adm_payment.chm"), topic);
}

}   // namespace feecalc

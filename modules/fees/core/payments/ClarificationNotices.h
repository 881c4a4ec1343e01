#pragma once
// Notices of clarification of the kind and ownership of a payment, "????????.UF?": a notice header
// UF, the payment order it clarifies (UFPP) and the order's new details (UFPP_N), each of which
// becomes a ledger row under the notice's identifier, through the window's data set.

#include "modules/fees/core/payments/TreasuryLoading.h"

namespace feecalc {

QString Load2009Notes(const QString& fileName, TTreasuryLoad& load);
// Tag 77 the layout of 16.04.2010, 78 that of 19.12.2013.
QString Load2010Notes(const QString& fileName, int tag, TTreasuryLoad& load);

}   // namespace feecalc

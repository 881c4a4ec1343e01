#pragma once
// The fee module's windows by opener name: the task dispatch and the exports reach each window
// through this table, and each window's unit registers its opener. The windows of the payment
// administration, the accruals and the fee calculation register theirs as they are built; until
// then their tasks say that the window is not available.

#include "shared/forms/OpenerTable.h"

namespace feecalc {

TOpenerTable& FeeOpeners();

// The opener's whole-number result; 1 when the window is not available or answers none.
int RunFeeOpener(const QString& name, const QVariantList& args = {});
// The opener's text answer; empty when the window is not available.
QString RunFeeChoice(const QString& name, const QVariantList& args = {});

}   // namespace feecalc

#pragma once
// What the windows of the analyses build alike beyond the payment lists' parts: a data set opened on
// statements whose values are bound by name, each value only where its marker stands.

#include "modules/fees/core/payments/PersonalAccount.h"

class TkvIBDataSet;

namespace feecalc {

// Closes the data set, clears its statements and opens it on the select with the values of the
// markers it holds.
void OpenAnalysisRows(TkvIBDataSet* rows, const TAccountStatements& statements);

}   // namespace feecalc

#pragma once
// The transfer of written notices into the payment ledger: one payment row "to be clarified" per
// KBK line of the request (one without lines), tied to the notice by its identifier, and the period
// of clarified requests copied onto the ledger rows of the same payment orders.

#include "modules/fees/core/payments/NoticeFiles.h"

#include <functional>

namespace feecalc {

// Rules 1, 3 and 7 transfer a notice when it is written; 2, 3, 5 and 7 replace earlier rows.
bool TransfersOnWrite(int flags);
bool ReplacesEarlierRows(int flags);

// 0 transferred; 1 the request has no notice identifier; 2 the notice is in the ledger and the
// rules do not let it be replaced. Deleting the earlier rows and inserting the new ones are one unit.
int CreateVT(const QString& requestId, const TTransferRules& rules);
QString CreateVTMessage(int result);

// The ledger rows that share INN, KPP and payment order number with a request of the period whose
// OKATO starts with the prefix (EmptyOkato: requests without OKATO) take the request's PQ and PYEAR;
// the number of rows changed.
int SetLostPeriods(const QString& okatoPrefix, bool emptyOkato, const QDate& first, const QDate& last,
                   const std::function<void(int row, int rows)>& progress = {});

}   // namespace feecalc

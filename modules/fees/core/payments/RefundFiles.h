#pragma once
// Treasury files that change what the ledger knows of payments: refund extracts (".R??", ".X??") and
// revision statements (".V??", ".A??") at fixed positions, statements of the revenue administrator's
// personal account (".VT?", 2009 and 2010 to 2017) and refund requests (".ZV?", 2019). They mark
// payments to be refunded or clarified, prefix their purpose with the document, move clarified
// unidentified payments into the ledger and add refunds as negative rows. Each counts in
// TTreasuryLoad::LoadedCount the rows it added or changed.

#include "modules/fees/core/payments/TreasuryLoading.h"

namespace feecalc {

void LoadRetPayments(const QString& fileName, TTreasuryLoad& load);
// New rows go through the window's data set.
void LoadRevPayments(const QString& fileName, TTreasuryLoad& load);
void LoadRevPayments2009(const QString& fileName, TTreasuryLoad& load);
void LoadRevPayments2010(const QString& fileName, TTreasuryLoad& load);
void LoadRevPayments2017(const QString& fileName, TTreasuryLoad& load);
QString LoadRevPayments2019(const QString& fileName, TTreasuryLoad& load);

}   // namespace feecalc

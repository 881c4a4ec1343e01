#pragma once
// The registers of payers of the analyses, as statements with every value bound: the nature users
// registered in a region (with or without the regions within it), the ledger rows that have a twin
// payment order, and the payers by category or OKVED with their accruals, benefits and amount to
// pay of a period read in the same statement, or the non-payers.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QSet>
#include <QString>

namespace feecalc {

// The nature users of B0002 whose spisokkr row names the region (OnlyRegion) or a region within it;
// every nature user without a chosen region. Count gives CNT.
TAccountStatements RegisteredPayersStatements(const QString& region, bool onlyRegion, const QString& orderField,
                                              bool descending);

// The ledger rows of the period with a twin: same INN, KPP, OKATO, NMB_PAYORDER, AMOUNT and PDATE;
// an OKATO filter prefix when it is not empty.
TAccountStatements DuplicateOrderStatements(const QDate& start, const QDate& end, const QString& okatoFilter);

// The selection kinds of the payer list.
enum : int { NonPayersKind = -100, OkvedKind = 555, MarkedCategoriesKind = -999 };
struct TPayerListQuery
{
    int Kind = 0;
    QString Okved;
    QList<int> Marked;   // the marked categories
    QDate Start, End;
    QString OrderField = QStringLiteral("INN");
    bool Descending = false;
};
// B0002's columns and SUMM01 accrued, SUMM02 benefits and SUMM03 to pay of the payer's accruals of
// the period (0 without any; empty for a row without INN and for the non-payers).
TAccountStatements PayerListStatements(const TPayerListQuery& query);
// The amount columns show for every selection but the OKVED one.
inline bool PayerListShowsAmounts(int kind) { return kind != OkvedKind; }

}   // namespace feecalc

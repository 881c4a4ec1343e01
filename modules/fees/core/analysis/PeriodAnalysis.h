#pragma once
// The analysis of accruals and transfers by periods: the statement over PAYMENT_PERIODS, the check
// of each quarter's and the year's totals against their split by medium, the colour of a payer's
// row and the texts of the header over the quarter columns.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace feecalc {

// The rows of PAYMENT_PERIODS for the year, the territory prefix (null when empty) and the mode (1:
// by the actual dates); values :pYEAR, :pOKATO, :pMODE.
TAccountStatements PeriodStatements(int year, const QString& okato, int mode);

// A row's amount column by name (DO1, N21, D54 ...), nulls as 0.
using TPeriodColumn = std::function<double(const QString& column)>;
// True when a split (Nq1..Nq4 against DOq, N51..N54 against their sum DTOTALL, and the same of
// Dq and KOq against CTOTALL) is not all 0 and misses its total by more than 0.005.
bool PeriodSplitFails(const TPeriodColumn& column);

enum class TPeriodRowColour { Normal, Debtor, SplitError };
// Split errors first, then debtors (SKK below SKD).
TPeriodRowColour PeriodRowColour(bool splitError, double skd, double skk);

// L01 to L06: "Сальдо на 31.12.<year-1> г.", "I квартал <year> г." .. "IV квартал <year> г.",
// "Сальдо на 31.12.<year> г.".
QStringList PeriodHeaderLabels(int year);
// The ten split columns the group shows for the box's item (0 to 3 the quarters, 4 the year): the
// accrual total and its four parts, then the transfer total and its four.
QStringList PeriodGroupColumns(int item);

}   // namespace feecalc

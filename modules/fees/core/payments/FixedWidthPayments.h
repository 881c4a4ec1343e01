#pragma once
// The oldest treasury files of payment orders, one order a line at fixed character positions: the
// register of 2003 ("V?????.TXT", DOS code page) and the information from settlement documents of
// 2005 to 2007 ("????????.D??", three header lines). Rows go through the window's data set; errors
// go into the load history and the journal, and a record never stops the file.

#include "modules/fees/core/payments/TreasuryLoading.h"

namespace feecalc {

enum class TFixedLayout { Register2003, Settlement2005 };

// The columns a record line gives and the errors of its date, amount and period. PDATE is left out
// when the date is not valid, AMOUNT when the amount does not read.
TArrivalRecord ReadFixedWidthRecord(const QString& line, TFixedLayout layout);
// The identifier, KBK and the date of the duplicate test (invalid when the line's date is not).
struct TFixedKey
{
    QString InqId, Kbk;
    QDate Date;
};
TFixedKey ReadFixedWidthKey(const QString& line, TFixedLayout layout);

void LoadPayments(const QString& fileName, TTreasuryLoad& load);
void LoadNewPayments(const QString& fileName, TTreasuryLoad& load);

}   // namespace feecalc

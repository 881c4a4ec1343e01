#pragma once
// Statements of settlement documents, "????????.BD?" of 2009 to 2019: '|'-separated records, a
// header BD, payment documents BDPD (and BDPL in 2019) and sub-records that set the territory of
// the document before (BDPDST) or turn it into a reversal (BDPDCONTRST). Each document becomes a
// ledger row; the loader answers the file's result text.

#include "modules/fees/core/payments/TreasuryLoading.h"

namespace feecalc {

enum class TStatementVersion { V2009, V2010, V2013, V2017, V2019 };

// The version of a loading tag: 4, 44, 45, 46, 50.
TStatementVersion StatementVersionOfTag(int tag);

// A payment document record (BDPD, or BDPL of 2019) read into columns, with the errors of its
// date and tax period; the amount raises EConvertError when it does not read. APPTYPE is set only
// for the tax basis "ТП" of 2009: the KBK's kind is the classifier's.
TArrivalRecord ReadStatementDocument(const TRecordItems& items, TStatementVersion version, int currentYear);

QString Load2009Payments(const QString& fileName, TTreasuryLoad& load);
QString Load2010Payments(const QString& fileName, int tag, TTreasuryLoad& load);
QString Load2017Payments(const QString& fileName, TTreasuryLoad& load);
QString Load2019Payments(const QString& fileName, TTreasuryLoad& load);

}   // namespace feecalc

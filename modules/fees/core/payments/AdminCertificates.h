#pragma once
// The treasury's revenue administrator certificates (.WR files: "|"-separated lines, a "WR" header
// with the certificate's identifier and dates, "WR1" lines of sums per administrator, territory and
// KBK) and the table PAYMENT_WR they are loaded into; the statements of the certificates window.

#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace feecalc {

// The mask of certificate files: eight characters, ".WR" and one more.
inline const QString WrFileMask = QStringLiteral("????????.WR?");

// The names of the folder's certificate files, in name order.
QStringList WrFilesInFolder(const QString& folder);

// Columns of a WR1 line's fields 2 to 30, in field order.
const QStringList& WrLineColumns();

// True when PAYMENT_WR holds the identifier with DATE_OPER in that date's calendar year (an
// identifier "0" never counts).
bool WrLoadedInYear(const QString& inqId, const QDate& dateOper);

// Loads one file: a journal row, then each WR1 line under the identifier and dates of the last WR
// header before it (none: empty identifier, both dates 30.12.1899). A header loaded already that
// year is reloaded only when AskReload(file name) answers true, its earlier rows deleted first;
// otherwise the rest of the file is skipped. Returns the WR1 lines written (each committed).
int LoadWrFile(const QString& path, const std::function<bool(const QString& fileName)>& askReload,
               const std::function<void(int line, int lines)>& progress = {});

// The window's rows and count of a period, with the selection's administrator INN, KPP, KBK,
// OKATO prefixes and file name when it is active; ordered by a column of PAYMENT_WR.
TAccountStatements WrStatements(const QDate& start, const QDate& end, bool selectionActive,
                                const TSelectorRec& selection, const QString& orderField, bool descending);

// The 23 sums by KBK (or, without KBK, their totals) of a period, with the OKATO prefix when given.
QString WrSumsSelect(bool byKbk, bool withOkato);

}   // namespace feecalc

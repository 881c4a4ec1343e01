#pragma once
// The treasury's statement of the consolidated register of receipts and disposals (form 0512088) as
// a workbook: its lines of payment documents read from the active sheet, and the marked lines
// written into the payment ledger as arrivals.

#include <QDate>
#include <QString>
#include <vector>

class TWorksheet;

namespace feecalc {

// The KBK of unidentified payments the window keeps by default.
inline const QString UnidentifiedKbk = QStringLiteral("10011701010010000180");

struct TStatementLine
{
    QString DocName;
    QDate DocDate;
    QString DocNumber;
    QString Inn, Kpp, Name;
    QString InnP, KppP;
    QString Okato, Kbk;
    QString Appointment;
    double Amount = 0;
    bool Marked = false;
};

// Row 2, column 13 reads "0512088" (upper-cased, not trimmed).
bool IsStatementSheet(const TWorksheet& sheet);
// The rows whose column-10 text (trimmed) has 20 characters and whose column-13 text reads as a
// number other than 0; with a KBK given only its lines.
std::vector<TStatementLine> ReadStatementLines(const TWorksheet& sheet, const QString& kbkFilter);

// The ledger's APPTYPE of a statement line's KBK: the klkbk kind, 4 for none, a blank or 0.
int StatementAppType(const QString& kbk);
// Writes the marked lines (each committed); with SkipExisting a line equal to a ledger row in INN,
// KPP, date, KBK, OKATO and amount is passed over. Returns the rows written.
int ImportStatementLines(const std::vector<TStatementLine>& lines, bool skipExisting);

}   // namespace feecalc

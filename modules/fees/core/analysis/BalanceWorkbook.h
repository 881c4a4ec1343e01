#pragma once
// The export of accruals and arrivals of the balance view to a workbook: for every payer row of the
// balance (one with an INN) one line, or one line per ledger entry of the period, repeating the payer
// with its opening and closing total balance; each entry's date, amount (accrual or arrival column)
// and purpose in the block of its calendar quarter. The workbook is built whole: title rows 1 to 3,
// data lines from row 5 in the formats of the pattern row 4.

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace feecalc {

inline const QString BalanceWorkbookName = QStringLiteral("Выгрузка начислений и поступлений.xlsx");
inline constexpr int BalanceWorkbookFirstLine = 5;

struct TBalanceExportRow
{
    QString Name, Inn, Kpp, Okato;
    double OpeningTotal = 0, ClosingTotal = 0;   // SNT, SKT
};

struct TLedgerEntry
{
    QString Kbk;
    QDate Date;
    int Turn = 0;   // DTURNS: 1 an accrual, else an arrival
    double Amount = 0;
    QString Purpose;
};

// One line of the sheet: the payer, the KBK and in each quarter's four cells (date, accrual, arrival,
// purpose) the values put there, several joined by a line break.
struct TWorkbookLine
{
    TBalanceExportRow Payer;
    QString Kbk;
    QVariantList Cells[4][4];
};

// The lines of the rows, the entries of each row read by Entries.
std::vector<TWorkbookLine> BalanceWorkbookLines(
    const std::vector<TBalanceExportRow>& rows,
    const std::function<std::vector<TLedgerEntry>(const TBalanceExportRow&)>& entries);

// The payer's ledger entries dated Begin to End: of its INN, of its KPP unless that is empty, of its
// OKATO unless that is empty.
std::vector<TLedgerEntry> ReadLedgerEntries(const TBalanceExportRow& row, const QDate& begin, const QDate& end);

// Writes the workbook (replacing the file); ESheetError when it cannot be written.
void WriteBalanceWorkbook(const QString& fileName, const std::vector<TWorkbookLine>& lines);

}   // namespace feecalc

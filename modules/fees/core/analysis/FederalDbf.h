#pragma once
// The export of the fee's accruals or arrivals to the four federal DBF tables: payers (R_RPN_ORG),
// their OKVED codes (ORGOKVLIST), calculations per payer, period and year (CALC_PAYM) and amounts per
// ledger row by OKATO and KBK (CPTOTOKATO), written into copies of the templates p1table.DBF to
// p4table.DBF of the module folder. The tables are written under temporary names and take their
// own names only when every row is written, so a failed export leaves the files of an earlier one.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TDbfFieldDef;

namespace feecalc {

// The window's selection.
struct TDbfSelection
{
    int Kind = 1;            // DTURNS: 1 accruals, 2 arrivals
    bool AutoKbk = false;    // accruals through PAYMENT_TO_DBF
    bool ByDates = false;    // accrual dates Begin to End, else the period Quarter (PQ) of Year
    int Quarter = 0;
    int Year = 0;
    QDate Begin, End;
    QString Okato;           // a territory prefix; empty for all
};
// The rows, ordered by one of the grid's columns (anything else orders by INN).
TAccountStatements DbfSelectionStatements(const TDbfSelection& selection, const QString& orderField, bool descending);
// The number of rows of the ledger's own selection (also for PAYMENT_TO_DBF's rows); 0 when unread.
int CountDbfSelection(const TDbfSelection& selection);

// The payer has a legal address: with the control off always; never for an empty code; else the
// ADDRESS of its ADDRESSES row 0 or B0002.ADR is not empty.
bool HasLegalAddress(const QString& kodp, bool noAddressControl);

// A ledger row as the export reads it.
struct TDbfSourceRow
{
    QString Id, Kodp, Kbk, Okato, Quarter, Year;   // Quarter and Year as the row's texts
    bool IsError = false;
    QHash<QString, double> Sums;                   // AMOUNT, AN1..AN5, AL1..AL3, AS1..AS5, SUMMFB1..3
    double Sum(const char* column) const { return Sums.value(QLatin1String(column)); }
};

// The four output tables in their order, and their templates.
QStringList DbfOutputNames();
QStringList DbfTemplateNames();
// The fields of a template, 0 to 3 (R_RPN_ORG, ORGOKVLIST, CALC_PAYM, CPTOTOKATO).
QList<TDbfFieldDef> DbfTemplateFields(int table);
// Creates the four templates in the folder (the module ships them made this way).
void CreateDbfTemplates(const QString& folder);

// "0" in front up to 32 characters, a longer text cut to its first 32.
QString FederalId(const QString& text);
// PQ (two characters), PYEAR (four) and the row ID, as FederalId.
QString CalculationId(const QString& quarter, const QString& year, const QString& rowId);
// 5 for the plan (0), 0 for the year (5), else the quarter.
int ReportingPeriod(int quarter);

struct TDbfExport
{
    QString TemplateFolder, Folder;
    QString Rospriroda;           // the territorial body's name (TRPNEdit)
    bool All = false;             // every row that can go, marked or not
    bool NoAddressControl = false;
    QSet<QString> Marks;
};
struct TDbfExportResult
{
    QString Error;                // empty when the files were written
    QString Caption;              // of the error's box
    int Exported = 0;             // CPTOTOKATO rows
};
// Writes the rows that can go (marked or All; with KODP, KBK, a PYEAR of at most 4 characters and a
// PQ of one); Progress after each row.
TDbfExportResult ExportFederalDbf(const TDbfExport& e, const std::vector<TDbfSourceRow>& rows,
                                  const std::function<void(int done)>& progress = {});

}   // namespace feecalc

#pragma once
// The analysis of accruals and arrivals of a territory: its ten views of the payment ledger, the
// statements that read each of them (every value bound), the decomposition of a KBK by the
// classifiers of chief administrators and revenue items, the media split check of the register,
// the territory presets of the OKATO field and the ticked KBK codes handed to the KBK prints.

#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace feecalc {

// The views: the tag of their item of "Тип информации".
enum TAnalysisView : int {
    ArrivalsByKbkView = 0,
    ByDateView = 1,
    Form1PnvView = 2,
    Form1BfView = 3,
    PayReportView = 4,
    DoubleAccrualView = 5,
    AccrualsByKbkView = 6,
    AccrualSplitView = 7,
    ArrivalSplitView = 8,
    AccrualRegisterView = 9,
};
bool IsKbkView(int view);
bool IsAnalysisView(int view);   // 5, 7, 8, 9: the rows of the ledger
// The item of "Тип информации" and the prefix of the name panel (none for view 3).
QString AnalysisViewItem(int view);
QString AnalysisViewTitle(int view);
// The phrase GetLocalName puts before the period; none for the KBK views and view 4.
QString AnalysisPeriodPhrase(int view);
// The menu's order of the views.
QList<int> AnalysisViewOrder();

// The parts of a KBK: the chief administrator (3 characters) and, for a code of exactly 20
// characters, the revenue item (characters 4 to 17) and its classification of operations (18-20).
struct TKbkParts
{
    QString MainManager;
    QString Item;
    QString Operations;
};
TKbkParts SplitKbk(const QString& kbk);
struct TKbkDecomposition
{
    QString GlCode, GlName, DCode, DName;
};
// The names from KLMAINMAN and KLAINCOM of the data module; an empty item name reads
// "Нет в классификаторе".
TKbkDecomposition DecomposeKbk(const QString& kbk);

// Painted red in the register: the split is not zero and differs from the amount by more than 0.005.
bool SplitShowsRed(Currency amount, const TAmountSplit& split);

// The OKATO field from the region's OKATO text (11 characters as they are, else followed by nine
// zeros; empty stays empty) cut by the setting's mode: 1 without trailing zeros, 2, 3 and 4 the first
// 2, 4 and 5 characters, 5 empty, others whole.
QString PresetOkatoField(const QString& regionOkato, int mode);
// The field a click on the tree gives outside the OKATO mode: the text whole when it has 11
// characters, else followed by nine zeros; empty stays empty.
QString CompletedRegionOkato(const QString& regionOkato);
// The region OKATO text at opening: the klreg OKATO of the region, cut to two characters for a
// region code of two characters.
QString RegionOkatoText(const QString& region);
// The klokato code GetLocalName names: the field when it has 11 characters, else its first two
// followed by nine zeros.
QString LocalNameLookupCode(const QString& okatoField);

// The grid's sort indicator after a click on column Index (from 0): ascending, or descending when it
// already sorts that column ascending.
int NextSortIndicator(int indicator, int index);

// What every view is narrowed by.
struct TAnalysisFilter
{
    QString Okato;    // prefix of the territory; empty: the region
    QString Inn;      // prefix of the INN; empty: none
    QString Region;   // the module's region code
    QDate Start, End;
    QString SortField;
    bool Descending = false;
};
// View 0 or 6: KBK and sum(AMOUNT) of the period by KBK; Count holds the period's total, which
// ignores the INN field.
TAccountStatements KbkListStatements(int view, const TAnalysisFilter& filter);
// The payers (distinct INN) of the KBK bound as :KBK under the same conditions.
TAccountStatements KbkPayerStatements(int view, const TAnalysisFilter& filter);
// View 1: ARRIVAL_BY_DATE of the territory ("#" and the OKATO field, else the region code).
TAccountStatements ByDateStatements(const TAnalysisFilter& filter);
// The CONST rows ARRIVAL_BY_DATE leaves: 5006 and 50061 to 50065.
QList<int> ByDateTotalIds();
// View 4: PAYMENT_PAY_REPORT; Count holds the two sums.
TAccountStatements PayReportStatements(const TAnalysisFilter& filter);
// Views 2 and 3: the form's row of the year; new rows take Key as REG.
struct TFormStatements
{
    TAccountStatements Statements;
    QString Key;
};
TFormStatements FormStatements(int view, const TAnalysisFilter& filter, int year);
// Views 5, 7, 8, 9: the ledger rows.
TAccountStatements AnalysisStatements(int view, const TAnalysisFilter& filter);
// PAYMENT_RECALC's territory: "#" and the OKATO field, else the region code, else "0".
QString RecalcTerritory(const TAnalysisFilter& filter);

// The rows of the Java appendices 1, 2 (accrued for air emissions and for discharges by payer over
// the period), 4 (accrued and paid by KBK in the year, thousands) and 6 (the same by the payers'
// OKVED), over the OKATO field's prefixes.
TAccountStatements JavaAppendixStatements(int appendix, const TAnalysisFilter& filter, int year);

// The values of the statement's markers (":NAME"), one per distinct name in order of first use, as
// the select and count statements of one list share the values under different markers.
QVariantList AnalysisValuesOf(const QString& sql, const TAccountStatements& statements);

// The ticked codes of a KBK print: every CONST row with TEXT "777555" replaced by one row per code,
// ID 5506 plus its position. False (nothing changed) for an empty list.
bool StoreTickedKbk(const QStringList& codes);

}   // namespace feecalc

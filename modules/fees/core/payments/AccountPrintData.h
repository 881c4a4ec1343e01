#pragma once
// What the personal account's prints hand over: the KPP they pass, the balance texts, the variable
// lines of the Java reports (the act by the 2019 order with its debts from PAYMENT_NEWACT, the
// register, the information by limits, the card with subtotals, the claim and the coefficient letter),
// the balances by KBK of the acts by KBK, and the journal of issued acts with its per-user switch.
// Every value reaches SQL bound.

#include "modules/fees/core/payments/PersonalAccount.h"

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace feecalc {

// The KPP a print passes: the trimmed KPP field in KPP mode, else with the KPP analysis on the card's
// KPP, and "0" when the card has none or the analysis is off.
QString PrintKpp(bool kppMode, const QString& kppField, bool kppAnalysis, const QString& cardKpp);

// The card's balance text: "-" before the shown amount when the balance is below 0.
QString SignedBalanceText(Currency balance, const QString& shownAmount);
// The act's balance text: "-" before the shown amount unless it shows as a debt, so a zero balance
// reads "-0.00".
QString ActBalanceText(const TBalanceCaption& caption);
// "name=value" with two decimals when the value is above 0, else "name=0".
QString AmountVariable(const QString& name, Currency value);

// The payer and the window's choices every Java report of the account is given.
struct TAccountPrintInput
{
    QString Name, Inn, CardKpp, Kod;   // the card (SNAZ, INN, KPP, KOD)
    QString Kpp;                       // as PrintKpp gives it
    QString TerritoryField;            // the territory field as typed
    QString TerritoryPrefixes;         // the cleaned field: the prefix list ("46;4670")
    QString Region;
    QDate Start, End;
    QString PeriodText;                // the period in words
};

// "OKATO=" the prefixes, "BDATE=", "EDATE=", "INN=" and "KPP=".
QStringList FilterVariables(const TAccountPrintInput& input);
// The act by the 2019 order: the authority and its official of the region, the organisation, the
// period and the twelve debts and overpayments of PAYMENT_NEWACT by kind (all, penalty, fee).
QStringList Act2019Variables(const TAccountPrintInput& input);
// "_Наименование=" and the filter of the register of accruals and payments.
QStringList RegistryVariables(const TAccountPrintInput& input);
// The information by limits (summary and detailed forms).
QStringList InfoByLimitsVariables(const TAccountPrintInput& input);
// The card with subtotals: the payer and "_ПоДанным=По данным " the region's authority.
QStringList PaymentCardVariables(const TAccountPrintInput& input);

// A row read by the window, as the list of ticked periods needs it.
struct TTickedPeriodRow
{
    QString Id;
    int Quarter = 0;
    int Year = 0;
    QString Appointment;
};
// "<PQ> кв. <PYEAR> г." of each ticked ID among the rows, in the order of ticking, joined by ", ";
// with appointments each item is followed by a blank and the row's APPOINTMENT.
QString TickedPeriods(const QStringList& tickedIds, const std::vector<TTickedPeriodRow>& rows, bool withAppointments);
// The claim's lines: the row, region, nature user and dates, and its text with the closing balance.
QStringList ClaimVariables(const TAccountPrintInput& input, const QString& rowId, const QString& periods,
                           const QString& closingBalance);
// The coefficient letter's lines: the same heading, the periods with and without their purposes.
QStringList CoeffLetterVariables(const TAccountPrintInput& input, const QString& rowId,
                                 const QString& periodsWithAppointments, const QString& periods);
// "Претензия о задолженности будет сформирована на <end> по отмеченным начислениям. Печатать претензию?"
QString ClaimQuestion(const QDate& end);

// One row of the acts by KBK: a KBK of the payer's rows in the period with its balances (debit minus
// credit) at the period's start and end.
struct TKbkActRow
{
    QString Kbk, Name;
    Currency SaldoB, SaldoE;
};
// The KBK codes of the payer's rows in the period (no KPP or territory condition), each with its
// balance over the KPP (a prefix or "0") and the territory of BalanceTerritory.
std::vector<TKbkActRow> ReadKbkActRows(const QString& inn, const QString& kpp, const TBalanceTerritory& territory,
                                       const QDate& start, const QDate& end);

// The per-user switch "Отмечать в журнале выдачу акта сверки" (WASTE_SELECTOR, MODE 11).
bool ActJournalOn(const QString& user);
// Drops the user's rows and, when on, writes one with VAL1 1; each statement committed.
void SetActJournalOn(const QString& user, bool on);

// One issued act.
struct TActJournalEntry
{
    QDate Start, End;
    QString PeriodText, Kodp, Region, User, Computer;
};
// Writes today's row of the issued act (a new ID), committed retaining.
void WriteActJournal(const TActJournalEntry& entry);

}   // namespace feecalc

#pragma once
// The balance of every payer for a period and the debt left at each year's end: the statements over
// PAYMENT_IOBALANCE and PAYMENT_DEBTOR_BY_YEAR with the payment-kind and payer-category filters, the
// folding of the per-year rows into one row per payer, and the year columns of the debt print.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace feecalc {

// The window's kinds of information.
enum : int { BalanceInfo = 0, DebtByYearsInfo = 1, OwnDebtByYearsInfo = 2 };

// The ticked items of "Тип платежа".
struct TPaymentKinds
{
    bool Fee = false;       // "Плата"
    bool Penalty = false;   // "Пеня"
    bool Fine = false;      // "Штраф"
};

// The select list of the balance: every column for none or all kinds ticked, else the unticked
// kinds as 0.0 under their names and the totals of the kept ones (nulls read 0).
QString BalanceFieldList(const TPaymentKinds& kinds);

// The category ids of a filter text (items ended by ';'; the first item empty or "-"), up to the
// first empty item; Except tells the "-" of "Кроме выбранных". Items that are no number are dropped.
struct TCategoryFilter
{
    bool Except = false;
    std::vector<int> Ids;
};
TCategoryFilter ParseCategoryFilter(const QString& filter);

// The balance rows of the territory and period, filtered by category, ordered by NMB; the values
// :pTERR, :pBDATE, :pEDATE and one :pCATn for each category id.
TAccountStatements BalanceStatements(const TPaymentKinds& kinds, const QString& categoryFilter,
                                     const QString& territory, const QDate& begin, const QDate& end);
// The payer rows (FLAG 1) of the balance, whatever the filters.
int CountBalancePayers(const QString& territory, const QDate& begin, const QDate& end);

// The debt of one procedure row of PAYMENT_DEBTOR_BY_YEAR, by the kind of information.
struct TDebtYearRow
{
    QString Inn, Kpp, Okato, Name, Address;
    int Year = 0;
    double Debet = 0, Credit = 0, YearDebet = 0, YearCredit = 0;
};
// One row per payer (INN, KPP, OKATO) in the order first met, the debt of each year with a debt
// above zero (a later row of the same year replaces it); payers without such a year are left out.
struct TPayerDebts
{
    QString Inn, Kpp, Okato, Name, Address;
    std::vector<std::pair<int, double>> Years;   // year, debt
    double DebtOf(int year, bool* found = nullptr) const;
};
std::vector<TPayerDebts> FoldDebtRows(const std::vector<TDebtYearRow>& rows, int infoMode);
// Reads PAYMENT_DEBTOR_BY_YEAR of the territory and years (the KPP flag 0 or 1) ordered by INN.
std::vector<TDebtYearRow> ReadDebtRows(const QString& territory, int firstYear, int lastYear, int kppFlag,
                                       const std::function<void(int done, int total)>& progress = {});

// The debt print's year slots: slot n (1 to DebtPrintSlots) stands for the year DebtPrintFirstYear - 1
// + n and its sheet column n + 5. Titles: "<year> г." for the years of the period, empty otherwise;
// DeletedColumns: the columns of the other slots, the highest first.
inline constexpr int DebtPrintSlots = 40;
inline constexpr int DebtPrintFirstYear = 2000;
struct TDebtPrintSlots
{
    QStringList Titles;
    std::vector<int> DeletedColumns;
};
TDebtPrintSlots DebtPrintSlotsFor(int firstYear, int lastYear);

}   // namespace feecalc

#pragma once
// The rules of a payer's personal account: the year it opens on, the selection of its ledger rows
// (period, territory prefixes, KPP, status, purpose, KBK; every value bound), the balance it reads
// from PAYMENT_BALANCE by the status filter, the balance captions and the period's totals.

#include "platform/db/FilterCondition.h"
#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

namespace feecalc {

// The year the account opens on and whether it becomes the module's year: a module year of -1 takes
// the host's year (0 when there is no bridge: the current year) and becomes the module's; 0 or no
// number takes the current year and leaves the module's year alone.
struct TAccountYear
{
    int Year = 0;
    bool BecomesModuleYear = false;
};
TAccountYear AccountYear(const QString& moduleYear, int shellYear, int currentYear);

// The status filters of the menu "Статус" (12 only from the selection dialog).
enum : int { AllPayments = 0, ArrearsFilter = 6, RestructuredFilter = 9, SuspendedFilter = 10, DeferredFilter = 11,
             CorrectedFilter = 13 };
// The menu item of the filter; empty for 12 and outside 0 to 13.
QString StatusFilterItem(int filter);
// "Отбор: ..." of the filter; empty for 0.
QString StatusFilterCaption(int filter);
// The fixed condition the filter adds (" and (...)"); empty for 12.
QString StatusFilterCondition(int filter);
// "Отбор: плата за негативное воздействие" ... for the purpose filter 1 to 4; empty otherwise.
QString KindFilterCaption(int kind);

// The territory field with everything but digits and ';' dropped.
QString CleanTerritoryText(const QString& text);

// What selects the account's rows.
struct TAccountFilter
{
    QString Inn;
    bool KppAnalysis = true;
    bool KppMode = false;       // the KPP field is typed in
    QString KppPrefix;          // the card's KPP, or the KPP field's text in KPP mode
    QString Territory;          // the cleaned territory field; empty: no territory condition
    bool QuarterMode = false;   // by PQ and PYEAR instead of the dates
    int Quarter = 5;
    int Year = 0;
    QDate Start, End;
    int Status = AllPayments;
    int Kind = 0;
    QString Kbk, Kpp;           // the selection dialog's codes; empty: no condition
    TFilterCondition Extra;     // the opener's condition on the ledger's columns; empty: none
    QString OrderField;         // PDATE, PQ or PYEAR; empty: the mode's default order
    bool Descending = false;
};

// The opener's condition text read against the columns of PAYMENT_ARRIVAL, its literals bound;
// raises EFilterConditionError for a text it refuses.
TFilterCondition AccountCallerCondition(const QString& text);

// The row statement and the count statement with their named values, in the order of their markers.
struct TAccountStatements
{
    QString Select;
    QString Count;
    std::vector<std::pair<QString, QVariant>> Values;
    QVariantList ValueList() const;
};
TAccountStatements AccountStatements(const TAccountFilter& filter);

// The balance's territory: the prefixes of the field (mode 1) or, with an empty field, the region
// code (mode 2); no region passes an empty text.
struct TBalanceTerritory
{
    QString Text;
    int Mode = 2;
};
TBalanceTerritory BalanceTerritory(const QString& territory, const QString& region);

struct TAccountBalance
{
    Currency Opening, Closing;   // debit minus credit
};
// PAYMENT_BALANCE over the filter, the pair of columns the status filter shows.
TAccountBalance ReadAccountBalance(const TAccountFilter& filter, const QString& region);

// "По состоянию на <date>" and "задолженность, руб.:" (above 0) or "переплата, руб.:" on a second
// line; the amount with two decimals, negated for an overpayment.
struct TBalanceCaption
{
    QString Text;
    QString Amount;
    bool Debt = false;
};
TBalanceCaption BalanceCaption(const QDate& date, Currency balance);

// What the first column of a row draws: while the set-up of the act by the 2019 order is on only the
// act's mark (in or out of the act); otherwise the status icon (none for codes no writer sets) with
// the tick over it on a ticked row.
enum TAccountMark { NoMark, TickedMark, InActMark, OutOfActMark };
struct TRowPictures
{
    std::optional<int> StatusIcon;
    TAccountMark Mark = NoMark;
};
TRowPictures AccountRowPictures(const QVariant& retrec, bool ticked, bool actSetUp, bool included);

// The period's totals of the page "Итоги".
struct TAccountTotals
{
    Currency Debit, Credit, RestructuredDebit, RestructuredCredit;
    void Add(int dturns, const QVariant& retrec, Currency amount);
};

}   // namespace feecalc

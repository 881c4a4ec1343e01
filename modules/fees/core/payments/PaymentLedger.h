#pragma once
// The payment ledger's codes and the rules every window and loader of the payment administration
// reads them by: the side of a turnover (DTURNS), its purpose (APPTYPE) with the purpose a KBK gives,
// the row's status (RETREC) with its word and icon, whether a row is credited or a turnover at all,
// and the check of an amount's split by medium. A missing status counts as 0 everywhere.

#include "platform/text/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace feecalc {

// DTURNS
enum : int { DebitTurn = 1, CreditTurn = 2 };
// APPTYPE
enum : int { FeeApp = 1, PenaltyApp = 2, FineApp = 3, OtherApp = 4 };
// RETREC codes the rules single out.
enum : int {
    StatusToReturn = 1,
    StatusToClarify = 2,
    StatusReturned = 3,
    StatusArrears = 4,
    StatusOffset = 5,
    StatusStorno = 6,
    StatusRestructured = 7,
    StatusSuspended = 8,
    StatusDeferred = 9,
    StatusSchedule = 10,
};

// "Дебет" for 1, "Кредит" for 2; empty otherwise.
QString TurnSideColumn(int dturns);

// "плата", "пеня", "штраф", "другое" for 1 to 4; empty otherwise.
QString AppTypeWord(int appType);
// The editor's "Платеж за:" items for APPTYPE 1 to 4, in that order.
QStringList AppTypeEditorItems();

// The purpose by the KBK's kind in the classifier klkbk: 1 for kind 0, the kind itself for another,
// 4 when the KBK is not in the classifier or has no kind (none given).
int AppTypeFromKind(const std::optional<int>& pkind);
// The purpose by the KBK's 14th character: that digit when it is 1 to 9, else 1 (no digit, 0 or a
// shorter code).
int AppTypeFromKbkDigit(const QString& kbk);
// The KBK's kind in klkbk (the data module's connection); none for an empty KBK, one the classifier
// does not hold or one without a kind.
std::optional<int> KbkKindInClassifier(const QString& kbk);
// AppTypeFromKind of that kind.
int AppTypeOfKbk(const QString& kbk);

// The status of a RETREC value: null, empty and what is no number read 0.
int StatusCode(const QVariant& retrec);
// The word of the personal account's "Статус" column.
QString StatusWord(const QVariant& retrec);
// The status whose icon the row shows (0 the credited icon) and its legend text; none for codes
// no writer sets (14 to 17, above 18).
struct TStatusIcon
{
    int Icon = 0;
    QString Legend;
};
std::optional<TStatusIcon> StatusIcon(const QVariant& retrec);
// Every icon with its legend, in code order, for legend panels.
QList<TStatusIcon> StatusIcons();
// Credited to the payer: not to be returned, clarified or returned (1 to 3).
bool IsCredited(const QVariant& retrec);
// Part of balances, totals and acts: every status but the planned repayment (10).
bool IsTurnover(const QVariant& retrec);

// The split of a fee row by medium and band (nulls as 0).
struct TAmountSplit
{
    Currency AN2, AN4, AN5, AL1, AL2, AL3, AS1, AS2, AS3;
};
// Consistent when the amount differs from AN4 + AN5 + AN2 + AL1 + AL2 + AL3 + AS1 + AS2 + AS3 by at
// most 0.005 (AN1 and AS1's parts stand for AN1; AN3 is not summed).
bool SplitConsistent(Currency amount, const TAmountSplit& split);
// A territory code (OKATO or OKTMO) as the prefix of the territories it holds: trimmed, without its
// trailing zeros ("46000000000" gives "46").
QString TerritoryPrefix(const QString& code);
// The amount and the sum of its split differ by at most 0.005.
bool WithinSplitTolerance(Currency amount, Currency sum);
// The readers' totals of the split AN1..AS3 (nulls as 0): by medium (SUM_1, SUM_2, SUM_3 for air,
// water, waste), by band (SUM_AN, SUM_AL, SUM_AS) and SUM_ALL; the columns come from the reader.
struct TSplitTotals
{
    Currency Medium[3], Band[3], All;
};
TSplitTotals SplitTotals(const std::function<Currency(const QString& column)>& column);

}   // namespace feecalc

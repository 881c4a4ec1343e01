#pragma once
// The two bulk corrections of a payer's ledger: the reorganisation of the opening balance by KBK
// and OKATO/OKTMO code (each moved balance is cancelled by a storno and the targets receive the
// amounts, all on the day before the balance date), and the replacement of INN, KPP or payer name
// in marked rows. Each runs as one unit: a failing statement leaves the ledger as it was.

#include "platform/text/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace feecalc {

// One balance of PAYMENT_KBKBALANCE, or one target of its redistribution.
struct TKbkBalance
{
    QString Kbk, Okato;
    Currency Debet, Credit;
    bool IsZero() const { return Debet == Currency() && Credit == Currency(); }
};

// The payer's balances by KBK and territory on the date; a KPP text of "1" or empty: no KPP.
QList<TKbkBalance> ReadKbkBalances(const QString& inn, const QString& kpp, const QString& territory, const QDate& date);

// A source balance with the rows that replace it.
struct TRedistribution
{
    TKbkBalance Source;
    QList<TKbkBalance> Targets;
};

// "Копировать": the source itself as the one target.
void CopySourceAsTarget(TRedistribution& redistribution);
// The targets' net (debit - credit) differs from the source's by more than 0.01.
bool NetMismatch(const TRedistribution& redistribution);
// The note of a target row: the KBK moved, the territory moved, or both named; empty when the
// target keeps both (such a row is refused).
QString RedistributionNote(const TKbkBalance& source, const TKbkBalance& target);

// Writes the redistributions (targets with a non-zero debit or credit, then the source's storno),
// dated the day before the date, as one unit; the error of a refused or failing row travels on and
// nothing is written. The KPP "1" or empty is written as "0". The number of rows written.
int ReorganiseSaldo(const QString& inn, const QString& kpp, const QDate& date, const QList<TRedistribution>& moves);

// The move tool's kinds of row: "Поступлений", "Начислений", "Всех".
enum class TMoveKind { Payments, Accruals, All };
struct TMoveRow
{
    QString Id, Name;
    int Dturns = 0;
};
// The IDs of the rows whose NAME holds the trimmed text (case counts; an empty text marks none)
// and whose side fits the kind.
QStringList MarkRowsByName(const QList<TMoveRow>& rows, const QString& text, TMoveKind kind);

// What "Заменить" writes; an empty optional part is left alone.
struct TPayerReplacement
{
    bool ReplaceInn = false, ReplaceKpp = false, ReplaceName = false;
    QString Inn, Kpp, Name;
    bool IsEmpty() const { return !ReplaceInn && !ReplaceKpp && !ReplaceName; }
};
// Replaces the checked parts in every marked row as one unit; false when nothing is marked or
// checked.
bool ReplaceInMarkedRows(const QStringList& ids, const TPayerReplacement& replacement);

}   // namespace feecalc

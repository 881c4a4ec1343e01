#pragma once
// What the personal account writes to the ledger by hand: the six kinds of entry with their codes,
// the date of a new entry, the journal notes of entries, deletes and status changes, which status
// fits which row, the storno and copy of a row and the duplicate warnings. Every value is bound.

#include "platform/text/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace feecalc {

// The first value of the statement, trimmed, without committing: the account's stornos and copies
// wait for its "Сохранить".
QString PeekFirstValue(const QString& sql, const QVariantList& params = {});

// The entries of the menu "Ввод", in its order.
enum class TEntryKind { Payment, ToPayerAccount, Fine, Penalty, Arrears, Accrual };

struct TEntryCodes
{
    int Dturns = 0;
    int AppType = 0;
    int Retrec = 0;
    int KbkId = 0;          // klkbk row of the default KBK; 0 none
    QString DefaultKbk;     // when klkbk gives nothing or "0"
};
TEntryCodes EntryCodes(TEntryKind kind);
QString EntryCaption(TEntryKind kind);
// The KBK a new row of the kind gets.
QString EntryKbk(TEntryKind kind);

// Today's day and month in the module's year; 29 February of a common year becomes the 28th.
QDate EntryDate(const QDate& today, int year);
// The quarter of the month.
int QuarterOfMonth(int month);

// The row a note describes.
struct TLedgerRowText
{
    int Dturns = 0;
    int AppType = 0;
    int Retrec = 0;
    QString Pq, Pyear;
    QDate Pdate;
    QString Amount;
};
// "Добавлен платеж по <KODP> <SNAZ> за ..." by the row's codes, "Что-то добавили" for others.
QString EntryNote(const TLedgerRowText& row, const QString& kodp, const QString& name);
// "Удален платеж за ..." by the row's codes, "Что-то стерли" for others.
QString DeleteNote(const TLedgerRowText& row);

// The items of the menu "Статус" with the status each sets (-1 clears it).
struct TStatusItem
{
    QString Caption;
    int Retrec;
    QString NoteWord;   // the word of the note; empty for the clearing
};
QList<TStatusItem> StatusItems();
// Why the status does not fit the row (caption and text); empty when it does: 1 to 3 only on a
// payment or an overpaid accrual, 18 only on an accrual.
struct TRefusal
{
    QString Caption, Text;
    bool IsEmpty() const { return Text.isEmpty(); }
};
TRefusal StatusRefusal(int retrec, int dturns, Currency amount);
// The journal note of the status change.
QString StatusNote(const TStatusItem& item, const QString& kodp, const QString& name);

// Inserts the row's storno (amount negated, the split kept, APPOINTMENT "сторнирование платежа"),
// or its copy (no ID, INQ_ID, privileges, notice dates, NOTE, NOTINCLUDE), in the data module's
// transaction without committing.
void StornoLedgerRow(const QString& id);
void CopyLedgerRow(const QString& id);

// The warning for a row that may repeat another (same INN and amount on the date, else in the
// quarter and year); empty when none or the row has no ID or amount.
QString DuplicateWarning(const QString& id);

// The rows' NOTINCLUDE for the act by the 2019 order: 0 includes them, 1 leaves them out. Committed.
void SetRowsIncluded(const QStringList& ids, bool included);

// Moves every row of the nature user's INN to the successor's card (PAYMENT_BALANCECARRY); false
// when the successor has no INN. Committed.
bool MoveAccountToSuccessor(const QString& kodp, const QString& successor);
// Moves one row to the successor's INN and KPP; false (nothing moved) when its card has no INN.
// Committed.
bool MoveRowToSuccessor(const QString& id, const QString& successor);

// Accrues the nature user's fee for the period (PQ 1 to 4, 5 the year) from its own calculations,
// dated the period's last day (PAYMENT_DEBET before 2012, PAYMENT_DEBET_NEW after), and writes the
// journal row under the task. Committed.
void AccrueFeeFromCalculations(const QString& kodp, const QString& region, int quarter, int year,
                               const QString& task = QStringLiteral("5002"));
// "Начислена плата ... по данным природопользователя за <PQ> кв. <year> г."
QString AccrualNote(int quarter, int year);

}   // namespace feecalc

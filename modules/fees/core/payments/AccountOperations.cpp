#include "modules/fees/core/payments/AccountOperations.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/text/PeriodCalendar.h"

namespace feecalc {

namespace {

// The columns a storno repeats unchanged (AMOUNT negated and APPOINTMENT replaced besides).
const QString StornoColumns = QStringLiteral(
    "INN, KPP, PDATE, REG, OKATO, APPTYPE, NMB_PAYORDER, AN1, AN2, AN3, AN4, AN5, AL1, AL2, AL3, AS1, AS2, AS3, AS4, "
    "AS5, PQ, PYEAR, NAME, INQ_ID, RETREC, ACOUNT, BIK, AKCOUNT, INNP, KPPP, NAMEP, ACOUNTP, BIKP, AKCOUNTP, KBK, "
    "PSTATUS, DTURNS");
// The columns a copy repeats.
const QString CopyColumns = QStringLiteral(
    "INN, KPP, PDATE, AMOUNT, REG, OKATO, APPTYPE, NMB_PAYORDER, APPOINTMENT, PQ, PYEAR, NAME, RETREC, ACOUNT, BIK, "
    "AKCOUNT, INNP, KPPP, NAMEP, ACOUNTP, BIKP, AKCOUNTP, KBK, PSTATUS, DTURNS, RETNMB, RETDATE, MDATE, BTYPE, AN1, "
    "AN2, AN3, AS1, AS2, AS3, AL1, AL2, AL3, AN4, AS4, AN5, AS5");

// The word of the row's kind in the notes: accrued fee, payment and so on; empty for another kind.
QString KindWord(const TLedgerRowText& row, bool added)
{
    struct Kind
    {
        int Dturns, AppType, Retrec;
        const char* Added;
        const char* Deleted;
    };
    static const Kind kinds[] = {
        {CreditTurn, FeeApp, 0, "Добавлен платеж по ", "Удален платеж за "},
        {DebitTurn, PenaltyApp, 0, "Добавлена пеня по ", "Удалена пеня за "},
        {DebitTurn, FineApp, 0, "Добавлен штраф по ", "Удален штраф за "},
        {DebitTurn, FeeApp, 0, "Добавлена плата по ", "Удалена плата за "},
        {DebitTurn, OtherApp, 0, "Добавлена перечисление на счет природопользователя по ",
         "Удалено перечисление на счет природопользователя за "},
        {DebitTurn, FeeApp, StatusArrears, "Добавлена недоимка прошлых периодов по ",
         "Удалена недоимка прошлых периодов за "},
    };
    for (const Kind& kind : kinds)
        if (kind.Dturns == row.Dturns && kind.AppType == row.AppType && kind.Retrec == row.Retrec)
            return QString::fromUtf8(added ? kind.Added : kind.Deleted);
    return {};
}

QString PeriodAndAmount(const TLedgerRowText& row)
{
    return row.Pq + QStringLiteral(" кв. ") + row.Pyear + QStringLiteral(" от ") +
           row.Pdate.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" на сумму ") + row.Amount;
}

}   // namespace

QString PeekFirstValue(const QString& sql, const QVariantList& params)
{
    QString value;
    DM->GetQuerySQL(sql, value, params);
    return value.trimmed();
}

TEntryCodes EntryCodes(TEntryKind kind)
{
    switch (kind) {
    case TEntryKind::Payment: return {CreditTurn, FeeApp, 0, 1, QStringLiteral("04811201000010000120")};
    case TEntryKind::ToPayerAccount: return {DebitTurn, OtherApp, 0, 0, {}};
    case TEntryKind::Fine: return {DebitTurn, FineApp, 0, 3, QStringLiteral("04811625060010000140")};
    case TEntryKind::Penalty: return {DebitTurn, PenaltyApp, 0, 2, QStringLiteral("04811201000012000120")};
    case TEntryKind::Arrears: return {DebitTurn, FeeApp, StatusArrears, 0, {}};
    case TEntryKind::Accrual: return {DebitTurn, FeeApp, 0, 1, QStringLiteral("04811201000010000120")};
    }
    return {};
}

QString EntryCaption(TEntryKind kind)
{
    switch (kind) {
    case TEntryKind::Payment: return QStringLiteral("Ввод данных о поступлении платежа");
    case TEntryKind::ToPayerAccount: return QStringLiteral("Перечисление на счет природопользователя");
    case TEntryKind::Fine: return QStringLiteral("Штраф");
    case TEntryKind::Penalty: return QStringLiteral("Пеня");
    case TEntryKind::Arrears: return QStringLiteral("Недоимка прошлых периодов");
    case TEntryKind::Accrual: return QStringLiteral("Начисленная плата за негативное воздействие");
    }
    return {};
}

QString EntryKbk(TEntryKind kind)
{
    const TEntryCodes codes = EntryCodes(kind);
    if (codes.KbkId == 0)
        return {};
    const QString kbk = PeekFirstValue(QStringLiteral("select KBK from klkbk where ID = :pID"), {codes.KbkId});
    return kbk.isEmpty() || kbk == QLatin1String("0") ? codes.DefaultKbk : kbk;
}

QDate EntryDate(const QDate& today, int year)
{
    const QDate date(year, today.month(), today.day());
    return date.isValid() ? date : QDate(year, today.month(), 28);
}

int QuarterOfMonth(int month)
{
    return (month - 1) / 3 + 1;
}

QString EntryNote(const TLedgerRowText& row, const QString& kodp, const QString& name)
{
    const QString word = KindWord(row, true);
    if (word.isEmpty())
        return QStringLiteral("Что-то добавили");
    return word + kodp + QLatin1Char(' ') + name + QStringLiteral(" за ") + PeriodAndAmount(row);
}

QString DeleteNote(const TLedgerRowText& row)
{
    const QString word = KindWord(row, false);
    return word.isEmpty() ? QStringLiteral("Что-то стерли") : word + PeriodAndAmount(row);
}

QList<TStatusItem> StatusItems()
{
    return {
        {QStringLiteral("Снять все отметки"), -1, {}},
        {QStringLiteral("Уточнить платеж"), StatusToClarify, QStringLiteral("Уточнить")},
        {QStringLiteral("Вернуть платеж"), StatusToReturn, QStringLiteral("Вернуть")},
        {QStringLiteral("Платеж возвращен"), StatusReturned, QStringLiteral("Возвращен")},
        {QStringLiteral("Реструктуризированная задолженность"), StatusRestructured,
         QStringLiteral("Реструктуризированная задолженность")},
        {QStringLiteral("Приостановлен к взысканию"), StatusSuspended, QStringLiteral("Приостановлен к взысканию")},
        {QStringLiteral("Отсроченный (рассроченный) платеж"), StatusDeferred,
         QStringLiteral("Отсроченный (рассроченный) платеж")},
        {QStringLiteral("Платеж скорректирован"), 11, QStringLiteral("Скорректирован")},
        {QStringLiteral("Доначислено"), 12, QStringLiteral("Доначислено")},
        {QStringLiteral("Списанная задолженность"), 13, QStringLiteral("Списанная задолженность")},
        {QStringLiteral("Истек срок исковой давности"), 18, QStringLiteral("Истек срок исковой давности")},
    };
}

TRefusal StatusRefusal(int retrec, int dturns, Currency amount)
{
    const bool paidOrOverpaid = dturns == CreditTurn || (dturns == DebitTurn && amount < Currency());
    if (retrec >= StatusToReturn && retrec <= StatusReturned && !paidOrOverpaid)
        return {QStringLiteral("Внимание..."),
                QStringLiteral("Данный статус применим только к поступившим платежам или к переплате")};
    if (retrec == 18 && dturns != DebitTurn)
        return {QStringLiteral("Предупреждение..."), QStringLiteral("Указанный статус можно применять только к начислениям")};
    return {};
}

QString StatusNote(const TStatusItem& item, const QString& kodp, const QString& name)
{
    const QString who = kodp + QLatin1Char(' ') + name;
    if (item.Retrec < 0)
        return who + QStringLiteral(" очищен статус платежа");
    return who + QStringLiteral(" присвоен статус платежа \"") + item.NoteWord + QLatin1Char('"');
}

void StornoLedgerRow(const QString& id)
{
    DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_ARRIVAL (AMOUNT, APPOINTMENT, ") + StornoColumns +
                         QStringLiteral(") select -AMOUNT, 'сторнирование платежа', ") + StornoColumns +
                         QStringLiteral(" from PAYMENT_ARRIVAL where ID = :pID"),
                     {id});
}

void CopyLedgerRow(const QString& id)
{
    DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_ARRIVAL (") + CopyColumns + QStringLiteral(") select ") +
                         CopyColumns + QStringLiteral(" from PAYMENT_ARRIVAL where ID = :pID"),
                     {id});
}

QString DuplicateWarning(const QString& id)
{
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select PDATE, INN, AMOUNT, PQ, PYEAR from PAYMENT_ARRIVAL where ID = :pID"), {id});
    if (id.isEmpty() || rows.empty() || rows.front().value(2).isNull() || rows.front().value(2).toDouble() == 0)
        return {};
    const QVariantList& row = rows.front();
    const QString sameDay = PeekFirstValue(
        QStringLiteral("select count(ID) from PAYMENT_ARRIVAL where ID <> :pID and PDATE = :pDATE and INN = :pINN "
                       "and AMOUNT = :pAMOUNT"),
        {id, row.value(0), row.value(1), row.value(2)});
    if (sameDay.toInt() > 0)
        return QStringLiteral("Такой платеж, возможно, уже есть");
    if (row.value(3).isNull() || row.value(4).isNull())
        return {};
    const QString sameQuarter = PeekFirstValue(
        QStringLiteral("select count(ID) from PAYMENT_ARRIVAL where ID <> :pID and PYEAR = :pYEAR and INN = :pINN "
                       "and PQ = :pQ and AMOUNT = :pAMOUNT"),
        {id, row.value(4), row.value(1), row.value(3), row.value(2)});
    return sameQuarter.toInt() > 0 ? QStringLiteral("Платеж за данный квартал и год на такую сумму, возможно, уже есть")
                                   : QString();
}

void SetRowsIncluded(const QStringList& ids, bool included)
{
    for (const QString& id : ids)
        DM->ExecQuerySQL(QStringLiteral("update PAYMENT_ARRIVAL set NOTINCLUDE = :pFLAG where ID = :pID"),
                         {included ? 0 : 1, id});
    DM->MainTR.CommitRetaining();
}

bool MoveAccountToSuccessor(const QString& kodp, const QString& successor)
{
    QString result;
    DM->GetQuerySQL(QStringLiteral("select RES from PAYMENT_BALANCECARRY(:pKODP, :pSUCCESSOR, 1)"), result,
                    {kodp, successor});
    DM->MainTR.CommitRetaining();
    return result.trimmed().toInt() != 0;
}

bool MoveRowToSuccessor(const QString& id, const QString& successor)
{
    const std::vector<QVariantList> card =
        DM->QueryRows(QStringLiteral("select INN, KPP from B0002 where KOD = :pKOD"), {successor});
    const QString inn = card.empty() ? QString() : card.front().value(0).toString().trimmed();
    if (inn.isEmpty())
        return false;
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set INN = :pINN, KPP = :pKPP where ID = :pID"),
                    {inn, card.front().value(1).toString().trimmed(), id});
    return true;
}

QString AccrualNote(int quarter, int year)
{
    return QStringLiteral("Начислена плата за негативное воздействие на окружающую среду по данным "
                          "природопользователя за %1 кв. %2 г.")
        .arg(quarter)
        .arg(year);
}

void AccrueFeeFromCalculations(const QString& kodp, const QString& region, int quarter, int year, const QString& task)
{
    const QString procedure = year < 2012 ? QStringLiteral("PAYMENT_DEBET") : QStringLiteral("PAYMENT_DEBET_NEW");
    DM->ExecSqlText(QStringLiteral("execute procedure ") + procedure +
                        QStringLiteral("(:pKODP, :pREG, :pYEAR, :pQ, :pDATE, 1)"),
                    {kodp, region, year, quarter, QuarterBoundaryDate(quarter, year, 2)});
    DM->WriteJournalRecord(AccrualNote(quarter, year), task, QStringLiteral("PAYMENT_ARRIVAL"), QString(), 3);
}

}   // namespace feecalc

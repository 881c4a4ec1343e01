/*
 * Moves a payer's opening balance between KBK and territory codes, and replaces payer details in
 * marked ledger rows. A move inserts one row per non-zero target and then one negative row for the
 * source, so the old balance is cancelled by adding to the ledger, not by editing it. Both writers
 * put all their statements into one RunAsOneUnit call, so code added there must not commit on its
 * own. The note, mismatch and marking functions work on the values passed to them and leave the
 * database alone.
 */
#include "modules/fees/core/payments/SaldoReorganisation.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include <stdexcept>

namespace feecalc {

namespace {

// The raw value counts ten-thousandths, so 100 is one hundredth.
const Currency MismatchTolerance = Currency::FromRaw(100);   // 0.01

// The ledger rows written here carry "0" for a missing KPP, whereas ReadKbkBalances passes "1" to
// the procedure for the same case; the two conventions must not be mixed.
QString KppToWrite(const QString& kpp)
{
    const QString text = kpp.trimmed();
    return text.isEmpty() || text == QLatin1String("1") ? QStringLiteral("0") : text;
}

QVariant OrNull(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

// Amount and side of a net balance: a credit balance is a payment, a debit one an accrual.
struct TTurn
{
    Currency Amount;
    int Dturns;
};
// Nets the two sides, so Amount is not negative: debit 100 and credit 30 give 70 as DebitTurn.
// Equal sides give zero as CreditTurn.
TTurn TurnOf(const TKbkBalance& balance)
{
    if (balance.Credit >= balance.Debet)
        return {balance.Credit - balance.Debet, CreditTurn};
    return {balance.Debet - balance.Credit, DebitTurn};
}

// The values are listed in the order of the placeholders, so a new column needs its value at the
// same position. A blank OKATO or KBK is stored as NULL, and the row is dated the day before the
// given date, so that it counts in the opening balance of that date.
void InsertRow(const QString& inn, const QString& kpp, const QDate& date, const TKbkBalance& where, Currency amount,
               int dturns, int appType, const QString& note)
{
    // the ledger's trigger gives the ID: the data module's generator would commit the unit's rows
    DM->ExecQuerySQL(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, OKATO, KBK, AMOUNT, DTURNS, APPOINTMENT, "
                                    "RETREC, REG, PDATE, APPTYPE) values (:INN, :KPP, :OKATO, :KBK, :AMOUNT, "
                                    ":DTURNS, :APPOINTMENT, 0, '0', :PDATE, :APPTYPE)"),
                     {inn, KppToWrite(kpp), OrNull(where.Okato), OrNull(where.Kbk), amount.ToDouble(),
                      dturns, note, date.addDays(-1), appType});
}

// Names only what the source loses, judged against the last target written: if that one differs in
// KBK alone, the territory is not mentioned, even when an earlier target changed it.
QString StornoNote(const TKbkBalance& source, const TKbkBalance& last)
{
    const bool kbk = source.Kbk.trimmed() != last.Kbk.trimmed();
    const bool okato = source.Okato.trimmed() != last.Okato.trimmed();
    QStringList parts;
    if (kbk)
        parts << QStringLiteral("Сторнирование сальдо с КБК ") + source.Kbk.trimmed();
    if (okato)
        parts << QStringLiteral("Сторнирование сальдо с ОКАТО/ОКТМО ") + source.Okato.trimmed();
    return parts.join(QStringLiteral("; "));
}

}   // namespace

QList<TKbkBalance> ReadKbkBalances(const QString& inn, const QString& kpp, const QString& territory, const QDate& date)
{
    QList<TKbkBalance> balances;
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select KBK, OKATO, DEBET, CREDIT from PAYMENT_KBKBALANCE(:PINN, :PKPP, :POKATO, :PDATE)"),
             {inn, kpp.trimmed().isEmpty() ? QStringLiteral("1") : kpp.trimmed(), territory, date}))
        balances.append({row.value(0).toString().trimmed(), row.value(1).toString().trimmed(),
                         Currency::FromDouble(row.value(2).toDouble()), Currency::FromDouble(row.value(3).toDouble())});
    return balances;
}

void CopySourceAsTarget(TRedistribution& redistribution)
{
    redistribution.Targets = {redistribution.Source};
}

bool NetMismatch(const TRedistribution& redistribution)
{
    Currency net;
    for (const TKbkBalance& target : redistribution.Targets)
        net += target.Debet - target.Credit;
    Currency difference = net - (redistribution.Source.Debet - redistribution.Source.Credit);
    if (difference < Currency())
        difference = -difference;
    return difference > MismatchTolerance;
}

QString RedistributionNote(const TKbkBalance& source, const TKbkBalance& target)
{
    QStringList parts;
    if (source.Kbk.trimmed() != target.Kbk.trimmed())
        parts << QStringLiteral("Реорганизация сальдо с КБК ") + source.Kbk.trimmed() + QStringLiteral(" на ") +
                     target.Kbk.trimmed();
    if (source.Okato.trimmed() != target.Okato.trimmed())
        parts << QStringLiteral("Реорганизация сальдо с ОКАТО/ОКТМО ") + source.Okato.trimmed() + QStringLiteral(" на ") +
                     target.Okato.trimmed();
    return parts.join(QStringLiteral("; "));
}

int ReorganiseSaldo(const QString& inn, const QString& kpp, const QDate& date, const QList<TRedistribution>& moves)
{
    int written = 0;
    DM->RunAsOneUnit([&] {
        for (const TRedistribution& move : moves) {
            // Stays null until a target is written. A move whose targets are all zero, or that has
            // none, therefore writes no storno and leaves the source balance standing.
            const TKbkBalance* last = nullptr;
            for (const TKbkBalance& target : move.Targets) {
                if (target.IsZero())
                    continue;
                const QString note = RedistributionNote(move.Source, target);
                // A target equal to its source in both codes would move nothing. The exception
                // leaves the unit, which also undoes the rows of earlier moves; a target just
                // copied by CopySourceAsTarget ends here unless one of its codes is changed.
                if (note.isEmpty())
                    throw std::runtime_error(QStringLiteral("Строка перераспределения сальдо КБК %1 не меняет ни КБК, "
                                                            "ни ОКАТО/ОКТМО")
                                                 .arg(target.Kbk)
                                                 .toStdString());
                const TTurn turn = TurnOf(target);
                InsertRow(inn, kpp, date, target, turn.Amount, turn.Dturns, FeeApp, note);
                last = &target;
                ++written;
            }
            if (!last)
                continue;
            // The storno keeps the source's side and negates the amount: a source debit of 100
            // becomes a DebitTurn row of -100, which offsets the old balance without adding
            // turnover on the credit side.
            const TTurn turn = TurnOf(move.Source);
            // The storno takes the payment kind of the source KBK from KLKBK; an empty KBK skips
            // the query, and a kind of 0 falls back to FeeApp.
            const int kind = move.Source.Kbk.isEmpty()
                                 ? 0
                                 : PeekFirstValue(QStringLiteral("select PKIND from KLKBK where KBK = :KBK"),
                                                  {move.Source.Kbk})
                                       .toInt();
            InsertRow(inn, kpp, date, move.Source, -turn.Amount, turn.Dturns, kind != 0 ? kind : FeeApp,
                      StornoNote(move.Source, *last));
            ++written;
        }
    });
    return written;
}

QStringList MarkRowsByName(const QList<TMoveRow>& rows, const QString& text, TMoveKind kind)
{
    QStringList marked;
    const QString needle = text.trimmed();
    if (needle.isEmpty())
        return marked;
    for (const TMoveRow& row : rows) {
        // A row whose Dturns is neither CreditTurn nor DebitTurn can be marked only under All.
        const bool fits = kind == TMoveKind::All || (kind == TMoveKind::Payments && row.Dturns == CreditTurn) ||
                          (kind == TMoveKind::Accruals && row.Dturns == DebitTurn);
        if (fits && row.Name.contains(needle, Qt::CaseSensitive))
            marked << row.Id;
    }
    return marked;
}

bool ReplaceInMarkedRows(const QStringList& ids, const TPayerReplacement& replacement)
{
    if (ids.isEmpty() || replacement.IsEmpty())
        return false;
    // The parts and their values grow in step, because the values are passed as a plain list in
    // placeholder order. With INN and name checked, the statement sets INN = :pINN, NAME = :pNAME,
    // and the row's ID must come last for :pID.
    QStringList parts;
    QVariantList values;
    if (replacement.ReplaceInn) {
        parts << QStringLiteral("INN = :pINN");
        values << replacement.Inn.trimmed();
    }
    if (replacement.ReplaceKpp) {
        parts << QStringLiteral("KPP = :pKPP");
        values << replacement.Kpp.trimmed();
    }
    if (replacement.ReplaceName) {
        parts << QStringLiteral("NAME = :pNAME");
        // The name is cut to 160 characters, the same limit that the BDPL layout applies to NAME
        // on loading.
        values << replacement.Name.left(160);
    }
    const QString sql = QStringLiteral("update PAYMENT_ARRIVAL set ") + parts.join(QStringLiteral(", ")) +
                        QStringLiteral(" where ID = :pID");
    DM->RunAsOneUnit([&] {
        for (const QString& id : ids)
            DM->ExecQuerySQL(sql, values + QVariantList{id});
    });
    return true;
}

}   // namespace feecalc

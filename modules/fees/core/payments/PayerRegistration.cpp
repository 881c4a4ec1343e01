/*
 * Adds payers found in the ledger but missing from B0002 and links each new one to a region in
 * SPISOKKR. RegisterPayers walks the payers of the period, earliest payment first, takes the
 * region from PayerRegion and writes a journal record for each payer added, then one with the
 * total.
 */
#include "modules/fees/core/payments/PayerRegistration.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/ArrivalWriter.h"

namespace feecalc {

namespace {

bool Found(const QString& value)
{
    return IsChosen(value.trimmed());
}

}   // namespace

// Tries the exact OKATO, then the code made of its first five digits, then falls back to the INN:
// 45286555000 is looked up again as 45286000000, and if that fails too, INN 7701234567 gives 77.
QString PayerRegion(const QString& okato, const QString& inn)
{
    QString region = DM->QueryFirstValue(QStringLiteral("select first 1 KOD from klreg where OKATO = :pOKATO"), {okato});
    if (!Found(region))
        region = DM->QueryFirstValue(QStringLiteral("select min(KOD) from klreg where OKATO = :pOKATO"),
                                     {okato.left(5) + QStringLiteral("000000")});
    return Found(region) ? region.trimmed() : inn.left(2);
}

TPayerRegistration RegisterPayers(const QDate& start, const QDate& end,
                                  const std::function<void(int done, int total)>& progress)
{
    const std::vector<QVariantList> payers = DM->QueryRows(
        // the earliest payment of a payer comes first, so that its name is the one registered
        QStringLiteral("select INN, KPP, NAME, OKATO from PAYMENT_ARRIVAL where GetNumValue(DTURNS)=2 and "
                       "PDATE>=:pDATE1 and PDATE<=:pDATE2 and GS(INN)<>'' and GS(INN)<>'0' and not exists(select KOD "
                       "from B0002 where B0002.KOD=PAYMENT_ARRIVAL.INN) group by INN, KPP, NAME, OKATO "
                       "order by min(PDATE), INN"),
        {start, end});
    TPayerRegistration result;
    // Counts combinations of INN, KPP, name and OKATO, so it can exceed the number of different
    // payers.
    result.Rows = int(payers.size());
    int done = 0;
    for (const QVariantList& payer : payers) {
        const QString inn = payer.value(0).toString().trimmed();
        ++done;
        // Told before the checks that skip a row, so progress reaches the total even when rows are
        // passed over.
        if (progress)
            progress(done, result.Rows);
        if (!IsChosen(inn))
            continue;
        // an INN met again under another name or territory was registered by its first row
        if (!DM->QueryFirstValue(QStringLiteral("select KOD from B0002 where KOD = :pKOD"), {inn}).trimmed().isEmpty())
            continue;
        const QString kpp = payer.value(1).toString().trimmed();
        const QString name = payer.value(2).toString().trimmed();
        const QString okato = payer.value(3).toString().trimmed();
        const QString region = PayerRegion(okato, inn);
        // The INN serves as the key KOD as well, which is what the lookups for known payers
        // compare with. SNAZ takes the first 60 characters of the name, PNAZ all of it.
        DM->ExecSqlText(QStringLiteral("insert into B0002 (KOD, INN, KPP, OKCM, SNAZ, PNAZ) values (:pKOD, :pINN, :pKPP, "
                                       ":pOKCM, :pSNAZ, :pPNAZ)"),
                        {inn, inn, kpp.isEmpty() ? QVariant() : QVariant(kpp), okato.isEmpty() ? QVariant() : QVariant(okato),
                         name.left(60), name});
        ++result.Added;
        DM->WriteJournalRecord(QStringLiteral("Добавлен природопользователь ИНН ") + inn, ArrivalTask,
                               QStringLiteral("PAYMENT_ARRIVAL"), QString(), 4);
        // The link may already exist although the payer was not in B0002, so it is inserted only
        // when the pair is absent.
        if (DM->QueryFirstValue(QStringLiteral("select KODP from SPISOKKR where KODP = :pKODP and NGDU = :pNGDU"),
                                {inn, region})
                .isEmpty())
            DM->ExecSqlText(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (:pKODP, :pNGDU)"), {inn, region});
    }
    // Written even when Added is 0, as long as the query returned rows; a period without
    // candidates leaves no record.
    if (!payers.empty())
        DM->WriteJournalRecord(RegisteredPayersText(result.Added), ArrivalTask, QStringLiteral("PAYMENT_ARRIVAL"),
                               QString(), 4);
    return result;
}

QString RegisteredPayersText(int added)
{
    return QStringLiteral("Добавлено ") + QString::number(added) + QStringLiteral(" новых природопользователей");
}

}   // namespace feecalc

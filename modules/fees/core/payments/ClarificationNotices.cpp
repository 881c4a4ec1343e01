/*
 * Turns a file of clarification notices into ledger rows in one pass that depends on line order. A
 * UF line starts a notice and resets its state, a UFPP line replaces the order in hand, and each
 * UFPP_N line is joined with both and posted through load.Rows. The public loaders share this pass
 * and differ by the tag, which selects item positions, the duplicate test and the fallbacks. The
 * returned text sums up what was posted and lists the rows whose OKATO is bad.
 */
#include "modules/fees/core/payments/ClarificationNotices.h"

#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include <optional>

namespace feecalc {

namespace {

QString LoadNotes(const QString& fileName, int tag, TTreasuryLoad& load)
{
    const bool first = tag == 7;
    // Position of the payer's name in the UF line, with INN and KPP in the next two items: for tag
    // 77 these are items 18, 19 and 20.
    const int nameItem = first ? 17 : tag == 77 ? 18 : 19;
    const QString label = first ? QStringLiteral("ОКАТО") : QStringLiteral("ОКАТО/ОКТМО");
    const QStringList lines = ReadTreasuryLines(fileName);
    JournalLoading(QStringLiteral("Загрузка файла уведомлений об уточнении платежа ") + fileName);
    TArrivalLoadLog log(load, QStringLiteral(" загрузка файла уведомлений об уточнении платежа "), fileName);
    const QString loadedFrom = LoadedFromName(fileName);
    TLoadResult result;
    result.FileLine = QStringLiteral("Файл ") + loadedFrom;
    TRecordItems notice(QString(), QLatin1Char('|')), order(QString(), QLatin1Char('|'));
    QDate noticeDate;
    QString noticeTitle;
    // Whether the notice's identifier was found new, asked once per notice (its first rows would
    // answer for the rest), and whether the notice gave a row yet.
    std::optional<bool> noticeNew;
    bool noticeLoaded = false;
    for (int i = 0; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const TRecordItems items(lines[i], QLatin1Char('|'));
        const QString kind = items(1);
        if (kind == QLatin1String("UF")) {
            notice = items;
            // An unreadable date becomes the load's today, because the duplicate test and PDATE
            // need one; the title keeps the date as the file spells it.
            const QDate date = ReadShortDate(items(4));
            noticeDate = date.isValid() ? date : load.Today();
            noticeTitle = QStringLiteral("Уведомление № ") + items(3) + QStringLiteral(" от ") + items(4);
            noticeNew.reset();
            noticeLoaded = false;
            // Later layouts list a notice as soon as its header is met, even if its rows are then
            // skipped. The tag 7 layout lists it at its first posted row, below.
            if (!first)
                result.FileLine += QStringLiteral("\r\n") + noticeTitle;
            if (first)
                log.Add(lines[i]);
            continue;
        }
        if (kind == QLatin1String("UFPP")) {
            order = items;
            continue;
        }
        if (kind != QLatin1String("UFPP_N"))
            continue;
        const QString inqId = notice(2);
        if (first) {
            if (!CheckID(inqId, QString(), noticeDate))
                continue;
        } else {
            // Both tests must find the identifier new, and CheckID is not asked once CheckID_NI
            // has refused. The answer holds until the next UF line resets it.
            if (!noticeNew)
                noticeNew = CheckID_NI(inqId, QString(), noticeDate) && CheckID(inqId, QString(), noticeDate);
            if (!*noticeNew)
                continue;
        }
        TArrivalRecord row;
        row.Set(QStringLiteral("LOADED_FROM"), loadedFrom);
        row.Set(QStringLiteral("INQ_ID"), inqId);
        row.Set(QStringLiteral("PSTATUS"), 0);
        row.Set(QStringLiteral("INN"), notice(nameItem + 1));
        row.Set(QStringLiteral("KPP"), notice(nameItem + 2));
        row.Set(QStringLiteral("NAME"), notice(nameItem));
        QString okato = items(6);
        QString kbk = items(8);
        double amount = StrToFloatPointOrComma(items(11));
        if (first) {
            row.Set(QStringLiteral("APPOINTMENT"), noticeTitle + QStringLiteral(". \r\n") + order(17) +
                                                       QLatin1Char(' ') + order(20));
        } else {
            // RETREC is written for the later layouts only; NoSetStatus02 turns the clarification
            // status into 0.
            row.Set(QStringLiteral("RETREC"), load.NoSetStatus02 ? 0 : int(StatusToClarify));
            // Each missing detail falls back to the payment order on its own: a line with an
            // amount of 500 and no KBK keeps the 500 and takes the KBK from item 12 of UFPP. The
            // OKATO must be settled before it is stored and tested again below.
            if (IsBadOkato(okato))
                okato = order(11);
            if (kbk.isEmpty())
                kbk = order(12);
            if (amount == 0)
                amount = StrToFloatPointOrComma(order(15));
            row.Set(QStringLiteral("UF_DATE"), noticeDate);
            row.Set(QStringLiteral("APPOINTMENT"), noticeTitle + QStringLiteral(". Платежное поручение №") + order(6) +
                                                       QStringLiteral(" от ") + order(7) + QLatin1Char(' ') +
                                                       order(17) + QLatin1Char(' ') + order(19));
        }
        row.Set(QStringLiteral("OKATO"), okato);
        row.Set(QStringLiteral("NMB_PAYORDER"), order(6));
        row.Set(QStringLiteral("PDATE"), noticeDate);
        row.Set(QStringLiteral("AMOUNT"), amount);
        row.Set(QStringLiteral("APPTYPE"), int(FeeApp));
        row.Set(QStringLiteral("INNP"), items(4));
        row.Set(QStringLiteral("KPPP"), items(5));
        row.Set(QStringLiteral("NAMEP"), items(3));
        row.Set(QStringLiteral("KBK"), kbk);
        PostThroughRows(load.Rows, row);
        // Count goes up once a notice, Sum with each row: one notice with rows of 100.00 and
        // 250.50 gives 1 and 350.50.
        if (!noticeLoaded) {
            noticeLoaded = true;
            ++result.Count;
            if (first)
                result.FileLine += QStringLiteral("\r\n") + noticeTitle;
        }
        result.Sum += amount;
        // Tested after the fallback, so in the later layouts a row is listed only when the order's
        // OKATO is bad too.
        if (IsBadOkato(okato))
            result.OkatoLines << PaymentOrderLine(order(6), QString(), label, okato, notice(nameItem + 1),
                                                  notice(nameItem + 2)) +
                                     QStringLiteral(" на сумму ") + items(11);
    }
    // Only the tag 7 layout adds lines to the log, so only it saves one.
    if (first)
        log.Save();
    return result.Text(QStringLiteral("загружено ") + QString::number(result.Count) +
                           QStringLiteral(" уведомление, на сумму ") + QString::number(result.Sum, 'f', 2),
                       first ? OkatoHeading : OktmoHeading, QString());
}

}   // namespace

QString Load2009Notes(const QString& fileName, TTreasuryLoad& load)
{
    return LoadNotes(fileName, 7, load);
}

QString Load2010Notes(const QString& fileName, int tag, TTreasuryLoad& load)
{
    return LoadNotes(fileName, tag, load);
}

}   // namespace feecalc

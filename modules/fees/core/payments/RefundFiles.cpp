#include "modules/fees/core/payments/RefundFiles.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

namespace feecalc {

namespace {

const QString RegisterKind = QStringLiteral("выписки из сводного реестра ");
const QString RevisionKind = QStringLiteral("ведомости учета внебанковских операций ");
const QString AccountKind = QStringLiteral("выписки из лицевого счета администратора доходов бюджета ");

// The journal row of the file and the load history's heading.
TArrivalLoadLog BeginFile(const TTreasuryLoad& load, const QString& kind, const QString& fileName)
{
    JournalLoading(QStringLiteral("Загрузка файла ") + kind + fileName);
    return TArrivalLoadLog(load, QStringLiteral(" загрузка файла ") + kind, fileName);
}

// A record line of the fixed layouts: record type 1 and the code at Span not blank.
bool TakenLine(const QString& line, int from, int length)
{
    return StrToIntDef(line.left(1), 0) == 1 && !line.mid(from - 1, length).trimmed().isEmpty();
}

// The columns of an unidentified payment that its ledger copy keeps.
const QString CopiedColumns = QStringLiteral(
    "INN, KPP, PDATE, AMOUNT, REG, OKATO, APPTYPE, NMB_PAYORDER, AN1, AN2, AN3, AS1, AS2, AS3, PQ, PYEAR, NAME, ACOUNT, "
    "BIK, AKCOUNT, INNP, KPPP, NAMEP, ACOUNTP, BIKP, AKCOUNTP, KBK, BTYPE, PSTATUS, DTURNS, RETDATE, MDATE, AL1, AL2, "
    "AL3, ADMDATE, ADMNOTE, AN4, AS4, AN5, AS5, LOADED_FROM, SUMMLG1, SUMMLG2, SUMMLG3, PRLG1, PRLG2, PRLG3, SUMMFB1, "
    "SUMMFB2, SUMMFB3");

// Copies the unidentified payment into the ledger under the statement's identifier, so that the
// statement loaded again finds it there, and marks both with the statement.
void MoveIntoLedger(const QString& nonIdentId, const QString& inqId, const QString& notice, const QString& vtNumber,
                    const QDate& vtDate)
{
    const QString appointment =
        DM->QueryFirstValue(QStringLiteral("select APPOINTMENT from PAYMENT_NONIDENT where ID = :pID"), {nonIdentId});
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INQ_ID, APPOINTMENT, VT_FLAG, VT_DATE, ZF_DATE, "
                                   "UF_DATE, ") +
                        CopiedColumns +
                        QStringLiteral(") select cast(:pNEW as varchar(40)), cast(:pINQ as varchar(60)), "
                                       "cast(:pAPP as varchar(500)), cast(:pVT as varchar(40)), cast(:pVTD as date), "
                                       "RETDATE, DATE_UF, ") +
                        CopiedColumns + QStringLiteral(" from PAYMENT_NONIDENT where ID = :pID"),
                    {DM->NewId(), inqId, (notice + QLatin1Char(' ') + appointment).left(500), vtNumber, vtDate,
                     nonIdentId});
    DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set VT_FLAG = :pVT, VT_DATE = :pVTD where ID = :pID"),
                    {vtNumber, vtDate, nonIdentId});
}

QDate DateOr(const QDate& date, const QDate& fallback)
{
    return date.isValid() ? date : fallback;
}

void LoadStatement2010(const QString& fileName, TTreasuryLoad& load)
{
    load.LoadedCount = 0;
    const QStringList lines = ReadTreasuryLines(fileName);
    TArrivalLoadLog log = BeginFile(load, AccountKind, fileName);
    QString vtNumber;
    QDate vtDate(1899, 12, 30);   // the zero date, before any statement header
    for (int i = 0; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const TRecordItems items(lines[i], QLatin1Char('|'));
        if (items(1) == QLatin1String("VT")) {
            vtNumber = items(2);
            vtDate = DateOr(ReadShortDate(items(4)), load.Today());
            continue;
        }
        const QString kind = items(6).toUpper();
        if (items(1) != QLatin1String("VTOPER") || (kind != QLatin1String("ZV") && kind != QLatin1String("UF")))
            continue;
        const QString inqId = items(2);
        const int noticeNumber = StrToIntDef(items(4), 0);
        const QDate noticeDate = DateOr(ReadShortDate(items(5)), load.Today());
        const QString number = vtNumber.isEmpty() ? inqId : vtNumber;
        if (!CheckID(inqId, QString(), noticeDate)) {
            ++load.LoadedCount;
            const bool refund = kind == QLatin1String("ZV");
            const QString prefix = (refund ? QStringLiteral("Заявка на возврат от ") : QStringLiteral("Уточнение платежа от ")) +
                                   items(8) + QStringLiteral(" № ") + items(7);
            for (const QVariantList& row :
                 DM->QueryRows(QStringLiteral("select ID, APPOINTMENT from PAYMENT_ARRIVAL where INQ_ID = :pID"), {inqId})) {
                // a statement loaded again leaves the purpose as the first load prefixed it
                const QString old = row.value(1).toString();
                const QString appointment =
                    old.startsWith(prefix) ? old : (prefix + QLatin1Char(' ') + old).left(500);
                DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set RETREC = :pRET, APPOINTMENT = :pAPP, "
                                               "VT_FLAG = :pVT, VT_DATE = :pVTD where ID = :pID"),
                                {refund ? QVariant(int(StatusToReturn)) : QVariant(), appointment, number, vtDate,
                                 row.value(0)});
            }
            DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set VT_FLAG = :pVT, VT_DATE = :pVTD where INQ_VT = :pID"),
                            {number, vtDate, inqId});
            continue;
        }
        const QString notice =
            QStringLiteral("Уточнение платежа от ") + items(5) + QStringLiteral(" № ") + items(4);
        QStringList unidentified;
        if (!CheckID_NI(inqId, QString(), noticeDate)) {
            for (const QVariantList& row :
                 DM->QueryRows(QStringLiteral("select ID from PAYMENT_NONIDENT where INQ_VT = :pID"), {inqId}))
                unidentified << row.value(0).toString();
        } else {
            const QString id = DM->QueryFirstValue(
                QStringLiteral("select first 1 ID from PAYMENT_NONIDENT where NOM_UF = :pNOM and DATE_UF = :pDATE"),
                {noticeNumber, noticeDate});
            if (!id.trimmed().isEmpty() && id.trimmed() != QLatin1String("0"))
                unidentified << id;
        }
        if (unidentified.isEmpty())
            continue;
        for (const QString& id : unidentified)
            MoveIntoLedger(id, inqId, notice, number, vtDate);
        ++load.LoadedCount;
    }
    log.Save();
}

}   // namespace

void LoadRetPayments(const QString& fileName, TTreasuryLoad& load)
{
    load.LoadedCount = 0;
    const QStringList lines = ReadTreasuryLines(fileName);
    TArrivalLoadLog log = BeginFile(load, RegisterKind, fileName);
    for (int i = 7; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const QString& line = lines[i];
        if (!TakenLine(line, 104, 20))
            continue;
        const QString inqId = line.mid(1, 16);
        if (CheckID(inqId, QString(), load.Today()))
            continue;
        ++load.LoadedCount;
        if (StrToIntDef(line.mid(120, 3), 0) == 180)
            DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set RETREC = :pRET where INQ_ID = :pID"),
                            {int(StatusToClarify), inqId});
    }
    log.Save();
}

void LoadRevPayments(const QString& fileName, TTreasuryLoad& load)
{
    load.LoadedCount = 0;
    const QStringList lines = ReadTreasuryLines(fileName);
    TArrivalLoadLog log = BeginFile(load, RevisionKind, fileName);
    for (int i = 6; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const QString& line = lines[i];
        if (!TakenLine(line, 264, 20))
            continue;
        auto at = [&line](int from, int length) { return line.mid(from - 1, length).trimmed(); };
        const QString inqId = at(2, 16);
        const QString kbk = at(264, 20);
        TDateTime encoded = 0;
        const bool dated = TryEncodeDate(StrToIntDef(at(62, 4), 0), StrToIntDef(at(66, 2), 0),
                                         StrToIntDef(at(68, 2), 0), encoded);
        const QDate date = dated ? DateToQt(encoded) : QDate();
        const QString purpose = QStringLiteral("Платеж уточняется на основании: ") + at(18, 30) + QStringLiteral(" № ") +
                                at(47, 14) + QStringLiteral(" от ") + line.mid(67, 2) + QLatin1Char('.') +
                                line.mid(65, 2) + QLatin1Char('.') + line.mid(61, 4);
        const int status = kbk.startsWith(QLatin1String("498")) || kbk.startsWith(QLatin1String("048"))
                               ? 0
                               : int(StatusToClarify);
        ++load.LoadedCount;
        if (!CheckID(inqId, kbk, DateOr(date, load.Today()))) {
            DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set RETREC = :pRET, APPOINTMENT = :pAPP "
                                           "where INQ_ID = :pID and KBK = :pKBK"),
                            {status, purpose, inqId, kbk});
            continue;
        }
        TArrivalRecord row;
        row.Set(QStringLiteral("INQ_ID"), inqId);
        row.Set(QStringLiteral("APPOINTMENT"), purpose);
        row.Set(QStringLiteral("NAME"), at(71, 160));
        row.Set(QStringLiteral("INN"), at(232, 12));
        row.Set(QStringLiteral("KPP"), at(244, 9));
        if (date.isValid())
            row.Set(QStringLiteral("PDATE"), date);
        row.Set(QStringLiteral("OKATO"), at(253, 11));
        row.Set(QStringLiteral("KBK"), kbk);
        row.Set(QStringLiteral("INNP"), at(284, 12));
        row.Set(QStringLiteral("KPPP"), at(296, 9));
        row.Set(QStringLiteral("APPTYPE"), int(FeeApp));
        row.Set(QStringLiteral("RETREC"), status);
        try {
            row.Set(QStringLiteral("AMOUNT"), StrToFloatPointOrComma(at(305, 15)));
        } catch (const EConvertError&) {
            row.Set(QStringLiteral("AMOUNT"), QVariant());
        }
        PostThroughRows(load.Rows, row);
    }
    log.Save();
}

void LoadRevPayments2009(const QString& fileName, TTreasuryLoad& load)
{
    load.LoadedCount = 0;
    const QStringList lines = ReadTreasuryLines(fileName);
    TArrivalLoadLog log = BeginFile(load, AccountKind, fileName);
    for (int i = 0; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const TRecordItems items(lines[i], QLatin1Char('|'));
        const QString kind = items(6).toUpper();
        if (items(1) != QLatin1String("VTOPER") || (kind != QLatin1String("ZV") && kind != QLatin1String("UF")))
            continue;
        // the operation's date and the document's number stand in fields 5 and 4, as in 2010
        const QString inqId = items(2);
        if (CheckID(inqId, QString(), DateOr(ReadShortDate(items(5)), load.Today())))
            continue;
        ++load.LoadedCount;
        const bool refund = kind == QLatin1String("ZV");
        DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set RETREC = :pRET, APPOINTMENT = :pAPP where INQ_ID = :pID"),
                        {refund ? int(StatusToReturn) : int(StatusToClarify),
                         (refund ? QStringLiteral("Заявка на возврат от ") : QStringLiteral("Уточнение платежа от ")) +
                             items(5) + QStringLiteral(" № ") + items(4),
                         inqId});
    }
    log.Save();
}

void LoadRevPayments2010(const QString& fileName, TTreasuryLoad& load)
{
    LoadStatement2010(fileName, load);
}

void LoadRevPayments2017(const QString& fileName, TTreasuryLoad& load)
{
    LoadStatement2010(fileName, load);
}

QString LoadRevPayments2019(const QString& fileName, TTreasuryLoad& load)
{
    load.LoadedCount = 0;
    const QStringList lines = ReadTreasuryLines(fileName);
    JournalLoading(QStringLiteral("Загрузка файла заявок на возврат ") + fileName);
    const QString loadedFrom = LoadedFromName(fileName);
    TLoadResult result;
    QString requestId, requestNumber;
    QDate requestDate = load.Today();
    QString requestDateError;
    QString okato, amount, kbk, purpose;
    for (int i = 0; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const TRecordItems items(lines[i], QLatin1Char('|'));
        const QString kind = items(1);
        if (kind == QLatin1String("ZV")) {
            result.FileLine = QStringLiteral("Файл ") + loadedFrom + QStringLiteral(", количество документов 1");
            requestId = items(2);
            requestNumber = items(3);
            requestDateError.clear();
            try {
                requestDate = DateToQt(StrToDate(items(4)));
            } catch (const EConvertError& error) {
                requestDate = load.Today();
                requestDateError = error.Message;
            }
        } else if (kind == QLatin1String("ZVDOC")) {
            okato = items(6).left(11);
            amount = items(7);
            kbk = items(3);
            purpose = items(12);
        } else if (kind == QLatin1String("ZVDOCPOL")) {
            if (!CheckID(requestId, QString(), requestDate))
                continue;
            if (!requestDateError.isEmpty()) {
                const QString error = QStringLiteral("П/п № ") + requestNumber + QStringLiteral(", ошибка в дате - ") +
                                      requestDateError;
                JournalLoading(error);
                result.Errors << error;
            }
            const QString inn = items(3), kpp = items(4);
            QString nameSql = QStringLiteral("select first 1 SNAZ from B0002 where INN = :pINN");
            QVariantList nameValues{inn};
            if (!kpp.isEmpty()) {
                nameSql += QStringLiteral(" and KPP = :pKPP");
                nameValues << kpp;
            }
            nameSql += QStringLiteral(" order by KOD");
            int kbkNumber = 0;
            const int appType = TryStrToInt(kbk, kbkNumber) ? (kbkNumber == 0 ? int(FeeApp) : kbkNumber) : int(OtherApp);
            const double refunded = StrToFloatPointOrComma(amount);
            TArrivalRecord row;
            row.Set(QStringLiteral("LOADED_FROM"), loadedFrom);
            row.Set(QStringLiteral("INQ_ID"), requestId);
            row.Set(QStringLiteral("PSTATUS"), 0);
            row.Set(QStringLiteral("INN"), inn);
            row.Set(QStringLiteral("KPP"), kpp);
            row.Set(QStringLiteral("OKATO"), okato);
            row.Set(QStringLiteral("NAME"), DM->QueryFirstValue(nameSql, nameValues));
            row.Set(QStringLiteral("NMB_PAYORDER"), requestNumber);
            row.Set(QStringLiteral("PDATE"), requestDate);
            row.Set(QStringLiteral("AMOUNT"), -refunded);
            row.Set(QStringLiteral("APPOINTMENT"), purpose);
            row.Set(QStringLiteral("PQ"), 5);
            row.Set(QStringLiteral("PYEAR"), requestDate.year());
            row.Set(QStringLiteral("APPTYPE"), appType);
            row.Set(QStringLiteral("ACOUNT"), items(8));
            row.Set(QStringLiteral("BIK"), items(10));
            row.Set(QStringLiteral("INNP"), inn);
            row.Set(QStringLiteral("KPPP"), kpp);
            row.Set(QStringLiteral("NAMEP"), items(2));
            row.Set(QStringLiteral("KBK"), kbk);
            row.Set(QStringLiteral("DTURNS"), int(CreditTurn));
            InsertArrivalRecord(row, load.Region);
            ++load.LoadedCount;
            ++result.Count;
            result.Sum += refunded;
        }
    }
    return result.Text(result.DocumentsLine(), OktmoHeading, LoadFinished);
}

}   // namespace feecalc

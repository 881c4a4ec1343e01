/*
 * Loads statements of settlement documents into PAYMENT_ARRIVAL, one pass over the lines of a
 * file. The version selects a table of item positions, ReadDocument turns a record into columns by
 * that table, and LoadStatement checks for duplicates, stores the row and collects the result
 * text. Sub-records carry no document number that is read here, so they depend on line order:
 * lastId links them to the document stored just before. The 2009 version differs most, posting
 * through the window's data set, writing a log file and ignoring sub-records.
 */
#include "modules/fees/core/payments/StatementPayments.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

namespace feecalc {

namespace {

// Item numbers of a payment document's contents; 0 where a version has none.
struct TDocumentItems
{
    // The tables below are filled by position, so the order of these fields must not change
    // without reordering every table. CheckDate supplies the year for the duplicate check and Date
    // becomes PDATE; they are the same item in some layouts and different ones in others.
    int Number, CheckDate, Date, Amount, Inn, Kpp, Name, Acount, Bik, Akcount, Innp, Kppp, Namep, Acountp, Bikp,
        Akcountp, Purpose, Status, Kbk, Okato, Basis, Period, InqId;
    int OkatoLength;   // 0: stored whole
};

// 2010 and 2013 share one table. 2019 departs from 2017 from Purpose onwards: most later items
// move by one, for example KBK from 31 to 32, and InqId moves by two, from 45 to 47.
const TDocumentItems& DocumentItems(TStatementVersion version)
{
    static const TDocumentItems v2009{2, 3, 3, 4, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 22, 25, 26, 27, 28, 29, 30, 41, 0};
    static const TDocumentItems v2010{2, 3, 3, 4, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 22, 26, 27, 28, 29, 0, 31, 42, 0};
    static const TDocumentItems v2017{5, 3, 6, 7, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 25, 29, 30, 31, 32, 0, 34, 45, 11};
    static const TDocumentItems v2019{5, 3, 6, 7, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 25, 30, 31, 32, 33, 0, 35, 47, 11};
    switch (version) {
    case TStatementVersion::V2009:
        return v2009;
    case TStatementVersion::V2010:
    case TStatementVersion::V2013:
        return v2010;
    case TStatementVersion::V2017:
        return v2017;
    case TStatementVersion::V2019:
        break;
    }
    return v2019;
}

// The second layout of 2019 documents (BDPL).
const TDocumentItems BdplItems{4, 6, 6, 9, 16, 17, 14, 20, 22, 23, 26, 27, 24, 0, 0, 0, 10, 40, 38, 39, 0, 42, 2, 11};

// A date that does not read leaves PDATE unset and adds an error to the record instead of
// stopping, so the document is still stored and the user gets a line about it.
void SetDate(TArrivalRecord& record, const QString& text)
{
    try {
        record.Set(QStringLiteral("PDATE"), DateToQt(StrToDate(text)));
    } catch (const EConvertError& error) {
        record.Errors << QStringLiteral(", ошибка в дате - ") + error.Message;
    }
}

// PQ and PYEAR of 2009: a "КВ" period gives both, any other the year's PQ 5 alone.
void ReadTaxPeriod2009(const QString& period, TArrivalRecord& record)
{
    try {
        // "КВ.02.2009" gives PQ 2 from characters 4 and 5 and PYEAR 2009 from character 7 on. A
        // blank part leaves its column unset without an error, and when the year does not read,
        // the quarter already set stays.
        if (period.left(2) != QStringLiteral("КВ")) {
            record.Set(QStringLiteral("PQ"), 5);
            return;
        }
        if (const QString quarter = period.mid(3, 2).trimmed(); !quarter.isEmpty())
            record.Set(QStringLiteral("PQ"), StrToInt(quarter));
        if (const QString year = period.mid(6, 4).trimmed(); !year.isEmpty())
            record.Set(QStringLiteral("PYEAR"), StrToInt(year));
    } catch (const EConvertError& error) {
        record.Errors << QStringLiteral(", ошибка в периоде платежа - ") + error.Message;
    }
}

TArrivalRecord ReadDocument(const TRecordItems& items, const TDocumentItems& at, TStatementVersion version,
                            bool secondLayout, int currentYear)
{
    TArrivalRecord record;
    // Item 0 means the layout lacks the field; the column is then still set, to an empty text.
    auto item = [&items](int n) { return n > 0 ? items(n) : QString(); };
    const QString okato = at.OkatoLength > 0 ? item(at.Okato).left(at.OkatoLength) : item(at.Okato);
    const QString kbk = item(at.Kbk);
    record.Set(QStringLiteral("INQ_ID"), item(at.InqId));
    record.Set(QStringLiteral("PSTATUS"), StrToIntDef(item(at.Status), 0));
    record.Set(QStringLiteral("INN"), item(at.Inn));
    record.Set(QStringLiteral("KPP"), item(at.Kpp));
    record.Set(QStringLiteral("OKATO"), okato);
    record.Set(QStringLiteral("NAME"), secondLayout ? item(at.Name).left(160) : item(at.Name));
    record.Set(QStringLiteral("NMB_PAYORDER"), item(at.Number));
    SetDate(record, item(at.Date));
    // Unlike the date, an amount that does not read is not caught here or in LoadStatement, so it
    // ends the load of the file at this record.
    record.Set(QStringLiteral("AMOUNT"), StrToFloatPointOrComma(item(at.Amount)));
    const QString period = item(at.Period);
    record.Set(QStringLiteral("APPOINTMENT"),
               secondLayout ? item(at.Purpose) : item(at.Purpose) + QStringLiteral("\r\n") + period);
    if (version == TStatementVersion::V2009)
        ReadTaxPeriod2009(period, record);
    else
        ReadTaxPeriod(period, currentYear, record);
    // Basis is non-zero only in the 2009 table. When APPTYPE is not set here, LoadStatement
    // derives it from the KBK.
    if (at.Basis > 0 && item(at.Basis).toUpper() == QStringLiteral("ТП"))
        record.Set(QStringLiteral("APPTYPE"), int(FeeApp));
    const std::pair<const char*, int> accounts[] = {{"ACOUNT", at.Acount}, {"BIK", at.Bik},   {"AKCOUNT", at.Akcount},
                                                    {"INNP", at.Innp},     {"KPPP", at.Kppp}, {"NAMEP", at.Namep},
                                                    {"ACOUNTP", at.Acountp}, {"BIKP", at.Bikp}, {"AKCOUNTP", at.Akcountp}};
    for (const auto& [column, n] : accounts)
        record.Set(QString::fromLatin1(column), item(n));
    record.Set(QStringLiteral("KBK"), kbk);
    record.Set(QStringLiteral("DTURNS"), int(CreditTurn));
    return record;
}

// The count and sum items of the header.
std::pair<int, int> HeaderItems(TStatementVersion version, const TRecordItems& items)
{
    // 2009 headers come in two forms, told apart by "VT" in item 5. 2013 takes the default pair 7
    // and 8 although its documents are read like those of 2010, which is why the two versions stay
    // separate.
    switch (version) {
    case TStatementVersion::V2009:
        return items(5) == QLatin1String("VT") ? std::pair{6, 7} : std::pair{4, 5};
    case TStatementVersion::V2010:
        return {6, 7};
    default:
        return {7, 8};
    }
}

QString LoadStatement(const QString& fileName, TStatementVersion version, TTreasuryLoad& load)
{
    const bool first = version == TStatementVersion::V2009;
    const QString label = first ? QStringLiteral("ОКАТО") : QStringLiteral("ОКАТО/ОКТМО");
    const QStringList lines = ReadTreasuryLines(fileName);
    JournalLoading(QStringLiteral("Загрузка файла информации из расчетных документов ") + fileName);
    TArrivalLoadLog log(load, QStringLiteral(" загрузка файла информации из расчетных документов "), fileName);
    const QString loadedFrom = LoadedFromName(fileName);
    TLoadResult result;
    // Empty means that sub-records have no row to act on: after a header, after a skipped
    // document, and throughout a 2009 file.
    QString lastId;   // the row of the last payment document, for its sub-records
    for (int i = 0; i < lines.size(); ++i) {
        load.Advance(i, lines.size());
        const QString& line = lines[i];
        const TRecordItems items(line, QLatin1Char('|'));
        const QString kind = items(1);
        if (kind == QLatin1String("BD")) {
            const auto [count, sum] = HeaderItems(version, items);
            result.FileLine = QStringLiteral("Файл ") + loadedFrom + QStringLiteral(", количество документов ") +
                              items(count) + QStringLiteral(" на сумму ") + items(sum);
            if (first)
                log.Add(line);
            lastId.clear();
            continue;
        }
        if (kind == QLatin1String("BDPDST")) {
            if (lastId.isEmpty() || first)
                continue;
            QString okato = items(6);
            // In 2019 a blank territory is replaced by the one chosen in the selector, if there is
            // one.
            if (version == TStatementVersion::V2019 && okato.isEmpty() && !load.SelectorOkato.isEmpty())
                okato = load.SelectorOkato;
            DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set OKATO = :pOKATO where ID = :pID"),
                            {okato.left(11), lastId});
            // Up to 2017 the first BDPDST settles the territory and later ones are ignored. In
            // 2019 the ID is kept, because a BDPDCONTRST may still follow for the same document.
            if (version != TStatementVersion::V2019)
                lastId.clear();
            continue;
        }
        if (kind == QLatin1String("BDPDCONTRST")) {
            if (lastId.isEmpty() || version != TStatementVersion::V2019)
                continue;
            DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AMOUNT = -AMOUNT where ID = :pID"), {lastId});
            // Forgetting the row keeps a second reversal record from turning the amount positive
            // again.
            lastId.clear();
            continue;
        }
        const bool secondLayout = kind == QLatin1String("BDPL") && version == TStatementVersion::V2019;
        if (kind != QLatin1String("BDPD") && !secondLayout)
            continue;
        const TDocumentItems& at = secondLayout ? BdplItems : DocumentItems(version);
        // Cleared before the checks below, so that the sub-records of a skipped document do not
        // change the row of the previous one.
        lastId.clear();
        // A document is a duplicate when its InqId is already in the ledger within the year of
        // this date; today's year serves when the date does not read. The KBK is passed empty and
        // so does not narrow the search.
        const QDate checkDate = ReadShortDate(items(at.CheckDate));
        if (!CheckID(items(at.InqId), QString(), checkDate.isValid() ? checkDate : load.Today()))
            continue;
        // Such a BDPL record is passed over without being stored, counted or reported.
        if (secondLayout && items(at.Kpp).size() > 9)
            continue;
        TArrivalRecord record = ReadDocument(items, at, version, secondLayout, load.Today().year());
        // Value gives a null variant for a column that was not set, so a "ТП" basis keeps
        // precedence over the KBK's kind.
        if (record.Value(QStringLiteral("APPTYPE")).isNull())
            record.Set(QStringLiteral("APPTYPE"), AppTypeOfKbk(record.Text(QStringLiteral("KBK")).trimmed()));
        record.Set(QStringLiteral("LOADED_FROM"), loadedFrom);
        // Posting through the data set returns no ID, so lastId stays empty for 2009.
        if (first)
            PostThroughRows(load.Rows, record);
        else
            lastId = InsertArrivalRecord(record, load.Region);
        const QString okato = record.Text(QStringLiteral("OKATO"));
        // The line shows the territory as it stands in the file, while the list of bad codes below
        // shows it as stored, cut to the layout's length. BDPL lines print the date in place of
        // the payer's name.
        const QString order = PaymentOrderLine(items(at.Number), items(secondLayout ? at.Date : at.Name), label,
                                               items(at.Okato), items(at.Inn), items(at.Kpp));
        ++result.Count;
        result.Sum += record.Value(QStringLiteral("AMOUNT")).toDouble();
        if (IsBadOkato(okato))
            result.OkatoLines << PaymentOrderLine(items(at.Number), items(secondLayout ? at.Date : at.Name), label,
                                                  okato, items(at.Inn), items(at.Kpp)) +
                                     QStringLiteral(" на сумму ") + items(at.Amount);
        // The row is already stored at this point; the errors only tell the user what to complete
        // by hand. 2009 also logs the source line.
        for (const QString& error : record.Errors) {
            result.Errors << order + error;
            JournalLoading(order + error);
            if (first) {
                log.Add(order + error);
                log.Add(line);
            }
        }
    }
    if (first)
        log.Save();
    return result.Text(result.DocumentsLine(), first ? OkatoHeading : OktmoHeading, first ? QString() : LoadFinished);
}

}   // namespace

// Any tag that is not listed, 50 included, is read as 2019, so a new layout needs its own case
// here.
TStatementVersion StatementVersionOfTag(int tag)
{
    switch (tag) {
    case 4:
        return TStatementVersion::V2009;
    case 44:
        return TStatementVersion::V2010;
    case 45:
        return TStatementVersion::V2013;
    case 46:
        return TStatementVersion::V2017;
    default:
        return TStatementVersion::V2019;
    }
}

// Chooses the layout as LoadStatement does, but without the duplicate check, the KBK's kind or any
// write.
TArrivalRecord ReadStatementDocument(const TRecordItems& items, TStatementVersion version, int currentYear)
{
    const bool secondLayout = items(1) == QLatin1String("BDPL") && version == TStatementVersion::V2019;
    return ReadDocument(items, secondLayout ? BdplItems : DocumentItems(version), version, secondLayout, currentYear);
}

QString Load2009Payments(const QString& fileName, TTreasuryLoad& load)
{
    return LoadStatement(fileName, TStatementVersion::V2009, load);
}

// The tag matters even though 44 and 45 read documents alike: the header's count is item 6 for 44
// and item 7 for 45.
QString Load2010Payments(const QString& fileName, int tag, TTreasuryLoad& load)
{
    return LoadStatement(fileName, StatementVersionOfTag(tag), load);
}

QString Load2017Payments(const QString& fileName, TTreasuryLoad& load)
{
    return LoadStatement(fileName, TStatementVersion::V2017, load);
}

QString Load2019Payments(const QString& fileName, TTreasuryLoad& load)
{
    return LoadStatement(fileName, TStatementVersion::V2019, load);
}

}   // namespace feecalc

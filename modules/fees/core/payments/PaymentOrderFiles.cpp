#include "modules/fees/core/payments/PaymentOrderFiles.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberText.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>

namespace feecalc {

namespace {

// The document, or none when it cannot be read as XML.
std::optional<TXmlDocument> ReadDocument(const QString& fileName)
{
    TXmlDocument document;
    try {
        document.LoadFromFile(fileName);
    } catch (const Exception&) {
        return std::nullopt;
    }
    return document;
}

// "2015-04-30" or "2015-04-30T10:00:00" as "30.04.2015".
QString DayMonthYear(const QString& isoDate)
{
    const QStringList parts = isoDate.section(QLatin1Char('T'), 0, 0).split(QLatin1Char('-'));
    return parts.size() == 3 ? parts[2] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[0] : QString();
}

QString ResultOfOneFile(const TLoadResult& result)
{
    return result.Text(result.DocumentsLine(), OkatoHeading, LoadFinished);
}

}   // namespace

QString XML_LoadPP(const QString& fileName, TTreasuryLoad& load)
{
    if (!QFile::exists(fileName))
        return {};
    const QString notOrder =
        QStringLiteral("Файл ") + fileName + QStringLiteral(" не является файлом платежного поручения в xml-формате");
    const std::optional<TXmlDocument> document = ReadDocument(fileName);
    if (!document)
        return notOrder;
    const QDomElement order =
        FindChildByPath(TopElement(document->Dom(), QStringLiteral("DataArea")),
                        u"XXTCMPO/G_BIK/G_KS/G_ACCOUNT/G_PAYMENT_TYPE/G_PP");
    if (order.isNull())
        return notOrder;
    JournalLoading(QStringLiteral("Загрузка файла информации из расчетных документов ") + fileName);
    auto text = [&order](const char* name) { return ChildText(order, QString::fromLatin1(name)); };
    const QDate date = ReadShortDate(text("PP_DOC_DATE"));
    if (!date.isValid())
        return {};
    TLoadResult result;
    const QString guid = text("GUID");
    if (CheckID(guid, QString(), date)) {
        const QString okato = text("PP_OKATO_CODE");
        const QString kbk = text("PP_TAX_BCC_CODE");
        const QString period = text("PP_TAX_PERIOD");
        const QString orderLine = PaymentOrderLine(text("PP_DOC_NUM"), text("PP_PAYER_NAME"), QStringLiteral("ОКАТО"),
                                                   okato, text("PP_PAYER_INN"), text("PP_PAYER_KPP"));
        TArrivalRecord row;
        row.Set(QStringLiteral("LOADED_FROM"), LoadedFromName(fileName));
        row.Set(QStringLiteral("INQ_ID"), guid);
        row.Set(QStringLiteral("PSTATUS"), QVariant());
        row.Set(QStringLiteral("INN"), text("PP_PAYER_INN"));
        row.Set(QStringLiteral("KPP"), text("PP_PAYER_KPP"));
        row.Set(QStringLiteral("OKATO"), okato);
        row.Set(QStringLiteral("NAME"), text("PP_PAYER_NAME"));
        row.Set(QStringLiteral("NMB_PAYORDER"), text("PP_DOC_NUM"));
        row.Set(QStringLiteral("PDATE"), date);
        const double amount = StrToFloatPointOrComma(text("PP_AMOUNT_IN_DEC"));
        row.Set(QStringLiteral("AMOUNT"), amount);
        row.Set(QStringLiteral("APPOINTMENT"), text("PP_PAYMENT_PURPOSE") + QLatin1Char(' ') + period);
        ReadTaxPeriod(period, load.Today().year(), row);
        QVariant appType;
        if (text("PP_PAYMENT_REASON").toUpper() == QStringLiteral("ТП"))
            appType = int(FeeApp);
        else if (!kbk.isEmpty())
            appType = KbkKindInClassifier(kbk).value_or(int(FeeApp));
        row.Set(QStringLiteral("APPTYPE"), appType);
        const std::pair<const char*, const char*> accounts[] = {
            {"ACOUNT", "PP_PAYER_BANK_ACCOUNT"}, {"BIK", "PP_PAYER_BANK_BIK"},       {"AKCOUNT", "PP_PAYER_BANK_KS"},
            {"INNP", "PP_RECEIVER_INN"},         {"KPPP", "PP_RECEIVER_KPP"},        {"NAMEP", "PP_RECEIVER_NAME"},
            {"ACOUNTP", "PP_RECEIVER_BANK_ACCOUNT"}, {"BIKP", "PP_RECEIVER_BANK_BIK"}, {"AKCOUNTP", "PP_RECEIVER_BANK_KS"}};
        for (const auto& [column, element] : accounts)
            row.Set(QString::fromLatin1(column), text(element));
        row.Set(QStringLiteral("KBK"), kbk);
        row.Set(QStringLiteral("DTURNS"), int(CreditTurn));
        InsertArrivalRecord(row, load.Region);
        result.Count = 1;
        result.Sum = amount;
        if (IsBadOkato(okato))
            result.OkatoLines << orderLine + QStringLiteral(" на сумму ") + text("PP_AMOUNT_IN_DEC");
        for (const QString& error : row.Errors) {
            JournalLoading(orderLine + error);
            result.Errors << orderLine + error;
        }
    }
    return ResultOfOneFile(result);
}

QString XML_LoadUF(const QString& fileName, TTreasuryLoad& load,
                   const std::function<bool(const QString& question)>& confirmReload)
{
    if (!QFile::exists(fileName))
        return {};
    const QString notNotice = QStringLiteral("Файл ") + fileName +
                              QStringLiteral(" не является файлом Уведомлениz об уточнении вида и принадлежности "
                                             "платежа в xml-формате");
    const std::optional<TXmlDocument> document = ReadDocument(fileName);
    if (!document)
        return notNotice;
    const QDomElement header =
        FindChildByPath(TopElement(document->Dom(), QStringLiteral("ProcessAdminDoc01")), u"DataArea/AdminDoc01/Header");
    if (header.isNull())
        return notNotice;
    JournalLoading(QStringLiteral("Загрузка файла информации из расчетных документов ") + fileName);
    const QString noticeDate = DayMonthYear(ChildText(header, QStringLiteral("DocDate")));
    const QDate date = ReadShortDate(noticeDate);
    const QString guid = ChildText(header, QStringLiteral("docGUID"));
    if (!date.isValid() || guid.isEmpty())
        return {};
    if (!CheckID(guid, QString(), date)) {
        if (!confirmReload || !confirmReload(QStringLiteral("Файл с уведомлениями от ") + noticeDate +
                                             QStringLiteral(" уже был загружен в базу. Перезагрузить?")))
            return {};
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where INQ_ID = :pID"), {guid});
    }
    const QList<QDomElement> lines = ChildElements(header, QStringLiteral("Line"));
    if (lines.isEmpty())
        return {};
    const QDomElement paid = lines.front();
    auto territory = [](const QDomElement& line) {
        const QString okato = ChildText(line, QStringLiteral("OkatoCode"));
        return okato.isEmpty() ? ChildText(line, QStringLiteral("OKTMO")) : okato;
    };
    const QString paidOkato = territory(paid);
    const QString paidKbk = ChildText(paid, QStringLiteral("Bcc"));
    const double paidAmount = StrToFloatPointOrComma(ChildText(paid, QStringLiteral("Amount")));
    const QString number = ChildText(header, QStringLiteral("DocNumber"));
    const QString order = QStringLiteral(". Платежное поручение №") + ChildText(paid, QStringLiteral("DocNumber")) +
                          QStringLiteral(" от ") + DayMonthYear(ChildText(paid, QStringLiteral("DocDate")));
    TLoadResult result;
    int n = 0;
    for (QDomElement node = paid.nextSiblingElement(); !node.isNull(); node = node.nextSiblingElement()) {
        ++n;
        TArrivalRecord row;
        row.Set(QStringLiteral("LOADED_FROM"), LoadedFromName(fileName));
        row.Set(QStringLiteral("INQ_ID"), guid);
        row.Set(QStringLiteral("PSTATUS"), 0);
        row.Set(QStringLiteral("INN"), ChildText(header, QStringLiteral("PayerInn")));
        row.Set(QStringLiteral("KPP"), ChildText(header, QStringLiteral("PayerKpp")));
        row.Set(QStringLiteral("RETREC"), load.NoSetStatus02 ? 0 : int(StatusToClarify));
        row.Set(QStringLiteral("APPTYPE"), int(FeeApp));
        row.Set(QStringLiteral("NAME"), ChildText(header, QStringLiteral("PayerName")));
        row.Set(QStringLiteral("APPOINTMENT"),
                n == 1 ? QStringLiteral("Уведомление № ") + number + QStringLiteral(" от ") + noticeDate + order +
                             QStringLiteral("\r\n") + ChildText(paid, QStringLiteral("Description"))
                       : QStringLiteral("Уведомление № ") + number + QLatin1Char('/') + QString::number(n - 1) +
                             QStringLiteral(" от ") + noticeDate + order);
        row.Set(QStringLiteral("INNP"), ChildText(paid, QStringLiteral("ReceiverInn")));
        row.Set(QStringLiteral("KPPP"), ChildText(paid, QStringLiteral("ReceiverKpp")));
        row.Set(QStringLiteral("NAMEP"), ChildText(paid, QStringLiteral("ReceiverName")));
        row.Set(QStringLiteral("NMB_PAYORDER"), ChildText(paid, QStringLiteral("DocNumber")));
        row.Set(QStringLiteral("PDATE"), date);
        QString okato = paidOkato, kbk = paidKbk;
        double amount = paidAmount;
        if (node.tagName() == QLatin1String("Line")) {
            okato = territory(node);
            if (okato.isEmpty())
                okato = paidOkato;
            kbk = ChildText(node, QStringLiteral("Bcc"));
            if (kbk.isEmpty())
                kbk = paidKbk;
            amount = StrToFloatPointOrComma(ChildText(node, QStringLiteral("Amount")));
            if (amount == 0)
                amount = paidAmount;
        }
        row.Set(QStringLiteral("OKATO"), okato);
        row.Set(QStringLiteral("KBK"), kbk);
        row.Set(QStringLiteral("AMOUNT"), amount);
        PostThroughRows(load.Rows, row);
        ++result.Count;
        result.Sum += amount;
    }
    return ResultOfOneFile(result);
}

TArrivalRecord ReadCsvPaymentOrder(const QString& line, const QDate& day)
{
    const QStringList parts = line.split(QLatin1Char(';'));
    // fields 1 to 10 count only when a ';' follows them; 11 to 14 may end the line
    auto field = [&parts](int n) {
        const bool present = n <= 10 ? n < parts.size() : n <= parts.size();
        return present ? parts[n - 1].trimmed() : QString();
    };
    TArrivalRecord row;
    const std::pair<const char*, int> texts[] = {{"NMB_PAYORDER", 1}, {"INN", 2},   {"KPP", 3},     {"NAME", 4},
                                                 {"INNP", 5},         {"KPPP", 6},  {"OKATO", 7},   {"KBK", 8},
                                                 {"ACOUNTP", 9},      {"APPOINTMENT", 10}};
    for (const auto& [column, n] : texts)
        row.Set(QString::fromLatin1(column), field(n));
    row.Set(QStringLiteral("APPTYPE"), AppTypeFromKbkDigit(field(8)));
    double amount = 0;
    TryReadNumberText(KeepNumberChars(field(11)), PointOrCommaNumberOptions(0), amount);
    row.Set(QStringLiteral("AMOUNT"), amount);
    if (const int quarter = StrToIntDef(field(12), 0); quarter >= 1 && quarter <= 4)
        row.Set(QStringLiteral("PQ"), quarter);
    const QString year = field(13);
    row.Set(QStringLiteral("PYEAR"), year.isEmpty() ? QVariant(day.year()) : QVariant(StrToIntDef(year, 0)));
    TDateTime date = 0;
    row.Set(QStringLiteral("PDATE"), TryStrToDateTime(field(14), date) ? DateToQt(date) : day);
    return row;
}

void LoadCsvRegister(const QString& fileName, const QDate& day, TTreasuryLoad& load)
{
    try {
        const QStringList lines = ReadTreasuryLines(fileName);
        for (int i = 0; i < lines.size(); ++i) {
            load.Advance(i, lines.size());
            PostThroughRows(load.Rows, ReadCsvPaymentOrder(lines[i], day));
        }
    } catch (...) {
        JournalLoading(QStringLiteral("Ошибка загрузки реестра платежных поручений из файла CSV ") + fileName);
        throw;
    }
    JournalLoading(QStringLiteral("Загружен реестр платежных поручений из файла CSV ") + fileName);
}

}   // namespace feecalc

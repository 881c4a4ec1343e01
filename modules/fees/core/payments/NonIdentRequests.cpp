#include "modules/fees/core/payments/NonIdentRequests.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/PaymentLedger.h"

#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

namespace feecalc {

namespace {

// The conversion's own message for a text that does not read.
template <typename Convert>
QString ConversionError(Convert convert)
{
    try {
        convert();
    } catch (const EConvertError& error) {
        return error.Message;
    }
    return {};
}

const QStringList RequestColumns{
    QStringLiteral("ID"), QStringLiteral("REG"), QStringLiteral("INQ_ID"), QStringLiteral("LOADED_FROM"),
    QStringLiteral("PSTATUS"), QStringLiteral("INN"), QStringLiteral("KPP"), QStringLiteral("NAME"),
    QStringLiteral("OKATO"), QStringLiteral("NMB_PAYORDER"), QStringLiteral("PDATE"), QStringLiteral("AMOUNT"),
    QStringLiteral("APPOINTMENT"), QStringLiteral("APPTYPE"), QStringLiteral("KBK"), QStringLiteral("PQ"),
    QStringLiteral("PYEAR"), QStringLiteral("ACOUNT"), QStringLiteral("BIK"), QStringLiteral("AKCOUNT"),
    QStringLiteral("INNP"), QStringLiteral("KPPP"), QStringLiteral("NAMEP"), QStringLiteral("ACOUNTP"),
    QStringLiteral("BIKP"), QStringLiteral("AKCOUNTP"), QStringLiteral("INNP_NEW"), QStringLiteral("KPPP_NEW"),
    QStringLiteral("NAMEP_NEW"), QStringLiteral("ACOUNTP_NEW"), QStringLiteral("OKATO_NEW"), QStringLiteral("KBK_NEW"),
    QStringLiteral("AMOUNT_NEW"), QStringLiteral("RETNMB"), QStringLiteral("RETDATE"), QStringLiteral("NOM_UF"),
    QStringLiteral("DATE_UF"), QStringLiteral("SIGN_DATE"), QStringLiteral("DOWNLOADED_TO"), QStringLiteral("INQ_VT"),
    QStringLiteral("FPAG_01"), QStringLiteral("FPAG_02"), QStringLiteral("FPAG_03"), QStringLiteral("BTYPE"),
    QStringLiteral("DTURNS"), QStringLiteral("MDATE"), QStringLiteral("ADMDATE"), QStringLiteral("ADMNOTE"),
    QStringLiteral("VT_FLAG")};

const QStringList RequisiteColumns{
    QStringLiteral("OKATO"), QStringLiteral("BUDG_LEVEL"), QStringLiteral("KOD_UBP"), QStringLiteral("NAME_UBP"),
    QStringLiteral("INN_UBP"), QStringLiteral("KPP_UBP"), QStringLiteral("LS_UBP"), QStringLiteral("NAME_GRS"),
    QStringLiteral("GLAVA_GRS"), QStringLiteral("NAME_UBP_FO"), QStringLiteral("OKPO_FO"), QStringLiteral("DOL_ISP"),
    QStringLiteral("NAME_ISP"), QStringLiteral("TEL_ISP"), QStringLiteral("DOL_RUK"), QStringLiteral("NAME_RUK"),
    QStringLiteral("KOD_TOFK"), QStringLiteral("NAME_TOFK"), QStringLiteral("INN_TOFK"), QStringLiteral("KPP_TOFK"),
    QStringLiteral("FOLDER")};

const QStringList LineColumns{QStringLiteral("ID"),     QStringLiteral("IDM"),      QStringLiteral("OKATO_FACT"),
                              QStringLiteral("OKATO"),  QStringLiteral("KBK_FACT"), QStringLiteral("KBK"),
                              QStringLiteral("AMOUNT_FACT"), QStringLiteral("AMOUNT")};

// Rows of the columns (fixed names of this file) from the statement's rest ("from ... where ...").
std::vector<TRowValues> NamedRows(const QStringList& columns, const QString& rest, const QVariantList& params)
{
    std::vector<TRowValues> rows;
    for (const QVariantList& values :
         DM->QueryRows(QStringLiteral("select ") + columns.join(QLatin1Char(',')) + QLatin1Char(' ') + rest, params)) {
        TRowValues row;
        for (int i = 0; i < columns.size() && i < values.size(); ++i)
            row.insert(columns[i], values[i]);
        rows.push_back(std::move(row));
    }
    return rows;
}

}   // namespace

TRequestOrder ReadRequestOrder(const TRecordItems& items, const QString& requestNumber, const QDate& requestDate,
                               const QDate& today)
{
    TRequestOrder order;
    TArrivalRecord& row = order.Record;
    const QString number = items(2), name = items(11), okato = items(28), inn = items(9), kpp = items(10);
    const QDate date = ReadShortDate(items(3));
    order.CheckDate = date.isValid() ? date : today;
    row.Set(QStringLiteral("INQ_ID"), items(41));
    int status = 0;
    row.Set(QStringLiteral("PSTATUS"), TryStrToInt(items(26).trimmed(), status) ? status : 0);
    row.Set(QStringLiteral("INN"), inn);
    row.Set(QStringLiteral("KPP"), kpp);
    row.Set(QStringLiteral("OKATO"), okato);
    if (IsBadOkato(okato)) {
        order.BadOkato = true;
        order.OkatoLine = PaymentOrderLine(number, name, QStringLiteral("ОКАТО/ОКТМО"), okato, inn, kpp) +
                          QStringLiteral(" на сумму ") + items(4);
    }
    row.Set(QStringLiteral("NAME"), name);
    row.Set(QStringLiteral("NMB_PAYORDER"), number);
    if (date.isValid())
        row.Set(QStringLiteral("PDATE"), date);
    else
        row.Errors << PaymentOrderLine(number, name, QStringLiteral("ОКАТО/ОКТМО"), okato, inn, kpp) +
                          QStringLiteral(", ошибка в дате - ") +
                          ConversionError([&items] { (void)StrToDate(items(3).trimmed()); });
    row.Set(QStringLiteral("AMOUNT"), StrToFloatPointOrComma(items(4)));
    const QString period = items(30);
    row.Set(QStringLiteral("APPOINTMENT"), items(25) + QStringLiteral("\r\n") + period);
    if (!period.startsWith(QStringLiteral("КВ"))) {
        row.Set(QStringLiteral("PQ"), 5);
    } else {
        const std::pair<const char*, QString> parts[] = {{"PQ", period.mid(3, 2).trimmed()},
                                                          {"PYEAR", period.mid(6, 4).trimmed()}};
        for (const auto& [column, text] : parts) {
            if (text.isEmpty())
                continue;
            int value = 0;
            if (TryStrToInt(text, value))
                row.Set(QString::fromLatin1(column), value);
            else
                row.Errors << PaymentOrderLine(number, name, QStringLiteral("ОКАТО"), okato, inn, kpp) +
                                  QStringLiteral(", ошибка в периоде платежа - ") +
                                  ConversionError([number = text] { (void)StrToInt(number); });
        }
    }
    order.BasisTp = items(29).toUpper() == QStringLiteral("ТП");
    row.Set(QStringLiteral("ACOUNT"), items(12));
    row.Set(QStringLiteral("BIK"), items(13));
    row.Set(QStringLiteral("AKCOUNT"), items(15));
    for (const auto& [column, item] : {std::pair{"INNP", 16}, std::pair{"KPPP", 17}, std::pair{"NAMEP", 18}}) {
        row.Set(QString::fromLatin1(column), items(item));
        row.Set(QString::fromLatin1(column) + QStringLiteral("_NEW"), items(item));
    }
    row.Set(QStringLiteral("ACOUNTP"), items(19));
    row.Set(QStringLiteral("BIKP"), items(20));
    row.Set(QStringLiteral("AKCOUNTP"), items(22));
    row.Set(QStringLiteral("KBK"), items(27));
    row.Set(QStringLiteral("RETNMB"), requestNumber);
    row.Set(QStringLiteral("RETDATE"), requestDate);
    row.Set(QStringLiteral("DTURNS"), int(CreditTurn));
    return order;
}

TRequestFileResult LoadZF2010(const QString& fileName, int /*format*/, const TRequestLoad& load)
{
    TRequestFileResult result;
    const QStringList lines = ReadTreasuryLines(fileName);
    DM->WriteJournalRecord(
        QStringLiteral("Загрузка файла информации из запроса на выяснение принадлежности платежа ") + fileName,
        QStringLiteral("5007"), QStringLiteral("PAYMENT_ARRIVAL"), QString(), 4);
    const QString loadedFrom = LoadedFromName(fileName);
    QString requestNumber, requestDateText;
    double sum = 0;
    QStringList okatoErrors, otherErrors;
    for (int i = 0; i < lines.size(); ++i) {
        if (load.Progress)
            load.Progress(i, lines.size());
        const TRecordItems items(lines[i], QLatin1Char('|'));
        if (items(1) == QLatin1String("ZF")) {
            result.Report = QStringLiteral("Файл ") + loadedFrom;
            requestNumber = items(3);
            requestDateText = items(4);
            continue;
        }
        if (items(1) != QLatin1String("ZF_PP"))
            continue;
        // a payment order before its request has no request date: the file stops here
        const QDate requestDate = DateToQt(StrToDate(requestDateText.trimmed()));
        TRequestOrder order = ReadRequestOrder(items, requestNumber, requestDate, load.Today());
        if (!CheckRequestID(items(41), QString(), order.CheckDate))
            continue;
        ++result.Count;
        TArrivalRecord& row = order.Record;
        row.Set(QStringLiteral("LOADED_FROM"), loadedFrom);
        row.Set(QStringLiteral("APPTYPE"), order.BasisTp ? int(FeeApp) : AppTypeOfKbk(items(27).trimmed()));
        if (order.BadOkato)
            okatoErrors << order.OkatoLine;
        for (const QString& error : row.Errors) {
            JournalLoading(error);
            otherErrors << error;
        }
        const QString id = DM->NewId();
        if (row.Text(QStringLiteral("INQ_ID")).isEmpty())
            row.Set(QStringLiteral("INQ_ID"), id.left(16));
        InsertTableRecord(QStringLiteral("PAYMENT_NONIDENT"), row, load.Region, id);
        sum += row.Value(QStringLiteral("AMOUNT")).toDouble();
    }
    result.Report += QStringLiteral("\r\nзагружено документов ") + QString::number(result.Count) +
                     QStringLiteral(" на сумму ") + QString::number(sum, 'f', 2) + QStringLiteral("\r\n");
    if (!okatoErrors.isEmpty())
        result.Report += OktmoHeading + QStringLiteral("\r\n") + okatoErrors.join(QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n");
    if (!otherErrors.isEmpty())
        result.Report += otherErrors.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return result;
}

QString RequestLoadQuestion(int format)
{
    return QStringLiteral("Формат: Прил. к Письму Федерального казначейства от ") +
           (format == 0 ? QStringLiteral("15.11.2010 г. ") : QStringLiteral("19.12.2013 г. ")) +
           QStringLiteral("\nфайлы с расширением .ZFх, где х-число.\nЗагрузить данные?");
}

TRowValues RequestRow(const QString& id)
{
    const auto rows = NamedRows(RequestColumns, QStringLiteral("from PAYMENT_NONIDENT where ID = ?"), {id});
    return rows.empty() ? TRowValues() : rows.front();
}

TRowValues RequisitesRow(const QString& okato)
{
    const auto rows = NamedRows(RequisiteColumns, QStringLiteral("from PAYMENT_ADDREQ where OKATO = ?"), {okato});
    return rows.empty() ? TRowValues() : rows.front();
}

std::vector<TRowValues> RequestLines(const QString& id)
{
    return NamedRows(LineColumns, QStringLiteral("from PAYMENT_NIADDITIONAL where IDM = ? order by KBK, ID"), {id});
}

}   // namespace feecalc

#include "modules/fees/core/payments/NoticeFiles.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/payments/NoticeTransfer.h"

#include "platform/files/ReplacingFile.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <cmath>

namespace feecalc {

namespace {

// Every field followed by the separator, the last one too.
QString Record(const QStringList& fields)
{
    QString line;
    for (const QString& field : fields)
        line += field + QLatin1Char('|');
    return line;
}

QString DateText(const TRowValues& row, const char* column)
{
    const QDate date = row.value(QString::fromLatin1(column)).toDate();
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString AmountText(double value)
{
    return QString::number(value, 'f', 2);
}

double Amount(const TRowValues& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toDouble();
}

int Number(const TRowValues& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toInt();
}

QString Okato8(const QString& okato)
{
    return okato.size() == 8 ? okato : QString();
}

// Day 1-9 and month 1-9 as their digit, the rest from 'A' on.
QChar DateDigit(int value)
{
    return value < 10 ? QChar(u'0' + value) : QChar(u'A' + value - 10);
}

}   // namespace

QString GenGUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString GreateFN(const QString& kodUbp, const QDate& day, int nomUf)
{
    return kodUbp + DateDigit(day.day()) + IntToBase36(nomUf) + QStringLiteral(".UF") + DateDigit(day.month());
}

QStringList BudgetLevelNames()
{
    return {QStringLiteral("Федеральный бюджет"), QStringLiteral("Бюджет субъекта Российской Федерации"),
            QStringLiteral("Местный бюджет"), QStringLiteral("Бюджет Государственного внебюджетного фонда"),
            QStringLiteral("Бюджет территориального государственного внебюджетного фонда")};
}

QString BudgetLevelName(int level)
{
    const QStringList names = BudgetLevelNames();
    return level >= 1 && level <= names.size() ? names[level - 1] : QString();
}

QStringList NoticeLines(const TRowValues& request, const std::vector<TRowValues>& lines, const TRowValues& requisites,
                        const QDate& day)
{
    const auto r = [&requisites](const char* column) { return Text(requisites, column); };
    const auto q = [&request](const char* column) { return Text(request, column); };
    QStringList file;
    file << (day >= QDate(2017, 1, 1) ? QStringLiteral("FK|TXUF170101|ТАРВИК|6.0||")
                                      : QStringLiteral("FK|TXUF140101|ТАРВИК|6.0||"));
    file << Record({QStringLiteral("FROM"), QString::number(Number(requisites, "BUDG_LEVEL")), r("KOD_UBP"),
                    r("NAME_UBP")});
    file << Record({QStringLiteral("TO"), r("KOD_TOFK"), r("NAME_TOFK")});
    const QString none;
    file << Record({QStringLiteral("UF"), q("INQ_VT"), q("NOM_UF"), DateText(request, "DATE_UF"), r("NAME_UBP"),
                    r("KOD_UBP"), r("LS_UBP"), r("NAME_GRS"), r("GLAVA_GRS"),
                    BudgetLevelName(Number(requisites, "BUDG_LEVEL")), r("NAME_UBP_FO"), r("OKPO_FO"), none,
                    r("NAME_TOFK"), r("KOD_TOFK"), none, q("RETNMB"), DateText(request, "RETDATE"), q("NAME"),
                    q("INN"), q("KPP"), none, none, r("DOL_RUK"), r("NAME_RUK"), r("DOL_ISP"), r("NAME_ISP"),
                    r("TEL_ISP"), DateText(request, "SIGN_DATE"), none, none, none, none, none, none});
    file << Record({QStringLiteral("UFPP"), QStringLiteral("1"), none, QStringLiteral("PP"),
                    QStringLiteral("Платежное поручение"), q("NMB_PAYORDER"), DateText(request, "PDATE"),
                    r("NAME_TOFK"), r("INN_TOFK"), r("KPP_TOFK"), q("OKATO").left(8),
                    QStringLiteral("10011701010016000180"), QStringLiteral("20"), none,
                    AmountText(Amount(request, "AMOUNT")), none, none, none, none});
    const auto clarified = [&](const QString& kpp, const QString& okato, const QString& kbk, const QString& amount) {
        return Record({QStringLiteral("UFPP_N"), QStringLiteral("1"), r("NAME_UBP"), r("INN_UBP"), kpp, Okato8(okato),
                       none, kbk, QStringLiteral("20"), none, amount, none, none});
    };
    for (const TRowValues& line : lines)
        file << clarified(r("KPP_UBP"), Text(line, "OKATO"), Text(line, "KBK"), AmountText(Amount(line, "AMOUNT")));
    if (lines.empty()) {
        // a clarified amount that is not given (null) clarifies nothing
        const QVariant amountNew = request.value(QStringLiteral("AMOUNT_NEW"));
        const bool changed = !amountNew.isNull() &&
                             std::llround(amountNew.toDouble() * 100) != std::llround(Amount(request, "AMOUNT") * 100);
        file << clarified(none, q("OKATO_NEW"), q("KBK_NEW"), changed ? AmountText(amountNew.toDouble()) : none);
    }
    return file;
}

QStringList CheckForDownload(const TRowValues& requisites, const TRowValues& request)
{
    QStringList items;
    const auto missing = [&items](bool condition, const char* text) {
        if (condition)
            items << QString::fromUtf8(text);
    };
    if (requisites.isEmpty()) {
        items << QStringLiteral("- реквизиты отправителя и получателя.");
    } else {
        const auto r = [&requisites](const char* column) { return Text(requisites, column).trimmed(); };
        missing(Number(requisites, "BUDG_LEVEL") == 0, "- уровень бюджета.");
        missing(r("KOD_UBP").isEmpty(), "- код УБП.");
        missing(r("KOD_UBP").size() != 5, "- код УБП должен быть пятизначным.");
        missing(r("NAME_UBP").isEmpty(), "- наименование УБП.");
        missing(r("LS_UBP").isEmpty(), "- номер л/с.");
        missing(r("NAME_GRS").isEmpty(), "- главного распорядителя.");
        missing(r("GLAVA_GRS").isEmpty(), "- главу по БК.");
        missing(r("NAME_UBP_FO").isEmpty(), "- наименование финансового органа.");
        missing(r("DOL_ISP").isEmpty(), "- должность исполнителя.");
        missing(r("NAME_ISP").isEmpty(), "- Ф.И.О. исполнителя.");
        missing(r("TEL_ISP").isEmpty(), "- телефон исполнителя.");
        missing(r("DOL_RUK").isEmpty(), "- должность руководителя.");
        missing(r("NAME_RUK").isEmpty(), "- Ф.И.О. руководителя.");
        missing(r("KOD_TOFK").isEmpty(), "- код ОрФК.");
        missing(r("KOD_TOFK").size() != 4, "- код ОрФК должен быть четырехзначным.");
        missing(r("NAME_TOFK").isEmpty(), "- наименование ОрФК.");
    }
    if (request.isEmpty()) {
        items << QStringLiteral("- необходимо загрузить загрузить запрос на выяснение принадлежности платежа");
        return items;
    }
    const auto q = [&request](const char* column) { return Text(request, column).trimmed(); };
    missing(!q("DOWNLOADED_TO").isEmpty(), "- данный запрос уже выгружался");
    missing(q("RETNMB").isEmpty(), "- номер распоряжения");
    missing(!request.value(QStringLiteral("RETDATE")).toDate().isValid(), "- дата распоряжения");
    const int number = Number(request, "NOM_UF");
    const QDate date = request.value(QStringLiteral("DATE_UF")).toDate();
    missing(number == 0, "- номер уведомления");
    if (number != 0) {
        const bool shared = date.isValid() && DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_NONIDENT "
                                                                                 "where NOM_UF = ? and DATE_UF = ?"),
                                                                  {number, date})
                                                      .toInt() >= 2;
        if (shared)
            items << QStringLiteral("- номер уведомления не уникальный на указанную дату");
        else
            missing(number > 1295, "- номер уведомления не может быть больше 1295, т.к. уведомление с таким номером не "
                                   "может быть выгружено в формате казначейства");
    }
    missing(!date.isValid(), "- дата уведомления");
    missing(q("NAME").isEmpty(), "- наименование плательщика");
    missing(q("INN").isEmpty(), "- ИНН плательщика");
    missing(q("KPP").isEmpty(), "- КПП плательщика");
    missing(q("OKATO_NEW").isEmpty() && q("INNP_NEW").isEmpty() && q("KPPP_NEW").isEmpty() &&
                q("NAMEP_NEW").isEmpty() && q("ACOUNTP_NEW").isEmpty() && q("KBK_NEW").isEmpty() &&
                Amount(request, "AMOUNT_NEW") == 0,
            "- необходимо указать хотя бы один из уточняемых реквизитов");
    return items;
}

TDownload DownloadFile(const QString& requestId, const TRowValues& requisites, const QDate& day,
                       const TTransferRules& rules)
{
    const QString folder = Text(requisites, "FOLDER").trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return TDownload::NoFolder;
    TRowValues request = RequestRow(requestId);
    const QString previous = Text(request, "INQ_VT").trimmed();
    const QString guid = GenGUID();
    DM->RunAsOneUnit([&] {
        DM->ExecQuerySQL(QStringLiteral("update PAYMENT_NONIDENT set INQ_VT = ? where ID = ?"), {guid, requestId});
        if (!previous.isEmpty())
            DM->ExecQuerySQL(QStringLiteral("update PAYMENT_ARRIVAL set INQ_ID = ? where INQ_ID = ?"), {guid, previous});
    });
    request.insert(QStringLiteral("INQ_VT"), guid);
    const QStringList lines = NoticeLines(request, RequestLines(requestId), requisites, day);
    const QString name = GreateFN(Text(requisites, "KOD_UBP"), day, Number(request, "NOM_UF"));
    const QString path = AddPathDelimiter(folder) + name;
    QFile::remove(path);
    TReplacingFile file(path);
    if (!file.Open())
        throw Exception(file.errorString());
    file.write(ToWin1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    if (!file.Commit())
        throw Exception(file.errorString());
    if (!QFileInfo::exists(path))
        return TDownload::NotWritten;
    DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set DOWNLOADED_TO = ? where ID = ?"), {name, requestId});
    if (TransfersOnWrite(rules.Flags))
        CreateVT(requestId, rules);
    return TDownload::Written;
}

TDownload UnloadRequest(const QString& requestId, const TRowValues& requisites, const QDate& day,
                        const TTransferRules& rules, QStringList& missing)
{
    missing = CheckForDownload(requisites, RequestRow(requestId));
    if (missing.isEmpty())
        return DownloadFile(requestId, requisites, day, rules);
    DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set FPAG_01 = 1 where ID = ?"), {requestId});
    return TDownload::NotWritten;
}

TDownload UnloadAll(const QStringList& requestIds, const TRowValues& requisites, const QDate& day,
                    const TTransferRules& rules, const std::function<void()>& progress)
{
    TDownload last = TDownload::NotWritten;
    for (const QString& id : requestIds) {
        const TRowValues request = RequestRow(id);
        if (!Text(request, "DOWNLOADED_TO").trimmed().isEmpty()) {
            DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set FPAG_01 = 1 where ID = ?"), {id});
        } else if (!CheckForDownload(requisites, request).isEmpty()) {
            DM->ExecSqlText(QStringLiteral("update PAYMENT_NONIDENT set FPAG_01 = 1, DOWNLOADED_TO = null where ID = ?"),
                            {id});
        } else {
            last = DownloadFile(id, requisites, day, rules);
            if (last == TDownload::NoFolder)
                return last;
        }
        if (progress)
            progress();
    }
    return last;
}

}   // namespace feecalc

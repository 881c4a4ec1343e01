#include "modules/fees/core/declaration/DeclarationXml.h"

#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/declaration/TitleSheet.h"

#include "shared/data/ModuleQueries.h"

#include "platform/db/IBSQL.h"
#include "platform/files/ReplacingFile.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/xml/XmlPieces.h"

#include <QDir>
#include <exception>

namespace feecalc {

namespace {

const QString Warning = QStringLiteral("Предупреждение...");
const QString WriteFailed = QStringLiteral("Ошибка записи в файл");
const QString NoActualOktmo = QStringLiteral("Необходимо ОКТМО в разделе \"Фактический адрес\" в карточке ");

// The document's lines: signature, declaration and the first line (root start tag and <ORG_INFO>)
// on one line, every other piece a line ended by CR LF.
constexpr TXmlLayout DeclarationLayout{true, false, true, true, ""};

// "a, b" joined and cleaned, one leading comma removed; an address without any part (or without the
// row) is empty, not its separators.
QString Joined(const TRowValues& row, std::initializer_list<const char*> columns)
{
    QStringList parts;
    bool any = false;
    for (const char* column : columns) {
        parts << RowText(row, column);
        any = any || !parts.last().trimmed().isEmpty();
    }
    return any ? StripLeadingComma(StripXmlUnsafeChars(parts.join(QStringLiteral(", ")))) : QString();
}

}   // namespace

void XmlElement(QStringList& list, const QString& name, const QString& value)
{
    list << QLatin1Char('<') + name + QLatin1Char('>') + XmlEscaped(value) + QStringLiteral("</") + name +
                QLatin1Char('>');
}

void XmlOptional(QStringList& list, const QString& name, const QString& value, bool skipZero)
{
    if (value.trimmed().isEmpty() || (skipZero && IsZeroNumberText(value)))
        return;
    XmlElement(list, name, value);
}

QString Cleaned(const QVariant& value)
{
    return StripXmlUnsafeChars(value.toString());
}

QString XmlDateOf(const QVariant& value)
{
    return FormatIsoDate(value.toDate());
}

TDeclarationXml::TDeclarationXml(TIBSQL& query, TTitleSheet& sheet) : query_(query), sheet_(sheet) {}

int TDeclarationXml::year() const
{
    return sheet_.Context.Year();
}

QString TDeclarationXml::region() const
{
    return sheet_.Context.Region;
}

void TDeclarationXml::progress(const QString& text, int position, int count) const
{
    if (Progress)
        Progress(text, position, count);
}

QString TDeclarationXml::stepOf(const QString& code, const QString& step)
{
    if (!Progress)
        return {};
    const QString shortName =
        SelectRows(query_, QStringLiteral("select SNAZ from B0002 where KOD = :KOD"), {code}).value(0).value(QStringLiteral("SNAZ")).toString();
    return code + QLatin1Char(' ') + shortName + step;
}

void TDeclarationXml::message(const QString& text, const QString& title) const
{
    if (Message)
        Message(text, title);
}

int TDeclarationXml::noActualOktmo(const QString& code)
{
    message(NoActualOktmo + code + QLatin1Char(' ') + GetEnterpriseShortName(query_, code), Warning);
    return 1;
}

QString TDeclarationXml::FileName(const QString& region, const QString& shortName, const QString& yearText,
                                  const QDateTime& moment)
{
    return region.left(2) + QStringLiteral("_рсч_") + StripQuotesAndSlashes(shortName) + yearText + QLatin1Char('_') +
           moment.toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char('_') + moment.toString(QStringLiteral("HH-mm-ss")) +
           QStringLiteral(".xml");
}

void TDeclarationXml::bridgeBlock(QStringList& list, const QString& code, const QString& task, const QString& block)
{
    if (!Bridge)
        return;
    QString answer;
    try {
        answer = Bridge(QStringLiteral("KODP=") + code + QStringLiteral(";TASK=") + task + QStringLiteral(";YEAR=") +
                        QString::number(year()) + QStringLiteral(";PERIOD=0;REGION=") + region() +
                        QStringLiteral(";BLOCK=") + block + QStringLiteral(";SUFFICS=\\n"));
    } catch (const std::exception&) {
        return;   // a failed request appends nothing
    }
    if (answer.startsWith(QLatin1Char('E'))) {
        message(answer.mid(1), Warning);
        return;
    }
    list << answer;
}

void TDeclarationXml::Save_EMISSION_DOC(QStringList& list, const QString& code)
{
    bridgeBlock(list, code, QStringLiteral("PERMISSION"), QStringLiteral("0"));
}

int TDeclarationXml::Save_EMISS_OBJECT(QStringList& list, const QString& code)
{
    bridgeBlock(list, code, QStringLiteral("EMISS"), QStringLiteral("0"));
    return 0;
}

TRowValues TDeclarationXml::address(const QString& code, int id)
{
    return SelectRows(query_,
                      QStringLiteral("select first 1 OKTMO, POSTCODE, RAYON, CITY, STREET, HOUSE, CORPUS, ADDRESS "
                                     "from ADDRESSES where ID = :ID and NUCODE = :NUCODE"),
                      {id, code})
        .value(0);
}

TRowValues TDeclarationXml::chief(const QString& code)
{
    return SelectRows(query_,
                      QStringLiteral("select first 1 FIO, NDOLJ, PHONE, EMAIL, FAX from SPRDOLJ "
                                     "where KODD = 1 and KODP = :KODP"),
                      {code})
        .value(0);
}

QString TDeclarationXml::rpnName(const QString& rpnCode)
{
    return GetSqlValue(query_, QStringLiteral("select first 1 FNAME from KLRPN where RPN_CODE = :CODE"), {rpnCode});
}

QString TDeclarationXml::orgScale(const QString& code)
{
    QList<int> ids;
    for (const TRowValues& row :
         SelectRows(query_, QStringLiteral("select ID from NU_ATTR where CODE = :CODE and ID between 6 and 12"), {code}))
        ids << row.value(QStringLiteral("ID")).toInt();
    for (const auto& [id, scale] : {std::pair{8, "6"}, std::pair{7, "5"}, std::pair{6, "4"}, std::pair{12, "3"}})
        if (ids.contains(id))
            return QString::fromLatin1(scale);
    return {};
}

void TDeclarationXml::Save_ORG_INFO(const TRowValues& card, const QString& code, QStringList& list)
{
    const auto fail = [&](const QString& text) {
        message(text, Warning);
        ExportFailed = true;
    };
    if (RowText(card, "INN").trimmed().isEmpty()) {
        fail(QStringLiteral("Необходимо заполнить поле \"ИНН\" в карточке природопользователя"));
        return;
    }
    XmlElement(list, QStringLiteral("ID_ORG"), DigitsToHexId(code, 32));
    XmlElement(list, QStringLiteral("FNAME"), Cleaned(card.value(QStringLiteral("PNAZ"))));
    XmlElement(list, QStringLiteral("SNAME"), Cleaned(card.value(QStringLiteral("SNAZ"))));
    XmlElement(list, QStringLiteral("FINDIVID"), QStringLiteral("false"));
    XmlElement(list, QStringLiteral("INN"), RowText(card, "INN"));
    XmlOptional(list, QStringLiteral("OGRN"), RowText(card, "REGR"));
    XmlOptional(list, QStringLiteral("REG_DATE"), XmlDateOf(card.value(QStringLiteral("DATEREGINN"))));
    XmlOptional(list, QStringLiteral("KPP"), RowText(card, "KPP"));

    const TRowValues legal = address(code, 0);
    const std::pair<const char*, const char*> required[] = {{"STREET", "улица"}, {"POSTCODE", "индекс"},
                                                            {"ADDRESS", "адрес"}, {"OKTMO", "ОКТМО"}};
    for (const auto& [column, caption] : required)
        if (RowText(legal, column).trimmed().isEmpty()) {
            fail(QStringLiteral("Необходимо заполнить поле \"") + QString::fromUtf8(caption) +
                 QStringLiteral("\" в разделе \"Юридический адрес\" в карточке природопользователя"));
            return;
        }
    XmlElement(list, QStringLiteral("ADDJ_OKATO"), RowText(legal, "OKTMO"));
    XmlElement(list, QStringLiteral("ADDJ_INDEX"), RowText(legal, "POSTCODE"));
    XmlElement(list, QStringLiteral("ADDR_JUR"), Joined(legal, {"RAYON", "CITY"}));
    XmlElement(list, QStringLiteral("ADDJ_STREET"), Joined(legal, {"STREET", "HOUSE", "CORPUS"}));

    const TRowValues actual = address(code, 2);
    if (RowText(actual, "OKTMO").trimmed().isEmpty()) {
        fail(NoActualOktmo + QStringLiteral("природопользователя"));
        return;
    }
    XmlOptional(list, QStringLiteral("ADDF_OKATO"), RowText(actual, "OKTMO"));
    XmlOptional(list, QStringLiteral("ADDF_INDEX"), RowText(actual, "POSTCODE"));
    XmlOptional(list, QStringLiteral("ADDR_FACT"), Joined(actual, {"RAYON", "CITY"}));
    XmlOptional(list, QStringLiteral("ADDF_STREET"), Joined(actual, {"STREET", "HOUSE", "CORPUS"}));
    if (RowText(actual, "ADDRESS").trimmed().isEmpty()) {
        message(QStringLiteral("Необходимо заполнить поле \"Фактический адрес\" в карточке природопользователя"),
                Warning);
        return;
    }

    const TRowValues postal = address(code, 1);
    XmlOptional(list, QStringLiteral("ADDP_OKATO"), RowText(postal, "OKTMO"));
    XmlOptional(list, QStringLiteral("ADDP_INDEX"), RowText(postal, "POSTCODE"));
    XmlOptional(list, QStringLiteral("ADDR_POST"), Joined(postal, {"RAYON", "CITY"}));
    XmlOptional(list, QStringLiteral("ADDP_STREET"), Joined(postal, {"STREET", "HOUSE", "CORPUS"}));
    const TRowValues head = chief(code);
    XmlOptional(list, QStringLiteral("PHONE"), Cleaned(head.value(QStringLiteral("PHONE"))));
    XmlOptional(list, QStringLiteral("EMAIL"), Cleaned(head.value(QStringLiteral("EMAIL"))));
    XmlOptional(list, QStringLiteral("FAX"), Cleaned(head.value(QStringLiteral("FAX"))));
    XmlOptional(list, QStringLiteral("ORG_SCALE"), orgScale(code));
    XmlOptional(list, QStringLiteral("CHIEF"), Cleaned(head.value(QStringLiteral("FIO"))));
    XmlOptional(list, QStringLiteral("CHIEF_POST"), Cleaned(head.value(QStringLiteral("NDOLJ"))));
    XmlOptional(list, QStringLiteral("PHONE_CHIEF"), Cleaned(head.value(QStringLiteral("PHONE"))));
    XmlOptional(list, QStringLiteral("CURR_ACC"), RowText(card, "RSCH"));
    XmlOptional(list, QStringLiteral("BANK"), Cleaned(card.value(QStringLiteral("NAB"))));
    XmlOptional(list, QStringLiteral("BIC"), RowText(card, "BIK"));
    XmlOptional(list, QStringLiteral("KORR_ACC"), RowText(card, "KOR"));
    XmlOptional(list, QStringLiteral("OKPO"), RowText(card, "OKPO"));
    XmlElement(list, QStringLiteral("MANUFACTURER"), QStringLiteral("false"));
    XmlElement(list, QStringLiteral("IMPORTER"), QStringLiteral("false"));
    if (!RowText(card, "OK29").trimmed().isEmpty()) {
        list << QStringLiteral("<OKVED>");
        XmlElement(list, QStringLiteral("OKVED_CODE"), Cleaned(card.value(QStringLiteral("OK29"))));
        list << QStringLiteral("</OKVED>");
    }
}

void TDeclarationXml::calcPaymentHead(QStringList& list, const TRowValues& card, const TRowValues& title,
                                      const QString& code)
{
    list << QStringLiteral("<CALC_PAYMENT>");
    XmlElement(list, QStringLiteral("YEAR"), QString::number(year()));
    XmlElement(list, QStringLiteral("RPT_PERIOD"), QStringLiteral("0"));
    if (title.value(QStringLiteral("FORMTYPE")).toInt() != 0) {
        XmlElement(list, QStringLiteral("TYPE_DOC"), QStringLiteral("2"));
        XmlElement(list, QStringLiteral("NUMB_COR_RPT"), RowText(title, "NKOR"));
    } else {
        XmlElement(list, QStringLiteral("TYPE_DOC"), QStringLiteral("1"));
    }
    const QString rpn = RowText(title, "RPN_CODE");
    XmlElement(list, QStringLiteral("RPN_CODE"), rpn);
    if (!rpn.isEmpty())
        XmlElement(list, QStringLiteral("ROSPRIR"), rpnName(rpn));
    XmlElement(list, QStringLiteral("FNAME"), Cleaned(card.value(QStringLiteral("SNAZ"))));
    XmlElement(list, QStringLiteral("ADDR_STR"), Cleaned(address(code, 2).value(QStringLiteral("ADDRESS"))));
    const QString scale = orgScale(code);
    XmlElement(list, QStringLiteral("ORG_SCALE"), scale.isEmpty() ? QStringLiteral("4") : scale);
    const TRowValues head = chief(code);
    XmlOptional(list, QStringLiteral("CHIEF"), Cleaned(head.value(QStringLiteral("FIO"))));
    XmlOptional(list, QStringLiteral("PHONE"), Cleaned(head.value(QStringLiteral("PHONE"))));
    for (const char* name : {"CF_ND", "CF_VR", "CF_L"})
        XmlElement(list, QString::fromLatin1(name), QStringLiteral("1.00"));
}

QString TDeclarationXml::TotallDownload(const QString& code, const QStringList& subdivisions, const QString& folder,
                                        const QDateTime& moment)
{
    if (code.isEmpty())
        return {};
    ExternalStorageMD.clear();
    ExportFailed = false;
    progress(QStringLiteral("Заполнение сведений о предприятии..."), 0, 0);
    const TRowValues card =
        SelectRows(query_,
                   QStringLiteral("select KOD, SNAZ, PNAZ, INN, KPP, REGR, DATEREGINN, RSCH, NAB, BIK, KOR, OKPO, OK29 "
                                  "from B0002 where KOD = :KOD"),
                   {code})
            .value(0);
    const QString path =
        (QDir(folder).filePath(FileName(region(), RowText(card, "SNAZ"), sheet_.Context.YearText, moment))).trimmed();

    // the sheet of the nature user, its OKTMO list and title row
    sheet_.Context.Kodp = code;
    sheet_.UpdateOKATOCombo(subdivisions);
    sheet_.UpdateData();
    const TRowValues title =
        SelectRows(query_,
                   QStringLiteral("select first 1 RPN_CODE, FORMTYPE, NKOR from PAYMENT_TITLE where KODP = :KODP "
                                  "and REG starting with :REG and YEAR_ = :YEAR_ and PQ = :PQ"),
                   {code, region(), year(), sheet_.Context.Period})
            .value(0);

    const QString name = RowText(card, "SNAZ");
    if (RowText(title, "RPN_CODE").trimmed().isEmpty()) {
        message(QStringLiteral("Не указан код РПН для ") + name, Warning);
        ExportFailed = true;
    }
    if (RowText(card, "KPP").trimmed().isEmpty()) {
        message(QStringLiteral("Не указан код КПП для ") + name, Warning);
        ExportFailed = true;
        return {};
    }
    if (RowText(card, "REGR").trimmed().isEmpty()) {
        message(QStringLiteral("Не указан код ОГРН для ") + name, Warning);
        ExportFailed = true;
        return {};
    }

    const bool yearPeriod = sheet_.Context.Period == dpYear;
    const int calcType = title.value(QStringLiteral("FORMTYPE")).toInt() + 1;
    TXmlPieces root;
    root.Start(QStringLiteral("DATA_PACKET_NI"),
               {{QStringLiteral("Version"), QStringLiteral("1.8")},
                {QStringLiteral("Program"), QStringLiteral("ПК ВЕСТРА")},
                {QStringLiteral("ExpDate"), FormatXmlDate(moment, 1)},
                {QStringLiteral("DocType"), QStringLiteral("0")},
                {QStringLiteral("RPN_TO"), RowText(title, "RPN_CODE")},
                {QStringLiteral("YEAR"), sheet_.Context.YearText},
                {QStringLiteral("RPT_PERIOD"), yearPeriod ? QStringLiteral("0") : QString::number(sheet_.Context.Period)},
                {QStringLiteral("CALC_TYPE"), QString::number(calcType)},
                {QStringLiteral("NUMB_COR_RPT"), yearPeriod ? RowText(title, "NKOR") : QStringLiteral("0")},
                {QStringLiteral("INN"), RowText(card, "INN")},
                {QStringLiteral("KPP"), RowText(card, "KPP")},
                {QStringLiteral("OGRN"), RowText(card, "REGR")}});
    QStringList lines{root.Pieces.first() + QStringLiteral("<ORG_INFO>")};
    Save_ORG_INFO(card, code, lines);
    if (ExportFailed) {
        message(QStringLiteral("Выгрузка не сформирована"), Warning);
        return {};
    }

    // the seven passes over the subdivisions, in the document's order; a result above 0 ends the export
    const std::pair<const char*, std::function<int(const QString&)>> passes[] = {
        {"Разрешения на выброс...",
         [&](const QString& sub) {
             Save_EMISSION_DOC(lines, sub);
             progress(stepOf(sub, QStringLiteral(" Разрешение на выброс ЗВ...")), 0, 0);
             return 0;
         }},
        {"Разрешения на сброс...", [&](const QString& sub) { return Save_WATER_DOC(lines, sub), 0; }},
        {"Лимиты на размещение отходов...", [&](const QString& sub) { return Save_WASTE_DOC(lines, sub), 0; }},
        {"Технический отчет ...", [&](const QString& sub) { return Save_DOC_TECH_RPT(lines, sub); }},
        {"Производственные территории ...", [&](const QString& sub) { return Save_EMISS_OBJECT(lines, sub); }},
        {"Выпуски ...", [&](const QString& sub) { return Save_WATER_OBJECT(lines, sub); }},
        {"Объекты размещения отходов ...", [&](const QString& sub) { return Save_WASTE_OBJECT(lines, sub), 0; }},
    };
    for (const auto& [status, write] : passes) {
        const QString text = QString::fromUtf8(status);
        progress(text, 0, int(subdivisions.size()));
        for (int i = 0; i < subdivisions.size(); ++i) {
            if (write(subdivisions[i]) > 0)
                return ExportFailed = true, QString();
            progress(text, i + 1, int(subdivisions.size()));
        }
    }

    if (address(code, 2).value(QStringLiteral("OKTMO")).toString().trimmed().isEmpty()) {
        noActualOktmo(code);
        ExportFailed = true;
        return {};
    }
    calcPaymentHead(lines, card, title, code);
    const QStringList territories = sheet_.OktmoList;
    progress(QStringLiteral("Расчет платы ..."), 0, int(territories.size()));
    int done = 0;
    for (const QString& oktmo : territories) {
        progress(QStringLiteral("Заполнение платежей по ОКТМО ") + oktmo, done++, int(territories.size()));
        sheet_.Context.Oktmo = oktmo;
        QStringList block;
        try {
            if (Save_CALC_PAYMENT(block, oktmo) > 0) {
                ExportFailed = true;
                return {};
            }
        } catch (const std::exception&) {
            // a block cut short would leave its elements open and its sums wrong: no document at all
            message(QStringLiteral("Выгрузка не сформирована: ошибка в расчете платы по ОКТМО ") + oktmo +
                        QStringLiteral(" (блок TOTAL_CALC):\n") + ExceptionMessage(std::current_exception()),
                    Warning);
            ExportFailed = true;
            return {};
        }
        lines += block;
    }
    lines << QStringLiteral("</CALC_PAYMENT>") << QStringLiteral("</ORG_INFO>");
    if (!ExternalStorageMD.isEmpty())
        SaveExternalStorages(lines);
    // the exchange format defines the element but no rule for its value: it stays empty
    lines << QStringLiteral("<CHECKSUM></CHECKSUM>") << QStringLiteral("</DATA_PACKET_NI>");

    TReplacingFile file(path);
    const QByteArray bytes = XmlDocumentBytes(lines, DeclarationLayout);
    if (!file.Open() || file.write(bytes) != bytes.size() || !file.Commit()) {
        message(WriteFailed, Warning);
        ExportFailed = true;
        return {};
    }
    message(QStringLiteral("Выгрузка произведена успешно"), QStringLiteral("Результат..."));
    return path;
}

}   // namespace feecalc

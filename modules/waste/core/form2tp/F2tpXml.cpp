#include "modules/waste/core/form2tp/F2tpXml.h"

#include "modules/waste/core/DM.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Fields.h"
#include "platform/db/IBSQL.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/TextRoutines.h"
#include "platform/xml/XmlPieces.h"

#include <QDir>
#include <QFile>

namespace waste {

namespace {

// A fact of the report packet: the element and the O2TPR1 column of its amount.
struct TFactAmount
{
    const char* Element;
    const char* Column;
};

constexpr TFactAmount FactAmounts[] = {
    {"TP2_BP_ACCUM_WASTE", "NALOTX"}, {"TP2_FORMING", "FACTOB"},       {"TP2_ARRIVAL", "KOLOTX"},
    {"TP2_IMP_ARRIVAL", "KOLOTXIMP"}, {"TP2_ISPOTX", "ISPOTX"},        {"TP2_SOTX", "SOTX"},
    {"TP2_TRANSF", "DRPRED"},         {"TP2_TR_ISPOTX", "DRPREDISP"},  {"TP2_TR_SOTX", "DRPREDOB"},
    {"TP2_TR_STOR", "DRPREDHR"},      {"TP2_TR_DISP", "DRPREDZAH"},    {"TP2_RAZM", "OBRAZM"},
    {"TP2_RAZM_STOR", "OBRAZMHR"},    {"TP2_RAZM_DISP", "OBRAZMZAH"},  {"TP2_ACCUM_WASTE", "ENDOTX"},
    {"TP2_PROC", "ISPOTX"},           {"TP2_ISPOTX_RECICL", "UTIL_1"}, {"TP2_ISPOTX_PROC", "UTIL_2"},
    {"TP2_SOTX_PROC", "SOTX_1"},      {"TP2_TR_PROC", "DRPRED"},
};

// An amount of the service request: the element of a regional operator's line and of a municipal
// solid waste operator's line, with the column each reads.
struct TOperatorAmount
{
    const char* Regional;
    const char* RegionalColumn;
    const char* Tko;
    const char* TkoColumn;
};

constexpr TOperatorAmount OperatorAmounts[] = {
    {"balance_of_beginning", "NALOTX", "balance_of_beginning", "NALOTX"},
    {"accumulation", "FACTOB", "accumulation", "FACTOB"},
    {"receipt_all", "KOLOTX", "receipt_all", "KOLOTX"},
    {"receipt_regions", "KOLOTX_OTHER", "receipt_living_spaces", "KOLOTX_OTHER"},
    {"receipt_import", "KOLOTXIMP", "receipt_other_regions", "KOLOTXIMP"},
    {"receipt_from_own", "KOLOTX_SELF", "after_processing", "NEWOTX"},
    {"receipt_from_own_regions", "KOLOTX_SELFOTH", "after_processing_own_objects", "KOLOTX_SELF"},
    {"accumulation_after_processing", "NEWOTX", "after_processing_return", "KOLOTX_SELF"},
    {"processed", "ISPOTX", "after_processing_not_return", "KOLOTX_SELF"},
    {"disposal_all", "TOTAL_UTIL", "processed_all", "ISPOTX"},
    {"disposal_recycling", "UTIL_1", "processed_living_spaces", "ISPOTX"},
    {"disposal_pre_processed", "UTIL_2", "disposal_all", "TOTAL_UTIL"},
    {"neutralized", "SOTX", "disposal_recycling", "UTIL_1"},
    {"transfer_solid", "SOTX_1", "disposal_energy", "UTIL_2"},
    {"transfer_for_processed", "DRPRED", "neutralized_all", "DRPRED"},
    {"transfer_for_processed_regions", "DRPRED_OTHER", "transfer_processed_all", "DRPRED_OTHER"},
    {"transfer_for_disposal", "DRPREDISP", "transfer_other_region", "DRPREDISP"},
    {"transfer_for_disposal_regions", "DRPREDISP_OTHER", "transfer_disposal_all", "DRPREDISP_OTHER"},
    {"transfer_for_neutralized", "DRPREDOB", "transfer_disposal_other_region", "DRPREDOB"},
    {"transfer_for_neutralized_regions", "DRPREDOB_OTHER", "transfer_disposal_energy", "DRPREDOB_OTHER"},
    {"transfer_for_storage", "DRPREDHR", "transfer_disposal_energy_regions", "DRPREDHR"},
    {"transfer_for_storage_regions", "DRPREDHR_OTHER", "transfer_neutralized_all", "DRPREDHR_OTHER"},
    {"transfer_to_landfill", "DRPREDZAH", "transfer_neutralized_other_region", "DRPREDZAH"},
    {"transfer_to_landfill_regions", "DRPREDZAH_OTHER", "transfer_burial_all", "DRPREDZAH_OTHER"},
    {"transfer_to_own", "PER_SELF", "transfer_burial_other_region", "PER_SELF"},
    {"transfer_to_own_regions", "PER_SELFOTH", "storage_after_processing", "PER_SELFOTH"},
    {"distribution_storage", "OBRAZMHR", "burial_of_year", "OBRAZMHR"},
    {"distribution_landfill", "OBRAZMZAH", "burial_living_spaces_of_year", "OBRAZMZAH"},
    {"balance_of_end_of_period", "ENDOTX", "balance_of_end_of_period", "ENDOTX"},
};

QString Text(const TXmlRow& row, const char* column)
{
    const QVariant value = row.value(QString::fromLatin1(column));
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return FormatFloatTrimmed(value.toDouble());
    return value.toString();
}

double Amount(const TXmlRow& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toDouble();
}

QList<TXmlRow> SelectRows(const QString& sql, const QVariantList& params)
{
    QList<TXmlRow> rows;
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(sql);
    query.Prepare();
    for (int i = 0; i < params.size(); ++i)
        query.Params(i).SetAsVariant(params[i]);
    for (query.ExecQuery(); !query.Eof(); query.Next()) {
        TXmlRow row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row.insert(query.Fields(i).Name().toUpper(), query.Fields(i).AsVariant());
        rows.append(row);
    }
    query.Close();
    return rows;
}

const QString Collection = QStringLiteral("collection");

// The elements of an address: its territory code, postcode, district and town, street and house.
constexpr TF2tpXmlWriter::TAddressNames LegalAddress{"ADDJ_OKATO", "ADDJ_INDEX", "ADDR_JUR", "ADDJ_STREET"};
constexpr TF2tpXmlWriter::TAddressNames ActualAddress{"ADDF_OKATO", "ADDF_INDEX", "ADDR_FACT", "ADDF_STREET"};
constexpr TF2tpXmlWriter::TAddressNames PostalAddress{"ADDP_OKATO", "ADDP_INDEX", "ADDR_POST", "ADDP_STREET"};

}   // namespace

QString XmlAmount(double value, QChar separator)
{
    QString text = QString::number(value, 'f', 6);
    if (text == QLatin1String("-0.000000"))
        text.remove(0, 1);
    return text.replace(QLatin1Char('.'), separator);
}

TXmlRow XmlRowOfRecord(const TDataSet* set)
{
    TXmlRow row;
    const TFields& fields = set->Fields();
    for (int i = 0; i < fields.Count(); ++i)
        row.insert(fields[i]->FieldName.toUpper(), fields[i]->AsVariant());
    return row;
}

TF2tpCard ReadF2tpCard(const QString& kod)
{
    TF2tpCard card;
    const QList<TXmlRow> rows = SelectRows(
        QStringLiteral("select KOD, PNAZ, SNAZ, INN, KPP, REGR, OKPO, OK29, OKVEDRAZ, DATEREGINN, DATEINN from B0002 "
                       "where KOD = ?"),
        {kod});
    if (rows.isEmpty())
        return card;
    const TXmlRow& row = rows.first();
    card.Kod = Text(row, "KOD");
    card.Pnaz = Text(row, "PNAZ");
    card.Snaz = Text(row, "SNAZ");
    card.Inn = Text(row, "INN");
    card.Kpp = Text(row, "KPP");
    card.Regr = Text(row, "REGR");
    card.Okpo = Text(row, "OKPO");
    card.Ok29 = Text(row, "OK29");
    card.OkvedRaz = Text(row, "OKVEDRAZ");
    card.DateRegInn = row.value(QStringLiteral("DATEREGINN")).toDate();
    card.DateInn = row.value(QStringLiteral("DATEINN")).toDate();
    return card;
}

// ---- the writer ----

TF2tpXmlWriter::TF2tpXmlWriter(TF2tpXmlContext context) : c_(std::move(context)) {}

QString TF2tpXmlWriter::value(const QString& sql, const QVariantList& params) const
{
    return DM->GetSqlValue(sql, params);
}

QString TF2tpXmlWriter::address(const QString& code, int id, const QString& expression) const
{
    return StripLeadingComma(
        value(QStringLiteral("select ") + expression + QStringLiteral(" from ADDRESSES where NUCODE = ? and ID = ?"),
              {code, id}));
}

QString TF2tpXmlWriter::identifier(const QString& code) const
{
    return DigitsToHexId(code, 32);
}

QString TF2tpXmlWriter::orgScale(const QString& code) const
{
    static constexpr std::pair<int, const char*> scales[] = {{8, "6"}, {7, "5"}, {6, "4"}, {12, "3"}};
    for (const auto& [id, scale] : scales) {
        const QString found = value(QStringLiteral("select ID from NU_ATTR where ID = ? and CODE = ?"), {id, code});
        if (!found.isEmpty() && found != QLatin1String("0"))
            return QString::fromLatin1(scale);
    }
    return QString();
}

QString TF2tpXmlWriter::sprdolj(const QString& code, int role, const QString& column) const
{
    return value(QStringLiteral("select ") + column + QStringLiteral(" from SPRDOLJ where KODP = ? and KODD = ?"),
                 {code, role});
}

QString TF2tpXmlWriter::rosprir() const
{
    return value(QStringLiteral("select NKOM from KOMDATA where cast(? as varchar(20)) like REG || '%'"), {c_.Region});
}

QString TF2tpXmlWriter::FileName() const
{
    const QString okato =
        value(QStringLiteral("select OKATO from ADDRESSES where NUCODE = ? and ID = 0"), {c_.Kodp});
    return okato.left(2) + QStringLiteral("_2тпо_") + ReplaceQuotesWithBlanks(c_.Card.Snaz) + QLatin1Char('_') +
           QString::number(c_.Year) + QLatin1Char('_') + okato + QLatin1Char('_') +
           FormatDateTime(QStringLiteral("ddddd"), DateFromQt(c_.Today)) + QStringLiteral(".xml");
}

void TF2tpXmlWriter::packetStart(TXmlPieces& p) const
{
    p.Start(QStringLiteral("DATA_PACKET_NI"),
            {{QStringLiteral("Version"), QStringLiteral("1.8")},
             {QStringLiteral("Program"), QStringLiteral("VESTRA")},
             {QStringLiteral("ExpDate"), FormatXmlDate(QDateTime(c_.Today, QTime(0, 0)), 1)},
             {QStringLiteral("DocType"), QStringLiteral("3")},
             {QStringLiteral("RPN_TO"), c_.RpnCode},
             {QStringLiteral("YEAR"), QString::number(c_.Year)},
             {QStringLiteral("RPT_PERIOD"), QStringLiteral("0")},
             {QStringLiteral("CALC_TYPE"), QStringLiteral("0")},
             {QStringLiteral("NUMB_COR_RPT"), QString()},
             {QStringLiteral("INN"), c_.Card.Inn},
             {QStringLiteral("KPP"), c_.Card.Kpp},
             {QStringLiteral("OGRN"), c_.Card.Regr}});
}

void TF2tpXmlWriter::regDate(TXmlPieces& p, const QString& text) const
{
    if (text.isEmpty()) {
        if (c_.Warn)
            c_.Warn(QStringLiteral("Не заполнено обязательное поле \"Дата регистрации\""));
        return;
    }
    p.Element(QStringLiteral("REG_DATE"), text);
}

void TF2tpXmlWriter::addressElements(TXmlPieces& p, const QString& code, int id, const TAddressNames& names,
                                     const QString& codeColumn, bool optional) const
{
    const QString values[] = {address(code, id, codeColumn), address(code, id, QStringLiteral("POSTCODE")),
                              address(code, id, QStringLiteral("RAYON || ',' || CITY")),
                              address(code, id, QStringLiteral("STREET || ',' || HOUSE || ',' || CORPUS"))};
    for (int i = 0; i < 4; ++i) {
        if (optional)
            p.Optional(QString::fromLatin1(names[i]), values[i]);
        else
            p.Element(QString::fromLatin1(names[i]), values[i]);
    }
}

void TF2tpXmlWriter::Save_ORG_INFO(const QString& code, QStringList& lines)
{
    const TF2tpCard& card = c_.Card;
    TXmlPieces p;
    p.Start(QStringLiteral("ORG_INFO"));
    p.Element(QStringLiteral("ID_ORG"), identifier(code));
    p.Element(QStringLiteral("FNAME"), card.Pnaz);
    p.Element(QStringLiteral("SNAME"), card.Snaz);
    p.Element(QStringLiteral("FINDIVID"), QStringLiteral("false"));
    p.Element(QStringLiteral("INN"), card.Inn);
    p.Optional(QStringLiteral("OGRN"), card.Regr);
    regDate(p, FormatIsoDate(card.DateRegInn));
    p.Optional(QStringLiteral("KPP"), card.Kpp);
    addressElements(p, code, 0, LegalAddress, QStringLiteral("OKATO"), false);
    addressElements(p, code, 2, ActualAddress, QStringLiteral("OKATO"), true);
    addressElements(p, code, 1, PostalAddress, QStringLiteral("OKATO"), true);
    const QString scale = orgScale(code);
    if (!scale.isEmpty())
        p.Element(QStringLiteral("ORG_SCALE"), scale);
    p.Optional(QStringLiteral("CHIEF"), sprdolj(code, 1, QStringLiteral("FIO")));
    p.Optional(QStringLiteral("PHONE_CHIEF"), sprdolj(code, 1, QStringLiteral("PHONE")));
    p.Optional(QStringLiteral("ACNTG"), sprdolj(code, 2, QStringLiteral("FIO")));
    p.Optional(QStringLiteral("PHONE_ACNTG"), sprdolj(code, 2, QStringLiteral("PHONE")));
    p.Element(QStringLiteral("SEP_DIV"), QStringLiteral("false"));
    p.Start(QStringLiteral("OKVED"));
    p.Element(QStringLiteral("OKVED_CODE"), card.Ok29);
    p.End(QStringLiteral("OKVED"));
    lines += p.Pieces;
}

void TF2tpXmlWriter::emissObject(TXmlPieces& p, const QString& code, const QString& name, bool always)
{
    const QString oktmo = address(code, 2, QStringLiteral("OKTMO"));
    const QString place = address(code, 2, QStringLiteral("ADDRESS"));
    const QString who = QStringLiteral("У природопользователя ") + code + QLatin1Char(' ') + name + QLatin1Char(' ');
    if (oktmo.isEmpty()) {
        WarningFlag = true;
        if (c_.Warn)
            c_.Warn(who + QStringLiteral("не заполнено ОКТМО фактического адреса"));
    }
    if (place.isEmpty()) {
        WarningFlag = true;
        if (c_.Warn)
            c_.Warn(who + QStringLiteral("не заполнен фактический адрес"));
    }
    const QString category =
        value(QStringLiteral("select max(ID) from NU_ATTR where CODE = ? and ID between 1 and 4"), {code});
    const QString objectCode =
        value(QStringLiteral("select GS(KT) || '-' || GS(KP) || '-' || GS(PN) || '-' || GS(PO) from EREN16 "
                             "where KODP = ?"),
              {code});
    p.Start(QStringLiteral("EMISS_OBJECT"));
    p.Element(QStringLiteral("ID_EO"), identifier(code));
    p.Element(QStringLiteral("NAME_EO"), name);
    p.Element(QStringLiteral("OKATO"), oktmo);
    p.Element(QStringLiteral("ADDR_EO"), place);
    p.Element(QStringLiteral("URBAN_AIR"), QStringLiteral("false"));
    p.Element(QStringLiteral("OBJ_EXPLOITATION"), QStringLiteral("1"));
    p.Element(QStringLiteral("NOT_REG_OBJ"), QStringLiteral("false"));
    if (always) {
        p.Element(QStringLiteral("OBJ_DECL_CATEGORY"), category);
        p.Element(QStringLiteral("OBJ_CODE"), objectCode);
    } else {
        p.Optional(QStringLiteral("OBJ_DECL_CATEGORY"), category);
        p.Optional(QStringLiteral("OBJ_CODE"), objectCode);
    }
    p.End(QStringLiteral("EMISS_OBJECT"));
}

void TF2tpXmlWriter::Save_EMISS_OBJECT(const QString& code, QStringList& lines)
{
    TXmlPieces p;
    emissObject(p, code, value(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {code}), false);
    lines += p.Pieces;
}

void TF2tpXmlWriter::reportHead(TXmlPieces& p, const QString& code) const
{
    const QString oktmo = address(code, 2, QStringLiteral("OKTMO"));
    const auto card = [&](const char* column) {
        return value(QStringLiteral("select ") + QString::fromLatin1(column) + QStringLiteral(" from B0002 where KOD = ?"),
                     {code});
    };
    p.Element(QStringLiteral("DOC_YEAR"), QString::number(c_.Year));
    p.Element(QStringLiteral("RPN_CODE"), c_.RpnCode.trimmed());
    p.Optional(QStringLiteral("ROSPRIR"), rosprir());
    p.Element(QStringLiteral("ID_EO"), identifier(code));
    p.Optional(QStringLiteral("FNAME"), card("PNAZ"));
    p.Optional(QStringLiteral("SNAME"), card("SNAZ"));
    p.Optional(QStringLiteral("ADDR_STR"), address(code, 1, QStringLiteral("ADDRESS")));
    p.Optional(QStringLiteral("INN"), card("INN"));
    p.Element(QStringLiteral("OKATO"), oktmo);
    p.Element(QStringLiteral("RPT_OKATO"), oktmo);
}

void TF2tpXmlWriter::fact(TXmlPieces& p, const TXmlRow& row, bool always) const
{
    p.Start(QStringLiteral("RPT_2TP_WASTE_FACT"));
    const std::pair<const char*, const char*> texts[] = {
        {"NONE_FKKO_NAME", "NKTV"}, {"WST_CODE", "KTV"}, {"WSTYPE", "KL_OP"}};
    for (const auto& [element, column] : texts) {
        if (always)
            p.Element(QString::fromLatin1(element), Text(row, column));
        else
            p.Optional(QString::fromLatin1(element), Text(row, column));
    }
    for (const TFactAmount& amount : FactAmounts)
        p.Element(QString::fromLatin1(amount.Element), XmlAmount(Amount(row, amount.Column), c_.Separator));
    p.End(QStringLiteral("RPT_2TP_WASTE_FACT"));
}

void TF2tpXmlWriter::Save_RPT_2TP_WASTE(const QString& code, QStringList& lines)
{
    TXmlPieces p;
    p.Start(QStringLiteral("RPT_2TP_WASTE"));
    reportHead(p, code);
    for (const TXmlRow& row :
         SelectRows(QStringLiteral("select * from O2TPR1 where KODP = ? and REG starting with ? and YEAR_ = ? "
                                   "order by ID"),
                    {code, c_.Region, c_.Year}))
        fact(p, row, false);
    p.End(QStringLiteral("RPT_2TP_WASTE"));
    lines += p.Pieces;
}

void TF2tpXmlWriter::progress(int minimum, int maximum, int position, const QString& status) const
{
    if (c_.Progress)
        c_.Progress(minimum, maximum, position, status);
}

QStringList TF2tpXmlWriter::ReportPacket(const QString& code, const QStringList& codes)
{
    const int last = int(codes.size()) - 1;
    progress(1, 3, 1, QStringLiteral("Подготовка файла..."));
    TXmlPieces p;
    packetStart(p);
    progress(1, 3, 2, QStringLiteral("Сведения об организации..."));
    Save_ORG_INFO(code, p.Pieces);
    for (int i = 0; i <= last; ++i)
        if (!codes[i].isEmpty()) {
            progress(0, last, i, QStringLiteral("Сведения производственных территориях..."));
            Save_EMISS_OBJECT(codes[i], p.Pieces);
        }
    for (int i = 0; i <= last; ++i)
        if (!codes[i].isEmpty()) {
            progress(0, last, i, QStringLiteral("Выгрузка отчетов по форме 2(тп)-отходы..."));
            Save_RPT_2TP_WASTE(codes[i], p.Pieces);
        }
    p.End(QStringLiteral("ORG_INFO"));
    p.End(QStringLiteral("DATA_PACKET_NI"));
    return p.Pieces;
}

QStringList TF2tpXmlWriter::SingleReportPacket(TDataSet* lines)
{
    const TF2tpCard& card = c_.Card;
    const QString k = c_.Kodp;
    TXmlPieces p;
    p.Start(QStringLiteral("response"), {{QStringLiteral("type"), Collection}});
    packetStart(p);
    p.Start(QStringLiteral("ORG_INFO"));
    p.Element(QStringLiteral("ID_ORG"), identifier(card.Kod));
    p.Element(QStringLiteral("FNAME"), card.Pnaz);
    p.Element(QStringLiteral("SNAME"), card.Snaz);
    p.Element(QStringLiteral("FINDIVID"), QStringLiteral("false"));
    p.Element(QStringLiteral("INN"), card.Inn);
    p.Optional(QStringLiteral("OGRN"), card.Regr);
    regDate(p, card.DateRegInn.isValid() ? FormatDateTime(QStringLiteral("ddddd"), DateFromQt(card.DateRegInn))
                                         : QString());
    p.Element(QStringLiteral("KPP"), card.Kpp);
    addressElements(p, k, 0, LegalAddress, QStringLiteral("OKTMO"), false);
    addressElements(p, k, 2, ActualAddress, QStringLiteral("OKTMO"), false);
    const QString scale = orgScale(k);
    p.Element(QStringLiteral("ORG_SCALE"), scale.isEmpty() ? QStringLiteral("0") : scale);
    p.Element(QStringLiteral("CHIEF"), sprdolj(k, 1, QStringLiteral("FIO")));
    p.Element(QStringLiteral("PHONE_CHIEF"), sprdolj(k, 1, QStringLiteral("PHONE")));
    p.Element(QStringLiteral("CHSUB_DOC"), QString());
    p.Element(QStringLiteral("ACNTG"), sprdolj(k, 2, QStringLiteral("FIO")));
    p.Element(QStringLiteral("PHONE_ACNTG"), sprdolj(k, 2, QStringLiteral("PHONE")));
    p.Element(QStringLiteral("ACSUB_DOC"), QString());
    p.Element(QStringLiteral("SEP_DIV"), QStringLiteral("false"));
    p.Start(QStringLiteral("OKVED"));
    p.Element(QStringLiteral("OKVED_CODE"), card.Ok29);
    p.End(QStringLiteral("OKVED"));
    emissObject(p, k, card.Snaz, true);

    const QString oktmo = address(k, 2, QStringLiteral("OKTMO"));
    p.Start(QStringLiteral("RPT_2TP_WASTE"));
    p.Element(QStringLiteral("DOC_YEAR"), QString::number(c_.Year));
    p.Element(QStringLiteral("RPN_CODE"), c_.RpnCode.trimmed());
    p.Element(QStringLiteral("ROSPRIR"), rosprir());
    p.Element(QStringLiteral("ID_EO"), identifier(k));
    p.Element(QStringLiteral("EDOC_ID"), QString());
    p.Element(QStringLiteral("RPT_REGNUM"), QString());
    p.Element(QStringLiteral("FNAME"), card.Pnaz);
    p.Element(QStringLiteral("SNAME"), card.Snaz);
    p.Element(QStringLiteral("ADDR_STR"), address(k, 0, QStringLiteral("ADDRESS")));
    p.Element(QStringLiteral("INN"), card.Inn);
    p.Element(QStringLiteral("SNAME"), card.Snaz);
    p.Element(QStringLiteral("OKATO"), oktmo);
    p.Element(QStringLiteral("RPT_OKATO"), oktmo);
    if (lines && lines->Active())
        for (lines->First(); !lines->Eof(); lines->Next())
            fact(p, XmlRowOfRecord(lines), true);
    p.End(QStringLiteral("RPT_2TP_WASTE"));
    p.End(QStringLiteral("ORG_INFO"));
    p.End(QStringLiteral("DATA_PACKET_NI"));
    p.End(QStringLiteral("response"));
    return p.Pieces;
}

// ---- the service request ----

void TF2tpXmlWriter::municipality(TXmlPieces& p, const QString& name, const QString& oktmo) const
{
    p.Start(name, {{QStringLiteral("type"), QStringLiteral("object")},
                   {QStringLiteral("ref"), QStringLiteral("Rpn.Services.Nsi.Models.Municipality")},
                   {QStringLiteral("readonly"), QStringLiteral("true")}});
    p.Element(QStringLiteral("oktmo"), oktmo);
    if (!oktmo.isEmpty())
        p.Element(QStringLiteral("name"), value(QStringLiteral("select NAME from KLOKTMO where KOD = ?"), {oktmo}));
    p.End(name);
}

void TF2tpXmlWriter::Save_ORG_INFO22(const QString& code, QStringList& lines)
{
    const TF2tpCard& card = c_.Card;
    const QString street = QStringLiteral("CITY || ',' || STREET || ',' || HOUSE || ',' || CORPUS");
    const QList<TXmlRow> signatories = SelectRows(
        QStringLiteral("select first 1 PNAME, PSURNAME, PATRONYMIC, WORK_POSITION, IS_CEO, PHONE, EMAIL, "
                       "ATTORNEY_DETAILS from O2TPR2 where KODP = ? and REG starting with ? and YEAR_ = ?"),
        {code, c_.Region, c_.Year});
    const TXmlRow signatory = signatories.isEmpty() ? TXmlRow() : signatories.first();
    const TXmlAttributes boolean{{QStringLiteral("type"), QStringLiteral("boolean")}};

    TXmlPieces p;
    p.Start(QStringLiteral("applicant_information"),
            {{QStringLiteral("type"), QStringLiteral("object")},
             {QStringLiteral("ref"), QStringLiteral("App.Models.ApplicantInformation")}});
    p.Element(QStringLiteral("full_name_organization"), card.Pnaz);
    p.Element(QStringLiteral("short_name_organization"), card.Snaz);
    p.Element(QStringLiteral("legal_address_street"), address(code, 0, street));
    p.Element(QStringLiteral("legal_address_post"), address(code, 0, QStringLiteral("POSTCODE")));
    municipality(p, QStringLiteral("legal_address_municipality"), address(code, 0, QStringLiteral("OKTMO")));
    p.Element(QStringLiteral("post_address_street"), address(code, 1, street));
    p.Element(QStringLiteral("post_address_post"), address(code, 1, QStringLiteral("POSTCODE")));
    municipality(p, QStringLiteral("post_address_municipality"), address(code, 1, QStringLiteral("OKTMO")));
    p.Element(QStringLiteral("inn"), card.Inn);
    p.Optional(QStringLiteral("ogrn"), card.Regr);
    p.Optional(QStringLiteral("kpp"), card.Kpp);
    p.Element(QStringLiteral("is_separate"), QStringLiteral("false"), boolean);
    p.SelfClosing(QStringLiteral("branch_name"));
    p.SelfClosing(QStringLiteral("branch_kpp"));
    p.Element(QStringLiteral("code_okpo"), card.Okpo);
    p.Element(QStringLiteral("okved"), card.OkvedRaz);
    p.Element(QStringLiteral("ceo_full_name"), sprdolj(code, 1, QStringLiteral("FIO")));
    p.Element(QStringLiteral("ceo_position"), sprdolj(code, 1, QStringLiteral("NDOLJ")));
    p.Element(QStringLiteral("name"), Text(signatory, "PNAME"));
    p.Element(QStringLiteral("surname"), Text(signatory, "PSURNAME"));
    p.Element(QStringLiteral("patronymic"), Text(signatory, "PATRONYMIC"));
    p.Element(QStringLiteral("work_position"), Text(signatory, "WORK_POSITION"));
    p.Element(QStringLiteral("is_ceo"),
              signatory.value(QStringLiteral("IS_CEO")).toInt() == 1 ? QStringLiteral("true") : QStringLiteral("false"),
              boolean);
    p.Element(QStringLiteral("phone"), Text(signatory, "PHONE"));
    p.Element(QStringLiteral("email"), Text(signatory, "EMAIL"));
    p.Element(QStringLiteral("is_non_resident"), QStringLiteral("false"), boolean);
    p.Element(QStringLiteral("register_date"), FormatIsoDate(card.DateInn));
    p.Element(QStringLiteral("egrul_egrip_date"), FormatIsoDate(card.DateRegInn));
    p.Element(QStringLiteral("attorney_details"), Text(signatory, "ATTORNEY_DETAILS"));
    p.End(QStringLiteral("applicant_information"));
    lines += p.Pieces;
}

void TF2tpXmlWriter::operatorLine(TXmlPieces& p, const TXmlRow& row, bool tko) const
{
    const QString name = tko ? QStringLiteral("tko_regional_operator") : QStringLiteral("regional_operator");
    p.Start(name, {{QStringLiteral("type"), QStringLiteral("object")},
                   {QStringLiteral("ref"), tko ? QStringLiteral("Rpn.Services.Twotp.Models.WasteForm.TkoRegionalOperator")
                                               : QStringLiteral("Rpn.Services.Twotp.Models.WasteForm.RegionalOperator")}});
    p.Start(QStringLiteral("nsi_fkko"), {{QStringLiteral("type"), QStringLiteral("object")},
                                         {QStringLiteral("ref"), QStringLiteral("Rpn.Services.Nsi.Models.Fkko")},
                                         {QStringLiteral("readonly"), QStringLiteral("true")}});
    p.Element(QStringLiteral("code"), Text(row, "KTV"));
    p.Element(QStringLiteral("name"), Text(row, "NKTV"));
    p.End(QStringLiteral("nsi_fkko"));
    p.Element(QStringLiteral("danger_class"), Text(row, "KL_OP"));
    for (const TOperatorAmount& amount : OperatorAmounts)
        p.Element(QString::fromLatin1(tko ? amount.Tko : amount.Regional),
                  XmlAmount(Amount(row, tko ? amount.TkoColumn : amount.RegionalColumn), c_.Separator));
    p.End(name);
}

void TF2tpXmlWriter::Save_RPT_2TP_WASTE2022(const QString& code, QStringList& lines)
{
    const QList<TXmlRow> rows =
        SelectRows(QStringLiteral("select * from O2TPR1 where KODP = ? and REG starting with ? and YEAR_ = ? "
                                  "order by ID"),
                   {code, c_.Region, c_.Year});
    TXmlPieces p;
    for (const bool tko : {false, true}) {
        const QString collection = tko ? QStringLiteral("tko_regional_operators") : QStringLiteral("regional_operators");
        p.Start(collection, {{QStringLiteral("type"), Collection}});
        for (const TXmlRow& row : rows) {
            const int part = row.value(QStringLiteral("PARTNMBR")).toInt();
            if (tko ? part == 2 : part <= 1)
                operatorLine(p, row, tko);
        }
        p.End(collection);
    }
    reportHead(p, code);
    lines += p.Pieces;
}

QStringList TF2tpXmlWriter::ServiceRequest(const QString& code)
{
    progress(1, 3, 1, QStringLiteral("Подготовка файла..."));
    const QString exportDate = FormatXmlDate(QDateTime(c_.Today, QTime(0, 0)), 1);
    TXmlPieces p;
    p.Start(QStringLiteral("response"), {{QStringLiteral("type"), Collection},
                                         {QStringLiteral("Version"), QStringLiteral("1.0")},
                                         {QStringLiteral("Program"), QStringLiteral("VESTRA")},
                                         {QStringLiteral("ExpDate"), exportDate}});
    p.Element(QStringLiteral("uuid"), DigitsToHexId(code, 36),
              {{QStringLiteral("type"), QStringLiteral("object")}, {QStringLiteral("ref"), QStringLiteral("Uuid")}});
    p.Start(QStringLiteral("data"), {{QStringLiteral("type"), Collection}});
    p.Start(QStringLiteral("service_request"),
            {{QStringLiteral("type"), QStringLiteral("object")},
             {QStringLiteral("ref"), QStringLiteral("Rpn.Services.Twotp.Models.TwotpRequestWaste")},
             {QStringLiteral("state_service_id"), QStringLiteral("63")},
             {QStringLiteral("Version"), QStringLiteral("1.0")},
             {QStringLiteral("Program"), QStringLiteral("M1")},
             {QStringLiteral("ExpDate"), exportDate}});
    p.Start(QStringLiteral("territory_org"), {{QStringLiteral("type"), QStringLiteral("object")},
                                              {QStringLiteral("ref"), QStringLiteral("Rpn.Services.Nsi.Models.TerritoryOrg")},
                                              {QStringLiteral("readonly"), QStringLiteral("true")}});
    p.Element(QStringLiteral("code"), c_.RpnCode);
    p.Element(QStringLiteral("name"), value(QStringLiteral("select SNAME from KLRPN where RPN_CODE = ?"), {c_.RpnCode}));
    p.End(QStringLiteral("territory_org"));
    p.Start(QStringLiteral("region"), {{QStringLiteral("type"), QStringLiteral("object")},
                                       {QStringLiteral("ref"), QStringLiteral("Rpn.Services.Nsi.Models.Region")},
                                       {QStringLiteral("readonly"), QStringLiteral("true")}});
    p.Element(QStringLiteral("oktmo"), c_.ReportOktmo);
    p.Element(QStringLiteral("name"), c_.RegionName);
    p.End(QStringLiteral("region"));
    p.Element(QStringLiteral("report_year"), c_.YearText, {{QStringLiteral("type"), QStringLiteral("integer")}});
    progress(1, 3, 2, QStringLiteral("Сведения о заявителе..."));
    Save_ORG_INFO22(code, p.Pieces);
    progress(0, 0, 0, QStringLiteral("Выгрузка отчетов по форме 2(тп)-отходы..."));   // one report: Codes is the code
    Save_RPT_2TP_WASTE2022(code, p.Pieces);
    p.End(QStringLiteral("service_request"));
    p.End(QStringLiteral("data"));
    p.End(QStringLiteral("response"));
    return p.Pieces;
}

bool TF2tpXmlWriter::Write(const QString& folder, const QStringList& pieces, const TXmlLayout& layout)
{
    QFile file(QDir(folder).filePath(FileName().trimmed()));
    const QByteArray bytes = XmlDocumentBytes(pieces, layout);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        WarningFlag = true;
        if (c_.Warn)
            c_.Warn(XmlWriteFailedText);
        return false;
    }
    return true;
}

QString TF2tpXmlWriter::ResultText() const
{
    return WarningFlag ? QStringLiteral("Выгрузка произведена с замечаниями, пожалуйста, устраните")
                       : QStringLiteral("Выгрузка произведена успешно");
}

}   // namespace waste

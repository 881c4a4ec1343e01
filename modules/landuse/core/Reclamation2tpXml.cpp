#include "modules/landuse/core/Reclamation2tpXml.h"

#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/DataPacketApplicant.h"

#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>

namespace landuse {

namespace {

struct TReclamationLine
{
    const char* Key;
    const char* Code;
    const char* Name;
    const char* Element;   // of the older format
};

const TReclamationLine ReclamationLines[Section1Rows] = {
    {"disturbed_lands_period_start_total", "01", "Наличие нарушенных земель на 01.01.20__ всего", "LANDS_DISTURB_BEGIN_ALL"},
    {"worked_out_period_start", "02", "в том числе отработано", "PROCESSING_LANDS_BEGIN"},
    {"disturbed_lands_period_total", "03", "За отчетный 20__г. Нарушено земель - всего", "LANDS_DISTURB_ALL"},
    {"developed_from_total_disturbed_lands", "04", "Отработано из общей площади нарушенных земель", "WORKED_DISTURB_LAND"},
    {"reclaimed_land_total", "05", "Рекультивировано земель - всего", "RECULT_LANDS_ALL"},
    {"arable_land", "06", "в том числе под пашню", "RECULT_LANDS_ARABLE"},
    {"other_agricultural_land", "07", "другие сельскохозяйственные угодья", "RECULT_LANDS_AGRICULT"},
    {"forest_stands", "08", "лесные насаждения", "RECULT_LANDS_FOREST"},
    {"water_bodies", "09", "водоемы и другие цели", "RECULT_LANDS_WATERS"},
    {"disturbed_lands_period_end_total", "10", "Наличие нарушенных земель на 31.12.20__ - всего", "LANDS_DISTURB_END_ALL"},
    {"worked_out_period_end", "11", "в т.ч. отработано", "PROCESSING_LANDS_END"},
};

const char* const CauseColumns[Section1Columns] = {
    "total_hactare",           "development_mineral",        "leakage_during_transit",
    "during_construction_work", "during_reclamation_works",  "during_logging_operations",
    "during_survey_work",      "placing_industrial_solid_waste", "in_other_work"};

// Section II, lines 12 to 20: the older format's element with its decimals, the newer one's element.
const struct
{
    const char* Element;
    int Decimals;
    const char* SoilUse;
} TopsoilLines[Section2Rows] = {
    {"STORED_FERTILE_SOIL_BEGIN", 3, "soil_all_period_start"}, {"REMOVED_FERTILE_SOIL_S", 5, "soil_removed_area"},
    {"REMOVED_FERTILE_SOIL_V", 3, "soil_removed_volume"},      {"USED_FERTILE_SOIL_TOTAL", 3, "soil_used"},
    {"USED_FERTILE_SOIL_RECULT", 3, "soil_used_reclamation"},  {"USED_FERTILE_SOIL_IMPROV", 3, "soil_used_improvement"},
    {"USED_FERTILE_SOIL_OTHER", 3, "soil_used_other"},         {"IMPROVED_FERTILE_SOIL", 5, "soil_improved"},
    {"STORED_FERTILE_SOIL_END", 3, "soil_all_period_end"}};

const QString NoAuthorityCode = QStringLiteral("Не задан код Росприроднадзора");

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

// The nature user's size by the first of its attributes 6, 7, 8 and 12: 3 to 6, else 0.
int OrgScaleOf(const QList<int>& attributes)
{
    for (const int id : attributes)
        switch (id) {
        case 6: return 3;
        case 7: return 4;
        case 8: return 5;
        case 12: return 6;
        default: break;
        }
    return 0;
}

class TReclamation18Writer
{
public:
    TReclamation18Writer(TDocumentLines& lines, const T2tpXmlInput& input) : w_(lines), in_(input) {}

    void Write()
    {
        const TDocRow& a = in_.Card;
        w_.Open(QStringLiteral("DATA_PACKET_NI"),
                {{QStringLiteral("Version"), QStringLiteral("1.8")},
                 {QStringLiteral("Program"), QStringLiteral("Вестра 7.0")},
                 {QStringLiteral("ExpDate"), FormatXmlDate(in_.Now, 1)},
                 {QStringLiteral("DocType"), QStringLiteral("25")},
                 {QStringLiteral("RPN_TO"), a.Text(QStringLiteral("KODRPN"))},
                 {QStringLiteral("YEAR"), QString::number(in_.Now.date().year())},
                 {QStringLiteral("RPT_PERIOD"), QStringLiteral("0")},
                 {QStringLiteral("CALC_TYPE"), QStringLiteral("0")},
                 {QStringLiteral("NUMB_COR_RPT"), QString()},
                 {QStringLiteral("INN"), a.Text(QStringLiteral("INN"))},
                 {QStringLiteral("KPP"), a.Text(QStringLiteral("KPP"))},
                 {QStringLiteral("OGRN"), a.Text(QStringLiteral("REGR"))}});
        TDataPacketApplicant applicant;
        applicant.Card = a;
        applicant.LegalAddress = in_.LegalAddress;
        applicant.ActualAddress = in_.ActualAddress;
        applicant.Head = in_.Head;
        applicant.Individual = in_.Attributes.contains(61);
        applicant.SeparateDivision = in_.Attributes.contains(62);
        applicant.Manufacturer = in_.Attributes.contains(63);
        applicant.Importer = in_.Attributes.contains(64);
        applicant.OrgScale = OrgScaleOf(in_.Attributes);
        applicant.Iski = in_.Iski;
        WriteDataPacketApplicant(w_, applicant, {true, false});
        writeReport();
        w_.CloseAll();
    }

private:
    void writeReport()
    {
        const TDocRow& a = in_.Card;
        w_.Open(QStringLiteral("RPT_2TP_RECULT"));
        w_.Element(QStringLiteral("DOC_YEAR"), QString::number(in_.Year));
        w_.Optional(QStringLiteral("RPN_CODE"), a.Text(QStringLiteral("KODRPN")));
        w_.Optional(QStringLiteral("ROSPRIR"), a.Text(QStringLiteral("NAMERPN")));
        w_.Element(QStringLiteral("FNAME"), a.Text(QStringLiteral("PNAZ")));
        w_.Element(QStringLiteral("SNAME"), a.Text(QStringLiteral("SNAZ")));
        w_.Required(QStringLiteral("ADDR_STR"), in_.ObjectAddress ? in_.ObjectAddress->Text(QStringLiteral("ADDRESS")) : QString(),
                    QStringLiteral("Не задан фактический адрес объекта"));
        w_.Optional(QStringLiteral("OFFICIAL"), in_.Position);
        w_.Optional(QStringLiteral("FIO_OFFICIAL"), in_.FullName);
        w_.Element(QStringLiteral("INN"), a.Text(QStringLiteral("INN")));
        w_.Element(QStringLiteral("OGRN"), a.Text(QStringLiteral("REGR")));
        w_.Optional(QStringLiteral("KPP"), a.Text(QStringLiteral("KPP")));
        w_.Optional(QStringLiteral("OKPO"), a.Text(QStringLiteral("OKPO")));
        const QString oktmo = in_.LegalAddress.Text(QStringLiteral("OKTMO"));
        w_.Element(QStringLiteral("OKATO"), oktmo);
        w_.Element(QStringLiteral("RPT_OKATO"), oktmo);
        for (int k = 0; k < Section2Rows; ++k)
            w_.Element(Latin(TopsoilLines[k].Element), Figure2tpText(in_.Figures.Section2[k], TopsoilLines[k].Decimals));
        for (int c = 0; c < Section1Columns; ++c) {
            const auto& column = in_.Figures.Section1[c];
            if (std::all_of(column.begin(), column.end(), [](long double v) { return v == 0; }))
                continue;
            w_.Open(QStringLiteral("RPT_2TP_RECULT_FACT"));
            w_.Element(QStringLiteral("LANDS_DISTURB_TYPE"), QString::number(c));
            for (int l = 0; l < Section1Rows; ++l)
                w_.Element(Latin(ReclamationLines[l].Element), Figure2tpText(column[l], 5));
            w_.Close();
        }
        w_.Close();
    }

    TDocumentLines& w_;
    const T2tpXmlInput& in_;
};

class TReclamation10Writer
{
public:
    TReclamation10Writer(TDocumentLines& lines, const T2tpXmlInput& input) : w_(lines), in_(input) {}

    void Write()
    {
        OpenServiceRequest(w_, in_.Now, QStringLiteral("33"));
        WriteServiceRequestTerritory(w_, in_.Card.Text(QStringLiteral("KODRPN")), in_.ActualAddress.Text(QStringLiteral("OKTMO")));
        w_.Element(QStringLiteral("report_year"), QString::number(in_.Year), IntegerType);
        writeApplicant();
        w_.Line(QStringLiteral("<applicant_onv type=\"null\" />"));
        w_.Open(QStringLiteral("violations"), CollectionType());
        for (int l = 0; l < Section1Rows; ++l) {
            w_.Open(QStringLiteral("violation"), ObjectType(QStringLiteral("Rpn.Services.Twotp.Models.ReclamationForm.Violation")));
            w_.Element(QStringLiteral("unique_row_key"), Latin(ReclamationLines[l].Key));
            w_.Element(QStringLiteral("string_code"), Latin(ReclamationLines[l].Code));
            w_.Element(QStringLiteral("name"), QString::fromUtf8(ReclamationLines[l].Name));
            for (int c = 0; c < Section1Columns; ++c)
                w_.Element(Latin(CauseColumns[c]), Figure2tpText(in_.Figures.Section1[c][l], 5));
            w_.Close();
        }
        w_.Close();
        w_.Open(QStringLiteral("soil_uses"), ObjectType(QStringLiteral("Rpn.Services.Twotp.Models.ReclamationForm.ReclamationSoilUse")));
        for (int k = 0; k < Section2Rows; ++k)
            w_.Element(Latin(TopsoilLines[k].SoilUse), Figure2tpText(in_.Figures.Section2[k], 3));
        w_.Close();
        w_.CloseAll();
    }

private:
    void writeApplicant()
    {
        const TDocRow& a = in_.Card;
        const TDocRow& legal = in_.LegalAddress;
        const TDocRow& actual = in_.ActualAddress;
        const TDocRow& head = in_.Head;
        w_.Open(QStringLiteral("applicant_information"), ObjectType(QStringLiteral("App.Models.ApplicantInformation")));
        w_.Required(QStringLiteral("full_name_organization"), a.Text(QStringLiteral("PNAZ")),
                    QStringLiteral("Не задано Полное наименование природопользователя"));
        w_.Required(QStringLiteral("short_name_organization"), a.Text(QStringLiteral("SNAZ")),
                    QStringLiteral("Не задано Краткое наименование природопользователя"));
        w_.Optional(QStringLiteral("legal_address_street"), legal.Text(QStringLiteral("ADDRESS")));
        w_.Optional(QStringLiteral("legal_address_post"), legal.Text(QStringLiteral("POSTCODE")));
        WriteMunicipality(w_, QStringLiteral("legal_address_municipality"), legal.Text(QStringLiteral("OKTMO")));
        w_.Required(QStringLiteral("post_address_street"), actual.Text(QStringLiteral("ADDRESS")),
                    QStringLiteral("Не задано Фактический адрес природопользователя"));
        w_.Required(QStringLiteral("post_address_post"), actual.Text(QStringLiteral("POSTCODE")),
                    QStringLiteral("Не задан почтовый индекс фактического адреса природопользователя"));
        w_.Require(!actual.Text(QStringLiteral("OKTMO")).isEmpty(),
                   QStringLiteral("Не задано ОКТМО фактического адреса природопользователя"));
        WriteMunicipality(w_, QStringLiteral("post_address_municipality"), actual.Text(QStringLiteral("OKTMO")));
        w_.Required(QStringLiteral("inn"), a.Text(QStringLiteral("INN")), QStringLiteral("Не задано ИНН"));
        w_.Required(QStringLiteral("ogrn"), a.Text(QStringLiteral("REGR")), QStringLiteral("Не задано ОГРН"));
        w_.Optional(QStringLiteral("kpp"), a.Text(QStringLiteral("KPP")));
        if (in_.Attributes.contains(62)) {
            w_.Element(QStringLiteral("is_separate"), QStringLiteral("true"), BooleanType);
            if (const QString branch = a.Text(QStringLiteral("TERRITORY")); !branch.isEmpty())
                w_.Line(QStringLiteral("<branch_name >") + XmlEscaped(branch) + QStringLiteral("</branch_name>"));
        }
        w_.Optional(QStringLiteral("code_okpo"), a.Text(QStringLiteral("OKPO")));
        w_.Required(QStringLiteral("okved"), a.Text(QStringLiteral("OK29")), QStringLiteral("Не задан ОКВЭД"));
        w_.Optional(QStringLiteral("ceo_full_name"), head.Text(QStringLiteral("FIO")));
        w_.Optional(QStringLiteral("ceo_position"), head.Text(QStringLiteral("NDOLJ")));
        w_.Optional(QStringLiteral("phone"), head.Text(QStringLiteral("PHONE")));
        w_.Optional(QStringLiteral("email"), head.Text(QStringLiteral("EMAIL")));
        WriteNameWords(w_, in_.FullName, QStringLiteral("surname"), QStringLiteral("name"), QStringLiteral("patronymic"));
        w_.Optional(QStringLiteral("work_position"), in_.Position);
        if (!in_.FullName.isEmpty())
            w_.Element(QStringLiteral("is_ceo"), BoolToXmlText(in_.FullName == head.Text(QStringLiteral("FIO"))), BooleanType);
        w_.Line(QStringLiteral("<is_non_resident type=\"null\" />"));
        w_.ElementIf(!a.IsNull(QStringLiteral("DATEREGINN")), QStringLiteral("register_date"),
                     FormatIsoDate(a.Date(QStringLiteral("DATEREGINN"))));
        w_.ElementIf(!a.IsNull(QStringLiteral("DATEINN")), QStringLiteral("egrul_egrip_date"),
                     FormatIsoDate(a.Date(QStringLiteral("DATEINN"))));
        w_.Close();
    }

    TDocumentLines& w_;
    const T2tpXmlInput& in_;
};

// A document without the authority's code: the message; the caller writes only the closing lines.
TDocumentResult StoppedWithoutAuthority(const TDocumentInform& inform)
{
    if (inform)
        inform(NoAuthorityCode);
    TDocumentResult result;
    result.Stop = NoAuthorityCode;
    result.Stopped = true;
    return result;
}

}   // namespace

QString Figure2tpText(long double value, int decimals)
{
    return FloatToStrF(double(value), TFloatFormat::ffFixed, 15, decimals, TFormatSettings::Russian());
}

T2tpXmlRows Read2tpXmlRows(TDM& dm, const QString& kodp)
{
    const QStringList addressColumns{QStringLiteral("OKATO"),  QStringLiteral("OKTMO"),    QStringLiteral("POSTCODE"),
                                     QStringLiteral("REGION"), QStringLiteral("RAYON"),    QStringLiteral("CITY"),
                                     QStringLiteral("VILLAGE"), QStringLiteral("STREET"),  QStringLiteral("HOUSE"),
                                     QStringLiteral("CORPUS"), QStringLiteral("APARTMENT"), QStringLiteral("ADDRESS")};
    const QString addressSql = QStringLiteral("select ") + addressColumns.join(QLatin1Char(',')) +
                               QStringLiteral(" from addresses where nucode=? and id=?");
    T2tpXmlRows rows;
    rows.LegalAddress = FirstDocRow(dm, addressSql, addressColumns, {kodp, 0});
    rows.ObjectAddress = FirstDocRow(dm, addressSql, addressColumns, {kodp, 1});
    rows.ActualAddress = FirstDocRow(dm, addressSql, addressColumns, {kodp, 2});
    rows.Head = FirstDocRow(dm, QStringLiteral("select first 1 fio,ndolj,phone,email from sprdolj where kodp=? and kodd=1 order by id"),
                            {QStringLiteral("FIO"), QStringLiteral("NDOLJ"), QStringLiteral("PHONE"), QStringLiteral("EMAIL")}, {kodp})
                    .value_or(TDocRow());
    rows.Iski = dm.QuietFirstValue(QStringLiteral("select first 1 iski from eren where kodp=? order by id"), {kodp});
    for (const QVariantList& row : dm.QueryRows(QStringLiteral("select id from nu_attr where code=? order by id"), {kodp}))
        rows.Attributes.append(row.value(0).toInt());
    return rows;
}

TDocumentResult BuildReclamation18(TXmlPieces& pieces, const T2tpXmlInput& input, const TDocumentInform& inform)
{
    TDocumentLines lines(pieces, inform);
    if (input.Card.Text(QStringLiteral("KODRPN")).isEmpty()) {
        lines.Line(QStringLiteral("</ORG_INFO>"));
        lines.Line(QStringLiteral("</DATA_PACKET_NI>"));
        return StoppedWithoutAuthority(inform);
    }
    TReclamation18Writer writer(lines, input);
    return WriteClosingOnStop(lines, [&writer] { writer.Write(); });
}

TDocumentResult BuildReclamation10(TXmlPieces& pieces, const T2tpXmlInput& input, const TDocumentInform& inform)
{
    TDocumentLines lines(pieces, inform);
    if (input.Card.Text(QStringLiteral("KODRPN")).isEmpty()) {
        WriteServiceRequestEnd(lines);
        return StoppedWithoutAuthority(inform);
    }
    TReclamation10Writer writer(lines, input);
    return WriteClosingOnStop(lines, [&writer] { writer.Write(); });
}

}   // namespace landuse

/*
 * Writes data set rows as the XML text of the exchange and puts attributes read from such XML back
 * into fields. The three writers expect the main set to stand on the row to export; the detail
 * sets are walked in full and returned to their row. Text is built by plain concatenation, which
 * works because XmlAttribute ends each attribute with a blank. Many empty or non-positive values
 * are left out, and the reading helpers leave a field alone when its attribute is missing.
 */
#include "modules/airfee/core/PaymentXml.h"

#include "shared/data/Base64Coder.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QLocale>

namespace emissionfee {

namespace {

// Null becomes an empty string, so callers test for emptiness alone.
QString FieldText(TDataSet* dataSet, const char* name)
{
    const TField* field = dataSet->FieldByName(QString::fromLatin1(name));
    return field->IsNull() ? QString() : field->AsString();
}

double FieldNumber(TDataSet* dataSet, const char* name)
{
    return dataSet->FieldByName(QString::fromLatin1(name))->AsFloat();
}

// The attribute when the field is not empty.
QString TextAttribute(TDataSet* dataSet, const char* attribute, const char* field)
{
    const QString text = FieldText(dataSet, field);
    return text.isEmpty() ? QString() : XmlAttribute(QString::fromLatin1(attribute), text);
}

// The attribute when the field's number is greater than 0.
QString PositiveAttribute(TDataSet* dataSet, const char* attribute, const char* field)
{
    // The number decides, but the field's own text is written. Zero and negative values are
    // dropped, so a reader cannot tell them from a missing attribute.
    return FieldNumber(dataSet, field) > 0 ? XmlAttribute(QString::fromLatin1(attribute), FieldText(dataSet, field))
                                           : QString();
}

// Walks every row of a detail set from its first and puts it back on the row it stood on.
template <class Row> void ForEachRow(TDataSet* dataSet, Row row)
{
    // The caller's set may be shared with other users of its current row, so the position is saved
    // before First moves it. An empty bookmark means there is no row to return to.
    const TBookmark position = dataSet->GetBookmark();
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        row();
    if (!position.isEmpty())
        dataSet->GotoBookmark(position);
}

}   // namespace

QString XmlAttribute(const QString& name, const QString& value)
{
    // The value is escaped here, so callers pass raw text; escaping it beforehand would encode it
    // twice. The trailing blank separates it from the next attribute.
    return name + QStringLiteral("=\"") + FromWin1251(EncodeXmlText(value, 2)) + QStringLiteral("\" ");
}

QString CDataSection(const QString& text)
{
    // The sequence ]]> would end the section early, so it is split over two sections: a]]>b
    // becomes <![CDATA[a]]]]><![CDATA[>b]]>, which a parser joins back to a]]>b.
    return QStringLiteral("<![CDATA[") + QString(text).replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"))
           + QStringLiteral("]]>");
}

QString NatureUserXml(TDataSet* b0002, TDataSet* spisokKR, TDataSet* sprDolj)
{
    QString xml = QStringLiteral("<Package><NatureUser ") + XmlAttribute(QStringLiteral("id"), FieldText(b0002, "KOD"));
    // Each pair is the attribute name followed by the field of b0002 it comes from; an empty field
    // gives no attribute.
    static const char* const texts[][2] = {
        {"inn", "INN"},     {"name", "SNAZ"},       {"fullName", "PNAZ"}, {"okpo", "OKPO"},
        {"address", "ADR"}, {"postAddress", "ADRI"}, {"okved", "OKOH1"},   {"okato", "OKCM"},
    };
    for (const auto& item : texts)
        xml += TextAttribute(b0002, item[0], item[1]);
    bool okopf = false;
    // KOPF is written when its trimmed text is a number above 0: 65 passes, while an empty field
    // or words do not. The conversion stands left of the && because it sets okopf, which is tested
    // after it.
    if (FieldText(b0002, "KOPF").trimmed().toDouble(&okopf) > 0 && okopf)
        xml += TextAttribute(b0002, "okopf", "KOPF");
    static const char* const more[][2] = {
        {"okfs", "KFS"},     {"ogrn", "REGR"},       {"bik", "BIK"},          {"bank", "NAB"},
        {"account", "RSCH"}, {"corAccount", "KOR"},  {"kpp", "KPP"},          {"postCode", "POSTCODE"},
        {"regionCode", "KREG"}, {"street", "STREET"}, {"houseNumber", "DOM"}, {"ownerId", "OWNERID"},
    };
    for (const auto& item : more)
        xml += TextAttribute(b0002, item[0], item[1]);
    if (FieldNumber(b0002, "FEDERAL") > 0)
        xml += QStringLiteral("federal=\"true\" ");
    QStringList regions;
    // Gathers the NGDU of every row into one comma-separated attribute, so rows 01 and 02 give
    // regions="01,02".
    ForEachRow(spisokKR, [&] { regions << FieldText(spisokKR, "NGDU"); });
    if (!regions.isEmpty())
        xml += XmlAttribute(QStringLiteral("regions"), regions.join(QLatin1Char(',')));
    // This closes the start tag, so new attributes must be added above it and child elements
    // below.
    xml += QLatin1Char('>');
    if (!sprDolj->IsEmpty()) {
        xml += QStringLiteral("<officials>");
        ForEachRow(sprDolj, [&] {
            xml += QStringLiteral("<official ") + XmlAttribute(QStringLiteral("code"), FieldText(sprDolj, "KODD"))
                   + TextAttribute(sprDolj, "name", "FIO") + TextAttribute(sprDolj, "office", "NDOLJ")
                   + TextAttribute(sprDolj, "phone", "PHONE") + TextAttribute(sprDolj, "fax", "FAX")
                   + TextAttribute(sprDolj, "email", "EMAIL") + QStringLiteral("/>") + CRLF;
        });
        xml += QStringLiteral("</officials>") + CRLF;
    }
    return xml + QStringLiteral("</NatureUser></Package>");
}

QString PermissionAirXml(TDataSet* razr, TDataSet* vsv)
{
    QString xml = QStringLiteral("<PermissionAir ");
    static const char* const always[][2] = {
        {"id", "ID"},     {"nuCode", "KODP"},       {"region", "REG"},      {"number", "NUMREG"},
        {"date", "DATEV"}, {"startdate", "DATEBEGIN"}, {"enddate", "DATEEND"},
    };
    // These attributes are written even when the field is empty, unlike the optional ones that
    // follow.
    for (const auto& item : always)
        xml += XmlAttribute(QString::fromLatin1(item[0]), FieldText(razr, item[1]));
    xml += TextAttribute(razr, "order_num", "NUMPR") + TextAttribute(razr, "order_date", "DATEPR")
           + TextAttribute(razr, "form_num", "BLANK") + QLatin1Char('>') + CRLF;
    // Free text goes into a child element as CDATA, where markup characters need no escaping; an
    // empty field produces no element.
    if (const QString prim = FieldText(razr, "PRIM"); !prim.isEmpty())
        xml += QStringLiteral("<descr>") + CDataSection(prim) + QStringLiteral("</descr>") + CRLF;
    if (const QString usl = FieldText(razr, "USL"); !usl.isEmpty())
        xml += QStringLiteral("<condition>") + CDataSection(usl) + QStringLiteral("</condition>") + CRLF;
    if (!vsv->IsEmpty()) {
        xml += QStringLiteral("<pollutants>");
        ForEachRow(vsv, [&] {
            // The code and ishard appear on every pollutant, the limits when above 0. The
            // comparison with SOST is exact, so a null or any other text gives false.
            xml += QStringLiteral("<pollutant ") + XmlAttribute(QStringLiteral("code"), FieldText(vsv, "KDZV"))
                   + PositiveAttribute(vsv, "pdvS", "PDS") + PositiveAttribute(vsv, "pdvY", "PDG")
                   + PositiveAttribute(vsv, "vsvS", "VSS") + PositiveAttribute(vsv, "vsvY", "VSG")
                   + (FieldText(vsv, "SOST") == QStringLiteral("Т") ? QStringLiteral("ishard=\"true\" ")
                                                                    : QStringLiteral("ishard=\"false\" "));
            // The numbered attributes pair with differently named fields: for i = 3, pdv3 comes
            // from YEAR3 and vsv3 from KV3. The qPrintable pointers live until the end of the
            // statement, so they must not be kept in variables.
            for (int i = 1; i <= 5; ++i)
                xml += PositiveAttribute(vsv, qPrintable(QStringLiteral("pdv%1").arg(i)), qPrintable(QStringLiteral("YEAR%1").arg(i)));
            for (int i = 1; i <= 5; ++i)
                xml += PositiveAttribute(vsv, qPrintable(QStringLiteral("vsv%1").arg(i)), qPrintable(QStringLiteral("KV%1").arg(i)));
            xml += QStringLiteral("/>") + CRLF;
        });
        xml += QStringLiteral("</pollutants>");
    }
    return xml + QStringLiteral("</PermissionAir>") + CRLF;
}

QString PaymentAirXml(TDataSet* payment, TDataSet* pollutants)
{
    QString xml = QStringLiteral("<PaymentAir ");
    static const char* const always[][2] = {
        {"id", "ID"}, {"nuCode", "KODP"}, {"year", "YEAR_"}, {"period", "KV"}, {"region", "REG"},
    };
    for (const auto& item : always)
        xml += XmlAttribute(QString::fromLatin1(item[0]), FieldText(payment, item[1]));
    // A perm_id of 0, which marks a calculation without permit, is not written.
    xml += TextAttribute(payment, "dateb", "DATEB") + TextAttribute(payment, "datee", "DATEE")
           + TextAttribute(payment, "perm_num", "PERM_NUM") + TextAttribute(payment, "perm_date", "PERM_DATE")
           + PositiveAttribute(payment, "perm_id", "PERM_ID") + QLatin1Char('>');
    if (!pollutants->IsEmpty()) {
        xml += QStringLiteral("<pollutants>");
        static const char* const amounts[] = {"EMISS_FACT", "EMISS_PDV", "EMISS_VSV", "EMISS_SLIM", "PDV", "VSV",
                                              "SUM_PDV",    "SUM_VSV",   "SUM_SLIM",  "EMISS_PRIV", "SUM_PRIV", "NUMROW"};
        ForEachRow(pollutants, [&] {
            xml += QStringLiteral("<pollutant ") + XmlAttribute(QStringLiteral("code"), FieldText(pollutants, "CODE"))
                   + XmlAttribute(QStringLiteral("num"), FieldText(pollutants, "NUM"));
            // The attribute name is the field name in lower case, EMISS_FACT becoming emiss_fact,
            // so a new entry in the array is enough to export another field.
            for (const char* amount : amounts)
                xml += PositiveAttribute(pollutants, QByteArray(amount).toLower().constData(), amount);
            xml += QStringLiteral("/>");
        });
        xml += QStringLiteral("</pollutants>");
    }
    return xml + QStringLiteral("</PaymentAir>") + CRLF;
}

double AttributeNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + text + QStringLiteral("' не является числом"));
    return value;
}

namespace {

// The field to fill, or none when the attribute is missing or empty or the field has a value.
TField* EmptyFieldFor(TDataSet* dataSet, const QString& fieldName, const QDomElement& node,
                      const QString& attributeName)
{
    // The attribute is checked first, so the field is not looked up when there is nothing to
    // write.
    if (!node.hasAttribute(attributeName) || node.attribute(attributeName).isEmpty())
        return nullptr;
    TField* field = dataSet->FieldByName(fieldName);
    return field->IsNull() || field->AsString().isEmpty() ? field : nullptr;
}

}   // namespace

// Fills gaps only: a value already in the field wins over the attribute, so when several
// attributes feed one field the first non-empty one stays.
void SetFieldFromAttribute(TDataSet* dataSet, const QString& fieldName, const QDomElement& node,
                           const QString& attributeName)
{
    if (TField* field = EmptyFieldFor(dataSet, fieldName, node, attributeName))
        field->SetAsString(node.attribute(attributeName));
}

void SetFloatFieldFromAttribute(TDataSet* dataSet, const QString& fieldName, const QDomElement& node,
                                const QString& attributeName)
{
    // The text is parsed only once the field is known to need it. An empty attribute is skipped,
    // but one of blanks alone reaches AttributeNumber and raises its error.
    if (TField* field = EmptyFieldFor(dataSet, fieldName, node, attributeName))
        field->SetAsFloat(AttributeNumber(node.attribute(attributeName)));
}

}   // namespace emissionfee

#pragma once
// The elements of the air-fee exchange document: one nature user with its regions and officials, one
// permit with its pollutants, one calculation with its pollutant rows, each written from the data
// sets that hold them; and the two setters the reader fills fields with from the elements' attributes.
//
// An attribute is its name, '=', the value in double quotes and a blank, so a start tag ends in a
// blank before '>' or "/>". Values are the fields' texts as the locale shows them (decimal separator,
// short date form); every value is escaped, and a "]]>" inside a CDATA text is split over two
// sections, so any stored text reads back.

#include <QDomElement>
#include <QString>

class TDataSet;

namespace emissionfee {

inline const QString CRLF = QStringLiteral("\r\n");

// `name="value" `, the value escaped.
QString XmlAttribute(const QString& name, const QString& value);
// The text inside <![CDATA[ and ]]>, a "]]>" in it split across two sections.
QString CDataSection(const QString& text);

// "<Package><NatureUser ...>[<officials>...</officials>\r\n]</NatureUser></Package>" from the current
// row of B0002 and all rows of its regions and officials.
QString NatureUserXml(TDataSet* b0002, TDataSet* spisokKR, TDataSet* sprDolj);
// "<PermissionAir ...>\r\n ... </PermissionAir>\r\n" from the current permit and all its pollutants.
QString PermissionAirXml(TDataSet* razr, TDataSet* vsv);
// "<PaymentAir ...>[<pollutants>...</pollutants>]</PaymentAir>\r\n" from the current calculation and
// all its pollutant rows.
QString PaymentAirXml(TDataSet* payment, TDataSet* pollutants);

// The field takes the attribute's text when the node has the attribute, it is not empty and the
// field is still empty.
void SetFieldFromAttribute(TDataSet* dataSet, const QString& fieldName, const QDomElement& node,
                           const QString& attributeName);
// The same as a number written with a point or a comma; a text that is no number raises.
void SetFloatFieldFromAttribute(TDataSet* dataSet, const QString& fieldName, const QDomElement& node,
                                const QString& attributeName);
// A number of an attribute written with a point or a comma, whatever the locale's separator.
double AttributeNumber(const QString& text);

}   // namespace emissionfee

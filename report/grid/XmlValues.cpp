/*
 * Turns template texts into integers, colours and booleans and builds small elements; number
 * parsing is left to StrToInt.
 */
#include "report/grid/XmlValues.h"

#include "report/template/SAXIntf.h"

#include "platform/text/Convert.h"

int XmlInt(const QString& text, int defaultValue)
{
    return text.isEmpty() ? defaultValue : StrToInt(text);
}

TColor XmlColor(const QString& text, TColor defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    if (!text.startsWith(QLatin1Char('#')))
        return StrToInt(text);
    // The $ prefix makes StrToInt read hexadecimal; characters after the sixth digit are ignored.
    const int rgb = StrToInt(QLatin1Char('$') + text.mid(1, 6));
    // Red belongs in the low byte, so red and blue change places and green stays: #FF8000 becomes
    // 0x0080FF.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

bool XmlBool(const QString& text)
{
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> XmlAttribute(const IAttributeList& attributes, const char* name)
{
    for (int index = 0; index < attributes.GetCount(); ++index)
        if (attributes.GetName(index) == QLatin1String(name))
            return attributes.GetValue(index);
    return std::nullopt;
}

QString XmlAttributeText(const IAttributeList& attributes, const char* name)
{
    // A missing attribute and an empty one look the same here; XmlAttribute tells them apart.
    return XmlAttribute(attributes, name).value_or(QString());
}

QString XmlElement(const char* name, const QString& value)
{
    const QLatin1String tag(name);
    return QLatin1Char('<') + tag + QLatin1Char('>') + value + QLatin1String("</") + tag + QLatin1Char('>');
}

QString XmlElement(const char* name, int value)
{
    return XmlElement(name, QString::number(value));
}

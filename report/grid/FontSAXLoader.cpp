/*
 * Reads and writes a font as child elements with text. Each child's end tag stores its text in
 * Font; the closing Font tag runs the callback and then pops the loader. Size and Height both set
 * the pixel height, so the later one counts, and WriteFontElement therefore puts Height second.
 */
#include "report/grid/FontSAXLoader.h"

#include "report/grid/XmlValues.h"

#include "platform/text/XmlText.h"

bool TFontSAXLoader::StartElement(ISAXDocument&, const QString&, const IAttributeList&)
{
    // The values are text, complete at the end tag, so start tags are merely accepted.
    return true;
}

bool TFontSAXLoader::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    // The fallbacks for Size and Height agree: 8 points are 10.67 pixels, rounded to -11.
    if (name == QLatin1String("Name"))
        Font.Name = text;
    else if (name == QLatin1String("Size"))
        Font.SetSize(XmlInt(text, 8));
    else if (name == QLatin1String("Color"))
        Font.Color = XmlColor(text, clBlack);
    else if (name == QLatin1String("Height"))
        Font.Height = XmlInt(text, -11);
    else if (name == QLatin1String("Charset"))
        Font.Charset = XmlInt(text, 204);
    else if (name == QLatin1String("bold"))
        Font.Bold = Font.Bold || XmlBool(text);
    else if (name == QLatin1String("italic"))
        Font.Italic = Font.Italic || XmlBool(text);
    else if (name == QLatin1String("underline"))
        Font.Underline = Font.Underline || XmlBool(text);
    else if (name == QLatin1String("strikeout"))
        Font.StrikeOut = Font.StrikeOut || XmlBool(text);
    else if (name == QLatin1String("Font")) {
        // An empty std::function would throw when called. The callback runs while the loader is
        // still on the handler stack.
        if (onLoaded_)
            onLoaded_(*this);
        document.PopHandler();
    } else
        return false;
    return true;
}

void WriteFontElement(const TRepFont& font, QStringList& lines)
{
    QString line = QLatin1String("<Font><Name>") + XmlEscape(font.Name) + QLatin1String("</Name><Size>") +
                   QString::number(font.Size()) + QLatin1String("</Size><Color>") + QString::number(font.Color) +
                   QLatin1String("</Color><Height>") + QString::number(font.Height) +
                   QLatin1String("</Height><Charset>") + QString::number(font.Charset) + QLatin1String("</Charset>");
    // Styles that are off are left out, as the reader just switches them on.
    if (font.Bold)
        line += QLatin1String("<bold>true</bold>");
    if (font.Italic)
        line += QLatin1String("<italic>true</italic>");
    if (font.Underline)
        line += QLatin1String("<underline>true</underline>");
    if (font.StrikeOut)
        line += QLatin1String("<strikeout>true</strikeout>");
    lines << line + QLatin1String("</Font>");
}

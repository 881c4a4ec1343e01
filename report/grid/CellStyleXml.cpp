// The Style element of a template's Styles section: written by the report form for every style of
// its table and read back with the style as handler.

#include "report/grid/CellStyle.h"
#include "report/grid/XmlValues.h"

#include "platform/text/Convert.h"
#include "platform/text/XmlText.h"

#include <array>

namespace {

// The index is the side number of borders_, so the order has to match the one used for cells.
const std::array<const char*, 4> kBorderPositions{"Left", "Top", "Right", "Bottom"};

int BorderSide(const QString& position)
{
    for (int side = 0; side < 4; ++side)
        if (position == QLatin1String(kBorderPositions[side]))
            return side;
    // No side matches; StartElement then skips the border.
    return -1;
}

// FontName="Arial"  Size="10"  ...: every value followed by a blank, every attribute after the
// first preceded by one more.
void AddFontAttribute(QString& line, const char* name, const QString& value)
{
    if (!line.endsWith(QLatin1String("<Font ")))
        line += QLatin1Char(' ');
    line += QLatin1String(name) + QLatin1String("=\"") + value + QLatin1String("\" ");
}

QString FontLine(TRepFont font)
{
    // Font is a public field and can be set without SetFont, so the character set is replaced here
    // as well. The font is a by-value copy, and the style stays unchanged.
    if (font.Charset == 1)
        font.Charset = 204;
    QString line = QStringLiteral("<Font ");
    AddFontAttribute(line, "FontName", XmlEscape(font.Name));
    AddFontAttribute(line, "Size", QString::number(font.Size()));
    AddFontAttribute(line, "Color", QString::number(font.Color));
    AddFontAttribute(line, "Height", QString::number(font.Height));
    AddFontAttribute(line, "CharSet", QString::number(font.Charset));
    // The four styles are written just when set; on reading, a missing attribute switches nothing
    // on.
    if (font.Bold)
        line += QLatin1String("Bold=\"1\" ");
    if (font.Italic)
        line += QLatin1String("Italic=\"1\" ");
    if (font.Underline)
        line += QLatin1String("Underline=\"Single\" ");
    if (font.StrikeOut)
        line += QLatin1String("StrikeThrough=\"1\" ");
    return line + QLatin1String("/>");
}

QString AlignmentLine(int flags, int rotate)
{
    // Value carries the complete flags and is what StartElement prefers. The attributes after it
    // spell out some of the same bits in words.
    QString line = QStringLiteral("<Alignment Value=\"%1\"").arg(flags);
    // Right is tested before center, and bottom before center below, so with both bits set the
    // word is Right or Bottom.
    if (flags & tfRight)
        line += QLatin1String(" Horizontal=\"Right\"");
    else if (flags & tfCenter)
        line += QLatin1String(" Horizontal=\"Center\"");
    if (flags & tfBottom)
        line += QLatin1String(" Vertical=\"Bottom\"");
    else if (flags & tfVCenter)
        line += QLatin1String(" Vertical=\"Center\"");
    if (flags & tfWordBreak)
        line += QLatin1String(" WrapText=\"1\"");
    // Clipping is stated either way, unlike the other attributes, which are left out when their
    // bit is not set.
    line += (flags & tfNoClip) ? QLatin1String(" NoClip=\"1\"") : QLatin1String(" NoClip=\"0\"");
    if (rotate != 0)
        line += QStringLiteral(" Rotate=\"%1\"").arg(rotate);
    return line + QLatin1String("/>");
}

} // namespace

void TCellStyle::WriteStyleXml(QStringList& lines) const
{
    // Parts with default values are left out. A style made by the default constructor gives three
    // lines: the start tag, the font and the end tag.
    lines << QStringLiteral("<Style>");
    if (Font)
        lines << FontLine(*Font);
    for (int side = 0; side < 4; ++side)
        if (const TLineStyle* line = borders_[side].get())
            lines << QStringLiteral("<Border Position=\"%1\" Width=\"%2\" Style=\"%3\" Color=\"%4\"/>")
                         .arg(QLatin1String(kBorderPositions[side]))
                         .arg(line->Width)
                         .arg(line->Style)
                         .arg(line->Color);
    // The angle rides on the alignment; a rotated text keeps it also with the default flags.
    if (Flags != tfNoClip || Rotate != 0)
        lines << AlignmentLine(Flags, Rotate);
    if (Background != clWindow)
        lines << QStringLiteral("<Background Color=\"%1\" Pattern=\"%2\"/>").arg(Background).arg(PatternName(Pattern));
    // 0 is a valid rounding and is written; the default -1 means none.
    if (Round >= 0)
        lines << QStringLiteral("<Format Round=\"%1\"/>").arg(Round);
    lines << QStringLiteral("</Style>");
}

// Values go straight into this style. If it already stands in a TStyleTable, its stored key is out
// of date until RefreshKeys runs.
bool TCellStyle::StartElement(ISAXDocument&, const QString& name, const IAttributeList& attributes)
{
    const auto text = [&attributes](const char* attribute) { return XmlAttributeText(attributes, attribute); };
    if (name == QLatin1String("Font")) {
        // A default-made style already has a font, and attributes that are missing leave its name,
        // height and character set as they are. A style without a font starts from the TRepFont
        // defaults.
        if (!Font)
            Font.emplace();
        TRepFont& font = *Font;
        if (const QString fontName = text("FontName"); !fontName.isEmpty())
            font.Name = fontName;
        font.Color = XmlColor(text("Color"), clWindowText);
        // a height wins over the size it follows
        if (const QString size = text("Size"); !size.isEmpty())
            font.SetSize(StrToInt(size));
        // The size is rounded and cannot always restore the height: -14 pixels are written as 11
        // points, and 11 points give -15. The height read here puts the exact -14 back.
        if (const QString height = text("Height"); !height.isEmpty())
            font.Height = StrToInt(height);
        if (const QString charset = text("CharSet"); !charset.isEmpty())
            font.Charset = StrToInt(charset);
        // Attributes switch a style on but not off: a font that is already bold stays bold with
        // Bold="0".
        font.Bold = font.Bold || text("Bold") == QLatin1String("1");
        font.Italic = font.Italic || text("Italic") == QLatin1String("1");
        font.Underline = font.Underline || text("Underline") == QLatin1String("Single");
        font.StrikeOut = font.StrikeOut || text("StrikeThrough") == QLatin1String("1");
        return true;
    }
    if (name == QLatin1String("Border")) {
        const int side = BorderSide(text("Position"));
        // A border with an unknown position is dropped, yet the element still counts as handled.
        if (side >= 0) {
            // A local line is enough, because SetStyleBorder stores a copy. A missing width gives
            // 0, which means no line.
            TLineStyle line(XmlInt(text("Width"), 0));
            line.Style = static_cast<quint8>(XmlInt(text("Style"), 0));
            line.Color = XmlColor(text("Color"), clBlack);
            SetStyleBorder(side, &line);
        }
        return true;
    }
    if (name == QLatin1String("Alignment")) {
        // Value replaces the flags as a whole. Without it the words add bits to the flags the
        // style already has, which by default are tfNoClip.
        if (const auto value = XmlAttribute(attributes, "Value")) {
            Flags = XmlInt(*value, Flags);
        } else {
            const QString horizontal = text("Horizontal");
            const QString vertical = text("Vertical");
            // Other words, such as Left, add no bit.
            if (horizontal == QLatin1String("Center"))
                Flags |= tfCenter;
            else if (horizontal == QLatin1String("Right"))
                Flags |= tfRight;
            if (vertical == QLatin1String("Center"))
                Flags |= tfVCenter;
            else if (vertical == QLatin1String("Bottom"))
                Flags |= tfBottom;
            if (text("WrapText") == QLatin1String("1"))
                Flags |= tfWordBreak;
            if (text("NoClip") == QLatin1String("1"))
                Flags |= tfNoClip;
        }
        // Read after both branches, because the angle is kept in an attribute of its own whether
        // or not Value is present.
        if (const QString rotate = text("Rotate"); !rotate.isEmpty())
            Rotate = static_cast<qint16>(StrToInt(rotate));
        return true;
    }
    if (name == QLatin1String("Background")) {
        // An empty or missing colour keeps the present background, and a missing pattern the
        // present pattern; an unknown pattern name becomes 0, Solid.
        if (const QString color = text("Color"); !color.isEmpty())
            Background = XmlColor(color, Background);
        if (const QString pattern = text("Pattern"); !pattern.isEmpty())
            Pattern = static_cast<quint8>(PatternFromName(pattern));
        return true;
    }
    if (name == QLatin1String("Format")) {
        if (const QString round = text("Round"); !round.isEmpty())
            Round = static_cast<qint8>(StrToInt(round));
        return true;
    }
    return false;
}

bool TCellStyle::EndElement(ISAXDocument& document, const QString& name, const QString&)
{
    // The child elements carry their data in attributes, so their end tags need no work. At the
    // closing Style tag the style takes itself off the document's handler stack.
    if (name != QLatin1String("Style"))
        return false;
    document.PopHandler();
    return true;
}

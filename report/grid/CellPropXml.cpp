// The cell element of a sheet's grid section: what a cell stores, in the order the template gives,
// and the reading of the element's children with the cell as handler. Elements marked "for older
// readers" are read back only from documents of format version 5 and older.

#include "report/grid/CellProp.h"

#include "report/grid/CellStyle.h"
#include "report/grid/RepGridModel.h"
#include "report/grid/XmlValues.h"
#include "report/template/CustomItem.h"

#include "platform/text/Base64.h"
#include "platform/text/Convert.h"
#include "platform/text/StringList.h"
#include "platform/text/XmlText.h"

#include <array>

namespace {

// The position is the side number 0 to 3 used for BorderLines, in the same order as Left, Top,
// Right, Bottom of the Style element. Writer and reader both index by side, so the order must not
// change.
const std::array<const char*, 4> kBorderAttributes{"l", "t", "r", "b"};
// The position is the picture kind: WriteCellXml indexes with Kind and PictureTypeFromName returns
// the index. A changed order would label pictures with the wrong type.
const std::array<const char*, 4> kPictureTypes{"bmp", "emf", "ico", "jpg"};

int PictureTypeFromName(const QString& name)
{
    for (int type = 0; type < static_cast<int>(kPictureTypes.size()); ++type)
        if (name == QLatin1String(kPictureTypes[type]))
            return type;
    // A missing or unknown type counts as a bitmap. The comparison is case-sensitive, so "JPG"
    // ends up here too.
    return ptBitmap;
}

// What the last img start tag said, for its end tag that carries the bytes.
struct TPictureTag
{
    int Type = ptBitmap;
    bool Transparent = false;
};
// One instance serves all cells. StartElement sets both fields at each img tag before EndElement
// uses them, so nothing carries over from an earlier picture.
TPictureTag lastPictureTag;

} // namespace

void TCellProp::WriteCellXml(QStringList& lines, int col) const
{
    QString tag = QStringLiteral("<cell c=\"%1\" ID=\"%2\" ").arg(col).arg(StyleIndex);
    // The field counts the additional columns and the attribute the whole width: 2 is written as
    // cSpan="3", and 0 leaves the attribute out. Rows work the same way.
    if (colSpan_ > 0)
        tag += QStringLiteral("cSpan=\"%1\" ").arg(colSpan_ + 1);
    if (rowSpan_ > 0)
        tag += QStringLiteral("rSpan=\"%1\" ").arg(rowSpan_ + 1);
    lines << tag + QLatin1Char('>');

    if (!Text.isEmpty())
        lines << XmlElement("t", XmlEscapeMarkup(Text));
    // The elements c, al, rnd and ang repeat values of the cell's style. EndElement applies them
    // just for format version 5 and older; later documents rely on the style itself.
    const TCellStyle* style = Style();
    if (style->Background != clWindow)
        lines << XmlElement("c", QString::number(style->Background));
    if (StyleIndex >= 0 && FontIndex >= 0)
        lines << XmlElement("f", QString::number(FontIndex));
    // Entries are line numbers counted from 1, and 0 means no line on that side. {0, 2, 0, 1}
    // gives the attributes t="2" and b="1"; four zeros give no element.
    if (BorderLines != std::array<quint8, 4>{}) {
        QString borders = QStringLiteral("<brd ");
        for (int side = 0; side < 4; ++side)
            if (BorderLines[side] != 0)
                borders += QStringLiteral("%1=\"%2\" ").arg(QLatin1String(kBorderAttributes[side])).arg(BorderLines[side]);
        lines << borders + QLatin1String(" />");
    }
    if (picture_ && picture_->HasGraphic() && !picture_->Data.isEmpty()) {
        QString image = QStringLiteral("<img type=\"%1\" ").arg(QLatin1String(kPictureTypes[picture_->Kind]));
        if (GetStretch())
            image += QLatin1String("stretch=\"true\" ");
        if (picture_->Transparent)
            image += QLatin1String("transparent=\"true\" ");
        lines << image + QLatin1Char('>') + QString::fromLatin1(EncodeBase64(picture_->Data)) + QLatin1String("</img>");
    }
    if (style->Flags != tfNoClip)
        lines << XmlElement("al", QString::number(style->Flags));
    // Rounding to 0 decimals is a real setting, so the test is >= 0; the default -1 is left out.
    if (style->Round >= 0)
        lines << XmlElement("rnd", QString::number(style->Round));
    if (style->Rotate != 0)
        lines << XmlElement("ang", QString::number(style->Rotate));
    if (ExtFlags != 0)
        lines << XmlElement("ExtFlags", QString::number(ExtFlags));
    if (props_ && !props_->Text().isEmpty())
        lines << QLatin1String("<prop><![CDATA[") + props_->Text() + QLatin1String("]]></prop>");
    if (cellObject_) {
        // Remembers the size before the start tag to see whether the object wrote anything. With 5
        // lines before, the tag makes 6; if there are still 6 after WriteContentXml, the tag is
        // taken back.
        const qsizetype opening = lines.size();
        lines << QStringLiteral("<extProp>");
        cellObject_->WriteContentXml(lines);
        if (lines.size() == opening + 1)
            lines.removeLast();
        else
            lines << QStringLiteral("</extProp>");
    }
    lines << QStringLiteral("</cell>");
}

bool TCellProp::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    if (name == QLatin1String("img")) {
        // The picture's bytes arrive as text at the end tag, so type and transparency are parked
        // until then. Stretch goes to the cell at once.
        lastPictureTag.Type = PictureTypeFromName(XmlAttributeText(attributes, "type"));
        SetStretch(XmlBool(XmlAttributeText(attributes, "stretch")));
        lastPictureTag.Transparent = XmlBool(XmlAttributeText(attributes, "transparent"));
    } else if (name == QLatin1String("extProp")) {
        // Without an object no handler is pushed, and the cell remains the handler for the nested
        // elements.
        if (TCustomItem* object = GetCellObject())
            document.PushHandler(object);
    } else if (name == QLatin1String("brd") && document.FormatVersion() < 6 && grid_) {
        // Older documents give borders as line numbers of the grid, which are turned into a style
        // here. From version 6 on the element is accepted without effect.
        std::array<const TLineStyle*, 4> borders{};
        for (int side = 0; side < 4; ++side) {
            const int number = XmlInt(XmlAttributeText(attributes, kBorderAttributes[side]), 0);
            // With 3 lines in the grid, 1 to 3 are accepted; 0, which also stands for a missing
            // attribute, and 4 leave the side as it is.
            if (number < 1 || number > grid_->LineCount())
                continue;
            BorderLines[side] = static_cast<quint8>(number);
            const TLineStyle* line = grid_->LineByNumber(number);
            // A line of width 0 keeps its number in BorderLines but reaches the style as null,
            // meaning no border.
            if (line->Width >= 1)
                borders[side] = line;
        }
        // Builds on the current StyleIndex, so f must come before brd, as WriteCellXml orders
        // them; a later f would replace the index set here.
        StyleIndex = grid_->StyleWithBorders(StyleIndex, borders.data(), 3);
    }
    return true;
}

bool TCellProp::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (document.FormatVersion() < 6) {
        if (name == QLatin1String("f")) {
            if (!text.isEmpty()) {
                // The stored number counts from the document's style base: text 3 with base 10
                // selects style 13.
                StyleIndex = StrToInt(text) + document.StyleBase();
                // The c element comes before f, so its colour waits in LegacyColor. Applied
                // earlier, it would act on a style that f then replaces.
                if (LegacyColor != clWindow)
                    SetColor(LegacyColor);
            }
            return true;
        }
        if (name == QLatin1String("al")) {
            SetAlignment(StrToInt(text));
            return true;
        }
        if (name == QLatin1String("rnd")) {
            SetRound(static_cast<qint8>(StrToInt(text)));
            return true;
        }
        if (name == QLatin1String("ang")) {
            SetAngle(static_cast<qint16>(StrToInt(text)));
            return true;
        }
        if (name == QLatin1String("c")) {
            LegacyColor = XmlColor(text, clWindow);
            return true;
        }
    }
    if (name == QLatin1String("t")) {
        Text = text;
    } else if (name == QLatin1String("ExtFlags")) {
        ExtFlags = static_cast<quint16>(StrToInt(text));
    } else if (name == QLatin1String("formula")) {
        SetFormula(XmlBool(text));
    } else if (name == QLatin1String("print")) {
        // The element says whether the cell prints while the cell keeps the opposite, hence the
        // negation.
        SetNoPrint(!XmlBool(text));
    } else if (name == QLatin1String("prop")) {
        GetProps()->SetText(text);
    } else if (name == QLatin1String("img")) {
        if (!text.isEmpty()) {
            const std::optional<QByteArray> bytes = DecodeBase64(text.toLatin1());
            // Text that cannot be decoded ends the reading with an exception; an empty element
            // just means no picture.
            if (!bytes)
                throw Exception(QStringLiteral("Ошибка в MIME кодировке"));
            LoadPictureData(*bytes, lastPictureTag.Type);
            // Transparency belongs to the picture, so it is set after the data has been loaded.
            if (lastPictureTag.Transparent)
                SetTransparent(true);
        }
    } else if (name == QLatin1String("cell")) {
        document.PopHandler();
    }
    return true;
}

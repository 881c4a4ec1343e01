#include "platform/xml/XmlPieces.h"

namespace {

QString OpenTag(const QString& name, const TXmlAttributes& attributes)
{
    QString tag = QLatin1Char('<') + name;
    for (const auto& [attribute, value] : attributes)
        tag += QLatin1Char(' ') + attribute + QStringLiteral("=\"") + XmlEscaped(value, true) + QLatin1Char('"');
    return tag + QLatin1Char('>');
}

}   // namespace

void TXmlPieces::Start(const QString& name, const TXmlAttributes& attributes)
{
    Pieces.append(OpenTag(name, attributes));
}

void TXmlPieces::End(const QString& name)
{
    Pieces.append(QStringLiteral("</") + name + QLatin1Char('>'));
}

void TXmlPieces::Element(const QString& name, const QString& value, const TXmlAttributes& attributes)
{
    Pieces.append(OpenTag(name, attributes) + XmlEscaped(value) + QStringLiteral("</") + name + QLatin1Char('>'));
}

void TXmlPieces::Optional(const QString& name, const QString& value)
{
    AddXmlElement(Pieces, name, value);
}

void TXmlPieces::SelfClosing(const QString& name)
{
    Pieces.append(QLatin1Char('<') + name + QStringLiteral(" />"));
}

QByteArray XmlDocumentBytes(const QStringList& pieces, const TXmlLayout& layout)
{
    QByteArray bytes;
    if (layout.Signature)
        bytes += QByteArray("\xEF\xBB\xBF");
    const QByteArray end = layout.CrLfLines ? QByteArray("\r\n") : QByteArray();
    bytes += layout.BlankBeforeClose ? QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\" ?>")
                                     : QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    if (!layout.RootOnFirstLine)
        bytes += end;
    int depth = 0;
    for (const QString& piece : pieces) {
        const bool closing = piece.startsWith(QLatin1String("</"));
        const bool opening = !closing && piece.startsWith(QLatin1Char('<')) && !piece.endsWith(QLatin1String("/>")) &&
                             !piece.contains(QLatin1String("</"));
        if (closing && depth > 0)
            --depth;
        if (layout.CrLfLines)
            bytes += QByteArray(layout.Indent).repeated(depth);
        bytes += piece.toUtf8() + end;
        if (opening)
            ++depth;
    }
    return bytes;
}

QString XmlEscaped(const QString& text, bool attribute)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += c;
            result += text[++i];
        } else if (c == QLatin1Char('\v')) {
            result += QLatin1Char(' ');   // a spreadsheet's line break inside a cell
        } else if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) ||
                   c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            continue;   // XML 1.0 has no place for these, not even as references
        } else if (c == QLatin1Char('&')) {
            result += QStringLiteral("&amp;");
        } else if (c == QLatin1Char('<')) {
            result += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            result += QStringLiteral("&gt;");
        } else if (attribute && c == QLatin1Char('"')) {
            result += QStringLiteral("&quot;");
        } else {
            result += c;
        }
    }
    return result;
}

int AddXmlElement(QStringList& lines, const QString& name, const QString& value)
{
    if (value.trimmed().isEmpty())
        return 0;
    lines.append(QLatin1Char('<') + name + QLatin1Char('>') + XmlEscaped(value) + QStringLiteral("</") + name +
                 QLatin1Char('>'));
    return 1;
}

QString FormatXmlDate(const QDateTime& date, int mode)
{
    QString text = date.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (mode == 1)
        text += date.time().toString(QStringLiteral("'T'HH:mm:ss'Z'"));
    return text;
}

QString IsoDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

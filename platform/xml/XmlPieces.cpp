#include "platform/xml/XmlPieces.h"

#include <QUuid>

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
    if (layout.Declaration)
        bytes += layout.BlankBeforeClose ? QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\" ?>")
                                         : QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    if (layout.Declaration && !layout.RootOnFirstLine)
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

QString FormatIsoDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QDate IsoTextToDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    bool okYear = false, okMonth = false, okDay = false;
    const QDate date = parts.size() == 3 ? QDate(parts[0].toInt(&okYear), parts[1].toInt(&okMonth), parts[2].toInt(&okDay))
                                         : QDate();
    return okYear && okMonth && okDay && date.isValid() ? date : QDate(1899, 12, 30);
}

QString MakeDocumentId(const QString& text)
{
    if (text.isEmpty())
        return QUuid::createUuid().toString(QUuid::Id128).left(32);
    QString id = text;
    while (id.size() < 32)
        id += text;
    return id.left(32);
}

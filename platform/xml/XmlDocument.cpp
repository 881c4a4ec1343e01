#include "platform/xml/XmlDocument.h"

#include "platform/text/Encoding.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// The encoding named by the XML declaration at the start of the bytes, in lower case; empty when none
// (a processing instruction whose name only begins with "xml" declares nothing).
QString DeclaredEncoding(QByteArrayView head)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml\s[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const auto match = declaration.match(QString::fromLatin1(head.first(std::min<qsizetype>(head.size(), 200))));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool IsWin1251(const QString& encoding)
{
    return encoding == QLatin1String("windows-1251") || encoding == QLatin1String("cp1251");
}

constexpr int MaxElementDepth = 256;

void CheckNesting(QXmlStreamReader& reader)
{
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxElementDepth)
            throw EXmlError(QStringLiteral("Ошибка в XML-документе: элементы вложены глубже %1 уровней").arg(MaxElementDepth));
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

void ParseXml(QDomDocument& document, const auto& content, const QString& source)
{
    QString reason;
    int line = 0;
    int column = 0;
    if (!document.setContent(content, &reason, &line, &column))
        throw EXmlError(QStringLiteral("Ошибка в XML-документе %1, строка %2, позиция %3: %4")
                            .arg(source.isEmpty() ? QStringLiteral("(без имени)") : source)
                            .arg(line)
                            .arg(column)
                            .arg(reason),
                        reason, line, column);
}

// Characters the code page lacks become character references, so nothing is lost.
QByteArray ToWin1251Referenced(QStringView text)
{
    if (IsWin1251Representable(text))
        return ToWin1251(text);
    QString referenced;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QString character = QString::fromUcs4(&code, 1);
        referenced += IsWin1251Representable(character) ? character : QStringLiteral("&#%1;").arg(quint32(code));
    }
    return ToWin1251(referenced);
}

} // namespace

void CheckXmlNesting(const QString& text)
{
    QXmlStreamReader reader(text);
    CheckNesting(reader);
}

void CheckXmlNesting(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    CheckNesting(reader);
}

void TXmlDocument::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EXmlError(QStringLiteral("Не удается открыть XML-документ %1: %2").arg(fileName, file.errorString()));
    LoadFromBytes(file.readAll(), fileName);
}

void TXmlDocument::LoadFromBytes(const QByteArray& bytes, const QString& source)
{
    CheckXmlNesting(IsWin1251(DeclaredEncoding(bytes)) ? FromWin1251(bytes) : QString::fromUtf8(bytes));
    QDomDocument document;
    // Windows-1251 is decoded here, so reading it does not depend on the code pages Qt was built with.
    if (IsWin1251(DeclaredEncoding(bytes)))
        ParseXml(document, FromWin1251(bytes), source);
    else
        ParseXml(document, bytes, source);
    document_ = document;
}

QByteArray TXmlDocument::SaveToBytes() const
{
    const QString text = document_.toString(2);
    const QString encoding = DeclaredEncoding(text.left(200).toLatin1());
    if (IsWin1251(encoding))
        return ToWin1251(text);
    if (!encoding.isEmpty()) {
        QStringEncoder encoder(encoding.toLatin1().constData());
        if (encoder.isValid())
            return encoder.encode(text);
    }
    return text.toUtf8();
}

QByteArray TXmlDocument::SaveToBytes(const TXmlWriteOptions& options) const
{
    QString text;
    if (options.declaration)
        text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(options.encoding)
               + (options.indent >= 0 ? QStringLiteral("\n") : QString());
    {
        QTextStream stream(&text);
        for (QDomNode node = document_.firstChild(); !node.isNull(); node = node.nextSibling())
            if (!(node.isProcessingInstruction() && node.toProcessingInstruction().target() == u"xml"))
                node.save(stream, options.indent);
    }
    if (options.crlf)
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (IsWin1251(options.encoding.toLower()))
        return ToWin1251Referenced(text);
    return (options.byteOrderMark ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray()) + text.toUtf8();
}

void TXmlDocument::SaveToFile(const QString& fileName) const
{
    WriteFile(fileName, SaveToBytes());
}

void TXmlDocument::SaveToFile(const QString& fileName, const TXmlWriteOptions& options) const
{
    WriteFile(fileName, SaveToBytes(options));
}

void TXmlDocument::WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        throw EXmlError(QStringLiteral("Не удается записать XML-документ %1: %2").arg(fileName, file.errorString()));
}

QDomElement TopElement(const QDomDocument& document, const QString& name)
{
    const QDomElement root = document.documentElement();
    return root.tagName() == name ? root : QDomElement();
}

QList<QDomElement> ChildElements(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name))
        children.append(child);
    return children;
}

QString ChildText(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name).text();
}

QDomElement FindChildByPath(const QDomElement& parent, QStringView path)
{
    QDomElement element = parent;
    for (const QStringView name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (element.isNull())
            break;
        element = element.firstChildElement(name.toString());
    }
    return element;
}

QDomElement ForceChildByPath(QDomElement parent, QStringView path)
{
    QDomElement element = parent;
    for (const QStringView name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QDomElement child = element.firstChildElement(name.toString());
        element = child.isNull() ? AppendElement(element, name.toString()) : child;
    }
    return element;
}

QDomElement FindChildByAttribute(const QDomElement& parent, const QString& attribute, const QString& value)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.hasAttribute(attribute) && child.attribute(attribute) == value)
            return child;
    return QDomElement();
}

QDomElement AppendElement(QDomElement parent, const QString& name)
{
    QDomElement element = parent.ownerDocument().createElement(name);
    parent.appendChild(element);
    return element;
}

void SetElementText(QDomElement element, const QString& text)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(element.ownerDocument().createTextNode(text));
}
